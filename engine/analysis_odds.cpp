#include "engine/analysis_odds.h"

#include "engine/analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace ostravo {

namespace {

constexpr std::int64_t WholeStat = 10000;      // stat units per whole stat point
constexpr std::int64_t AddPointBp = 1000;      // milli-BP one add point gives its attribute
constexpr std::int32_t RandomPointTotal = 10;  // random points handed out at the catch
constexpr std::int64_t SlackAllowance = 50000; // added to ToleranceSum for the fits' slack limit
constexpr double NoWeight = -std::numeric_limits<double>::infinity();

// A sum of numbers held as logarithms, without leaving the range of a double.
class TLogSum {
  public:
    void Add(double logValue) {
        if (logValue == NoWeight)
            return;
        if (logValue > top_) {
            sum_ = sum_ * std::exp(top_ - logValue) + 1;
            top_ = logValue;
        } else {
            sum_ += std::exp(logValue - top_);
        }
    }
    double Log() const { return sum_ == 0 ? NoWeight : top_ + std::log(sum_); }

  private:
    double top_ = NoWeight;
    double sum_ = 0;
};

// What one run asks of every explanation, per stat in catalogue order: the fits' rule (each catch-level
// stat inside its bounds, each grown stat inside its current stat's tolerance window, at catch level 1
// with typed stats each catch-level stat inside its typed whole point, the slack within its limit).
struct TRunBounds {
    std::int64_t levels = 0;
    bool mixed = false;
    TFive addMode{}; // the add points' milli-BP over the levels gained when they all go to one attribute
    std::array<std::int64_t, 5> current{};
    std::array<std::int64_t, 5> tolerance{};
    std::int64_t slackLimit = 0;
    bool withInitial = false;
    bool typedAtCatch = false;
    std::array<std::int64_t, 5> typed{}; // the typed catch-level stats
    std::array<std::int64_t, 5> lower{}; // the least catch-level stat the fits take
};

// One attribute's share of an explanation: random points, add points, what they add to its BP
// (milli-BP) and ln of 1 / (random! adds!), its part of the spread's weight.
struct TChoice {
    std::int32_t random;
    std::int64_t adds;
    std::int64_t bp;
    double logWeight;
};

// The grade combination's explanations at one scale, as bounds on what the random and add points add.
// Per stat i, with c the catch-level stat less the grades' own and v that plus what the add points of
// mixed spending add: cLow <= c <= cHigh, vLow <= v <= vHigh, and the sum of v at least vSumLow.
struct TRateBounds {
    std::int64_t scale = 0;
    std::array<std::int64_t, 5> cLow{}, cHigh{}, vLow{}, vHigh{};
    std::int64_t vSumLow = 0;
};

TRateBounds BoundsAt(const TRunBounds& run, const TFive& grades, std::int64_t scale) {
    TRateBounds b;
    b.scale = scale;
    std::int64_t sumUpper = 0;
    for (int i = 0; i < 5; ++i) {
        std::int64_t gradeStat = StatBase;
        std::int64_t growth = 0;
        for (int j = 0; j < 5; ++j) {
            gradeStat += std::int64_t{StatCoefficients[i][j]} * grades[j] * scale;
            growth += StatCoefficients[i][j] *
                      (std::int64_t{GrowthPerLevel[grades[j]]} * run.levels + run.addMode[j]);
        }
        // The catch-level stat's exclusive upper bound, the add points of mixed spending not yet taken
        // away.
        const std::int64_t upper = run.withInitial && !run.mixed
                                       ? run.typed[i] + run.tolerance[i] + WholeStat
                                       : run.current[i] - growth + WholeStat + run.tolerance[i];
        b.cLow[i] = run.lower[i] - gradeStat;
        b.cHigh[i] = run.typedAtCatch ? run.lower[i] + WholeStat - 1 - gradeStat
                                      : std::numeric_limits<std::int64_t>::max() / 4;
        b.vLow[i] = run.current[i] - run.tolerance[i] - gradeStat - growth;
        b.vHigh[i] = std::min(upper - 1, run.current[i] + WholeStat + run.tolerance[i] - growth) - gradeStat;
        sumUpper += upper - gradeStat;
    }
    b.vSumLow = sumUpper - run.slackLimit;
    return b;
}

// Per attribute, the milli-BP the points may add, narrowed by the stat windows from what the others
// may add until nothing changes: every accepted explanation lies inside. Empty ranges when none can.
struct TBox {
    std::array<std::int64_t, 5> low{}, high{};
    bool empty = false;
};

TBox PropagateBox(const TRateBounds& b, std::int64_t total) {
    TBox box;
    box.high.fill(total);
    for (bool changed = true; changed && !box.empty;) {
        changed = false;
        for (int j = 0; j < 5 && !box.empty; ++j) {
            std::int64_t low = box.low[j];
            std::int64_t high = box.high[j];
            std::int64_t othersLow = 0;
            std::int64_t othersHigh = 0;
            for (int k = 0; k < 5; ++k)
                if (k != j) {
                    othersLow += box.low[k];
                    othersHigh += box.high[k];
                }
            // Every point goes somewhere: the attributes add `total` together.
            low = std::max(low, total - othersHigh);
            high = std::min(high, total - othersLow);
            for (int i = 0; i < 5; ++i) {
                std::int64_t restLow = 0;
                std::int64_t restHigh = 0;
                for (int k = 0; k < 5; ++k)
                    if (k != j) {
                        restLow += StatCoefficients[i][k] * box.low[k];
                        restHigh += StatCoefficients[i][k] * box.high[k];
                    }
                low = std::max(low, CeilDiv(b.vLow[i] - restHigh, StatCoefficients[i][j]));
                high = std::min(high, FloorDiv(b.vHigh[i] - restLow, StatCoefficients[i][j]));
            }
            if (low > high)
                box.empty = true;
            else if (low != box.low[j] || high != box.high[j]) {
                box.low[j] = low;
                box.high[j] = high;
                changed = true;
            }
        }
    }
    return box;
}

// ln of the ways the ten random points fall into one count per attribute, less ln 10!.
const std::array<double, RandomPointTotal + 1>& LogRandomFactorials() {
    static const std::array<double, RandomPointTotal + 1> table = [] {
        std::array<double, RandomPointTotal + 1> t{};
        for (int k = 0; k <= RandomPointTotal; ++k)
            t[k] = -LogFactorial(k);
        return t;
    }();
    return table;
}

// ln of the sum over a = first..last of 1 / (a! (total - a)!): the add points two attributes share,
// weighed as the multinomial weighs them. The terms rise to a peak at total / 2 and fall away from it,
// so the sum starts there and walks outwards by the ratio of neighbouring terms, stopping where the
// rest can no longer change a double.
double LogPairSum(std::int64_t total, std::int64_t first, std::int64_t last) {
    const std::int64_t peak = std::clamp(total / 2, first, last);
    double sum = 1;
    double term = 1;
    for (std::int64_t a = peak; a < last; ++a) {
        term *= static_cast<double>(total - a) / static_cast<double>(a + 1);
        sum += term;
        if (term < sum * 1e-20)
            break;
    }
    term = 1;
    for (std::int64_t a = peak; a > first; --a) {
        term *= static_cast<double>(a) / static_cast<double>(total - a + 1);
        sum += term;
        if (term < sum * 1e-20)
            break;
    }
    return std::log(sum) - LogFactorial(peak) - LogFactorial(total - peak);
}

// ln of the sum, over every explanation the fits accept within the bounds `b` of one grade combination
// and rate, of 1 / (the product of the random and add points' factorials): with the model's constant
// factors (LogSpreadWeight) the chance of the explanations together.
double LogExplanations(const TRunBounds& run, const TRateBounds& b) {
    const std::int64_t scale = b.scale;
    const std::int64_t adds = run.mixed ? run.levels : 0;
    const TBox box = PropagateBox(b, scale * RandomPointTotal + AddPointBp * adds);
    if (box.empty)
        return NoWeight;
    const auto& logRandom = LogRandomFactorials();
    // Per attribute the (random, add) pairs whose BP lies in its box.
    std::array<std::vector<TChoice>, 5> choices;
    for (int j = 0; j < 5; ++j) {
        for (std::int32_t r = 0; r <= RandomPointTotal; ++r) {
            const std::int64_t first = std::max<std::int64_t>(0, CeilDiv(box.low[j] - scale * r, AddPointBp));
            const std::int64_t last = std::min(adds, FloorDiv(box.high[j] - scale * r, AddPointBp));
            for (std::int64_t a = first; a <= last; ++a)
                choices[j].push_back({r, a, scale * r + AddPointBp * a, logRandom[r] - LogFactorial(a)});
        }
        if (choices[j].empty())
            return NoWeight;
        std::sort(choices[j].begin(), choices[j].end(),
                  [](const TChoice& x, const TChoice& y) { return x.bp < y.bp; });
    }
    // The walk is a convolution over the attributes that carries the points spent and what they add to
    // every stat, since the stat windows join the attributes. The attribute with the most pairs goes
    // last: the points left over decide its pair.
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return choices[x].size() < choices[y].size(); });
    // What the attributes from position p of the order on may add to each stat, and hold of points.
    std::array<std::array<std::int64_t, 5>, 6> vRestLow{}, vRestHigh{};
    std::array<std::int64_t, 6> randomLow{}, randomHigh{}, addsLow{}, addsHigh{};
    for (int p = 4; p >= 0; --p) {
        const int j = order[static_cast<std::size_t>(p)];
        std::int64_t rl = RandomPointTotal, rh = 0, al = adds, ah = 0;
        for (const TChoice& choice : choices[j]) {
            rl = std::min<std::int64_t>(rl, choice.random);
            rh = std::max<std::int64_t>(rh, choice.random);
            al = std::min(al, choice.adds);
            ah = std::max(ah, choice.adds);
        }
        randomLow[p] = randomLow[p + 1] + rl;
        randomHigh[p] = randomHigh[p + 1] + rh;
        addsLow[p] = addsLow[p + 1] + al;
        addsHigh[p] = addsHigh[p + 1] + ah;
        for (int i = 0; i < 5; ++i) {
            vRestLow[p][i] = vRestLow[p + 1][i] + StatCoefficients[i][j] * box.low[j];
            vRestHigh[p][i] = vRestHigh[p + 1][i] + StatCoefficients[i][j] * box.high[j];
        }
    }

    TLogSum sum;
    std::array<std::int64_t, 5> v{};
    std::array<std::int64_t, 5> c{};
    // Without typed catch-level stats the catch-level stats have no bound of their own to check.
    const bool catchBounded = run.withInitial;
    const int lastAttribute = order[4];
    // The last two attributes share what is left: with R random and A add points left, their BP add up
    // to S = scale R + K A, so every stat window, and the stats' sum, bounds the BP of the first of them
    // alone. Per random count the add counts that fit then form one range, whose weights sum in one
    // pass (LogPairSum) instead of one check of every stat per explanation: long mixed runs have
    // millions of these.
    const int secondLast = order[3];
    auto lastTwo = [&](std::int64_t randomLeft, std::int64_t addsLeft, double logWeight) {
        const int j = secondLast;
        const int k = lastAttribute;
        const std::int64_t together = scale * randomLeft + AddPointBp * addsLeft;
        std::int64_t low = box.low[j];
        std::int64_t high = box.high[j];
        std::int64_t sumBase = 0;
        std::int64_t sumSlope = 0;
        // bp must satisfy slope * bp >= atLeast and slope * bp <= atMost.
        auto bound = [&](std::int64_t slope, std::int64_t atLeast, std::int64_t atMost) {
            if (slope > 0) {
                low = std::max(low, CeilDiv(atLeast, slope));
                high = std::min(high, FloorDiv(atMost, slope));
            } else if (slope < 0) {
                low = std::max(low, CeilDiv(-atMost, -slope));
                high = std::min(high, FloorDiv(-atLeast, -slope));
            } else if (atLeast > 0 || atMost < 0) {
                high = low - 1;
            }
        };
        for (int i = 0; i < 5; ++i) {
            low = std::max(low, CeilDiv(b.vLow[i] - v[i] - vRestHigh[4][i], StatCoefficients[i][j]));
            high = std::min(high, FloorDiv(b.vHigh[i] - v[i] - vRestLow[4][i], StatCoefficients[i][j]));
            const std::int64_t slope = StatCoefficients[i][j] - StatCoefficients[i][k];
            const std::int64_t fixed = v[i] + StatCoefficients[i][k] * together;
            bound(slope, b.vLow[i] - fixed, b.vHigh[i] - fixed);
            sumBase += fixed;
            sumSlope += slope;
        }
        bound(sumSlope, b.vSumLow - sumBase, std::numeric_limits<std::int64_t>::max() / 2);
        if (low > high)
            return;
        const std::int64_t randomFirst = std::max<std::int64_t>(0, randomLeft - randomHigh[4]);
        const std::int64_t randomLast = std::min<std::int64_t>(RandomPointTotal, randomLeft - randomLow[4]);
        for (std::int64_t r = randomFirst; r <= randomLast; ++r) {
            const std::int64_t rLast = randomLeft - r;
            if (catchBounded) {
                bool inside = true;
                for (int i = 0; i < 5 && inside; ++i) {
                    const std::int64_t ci =
                        c[i] + StatCoefficients[i][j] * scale * r + StatCoefficients[i][k] * scale * rLast;
                    inside = ci >= b.cLow[i] && ci <= b.cHigh[i];
                }
                if (!inside)
                    continue;
            }
            const std::int64_t aFirst =
                std::max({std::int64_t{0}, CeilDiv(low - scale * r, AddPointBp), addsLeft - addsHigh[4]});
            const std::int64_t aLast =
                std::min({adds, addsLeft, FloorDiv(high - scale * r, AddPointBp), addsLeft - addsLow[4]});
            if (aFirst > aLast)
                continue;
            sum.Add(logWeight + logRandom[static_cast<std::size_t>(r)] +
                    logRandom[static_cast<std::size_t>(rLast)] + LogPairSum(addsLeft, aFirst, aLast));
        }
    };
    auto walk = [&](auto& self, int p, std::int64_t randomLeft, std::int64_t addsLeft,
                    double logWeight) -> void {
        if (p == 3) {
            lastTwo(randomLeft, addsLeft, logWeight);
            return;
        }
        const int j = order[static_cast<std::size_t>(p)];
        // The BP this attribute may add for every stat to stay reachable by the attributes behind it;
        // the pairs are sorted by BP, so only those in between are tried.
        std::int64_t low = box.low[j];
        std::int64_t high = box.high[j];
        for (int i = 0; i < 5; ++i) {
            low = std::max(low, CeilDiv(b.vLow[i] - v[i] - vRestHigh[p + 1][i], StatCoefficients[i][j]));
            high = std::min(high, FloorDiv(b.vHigh[i] - v[i] - vRestLow[p + 1][i], StatCoefficients[i][j]));
        }
        const auto first =
            std::lower_bound(choices[j].begin(), choices[j].end(), low,
                             [](const TChoice& choice, std::int64_t bp) { return choice.bp < bp; });
        for (auto choice = first; choice != choices[j].end() && choice->bp <= high; ++choice) {
            const std::int64_t nextRandom = randomLeft - choice->random;
            const std::int64_t nextAdds = addsLeft - choice->adds;
            if (nextRandom < randomLow[p + 1] || nextRandom > randomHigh[p + 1] ||
                nextAdds < addsLow[p + 1] || nextAdds > addsHigh[p + 1])
                continue;
            for (int i = 0; i < 5; ++i)
                v[i] += StatCoefficients[i][j] * choice->bp;
            if (catchBounded)
                for (int i = 0; i < 5; ++i)
                    c[i] += StatCoefficients[i][j] * scale * choice->random;
            self(self, p + 1, nextRandom, nextAdds, logWeight + choice->logWeight);
            for (int i = 0; i < 5; ++i)
                v[i] -= StatCoefficients[i][j] * choice->bp;
            if (catchBounded)
                for (int i = 0; i < 5; ++i)
                    c[i] -= StatCoefficients[i][j] * scale * choice->random;
        }
    };
    walk(walk, 0, RandomPointTotal, adds, 0.0);
    return sum.Log();
}

TRunBounds RunBoundsOf(const TDownOstravo& search, const TRunContext& run) {
    TRunBounds bounds;
    bounds.levels = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    bounds.mixed = run.AddPointMode == 6;
    if (run.AddPointMode >= 0 && run.AddPointMode <= 4)
        bounds.addMode[run.AddPointMode] = static_cast<std::int32_t>(bounds.levels * AddPointBp);
    bounds.withInitial = search.HasInitialStats;
    bounds.typedAtCatch = search.HasInitialStats && run.CatchLevel == 1;
    bounds.slackLimit = std::int64_t{search.ToleranceSum} + SlackAllowance;
    for (int i = 0; i < 5; ++i) {
        bounds.current[i] = search.CurrentScaled(run, i);
        bounds.tolerance[i] = search.LevelTolerance[i];
        if (search.HasInitialStats) {
            bounds.typed[i] = search.InitialScaled(i);
            bounds.lower[i] = bounds.typed[i] - (run.CatchLevel == 1 ? 0 : bounds.tolerance[i]);
        }
    }
    return bounds;
}

} // namespace

double LogFactorial(std::int64_t n) {
    // Not std::lgamma: glibc's writes the process-wide sign `signgam`, a data race when several runs
    // weigh their rows at once. Exact sums up to a pet's levels, Stirling's series (error below 1e-10)
    // beyond.
    static const std::array<double, 257> exact = [] {
        std::array<double, 257> sums{};
        for (std::size_t k = 2; k < sums.size(); ++k)
            sums[k] = sums[k - 1] + std::log(static_cast<double>(k));
        return sums;
    }();
    if (n < static_cast<std::int64_t>(exact.size()))
        return exact[static_cast<std::size_t>(std::max<std::int64_t>(n, 0))];
    const auto x = static_cast<double>(n);
    return x * std::log(x) - x + 0.5 * std::log(2 * std::numbers::pi * x) + 1 / (12 * x) -
           1 / (360 * x * x * x);
}

double LogSpreadWeight(const TFive& random, const TFive& addPoints, std::int64_t levels, bool mixed) {
    // The ways of the random points, as DropWeight counts them.
    double logWeight = LogFactorial(RandomPointTotal);
    for (const std::int32_t points : random)
        logWeight -= LogFactorial(points);
    // In mixed spending a level's add point goes to one of five attributes alike.
    if (mixed) {
        logWeight += LogFactorial(levels) - static_cast<double>(levels) * std::log(5.0);
        for (const std::int32_t points : addPoints)
            logWeight -= LogFactorial(points);
    }
    return logWeight;
}

void WeighAnalysisRows(TDownOstravo& search, const TRunContext& run,
                       const std::function<void()>& betweenRows) {
    const int count = search.Results.Count();
    if (count == 0)
        return;
    const TRunBounds bounds = RunBoundsOf(search, run);
    // At catch level 1 the scale is the base whatever the rate: one rate stands for all.
    const int rates = run.CatchLevel == 1 ? 1 : static_cast<int>(Rates.size());
    std::vector<double> logWeights(static_cast<std::size_t>(count), NoWeight);
    auto weigh = [&](int r) {
        betweenRows();
        const auto& row = dynamic_cast<const TDownPetResult&>(search.Results.Items(r));
        TFive grades{};
        for (int a = 0; a < 5; ++a)
            grades[a] = row.Points[CatalogueToStat[a]];
        TLogSum sum;
        for (int k = 0; k < rates; ++k)
            sum.Add(LogExplanations(
                bounds,
                BoundsAt(bounds, grades, search.Base + std::int64_t{Rates[k]} * (run.CatchLevel - 1))));
        logWeights[static_cast<std::size_t>(r)] = sum.Log();
        return sum.Log() != NoWeight;
    };
    // Grades above the maxima are outside the model: they count only when nothing else explains the
    // pet, and are not weighed otherwise.
    bool anyWithinMaxima = false;
    for (int r = 0; r < count; ++r)
        if (!search.Results.Items(r).HasExcessGrade() && weigh(r))
            anyWithinMaxima = true;
    if (!anyWithinMaxima)
        for (int r = 0; r < count; ++r)
            if (search.Results.Items(r).HasExcessGrade())
                weigh(r);
    TLogSum total;
    for (const double logWeight : logWeights)
        total.Add(logWeight);
    for (int r = 0; r < count; ++r) {
        auto& row = dynamic_cast<TDownPetResult&>(search.Results.Items(r));
        const double logWeight = logWeights[static_cast<std::size_t>(r)];
        row.Share = logWeight == NoWeight ? 0.0 : std::exp(logWeight - total.Log());
    }
}

TProbe ProbeOf(const TOstravo& calc, const TRunInputs& inputs, int rows) {
    if (rows < 1)
        return {};
    TProbe probe{rows, 0};
    if (!inputs.analysis) {
        // The prediction weighs its rows itself: every row holds the sum over the run.
        probe.weight = static_cast<double>(calc.Results.Items(0).WeightSum);
        return probe;
    }
    // In mixed spending a row also holds the add points it found, one per level gained, each given to
    // one attribute: their distribution is as likely as the ways the levels' points produce it.
    const bool mixed = inputs.addPointMode == 6;
    const auto levels = std::int64_t{inputs.currentLevel} - inputs.catchLevel;
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TDownPetResult&>(*item);
        probe.weight += std::exp(LogSpreadWeight(row.RandomPoints, row.AddPoints, levels, mixed));
    }
    return probe;
}

} // namespace ostravo
