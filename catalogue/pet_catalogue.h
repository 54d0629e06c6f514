// The species catalogue: every species the program knows, sorted by number. Species only ever enter
// or change; none leaves or moves in memory while the program runs, so windows may keep plain
// references to entries.
#pragma once

#include "catalogue/ini_document.h"
#include "engine/pet_define.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ostravo {

class TAllPetList {
  public:
    TPetList List; // ascending ID, no two entries with the same ID

    // Puts `pet` at its sorted place, or copies it onto the species with the same number (then `pet`
    // itself is freed). Answers the catalogue entry.
    TPetDefine& AddOrReplace(std::unique_ptr<TPetDefine> pet);
    TPetDefine& AddOrReplace(const TPetDefine& pet);

    // Builds species `id` from a stored pet record and adds or replaces it. Raises EConvertError on an
    // invalid record, leaving the catalogue unchanged.
    void AddFromText(std::int32_t id, const std::string& text);

    TPetDefine* FindByID(std::int32_t id) const;
    // The species of `family` with the lowest number; with NextOfFamily it walks a family in
    // ascending number.
    TPetDefine* FirstOfFamily(std::int32_t family) const;
    // The next species after `pet` in the catalogue with the same family; a species outside the
    // catalogue starts the walk at its beginning.
    TPetDefine* NextOfFamily(const TPetDefine& pet) const;
};

// The stored form of a species, "name;family;vit;str;tgh;qui;mgc", exactly as config.ini keeps it
// under the species' number. The name goes in unchanged: the format has no escape.
std::string FormatPetRecord(const TPetDefine& pet);

// Species `id` from a stored pet record, or nothing when the record is invalid.
std::optional<TPetDefine> ParsePetRecord(std::int32_t id, std::string_view text);

// The species number `id` as the next start would load it from section PETS of `file`: the last
// key that converts to `id` and holds a valid record wins. Nothing when no key does.
std::optional<TPetDefine> LoadedSpecies(const TIniDocument& file, std::int32_t id);

// The key under which a save of species `id` must go so that the next start reads it: the last key
// of that number holding a valid record ("07" after "7", "$10" for 16), else the number in decimal.
std::string StoredKey(const TIniDocument& file, std::int32_t id);

// Why config.ini would not give a species back as it was saved, most telling reason first.
enum class TRecordFault {
    None,
    NegativeNumber,    // a family or grade below 0: a stored number is read without a sign
    SeparatorInName,   // ";" splits the record into other fields
    LineBreakInName,   // would add a line of its own to the file
    BlanksBeforeName,  // dropped with the blanks in front of every value
    NameNotInEncoding, // a character the file's encoding (an older, Big5 catalogue) has no form for
    RecordTooLong,     // more than 2047 characters: the end of the record would be cut off
    NotReadBack,       // anything else, e.g. a later key of the same number that the next start reads
};

// Whether the stored form of `pet`, written under `key` into a copy of `file` and read back from
// the bytes the way the next start reads the whole section (blanks around the value dropped, at
// most 2047 characters seen, no sign in front of a number, the last key of a number winning),
// gives the same species; otherwise the first fault found.
TRecordFault RecordFault(const TPetDefine& pet, const TIniDocument& file, const std::string& key);

// The same under the key a save would use (StoredKey), against an empty UTF-8 file by default.
bool RecordReadsBack(const TPetDefine& pet, const TIniDocument& file = TIniDocument());

// The fault in the player's words, e.g. "名稱含有「;」".
std::string RecordFaultText(TRecordFault fault);

// The most characters a name of `pet` may have for its record to be read whole.
std::size_t LongestNameKept(const TPetDefine& pet);

// The first character of `name` that `file` cannot store, or "" when it stores all of them.
std::string FirstCharacterNotHeld(const std::string& name, const TIniDocument& file);

} // namespace ostravo
