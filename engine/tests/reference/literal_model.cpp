/*
 * Implements the literal model pieces: coefficient extremes read off Formula, the point window,
 * the row test and the grade-drop enumeration. MatchStats derives Bp from points and scale, sets
 * the tolerances and hands the row to MatchBp. MatchBp recomputes the stats with Stat and nudges
 * Bp until every whole stat matches the target or a test fails. EnumerateDrops walks the grade
 * drops that fit a matched row and adds up DropWeight over their random-point distributions.
 */
#include "engine/tests/reference/literal_model.h"

#include "engine/calculator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace ostravo::testing::literal {

namespace {

// Positions of the stat-order fields of a row in catalogue order: vitality/HP, strength/attack,
// toughness/defence, quickness/agility, magic/MP.
constexpr int StatOrderOf[5] = {0, 2, 3, 4, 1};

// Catalogue slot a reads stat-order field StatOrderOf[a]: vitality from 0 (HP), strength from 2,
// toughness from 3, quickness from 4 and magic from 1 (MP).
TWide ToCatalogue(const TFive& statOrder) {
    TWide v{};
    for (int a = 0; a < 5; ++a)
        v[a] = statOrder[StatOrderOf[a]];
    return v;
}

// The whole target stats in catalogue order.
TWide Targets(const TRunContext& run) {
    const TFive target = run.TargetInCatalogueOrder();
    return {target[0], target[1], target[2], target[3], target[4]};
}

} // namespace

std::int64_t Own(int stat) {
    return Formula[stat][stat];
}
// For the HP row {80, 20, 30, 30, 10}, Own gives 80, MostOther gives 30 and LeastOther gives 10.
std::int64_t MostOther(int stat) {
    std::int64_t most = 0;
    for (int j = 0; j < 5; ++j)
        if (j != stat)
            most = std::max(most, Formula[stat][j]);
    return most;
}
std::int64_t LeastOther(int stat) {
    std::int64_t least = INT64_MAX;
    for (int j = 0; j < 5; ++j)
        if (j != stat)
            least = std::min(least, Formula[stat][j]);
    return least;
}

TWindow PointWindow(std::int32_t stat, double q, double m) {
    // For example, stat 100 with q = 1.6 and m = 0.38 gives d = (80 - 38) / 1.6 = 26.25 and f =
    // 26, so the window is {14, 38}.
    const double d = ((stat - 20.0) - m * 100.0) / q;
    const auto f = static_cast<std::int64_t>(std::floor(d));
    return {std::max<std::int64_t>(0, f - 12), f + 12};
}

bool MatchBp(const TRunContext& run, TPet& row) {
    const TWide target = Targets(run);
    std::set<TFive> tried;
    for (;;) {
        // Stats in the order HP, MP, attack, defence, agility, each stored before its test.
        const TWide bp = ToCatalogue(row.Bp);
        TWide stats{};
        // A stat outside [target times 10000 minus the tolerance, target times 10000 plus 10000
        // plus the tolerance) fails at once. The stats of a failing row keep the values computed
        // up to that point.
        for (int stat : {0, 4, 1, 2, 3}) {
            stats[stat] = Stat(stat, bp);
            row.Stats[StatOrderOf[stat]] = Narrow32(stats[stat]);
            const std::int64_t tolerance = row.Tolerance[StatOrderOf[stat]];
            if (stats[stat] < target[stat] * 10000 - tolerance ||
                stats[stat] >= target[stat] * 10000 + 10000 + tolerance)
                return false;
        }
        const std::int64_t drop = row.TotalDrop();
        if (drop < 0 || drop > 20)
            return false;
        bool nudged = false;
        // Only the first stat, in this order, whose whole part differs is nudged, by 10 milli-BP
        // on its own attribute. For example, HP reading 99 against a target of 100 adds 10 to the
        // vitality Bp. The loop then recomputes every stat.
        for (int stat : {0, 4, 1, 2, 3}) {
            const std::int64_t whole = stats[stat] / 10000;
            if (whole == target[stat])
                continue;
            // A Bp nudged once already means the nudges run in a circle that never matches.
            if (!tried.insert(row.Bp).second)
                return false;
            row.Bp[StatOrderOf[stat]] += whole < target[stat] ? 10 : -10;
            nudged = true;
            break;
        }
        if (!nudged)
            return true;
    }
}

bool MatchStats(const TRunContext& run, TOtherPetResult& row) {
    for (int s = 0; s < 5; ++s)
        row.Bp[s] = Narrow32(std::int64_t{row.Points[s]} * row.Scale);
    // Above catch level 1 the tolerances are set in stat order (HP, MP, attack, defence, agility).
    // At catch level 1 the row's own Tolerance stays.
    if (run.CatchLevel != 1)
        row.Tolerance = {1700, 1700, 370, 400, 260};
    return MatchBp(run, row);
}

std::int64_t DropWeight(const TWide& counts) {
    // The partitions of ten into at most five parts, largest part first, in ascending order, each
    // with its number of orderings of the ten points: 10! / (r1! r2! r3! r4! r5!).
    struct TPartition {
        TWide parts;
        std::int64_t weight;
    };
    // Built once: parts are non-increasing, so each partition appears once, which gives 30 rows.
    // Each weight divides 10! by the factorial of every part.
    static const std::vector<TPartition> partitions = [] {
        std::vector<TPartition> all;
        std::function<void(TWide&, int, std::int64_t, std::int64_t)> build =
            [&](TWide& parts, int at, std::int64_t left, std::int64_t largest) {
                if (at == 5) {
                    if (left == 0) {
                        std::int64_t weight = 3628800; // 10!
                        for (std::int64_t part : parts)
                            for (std::int64_t k = 2; k <= part; ++k)
                                weight /= k;
                        all.push_back({parts, weight});
                    }
                    return;
                }
                for (std::int64_t part = 0; part <= std::min(left, largest); ++part) {
                    parts[at] = part;
                    build(parts, at + 1, left - part, part);
                }
            };
        TWide parts{};
        build(parts, 0, 10, 10);
        std::sort(all.begin(), all.end(),
                  [](const TPartition& a, const TPartition& b) { return a.parts < b.parts; });
        return all;
    }();
    TWide sorted = counts;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    // The row moves forward until each of its parts, in turn, is not below the sorted count. For
    // example, {1,3,2,3,1} sorts to {3,3,2,1,1}: the first row with a leading 3 is {3,2,2,2,1}, it
    // moves to {3,3,2,1,1} and stops there, giving 10! / (3! 3! 2!) = 50400.
    std::size_t row = 0;
    for (int j = 0; j < 5; ++j)
        while (row + 1 < partitions.size() && sorted[j] > partitions[row].parts[j])
            ++row;
    return partitions[row].weight;
}

int EnumerateDrops(TPet& row, const TPetDefine& species) {
    const TWide points = ToCatalogue(row.GetPoints());
    const TWide maxima = {species.Vit, species.Str, species.Tgh, species.Qui, species.Mgc};
    const std::int64_t total = row.TotalDrop();
    std::int64_t weight = 0;
    int count = 0;
    TWide d{};
    // All 5^5 drop vectors with each drop from 0 to 4 are tried, and only those adding up to the
    // row's total drop count.
    for (d[0] = 0; d[0] <= 4; ++d[0])
        for (d[1] = 0; d[1] <= 4; ++d[1])
            for (d[2] = 0; d[2] <= 4; ++d[2])
                for (d[3] = 0; d[3] <= 4; ++d[3])
                    for (d[4] = 0; d[4] <= 4; ++d[4]) {
                        if (d[0] + d[1] + d[2] + d[3] + d[4] != total)
                            continue;
                        TWide random{};
                        bool fits = true;
                        std::int64_t sum = 0;
                        for (int a = 0; a < 5; ++a) {
                            // The random points are what remains after the dropped grade. A vector
                            // fits only when none is negative and they add up to at most ten.
                            random[a] = points[a] - (maxima[a] - d[a]);
                            fits = fits && random[a] >= 0;
                            sum += random[a];
                        }
                        if (!fits || sum > 10)
                            continue;
                        weight += DropWeight(random);
                        ++count;
                    }
    row.TotalWeight = Narrow32(weight);
    return count;
}

} // namespace ostravo::testing::literal
