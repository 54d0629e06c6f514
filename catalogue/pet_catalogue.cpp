/*
 * Holds the species catalogue and its stored text form. TAllPetList keeps List sorted by number
 * and byID_ pointing at the same entries, so lookups are hashed while walks go in number order;
 * AddOrReplace and AddOrReplaceAll update both together. FormatPetRecord and ParsePetRecord turn a
 * species into the ";"-separated record and back. LoadCatalogue passes each line of section PETS
 * through that parser and the species rules, keeping accepted records by number and refused lines
 * with their rule.
 */
#include "catalogue/pet_catalogue.h"

#include "catalogue/ini_document.h"
#include "catalogue/species_rules.h"
#include "catalogue/text_encoding.h"
#include "engine/errors.h"
#include "engine/int_conversion.h"
#include "engine/words.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostravo {

namespace {

// Fields of a stored record: split at every ";", where the text after the last ";" is a field only
// when it is not empty (so "a;" has one field and "" none).
std::vector<std::string_view> SplitRecord(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        std::size_t separator = text.find(';');
        fields.push_back(text.substr(0, separator));
        if (separator == std::string_view::npos)
            break;
        // Example: "a;;b" gives "a", "" and "b"; a lone "a" gives one field, because find returns
        // npos and substr takes the rest.
        text.remove_prefix(separator + 1);
    }
    return fields;
}

// Numeric fields are read with a "0" in front: an empty field reads as 0, while a sign or a blank
// at the start no longer converts.
std::optional<std::int32_t> ReadRecordNumber(std::string_view field) {
    return TryStrToInt("0" + std::string(field));
}

} // namespace

TPetDefine& TAllPetList::AddOrReplace(std::unique_ptr<TPetDefine> pet) {
    // An existing number is overwritten in place by copy, so references that windows hold to that
    // entry stay valid; the new object is freed when `pet` goes out of scope.
    if (const auto entry = byID_.find(pet->ID); entry != byID_.end()) {
        *entry->second = *pet;
        return *entry->second;
    }
    const int place = PlaceOf(pet->ID);
    // The pointer is taken before the move: moving the unique_ptr hands over ownership, not the
    // object, so byID_ points at the entry inside List.
    byID_.emplace(pet->ID, pet.get());
    List.Insert(place, std::move(pet));
    return List.Items(place);
}

void TAllPetList::AddOrReplaceAll(std::vector<TPetDefine> pets) {
    std::vector<std::unique_ptr<TPetDefine>> added;
    for (TPetDefine& pet : pets) {
        // A number repeated within `pets` finds the entry made for its first occurrence and
        // overwrites it, so the last occurrence wins and `added` holds each new number once.
        if (const auto entry = byID_.find(pet.ID); entry != byID_.end()) {
            *entry->second = std::move(pet);
        } else {
            added.push_back(std::make_unique<TPetDefine>(std::move(pet)));
            byID_.emplace(added.back()->ID, added.back().get());
        }
    }
    if (added.empty())
        return;
    // Sorting only the new entries costs k log k, and merging them with the already sorted list is
    // linear. No added number is present yet, so the merge meets no equal numbers. Only
    // unique_ptrs move, never the species they own, so byID_ stays valid.
    std::sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
    // The entries keep their places in memory; only the list of them is merged anew.
    std::vector<std::unique_ptr<TPetDefine>> present = List.Release();
    std::vector<std::unique_ptr<TPetDefine>> merged(present.size() + added.size());
    std::merge(std::make_move_iterator(present.begin()), std::make_move_iterator(present.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()), merged.begin(),
               [](const auto& a, const auto& b) { return a->ID < b->ID; });
    for (auto& entry : merged)
        List.Add(std::move(entry));
}

TPetDefine& TAllPetList::AddOrReplace(const TPetDefine& pet) {
    return AddOrReplace(std::make_unique<TPetDefine>(pet));
}

void TAllPetList::AddFromText(std::int32_t id, const std::string& text) {
    // Parsing comes first, so an invalid record throws before the catalogue is touched.
    std::optional<TPetDefine> pet = ParsePetRecord(id, text);
    if (!pet)
        throw EConvertError("'" + text + "' is not a valid pet record");
    AddOrReplace(std::make_unique<TPetDefine>(std::move(*pet)));
}

TPetDefine* TAllPetList::FindByID(std::int32_t id) const {
    const auto entry = byID_.find(id);
    return entry == byID_.end() ? nullptr : entry->second;
}

int TAllPetList::PlaceOf(std::int32_t id) const {
    int low = 0;
    int high = List.Count();
    while (low < high) {
        // This is a lower-bound binary search. Example with numbers 3, 7, 9 and id 8: middle 1
        // holds 7 < 8, so low becomes 2; middle 2 holds 9, so high becomes 2; the answer is 2.
        const int middle = low + (high - low) / 2;
        if (List.Items(middle).ID < id)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

TPetDefine* TAllPetList::FirstOfFamily(std::int32_t family) const {
    // List is in ascending number, so the first match is the family's lowest number.
    for (const auto& entry : List)
        if (entry->Family == family)
            return entry.get();
    return nullptr;
}

TPetDefine* TAllPetList::NextOfFamily(const TPetDefine& pet) const {
    // A species outside the catalogue starts the walk at index 0.
    const int place = FindByID(pet.ID) == &pet ? PlaceOf(pet.ID) : -1;
    for (int index = place + 1; index < List.Count(); ++index) {
        TPetDefine& entry = List.Items(index);
        if (entry.Family == pet.Family)
            return &entry;
    }
    return nullptr;
}

std::string FormatPetRecord(const TPetDefine& pet) {
    // Example: name "Foo", family 2 and grades 10, 20, 30, 40, 50 give "Foo;2;10;20;30;40;50".
    std::string record = pet.Name;
    for (std::int32_t value : {pet.Family, pet.Vit, pet.Str, pet.Tgh, pet.Qui, pet.Mgc})
        record += ";" + std::to_string(value);
    return record;
}

std::optional<TPetDefine> ParsePetRecord(std::int32_t id, std::string_view text) {
    std::vector<std::string_view> fields = SplitRecord(text);
    // Fewer than seven fields is not a record, and fields past the seventh are ignored. So
    // "a;1;2;3;4;5;6;" parses, because the trailing ";" adds no field, and "a;1;2;3;4;5;6;x"
    // parses as well.
    if (fields.size() < 7)
        return std::nullopt;
    std::array<std::int32_t, 6> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::optional<std::int32_t> value = ReadRecordNumber(fields[i + 1]);
        if (!value)
            return std::nullopt;
        numbers[i] = *value;
    }
    TPetDefine pet;
    pet.ID = id;
    pet.Name = std::string(fields[0]);
    pet.Family = numbers[0];
    // The five numbers after the family go to SetFive in record order, the order FormatPetRecord
    // writes them.
    pet.SetFive({numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]});
    return pet;
}

TLoadedCatalogue LoadCatalogue(const TIniDocument& file) {
    TLoadedCatalogue catalogue;
    for (const TIniDocument::TSectionLine& line : file.SectionLines(PetsSection)) {
        const auto refuse = [&](std::string rule) {
            catalogue.Refused.push_back({line.Number, PrintableName(line.Bytes), std::move(rule)});
        };
        if (!line.Decoded) {
            refuse(Say({UndecodableLineRule}));
            continue;
        }
        const std::optional<std::int32_t> id = TryStrToInt(line.Key);
        if (!id) {
            refuse(Say({KeyNotANumberRule}));
            continue;
        }
        // Length is counted in characters and checked before parsing, so an over-long value is
        // refused rather than read cut short.
        if (CharacterCount(line.Value) > TIniDocument::MaxValueLength) {
            refuse(Say({LineTooLongRule, {std::to_string(TIniDocument::MaxValueLength)}}));
            continue;
        }
        std::optional<TPetDefine> pet = ParsePetRecord(*id, line.Value);
        if (!pet) {
            refuse(Say({NotARecordRule}));
            continue;
        }
        if (TSpeciesFault fault = SpeciesFault(*pet, file)) {
            refuse(std::move(fault.Text));
            continue;
        }
        // insert_or_assign lets a later line of the same number replace the earlier one together
        // with its key, which StoredKey then answers.
        catalogue.Records.insert_or_assign(*id, TLoadedRecord{std::string(line.Key), std::move(*pet)});
    }
    return catalogue;
}

std::unordered_map<std::int32_t, TLoadedRecord> LoadedRecords(const TIniDocument& file) {
    // The refused lines are dropped, and each call reloads the whole section.
    return LoadCatalogue(file).Records;
}

std::optional<TPetDefine> LoadedSpecies(const TIniDocument& file, std::int32_t id) {
    auto loaded = LoadedRecords(file);
    const auto record = loaded.find(id);
    return record == loaded.end() ? std::nullopt : std::optional<TPetDefine>(std::move(record->second.Pet));
}

std::string StoredKey(const TIniDocument& file, std::int32_t id) {
    return StoredKey(LoadedRecords(file), id);
}

std::string StoredKey(const std::unordered_map<std::int32_t, TLoadedRecord>& loaded, std::int32_t id) {
    const auto record = loaded.find(id);
    // A number with no loaded line goes under its decimal form, e.g. 42 under "42".
    return record == loaded.end() ? std::to_string(id) : record->second.Key;
}

} // namespace ostravo
