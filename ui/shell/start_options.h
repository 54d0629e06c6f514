// The windowed program's own command-line options. They are read before anything needs a display,
// so that --help and --version answer anywhere, as the manual page's generator asks them at build time.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

struct TStartOptions {
    std::optional<std::string> configPath; // --config PATH
    bool help = false;
    bool version = false;
    std::string error; // what was wrong with an option; empty when nothing was
};

// Everything else on the command line is left to Qt and its browser engine, which have options of
// their own.
TStartOptions ReadStartOptions(int argc, const char* const* argv);

// The line a player reads when Qt could not start a window, from Qt's first complaint (`cause`, empty
// when Qt said nothing): a missing window-system plugin names the Debian package that holds it.
std::string CannotStartText(const std::string& cause);

// Answers --help, --version and a wrong option on the given streams, with the exit status; nothing
// when the program should start.
std::optional<int> AnswerWithoutWindows(const TStartOptions& options, std::ostream& out, std::ostream& err);
