// The command line's argument handling, in-process: arbitrary argument lists (one argument per line of
// the input) answer one of the three exit codes, and bad input is explained on standard error. The
// catalogue is the sample config.ini, loaded once; no argument can make the program read another.
#include "catalogue/config.h"
#include "cli/commands.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ostravo::SetConfigPath(OSTRAVO_SAMPLE_CONFIG);
    FUZZ_CHECK(ostravo::ConfigInfo().Pets.List.Count() > 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (!current.empty())
        args.push_back(current);

    std::ostringstream out;
    std::ostringstream err;
    const int code = ostravo::cli::Run(args, out, err);
    FUZZ_CHECK(code == ostravo::cli::ExitOk || code == ostravo::cli::ExitNoSolution ||
               code == ostravo::cli::ExitBadInput);
    if (code == ostravo::cli::ExitBadInput)
        FUZZ_CHECK(!err.str().empty());
    return 0;
}
