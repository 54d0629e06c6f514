// Version comparison on arbitrary pairs: the answer is one of the five, an unreadable side decides
// it, it is antisymmetric between readable versions, and a version with anything after it is unreadable.
#include "catalogue/versions.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <string>

namespace {

bool Readable(const std::string& text) {
    const bool readable = ostravo::IsVersionText(text);
    FUZZ_CHECK((ostravo::CompareVersions(text, text) == 0) == readable);
    return readable;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string first = input.substr(0, cut);
    const std::string second = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    const int answer = ostravo::CompareVersions(first, second);
    FUZZ_CHECK(answer == 9 || answer == 2 || answer == 1 || answer == 0 || answer == -1);
    const bool firstReadable = Readable(first);
    const bool secondReadable = Readable(second);
    if (!firstReadable)
        FUZZ_CHECK(answer == -1);
    else if (!secondReadable)
        FUZZ_CHECK(answer == 1);
    else {
        const int reverse = ostravo::CompareVersions(second, first);
        FUZZ_CHECK(answer > 0 ? reverse == -1 : (answer == 0 ? reverse == 0 : reverse > 0));
        FUZZ_CHECK(!Readable(first + ".9"));
    }
    return 0;
}
