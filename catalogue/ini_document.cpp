#include "catalogue/ini_document.h"

#include "catalogue/text_encoding.h"

#include <algorithm>
#include <unordered_map>

namespace ostravo {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view Utf16BeByteOrderMark = "\xFE\xFF";
constexpr const char* Cp950 = "CP950";
constexpr const char* Utf16Le = "UTF-16LE";
constexpr const char* Utf16Be = "UTF-16BE";

// UTF-16 without its byte order mark: the file starts with text whose every other byte is NUL.
bool LooksLikeUtf16(std::string_view bytes) {
    const std::string_view start = bytes.substr(0, 8);
    if (start.size() < 2 || start.size() % 2 != 0)
        return false;
    const auto nulAt = [&](std::size_t parity) {
        for (std::size_t i = 0; i < start.size(); ++i)
            if ((start[i] == '\0') != (i % 2 == parity))
                return false;
        return true;
    };
    return nulAt(0) || nulAt(1);
}

// A NUL byte is in no line of text; in a line of its own it damages only that line.
bool HasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Names compare without regard to ASCII case, as the profile functions do.
std::string FoldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool SameName(std::string_view a, std::string_view b) {
    return FoldedName(a) == FoldedName(b);
}

// The name of a "[name]" line; a line without its closing bracket still opens a section.
std::optional<std::string_view> SectionName(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    text.remove_prefix(1);
    return TrimBlanks(text.substr(0, text.find(']')));
}

struct TEntry {
    std::string_view key;
    std::string_view value;
};

// A "key=value" line; comment lines (";" or "#") and lines without "=" hold no entry.
std::optional<TEntry> Entry(std::string_view text) {
    std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' || trimmed.front() == '[')
        return std::nullopt;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string_view key = TrimBlanks(trimmed.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return TEntry{key, TrimBlanks(trimmed.substr(equals + 1))};
}

// Cuts UTF-8 text to at most `count` characters, never inside a character.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

// Whether a write of `text` would end its line early or make it unreadable: a line break, or a NUL
// byte, which no line of text holds (the reader leaves such a line out).
bool HasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Whether the lines a write makes read back under these names. An empty key, a key holding "=" or
// starting like a comment or a section, and a section name holding "]" would leave a line that
// reads as another key, a comment, or a section that hides the keys of a later one.
bool NamesReadBack(std::string_view section, std::string_view key) {
    const std::string entryLine = std::string(key) + "=";
    const std::optional<TEntry> entry = Entry(entryLine);
    const std::string header = "[" + std::string(section) + "]";
    return entry && entry->key == TrimBlanks(key) && SectionName(header) == TrimBlanks(section);
}

} // namespace

TIniDocument TIniDocument::FromBytes(std::string_view bytes) {
    TIniDocument document;
    std::optional<std::string> utf16Text;
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        bytes.remove_prefix(Utf8ByteOrderMark.size());
        document.encoding_ = TTextEncoding::Utf8WithBom;
    } else if (bytes.starts_with(Utf16LeByteOrderMark) || bytes.starts_with(Utf16BeByteOrderMark)) {
        const bool little = bytes.starts_with(Utf16LeByteOrderMark);
        document.encoding_ = little ? TTextEncoding::Utf16Le : TTextEncoding::Utf16Be;
        utf16Text = ConvertEncoding(bytes.substr(2), little ? Utf16Le : Utf16Be, "UTF-8");
        document.readable_ = utf16Text && !HasNul(*utf16Text);
        if (!document.readable_)
            return document;
        // Lines are kept as UTF-8 and the whole file converted back on writing.
        bytes = *utf16Text;
    } else if (LooksLikeUtf16(bytes)) {
        document.readable_ = false;
        return document;
    }
    std::vector<std::string_view> lines;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::size_t newline = rest.find('\n');
        lines.push_back(rest.substr(0, newline == std::string_view::npos ? rest.size() : newline + 1));
        rest.remove_prefix(lines.back().size());
    }
    std::vector<bool> validUtf8(lines.size());
    if (document.encoding_ == TTextEncoding::Utf8) {
        // A stray byte (a comment typed in another encoding, a name pasted from a Big5 file) is one
        // line's vote, not the whole file's encoding.
        std::ptrdiff_t utf8Votes = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (HasNul(lines[i])) {
                validUtf8[i] = false;
            } else if (IsAscii(lines[i])) {
                validUtf8[i] = true;
            } else {
                validUtf8[i] = IsValidUtf8(lines[i]);
                // Bytes that are neither UTF-8 nor Big5 are damage, and say nothing of the file.
                if (validUtf8[i])
                    ++utf8Votes;
                else if (ConvertEncoding(lines[i], Cp950, "UTF-8"))
                    --utf8Votes;
            }
        }
        if (utf8Votes < 0)
            document.encoding_ = TTextEncoding::Cp950;
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i)
            validUtf8[i] = !HasNul(lines[i]) && (IsAscii(lines[i]) || IsValidUtf8(lines[i]));
    }
    document.lines_.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TLine line;
        std::string_view content = lines[i];
        if (content.ends_with('\n')) {
            content.remove_suffix(1);
            const bool crlf = content.ends_with('\r');
            if (crlf)
                content.remove_suffix(1);
            line.ending = crlf ? "\r\n" : "\n";
        }
        line.bytes = std::string(content);
        // Decoding line by line keeps a single damaged line from hiding the rest of the file.
        if (document.encoding_ == TTextEncoding::Cp950 && !HasNul(content))
            line.text = IsAscii(content) ? std::optional<std::string>(line.bytes)
                                         : ConvertEncoding(content, Cp950, "UTF-8");
        else if (validUtf8[i])
            line.text = line.bytes;
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::optional<std::string> TIniDocument::ToBytes() const {
    if (!readable_)
        return std::nullopt;
    std::string bytes(encoding_ == TTextEncoding::Utf8WithBom ? Utf8ByteOrderMark : "");
    for (const TLine& line : lines_) {
        if (!line.changed) {
            bytes += line.bytes;
        } else if (encoding_ == TTextEncoding::Cp950) {
            std::optional<std::string> encoded = ConvertEncoding(*line.text, "UTF-8", Cp950);
            if (!encoded)
                return std::nullopt;
            bytes += *encoded;
        } else if (IsValidUtf8(*line.text)) {
            bytes += *line.text;
        } else {
            return std::nullopt; // would put bytes of another encoding into the file
        }
        bytes += line.ending;
    }
    if (encoding_ == TTextEncoding::Utf16Le || encoding_ == TTextEncoding::Utf16Be) {
        const bool little = encoding_ == TTextEncoding::Utf16Le;
        std::optional<std::string> wide = ConvertEncoding(bytes, "UTF-8", little ? Utf16Le : Utf16Be);
        if (!wide)
            return std::nullopt;
        return std::string(little ? Utf16LeByteOrderMark : Utf16BeByteOrderMark) + *wide;
    }
    // The encoding is decided by the lines' votes: a changed line can tip them (a file whose only
    // UTF-8 line is rewritten in plain ASCII beside a Big5 one), and the file would read back as
    // another encoding, every line of it garbled. Such a write is refused rather than made; a file of
    // ASCII alone reads the same in every encoding.
    if (std::any_of(lines_.begin(), lines_.end(), [](const TLine& line) { return line.changed; })) {
        const TIniDocument reread = FromBytes(bytes);
        const bool allAscii = std::all_of(bytes.begin(), bytes.end(),
                                          [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!reread.readable_ || (reread.encoding_ != encoding_ && !allAscii))
            return std::nullopt;
    }
    return bytes;
}

bool TIniDocument::CanHold(std::string_view text) const {
    if (encoding_ == TTextEncoding::Cp950)
        return ConvertEncoding(text, "UTF-8", Cp950).has_value();
    return IsValidUtf8(text);
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
    std::optional<std::size_t> index = findKey(findSections(section), key);
    if (!index)
        return std::string(defaultValue);
    return std::string(FirstCharacters(Entry(*lines_[*index].text)->value, MaxValueLength));
}

std::vector<std::string> TIniDocument::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    for (auto& [key, value] : ReadSectionValues(section))
        keys.push_back(std::move(key));
    return keys;
}

std::vector<std::pair<std::string, std::string>>
TIniDocument::ReadSectionValues(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> values;
    for (const TSectionLine& line : SectionLines(section))
        if (line.Decoded)
            values.emplace_back(line.Key, FirstCharacters(line.Value, MaxValueLength));
    return values;
}

std::vector<TIniDocument::TSectionLine> TIniDocument::SectionLines(std::string_view section) const {
    std::vector<TSectionLine> found;
    std::unordered_map<std::string, std::string_view> firstValues;
    for (const TSectionRange& range : findSections(section)) {
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            const TLine& line = lines_[i];
            if (!line.text) {
                // A damaged comment or stray text holds nothing; a damaged "key=value" line may.
                if (Entry(line.bytes))
                    found.push_back({i + 1, line.bytes, false, {}, {}});
            } else if (std::optional<TEntry> entry = Entry(*line.text)) {
                const auto first = firstValues.try_emplace(FoldedName(entry->key), entry->value);
                found.push_back({i + 1, line.bytes, true, entry->key, first.first->second});
            }
        }
    }
    return found;
}

bool TIniDocument::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // One writer for one key and many, so that what tests and fuzzing find in either holds for both.
    return WriteStrings(section, {{std::string(key), std::string(value)}});
}

bool TIniDocument::WriteStrings(std::string_view section,
                                const std::vector<std::pair<std::string, std::string>>& values) {
    if (HasLineBreak(section))
        return false;
    for (const auto& [key, value] : values)
        if (HasLineBreak(key) || HasLineBreak(value) || !NamesReadBack(section, key))
            return false;
    if (values.empty())
        return true;
    std::vector<TSectionRange> ranges = findSections(section);
    if (ranges.empty()) {
        insertLine(lines_.size(), "[" + std::string(section) + "]");
        ranges = findSections(section);
    }
    // The line each key already has (its first), and the lines to add for keys it has not yet.
    std::unordered_map<std::string, std::size_t> present;
    for (const TSectionRange& range : ranges)
        for (std::size_t i = range.header + 1; i < range.end; ++i)
            if (std::optional<TEntry> entry = lines_[i].text ? Entry(*lines_[i].text) : std::nullopt)
                present.try_emplace(FoldedName(entry->key), i);
    std::vector<std::string> added;
    std::unordered_map<std::string, std::size_t> addedAt;
    for (const auto& [key, value] : values) {
        const std::string folded = FoldedName(TrimBlanks(key));
        if (auto line = present.find(folded); line != present.end()) {
            // The key keeps the spelling it has in the file.
            TLine& existing = lines_[line->second];
            existing.text = std::string(Entry(*existing.text)->key) + "=" + value;
            existing.changed = true;
        } else if (auto earlier = addedAt.find(folded); earlier != addedAt.end()) {
            added[earlier->second] = key + "=" + value;
        } else {
            addedAt.emplace(folded, added.size());
            added.push_back(key + "=" + value);
        }
    }
    // New keys go after the section's last non-blank line, ahead of the blank lines that separate it
    // from the next section, in the order given.
    const TSectionRange& first = ranges.front();
    std::size_t position = first.end;
    while (position > first.header + 1 && lines_[position - 1].text &&
           TrimBlanks(*lines_[position - 1].text).empty())
        --position;
    insertLines(position, std::move(added));
    return true;
}

std::vector<TIniDocument::TSectionRange> TIniDocument::findSections(std::string_view section) const {
    std::vector<TSectionRange> ranges;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::optional<std::string_view> name = lines_[i].text ? SectionName(*lines_[i].text) : std::nullopt;
        if (!name || !SameName(*name, TrimBlanks(section)))
            continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !(lines_[end].text && SectionName(*lines_[end].text)))
            ++end;
        ranges.push_back({i, end});
        i = end - 1;
    }
    return ranges;
}

std::optional<std::size_t> TIniDocument::findKey(const std::vector<TSectionRange>& ranges,
                                                 std::string_view key) const {
    for (const TSectionRange& range : ranges) {
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            std::optional<TEntry> entry = lines_[i].text ? Entry(*lines_[i].text) : std::nullopt;
            if (entry && SameName(entry->key, TrimBlanks(key)))
                return i;
        }
    }
    return std::nullopt;
}

void TIniDocument::insertLine(std::size_t index, std::string text) {
    insertLines(index, {std::move(text)});
}

void TIniDocument::insertLines(std::size_t index, std::vector<std::string> texts) {
    if (texts.empty())
        return;
    std::string ending = newLineEnding();
    // A line added after a last line without an ending first gives that line one. A carriage return
    // that ends the file is text of that line: a bare line feed after it would make the two one
    // CRLF ending and take the character from the line, so that line ends in CRLF whatever the file.
    if (index > 0 && lines_[index - 1].ending.empty()) {
        TLine& last = lines_[index - 1];
        last.ending = !last.changed && last.bytes.ends_with('\r') ? "\r\n" : ending;
    }
    std::vector<TLine> added(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        added[i].text = std::move(texts[i]);
        added[i].ending = ending;
        added[i].changed = true;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
}

std::string TIniDocument::newLineEnding() const {
    for (const TLine& line : lines_)
        if (!line.ending.empty())
            return line.ending;
    return "\n";
}

} // namespace ostravo
