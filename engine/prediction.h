// BP prediction: from the five stats of a freshly caught pet (and its five BP, when the game showed
// them) every combination of attribute points and growth rate that reproduces them, each weighed by
// the grade-drop combinations that fit the species.
#pragma once

#include "engine/calculator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ostravo {

// Attribute points First..Last, both included; empty when First > Last.
struct TPointRange {
    std::int32_t First = 0;
    std::int32_t Last = -1;
    bool Empty() const { return First > Last; }
    bool operator==(const TPointRange&) const = default;
};
// One range per attribute, stat order (vitality, magic, strength, toughness, quickness).
using TPointRanges = std::array<TPointRange, 5>;

// One assumed growth rate: milli-BP per attribute point at the catch level, and the rate minus 45.
struct TPredictionPass {
    std::int32_t Scale = 0;
    std::int32_t RateNote = 0;
    bool operator==(const TPredictionPass&) const = default;
};

// No pass below catch level 1; at catch level 1 the rate plays no part, so one pass at the base;
// above it one pass per rate from 45 down. Raises ERunInputError (the catch level) when a scale leaves
// 32 bits.
std::vector<TPredictionPass> PredictionPasses(std::int32_t catchLevel, std::int32_t base);

// The points worth trying when only the whole stats (stat order: HP, MP, attack, defence, agility)
// are known: per attribute, from 0 up to the most an attribute of any species can hold (grade 60 plus
// ten random points), narrowed to the values with which the row test's first look can still pass
// (every stat inside its whole point widened by `tolerance`, a total drop of 0 to 20 against
// `maxGradeSum`). Every candidate the row test accepts lies inside; all empty when none can.
TPointRanges StatsWindows(const TFive& wholeStats, std::int32_t scale, const TFive& tolerance,
                          std::int32_t maxGradeSum);

// The points whose BP (points x scale) has the typed whole BP as its whole part. `milliBp` holds
// 1000 x the typed BP, stat order; a negative BP has no such points.
TPointRanges BpWindows(const TFive& milliBp, std::int32_t scale);

// The prediction calculator. Its rows (TOtherPetResult) are exactly those of trying every point
// combination of the windows, pass by pass, in ascending order with vitality outermost and quickness
// innermost, through the row test MatchStats; the search only skips combinations that test would
// reject on their first look at the stats or at the total drop. The stats-only windows hold every
// combination the row test accepts, so the rows are every explanation of the stats in that order.
//
// Catch levels, stats or BP so large that a value of some candidate (the scale, points x scale, or a
// stat) would leave 32 bits make the run raise ERunInputError naming them, which the run reports as
// bad input. A pass whose
// windows leave nothing to try raises nothing, as no candidate is ever computed.
class TOtherOstravo : public TOstravo {
  protected:
    void SearchWithoutInitial(const TRunContext& run) override;
    void SearchWithInitial(const TRunContext& run) override;
    // Weighs every row by the grade-drop combinations of the run's species that fit its points.
    void FinishSearch(const TRunContext& run) override;

  private:
    // `windowInputs`: the run inputs (TRunInput bits) the windows of a pass are computed from.
    template <typename WindowsOfPass>
    void Search(const TRunContext& run, WindowsOfPass windowsOf, unsigned windowInputs);
    void SearchPass(const TRunContext& run, const TPredictionPass& pass, const TPointRanges& windows,
                    unsigned windowInputs, double progressFrom, double progressSpan);
};

} // namespace ostravo
