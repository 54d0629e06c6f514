// The grade-drop analysis: from a grown pet's current stats, levels and add-point spending (and
// optionally its stats at the catch) every combination of five grades that explains them, each with
// the random points, add points and catch-level stats of its first explanation.
//
// The rows, their order and every choice in them are those of the game's enumeration (grades, then
// add points and rates, then random points, each in its order); the searches only skip, by bounds
// derived from the current stats, what that enumeration would refuse. The game's own screens also cut
// explanations its fits accept (a catch-level stat in the top whole point of its range, a grown stat
// below the typed one but inside the tolerance): a grade combination they cut whole is tried again
// with sound screens and listed with the first explanation in the game's order.
//
// Every five-value group here is in catalogue order: vitality, strength, toughness, quickness, magic
// for points; HP, attack, defence, agility, MP for stats. Rows (TDownPetResult) use stat order.
#pragma once

#include "engine/calculator.h"
#include "engine/ordered_screen.h"

#include <cstdint>
#include <vector>

namespace ostravo {

// The bounds record of one search, handed from the grade loop to the fits.
struct TRetryParam {
    // Exclusive upper bounds of the catch-level stats; after a successful fit the chosen stats.
    TFive UpperStats{};
    TFive ChosenRandom{};
    // Of the chosen distribution: the sum over the stats of (upper bound - chosen stat).
    std::int32_t Slack = 0;
    // Inclusive lower bounds of the catch-level stats.
    TFive LowerStats{};
    // The current stats x 10000.
    TFive CurrentScaled{};
    // Add points per attribute of the distribution last tried or chosen (mixed spending only).
    TFive AddPoints{};
};

// The point counts of the distribution a fit is building.
struct TTempParam {
    TFive Counts{};
};

// The catch-level value of one stat with all ten random points where they raise it least (Low) and
// most (High), each cut down to whole points.
struct TCatchRange {
    std::int32_t Low = 0;
    std::int32_t High = 0;
};

class TDownOstravo : public TOstravo {
  public:
    // Allowed deviation of each stat in stat units, set by Calculate from the levels gained.
    TFive LevelTolerance{};
    std::int32_t ToleranceSum = 0;

    // Sets the tolerances, then runs the search. Catch levels below 1 give no rows. Raises
    // ERunInputError naming the inputs, before looking at any grade combination, when the levels, the
    // catch level or the typed stats are so large that the tolerances, the catch-level stats or their
    // bounds would leave 32 bits.
    int Calculate(const TRunContext& run) override;

    TCatchRange CatchRange(const TRunContext& run, const TFive& grades, int stat, std::int32_t rate) const;
    // The first distribution of the ten random points (in ascending order of vitality, strength,
    // toughness, quickness) whose catch-level stats fit the bounds and whose grown stats fit the
    // current stats. On success the bounds hold the chosen stats in UpperStats, the points in
    // ChosenRandom and their Slack; on failure they are unchanged.
    bool FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades, std::int32_t rate);
    // The first distribution of the add points (mixed spending) for which some rate and random
    // points fit. On success the bounds hold the add points and what FitRandomPoints wrote; on
    // failure UpperStats is unchanged and AddPoints holds the last distribution in the order tried.
    bool FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades, std::int32_t rate);

    // The typed stats in stat units, catalogue order.
    std::int64_t CurrentScaled(const TRunContext& run, int stat) const;
    // The typed catch-level stats in stat units, catalogue order.
    std::int64_t InitialScaled(int stat) const;

  protected:
    void SearchWithoutInitial(const TRunContext& run) override;
    void SearchWithInitial(const TRunContext& run) override;
    // Gives every row its probability (engine/analysis_odds.h).
    void FinishSearch(const TRunContext& run) override;

  private:
    // Which bounds the screens apply: the game's own, or sound ones that cut nothing the fits accept.
    enum class TScreens { Game, Sound };

    // One of the two searches: the per-combination screening of SearchWithoutInitial or
    // SearchWithInitial over the grade box, in the grade loop's order.
    void Search(const TRunContext& run, bool withInitial);
    // One combination: with the sound screens, and when they accept it, with the game's, whose
    // explanation it keeps when they accept it too.
    bool Screen(const TRunContext& run, TRetryParam& bounds, const TFive& grades, bool withInitial);
    bool ScreenWithoutInitial(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                              TScreens screens);
    bool ScreenWithInitial(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                           TScreens screens);
    // Whether every stat's upper bound passes the catch-range test with the exact catch ranges `ranges`
    // (the ten random points where they raise the stat least and most): the game's (the ranges cut to
    // whole points, the bound less the tolerance when `lessTolerance`) or the sound one.
    bool PassesCatchRanges(const TRunContext& run, const TFive& upper, const TFive& grades, std::int32_t rate,
                           TScreens screens, bool lessTolerance) const;
    bool PassesCatchRanges(const TFive& upper, const std::array<TCatchRange, 5>& ranges, TScreens screens,
                           bool lessTolerance) const;
    bool FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades, std::int32_t rate,
                         TScreens screens) const;
    bool FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades, std::int32_t rate,
                      TScreens screens);
    // CatchRange before the cut to whole points.
    TCatchRange ExactCatchRange(const TRunContext& run, const TFive& grades, int stat,
                                std::int32_t rate) const;
    // Per rate tried and stat, the exact catch range of the grades.
    using TCatchRanges = std::array<std::array<TCatchRange, 5>, Rates.size()>;
    bool FitAddPointsAtFirstRate(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                 TScreens screens);
    // FitAddPoints' test of one add-point distribution: some rate's catch ranges and random points,
    // trying only the rates in the bit mask `rates` (the others cannot fit).
    struct TLeafFit;
    bool TryAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                      const TTempParam& addPoints, const TCatchRanges& catchRanges, std::uint32_t rates,
                      const TLeafFit& leaf);
    struct TAddPointWalk;
    // The test every fit of random points applies to a distribution.
    struct TRandomPointRule;
    // FitRandomPoints at Rates[r] for mixed spending, from what FitAddPoints already knows.
    bool FitCountedRandomPoints(const TRunContext& run, TRetryParam& bounds, int r,
                                const TLeafFit& leaf) const;
    void AppendRow(const TRunContext& run, const TRetryParam& bounds, const TFive& grades);

    // Raises ERunInputError when a bound the search derives could leave 32 bits.
    void CheckRunRange(const TRunContext& run, bool withInitial) const;
    std::int64_t LevelsGained(const TRunContext& run) const;
    std::int64_t Scale(const TRunContext& run, std::int32_t rate) const;
    int RatesTried(const TRunContext& run) const;

    // A grade combination to screen and the fraction of the grade box before it.
    struct TCandidate {
        TFive grades;
        double fraction;
    };
    // Screens the combinations on the run's SearchThreads threads and appends their rows in the given
    // order.
    void ScreenAll(const TRunContext& run, const std::vector<TCandidate>& candidates, bool withInitial);
    // Called often from inside the fits: on the run's own thread it reports progress (and so may
    // cancel the run); on a worker it ends the worker once the run is stopping.
    void Tick() { screen_.Tick(); }

    TOrderedScreen screen_;
};

} // namespace ostravo
