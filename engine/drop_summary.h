// The answer a player looks for behind a run's rows: per attribute the chance of each grade drop, and
// the chance that the pet lost no grade at all.
#pragma once

#include "engine/calculator.h"
#include "engine/words.h"

#include <array>

namespace ostravo {

inline constexpr int MaxDrop = 4;
// The caption of the chance that the pet lost no grade.
inline constexpr const char* FullGradeTitle = QT_TRANSLATE_NOOP("Words", "滿檔");

struct TDropSummary {
    // Per attribute in catalogue order (vitality, strength, toughness, quickness, magic), the chance of
    // a drop of 0..4 grades; each attribute's five add up to 1 when the rows have any weight.
    std::array<std::array<double, MaxDrop + 1>, 5> drop{};
    // The chance that every drop is 0.
    double fullGrade = 0;
};

// From the rows of a run. An analysis row counts its grades' drops by its share; a grade above the
// species maximum counts as no drop. A prediction row counts each grade-drop combination its points fit
// (its EnumerateDrops records) by that combination's weight in the run.
TDropSummary SummariseDrops(const TPetResultList& rows);

} // namespace ostravo
