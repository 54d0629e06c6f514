// ostravo-cli: one run of either calculator, the second analysis and the growth record of a
// prediction row, and the species catalogue, without the windows.
#include "commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return ostravo::cli::Run(args, std::cout, std::cerr);
}
