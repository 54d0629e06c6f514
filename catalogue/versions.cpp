#include "catalogue/versions.h"

#include "engine/int_conversion.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ostravo {

namespace {

using TVersion = std::array<std::int32_t, 3>;

std::optional<TVersion> ParseVersion(std::string_view text) {
    TVersion version{};
    for (std::size_t part = 0; part < version.size(); ++part) {
        std::size_t point = text.find('.');
        // Only the third part may be the last one; fewer than three parts do not make a version.
        if (point == std::string_view::npos && part + 1 < version.size())
            return std::nullopt;
        std::optional<std::int32_t> value = TryStrToInt(text.substr(0, point));
        if (!value)
            return std::nullopt;
        version[part] = *value;
        text = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    }
    return version;
}

} // namespace

int CompareVersions(const std::string& first, const std::string& second) {
    std::optional<TVersion> f = ParseVersion(first);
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
