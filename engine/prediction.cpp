#include "engine/prediction.h"

#include "engine/errors.h"

#include <algorithm>
#include <stdexcept>

namespace ostravo {

namespace {

// The box search works on six linear bounds over the five points (stat order): one per stat, whose
// value is StatBase + scale x (row . points), and the point sum, which fixes the total drop.
constexpr int BoundRows = 6;
using TBoundCoefficients = std::array<std::array<std::int64_t, 5>, BoundRows>;

constexpr TBoundCoefficients MakeBoundCoefficients() {
    TBoundCoefficients rows{};
    for (int stat = 0; stat < 5; ++stat)
        for (int attribute = 0; attribute < 5; ++attribute)
            rows[stat][attribute] = StatCoefficients[StatToCatalogue[stat]][StatToCatalogue[attribute]];
    rows[5] = {1, 1, 1, 1, 1};
    return rows;
}
constexpr TBoundCoefficients BoundCoefficients = MakeBoundCoefficients();

// Inclusive bounds of row . points for each of the six rows.
struct TBoxBounds {
    std::array<std::int64_t, BoundRows> Low;
    std::array<std::int64_t, BoundRows> High;
};

// The tolerances the row test applies at the current catch level, read from the row test itself so
// that the bounds can never drift from it. The probe's verdict does not matter.
TFive RowTolerance(const TRunContext& run) {
    TOtherPetResult probe;
    probe.MatchStats(run);
    return probe.Tolerance;
}

// What the row test's first look at a candidate demands: every stat inside its target's whole
// point widened by the tolerance, and a total drop (MaxGradeSum + 10 - point sum) of 0 to 20. Each
// bound is that comparison solved exactly for the row, so a candidate outside is one the row test
// refuses at once, and one on the bound is still tried.
TBoxBounds FirstLookBounds(std::int32_t scale, const TFive& target, const TFive& tolerance,
                           std::int32_t maxGradeSum) {
    TBoxBounds bounds{};
    for (int stat = 0; stat < 5; ++stat) {
        const std::int64_t low = std::int64_t{target[stat]} * 10000 - tolerance[stat];
        const std::int64_t high = std::int64_t{target[stat]} * 10000 + 10000 + tolerance[stat]; // excluded
        bounds.Low[stat] = CeilDiv(low - StatBase, scale);
        bounds.High[stat] = FloorDiv(high - 1 - StatBase, scale);
    }
    bounds.Low[5] = std::int64_t{maxGradeSum} - 10;
    bounds.High[5] = std::int64_t{maxGradeSum} + 10;
    return bounds;
}

// Raises ERunInputError naming `inputs`, the inputs the windows came from, when a candidate of the box
// would compute a BP or a stat beyond 32 bits. Points and coefficients are never negative, so the
// upper corner holds every maximum.
void CheckBoxRange(const TPointRanges& windows, std::int32_t scale, unsigned inputs) {
    const char* reason = "a BP or stat of the candidates leaves the 32-bit range";
    TFive bp{};
    for (int attribute = 0; attribute < 5; ++attribute)
        bp[attribute] = NarrowInput(std::int64_t{windows[attribute].Last} * scale, inputs, reason);
    for (int stat = 0; stat < 5; ++stat)
        NarrowInput(StatFromBp(stat, bp), inputs, reason);
}

// Walks the box of one pass like the nested loops of the literal enumeration, in the same order,
// but lets each loop run only over the values with which every bound can still be met by some values
// of the loops inside it (all coefficients are positive, so those add at least what their lowest
// values give and at most what their highest give). In the innermost loop this is exact: every value
// it visits meets all six bounds.
class TBoxWalker {
  public:
    TBoxWalker(const TPointRanges& windows, const TBoxBounds& bounds) : windows_(windows), bounds_(bounds) {
        for (int level = 4; level >= 0; --level)
            for (int row = 0; row < BoundRows; ++row) {
                const std::int64_t coefficient = BoundCoefficients[row][level];
                innerLeast_[level][row] = innerLeast_[level + 1][row] + coefficient * windows[level].First;
                innerMost_[level][row] = innerMost_[level + 1][row] + coefficient * windows[level].Last;
            }
    }

    // visit(points) for every point combination that meets the bounds; tick(fraction of the box
    // done) at every value of the two outer loops, so that no long stretch passes without one.
    template <typename Visit, typename Tick> void Walk(Visit& visit, Tick& tick) { Descend(0, visit, tick); }

  private:
    template <typename Visit, typename Tick> void Descend(int level, Visit& visit, Tick& tick) {
        std::int64_t first = windows_[level].First;
        std::int64_t last = windows_[level].Last;
        for (int row = 0; row < BoundRows; ++row) {
            const std::int64_t coefficient = BoundCoefficients[row][level];
            const std::int64_t sofar = partial_[level][row];
            first =
                std::max(first, CeilDiv(bounds_.Low[row] - sofar - innerMost_[level + 1][row], coefficient));
            last = std::min(last,
                            FloorDiv(bounds_.High[row] - sofar - innerLeast_[level + 1][row], coefficient));
        }
        for (std::int64_t x = first; x <= last; ++x) {
            points_[level] = static_cast<std::int32_t>(x);
            if (level < 2)
                tick(static_cast<double>(points_[0] - windows_[0].First) /
                     (static_cast<double>(windows_[0].Last) - windows_[0].First + 1));
            if (level == 4) {
                visit(points_);
                continue;
            }
            for (int row = 0; row < BoundRows; ++row)
                partial_[level + 1][row] = partial_[level][row] + BoundCoefficients[row][level] * x;
            Descend(level + 1, visit, tick);
        }
    }

    const TPointRanges& windows_;
    const TBoxBounds& bounds_;
    // What the loops from a level inward add at least and at most; level 5 adds nothing.
    std::array<std::array<std::int64_t, BoundRows>, 6> innerLeast_{};
    std::array<std::array<std::int64_t, BoundRows>, 6> innerMost_{};
    // What the loops outside a level have added.
    std::array<std::array<std::int64_t, BoundRows>, 5> partial_{};
    TFive points_{};
};

} // namespace

std::vector<TPredictionPass> PredictionPasses(std::int32_t catchLevel, std::int32_t base) {
    if (catchLevel < 1)
        return {};
    if (catchLevel == 1)
        return {{base, 0}};
    std::vector<TPredictionPass> passes;
    passes.reserve(Rates.size());
    for (std::int32_t rate : Rates)
        passes.push_back(
            {NarrowInput(std::int64_t{rate} * (std::int64_t{catchLevel} - 1) + base, InputCatchLevel,
                         "the scale of this catch level leaves the 32-bit range"),
             rate - 45});
    return passes;
}

TPointRanges StatsWindows(const TFive& wholeStats, std::int32_t scale, const TFive& tolerance,
                          std::int32_t maxGradeSum) {
    const TBoxBounds bounds = FirstLookBounds(scale, wholeStats, tolerance, maxGradeSum);
    // Start from every point an attribute of any species can hold (grade 0..MaxGrade plus up to all ten
    // random points) and narrow each attribute by each bound, given what the other attributes can add
    // at least and at most (every coefficient is 0 or more), until nothing narrows. Each step drops
    // only values with which the bound cannot be met, so every candidate within all bounds stays.
    TPointRanges windows;
    windows.fill({0, MaxGrade + 10}); // ten random points on top of the highest grade
    for (bool narrowed = true; narrowed;) {
        narrowed = false;
        for (int row = 0; row < BoundRows; ++row) {
            std::int64_t least = 0;
            std::int64_t most = 0;
            for (int a = 0; a < 5; ++a) {
                least += BoundCoefficients[row][a] * windows[a].First;
                most += BoundCoefficients[row][a] * windows[a].Last;
            }
            for (int a = 0; a < 5; ++a) {
                const std::int64_t c = BoundCoefficients[row][a];
                if (c == 0)
                    continue;
                TPointRange& w = windows[a];
                const std::int64_t first = CeilDiv(bounds.Low[row] - (most - c * w.Last), c);
                const std::int64_t last = FloorDiv(bounds.High[row] - (least - c * w.First), c);
                if (first > w.Last || last < w.First)
                    return TPointRanges{}; // nothing meets this bound
                if (first > w.First || last < w.Last) {
                    least += c * (std::max<std::int64_t>(first, w.First) - w.First);
                    most -= c * (w.Last - std::min<std::int64_t>(last, w.Last));
                    w = {static_cast<std::int32_t>(std::max<std::int64_t>(first, w.First)),
                         static_cast<std::int32_t>(std::min<std::int64_t>(last, w.Last))};
                    narrowed = true;
                }
            }
        }
    }
    return windows;
}

TPointRanges BpWindows(const TFive& milliBp, std::int32_t scale) {
    TPointRanges windows;
    for (int attribute = 0; attribute < 5; ++attribute) {
        const std::int64_t bp = milliBp[attribute];
        if (bp < 0)
            continue; // stays empty
        // Both ends lie within one point of bp / scale, so they fit 32 bits.
        windows[attribute] = {static_cast<std::int32_t>(CeilDiv(bp, scale)),
                              static_cast<std::int32_t>(CeilDiv(bp + 1000, scale) - 1)};
    }
    return windows;
}

void TOtherOstravo::SearchWithoutInitial(const TRunContext& run) {
    const TFive target = run.TargetInStatOrder();
    const TFive tolerance = RowTolerance(run);
    // The windows hold every candidate the row test can accept. (The game's windows, 24 points around
    // what each stat suggests for a typical species, leave out the true points of species with high
    // strength, toughness or quickness grades.)
    Search(
        run, [&](std::int32_t scale) { return StatsWindows(target, scale, tolerance, MaxGradeSum); },
        InputStats | InputCatchLevel);
}

void TOtherOstravo::SearchWithInitial(const TRunContext& run) {
    // Each window holds the points whose BP lies within one point of the typed BP, whatever the scale.
    Search(
        run, [this](std::int32_t scale) { return BpWindows(InitialStats, scale); }, InputInitialStats);
}

template <typename WindowsOfPass>
void TOtherOstravo::Search(const TRunContext& run, WindowsOfPass windowsOf, unsigned windowInputs) {
    const std::vector<TPredictionPass> passes = PredictionPasses(run.CatchLevel, Base);
    const double span = 1.0 / static_cast<double>(passes.size());
    for (std::size_t p = 0; p < passes.size(); ++p)
        SearchPass(run, passes[p], windowsOf(passes[p].Scale), windowInputs, static_cast<double>(p) * span,
                   span);
}

void TOtherOstravo::SearchPass(const TRunContext& run, const TPredictionPass& pass,
                               const TPointRanges& windows, unsigned windowInputs, double progressFrom,
                               double progressSpan) {
    if (std::any_of(windows.begin(), windows.end(), [](const TPointRange& w) { return w.Empty(); }))
        return;
    CheckBoxRange(windows, pass.Scale, windowInputs);
    const TBoxBounds bounds =
        FirstLookBounds(pass.Scale, run.TargetInStatOrder(), RowTolerance(run), MaxGradeSum);

    auto candidate = std::make_unique<TOtherPetResult>();
    candidate->MaxGradeSum = MaxGradeSum;
    candidate->Scale = pass.Scale;
    candidate->RateNote = pass.RateNote;
    // The row test still decides: its nudges within the tolerances set the rows' final BP.
    auto visit = [&](const TFive& points) {
        candidate->Points = points;
        if (!candidate->MatchStats(run))
            return;
        auto next = std::make_unique<TOtherPetResult>();
        next->Assign(*candidate);
        Results.Add(std::move(candidate));
        candidate = std::move(next);
    };
    auto tick = [&](double fraction) { Progress(progressFrom + progressSpan * fraction); };
    TBoxWalker(windows, bounds).Walk(visit, tick);
}

void TOtherOstravo::FinishSearch(const TRunContext& run) {
    if (Results.Count() == 0)
        return;
    if (!run.SelectedDefine)
        throw std::logic_error("prediction run without a species");
    std::int64_t weightSum = 0;
    for (const auto& row : Results) {
        row->EnumerateDrops(*run.SelectedDefine);
        weightSum += row->TotalWeight;
    }
    for (const auto& row : Results)
        row->WeightSum = weightSum;
}

} // namespace ostravo
