/*
 * Parses version texts into three integers and ranks two of them part by part, from major to
 * patch.
 */
#include "catalogue/versions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostravo {

namespace {

using TVersion = std::array<std::int32_t, 3>;

std::optional<TVersion> ParseVersion(std::string_view text) {
    TVersion version{};
    for (std::size_t part = 0; part < version.size(); ++part) {
        // The first two parts end at a point and the last at the end of the text. A trailing point
        // or a fourth part therefore leaves non-digits in the last part: "1.0.5." leaves "5." and
        // fails.
        const std::size_t point = part + 1 < version.size() ? text.find('.') : text.size();
        const std::string_view digits = text.substr(0, point);
        // Digits only: a sign, a blank or "$"/"0x" would make another text read as the same version.
        if (point == std::string_view::npos || digits.empty() || digits.size() > MaxVersionDigits ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // There are at most MaxVersionDigits digits, so the value fits the 32-bit part and the
        // result needs no check.
        std::from_chars(digits.data(), digits.data() + digits.size(), version[part]);
        text.remove_prefix(std::min(point + 1, text.size()));
    }
    return version;
}

} // namespace

bool IsVersionText(std::string_view text) {
    return ParseVersion(text).has_value();
}

int CompareVersions(const std::string& first, const std::string& second) {
    std::optional<TVersion> f = ParseVersion(first);
    // The first text is tested before the second, so two unreadable texts answer -1.
    if (!f)
        return -1;
    std::optional<TVersion> s = ParseVersion(second);
    if (!s)
        return 1;
    if ((*s)[0] != (*f)[0])
        return (*s)[0] < (*f)[0] ? 9 : -1;
    if ((*s)[1] != (*f)[1])
        return (*s)[1] < (*f)[1] ? 2 : -1;
    if ((*s)[2] != (*f)[2])
        return (*s)[2] < (*f)[2] ? 1 : -1;
    return 0;
}

} // namespace ostravo
