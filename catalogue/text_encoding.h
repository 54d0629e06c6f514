// Conversions between the encodings config.ini may be stored in, through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostravo {

// Converts `text` from one iconv encoding to another ("UTF-8", "CP950"). Answers nothing when the
// text is not valid in `from` or a character has no form in `to`: nothing is ever replaced silently.
std::optional<std::string> ConvertEncoding(std::string_view text, const char* from, const char* to);

bool IsValidUtf8(std::string_view text);

// Characters of UTF-8 text, as the 2047-character limit of a value in config.ini counts them.
std::size_t CharacterCount(std::string_view text);

// The code points of UTF-8 `text`, or nothing when it is not valid UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text);

} // namespace ostravo
