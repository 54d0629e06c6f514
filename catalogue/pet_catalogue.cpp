#include "catalogue/pet_catalogue.h"

#include "catalogue/ini_document.h"
#include "engine/errors.h"
#include "engine/int_conversion.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace ostravo {

namespace {

constexpr const char* PetsSection = "PETS";

// Characters of UTF-8 text, as the 2047-character limit of a value counts them.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// Fields of a stored record: split at every ";", where the text after the last ";" is a field only
// when it is not empty (so "a;" has one field and "" none).
std::vector<std::string_view> SplitRecord(std::string_view text) {
    std::vector<std::string_view> fields;
    while (!text.empty()) {
        std::size_t separator = text.find(';');
        fields.push_back(text.substr(0, separator));
        if (separator == std::string_view::npos)
            break;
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
    int index = 0;
    for (; index < List.Count(); ++index) {
        TPetDefine& entry = List.Items(index);
        if (pet->ID < entry.ID)
            break;
        if (pet->ID == entry.ID) {
            entry.CopyFrom(*pet);
            return entry;
        }
    }
    List.Insert(index, std::move(pet));
    return List.Items(index);
}

TPetDefine& TAllPetList::AddOrReplace(const TPetDefine& pet) {
    return AddOrReplace(std::make_unique<TPetDefine>(pet));
}

void TAllPetList::AddFromText(std::int32_t id, const std::string& text) {
    std::optional<TPetDefine> pet = ParsePetRecord(id, text);
    if (!pet)
        throw EConvertError("'" + text + "' is not a valid pet record");
    AddOrReplace(std::make_unique<TPetDefine>(std::move(*pet)));
}

TPetDefine* TAllPetList::FindByID(std::int32_t id) const {
    for (const auto& entry : List)
        if (entry->ID == id)
            return entry.get();
    return nullptr;
}

TPetDefine* TAllPetList::FirstOfFamily(std::int32_t family) const {
    for (const auto& entry : List)
        if (entry->Family == family)
            return entry.get();
    return nullptr;
}

TPetDefine* TAllPetList::NextOfFamily(const TPetDefine& pet) const {
    // IndexOf answers -1 for a species outside the catalogue, which starts the walk at index 0.
    for (int index = List.IndexOf(&pet) + 1; index < List.Count(); ++index) {
        TPetDefine& entry = List.Items(index);
        if (entry.Family == pet.Family)
            return &entry;
    }
    return nullptr;
}

std::string FormatPetRecord(const TPetDefine& pet) {
    std::string record = pet.Name;
    for (std::int32_t value : {pet.Family, pet.Vit, pet.Str, pet.Tgh, pet.Qui, pet.Mgc})
        record += ";" + std::to_string(value);
    return record;
}

std::optional<TPetDefine> ParsePetRecord(std::int32_t id, std::string_view text) {
    std::vector<std::string_view> fields = SplitRecord(text);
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
    pet.Vit = numbers[1];
    pet.Str = numbers[2];
    pet.Tgh = numbers[3];
    pet.Qui = numbers[4];
    pet.Mgc = numbers[5];
    return pet;
}

std::optional<TPetDefine> LoadedSpecies(const TIniDocument& file, std::int32_t id) {
    std::optional<TPetDefine> loaded;
    for (const auto& [key, record] : file.ReadSectionValues(PetsSection))
        if (TryStrToInt(key) == id)
            if (std::optional<TPetDefine> pet = ParsePetRecord(id, record))
                loaded = std::move(pet);
    return loaded;
}

std::string StoredKey(const TIniDocument& file, std::int32_t id) {
    std::string stored = std::to_string(id);
    for (const auto& [key, record] : file.ReadSectionValues(PetsSection))
        if (TryStrToInt(key) == id && ParsePetRecord(id, record))
            stored = key;
    return stored;
}

TRecordFault RecordFault(const TPetDefine& pet, const TIniDocument& file, const std::string& key) {
    for (std::int32_t number : {pet.Family, pet.Vit, pet.Str, pet.Tgh, pet.Qui, pet.Mgc})
        if (number < 0)
            return TRecordFault::NegativeNumber;
    if (pet.Name.find(';') != std::string::npos)
        return TRecordFault::SeparatorInName;
    if (pet.Name.find_first_of("\r\n") != std::string::npos)
        return TRecordFault::LineBreakInName;
    if (pet.Name.starts_with(' ') || pet.Name.starts_with('\t'))
        return TRecordFault::BlanksBeforeName;
    if (!FirstCharacterNotHeld(pet.Name, file).empty())
        return TRecordFault::NameNotInEncoding;
    if (CharacterCount(pet.Name) > LongestNameKept(pet))
        return TRecordFault::RecordTooLong;
    TIniDocument written = file;
    if (!written.WriteString(PetsSection, key, FormatPetRecord(pet)))
        return TRecordFault::NotReadBack;
    const std::optional<std::string> bytes = written.ToBytes();
    if (!bytes || LoadedSpecies(TIniDocument::FromBytes(*bytes), pet.ID) != pet)
        return TRecordFault::NotReadBack;
    return TRecordFault::None;
}

bool RecordReadsBack(const TPetDefine& pet, const TIniDocument& file) {
    return RecordFault(pet, file, StoredKey(file, pet.ID)) == TRecordFault::None;
}

std::string RecordFaultText(TRecordFault fault) {
    switch (fault) {
    case TRecordFault::None:
        return "";
    case TRecordFault::NegativeNumber:
        return "系列或成長檔次是負數";
    case TRecordFault::SeparatorInName:
        return "名稱含有「;」";
    case TRecordFault::LineBreakInName:
        return "名稱含有換行";
    case TRecordFault::BlanksBeforeName:
        return "名稱以空白開頭";
    case TRecordFault::NameNotInEncoding:
        return "名稱有設定檔的編碼無法儲存的字";
    case TRecordFault::RecordTooLong:
        return "名稱太長";
    case TRecordFault::NotReadBack:
        break;
    }
    return "資料存入後無法原樣讀回";
}

std::size_t LongestNameKept(const TPetDefine& pet) {
    TPetDefine nameless = pet;
    nameless.Name.clear();
    const std::size_t rest = FormatPetRecord(nameless).size(); // digits, signs and ";": one byte each
    return rest >= TIniDocument::MaxValueLength ? 0 : TIniDocument::MaxValueLength - rest;
}

std::string FirstCharacterNotHeld(const std::string& name, const TIniDocument& file) {
    if (file.CanHold(name))
        return "";
    // Character by character, to name the one at fault; an invalid UTF-8 byte counts as one.
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = start + 1;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
        std::string character = name.substr(start, end - start);
        if (!file.CanHold(character))
            return character;
        start = end;
    }
    return name;
}

} // namespace ostravo
