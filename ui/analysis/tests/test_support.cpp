/*
 * Test helpers that read fixture files, type a fixed pet prediction into the main window, and
 * build a grow row to show in the grow dialog. Each species from Species differs only in vitality.
 * ShowIn stores pointers to the row and to the species passed in, so both must outlive the
 * dialog's use of them.
 */
#include "ui/analysis/tests/test_support.h"

#include "ui/analysis/grow.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QFile>
#include <QLineEdit>

#include <stdexcept>

QByteArray TestData(const QString& name) {
    QFile source(QStringLiteral(ANALYSIS_TEST_DATA "/") + name);
    // Throws instead of returning empty bytes, so a missing fixture stops the test.
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing test data " + name.toStdString());
    return source.readAll();
}

void TypeKnownPrediction(const TMainWindowControls& c) {
    // BP top to bottom: vitality, strength, toughness, quickness, magic.
    const std::pair<QLineEdit*, const char*> typed[] = {
        {c.E_HP, "153"}, {c.E_MP, "138"}, {c.E_AT, "49"},  {c.E_DF, "53"},  {c.E_SP, "39"}, {c.E_Level, "1"},
        {c.E_HP_B, "7"}, {c.E_AT_B, "8"}, {c.E_DF_B, "8"}, {c.E_SP_B, "7"}, {c.E_MP_B, "6"}};
    for (const auto& [box, text] : typed)
        TypeInto(box, QString::fromUtf8(text));
}

ostravo::TPetDefine Species(std::int32_t vit) {
    return ostravo::TPetDefine{"石背狼", vit, 24, 23, 25, 8, 0, 64};
}

TGrowRow::TGrowRow(const ostravo::TPetDefine& rowSpecies, ostravo::TFive bp) : species(rowSpecies) {
    row.MaxGradeSum = static_cast<std::int32_t>(species.GradeSum());
    row.Points = {21, 10, 26, 23, 27}; // stat order: vitality, magic, strength, toughness, quickness
    row.Bp = bp;
    // Called last, after MaxGradeSum, Points and Bp have been filled in.
    row.EnumerateDrops(species);
}

void TGrowRow::ShowIn(TDlgGrow& dialog, const ostravo::TPetDefine& shownSpecies) {
    dialog.GrowRow = &row;
    dialog.GrowPet = &shownSpecies;
    // Set before FormShow, which runs once the dialog's fields are assigned.
    dialog.StartLevel = 1;
    dialog.FormShow();
}
