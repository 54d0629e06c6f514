// Version texts are three decimal numbers separated by points, major.minor.patch, each of one to
// MaxVersionDigits digits and nothing else (no sign, blank or hexadecimal form), compared
// numerically: "1.10.0" is newer than "1.9.0" and "1.00.000" equals "1.0.0".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostravo {

inline constexpr std::size_t MaxVersionDigits = 5;

// Whether `text` is a version in that form.
bool IsVersionText(std::string_view text);

// How much newer `first` is than `second`: 9 in the major part, 2 in the minor part, 1 in the patch
// part, 0 when equal, -1 when older. An unreadable `first` answers -1, an unreadable `second` 1 (so a
// readable server version always beats a damaged local one).
int CompareVersions(const std::string& first, const std::string& second);

} // namespace ostravo
