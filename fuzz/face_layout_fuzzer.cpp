// The MAINFACE values of config.ini: any text either places a control or is ignored, and the
// rectangle of a placed control can be read back (a widget reads its sides and size) without leaving
// the range of int; the sanitizer reports any overflow in that arithmetic.
#include "fuzz/fuzz_check.h"
#include "ui/shell/face_layout.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const std::optional<QRect> bounds = ParseFaceBounds(value);
    if (bounds) {
        FUZZ_CHECK(std::int64_t{bounds->left()} + bounds->width() - 1 == bounds->right());
        FUZZ_CHECK(std::int64_t{bounds->top()} + bounds->height() - 1 == bounds->bottom());
    }
    return 0;
}
