// ostravo-cli batch: many commands from a job file, side by side on worker threads, their outputs in
// the file's order.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ostravo::cli {

// A job file's line split into the words of a command: blanks separate words, single quotes keep
// everything up to the next single quote, double quotes keep everything up to the next unescaped
// double quote (a backslash escapes a double quote or a backslash there and any character outside
// quotes), and a word starting with # begins a comment that runs to the end of the line. No words
// for a blank line or a comment. Raises EUsageError for an unterminated quote or escape.
std::vector<std::string> SplitJobLine(const std::string& line);

// `args` are the words after "batch". Writes, in the file's order, "# job N: exit E", the job's
// standard output and its standard error with every line prefixed "# "; answers 0 when every job
// answered, otherwise the largest exit code of a job.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ostravo::cli
