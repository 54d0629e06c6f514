// The one line of standard error that a long run rewrites in place to show how far it has come. Only
// a terminal gets it: a file or a pipe that standard error goes to keeps nothing of it.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace ostravo::cli {

class TTerminalLine {
  public:
    explicit TTerminalLine(std::ostream& err);
    // Leaves the line blank, so that what the run prints next starts clean.
    ~TTerminalLine();
    TTerminalLine(const TTerminalLine&) = delete;
    TTerminalLine& operator=(const TTerminalLine&) = delete;

    // False when standard error is no terminal: then Show writes nothing.
    bool Enabled() const { return enabled_; }
    // Replaces the line with `text`, blanking what a longer text before it left.
    void Show(const std::string& text);

  private:
    std::ostream& err_;
    bool enabled_;
    std::size_t widest_ = 0; // bytes: at least as many columns as the widest text shown
};

} // namespace ostravo::cli
