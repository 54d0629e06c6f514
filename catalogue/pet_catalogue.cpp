#include "pet_catalogue.h"

#include "errors.h"
#include "ini_document.h"
#include "int_conversion.h"

#include <array>
#include <optional>
#include <string_view>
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
    std::vector<std::string_view> fields = SplitRecord(text);
    if (fields.size() < 7)
        throw EConvertError("'" + text + "' is not a valid pet record");
    std::array<std::int32_t, 6> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        std::optional<std::int32_t> value = ReadRecordNumber(fields[i + 1]);
        if (!value)
            throw EConvertError("'" + text + "' is not a valid pet record");
        numbers[i] = *value;
    }
    auto pet = std::make_unique<TPetDefine>();
    pet->ID = id;
    pet->Name = std::string(fields[0]);
    pet->Family = numbers[0];
    pet->Vit = numbers[1];
    pet->Str = numbers[2];
    pet->Tgh = numbers[3];
    pet->Qui = numbers[4];
    pet->Mgc = numbers[5];
    AddOrReplace(std::move(pet));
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

bool RecordReadsBack(const TPetDefine& pet, const TIniDocument& file) {
    const std::string key = std::to_string(pet.ID);
    TIniDocument written = file;
    if (!written.WriteString("PETS", key, FormatPetRecord(pet)))
        return false;
    const std::optional<std::string> bytes = written.ToBytes();
    if (!bytes)
        return false;
    TAllPetList readBack;
    try {
        readBack.AddFromText(pet.ID, TIniDocument::FromBytes(*bytes).ReadString("PETS", key, ""));
    } catch (const EConvertError&) {
        return false;
    }
    return readBack.List.Items(0) == pet;
}

} // namespace ostravo
