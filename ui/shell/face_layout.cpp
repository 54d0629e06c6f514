/*
 * Reads per-widget rectangles from the MAINFACE section of an ini document and moves widgets to
 * them. ApplyFaceLayout walks the child widgets recursively, looks up each non-empty object name
 * as a key, and hands the value to ParseFaceBounds, which splits it on commas, converts the first
 * four parts and checks that QRect's arithmetic stays within int. A widget gets its bounds before
 * its own children are visited.
 */
#include "ui/shell/face_layout.h"

#include "engine/int_conversion.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr const char* faceSection = "MAINFACE";

bool fitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

std::optional<QRect> ParseFaceBounds(std::string_view value) {
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0;;) {
        const std::size_t comma = value.find(',', begin);
        // With npos as the length, substr takes the rest of the text. "1,2,3,4" gives four parts;
        // a trailing comma adds one empty part, and an empty value gives a single empty part.
        parts.push_back(value.substr(begin, comma == std::string_view::npos ? comma : comma - begin));
        if (comma == std::string_view::npos)
            break;
        begin = comma + 1;
    }
    // "10,20,30" gives three parts and fails here; "1,2,3,4,x" passes, since the fifth part is
    // never converted.
    if (parts.size() < 4)
        return std::nullopt;
    std::array<std::int32_t, 4> sides{}; // left, top, right, bottom
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::optional<std::int32_t> number = ostravo::TryStrToInt(parts[i]);
        if (!number)
            return std::nullopt;
        sides[i] = *number;
    }
    // The difference is taken in 64 bits so that it cannot overflow. For example, left -2147483648
    // and right 2147483647 give a width of 4294967295, which the check below rejects.
    const std::int64_t width = std::int64_t{sides[2]} - sides[0];
    const std::int64_t height = std::int64_t{sides[3]} - sides[1];
    // QRect keeps right - 1 and bottom - 1 and reads the size back from them: that arithmetic must
    // stay within int as well.
    for (const std::int64_t extent :
         {width, height, width - 1, height - 1, std::int64_t{sides[2]} - 1, std::int64_t{sides[3]} - 1}) {
        if (!fitsInt(extent))
            return std::nullopt;
    }
    // "10,20,110,70" becomes x 10, y 20, width 100, height 50.
    return QRect(sides[0], sides[1], static_cast<int>(width), static_cast<int>(height));
}

void ApplyFaceLayout(QWidget& root, const ostravo::TIniDocument& ini) {
    for (QObject* child : root.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A window child is skipped along with its whole subtree, so nothing under it is laid out.
        if (!widget || widget->isWindow())
            continue;
        if (const QString name = widget->objectName(); !name.isEmpty()) {
            // A missing key reads as "", which fails to parse, so the widget keeps its design
            // geometry.
            const std::string value = ini.ReadString(faceSection, name.toStdString(), "");
            if (const std::optional<QRect> bounds = ParseFaceBounds(value))
                widget->setGeometry(*bounds);
        }
        // Recursion runs for unnamed widgets too, so named widgets below them are still reached.
        ApplyFaceLayout(*widget, ini);
    }
}
