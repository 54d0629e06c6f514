// One field of a CSV line as RFC 4180 and spreadsheet programs read it; the windows' exports and the
// command line's output quote alike.
#pragma once

#include <string>
#include <string_view>

namespace ostravo {

// The text as it stands, or, when it holds a comma, a quote or a line break, quoted with its quotes
// doubled.
std::string CsvField(std::string_view text);

} // namespace ostravo
