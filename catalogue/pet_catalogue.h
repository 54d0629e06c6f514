// The species catalogue: every species the program knows, sorted by number. Species only ever enter
// or change; none leaves or moves in memory while the program runs, so windows may keep plain
// references to entries.
#pragma once

#include "ini_document.h"
#include "pet_define.h"

#include <cstdint>
#include <memory>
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

// Whether config.ini keeps `pet` as it is: its stored form, written into a copy of `file` and read
// back from the bytes the way the next start reads it (blanks around the value dropped, at most 2047
// characters seen, no sign in front of a number), gives the same species. A name with ";", a line
// break or blanks around it, a negative family or grade, a record too long to be read whole, and a
// name the file's encoding cannot hold (a Big5 file) do not.
bool RecordReadsBack(const TPetDefine& pet, const TIniDocument& file = TIniDocument());

} // namespace ostravo
