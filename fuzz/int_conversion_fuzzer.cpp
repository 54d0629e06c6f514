// The integer conversion against a second reading of its rules built on std::from_chars.
#include "engine/errors.h"
#include "engine/int_conversion.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Gives the value the conversion's rules assign to `text`, or nullopt where they refuse it:
// leading blanks only, at most one sign, an optional hex prefix, then digits running to the end.
std::optional<std::int32_t> Expected(std::string_view text) {
    // An all-blank text gives npos, which the min clamps to the size, leaving an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string_view digits = text;
    int base = 10;
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            digits = text.substr(prefix.size());
            base = 16;
            break;
        }
    }
    // A sign or prefix with no digits after it, such as "+" or "$", is refused.
    if (digits.empty())
        return std::nullopt;
    // from_chars takes no sign of its own: a second sign must fail here as it does in the program.
    if (digits[0] == '+' || digits[0] == '-')
        return std::nullopt;
    // Leading zeros don't count towards the limit below, so "000000000" reads as 0 and skips
    // from_chars.
    std::string_view significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    // More than 8 hex or 10 decimal significant digits is refused outright, e.g. "12345678901";
    // this also keeps from_chars far from uint64 overflow.
    if (significant.size() > (base == 16 ? 8u : 10u))
        return std::nullopt;
    std::uint64_t magnitude = 0;
    if (!significant.empty()) {
        auto [end, error] =
            std::from_chars(significant.data(), significant.data() + significant.size(), magnitude, base);
        // The end check refuses any trailing character, so " 1 " fails on its final blank.
        if (error != std::errc() || end != significant.data() + significant.size())
            return std::nullopt;
    }
    // Hex keeps the 32-bit pattern, negated in unsigned arithmetic: "$FFFFFFFF" and "-$1" both
    // give -1.
    if (base == 16) {
        auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // Decimal is range-checked instead: "-2147483648" reads, "2147483648" is refused.
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s for '%.*s'\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> value = ostravo::TryStrToInt(text);
    if (value != Expected(text))
        Fail("conversion differs from its rules", text);
    // Only EConvertError is caught, so StrToInt must refuse exactly what TryStrToInt answers
    // nullopt for.
    try {
        if (ostravo::StrToInt(text) != value)
            Fail("StrToInt answers another value", text);
    } catch (const ostravo::EConvertError&) {
        if (value)
            Fail("StrToInt refuses a number", text);
    }
    // Every value converts back from its own decimal text.
    if (value && ostravo::TryStrToInt(std::to_string(*value)) != value)
        Fail("decimal text does not convert back", text);
    return 0;
}
