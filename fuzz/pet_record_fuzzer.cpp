// The pet-record reader on arbitrary records: an invalid record leaves the catalogue as it was, a
// valid one enters under its number, and what the catalogue then holds is stored and read back the
// same way whenever config.ini can hold it.
#include "catalogue/pet_catalogue.h"
#include "engine/errors.h"
#include "fuzz/fuzz_check.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t id = 0;
    if (size >= sizeof id) {
        std::memcpy(&id, data, sizeof id);
        data += sizeof id;
        size -= sizeof id;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    ostravo::TAllPetList pets;
    ostravo::TPetDefine neighbour;
    neighbour.ID = id == INT32_MAX ? id - 1 : id + 1;
    neighbour.Name = "neighbour";
    pets.AddOrReplace(neighbour);
    ostravo::TPetDefine before;
    before.ID = id;
    before.Name = "before";
    before.Vit = 7;
    pets.AddOrReplace(before);

    try {
        pets.AddFromText(id, text);
    } catch (const ostravo::EConvertError&) {
        FUZZ_CHECK(pets.List.Count() == 2);
        FUZZ_CHECK(*pets.FindByID(id) == before);
        FUZZ_CHECK(*pets.FindByID(neighbour.ID) == neighbour);
        return 0;
    }
    FUZZ_CHECK(pets.List.Count() == 2);
    FUZZ_CHECK(*pets.FindByID(neighbour.ID) == neighbour);
    const ostravo::TPetDefine& entry = *pets.FindByID(id);
    FUZZ_CHECK(entry.Name == text.substr(0, text.find(';')));

    // The stored form reads back as the same species unless a value carries a sign, which the reader
    // refuses by rule (and which the editor and the update refuse to store).
    const bool unsigned_ = entry.Family >= 0 && entry.Vit >= 0 && entry.Str >= 0 && entry.Tgh >= 0 &&
                           entry.Qui >= 0 && entry.Mgc >= 0;
    ostravo::TAllPetList readBack;
    try {
        readBack.AddFromText(id, ostravo::FormatPetRecord(entry));
        FUZZ_CHECK(unsigned_);
        FUZZ_CHECK(*readBack.FindByID(id) == entry);
    } catch (const ostravo::EConvertError&) {
        FUZZ_CHECK(!unsigned_);
    }
    return 0;
}
