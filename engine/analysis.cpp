#include "engine/analysis.h"

#include "engine/analysis_odds.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <exception>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

namespace ostravo {

namespace {

constexpr std::int64_t WholeStat = 10000;      // stat units per whole stat point
constexpr std::int64_t AddPointBp = 1000;      // milli-BP one add point gives its attribute
constexpr std::int64_t RandomPointTotal = 10;  // random points handed out at the catch
constexpr std::int64_t SlackAllowance = 50000; // added to ToleranceSum for the slack limit
// The tolerance of each stat (catalogue order) per ten levels gained, and its floor.
constexpr TFive TolerancePerTenLevels = {1700, 370, 400, 260, 1700};
constexpr std::int64_t LeastTolerance = 1000;
// From this many levels gained on, the add-point walk bounds the grown stats (see FitAddPoints).
constexpr std::int64_t GrownStatBoundLevels = 40;
// The largest row sum of the stat formula (HP's and MP's): no stat gains more from one point on
// every attribute.
constexpr std::int64_t MostRowSum = 170;
// A bound no row reaches.
constexpr std::int64_t Unbounded = std::int64_t{1} << 60;

using TWide = std::array<std::int64_t, 5>;

TWide Widen(const TFive& values) {
    TWide wide{};
    std::copy(values.begin(), values.end(), wide.begin());
    return wide;
}

// Catch-level stats of the grades alone at scale s.
TWide BaseStats(const TFive& grades, std::int64_t scale) {
    TWide stats{};
    for (int i = 0; i < 5; ++i) {
        stats[i] = StatBase;
        for (int j = 0; j < 5; ++j)
            stats[i] += std::int64_t{StatCoefficients[i][j]} * grades[j] * scale;
    }
    return stats;
}

// Stat i of `points` per attribute, without the base of 20.
std::int64_t RowSum(int i, const TFive& points) {
    std::int64_t sum = 0;
    for (int j = 0; j < 5; ++j)
        sum += StatCoefficients[i][j] * std::int64_t{points[j]};
    return sum;
}

bool GradesHaveGrowth(const TFive& grades) {
    return std::all_of(grades.begin(), grades.end(), [](std::int32_t g) { return HasGrowthEntry(g); });
}

// The stat formula inverted, adj(K) / det(K): it maps stats (less their base) back to BP. Every
// explanation keeps its grown stats inside the tolerance windows of the current stats, so each
// attribute's current BP lies inside the image of that box; both fits and the grade loop use this to
// leave out, per attribute, the points that cannot explain the current stats.
struct TSquare {
    std::array<std::array<std::int64_t, 5>, 5> cells{};
    int size = 0;
};

constexpr TSquare Without(const TSquare& m, int row, int column) {
    TSquare minor;
    minor.size = m.size - 1;
    for (int r = 0, mr = 0; r < m.size; ++r) {
        if (r == row)
            continue;
        for (int c = 0, mc = 0; c < m.size; ++c)
            if (c != column)
                minor.cells[mr][mc++] = m.cells[r][c];
        ++mr;
    }
    return minor;
}

constexpr std::int64_t Determinant(const TSquare& m) {
    if (m.size == 1)
        return m.cells[0][0];
    std::int64_t det = 0;
    for (int c = 0; c < m.size; ++c)
        det += (c % 2 == 0 ? 1 : -1) * m.cells[0][c] * Determinant(Without(m, 0, c));
    return det;
}

struct TInverse {
    std::array<std::array<std::int64_t, 5>, 5> adjugate{};
    std::int64_t determinant = 0;
};

constexpr TInverse InvertStatFormula() {
    TSquare k;
    k.size = 5;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            k.cells[i][j] = StatCoefficients[i][j];
    TInverse inverse;
    inverse.determinant = Determinant(k);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            inverse.adjugate[j][i] = ((i + j) % 2 == 0 ? 1 : -1) * Determinant(Without(k, i, j));
    return inverse;
}

constexpr TInverse StatFormulaInverse = InvertStatFormula();
static_assert(StatFormulaInverse.determinant > 0);

constexpr bool AdjugateIsSmall() {
    // Stat windows stay within 2^33 stat units; five such products must fit 64 bits.
    for (const auto& row : StatFormulaInverse.adjugate)
        for (std::int64_t v : row)
            if (v > (std::int64_t{1} << 26) || v < -(std::int64_t{1} << 26))
                return false;
    return true;
}
static_assert(AdjugateIsSmall());

struct TRange {
    std::int64_t low = 0;
    std::int64_t high = -1;
    bool Empty() const { return low > high; }
    bool Contains(std::int64_t v) const { return low <= v && v <= high; }
};

// Per attribute, the current BP (milli-BP) any explanation can have.
std::array<TRange, 5> CurrentBpRange(const TFive& currentScaled, const TFive& tolerance) {
    TWide statLow{};
    TWide statHigh{};
    for (int i = 0; i < 5; ++i) {
        statLow[i] = std::int64_t{currentScaled[i]} - tolerance[i] - StatBase;
        statHigh[i] = std::int64_t{currentScaled[i]} + WholeStat + tolerance[i] - StatBase;
    }
    std::array<TRange, 5> bp{};
    for (int j = 0; j < 5; ++j) {
        std::int64_t low = 0;
        std::int64_t high = 0;
        for (int i = 0; i < 5; ++i) {
            const std::int64_t a = StatFormulaInverse.adjugate[j][i];
            low += a * (a >= 0 ? statLow[i] : statHigh[i]);
            high += a * (a >= 0 ? statHigh[i] : statLow[i]);
        }
        bp[j] = {CeilDiv(low, StatFormulaInverse.determinant),
                 FloorDiv(high, StatFormulaInverse.determinant)};
    }
    return bp;
}

// The add points, from `fewest` to `most`, that bring an attribute holding `rest` milli-BP without
// them into `bp`.
TRange AddPointsWithin(const TRange& bp, std::int64_t rest, std::int64_t fewest, std::int64_t most) {
    return {std::max(fewest, CeilDiv(bp.low - rest, AddPointBp)),
            std::min(most, FloorDiv(bp.high - rest, AddPointBp))};
}

// Sets of reachable random-point sums 0..10 as bit masks: adding an attribute that may take any count
// in `counts` to the sums in `sums`.
constexpr std::uint32_t AllSums = (1u << (RandomPointTotal + 1)) - 1;
std::uint32_t AddCounts(std::uint32_t sums, std::uint32_t counts) {
    std::uint32_t result = 0;
    for (; counts != 0; counts &= counts - 1)
        result |= sums << std::countr_zero(counts);
    return result & AllSums;
}

// What some attributes together may hold: per count of random points (0..10) the range of add points
// that go with it, empty where the count cannot occur. Sums of ranges over-approximate the sums the
// attributes reach, so a budget that cannot meet a total rules out every distribution behind it.
using TPointBudget = std::array<TRange, RandomPointTotal + 1>;

constexpr TPointBudget NoAttribute() {
    TPointBudget budget{};
    budget[0] = {0, 0};
    return budget;
}

void Stretch(TRange& range, std::int64_t low, std::int64_t high) {
    range = range.Empty() ? TRange{low, high} : TRange{std::min(range.low, low), std::max(range.high, high)};
}

TPointBudget Combine(const TPointBudget& a, const TPointBudget& b) {
    TPointBudget sum{};
    for (int t = 0; t <= RandomPointTotal; ++t) {
        if (a[t].Empty())
            continue;
        for (int x = 0; t + x <= RandomPointTotal; ++x)
            if (!b[x].Empty())
                Stretch(sum[t + x], a[t].low + b[x].low, a[t].high + b[x].high);
    }
    return sum;
}

// What one attribute of `grade` may hold at `scale` after `levels` levels gained, `spent` milli-BP of
// add points already on it: per random count, the further add points from `fewest` to `most` that keep
// its current BP inside `bp`.
TPointBudget AttributeBudget(const TRange& bp, std::int64_t scale, std::int32_t grade, std::int64_t levels,
                             std::int64_t spent, std::int64_t fewest, std::int64_t most) {
    TPointBudget budget{};
    for (int x = 0; x <= RandomPointTotal; ++x) {
        const std::int64_t held = scale * (grade + x) + GrowthPerLevel[grade] * levels + spent;
        budget[x] = AddPointsWithin(bp, held, fewest, most);
    }
    return budget;
}

// Per attribute a, what the attributes from a on may hold together; past the last one, nothing.
using TSuffixBudgets = std::array<TPointBudget, 6>;
TSuffixBudgets SuffixBudgets(const std::array<TPointBudget, 5>& perAttribute) {
    TSuffixBudgets rest{};
    rest[5] = NoAttribute();
    for (int a = 4; a >= 0; --a)
        rest[a] = Combine(perAttribute[a], rest[a + 1]);
    return rest;
}

// Stretches `span` over every add-point range of `budget`.
void StretchOver(TRange& span, const TPointBudget& budget) {
    for (const TRange& range : budget)
        if (!range.Empty())
            Stretch(span, range.low, range.high);
}

// Of the random-point sums `sums`, those that the attributes behind `rest` can complete to ten points
// and `adds` add points.
std::uint32_t Completable(std::uint32_t sums, const TPointBudget& rest, std::int64_t adds) {
    std::uint32_t kept = 0;
    for (std::uint32_t bits = sums; bits != 0; bits &= bits - 1) {
        const int t = std::countr_zero(bits);
        if (rest[RandomPointTotal - t].Contains(adds))
            kept |= 1u << t;
    }
    return kept;
}

// Per row of the stat formula over the attributes from `first` on: the smallest and largest
// coefficient (a point placed on any of them moves the row by at least / at most this). Past the last
// attribute (first == 5) no point is left to place and both stay 0.
struct TSuffixCoefficients {
    std::int64_t least[6][6]{};
    std::int64_t most[6][6]{};
};

// Rows 0..4 are the stats; row 5 is their sum, which the slack limit bounds from below.
constexpr std::int64_t Coefficient(int row, int attribute) {
    if (row < 5)
        return StatCoefficients[row][attribute];
    std::int64_t sum = 0;
    for (int i = 0; i < 5; ++i)
        sum += StatCoefficients[i][attribute];
    return sum;
}

constexpr TSuffixCoefficients MakeSuffixCoefficients() {
    TSuffixCoefficients t;
    for (int r = 0; r < 6; ++r)
        for (int first = 0; first < 5; ++first) {
            t.least[r][first] = Coefficient(r, first);
            t.most[r][first] = Coefficient(r, first);
            for (int j = first + 1; j < 5; ++j) {
                t.least[r][first] = std::min(t.least[r][first], Coefficient(r, j));
                t.most[r][first] = std::max(t.most[r][first], Coefficient(r, j));
            }
        }
    return t;
}
constexpr TSuffixCoefficients Suffix = MakeSuffixCoefficients();

// Bounds on the rows of the stat formula (and their sum) applied to a distribution of points.
struct TRowBounds {
    std::array<std::int64_t, 6> low{};
    std::array<std::int64_t, 6> high{};
};
using TRowSums = std::array<std::int64_t, 6>;

// A span of a grown stat's value, in stat units. Unlike TRange it starts out unset: the add-point walk
// keeps many of them per step and fills them only where it bounds the grown stats.
struct TStatSpan {
    std::int64_t low;
    std::int64_t high;
};

// Whether `left` more points, placed on the attributes from `next` on, can still bring every row from
// `sums` into its bounds.
bool RowsReachable(const TRowSums& sums, std::int64_t left, int next, const TRowBounds& bounds) {
    for (int r = 0; r < 6; ++r)
        if (sums[r] + left * Suffix.least[r][next] > bounds.high[r] ||
            sums[r] + left * Suffix.most[r][next] < bounds.low[r])
            return false;
    return true;
}

void AddToRows(TRowSums& sums, int attribute, std::int64_t points) {
    for (int r = 0; r < 6; ++r)
        sums[r] += Coefficient(r, attribute) * points;
}

// The distributions of `total` points with at least `fewest` on each attribute, walked in the
// order of the game's enumeration: ascending vitality, then strength, toughness and quickness, magic
// taking the rest. A prefix is skipped when no completion can keep every row inside `bounds`; since
// the skipped distributions could not pass, the first one `accept` takes is the first in that order.
template <typename Accept>
bool FirstDistribution(TTempParam& temp, const TFive& fewest, std::int64_t total, const TRowBounds& bounds,
                       Accept&& accept) {
    TRowSums sums{};
    std::int64_t left = total;
    for (int j = 0; j < 5; ++j) {
        left -= fewest[j];
        AddToRows(sums, j, fewest[j]);
    }
    if (left < 0)
        return false;
    auto walk = [&](auto& self, int attribute, const TRowSums& base, std::int64_t free) -> bool {
        if (attribute == 4) {
            temp.Counts[4] = static_cast<std::int32_t>(fewest[4] + free);
            return accept(temp);
        }
        for (std::int64_t extra = 0; extra <= free; ++extra) {
            TRowSums next = base;
            AddToRows(next, attribute, extra);
            if (!RowsReachable(next, free - extra, attribute + 1, bounds))
                continue;
            temp.Counts[attribute] = static_cast<std::int32_t>(fewest[attribute] + extra);
            if (self(self, attribute + 1, next, free - extra))
                return true;
        }
        return false;
    };
    return walk(walk, 0, sums, left);
}

// Of `total` points, each worth `unit` per coefficient of the stat formula, the fewest that each
// stat's paired attribute must hold for the stat to climb `needed(i)` stat units, even with every
// other point on the largest other coefficient; false when those fewest points already add up to more
// than `total`.
template <typename Needed>
bool FewestPairedPoints(Needed&& needed, std::int64_t unit, std::int64_t total, TFive& fewest) {
    std::int64_t fewestSum = 0;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t x = needed(i) - MaxOtherCoefficient[i] * unit * total;
        const std::int64_t m =
            std::max<std::int64_t>(0, x / ((OwnCoefficient[i] - MaxOtherCoefficient[i]) * unit));
        fewestSum += m;
        if (fewestSum > total)
            return false;
        fewest[i] = static_cast<std::int32_t>(m);
    }
    return true;
}

// The least catch-level stat any fit accepts under the exclusive upper bound `upper` of a stat with
// tolerance `tolerance`. Without typed catch-level stats the bound is the current stat's top
// (current + a point + tolerance) less the growth, and the fit lets the grown stat sit a tolerance
// below the current stat, so the catch-level stat may lie a point and two tolerances below the bound;
// with typed stats the bound is typed + tolerance + a point and the lower bound typed - tolerance, the
// same distance. (The game's own screens measure from a point and one tolerance below, which cuts true
// explanations whose grown stat lies below the typed whole stat.)
std::int64_t LeastCatchStat(std::int64_t upper, std::int64_t tolerance) {
    return upper - WholeStat - 2 * tolerance;
}

// A stat cut down to whole points, as the game's catch ranges are.
std::int64_t WholePoints(std::int64_t stat) {
    return stat / WholeStat * WholeStat;
}

} // namespace

std::int64_t TDownOstravo::LevelsGained(const TRunContext& run) const {
    return std::int64_t{run.CurrentLevel} - run.CatchLevel;
}

std::int64_t TDownOstravo::Scale(const TRunContext& run, std::int32_t rate) const {
    return Base + std::int64_t{rate} * (std::int64_t{run.CatchLevel} - 1);
}

// At catch level 1 the scale is the base whatever the rate, so only the first rate is tried.
int TDownOstravo::RatesTried(const TRunContext& run) const {
    return run.CatchLevel == 1 ? 1 : static_cast<int>(Rates.size());
}

int TDownOstravo::Calculate(const TRunContext& run) {
    // A run that fails below must not leave the previous run's rows behind.
    Results.Clear();
    const std::int64_t n = LevelsGained(run);
    std::int64_t sum = 0;
    const unsigned levels = InputCurrentLevel | InputCatchLevel;
    const char* reason = "the tolerances of so many levels gained leave the 32-bit range";
    for (int i = 0; i < 5; ++i) {
        LevelTolerance[i] =
            NarrowInput(std::max(LeastTolerance, n * TolerancePerTenLevels[i] / 10), levels, reason);
        sum += LevelTolerance[i];
    }
    ToleranceSum = NarrowInput(sum, levels, reason);
    NarrowInput(sum + SlackAllowance, levels, reason);
    return TOstravo::Calculate(run);
}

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

void TDownOstravo::FinishSearch(const TRunContext& run) {
    // The search has screened every combination by now.
    if (run.WeighRows)
        WeighAnalysisRows(*this, run, [this] { Progress(1.0); });
}

void TDownOstravo::SearchWithoutInitial(const TRunContext& run) {
    Search(run, false);
}
void TDownOstravo::SearchWithInitial(const TRunContext& run) {
    Search(run, true);
}

void TDownOstravo::CheckRunRange(const TRunContext& run, bool withInitial) const {
    // The largest catch-level stat any grade combination reaches, all points on HP's row.
    NarrowInput(StatBase + MostRowSum * (MaxGrade + RandomPointTotal) * Scale(run, Rates[0]), InputCatchLevel,
                "the catch-level stats of this catch level leave the 32-bit range");
    // The bounds below join the typed stats with the growth and tolerances of the levels gained.
    const unsigned levels = InputCurrentLevel | InputCatchLevel;
    const char* reason = "the bounds these stats and levels give leave the 32-bit range";
    const std::int64_t n = LevelsGained(run);
    for (int i = 0; i < 5; ++i) {
        std::int64_t mostGrowth = 0;
        for (int j = 0; j < 5; ++j)
            mostGrowth += StatCoefficients[i][j] * (GrowthPerLevel[MaxGrade] + AddPointBp);
        const std::int64_t top = CurrentScaled(run, i) + WholeStat + LevelTolerance[i];
        NarrowInput(top, InputStats | levels, reason);
        NarrowInput(top - mostGrowth * n, InputStats | levels, reason);
        if (withInitial) {
            const std::int64_t typed = InitialScaled(i);
            NarrowInput(typed + LevelTolerance[i] + WholeStat, InputInitialStats | levels, reason);
            NarrowInput(typed - LevelTolerance[i], InputInitialStats | levels, reason);
        }
    }
}

std::int64_t TDownOstravo::CurrentScaled(const TRunContext& run, int stat) const {
    return std::int64_t{run.TargetInCatalogueOrder()[stat]} * WholeStat;
}

std::int64_t TDownOstravo::InitialScaled(int stat) const {
    // InitialStats slots in analysis mode: HP, agility, MP, attack, defence, in thousandths of a point.
    constexpr int slot[5] = {0, 3, 4, 1, 2};
    return std::int64_t{InitialStats[slot[stat]]} * 10;
}

namespace {

// The grades the grade loop tries per attribute, lowest to highest, and how many combinations that
// makes: four below each species maximum, and up to four above it in short-grade mode. Grades without
// a growth entry are left out; none when an attribute has none left.
struct TGradeBox {
    TFive lowest;
    TFive highest;
    std::array<std::int64_t, 5> count;
    std::int64_t total;
};

std::optional<TGradeBox> GradeBoxOf(const TRunContext& run) {
    const TFive maxima = run.SelectedDefine->Five();
    const std::int64_t above = run.ShortGradeMode ? 4 : 0;
    TGradeBox box{};
    box.total = 1;
    for (int a = 0; a < 5; ++a) {
        box.lowest[a] = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{maxima[a]} - 4));
        box.highest[a] = static_cast<std::int32_t>(std::min<std::int64_t>(MaxGrade, maxima[a] + above));
        if (box.lowest[a] > box.highest[a])
            return std::nullopt;
        box.count[a] = box.highest[a] - box.lowest[a] + 1;
        box.total *= box.count[a];
    }
    return box;
}

} // namespace

void TDownOstravo::Search(const TRunContext& run, bool withInitial) {
    if (run.CatchLevel < 1 || !run.SelectedDefine)
        return;
    CheckRunRange(run, withInitial);
    const std::optional<TGradeBox> box = GradeBoxOf(run);
    if (!box)
        return;
    // Plain references, not a structured binding: the grade walk below captures them.
    const TFive& lowest = box->lowest;
    const TFive& highest = box->highest;
    const std::array<std::int64_t, 5>& count = box->count;
    const std::int64_t total = box->total;

    // Per rate, attribute and grade: the random points and (mixed spending) add points that keep the
    // attribute's current BP possible; `anyGrade` joins the grades of an attribute and `rest` the
    // attributes from a on. A grade prefix that no rate can complete to ten random points and the
    // levels' add points is skipped whole.
    TFive current{};
    for (int i = 0; i < 5; ++i)
        current[i] = static_cast<std::int32_t>(CurrentScaled(run, i));
    const auto bp = CurrentBpRange(current, LevelTolerance);
    const std::int64_t n = LevelsGained(run);
    const bool mixed = run.AddPointMode == 6;
    const std::int64_t adds = mixed ? n : 0;
    const int rateCount = RatesTried(run);
    TPointBudget fits[6][5][9];
    std::array<TSuffixBudgets, Rates.size()> rest;
    for (int r = 0; r < rateCount; ++r) {
        std::array<TPointBudget, 5> anyGrade{};
        for (int a = 0; a < 5; ++a) {
            const std::int64_t spent = run.AddPointMode == a ? n * AddPointBp : 0;
            for (std::int32_t g = lowest[a]; g <= highest[a]; ++g) {
                const TPointBudget& fit = fits[r][a][g - lowest[a]] =
                    AttributeBudget(bp[a], Scale(run, Rates[r]), g, n, spent, 0, adds);
                for (int x = 0; x <= RandomPointTotal; ++x)
                    if (!fit[x].Empty())
                        Stretch(anyGrade[a][x], fit[x].low, fit[x].high);
            }
        }
        rest[r] = SuffixBudgets(anyGrade);
    }

    // The grade combinations that survive the budgets, in the grade loop's order; each is screened on
    // its own, so the screening is shared out among the threads and the rows are kept in this order.
    using TBudgets = std::array<TPointBudget, 6>;
    std::vector<TCandidate> candidates;
    TFive grades{};
    auto walk = [&](auto& self, int a, std::int64_t index, const TBudgets& held) -> void {
        for (std::int32_t g = lowest[a]; g <= highest[a]; ++g) {
            const std::int64_t at = index * count[a] + (g - lowest[a]);
            TBudgets next{};
            bool possible = false;
            for (int r = 0; r < rateCount; ++r) {
                next[r] = Combine(held[r], fits[r][a][g - lowest[a]]);
                bool completes = false;
                for (int t = 0; t <= RandomPointTotal && !completes; ++t) {
                    const TRange& more = rest[r][a + 1][RandomPointTotal - t];
                    completes = !next[r][t].Empty() && !more.Empty() && next[r][t].low + more.low <= adds &&
                                adds <= next[r][t].high + more.high;
                }
                if (!completes)
                    next[r] = TPointBudget{};
                possible = possible || completes;
            }
            if (!possible)
                continue;
            grades[a] = g;
            if (a < 4)
                self(self, a + 1, at, next);
            else
                candidates.push_back({grades, static_cast<double>(at) / static_cast<double>(total)});
        }
        Progress(0);
    };
    TBudgets start{};
    start.fill(NoAttribute());
    walk(walk, 0, 0, start);
    ScreenAll(run, candidates, withInitial);
}

void TDownOstravo::ScreenAll(const TRunContext& run, const std::vector<TCandidate>& candidates,
                             bool withInitial) {
    const std::size_t count = candidates.size();
    std::vector<TRetryParam> found(count);
    std::vector<char> fits(count, 0);
    candidates_ = &candidates;
    claimed_ = 0;
    screened_ = 0;
    stopWorkers_ = false;
    callingThread_ = std::this_thread::get_id();

    // Each thread takes the next unscreened combination until none is left; the run's own thread
    // also calls `betweenCombinations` before each.
    auto screen = [&](auto&& betweenCombinations) {
        TRetryParam bounds;
        for (std::size_t i = claimed_++; i < count && !stopWorkers_; i = claimed_++) {
            Tick();
            betweenCombinations();
            if (Screen(run, bounds, candidates[i].grades, withInitial)) {
                found[i] = bounds;
                fits[i] = 1;
                if (run.AnyRowWillDo)
                    stopWorkers_ = true;
            }
            ++screened_;
        }
    };

    const int wanted =
        run.SearchThreads > 0 ? run.SearchThreads : static_cast<int>(std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 1)), count) -
                                std::min<std::size_t>(count, 1);
    std::vector<std::thread> workers;
    std::exception_ptr failure;
    std::mutex failureLock;
    // Stops and joins the workers however this thread leaves, a cancel included.
    struct TJoin {
        std::vector<std::thread>& workers;
        std::atomic<bool>& stop;
        ~TJoin() {
            stop = true;
            for (auto& worker : workers)
                worker.join();
        }
    } join{workers, stopWorkers_};
    auto help = [&](bool borrowed) {
        try {
            screen([] {});
        } catch (const TSearchStopped&) {
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            stopWorkers_ = true;
        }
        if (borrowed)
            run.SpareThreads->Lend();
    };
    for (std::size_t w = 0; w < helpers; ++w)
        workers.emplace_back(help, false);
    // Threads lent while the run goes join it as long as combinations are left.
    auto borrowSpare = [&] {
        while (run.SpareThreads && claimed_ < count && run.SpareThreads->TryBorrow())
            try {
                workers.emplace_back(help, true);
            } catch (...) {
                run.SpareThreads->Lend(); // no thread started: the loan goes back
                throw;
            }
    };
    screen(borrowSpare);
    // The last combinations may still be screened by the workers: keep reporting meanwhile, so that
    // a cancel takes effect.
    while (screened_ < count && !stopWorkers_) {
        Progress(ClaimedFraction());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stopWorkers_ = true;
    for (auto& worker : workers)
        worker.join();
    workers.clear();
    candidates_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
    for (std::size_t i = 0; i < count; ++i)
        if (fits[i])
            AppendRow(run, found[i], candidates[i].grades);
}

double TDownOstravo::ClaimedFraction() const {
    const std::size_t claimed = std::min(claimed_.load(), candidates_->size());
    return claimed == 0 ? 0.0 : (*candidates_)[claimed - 1].fraction;
}

void TDownOstravo::Tick() {
    if (std::this_thread::get_id() == callingThread_)
        Progress(ClaimedFraction());
    else if (stopWorkers_)
        throw TSearchStopped{};
}

namespace {

// Per stat, what a level adds with the grades' growth and, when all add points go to one attribute,
// that attribute's point.
TWide StatGrowthPerLevel(const TFive& grades, std::int32_t addPointMode) {
    TWide perLevel{};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            perLevel[i] +=
                StatCoefficients[i][j] * (GrowthPerLevel[grades[j]] + (addPointMode == j ? AddPointBp : 0));
    return perLevel;
}

} // namespace

bool TDownOstravo::Screen(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                          bool withInitial) {
    auto screen = [&](TScreens screens) {
        return withInitial ? ScreenWithInitial(run, bounds, grades, screens)
                           : ScreenWithoutInitial(run, bounds, grades, screens);
    };
    // The sound screens cut nothing the fits accept, so what they refuse the game's refuse too.
    if (!screen(TScreens::Sound))
        return false;
    // The game's screens choose the explanation a row shows whenever they let one through, so every
    // row they give stays as it was; a combination they cut whole keeps the first explanation in the
    // game's order.
    const TRetryParam sound = bounds;
    if (!screen(TScreens::Game))
        bounds = sound;
    return true;
}

bool TDownOstravo::ScreenWithoutInitial(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                        TScreens screens) {
    const TWide perLevel = StatGrowthPerLevel(grades, run.AddPointMode);
    const std::int64_t n = LevelsGained(run);
    for (int i = 0; i < 5; ++i) {
        // The catch-level stat's exclusive upper bound, growth and single-attribute add points taken away.
        bounds.UpperStats[i] = static_cast<std::int32_t>(CurrentScaled(run, i) - perLevel[i] * n + WholeStat +
                                                         LevelTolerance[i]);
        bounds.CurrentScaled[i] = static_cast<std::int32_t>(CurrentScaled(run, i));
    }
    bounds.LowerStats = {};
    bounds.AddPoints = {};
    if (run.AddPointMode == 6)
        return FitAddPointsAtFirstRate(run, bounds, grades, screens);
    for (int r = 0; r < RatesTried(run); ++r)
        if (PassesCatchRanges(run, bounds.UpperStats, grades, Rates[r], screens, run.CatchLevel == 1) &&
            FitRandomPoints(run, bounds, grades, Rates[r], screens))
            return true;
    return false;
}

bool TDownOstravo::ScreenWithInitial(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                     TScreens screens) {
    const TWide perLevel = StatGrowthPerLevel(grades, run.AddPointMode);
    const std::int64_t n = LevelsGained(run);
    for (int i = 0; i < 5; ++i) {
        bounds.LowerStats[i] =
            static_cast<std::int32_t>(InitialScaled(i) - (run.CatchLevel == 1 ? 0 : LevelTolerance[i]));
        bounds.CurrentScaled[i] = static_cast<std::int32_t>(CurrentScaled(run, i));
    }
    if (run.AddPointMode != 6) {
        for (int i = 0; i < 5; ++i) {
            const std::int64_t typed = InitialScaled(i);
            bounds.UpperStats[i] = static_cast<std::int32_t>(typed + LevelTolerance[i] + WholeStat);
            // The typed catch-level stats grown by the levels must land near the current stats. The
            // game asks for a point below the current stat up to the top of its window (excluded).
            // Soundly: the fit takes a catch-level stat S from the lower bound up to the highest it
            // allows (the bound less one, at catch level 1 the typed whole point) and a grown stat G
            // inside the current stat's tolerance window, and typed + growth = G - S + typed, so this
            // span holds every pair it accepts.
            const std::int64_t grown = typed + perLevel[i] * n;
            const std::int64_t current = CurrentScaled(run, i);
            if (screens == TScreens::Game) {
                if (grown < current - WholeStat || grown >= current + WholeStat + LevelTolerance[i])
                    return false;
                continue;
            }
            const std::int64_t highestChosen =
                run.CatchLevel == 1 ? typed + WholeStat - 1 : std::int64_t{bounds.UpperStats[i]} - 1;
            if (grown < current - LevelTolerance[i] - (highestChosen - typed) ||
                grown > current + WholeStat + LevelTolerance[i] + (typed - bounds.LowerStats[i]))
                return false;
        }
        bounds.AddPoints = {};
    } else {
        for (int i = 0; i < 5; ++i) {
            const std::int64_t upper =
                CurrentScaled(run, i) - perLevel[i] * n + WholeStat + LevelTolerance[i];
            bounds.UpperStats[i] = static_cast<std::int32_t>(upper);
            // Every add point takes at least its smallest other coefficient from the bound. The game
            // asks that to leave the typed stat; soundly it must leave the lower bound, which the fit
            // refuses to go below (above catch level 1 a tolerance below the typed stat).
            const std::int64_t least = screens == TScreens::Sound ? bounds.LowerStats[i] : InitialScaled(i);
            if (upper - MinOtherCoefficient[i] * AddPointBp * n < least)
                return false;
        }
    }
    // At catch level 1 the fits already keep each chosen stat inside its typed whole point.
    if (run.AddPointMode == 6)
        return FitAddPointsAtFirstRate(run, bounds, grades, screens);
    for (int r = 0; r < RatesTried(run); ++r)
        if (FitRandomPoints(run, bounds, grades, Rates[r], screens))
            return true;
    return false;
}

void TDownOstravo::AppendRow(const TRunContext& run, const TRetryParam& bounds, const TFive& grades) {
    const TFive maxima = run.SelectedDefine->Five();
    auto row = std::make_unique<TDownPetResult>();
    for (int a = 0; a < 5; ++a) {
        const int s = CatalogueToStat[a];
        row->Points[s] = grades[a];
        row->GradeDifferences()[s] = grades[a] - maxima[a];
        row->CatchStats()[s] = bounds.UpperStats[a];
        row->AddPoints()[s] = bounds.AddPoints[a];
        row->RandomPoints[s] = bounds.ChosenRandom[a];
    }
    row->MaxGradeSum = MaxGradeSum;
    Results.Add(std::move(row));
}

} // namespace ostravo
