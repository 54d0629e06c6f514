/*
 * Turns the update page's numbered elements into checked species and writes accepted ones into
 * config.ini. ReadUpdatePage walks the version groups and builds a TPetDefine from each offered
 * id, type, name and size. It refuses any that SpeciesFault finds against the current file and
 * keeps one per ID. It then rehearses the whole offer on a copy of the file through
 * CheckKeptAsOffered. Records gives that rehearsal and WriteOfferedSpecies their keys in the same
 * way. MergeOfferedSpecies runs the write and refreshes the catalogue from its result.
 */
#include "catalogue/update_page.h"

#include "catalogue/pet_catalogue.h"
#include "catalogue/versions.h"
#include "engine/errors.h"
#include "engine/int_conversion.h"
#include "engine/words.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace ostravo {

namespace {

std::string Indexed(const char* name, std::int32_t n) {
    return name + std::to_string(n);
}

// Element names: Indexed("count_", 2) is "count_2" and Indexed("id_", 2, 5) is "id_2_5".
std::string Indexed(const char* name, std::int32_t n, std::int32_t i) {
    return Indexed(name, n) + "_" + std::to_string(i);
}

std::vector<std::string> SplitAtPoints(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // Parts between points may be empty: "1..2" gives "1", "" and "2". A point at the very end
    // adds no empty part, because start then equals the size. Empty text gives no parts.
    for (std::string::size_type point; (point = text.find('.', start)) != std::string::npos;
         start = point + 1)
        parts.push_back(text.substr(start, point - start));
    if (start < text.size())
        parts.push_back(text.substr(start));
    return parts;
}

// "V.S.T.Q.M" in catalogue order; parts after the fifth are ignored and a final "." ends the text.
std::array<std::int32_t, 5> ReadGrades(const std::string& size) {
    const std::vector<std::string> parts = SplitAtPoints(size);
    if (parts.size() < 5)
        throw EConvertError("'" + size + "' does not hold five grades");
    return {StrToInt(parts[0]), StrToInt(parts[1]), StrToInt(parts[2]), StrToInt(parts[3]),
            StrToInt(parts[4])};
}

// The records of `species`, each under the key the next start reads for its number in `file`.
std::vector<std::pair<std::string, std::string>> Records(const std::vector<const TPetDefine*>& species,
                                                         const TIniDocument& file) {
    const auto loaded = LoadedRecords(file);
    std::vector<std::pair<std::string, std::string>> records;
    records.reserve(species.size());
    for (const TPetDefine* pet : species)
        records.emplace_back(StoredKey(loaded, pet->ID), FormatPetRecord(*pet));
    return records;
}

// Writes every record and the version into a copy of `file` and reads them back from its bytes, the
// way the next start reads them: all must come back exactly as offered.
void CheckKeptAsOffered(const TUpdateOffer& offer, const TIniDocument& file) {
    std::vector<const TPetDefine*> species;
    for (const auto& pet : offer.Species)
        species.push_back(pet.get());
    TIniDocument written = file;
    if (!written.WriteStrings(PetsSection, Records(species, file)) ||
        !written.WriteString(SystemSection, "version", offer.NewVersion))
        throw EConvertError("config.ini cannot keep the offered lines");
    const std::optional<std::string> bytes = written.ToBytes();
    if (!bytes)
        throw EConvertError("config.ini cannot hold the offered names");
    const TIniDocument readBack = TIniDocument::FromBytes(*bytes);
    if (readBack.ReadString(SystemSection, "version", "") != offer.NewVersion)
        throw EConvertError("config.ini cannot keep version '" + offer.NewVersion + "'");
    const auto loaded = LoadedRecords(readBack);
    // Each species is looked up by its ID in the records read back. It must compare equal to the
    // offered one, so a missing or altered record refuses that species.
    for (const TPetDefine* pet : species)
        if (const auto stored = loaded.find(pet->ID); stored == loaded.end() || stored->second.Pet != *pet)
            throw ESpeciesRefused(pet->ID,
                                  {TSpeciesRule::NotReadBack, TSpeciesField::Name, Say({NotReadBackWords})});
}

} // namespace

TUpdateOffer ReadUpdatePage(const TDocumentElements& page, const std::string& curVersion,
                            const TIniDocument& file) {
    TUpdateOffer offer;
    // Starting at the program's own version, NewVersion can only move up.
    offer.NewVersion = curVersion;
    std::unordered_map<std::int32_t, std::size_t> listedAt; // ID -> place in offer.Species
    const std::int32_t groups = StrToInt(GetElementValue(page, "count"));
    for (std::int32_t n = 0; n < groups; ++n) {
        const std::string version = GetElementValue(page, Indexed("version_", n));
        if (!IsVersionText(version))
            throw EConvertError("'" + version + "' is not a version");
        const int newer = CompareVersions(version, offer.NewVersion);
        // The comparison is with the newest version so far. With "1.2.0" so far, a group "1.3.0"
        // gives 2 and the answer is Reinstall with no species, dropping any gathered. A group
        // "1.2.4" gives 1 and becomes NewVersion.
        if (newer > 1)
            return {TUpdateOffer::TKind::Reinstall, offer.NewVersion, {}};
        if (newer > 0)
            offer.NewVersion = version;
        // The catalogue holds the species of its own version and older ones already.
        if (CompareVersions(version, curVersion) <= 0)
            continue;
        const std::int32_t count = StrToInt(GetElementValue(page, Indexed("count_", n)));
        for (std::int32_t i = 0; i < count; ++i) {
            const std::string id = GetElementValue(page, Indexed("id_", n, i));
            const std::string type = GetElementValue(page, Indexed("type_", n, i));
            const std::string name = GetElementValue(page, Indexed("name_", n, i));
            const std::string size = GetElementValue(page, Indexed("size_", n, i));
            auto species = std::make_unique<TPetDefine>();
            species->Name = name;
            species->Family = StrToInt(type);
            species->ID = StrToInt(id);
            species->SetFive(ReadGrades(size));
            // Each species is checked against the file before duplicates are merged. A refused one
            // raises even if a later group would replace it.
            if (TSpeciesFault fault = SpeciesFault(*species, file))
                throw ESpeciesRefused(species->ID, std::move(fault));
            // A later group's species takes the place where its ID was first listed.
            const auto [place, first] = listedAt.try_emplace(species->ID, offer.Species.size());
            if (first)
                offer.Species.push_back(std::move(species));
            else
                offer.Species[place->second] = std::move(species);
        }
    }
    if (offer.Species.empty())
        return {TUpdateOffer::TKind::Nothing, offer.NewVersion, {}};
    // Only a copy of the file is written here; `file` itself is not changed.
    CheckKeptAsOffered(offer, file);
    offer.Kind = TUpdateOffer::TKind::Species;
    return offer;
}

TIniDocument WriteOfferedSpecies(TIniFile& file, const std::vector<const TPetDefine*>& species,
                                 const std::string& version) {
    return file.Update([&](TIniDocument& text) {
        // The keys come from the text handed to this update, not from the document ReadUpdatePage
        // was given.
        if (!text.WriteStrings(PetsSection, Records(species, text)))
            throw EWriteError(file.FileName(), NotStorableReason);
        // Another window or program may have taken a newer update meanwhile: its version stays.
        if (CompareVersions(version, text.ReadString(SystemSection, "version", DefaultVersion)) > 0 &&
            !text.WriteString(SystemSection, "version", version))
            throw EWriteError(file.FileName(), NotStorableReason);
    });
}

void MergeOfferedSpecies(TConfigInfo& config, const std::vector<const TPetDefine*>& species,
                         const std::string& version) {
    if (!config.IniFile)
        throw EWriteError(config.Path(), Say({NoConfigReason}));
    // Refresh gets the document as written, not a new read of the file.
    config.Refresh(WriteOfferedSpecies(*config.IniFile, species, version));
}

} // namespace ostravo
