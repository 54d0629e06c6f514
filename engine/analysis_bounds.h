// The bound algebra of the grade-drop analysis, shared by its grade loop and its fits: the stat
// formula inverted (from stats back to BP), the budgets of random and add points an attribute may
// hold, and whether the rows of the stat formula can still reach their bounds. Each bound only leaves
// out what the fits would refuse, so the searches skip work without changing a row.
//
// Five-value groups are in catalogue order, as in engine/analysis.h.
#pragma once

#include "engine/analysis.h"
#include "engine/growth_model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace ostravo::analysis {

inline constexpr std::int64_t WholeStat = 10000;      // stat units per whole stat point
inline constexpr std::int64_t AddPointBp = 1000;      // milli-BP one add point gives its attribute
inline constexpr std::int64_t RandomPointTotal = 10;  // random points handed out at the catch
inline constexpr std::int64_t SlackAllowance = 50000; // added to ToleranceSum for the slack limit
// A bound no row reaches.
inline constexpr std::int64_t Unbounded = std::int64_t{1} << 60;

using TWide = std::array<std::int64_t, 5>;

inline TWide Widen(const TFive& values) {
    TWide wide{};
    std::copy(values.begin(), values.end(), wide.begin());
    return wide;
}

// Catch-level stats of the grades alone at scale s.
inline TWide BaseStats(const TFive& grades, std::int64_t scale) {
    TWide stats{};
    for (int i = 0; i < 5; ++i) {
        stats[i] = StatBase;
        for (int j = 0; j < 5; ++j)
            stats[i] += std::int64_t{StatCoefficients[i][j]} * grades[j] * scale;
    }
    return stats;
}

// Stat i of `points` per attribute, without the base of 20.
inline std::int64_t RowSum(int i, const TFive& points) {
    std::int64_t sum = 0;
    for (int j = 0; j < 5; ++j)
        sum += StatCoefficients[i][j] * std::int64_t{points[j]};
    return sum;
}

inline bool GradesHaveGrowth(const TFive& grades) {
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

inline constexpr TInverse StatFormulaInverse = InvertStatFormula();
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
inline std::array<TRange, 5> CurrentBpRange(const TFive& currentScaled, const TFive& tolerance) {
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
inline TRange AddPointsWithin(const TRange& bp, std::int64_t rest, std::int64_t fewest, std::int64_t most) {
    return {std::max(fewest, CeilDiv(bp.low - rest, AddPointBp)),
            std::min(most, FloorDiv(bp.high - rest, AddPointBp))};
}

// Sets of reachable random-point sums 0..10 as bit masks: adding an attribute that may take any count
// in `counts` to the sums in `sums`.
inline constexpr std::uint32_t AllSums = (1u << (RandomPointTotal + 1)) - 1;
inline std::uint32_t AddCounts(std::uint32_t sums, std::uint32_t counts) {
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

inline void Stretch(TRange& range, std::int64_t low, std::int64_t high) {
    range = range.Empty() ? TRange{low, high} : TRange{std::min(range.low, low), std::max(range.high, high)};
}

inline TPointBudget Combine(const TPointBudget& a, const TPointBudget& b) {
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
inline TPointBudget AttributeBudget(const TRange& bp, std::int64_t scale, std::int32_t grade,
                                    std::int64_t levels, std::int64_t spent, std::int64_t fewest,
                                    std::int64_t most) {
    TPointBudget budget{};
    for (int x = 0; x <= RandomPointTotal; ++x) {
        const std::int64_t held = scale * (grade + x) + GrowthPerLevel[grade] * levels + spent;
        budget[x] = AddPointsWithin(bp, held, fewest, most);
    }
    return budget;
}

// Per attribute a, what the attributes from a on may hold together; past the last one, nothing.
using TSuffixBudgets = std::array<TPointBudget, 6>;
inline TSuffixBudgets SuffixBudgets(const std::array<TPointBudget, 5>& perAttribute) {
    TSuffixBudgets rest{};
    rest[5] = NoAttribute();
    for (int a = 4; a >= 0; --a)
        rest[a] = Combine(perAttribute[a], rest[a + 1]);
    return rest;
}

// Stretches `span` over every add-point range of `budget`.
inline void StretchOver(TRange& span, const TPointBudget& budget) {
    for (const TRange& range : budget)
        if (!range.Empty())
            Stretch(span, range.low, range.high);
}

// Of the random-point sums `sums`, those that the attributes behind `rest` can complete to ten points
// and `adds` add points.
inline std::uint32_t Completable(std::uint32_t sums, const TPointBudget& rest, std::int64_t adds) {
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
inline constexpr TSuffixCoefficients Suffix = MakeSuffixCoefficients();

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
inline bool RowsReachable(const TRowSums& sums, std::int64_t left, int next, const TRowBounds& bounds) {
    for (int r = 0; r < 6; ++r)
        if (sums[r] + left * Suffix.least[r][next] > bounds.high[r] ||
            sums[r] + left * Suffix.most[r][next] < bounds.low[r])
            return false;
    return true;
}

inline void AddToRows(TRowSums& sums, int attribute, std::int64_t points) {
    for (int r = 0; r < 6; ++r)
        sums[r] += Coefficient(r, attribute) * points;
}

// The distributions of `total` points with at least `fewest` on each attribute, walked in the
// order of the game's enumeration: ascending vitality, then strength, toughness and quickness, magic
// taking the rest. A prefix is skipped when no completion can keep every row inside `bounds`; since
// the skipped distributions could not pass, the first one `accept` takes is the first in that order.
template <typename Accept>
inline bool FirstDistribution(TTempParam& temp, const TFive& fewest, std::int64_t total,
                              const TRowBounds& bounds, Accept&& accept) {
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
inline bool FewestPairedPoints(Needed&& needed, std::int64_t unit, std::int64_t total, TFive& fewest) {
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
inline std::int64_t LeastCatchStat(std::int64_t upper, std::int64_t tolerance) {
    return upper - WholeStat - 2 * tolerance;
}

// A stat cut down to whole points, as the game's catch ranges are.
inline std::int64_t WholePoints(std::int64_t stat) {
    return stat / WholeStat * WholeStat;
}

} // namespace ostravo::analysis
