// Where the programs find config.ini and the files shipped with them. A build folder or a portable
// copy keeps config.ini beside the executable; an installed program cannot write there, so each
// player gets a copy of the shipped catalogue in the per-user settings folder on first use.
#pragma once

#include <string>
#include <vector>

namespace ostravo {

// The folders looked in, in the XDG base directory sense.
struct TConfigSearch {
    std::string programFolder;            // the running executable's folder
    std::string userConfigFolder;         // $XDG_CONFIG_HOME, by default ~/.config; empty when unknown
    std::vector<std::string> dataFolders; // $XDG_DATA_DIRS, by default /usr/local/share and /usr/share
};

struct TConfigLocation {
    std::string path;                  // the config.ini to use; empty when none was found or made
    std::vector<std::string> lookedIn; // every config.ini looked for, in order
    // The player's own copy that could not be made from the shipped one, and why; empty otherwise.
    std::string copyFailure;
};

// The folders the environment names, by the rules the windows get from Qt: unset or empty variables
// take their defaults, relative paths are ignored, repeated data folders count once.
TConfigSearch ConfigSearchFromEnvironment();

// The first of: config.ini beside the program; <user>/ostravo/config.ini; that file made from the
// first <data>/ostravo/config.ini. The copy appears whole or not at all, and never replaces a file
// that appeared meanwhile. A copy that cannot be made counts as none found, and copyFailure says so.
TConfigLocation LocateConfig(const TConfigSearch& search);

// `name` beside the program, else in <data>/ostravo/ of the first data folder that holds it; empty
// when none does.
std::string LocateDataFile(const TConfigSearch& search, const std::string& name);

// The folders ConfigInfo() looks in: those of SetConfigSearch when it was called, else the
// environment's. The windows hand in what Qt finds.
void SetConfigSearch(const TConfigSearch& search);
TConfigSearch CurrentConfigSearch();

} // namespace ostravo
