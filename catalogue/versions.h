// Version texts are three integers separated by points, major.minor.patch, compared numerically:
// "1.10.0" is newer than "1.9.0" and "1.00.000" equals "1.0.0".
#pragma once

#include <string>

namespace ostravo {

// How much newer `first` is than `second`: 9 in the major part, 2 in the minor part, 1 in the patch
// part, 0 when equal, -1 when older. An unreadable `first` answers -1, an unreadable `second` 1 (so a
// readable server version always beats a damaged local one). Parts after the third are ignored.
int CompareVersions(const std::string& first, const std::string& second);

} // namespace ostravo
