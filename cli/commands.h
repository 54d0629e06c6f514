#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ostravo::cli {

// Exit codes: 0 success, 1 no solution (or nothing found), 2 bad input.
enum TExitCode { ExitOk = 0, ExitNoSolution = 1, ExitBadInput = 2 };

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ostravo::cli
