// The text of one INI file with the semantics of the Windows profile functions: section and key
// names compare without regard to case, blanks around names and values are dropped, a write changes
// one line in place or adds one, and every line it does not understand (comments, stray text, lines
// in another encoding) survives unchanged, byte for byte. A section named twice counts as one: its
// later parts continue the first, so no key in them is out of reach. The file's encoding is decided
// by its lines, so that one damaged line costs only itself, and every line a write adds or changes is
// stored in that one encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostravo {

enum class TTextEncoding { Utf8, Utf8WithBom, Cp950, Utf16Le, Utf16Be };

class TIniDocument {
  public:
    // Longest value a read sees, in characters, as the profile functions' 2048-character buffer did.
    static constexpr std::size_t MaxValueLength = 2047;

    // An empty UTF-8 document, for a file that does not exist yet.
    TIniDocument() = default;

    // Reads a file's bytes. With a byte order mark the file is UTF-8 or UTF-16, as the mark says (a
    // text editor may save it so). Otherwise each line with bytes above ASCII votes: one that is valid
    // UTF-8 for UTF-8, one that is Big5 (code page 950, in which the older catalogues were written)
    // but not UTF-8 for Big5, one that is neither not at all; a tie is UTF-8. A line that does not decode in
    // the chosen encoding holds nothing a read sees. CRLF and LF both end a line.
    static TIniDocument FromBytes(std::string_view bytes);

    // The file's bytes in the encoding it was read in, with its own line ending on new lines. Answers
    // nothing when a changed line is not valid UTF-8 or holds a character that encoding cannot hold,
    // and for a document that is not Readable.
    std::optional<std::string> ToBytes() const;

    TTextEncoding Encoding() const { return encoding_; }

    // False for bytes that are no text file this program can read: UTF-16 that does not decode or
    // holds a NUL, or UTF-16 without its byte order mark. Such a document reads as empty, and nothing
    // may be written over it. A NUL byte elsewhere damages only its own line.
    bool Readable() const { return readable_; }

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

    // A line of a section that holds an entry, or a "key=value" line that does not decode, for a reader that
    // must say which lines it did not take: ReadSectionValues with the line of each entry. The views look
    // into the document, and last as long as it is not changed.
    struct TSectionLine {
        std::size_t Number;     // from 1, as an editor counts lines
        std::string_view Bytes; // the line as stored
        bool Decoded;           // false: the line is not text in the file's encoding, and has no entry
        std::string_view Key;
        std::string_view Value; // the whole value of the key's first line, however long
    };
    std::vector<TSectionLine> SectionLines(std::string_view section) const;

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
    bool readable_ = true;
};

} // namespace ostravo
