/*
 * Checks the shipped grade-drop analysis against a brute-force version that tries every candidate.
 * Calculate sets the per-stat level tolerances and then hands over to TOstravo::Calculate, which
 * drives the Search overrides. Each search sends every grade combination through
 * ForEachCombination. Its screen tests catch ranges and then calls FitAddPoints and/or
 * FitRandomPoints, which enumerate point distributions with Distribute and write the first one
 * accepted into a TRetryParam that ForEachCombination shares across all combinations and copies
 * into a result row. The free functions at the end build a pet forward, turn it into an analysis
 * case and run context, and load the calculator before calculating.
 */
#include "engine/tests/reference/analysis_reference.h"

#include "engine/tests/reference/literal_model.h"

#include <algorithm>
#include <vector>

namespace ostravo::testing {

namespace {

using TWide = std::array<std::int64_t, 5>;

// The stats of attribute points at a scale (points times scale are the BP), catalogue order.
TWide StatsOf(const TWide& points, std::int64_t scale) {
    // Every stat starts at 200000 stat units, the 20 whole points of the formula at 10000 units
    // each. Each point adds Formula[i][j] times the scale. With all points zero, every stat is
    // 200000.
    TWide stats{};
    for (int i = 0; i < 5; ++i) {
        stats[i] = 200000;
        for (int j = 0; j < 5; ++j)
            stats[i] += literal::Formula[i][j] * points[j] * scale;
    }
    return stats;
}

TWide Widen(const TFive& v) {
    return {v[0], v[1], v[2], v[3], v[4]};
}

// Every way to add `left` points to `counts`: vitality outermost, magic takes the rest.
template <typename Visit> bool Distribute(TWide& counts, int attribute, std::int64_t left, Visit& visit) {
    if (attribute == 4) {
        counts[4] += left;
        const bool stop = visit(counts);
        counts[4] -= left;
        return stop;
    }
    for (std::int64_t extra = 0; extra <= left; ++extra) {
        counts[attribute] += extra;
        const bool stop = Distribute(counts, attribute + 1, left - extra, visit);
        counts[attribute] -= extra;
        if (stop)
            return true;
    }
    return false;
}

// One random-point distribution that passed the bound test: its stats at catch, its random points,
// and the sum over stats of UpperStats minus the stat.
struct TCandidate {
    TWide stats;
    TWide random;
    std::int64_t slack;
};

} // namespace

std::int64_t TLiteralDownOstravo::Scale(const TRunContext& run, std::int32_t rate) const {
    // At catch level 1 the rate drops out and the scale is Base. For example, rate 45 at catch
    // level 3 gives Base + 90.
    return Base + std::int64_t{rate} * (run.CatchLevel - std::int64_t{1});
}

int TLiteralDownOstravo::Calculate(const TRunContext& run) {
    // n is the number of levels gained. Each tolerance is n times its per-ten-levels figure
    // divided by 10, never below 1000. For example, HP with n = 20 gives 3400, and n = 5 gives
    // 850, which is raised to 1000. These must be set before the base Calculate runs, because the
    // fits and screens read them.
    const std::int64_t n = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    const std::int64_t perTen[5] = {1700, 370, 400, 260, 1700};
    ToleranceSum = 0;
    for (int i = 0; i < 5; ++i) {
        LevelTolerance[i] = static_cast<std::int32_t>(std::max<std::int64_t>(1000, n * perTen[i] / 10));
        ToleranceSum += LevelTolerance[i];
    }
    return TOstravo::Calculate(run);
}

TCatchRange TLiteralDownOstravo::CatchRange(const TRunContext& run, const TFive& grades, int stat,
                                            std::int32_t rate) const {
    TWide low = Widen(grades);
    TWide high = Widen(grades);
    // The low end puts all ten random points on the attribute with the smallest coefficient for
    // this stat in Formula (magic, or vitality for the magic-row stat). The high end puts all ten
    // on the stat's own attribute. Both ends are truncated down to whole-point multiples of 10000.
    low[stat == 4 ? 0 : 4] += 10;
    high[stat] += 10;
    const std::int64_t lo = StatsOf(low, Scale(run, rate))[stat];
    const std::int64_t hi = StatsOf(high, Scale(run, rate))[stat];
    return {static_cast<std::int32_t>(lo / 10000 * 10000), static_cast<std::int32_t>(hi / 10000 * 10000)};
}

bool TLiteralDownOstravo::FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                          std::int32_t rate) const {
    const std::int64_t s = Scale(run, rate);
    const TWide b = StatsOf(Widen(grades), s);
    // m[i] is a floor on the random points of attribute i. It is the room under UpperStats after
    // removing the grade-only stat, one whole point, the tolerance and what ten points on the
    // strongest other attribute could add, divided by how much more an own point gives than that
    // other point. Negative room becomes 0. If the floors add up past ten points, no distribution
    // can fit.
    TWide m{};
    std::int64_t sum = 0;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t x =
            bounds.UpperStats[i] - b[i] - 10000 - LevelTolerance[i] - literal::MostOther(i) * s * 10;
        m[i] = std::max<std::int64_t>(0, x / ((literal::Own(i) - literal::MostOther(i)) * s));
        sum += m[i];
        if (sum > 10)
            return false;
    }
    std::vector<TCandidate> candidates;
    candidates.reserve(1001);
    // Keeps each distribution whose stats all lie in [LowerStats, UpperStats) and whose total
    // slack is at most ToleranceSum + 50000. It always answers false, so Distribute visits all of
    // them and the candidates stay in enumeration order.
    auto collect = [&](const TWide& r) {
        TWide points = Widen(grades);
        for (int j = 0; j < 5; ++j)
            points[j] += r[j];
        const TWide stats = StatsOf(points, s);
        std::int64_t slack = 0;
        for (int i = 0; i < 5; ++i) {
            if (stats[i] < bounds.LowerStats[i] || stats[i] >= bounds.UpperStats[i])
                return false;
            slack += bounds.UpperStats[i] - stats[i];
        }
        if (slack <= ToleranceSum + std::int64_t{50000})
            candidates.push_back({stats, r, slack});
        return false;
    };
    TWide counts = m;
    // Only the points left over after the floors are distributed, so every distribution visited
    // respects m.
    Distribute(counts, 0, 10 - sum, collect);
    if (candidates.empty())
        return false;

    const std::int64_t n = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    // a holds the add-point BP in milli-BP. A fixed mode 0 to 4 puts all n points on one
    // attribute, mode 6 uses the AddPoints that FitAddPoints wrote into bounds, and any other mode
    // adds nothing.
    TWide a{};
    for (int j = 0; j < 5; ++j)
        if (run.AddPointMode >= 0 && run.AddPointMode <= 4)
            a[j] = j == run.AddPointMode ? n * 1000 : 0;
        else if (run.AddPointMode == 6)
            a[j] = bounds.AddPoints[j] * std::int64_t{1000};
    // Each candidate is grown by n levels of its grades' growth plus the add points. It must land
    // within a tolerance of the current stats, and with typed initial stats at catch level 1 its
    // catch stats must also lie within one whole point above LowerStats. The first candidate to
    // pass writes its exact catch stats over UpperStats, together with its random points and
    // slack.
    for (const TCandidate& c : candidates) {
        bool chosen = true;
        for (int i = 0; i < 5 && chosen; ++i) {
            std::int64_t grown = c.stats[i];
            for (int j = 0; j < 5; ++j)
                grown += literal::Formula[i][j] * (GrowthPerLevel[grades[j]] * n + a[j]);
            chosen = bounds.CurrentScaled[i] - LevelTolerance[i] <= grown &&
                     grown <= bounds.CurrentScaled[i] + std::int64_t{10000} + LevelTolerance[i];
            if (HasInitialStats && run.CatchLevel == 1)
                chosen = chosen && bounds.LowerStats[i] <= c.stats[i] &&
                         c.stats[i] < bounds.LowerStats[i] + std::int64_t{10000};
        }
        if (chosen) {
            for (int i = 0; i < 5; ++i) {
                bounds.UpperStats[i] = static_cast<std::int32_t>(c.stats[i]);
                bounds.ChosenRandom[i] = static_cast<std::int32_t>(c.random[i]);
            }
            bounds.Slack = static_cast<std::int32_t>(c.slack);
            return true;
        }
    }
    return false;
}

bool TLiteralDownOstravo::FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                                       std::int32_t rate) const {
    const std::int64_t n = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    const std::int64_t s = Scale(run, rate);
    const TWide b = StatsOf(Widen(grades), s);
    TWide m{};
    std::int64_t sum = 0;
    // Works like the random-point floors, but the base also assumes all ten random points on the
    // stat's own attribute. The other attributes can add at most MostOther times 1000 per level
    // over n levels. If the floors exceed n, no split of the add points fits.
    for (int i = 0; i < 5; ++i) {
        const std::int64_t h = b[i] + literal::Own(i) * 10 * s;
        const std::int64_t x = bounds.UpperStats[i] - h - 10000 - literal::MostOther(i) * 1000 * n;
        m[i] = std::max<std::int64_t>(0, x / ((literal::Own(i) - literal::MostOther(i)) * 1000));
        sum += m[i];
        if (sum > n)
            return false;
    }
    // Subtracts the add points d (1000 milli-BP each) from UpperStats in place and records them.
    // The distribution fails if any bound falls below LowerStats. Otherwise it tries the first one
    // rate at catch level 1 and the first six entries of Rates above it, and needs each stat
    // strictly inside its catch range before fitting random points. On failure, UpperStats is
    // restored so the next distribution starts from the unreduced bounds. AddPoints is simply
    // overwritten by the next attempt.
    auto attempt = [&](const TWide& d) {
        const TFive noted = bounds.UpperStats;
        bool failed = false;
        for (int i = 0; i < 5; ++i) {
            std::int64_t upper = bounds.UpperStats[i];
            for (int j = 0; j < 5; ++j)
                upper -= literal::Formula[i][j] * d[j] * 1000;
            bounds.UpperStats[i] = static_cast<std::int32_t>(upper);
            bounds.AddPoints[i] = static_cast<std::int32_t>(d[i]);
        }
        for (int i = 0; i < 5; ++i)
            failed = failed || bounds.UpperStats[i] < bounds.LowerStats[i];
        bool succeeded = false;
        if (!failed) {
            const int rates = run.CatchLevel == 1 ? 1 : 6;
            for (int r = 0; r < rates && !succeeded; ++r) {
                bool inRange = true;
                for (int i = 0; i < 5 && inRange; ++i) {
                    const TCatchRange range = CatchRange(run, grades, i, Rates[r]);
                    inRange = range.Low < bounds.UpperStats[i] && bounds.UpperStats[i] < range.High;
                }
                succeeded = inRange && FitRandomPoints(run, bounds, grades, Rates[r]);
            }
        }
        if (!succeeded)
            bounds.UpperStats = noted;
        return succeeded;
    };
    TWide counts = m;
    // Distribute stops at the first accepted distribution, and its answer becomes the answer of
    // this call.
    return Distribute(counts, 0, n - sum, attempt);
}

template <typename Screen>
void TLiteralDownOstravo::ForEachCombination(const TRunContext& run, Screen&& screen) {
    // Each grade runs from its species maximum minus 4 up to the maximum, or up to maximum plus 4
    // in short-grade mode. Grades without a growth entry are skipped. For example, a maximum of 30
    // gives 26..30, which is at most 5^5 = 3125 combinations, or 9^5 in short-grade mode.
    if (run.CatchLevel < 1)
        return;
    const TPetDefine& species = *run.SelectedDefine;
    const std::int64_t maxima[5] = {species.Vit, species.Str, species.Tgh, species.Qui, species.Mgc};
    const std::int64_t above = run.ShortGradeMode ? 4 : 0;
    // One TRetryParam serves every combination, so each screen must set every field it later
    // relies on. A row copies whatever the accepting screen left behind.
    TRetryParam bounds;
    TFive g{};
    // A generic lambda that recurses over attributes in catalogue order, vitality outermost, and
    // screens only when all five grades are set.
    auto loop = [&](auto& self, int a) -> void {
        for (std::int64_t grade = maxima[a] - 4; grade <= maxima[a] + above; ++grade) {
            if (!HasGrowthEntry(grade))
                continue;
            g[a] = static_cast<std::int32_t>(grade);
            if (a < 4) {
                self(self, a + 1);
                continue;
            }
            if (!screen(bounds, g))
                continue;
            auto row = std::make_unique<TDownPetResult>();
            // Row fields are in stat order, mapped through CatalogueToStat. A grade difference is
            // 0 or negative, and can be up to +4 in short-grade mode.
            for (int j = 0; j < 5; ++j) {
                const int st = CatalogueToStat[j];
                row->Points[st] = g[j];
                row->GradeDifferences[st] = static_cast<std::int32_t>(g[j] - maxima[j]);
                row->CatchStats[st] = bounds.UpperStats[j];
                row->AddPoints[st] = bounds.AddPoints[j];
                row->RandomPoints[st] = bounds.ChosenRandom[j];
            }
            row->MaxGradeSum = MaxGradeSum;
            Results.Add(std::move(row));
        }
    };
    loop(loop, 0);
}

namespace {

// Working values of a search for one combination, catalogue order.
struct TWorking {
    TWide c{}; // current stats
    TWide p{}; // growth per level of each stat
    TWide i{}; // typed catch-level stats
};

// c holds the current whole stats in stat units. i holds the typed initial stats, which are stored
// as value times 1000 in the slot order HP, agility, MP, attack, defence, and are reordered and
// multiplied by 10 to reach stat units. p is the growth per level through Formula, including 1000
// milli-BP on the attribute a fixed add-point mode spends on.
TWorking Working(const TOstravo& calc, const TRunContext& run, const TFive& g) {
    TWorking w;
    const TFive current = run.TargetInCatalogueOrder();
    const int initialSlot[5] = {0, 3, 4, 1, 2};
    for (int k = 0; k < 5; ++k) {
        w.c[k] = current[k] * std::int64_t{10000};
        w.i[k] = calc.InitialStats[initialSlot[k]] * std::int64_t{10};
        for (int j = 0; j < 5; ++j) {
            const std::int64_t b = run.AddPointMode == j ? 1000 : 0;
            w.p[k] += literal::Formula[k][j] * (GrowthPerLevel[g[j]] + b);
        }
    }
    return w;
}

} // namespace

void TLiteralDownOstravo::SearchWithoutInitial(const TRunContext& run) {
    const std::int64_t n = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    ForEachCombination(run, [&](TRetryParam& bounds, const TFive& g) {
        const TWorking w = Working(*this, run, g);
        TWide u{};
        for (int i = 0; i < 5; ++i) {
            // u bounds the catch stat from above: the current stat minus n levels of growth, plus
            // one whole point and the tolerance.
            u[i] = w.c[i] - w.p[i] * n + 10000 + LevelTolerance[i];
            bounds.UpperStats[i] = static_cast<std::int32_t>(u[i]);
            bounds.CurrentScaled[i] = static_cast<std::int32_t>(w.c[i]);
        }
        // These are cleared explicitly because bounds carries values over from the previous
        // combination.
        bounds.LowerStats = {};
        bounds.AddPoints = {};
        if (run.AddPointMode != 6) {
            // At catch level 1 only rate 45 is tried, and the upper test allows for the tolerance.
            // Above catch level 1 every rate in Rates is tried, and the first rate whose ranges
            // hold and whose random points fit wins.
            if (run.CatchLevel == 1) {
                for (int i = 0; i < 5; ++i) {
                    const TCatchRange range = CatchRange(run, g, i, 45);
                    if (!(range.Low < u[i] && u[i] - LevelTolerance[i] < range.High))
                        return false;
                }
                return FitRandomPoints(run, bounds, g, 45);
            }
            for (std::int32_t r : Rates) {
                bool inRange = true;
                for (int i = 0; i < 5 && inRange; ++i) {
                    const TCatchRange range = CatchRange(run, g, i, r);
                    inRange = range.Low < u[i] && u[i] < range.High;
                }
                if (inRange && FitRandomPoints(run, bounds, g, r))
                    return true;
            }
            return false;
        }
        if (run.CatchLevel == 1)
            return FitAddPoints(run, bounds, g, 45);
        for (std::int32_t r : Rates)
            if (FitAddPoints(run, bounds, g, r))
                return true;
        return false;
    });
}

void TLiteralDownOstravo::SearchWithInitial(const TRunContext& run) {
    const std::int64_t n = std::int64_t{run.CurrentLevel} - run.CatchLevel;
    ForEachCombination(run, [&](TRetryParam& bounds, const TFive& g) {
        const TWorking w = Working(*this, run, g);
        bool accepted = false;
        if (run.AddPointMode != 6) {
            for (int i = 0; i < 5; ++i) {
                // The typed initial stat grown by n levels must reach the current stat, allowing
                // one whole point below and one whole point plus the tolerance above.
                const std::int64_t v = w.i[i] + w.p[i] * n;
                if (!(w.c[i] - 10000 <= v && v < w.c[i] + 10000 + LevelTolerance[i]))
                    return false;
            }
            for (int i = 0; i < 5; ++i) {
                bounds.UpperStats[i] = static_cast<std::int32_t>(w.i[i] + LevelTolerance[i] + 10000);
                bounds.AddPoints[i] = 0;
                // At catch level 1 the typed stats are exact lower bounds. Above it, they may sit
                // one tolerance lower.
                bounds.LowerStats[i] =
                    static_cast<std::int32_t>(run.CatchLevel == 1 ? w.i[i] : w.i[i] - LevelTolerance[i]);
                bounds.CurrentScaled[i] = static_cast<std::int32_t>(w.c[i]);
            }
            if (run.CatchLevel == 1)
                accepted = FitRandomPoints(run, bounds, g, 45);
            else
                for (std::int32_t r : Rates)
                    if (!accepted)
                        accepted = FitRandomPoints(run, bounds, g, r);
        } else {
            for (int i = 0; i < 5; ++i) {
                const std::int64_t u = w.c[i] - w.p[i] * n + 10000 + LevelTolerance[i];
                bounds.UpperStats[i] = static_cast<std::int32_t>(u);
                // Each of the n add points gives this stat at least LeastOther(i) times 1000, and
                // in Formula that coefficient is below every own coefficient. If even that much
                // growth drops the bound under the typed initial stat, no split of the add points
                // fits.
                if (u - literal::LeastOther(i) * 1000 * n < w.i[i])
                    return false;
            }
            for (int i = 0; i < 5; ++i) {
                bounds.LowerStats[i] =
                    static_cast<std::int32_t>(run.CatchLevel == 1 ? w.i[i] : w.i[i] - LevelTolerance[i]);
                bounds.CurrentScaled[i] = static_cast<std::int32_t>(w.c[i]);
            }
            if (run.CatchLevel == 1)
                accepted = FitAddPoints(run, bounds, g, 45);
            else
                for (std::int32_t r : Rates)
                    if (!accepted)
                        accepted = FitAddPoints(run, bounds, g, r);
        }
        // After a successful fit, UpperStats holds the exact catch stats. At catch level 1 each of
        // them must lie within one whole point above the typed initial stat.
        if (accepted && run.CatchLevel == 1)
            for (int i = 0; i < 5; ++i)
                accepted =
                    accepted && w.i[i] <= bounds.UpperStats[i] && bounds.UpperStats[i] < w.i[i] + 10000;
        return accepted;
    });
}

TForwardPet GrownPet(TPetGenerator& gen, const TFive& maxGrades, std::int32_t catchLevel, bool special,
                     std::int32_t levels, std::int32_t mode) {
    // Mode 0 to 4 spends every level's point on that attribute, mode 6 spreads the points at
    // random, and other modes spend none.
    TForwardPet pet = gen.CaughtPet(maxGrades, catchLevel, special);
    pet.levelsGained = levels;
    if (mode >= 0 && mode <= 4)
        pet.addPoints[mode] = levels;
    else if (mode == 6)
        pet.addPoints = gen.Spread(levels);
    return pet;
}

TAnalysisCase AnalysisCaseOf(const TForwardPet& pet, std::int32_t mode, bool withInitial, bool shortGrade) {
    TAnalysisCase c;
    c.species = SpeciesWithGrades(pet.maxGrades);
    c.catchLevel = pet.catchLevel;
    c.currentLevel = pet.catchLevel + pet.levelsGained;
    c.addPointMode = mode;
    c.shortGrade = shortGrade;
    c.special = pet.special;
    c.withInitial = withInitial;
    // The case wants HP, MP, attack, defence, agility, so MP moves up to second place.
    const TFive now = pet.CurrentStats(); // HP, attack, defence, agility, MP
    c.current = {now[0], now[4], now[1], now[2], now[3]};
    const TFive then = pet.CatchStats();
    // The catch stats are stored times 1000 in the slot order HP, agility, MP, attack, defence,
    // which is the order Working reads back.
    c.initial = {then[0] * 1000, then[3] * 1000, then[4] * 1000, then[1] * 1000, then[2] * 1000};
    return c;
}

TRunContext RunContextOf(const TAnalysisCase& c, int searchThreads) {
    TRunContext run;
    run.SelectedDefine = c.species;
    run.CatchLevel = c.catchLevel;
    run.CurrentLevel = c.currentLevel;
    run.AddPointMode = c.addPointMode;
    run.ShortGradeMode = c.shortGrade;
    run.SetTargetInStatOrder(c.current);
    run.SearchThreads = searchThreads;
    return run;
}

int RunAnalysis(TOstravo& calc, const TAnalysisCase& c, const TRunContext& run) {
    // The inputs must be written before Calculate, because the searches read MaxGradeSum,
    // HasInitialStats and InitialStats.
    calc.MaxGradeSum = static_cast<std::int32_t>(c.species.GradeSum());
    calc.HasInitialStats = c.withInitial;
    calc.IsSpecialPet = c.special;
    calc.InitialStats = c.initial;
    return calc.Calculate(run);
}

int RunAnalysis(TOstravo& calc, const TAnalysisCase& c, int searchThreads) {
    return RunAnalysis(calc, c, RunContextOf(c, searchThreads));
}

} // namespace ostravo::testing
