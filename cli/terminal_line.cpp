/*
 * Rewrites one progress line on standard error with carriage returns, padding over any longer text
 * shown before it, and blanks it when destroyed; only std::cerr on a terminal gets any output.
 */
#include "cli/terminal_line.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace ostravo::cli {

TTerminalLine::TTerminalLine(std::ostream& err)
    : err_(err), enabled_(&err == &std::cerr && isatty(STDERR_FILENO)) {}

TTerminalLine::~TTerminalLine() {
    if (widest_ > 0)
        err_ << "\r" << std::string(widest_, ' ') << "\r" << std::flush;
}

void TTerminalLine::Show(const std::string& text) {
    if (!enabled_)
        return;
    err_ << "\r" << text << std::string(widest_ > text.size() ? widest_ - text.size() : 0, ' ') << std::flush;
    widest_ = std::max(widest_, text.size());
}

} // namespace ostravo::cli
