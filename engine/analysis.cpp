#include "engine/analysis.h"

#include "engine/analysis_bounds.h"
#include "engine/analysis_odds.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace ostravo {

using namespace analysis;

namespace {

// The tolerance of each stat (catalogue order) per ten levels gained, and its floor.
constexpr TFive TolerancePerTenLevels = {1700, 370, 400, 260, 1700};
constexpr std::int64_t LeastTolerance = 1000;
// The largest row sum of the stat formula (HP's and MP's): no stat gains more from one point on
// every attribute.
constexpr std::int64_t MostRowSum = 170;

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
    const std::function<void(std::size_t)> screen = [&](std::size_t i) {
        TRetryParam bounds;
        if (!Screen(run, bounds, candidates[i].grades, withInitial))
            return;
        found[i] = bounds;
        fits[i] = 1;
        if (run.AnyRowWillDo)
            screen_.Stop();
    };
    // The fraction of the grade box before the last combination taken.
    const std::function<void()> report = [&] {
        const std::size_t claimed = screen_.Claimed();
        Progress(claimed == 0 ? 0.0 : candidates[claimed - 1].fraction);
    };
    screen_.Run(count, run.SearchThreads, run.SpareThreads, screen, report);
    for (std::size_t i = 0; i < count; ++i)
        if (fits[i])
            AppendRow(run, found[i], candidates[i].grades);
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

// The exclusive upper bound of a catch-level stat from its current stat: the top of the current stat's
// tolerance window less what `levels` levels add at `perLevel` each (mixed spending's add points are
// taken away per distribution by the fits).
std::int64_t CatchStatUpper(std::int64_t current, std::int64_t perLevel, std::int64_t levels,
                            std::int64_t tolerance) {
    return current - perLevel * levels + WholeStat + tolerance;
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
        bounds.UpperStats[i] = static_cast<std::int32_t>(
            CatchStatUpper(CurrentScaled(run, i), perLevel[i], n, LevelTolerance[i]));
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
                CatchStatUpper(CurrentScaled(run, i), perLevel[i], n, LevelTolerance[i]);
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
        row->GradeDifferences[s] = grades[a] - maxima[a];
        row->CatchStats[s] = bounds.UpperStats[a];
        row->AddPoints[s] = bounds.AddPoints[a];
        row->RandomPoints[s] = bounds.ChosenRandom[a];
    }
    row->MaxGradeSum = MaxGradeSum;
    Results.Add(std::move(row));
}

} // namespace ostravo
