// The INI reader and writer: parse a file, write one value, parse the result again. The written key
// reads its value, every other key of every section reads what it read before, and every line of the
// file but the one written survives byte for byte.
#include "catalogue/ini_document.h"
#include "catalogue/text_encoding.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ostravo::TIniDocument;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Folded(std::string_view name) {
    std::string folded(Trimmed(name));
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

std::vector<std::string> Lines(std::string_view file) {
    // A UTF-16 file's lines are compared as text: its line feeds are two bytes.
    std::optional<std::string> decoded;
    for (const auto& [mark, encoding] :
         {std::pair{"\xFF\xFE", "UTF-16LE"}, std::pair{"\xFE\xFF", "UTF-16BE"}})
        if (file.starts_with(mark))
            decoded = ostravo::ConvertEncoding(file.substr(2), encoding, "UTF-8");
    std::string_view bytes = decoded ? std::string_view(*decoded) : file;
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        std::size_t newline = bytes.find('\n');
        std::string_view line = bytes.substr(0, newline);
        // A last line that gains an ending when a line is added after it is the same line. Only a
        // carriage return before a line feed belongs to the ending: one that ends the file is text.
        if (newline != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    }
    return lines;
}

// Names of the sections the file seems to open: more names than the reader knows do no harm, since
// an unknown one reads as empty on both sides.
std::vector<std::string> SectionNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        std::string_view text = Trimmed(line);
        if (text.starts_with('['))
            names.emplace_back(Trimmed(text.substr(1, text.find(']') - 1)));
    }
    return names;
}

// The value a read answers: blanks around it dropped, cut to the longest value a read sees.
std::string AsRead(std::string_view value) {
    std::string_view text = Trimmed(value);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 &&
            characters++ == TIniDocument::MaxValueLength)
            return std::string(text.substr(0, i));
    return std::string(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The program writes its own sections most; any other name is fair game too.
    static const char* const knownSections[] = {"SYSTEM", "PETS", "MAINFACE", "pets"};
    std::string section = input.ConsumeBool() ? input.ConsumeRandomLengthString(16)
                                              : knownSections[input.ConsumeIntegralInRange(0, 3)];
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const TIniDocument before = TIniDocument::FromBytes(bytes);
    TIniDocument after = before;
    const std::optional<std::string> unchanged = before.ToBytes();
    // Bytes that are no text take no write at all.
    if (!before.Readable()) {
        FUZZ_CHECK(!unchanged);
        after.WriteString(section, key, value);
        FUZZ_CHECK(!after.ToBytes());
        return 0;
    }
    FUZZ_CHECK(unchanged == bytes);
    if (!after.WriteString(section, key, value)) {
        FUZZ_CHECK(after.ToBytes() == bytes);
        return 0;
    }
    const std::optional<std::string> written = after.ToBytes();
    if (!written) // the encoding of the file has no form for the text: the file is not rewritten
        return 0;
    const TIniDocument reread = TIniDocument::FromBytes(*written);

    FUZZ_CHECK(reread.ReadString(section, key, "\x01missing") == AsRead(value));

    const std::vector<std::string> oldLines = Lines(bytes);
    const std::vector<std::string> newLines = Lines(*written);
    for (const std::string& name : SectionNames(oldLines)) {
        const std::vector<std::string> oldKeys = before.ReadSection(name);
        std::vector<std::string> newKeys = reread.ReadSection(name);
        const bool writtenHere = Folded(name) == Folded(section);
        if (writtenHere && newKeys.size() == oldKeys.size() + 1) {
            // A key added joins the section (its first part, when the file names it twice) once.
            auto added = std::find_if(newKeys.begin(), newKeys.end(),
                                      [&](const std::string& k) { return Folded(k) == Folded(key); });
            FUZZ_CHECK(added != newKeys.end());
            newKeys.erase(added);
        }
        FUZZ_CHECK(newKeys == oldKeys);
        for (const std::string& k : oldKeys)
            if (!writtenHere || Folded(k) != Folded(key))
                FUZZ_CHECK(reread.ReadString(name, k, "\x01missing") ==
                           before.ReadString(name, k, "\x01missing"));
    }

    // The old lines are the new ones with one line replaced, or with one line (and perhaps the new
    // section's header) added.
    std::size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() && oldLines[prefix] == newLines[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix])
        ++suffix;
    FUZZ_CHECK(oldLines.size() - prefix - suffix <= 1);
    FUZZ_CHECK(newLines.size() - prefix - suffix <= 2);
    return 0;
}
