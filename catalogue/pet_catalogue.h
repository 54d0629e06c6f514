// The species catalogue: every species the program knows, sorted by number. Species only ever enter
// or change; none leaves or moves in memory while the program runs, so windows may keep plain
// references to entries. An index by number keeps loading and merging a catalogue of any size linear.
#pragma once

#include "catalogue/ini_document.h"
#include "engine/pet_define.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ostravo {

class TAllPetList {
  public:
    TPetList List; // ascending ID, no two entries with the same ID; changed only through the methods

    // Puts `pet` at its sorted place, or copies it onto the species with the same number (then `pet`
    // itself is freed). Answers the catalogue entry.
    TPetDefine& AddOrReplace(std::unique_ptr<TPetDefine> pet);
    TPetDefine& AddOrReplace(const TPetDefine& pet);

    // AddOrReplace for many species at once (the last of a number wins), in one pass over the
    // catalogue instead of one per species: a whole config.ini or update.
    void AddOrReplaceAll(std::vector<TPetDefine> pets);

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

  private:
    // Where `id` stands or would stand in List.
    int PlaceOf(std::int32_t id) const;

    std::unordered_map<std::int32_t, TPetDefine*> byID_;
};

// The section of config.ini that holds the catalogue, one species a line.
inline constexpr const char* PetsSection = "PETS";

// The stored form of a species, "name;family;vit;str;tgh;qui;mgc", exactly as config.ini keeps it
// under the species' number. The name goes in unchanged: the format has no escape.
std::string FormatPetRecord(const TPetDefine& pet);

// Species `id` from a stored pet record, or nothing when the record is invalid.
std::optional<TPetDefine> ParsePetRecord(std::int32_t id, std::string_view text);

// A species as the next start loads it from section PETS, with the key it is read from.
struct TLoadedRecord {
    std::string Key;
    TPetDefine Pet;
};

// A line of section PETS that the next start does not load, and the rule it breaks. The line itself
// stays in the file as it is: the player may mend it by hand.
struct TRefusedLine {
    std::size_t Number; // from 1, as an editor counts lines
    std::string Text;   // the line, safe to show (PrintableName)
    std::string Rule;   // in the player's words
};

// What the next start loads from section PETS of `file`: every line that is a species by the species
// rules (SpeciesFault), the last key that converts to a number winning ("07" after "7", "$10" for 16),
// and every line it does not take. A value longer than a read keeps (TIniDocument::MaxValueLength) is
// damaged, never read cut short.
struct TLoadedCatalogue {
    std::unordered_map<std::int32_t, TLoadedRecord> Records;
    std::vector<TRefusedLine> Refused;
};
TLoadedCatalogue LoadCatalogue(const TIniDocument& file);

// LoadCatalogue's species.
std::unordered_map<std::int32_t, TLoadedRecord> LoadedRecords(const TIniDocument& file);

// Species `id` as the next start would load it from `file`; nothing when no key gives it.
std::optional<TPetDefine> LoadedSpecies(const TIniDocument& file, std::int32_t id);

// The key under which a save of species `id` must go so that the next start reads it: the key it is
// loaded from, else the number in decimal.
std::string StoredKey(const TIniDocument& file, std::int32_t id);
std::string StoredKey(const std::unordered_map<std::int32_t, TLoadedRecord>& loaded, std::int32_t id);

} // namespace ostravo
