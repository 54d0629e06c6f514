/*
 * Converts typed or read text to a 32-bit signed integer. Leading blanks and one sign are skipped
 * first. A hex prefix then sends the rest to a digit-by-digit pattern parse; otherwise decimal
 * digits are summed in 64 bits under a bound check. StrToInt wraps TryStrToInt and turns a failure
 * into EConvertError.
 */
#include "engine/int_conversion.h"

#include "engine/errors.h"

#include <string>

namespace ostravo {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHexPattern(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        int value = HexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        // Leading zeros do not count toward the eight-digit limit, so "$000000001" still converts,
        // while a ninth significant digit is refused before the shift could push bits out of the
        // pattern.
        if (significant > 0 || value != 0)
            ++significant;
        if (significant > 8)
            return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(value);
    }
    return pattern;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string_view rest = text.substr(pos);
    if (rest.empty())
        return std::nullopt;

    std::size_t hexPrefix = 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        hexPrefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hexPrefix = 2;
    if (hexPrefix > 0) {
        auto pattern = ParseHexPattern(rest.substr(hexPrefix));
        if (!pattern)
            return std::nullopt;
        // Two's complement: the pattern is the value, the sign then negates it (modulo 2^32).
        std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    std::int64_t magnitude = 0;
    for (char c : rest) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so a long digit string can never overflow the 64-bit sum. 2^31
        // itself passes so that "-2147483648" converts; without a minus sign that value is refused
        // once the sign has been applied.
        if (magnitude > std::int64_t{1} << 31)
            return std::nullopt;
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t StrToInt(std::string_view text) {
    if (auto value = TryStrToInt(text))
        return *value;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

} // namespace ostravo
