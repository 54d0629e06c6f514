// The fits of the grade-drop analysis: for one grade combination the first random points, rate and
// (in mixed spending) add points, in the game's order, that explain the current stats.
#include "engine/analysis.h"
#include "engine/analysis_bounds.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace ostravo {

using namespace analysis;

namespace {

// From this many levels gained on, the add-point walk bounds the grown stats (see FitAddPoints).
constexpr std::int64_t GrownStatBoundLevels = 40;

} // namespace

TCatchRange TDownOstravo::ExactCatchRange(const TRunContext& run, const TFive& grades, int stat,
                                          std::int32_t rate) const {
    // Ten points where they raise the stat least: on magic for the four stats whose smallest other
    // coefficient is magic's, on vitality for MP.
    TFive lowPoints = grades;
    TFive highPoints = grades;
    lowPoints[stat == 4 ? 0 : 4] += RandomPointTotal;
    highPoints[stat] += RandomPointTotal;
    const std::int64_t scale = Scale(run, rate);
    return {Narrow32(StatBase + RowSum(stat, lowPoints) * scale),
            Narrow32(StatBase + RowSum(stat, highPoints) * scale)};
}

TCatchRange TDownOstravo::CatchRange(const TRunContext& run, const TFive& grades, int stat,
                                     std::int32_t rate) const {
    const TCatchRange exact = ExactCatchRange(run, grades, stat, rate);
    // Whole stats stay inside 32 bits, as the exact values do.
    return {static_cast<std::int32_t>(WholePoints(exact.Low)),
            static_cast<std::int32_t>(WholePoints(exact.High))};
}

// The rule a distribution of the random points must pass, the same for every fit: each catch-level
// stat inside its bounds, each grown stat inside the tolerance window of its current stat, at catch
// level 1 with typed stats each catch-level stat inside its typed whole point, and the slack within
// its limit. After an acceptance `chosen` and `slack` describe the distribution.
struct TDownOstravo::TRandomPointRule {
    // `gradeStats`: the catch-level stats of the grades alone at `rateScale`. The fit fills in `growth`.
    TRandomPointRule(const TRunContext& run, const TDownOstravo& search, const TRetryParam& bounds,
                     const TWide& gradeStats, std::int64_t rateScale)
        : base(gradeStats), upper(Widen(bounds.UpperStats)), lower(Widen(bounds.LowerStats)),
          current(Widen(bounds.CurrentScaled)), tolerance(search.LevelTolerance), scale(rateScale),
          slackLimit(std::int64_t{search.ToleranceSum} + SlackAllowance),
          typedAtCatch(search.HasInitialStats && run.CatchLevel == 1) {}

    bool Accepts(const TFive& random) {
        slack = 0;
        for (int i = 0; i < 5; ++i) {
            chosen[i] = base[i] + RowSum(i, random) * scale;
            if (chosen[i] < lower[i] || chosen[i] >= upper[i])
                return false;
            const std::int64_t grown = chosen[i] + growth[i];
            if (grown < current[i] - tolerance[i] || grown > current[i] + WholeStat + tolerance[i])
                return false;
            if (typedAtCatch && chosen[i] >= lower[i] + WholeStat)
                return false;
            slack += upper[i] - chosen[i];
        }
        return slack <= slackLimit;
    }

    // The least catch-level stat of stat i that Accepts can take, once `growth` is filled in.
    std::int64_t LeastChosen(int i) const {
        return std::max(lower[i], current[i] - tolerance[i] - growth[i]);
    }

    // The fewest random points each stat's paired attribute must hold for the stat to reach, with
    // every other point on the largest other coefficient, the game's least value (the bound less a
    // point and a tolerance) or the sound one, LeastChosen: the exact least value Accepts takes, so no
    // distribution it accepts is cut. (The game's lies up to a tolerance above it: a grown stat may sit
    // a tolerance below the current stat.)
    bool FewestPaired(TScreens screens, TFive& fewest) const {
        auto least = [&](int i) {
            return screens == TScreens::Sound ? LeastChosen(i) : upper[i] - WholeStat - tolerance[i];
        };
        return FewestPairedPoints([&](int i) { return least(i) - base[i]; }, scale, RandomPointTotal, fewest);
    }

    // Writes the accepted distribution `random` into the bounds.
    void Keep(TRetryParam& bounds, const TFive& random) const {
        for (int i = 0; i < 5; ++i)
            bounds.UpperStats[i] = static_cast<std::int32_t>(chosen[i]);
        bounds.ChosenRandom = random;
        bounds.Slack = static_cast<std::int32_t>(slack);
    }

    const TWide base;
    TWide growth{}; // what the levels gained add to each stat
    const TWide upper;
    const TWide lower;
    const TWide current;
    const TFive& tolerance;
    const std::int64_t scale;
    const std::int64_t slackLimit;
    const bool typedAtCatch;
    TWide chosen{};
    std::int64_t slack = 0;
};

bool TDownOstravo::FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                   std::int32_t rate) {
    return FitRandomPoints(run, bounds, grades, rate, TScreens::Game);
}

bool TDownOstravo::FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                   std::int32_t rate, TScreens screens) const {
    if (!GradesHaveGrowth(grades))
        return false;
    const std::int64_t scale = Scale(run, rate);
    const TWide base = BaseStats(grades, scale);
    TRandomPointRule rule(run, *this, bounds, base, scale);
    const TWide& upper = rule.upper;
    const TWide& current = rule.current;

    // What the levels gained add to each stat: growth by grade and the add points.
    const std::int64_t n = LevelsGained(run);
    TWide& growth = rule.growth;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            std::int64_t adds = 0;
            if (run.AddPointMode >= 0 && run.AddPointMode <= 4)
                adds = j == run.AddPointMode ? n * AddPointBp : 0;
            else if (run.AddPointMode == 6)
                adds = bounds.AddPoints[j] * AddPointBp;
            growth[i] += StatCoefficients[i][j] * (GrowthPerLevel[grades[j]] * n + adds);
        }

    TFive fewest{};
    if (!rule.FewestPaired(screens, fewest))
        return false;

    // The rule's tests as bounds on the rows of the stat formula applied to the random points, for
    // skipping: catch-level stat S = base + scale * row. Each is the rule's own comparison solved for
    // the row, so exactly the distributions it refuses are skipped.
    TRowBounds rows;
    std::int64_t upperSum = 0;
    std::int64_t baseSum = 0;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t low = rule.LeastChosen(i);
        std::int64_t high = std::min(upper[i] - 1, current[i] + WholeStat + LevelTolerance[i] - growth[i]);
        if (rule.typedAtCatch)
            high = std::min(high, rule.lower[i] + WholeStat - 1);
        rows.low[i] = CeilDiv(low - base[i], scale);
        rows.high[i] = FloorDiv(high - base[i], scale);
        if (rows.low[i] > rows.high[i])
            return false;
        upperSum += upper[i];
        baseSum += base[i];
    }
    rows.low[5] = CeilDiv(upperSum - rule.slackLimit - baseSum, scale);
    rows.high[5] = Unbounded;

    // The rule decides; the bounds above only skip what it would refuse.
    TTempParam temp;
    if (!FirstDistribution(temp, fewest, RandomPointTotal, rows,
                           [&rule](const TTempParam& t) { return rule.Accepts(t.Counts); }))
        return false;
    rule.Keep(bounds, temp.Counts);
    return true;
}

bool TDownOstravo::PassesCatchRanges(const TRunContext& run, const TFive& upper, const TFive& grades,
                                     std::int32_t rate, TScreens screens, bool lessTolerance) const {
    std::array<TCatchRange, 5> ranges;
    for (int i = 0; i < 5; ++i)
        ranges[i] = ExactCatchRange(run, grades, i, rate);
    return PassesCatchRanges(upper, ranges, screens, lessTolerance);
}

bool TDownOstravo::PassesCatchRanges(const TFive& upper, const std::array<TCatchRange, 5>& ranges,
                                     TScreens screens, bool lessTolerance) const {
    for (int i = 0; i < 5; ++i) {
        const TCatchRange range = ranges[i];
        if (screens == TScreens::Sound) {
            // Every catch-level stat a fit chooses lies below the bound, at or above LeastCatchStat and
            // between the ten points' lowest and highest value: this only asks the two spans to meet.
            if (!(range.Low < upper[i] && LeastCatchStat(upper[i], LevelTolerance[i]) <= range.High))
                return false;
            continue;
        }
        // The game compares with the range cut down to whole points, and the bound less at most a
        // tolerance, so it cuts stats in the top whole point of the range.
        const std::int64_t low = WholePoints(range.Low);
        const std::int64_t high = WholePoints(range.High);
        const std::int64_t top = std::int64_t{upper[i]} - (lessTolerance ? LevelTolerance[i] : 0);
        if (!(low < upper[i] && top < high))
            return false;
    }
    return true;
}

// What FitAddPoints knows of one add-point distribution when it hands it to TryAddPoints: per rate the
// catch-level stats of the grades alone, the growth by grade, the stat rows of the add points and,
// per rate and attribute, the random-point counts whose BP windows hold that attribute's add points.
struct TDownOstravo::TLeafFit {
    std::array<std::array<std::int64_t, 5>, Rates.size()> base{};
    std::array<std::int64_t, 5> growthByGrade{};
    std::array<std::int64_t, 6> addRows{};
    std::array<std::array<std::uint32_t, 5>, Rates.size()> counts{};
    TScreens screens = TScreens::Game;
};

bool TDownOstravo::TryAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                const TTempParam& addPoints, const TCatchRanges& catchRanges,
                                std::uint32_t rates, const TLeafFit& leaf) {
    const TFive noted = bounds.UpperStats;
    bounds.AddPoints = addPoints.Counts;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t upper = bounds.UpperStats[i] - RowSum(i, addPoints.Counts) * AddPointBp;
        if (upper < bounds.LowerStats[i]) {
            bounds.UpperStats = noted;
            return false;
        }
        bounds.UpperStats[i] = static_cast<std::int32_t>(upper);
    }
    for (int r = 0; r < RatesTried(run); ++r)
        if ((rates & (1u << r)) &&
            PassesCatchRanges(bounds.UpperStats, catchRanges[r], leaf.screens, false) &&
            (run.AddPointMode == 6 ? FitCountedRandomPoints(run, bounds, r, leaf)
                                   : FitRandomPoints(run, bounds, grades, Rates[r], leaf.screens)))
            return true;
    bounds.UpperStats = noted;
    return false;
}

bool TDownOstravo::FitCountedRandomPoints(const TRunContext& run, TRetryParam& bounds, int r,
                                          const TLeafFit& leaf) const {
    // FitRandomPoints for mixed spending, walking only the random-point counts the BP windows allow
    // (every distribution it would accept is among them) in the same order, with the same rule.
    const std::int64_t scale = Scale(run, Rates[r]);
    const auto& base = leaf.base[r];
    TRandomPointRule rule(run, *this, bounds, base, scale);
    for (int i = 0; i < 5; ++i)
        rule.growth[i] = leaf.growthByGrade[i] + leaf.addRows[i] * AddPointBp;
    TFive fewest{};
    if (!rule.FewestPaired(leaf.screens, fewest))
        return false;
    // Ascending vitality, then strength, toughness and quickness; magic takes the rest.
    const auto& counts = leaf.counts[r];
    TFive random{};
    auto walk = [&](auto& self, int a, std::int32_t left) -> bool {
        if (a == 4) {
            if (left < fewest[4] || !(counts[4] & (1u << left)))
                return false;
            random[4] = left;
            return rule.Accepts(random);
        }
        for (std::uint32_t bits = counts[a] >> fewest[a] << fewest[a]; bits != 0; bits &= bits - 1) {
            const auto x = static_cast<std::int32_t>(std::countr_zero(bits));
            if (x > left)
                break;
            random[a] = x;
            if (self(self, a + 1, left - x))
                return true;
        }
        return false;
    };
    if (!walk(walk, 0, RandomPointTotal))
        return false;
    rule.Keep(bounds, random);
    return true;
}

// FitAddPoints' walk over the add-point distributions in the game's order. It keeps per rate a mask
// of the random-point sums the prefix can hold; a prefix that no rate can complete to ten random
// points and n add points, or whose stat rows cannot end inside their bounds, is skipped. Each full
// distribution goes to TryAddPoints with the rates still alive.
struct TDownOstravo::TAddPointWalk {
    using TSums = std::array<std::uint32_t, 6>;
    // Per rate, the span of each grown stat's part (less the base) that the attributes placed so far
    // give, each attribute's BP taken between its fewest and most random points.
    using TStatSpans = std::array<std::array<TStatSpan, 5>, Rates.size()>;

    TDownOstravo& search;
    const TRunContext& run;
    TRetryParam& bounds;
    const TFive& grades;
    const std::int64_t n;
    const int rateCount;
    // Per rate, attribute and random count, the add points that keep the attribute's BP possible;
    // `rest` combines the attributes from a on, the spans join the rates and random counts.
    const std::array<std::array<TPointBudget, 5>, Rates.size()>& window;
    const std::array<TSuffixBudgets, Rates.size()>& rest;
    const TRange (&span)[5];
    const TRange (&restSpan)[6];
    const TRowBounds& rows;
    const TCatchRanges& catchRanges;
    // Per rate and attribute: the grade's BP at that rate without random and add points; per rate and
    // first attribute a, the span each grown stat's part from the attributes a on can take; per stat,
    // the window of the grown stat less the base, and the least sum of the grown stats.
    const std::array<std::array<std::int64_t, 5>, Rates.size()>& gradeBp;
    const std::array<std::array<std::array<TStatSpan, 5>, 6>, Rates.size()>& restStats;
    const std::array<TRange, 5>& grownWindow;
    const std::int64_t leastGrownSum;
    const bool boundGrownStats;
    TLeafFit& leaf;
    TTempParam temp;
    std::int64_t steps;

    // Tries every value of attribute `a` and on, `chosen` add points being spent on those before.
    bool Walk(int a, std::int64_t chosen, const TSums& sums, const TRowSums& rowSums,
              const TStatSpans& spans);
    // Whether, at rate r, attribute a holding `adds` add points and a random count among `counts`, the
    // attributes before it as `spans` says and those after anywhere in their windows, every grown stat
    // can land in its tolerance window and their sum reach the slack limit; `next` gets the spans
    // with attribute a.
    bool GrownStatsReachable(int r, int a, std::int64_t adds, std::uint32_t counts,
                             const std::array<TStatSpan, 5>& spans, std::array<TStatSpan, 5>& next) const;
};

bool TDownOstravo::TAddPointWalk::GrownStatsReachable(int r, int a, std::int64_t adds, std::uint32_t counts,
                                                      const std::array<TStatSpan, 5>& spans,
                                                      std::array<TStatSpan, 5>& next) const {
    const std::int64_t scale = search.Scale(run, Rates[r]);
    const std::int64_t held = gradeBp[r][a] + adds * AddPointBp;
    const std::int64_t fewest = held + scale * std::countr_zero(counts);
    const std::int64_t most = held + scale * (std::bit_width(counts) - 1);
    std::int64_t highestSum = 0;
    for (int i = 0; i < 5; ++i) {
        next[i] = {spans[i].low + StatCoefficients[i][a] * fewest,
                   spans[i].high + StatCoefficients[i][a] * most};
        const TStatSpan& after = restStats[r][a + 1][i];
        if (next[i].low + after.low > grownWindow[i].high || next[i].high + after.high < grownWindow[i].low)
            return false;
        highestSum += next[i].high + after.high;
    }
    return highestSum >= leastGrownSum;
}

bool TDownOstravo::TAddPointWalk::Walk(int a, std::int64_t chosen, const TSums& sums, const TRowSums& rowSums,
                                       const TStatSpans& spans) {
    const std::int64_t left = n - chosen;
    const std::int64_t low = std::max(span[a].low, left - restSpan[a + 1].high);
    const std::int64_t high = std::min(span[a].high, left - restSpan[a + 1].low);
    // Per live rate and add-point count, the random-point counts whose windows hold it, laid out
    // once per prefix when the range is short (the windows are a point or two wide each).
    constexpr std::int64_t Laid = 128;
    std::uint32_t laid[Rates.size()][Laid];
    const bool isLaid = high - low < Laid;
    if (isLaid)
        for (int r = 0; r < rateCount; ++r) {
            if (sums[r] == 0)
                continue;
            std::fill_n(laid[r], high - low + 1, 0u);
            for (int x = 0; x <= RandomPointTotal; ++x) {
                const TRange& w = window[r][a][x];
                for (std::int64_t v = std::max(w.low, low); v <= std::min(w.high, high); ++v)
                    laid[r][v - low] |= 1u << x;
            }
        }
    for (std::int64_t v = low; v <= high; ++v) {
        if (++steps % 256 == 0)
            search.Tick();
        // Only the sums some completion reaches are kept: a rate whose prefix has none is dead.
        TSums next{};
        TStatSpans nextSpans;
        bool possible = false;
        for (int r = 0; r < rateCount; ++r) {
            if (sums[r] == 0)
                continue;
            std::uint32_t counts = 0;
            if (isLaid)
                counts = laid[r][v - low];
            else
                for (int x = 0; x <= RandomPointTotal; ++x)
                    if (window[r][a][x].Contains(v))
                        counts |= 1u << x;
            if (counts == 0)
                continue;
            leaf.counts[r][a] = counts;
            next[r] = Completable(AddCounts(sums[r], counts), rest[r][a + 1], left - v);
            possible = possible || next[r] != 0;
        }
        if (!possible)
            continue;
        TRowSums nextRows = rowSums;
        AddToRows(nextRows, a, v);
        if (!RowsReachable(nextRows, left - v, a + 1, rows))
            continue;
        // The grown stats last: they cost the most, and the tests above already skip many values.
        if (boundGrownStats) {
            possible = false;
            for (int r = 0; r < rateCount; ++r) {
                if (next[r] != 0 && !GrownStatsReachable(r, a, v, leaf.counts[r][a], spans[r], nextSpans[r]))
                    next[r] = 0;
                possible = possible || next[r] != 0;
            }
            if (!possible)
                continue;
        }
        temp.Counts[a] = static_cast<std::int32_t>(v);
        if (a < 4) {
            if (Walk(a + 1, chosen + v, next, nextRows, nextSpans))
                return true;
            continue;
        }
        // A rate can only fit random points whose counts its windows allow, ten in all.
        std::uint32_t rates = 0;
        for (int r = 0; r < rateCount; ++r)
            if (next[r] & (1u << RandomPointTotal))
                rates |= 1u << r;
        leaf.addRows = nextRows;
        if (search.TryAddPoints(run, bounds, grades, temp, catchRanges, rates, leaf))
            return true;
    }
    return false;
}

bool TDownOstravo::FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                std::int32_t rate) {
    return FitAddPoints(run, bounds, grades, rate, TScreens::Game);
}

bool TDownOstravo::FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                std::int32_t rate, TScreens screens) {
    if (!GradesHaveGrowth(grades))
        return false;
    const std::int64_t n = LevelsGained(run);
    const std::int64_t scale = Scale(run, rate);
    const TWide base = BaseStats(grades, scale);

    // Each stat's paired attribute needs enough add points for the stat to reach, with all random
    // points on it and every other add point on the largest other coefficient, the game's least value
    // (the bound the add points leave, less a point) or the sound one, LeastCatchStat of that bound: a
    // distribution with fewer leaves a bound that no catch-level stat of these grades meets, at the
    // scale of `rate` or any smaller one. (The game's lies two tolerances above the sound one.)
    TFive fewest{};
    auto needed = [&](int i) {
        const std::int64_t allRandom = base[i] + OwnCoefficient[i] * RandomPointTotal * scale;
        const std::int64_t upper = bounds.UpperStats[i];
        return (screens == TScreens::Sound ? LeastCatchStat(upper, LevelTolerance[i]) : upper - WholeStat) -
               allRandom;
    };
    if (!FewestPairedPoints(needed, AddPointBp, n, fewest))
        return false;
    const std::int64_t fewestSum = std::accumulate(fewest.begin(), fewest.end(), std::int64_t{0});
    // Failing, the game's enumeration ends on its last distribution: every free point on vitality.
    auto giveUp = [&] {
        bounds.AddPoints = fewest;
        bounds.AddPoints[0] = static_cast<std::int32_t>(fewest[0] + n - fewestSum);
        return false;
    };

    // Per rate, attribute and random count: the add points that keep the attribute's current BP
    // possible; `rest[r][a]` combines the attributes from a on.
    const auto bp = CurrentBpRange(bounds.CurrentScaled, LevelTolerance);
    const int rateCount = RatesTried(run);
    std::array<std::array<TPointBudget, 5>, Rates.size()> window;
    std::array<TSuffixBudgets, Rates.size()> rest;
    TRange span[5];
    for (int r = 0; r < rateCount; ++r) {
        for (int a = 0; a < 5; ++a) {
            window[r][a] = AttributeBudget(bp[a], Scale(run, Rates[r]), grades[a], n, 0, fewest[a], n);
            StretchOver(span[a], window[r][a]);
        }
        rest[r] = SuffixBudgets(window[r]);
    }

    // What the add points take from the upper bounds must leave them at or above the lower bounds and,
    // at some rate, passing PassesCatchRanges: bounds on the stat rows applied to the add points, each
    // that test solved exactly for the row, so nothing it passes is skipped.
    TCatchRanges catchRanges{};
    for (int r = 0; r < rateCount; ++r)
        for (int i = 0; i < 5; ++i)
            catchRanges[r][i] = ExactCatchRange(run, grades, i, Rates[r]);
    TRowBounds rows;
    rows.low[5] = -Unbounded;
    rows.high[5] = Unbounded;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t upper = bounds.UpperStats[i];
        rows.low[i] = Unbounded;
        rows.high[i] = FloorDiv(upper - bounds.LowerStats[i], AddPointBp);
        std::int64_t highest = -Unbounded;
        for (int r = 0; r < rateCount; ++r) {
            const TCatchRange exact = catchRanges[r][i];
            if (screens == TScreens::Sound) {
                rows.low[i] = std::min(
                    rows.low[i], CeilDiv(LeastCatchStat(upper, LevelTolerance[i]) - exact.High, AddPointBp));
                highest = std::max(highest, CeilDiv(upper - exact.Low, AddPointBp) - 1);
            } else {
                rows.low[i] =
                    std::min(rows.low[i], FloorDiv(upper - WholePoints(exact.High), AddPointBp) + 1);
                highest = std::max(highest, CeilDiv(upper - WholePoints(exact.Low), AddPointBp) - 1);
            }
        }
        rows.high[i] = std::min(rows.high[i], highest);
    }

    // The add points the attributes from a on can take at all, over every rate and random count.
    TRange restSpan[6];
    for (int a = 0; a <= 5; ++a)
        for (int r = 0; r < rateCount; ++r)
            StretchOver(restSpan[a], rest[r][a]);
    // Every fit keeps each grown stat inside its tolerance window and, through the slack limit, their
    // sum at or above the current stats' sum (the bounds are the windows' tops, so the slack is how far
    // the grown stats fall short of them). The walk measures each grown stat less the base from the
    // BP the attributes hold: per rate and attribute, the BP of the grade and the growth, then per
    // first attribute what the attributes from there on may add within their windows. With few levels
    // gained the attributes' BP windows already leave few add points, and with typed catch-level stats
    // the rows' bounds from them skip most distributions: there these bounds cost more than they skip.
    const bool boundGrownStats = n >= GrownStatBoundLevels && !HasInitialStats;
    std::array<TRange, 5> grownWindow;
    std::int64_t leastGrownSum = 0;
    for (int i = 0; i < 5; ++i) {
        grownWindow[i] = {std::int64_t{bounds.CurrentScaled[i]} - LevelTolerance[i] - StatBase,
                          std::int64_t{bounds.CurrentScaled[i]} + WholeStat + LevelTolerance[i] - StatBase};
        leastGrownSum += std::int64_t{bounds.CurrentScaled[i]} - StatBase;
    }
    // Filled only where the bounds apply.
    std::array<std::array<std::int64_t, 5>, Rates.size()> gradeBp;
    std::array<std::array<std::array<TStatSpan, 5>, 6>, Rates.size()> restStats;
    for (int r = 0; r < rateCount && boundGrownStats; ++r) {
        const std::int64_t rateScale = Scale(run, Rates[r]);
        restStats[r][5].fill(TStatSpan{0, 0});
        for (int a = 4; a >= 0; --a) {
            gradeBp[r][a] = rateScale * grades[a] + GrowthPerLevel[grades[a]] * n;
            TRange held;
            for (int x = 0; x <= RandomPointTotal; ++x)
                if (!window[r][a][x].Empty())
                    Stretch(held, gradeBp[r][a] + rateScale * x + window[r][a][x].low * AddPointBp,
                            gradeBp[r][a] + rateScale * x + window[r][a][x].high * AddPointBp);
            for (int i = 0; i < 5; ++i)
                restStats[r][a][i] =
                    held.Empty()
                        ? TStatSpan{0, -1}
                        : TStatSpan{restStats[r][a + 1][i].low + StatCoefficients[i][a] * held.low,
                                    restStats[r][a + 1][i].high + StatCoefficients[i][a] * held.high};
        }
    }

    TLeafFit leaf;
    leaf.screens = screens;
    for (int r = 0; r < rateCount; ++r)
        leaf.base[r] = BaseStats(grades, Scale(run, Rates[r]));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            leaf.growthByGrade[i] += std::int64_t{StatCoefficients[i][j]} * GrowthPerLevel[grades[j]] * n;
    TAddPointWalk walk{*this,       run,           bounds,          grades, n,           rateCount, window,
                       rest,        span,          restSpan,        rows,   catchRanges, gradeBp,   restStats,
                       grownWindow, leastGrownSum, boundGrownStats, leaf,   {},          0};
    TAddPointWalk::TSums start{};
    start.fill(1u); // the empty prefix holds no random points
    TAddPointWalk::TStatSpans noStats{};
    for (auto& spans : noStats)
        spans.fill(TStatSpan{0, 0});
    return walk.Walk(0, 0, start, TRowSums{}, noStats) || giveUp();
}

bool TDownOstravo::FitAddPointsAtFirstRate(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                           TScreens screens) {
    // The game tries FitAddPoints at the rates 45 down to 40 above catch level 1, but the rate only
    // sets the fewest add points, and those grow as the scale shrinks (grades are never negative): a
    // lower rate walks a subset of the distributions rate 45 walked, each tried the same way, so it
    // can only fail after rate 45 failed.
    return FitAddPoints(run, bounds, grades, Rates[0], screens);
}

} // namespace ostravo
