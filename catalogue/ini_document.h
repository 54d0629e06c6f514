// The text of one INI file with the semantics of the Windows profile functions: section and key
// names compare without regard to case, blanks around names and values are dropped, a write changes
// one line in place or adds one, and every line it does not understand (comments, stray text, lines
// in another encoding) survives unchanged, byte for byte. A section named twice counts as one: its
// later parts continue the first, so no key in them is out of reach.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostravo {

enum class TTextEncoding { Utf8, Utf8WithBom, Cp950 };

class TIniDocument {
  public:
    // Longest value a read sees, in characters, as the profile functions' 2048-character buffer did.
    static constexpr std::size_t MaxValueLength = 2047;

    // An empty UTF-8 document, for a file that does not exist yet.
    TIniDocument() = default;

    // Reads a file's bytes: UTF-8 when they are valid UTF-8 (a byte order mark allowed), otherwise
    // code page 950 (Big5), in which the older catalogues were written. CRLF and LF both end a line.
    static TIniDocument FromBytes(std::string_view bytes);

    // The file's bytes in the encoding it was read in, with its own line ending on new lines. Answers
    // nothing when a changed line is not valid UTF-8 or holds a character that encoding cannot hold.
    std::optional<std::string> ToBytes() const;

    TTextEncoding Encoding() const { return encoding_; }

    // Whether the file can store the UTF-8 `text` in its encoding.
    bool CanHold(std::string_view text) const;

    // The value of the first `key` in `section`, cut to MaxValueLength characters; a key
    // present with an empty value answers "", a missing one `defaultValue`.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // The key names of `section` in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;

    // Every key of `section` in file order with the value ReadString answers for it (a repeated name
    // reads the value of its first line): a whole section in one pass.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;

    // Replaces the value of an existing key in place, or adds the key at the end of the section's
    // first part, or adds the section at the end of the file. Answers false, changing nothing, when
    // a name or the value holds a line break, or a name would not read back as itself: the text
    // must never add lines or sections to the file.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);

    // WriteString for many keys of one section at once, in the order given, in one pass over the
    // section instead of one per key: a whole catalogue merged in one write. Answers false, changing
    // nothing, when any of the writes would be refused.
    bool WriteStrings(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& values);

  private:
    struct TLine {
        std::string bytes;               // as stored, without line ending or byte order mark
        std::optional<std::string> text; // UTF-8; none when the bytes do not decode
        std::string ending;              // "\r\n", "\n", or "" on a last line without one
        bool changed = false;
    };
    struct TSectionRange {
        std::size_t header; // index of the "[name]" line
        std::size_t end;    // index of the next header, or the line count
    };

    // Every section of that name in file order: a file that names a section twice (two catalogues
    // pasted into one) reads and writes as if the later ones continued the first.
    std::vector<TSectionRange> findSections(std::string_view section) const;
    std::optional<std::size_t> findKey(const std::vector<TSectionRange>& ranges, std::string_view key) const;
    void insertLine(std::size_t index, std::string text);
    void insertLines(std::size_t index, std::vector<std::string> texts);
    std::string newLineEnding() const;

    std::vector<TLine> lines_;
    TTextEncoding encoding_ = TTextEncoding::Utf8;
};

} // namespace ostravo
