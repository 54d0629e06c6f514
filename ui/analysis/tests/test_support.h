// The analysis windows' fixture files, the pet most of their tests type, and the prediction row the
// growth dialog's tests simulate.
#pragma once

#include "engine/growth_model.h"
#include "engine/pet.h"
#include "engine/pet_define.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TDlgGrow;
struct TMainWindowControls;

// The content of tests/data/<name>.
QByteArray TestData(const QString& name);

// Types a pet caught at level 1 with its BP known into the main window's prediction boxes; a
// prediction for species grades 39, 40, 44, 36, 30 gives the seven rows of predict_rows.out.
void TypeKnownPrediction(const TMainWindowControls& c);

// Species 64 of the sample catalogue: grades 20, 24, 23, 25, 8, the vitality grade as given.
ostravo::TPetDefine Species(std::int32_t vit = 20);

// A prediction row of a species (species 64 unless told otherwise), caught at level 1, with BP 20,
// 10, 10, 10, 5 (vitality, strength, toughness, quickness, magic) unless told otherwise: for species
// 64 the record's first line is the worked example 265, 150, 58, 61, 46. Its points carry a total
// drop of 3, so several drop combinations fit; the first in list order drops three magic grades.
struct TGrowRow {
    ostravo::TPetDefine species;
    ostravo::TOtherPetResult row;
    explicit TGrowRow(const ostravo::TPetDefine& rowSpecies = Species(),
                      ostravo::TFive bp = {20000, 5000, 10000, 10000, 10000});

    // Shows the dialog on this row as the main window does for a pet caught at level 1: for the
    // row's species, or for `shownSpecies` as the catalogue holds it now.
    void ShowIn(TDlgGrow& dialog) { ShowIn(dialog, species); }
    void ShowIn(TDlgGrow& dialog, const ostravo::TPetDefine& shownSpecies);
};
