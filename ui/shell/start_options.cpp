/*
 * Reads the windowed program's command line, and answers help, version and wrong options without
 * needing a display. ReadStartOptions fills a TStartOptions that AnswerWithoutWindows turns into
 * text and an exit status. When Qt cannot open a window, CannotStartText builds the message from
 * Qt's complaint. Every text is looked up by StartText in the built-in tables under the context
 * "StartOptions", so each goes through QT_TRANSLATE_NOOP for the translators to find.
 */
#include "ui/shell/start_options.h"

#include "catalogue/program_version.h"
#include "translations/language.h"
#include "translations/shown_words.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string_view>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it as it is; StartText
// translates it each time it is asked for.
const char* const StartHelp = QT_TRANSLATE_NOOP(
    "StartOptions",
    "Usage: ostravo [--config PATH]\n"
    "Ostravo works out what the game hides about a pet from what it shows: its growth grades, the\n"
    "grades it lost when it was caught and its random points. It also simulates a pet's growth and\n"
    "keeps a catalogue of species.\n"
    "\n"
    "Options:\n"
    "  --config PATH  use this config.ini (species catalogue and settings) instead of looking for one\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the program's name and version and exit\n"
    "\n"
    "Qt's own options, such as -platform or -style, are passed on to Qt, and everything after\n"
    "--webEngineArgs to the browser engine.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed\n"
    "  1  no config.ini was found or could be made, or no display could be reached\n"
    "  2  an option was given wrongly\n"
    "\n"
    "Files:\n"
    "  config.ini, the species catalogue and settings: the file --config names; else config.ini beside\n"
    "  the program; else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini),\n"
    "  which the first start makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default\n"
    "  /usr/local/share and /usr/share). Updates and edited species are written there.\n"
    "\n"
    "  bar.gif, the banner picture: beside the program, else in ostravo/ in the same data folders.\n");
const char* const ConfigNeedsPath =
    QT_TRANSLATE_NOOP("StartOptions", "--config needs the path of a config.ini");

// These texts are answered before the application exists, or while Qt fails to make it, so the
// translators it installs cannot give them: they come from the built-in table of every translation.
std::string StartText(const char* text) {
    // The language comes from ShownLanguage on each call, so the answer follows the player's
    // language even before any QTranslator is installed.
    return ostravo::TranslatedText(ostravo::ShownLanguage(), "StartOptions", text);
}

// `text` in the player's language with %1 filled in.
std::string StartText(const char* text, const std::string& filling) {
    // The translation keeps %1, which QString::arg fills. For example, "unknown option %1" with
    // "--foo" gives "unknown option --foo".
    return QString::fromStdString(StartText(text)).arg(QString::fromStdString(filling)).toStdString();
}

// Qt's own options, which Qt reads after one dash or two (-platform, --platform); each is passed on.
constexpr std::string_view QtOptions[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qmljsdebugger",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "reverse",
                                          "session",
                                          "display",
                                          "geometry",
                                          "style",
                                          "stylesheet",
                                          "widgetcount",
                                          "name",
                                          "title",
                                          "visual",
                                          "ncols",
                                          "cmap",
                                          "im",
                                          "inputstyle",
                                          "nograb",
                                          "dograb",
                                          "sync"};

// The browser engine's options follow this one; the rest of the line is theirs.
constexpr std::string_view BrowserEngineOptions = "--webEngineArgs";

bool IsQtOption(std::string_view arg) {
    // The name runs up to any '=' and drops two leading dashes, or else one. For example,
    // "--platform=xcb" becomes "platform" and "-style" becomes "style". With no '=', find gives
    // npos and substr keeps the whole argument.
    const std::string_view name = arg.substr(0, arg.find('=')).substr(arg.rfind("--", 0) == 0 ? 2 : 1);
    return std::find(std::begin(QtOptions), std::end(QtOptions), name) != std::end(QtOptions);
}

} // namespace

// Index 0 is the program's own path, so the scan starts at 1.
TStartOptions ReadStartOptions(int argc, const char* const* argv) {
    TStartOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Nothing after the engine's marker is looked at, even a --help.
        if (arg == BrowserEngineOptions)
            break;
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--config") {
            // A following argument that is empty counts as missing, so "--config" never yields an
            // empty path.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                options.error = StartText(ConfigNeedsPath);
                break;
            }
            // Consumes the path as well, so it is not read as an option. A later --config replaces
            // an earlier one.
            options.configPath = argv[++i];
        } else if (arg.substr(0, 9) == "--config=") {
            // "--config=" is 9 characters, so a size of exactly 9 means the path after '=' is
            // empty.
            if (arg.size() == 9) {
                options.error = StartText(ConfigNeedsPath);
                break;
            }
            options.configPath = std::string(arg.substr(9));
        } else if (arg.rfind("--", 0) == 0 && !IsQtOption(arg)) {
            // A single dash is Qt's form (its plugins read options of their own); two are ours.
            options.error =
                StartText(QT_TRANSLATE_NOOP("StartOptions", "unknown option %1"), std::string(arg));
            // The first error ends the scan, so options after it are not read. "--foo --help"
            // leaves help false, while "--help --foo" sets both.
            break;
        }
    }
    return options;
}

// An empty cause gets the generic text about the display in place of Qt's words.
std::string CannotStartText(const std::string& cause) {
    std::string text =
        "ostravo: " +
        StartText(QT_TRANSLATE_NOOP("StartOptions", "cannot open a window: %1"),
                  cause.empty() ? StartText(QT_TRANSLATE_NOOP("StartOptions",
                                                              "no X11 or Wayland display could be reached"))
                                : cause);
    // Qt says: Could not find the Qt platform plugin "wayland" in "".
    constexpr std::string_view missing = "Could not find the Qt platform plugin \"";
    // Without Qt's plugin complaint, the message ends at the cause.
    const std::size_t at = cause.find(missing);
    if (at == std::string::npos)
        return text;
    const std::size_t nameStart = at + missing.size();
    // The plugin name runs to the next quote. If there is none, find gives npos and substr keeps
    // the rest of the cause.
    const std::string plugin = cause.substr(nameStart, cause.find('"', nameStart) - nameStart);
    // Debian ships the Wayland plugins apart; the others come with Qt's GUI library.
    const char* package = plugin.rfind("wayland", 0) == 0 ? "qt6-wayland" : "libqt6gui6";
    return text + StartText(QT_TRANSLATE_NOOP("StartOptions", " (install the package %1)"), package);
}

// Help wins over version, and both win over an error. The order of the tests decides which single
// answer is written.
std::optional<int> AnswerWithoutWindows(const TStartOptions& options, std::ostream& out, std::ostream& err) {
    if (options.help) {
        out << StartText(StartHelp);
        return 0;
    }
    if (options.version) {
        out << "ostravo " << ostravo::ProgramVersion << "\n";
        return 0;
    }
    if (!options.error.empty()) {
        // A wrong option is written to the error stream, followed by the whole help text, and
        // gives status 2.
        err << "ostravo: " << options.error << "\n" << StartText(StartHelp);
        return 2;
    }
    // nullopt tells the caller to go on and open the window.
    return std::nullopt;
}
