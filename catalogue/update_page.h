// The maker's update page: version groups of species offered for the catalogue, read from the page's
// named elements, and their merge into the catalogue and config.ini. The page comes from a server the
// program does not control, so everything it offers is checked like a player's own input before
// anything is written.
#pragma once

#include "catalogue/config.h"
#include "catalogue/document_elements.h"
#include "catalogue/ini_document.h"
#include "catalogue/species_rules.h"
#include "engine/pet_define.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ostravo {

// What an update page offers a program of a given version.
struct TUpdateOffer {
    enum class TKind {
        Species,   // species to merge
        Nothing,   // no species at all
        Reinstall, // a newer program in its major or minor part: species cannot catch up with it
    };
    TKind Kind = TKind::Nothing;
    std::string NewVersion; // the newest version of the groups read; the program's own at least
    std::vector<std::unique_ptr<TPetDefine>> Species; // by first appearance of each ID
};

// Reads the page's version groups in order. A species offered again by a later group replaces the
// earlier one in its place. Raises when an element is missing, a number does not convert, a size has
// fewer than five grades or a group's version is not one (IsVersionText); raises ESpeciesRefused,
// naming the rule, when a species breaks the rules of the species editor (SpeciesFault) against
// `file`, the catalogue's config.ini as it is, or that file could not give it back exactly as offered.
TUpdateOffer ReadUpdatePage(const TDocumentElements& page, const std::string& curVersion,
                            const TIniDocument& file);

// Writes `species` and the version into config.ini in one write on the file as it is then (see
// TIniFile::Update), each species under the key the next start reads for its number (StoredKey); a
// version the file already has, or a newer one, stays. Touches nothing but the file, so it may run
// away from the windows' thread. Raises EWriteError when the file refuses the write, leaving it as
// it was; answers the file's text as written.
TIniDocument WriteOfferedSpecies(TIniFile& file, const std::vector<const TPetDefine*>& species,
                                 const std::string& version);

// WriteOfferedSpecies on the catalogue's config.ini, then the catalogue refreshed from what was
// written (TConfigInfo::Refresh). On EWriteError the catalogue and the file are both as they were.
void MergeOfferedSpecies(TConfigInfo& config, const std::vector<const TPetDefine*>& species,
                         const std::string& version);

} // namespace ostravo
