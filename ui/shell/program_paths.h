// Where the windows find config.ini and the banner picture: the catalogue's lookup, with the
// folders as Qt's QStandardPaths names them.
#pragma once

#include "catalogue/config_location.h"

#include <QString>

// The program's folder, the player's settings folder and the system's data folders. The player's
// own data folder is left out: the shipped files lie in the system's, and the command line, which
// knows no Qt, looks in the same folders.
ostravo::TConfigSearch WindowsConfigSearch(const QString& programFolder);

// "bar.gif" beside the program, else in ostravo/ of the first data folder that holds it; empty when
// none does.
QString LocalBannerPicture(const QString& programFolder);
