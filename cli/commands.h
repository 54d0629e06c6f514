#pragma once

#include "engine/calculator.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace ostravo::cli {

// Exit codes: 0 success, 1 no solution (or nothing found), 2 bad input.
enum TExitCode { ExitOk = 0, ExitNoSolution = 1, ExitBadInput = 2 };

// What a run is part of: a job of a batch carries its number onto every CSV and JSON row, and searches
// on the threads the batch gives it.
struct TJob {
    int number = 0;        // 0: a command of its own
    int searchThreads = 0; // 0: one per core
    // Threads the batch lends once its queue has run dry; none for a command of its own.
    TSpareThreads* spareThreads = nullptr;
};

// The program: one command, or a batch of them.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// One command (predict, analyze, explain, grow, species) with its options, as Run runs it, without
// installing the catalogue's message and terminate handlers: its caller has them in place.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const TJob& job);

} // namespace ostravo::cli
