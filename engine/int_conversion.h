// The one integer conversion used for every number a player types and every number read from
// config.ini or the update page.
//
// Accepted: optional leading blanks, an optional "+" or "-", then either decimal digits whose value
// fits 32 signed bits, or hexadecimal digits after "$", "x", "X", "0x" or "0X" with at most eight
// significant digits, read as a 32-bit two's-complement pattern ("$FFFFFFFF" is -1). Nothing may
// follow, and the empty text does not convert.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ostravo {

std::optional<std::int32_t> TryStrToInt(std::string_view text);

// Raises EConvertError ("'<text>' is not a valid integer value") when the text does not convert.
std::int32_t StrToInt(std::string_view text);

} // namespace ostravo
