// ostravo-cli: one run of either calculator, the second analysis and the growth record of a
// prediction row, and the species catalogue, without the windows.
#include "catalogue/player_messages.h"
#include "cli/commands.h"
#include "translations/shown_words.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The locale chooses the words; scripts under C or POSIX read the source texts.
    ostravo::UseWordsIn(ostravo::ShownLanguage());
    try {
        return ostravo::cli::Run(args, std::cout, std::cerr);
    } catch (const std::exception& error) {
        // Last resort: every input the commands refuse is reported where it is checked, naming its
        // option. Anything else still ends as a refused run with its reason, never as an abort.
        std::cout.flush();
        std::cerr << ostravo::Say({ostravo::InputErrorText})
                  << "\nostravo-cli: unexpected failure: " << error.what() << "\n";
        return ostravo::cli::ExitBadInput;
    } catch (...) {
        std::cerr << ostravo::Say({ostravo::InputErrorText}) << "\nostravo-cli: unexpected failure\n";
        return ostravo::cli::ExitBadInput;
    }
}
