#include "catalogue/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <utility>

namespace ostravo {

namespace {

class TIconv {
  public:
    TIconv(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    ~TIconv() {
        if (valid())
            iconv_close(handle_);
    }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;

    bool valid() const {
        // iconv_open reports a failure as this cast of -1, the only way to compare with it.
        return handle_ != reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
    }
    iconv_t handle() const { return handle_; }

  private:
    iconv_t handle_;
};

// One converter per pair of encodings and thread, opened once: a catalogue converts every line of
// the file, and opening a converter costs more than converting a line.
TIconv& Converter(const char* from, const char* to) {
    thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<TIconv>> converters;
    std::unique_ptr<TIconv>& converter = converters[{from, to}];
    if (!converter)
        converter = std::make_unique<TIconv>(from, to);
    // Back to the initial state, whatever the last conversion stopped on.
    if (converter->valid())
        iconv(converter->handle(), nullptr, nullptr, nullptr, nullptr);
    return *converter;
}

} // namespace

std::optional<std::string> ConvertEncoding(std::string_view text, const char* from, const char* to) {
    TIconv& converter = Converter(from, to);
    if (!converter.valid())
        return std::nullopt;
    std::string input(text);
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string output(input.size() * 2 + 16, '\0');
    std::size_t produced = 0;
    // Both encodings are stateless, so no shift state needs flushing at the end.
    while (inLeft > 0) {
        char* out = output.data() + produced;
        std::size_t outLeft = output.size() - produced;
        std::size_t result = iconv(converter.handle(), &in, &inLeft, &out, &outLeft);
        produced = output.size() - outLeft;
        if (result == static_cast<std::size_t>(-1)) {
            if (errno != E2BIG)
                return std::nullopt; // invalid or incomplete input, or a character `to` cannot hold
            output.resize(output.size() * 2);
        } else if (result > 0) {
            return std::nullopt; // characters were approximated, which would change a name
        }
    }
    output.resize(produced);
    return output;
}

bool IsValidUtf8(std::string_view text) {
    return ConvertEncoding(text, "UTF-8", "UTF-8").has_value();
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

std::optional<std::u32string> CodePoints(std::string_view text) {
    const std::optional<std::string> wide = ConvertEncoding(text, "UTF-8", "UTF-32LE");
    if (!wide)
        return std::nullopt;
    std::u32string points(wide->size() / 4, U'\0');
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t byte = 0; byte < 4; ++byte)
            points[i] |= char32_t{static_cast<unsigned char>((*wide)[i * 4 + byte])} << (8 * byte);
    return points;
}

} // namespace ostravo
