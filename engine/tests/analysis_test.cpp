#include "engine/analysis.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/reference/analysis_reference.h"
#include "engine/tests/thread_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace ostravo;
using namespace ostravo::testing;

namespace {

// Everything a row holds, for exact comparison.
using TRowFields = std::tuple<TFive, TFive, TFive, TFive, TFive, std::int32_t>;

std::vector<TRowFields> Rows(const TOstravo& calc) {
    std::vector<TRowFields> rows;
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TDownPetResult&>(*item);
        rows.emplace_back(row.Points, row.Bp, row.Stats, row.Tolerance, row.RandomPoints, row.MaxGradeSum);
    }
    return rows;
}

bool HasRowWithGrades(const TOstravo& calc, const TForwardPet& pet) {
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TDownPetResult&>(*item);
        bool same = true;
        for (int a = 0; a < 5; ++a)
            same = same && row.Points[CatalogueToStat[a]] == pet.Grade(a);
        if (same)
            return true;
    }
    return false;
}

int EnvCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

} // namespace

// Seeded pets of every kind, small enough for the literal analysis: the shipped search must give the
// same rows in the same order, and the pet's own grades should be among them. The literal search
// over mixed spending tries every add-point distribution at every rate for every combination, so
// those pets gain few levels: above catch level 1 a single level already costs it a third of a
// second. Each pet is searched on one, two and eight threads. OSTRAVO_ANALYSIS_CASES sets the number
// of pets.
TEST(AnalysisDifferential, SameRowsAsTheLiteralSearch) {
#ifdef OSTRAVO_SANITIZED_BUILD
    const int cases = EnvCount("OSTRAVO_ANALYSIS_CASES", 60);
#else
    const int cases = EnvCount("OSTRAVO_ANALYSIS_CASES", 2400);
#endif
    TPetGenerator gen(20240611);
    int found = 0;
    for (int k = 0; k < cases; ++k) {
        const bool mixedLater = k % 60 == 0;
        const bool mixedAtOne = !mixedLater && k % 8 == 1;
        const std::int32_t mode = mixedLater || mixedAtOne ? 6 : gen.Uniform(0, 5);
        const std::int32_t catchLevel =
            mixedAtOne || (!mixedLater && gen.Uniform(0, 2) == 0) ? 1 : gen.Uniform(2, 60);
        const int edge = gen.Uniform(0, 19);
        const TFive maxGrades = edge == 0   ? gen.Species(0, 6)
                                : edge == 1 ? gen.Species(52, 60)
                                            : gen.RealisticSpecies();
        const bool special = gen.Uniform(0, 4) == 0;
        const bool shortGrade = !mixedLater && gen.Uniform(0, 2) == 0;
        const std::int32_t levels = mixedLater   ? 1
                                    : mixedAtOne ? gen.Uniform(1, shortGrade ? 3 : 5)
                                                 : gen.Uniform(1, 100);
        const TForwardPet pet = GrownPet(gen, maxGrades, catchLevel, special, levels, mode);
        const TAnalysisCase c = AnalysisCaseOf(pet, mode, gen.Uniform(0, 1) == 1, shortGrade);

        TLiteralDownOstravo literal;
        const int expected = RunAnalysis(literal, c);
        // The screening shared out among threads keeps every row and its order.
        for (const int threads : {1, 2, 8}) {
            TDownOstravo shipped;
            ASSERT_EQ(RunAnalysis(shipped, c, threads), expected)
                << "case " << k << ", " << threads << " threads";
            ASSERT_EQ(Rows(shipped), Rows(literal)) << "case " << k << ", " << threads << " threads";
            if (threads == 1)
                found += HasRowWithGrades(shipped, pet) ? 1 : 0;
        }
    }
    // Every pet is built forward from the model, so its own grades always explain it.
    EXPECT_EQ(found, cases) << "pets whose true grades are among the rows";
}

// All ten random points on one attribute is the rarest distribution the game deals, so the seeded pets
// above seldom hold it: with the add points spread over the attributes, such a pet is still explained
// by its own grades, and the search agrees with the literal one.
TEST(AnalysisDifferential, TenRandomPointsOnOneAttributeWithMixedAddPoints) {
    TPetGenerator gen(20261213);
    for (int lucky = 0; lucky < 5; ++lucky) {
        TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 3, 6);
        pet.random = {};
        pet.random[lucky] = 10;
        const TAnalysisCase c = AnalysisCaseOf(pet, 6, false, false);
        TLiteralDownOstravo literal;
        TDownOstravo shipped;
        ASSERT_EQ(RunAnalysis(shipped, c), RunAnalysis(literal, c)) << lucky;
        EXPECT_EQ(Rows(shipped), Rows(literal)) << lucky;
        EXPECT_TRUE(HasRowWithGrades(shipped, pet)) << lucky;
    }
}

namespace {

// A calculator set up for calling the fits directly: catch level 1, base 200, no levels gained.
class FitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.CatchLevel = 1;
        run.CurrentLevel = 1;
        run.AddPointMode = 5;
        calc.Base = 200;
        calc.HasInitialStats = false;
        calc.LevelTolerance = {1000, 1000, 1000, 1000, 1000};
        calc.ToleranceSum = 5000;
    }

    // Catch-level stats of grades plus random points at scale 200, catalogue order.
    static TFive StatsOf(const TFive& grades, const TFive& random) {
        TFive stats{};
        for (int i = 0; i < 5; ++i) {
            stats[i] = StatBase;
            for (int j = 0; j < 5; ++j)
                stats[i] += StatCoefficients[i][j] * (grades[j] + random[j]) * 200;
        }
        return stats;
    }

    // Bounds whose catch-level box reaches from `low` up to `high` plus `room` (exclusive), with the
    // current stats equal to the stats of `current` (no levels gained).
    static TRetryParam Bounds(const TFive& low, const TFive& high, const TFive& room, const TFive& current) {
        TRetryParam bounds;
        for (int i = 0; i < 5; ++i) {
            bounds.LowerStats[i] = low[i];
            bounds.UpperStats[i] = high[i] + room[i];
            bounds.CurrentScaled[i] = current[i];
        }
        return bounds;
    }

    TRunContext run;
    TDownOstravo calc;
    const TFive grades{20, 20, 20, 20, 20};
    const TFive allOnMagic{0, 0, 0, 0, 10};
};

} // namespace

TEST_F(FitTest, BoundsAdmittingOneDistributionChooseIt) {
    const TFive target{0, 0, 0, 10, 0};
    const TFive stats = StatsOf(grades, target);
    TRetryParam bounds = Bounds(stats, stats, {1, 1, 1, 1, 1}, stats);
    ASSERT_TRUE(calc.FitRandomPoints(run, bounds, grades, 45));
    EXPECT_EQ(bounds.ChosenRandom, target);
    EXPECT_EQ(bounds.UpperStats, stats);
    EXPECT_EQ(bounds.Slack, 5);
}

TEST_F(FitTest, OfTwoFittingDistributionsTheEarlierInTheGameOrderIsChosen) {
    // Moving one point between quickness and magic; nothing else fits the box they span.
    const TFive earlier{0, 0, 0, 5, 5};
    const TFive later{0, 0, 0, 6, 4};
    const TFive a = StatsOf(grades, earlier);
    const TFive b = StatsOf(grades, later);
    TFive low{};
    TFive high{};
    for (int i = 0; i < 5; ++i) {
        low[i] = std::min(a[i], b[i]);
        high[i] = std::max(a[i], b[i]);
    }
    calc.LevelTolerance = {100000, 100000, 100000, 100000, 100000};
    calc.ToleranceSum = 500000;
    TRetryParam bounds = Bounds(low, high, {1, 1, 1, 1, 1}, a);
    ASSERT_TRUE(calc.FitRandomPoints(run, bounds, grades, 45));
    EXPECT_EQ(bounds.ChosenRandom, earlier);
    // With the earlier one out of the box the later one is chosen.
    TRetryParam without = Bounds(b, high, {1, 1, 1, 1, 1}, a);
    for (int i = 0; i < 5; ++i)
        without.LowerStats[i] = b[i];
    ASSERT_TRUE(calc.FitRandomPoints(run, without, grades, 45));
    EXPECT_EQ(without.ChosenRandom, later);
}

TEST_F(FitTest, SlackLimitIsInclusive) {
    // All points on magic is the only distribution reaching the lowest MP allowed; the room above
    // the chosen stats is the slack, most of it on HP.
    const TFive stats = StatsOf(grades, allOnMagic);
    const std::int32_t limit = calc.ToleranceSum + 50000;
    for (const auto& [slack, fits] : {std::pair{limit, true}, std::pair{limit + 1, false}}) {
        TRetryParam bounds = Bounds(stats, stats, {slack - 4, 1, 1, 1, 1}, stats);
        const TRetryParam before = bounds;
        EXPECT_EQ(calc.FitRandomPoints(run, bounds, grades, 45), fits) << slack;
        if (fits)
            EXPECT_EQ(bounds.Slack, slack);
        else
            EXPECT_EQ(bounds.UpperStats, before.UpperStats);
    }
}

TEST_F(FitTest, GrownStatBoundsAreInclusive) {
    const TFive stats = StatsOf(grades, allOnMagic);
    const std::int32_t tolerance = calc.LevelTolerance[0];
    // The current HP such that the grown HP (here the catch-level HP) lies on or beyond each end.
    const struct {
        std::int32_t currentHp;
        bool fits;
    } cases[] = {
        {stats[0] + tolerance, true},              // grown = current - tolerance
        {stats[0] + tolerance + 1, false},         // one below
        {stats[0] - 10000 - tolerance, true},      // grown = current + 10000 + tolerance
        {stats[0] - 10000 - tolerance - 1, false}, // one above
    };
    for (const auto& c : cases) {
        TFive current = stats;
        current[0] = c.currentHp;
        TRetryParam bounds = Bounds(stats, stats, {1, 1, 1, 1, 1}, current);
        EXPECT_EQ(calc.FitRandomPoints(run, bounds, grades, 45), c.fits) << c.currentHp;
    }
}

TEST_F(FitTest, TypedCatchStatsAtLevelOneMustMatchTheWholePoint) {
    // The distribution lies inside the box and the tolerance but a whole point above the typed HP.
    const TFive stats = StatsOf(grades, allOnMagic);
    TFive low = stats;
    low[0] -= 10000;
    for (const bool typed : {false, true}) {
        calc.HasInitialStats = typed;
        TRetryParam bounds = Bounds(low, stats, {1, 1, 1, 1, 1}, stats);
        EXPECT_EQ(calc.FitRandomPoints(run, bounds, grades, 45), !typed);
    }
}

TEST_F(FitTest, FailedAddPointFitRestoresTheBoundsAndEndsOnTheLastDistribution) {
    // Three levels of add points that nothing can explain: current stats far above the catch.
    run.CurrentLevel = 4;
    const TFive stats = StatsOf(grades, allOnMagic);
    TRetryParam bounds = Bounds({}, stats, {1, 1, 1, 1, 1}, {9000000, 9000000, 9000000, 9000000, 9000000});
    const TFive upper = bounds.UpperStats;
    EXPECT_FALSE(calc.FitAddPoints(run, bounds, grades, 45));
    EXPECT_EQ(bounds.UpperStats, upper);
    // The game's enumeration ends with every free add point on vitality.
    EXPECT_EQ(bounds.AddPoints, (TFive{3, 0, 0, 0, 0}));
}

TEST(CatchRange, TenPointsWhereTheyRaiseTheStatLeastAndMostCutToWholePoints) {
    TDownOstravo calc;
    calc.Base = 200;
    TRunContext run;
    run.CatchLevel = 2; // scale 245 at rate 45
    const TFive grades{10, 10, 10, 10, 10};
    // HP: 80/20/30/30/10 per point; low end with ten on magic, high with ten on vitality.
    EXPECT_EQ(calc.CatchRange(run, grades, 0, 45).Low, (200000 + 1800 * 245) / 10000 * 10000);
    EXPECT_EQ(calc.CatchRange(run, grades, 0, 45).High, (200000 + 2500 * 245) / 10000 * 10000);
    // MP: 10/20/20/20/100 per point; low end with ten on vitality, high with ten on magic.
    EXPECT_EQ(calc.CatchRange(run, grades, 4, 45).Low, (200000 + 1800 * 245) / 10000 * 10000);
    EXPECT_EQ(calc.CatchRange(run, grades, 4, 45).High, (200000 + 2700 * 245) / 10000 * 10000);
}

TEST(AnalysisCalculate, LevelToleranceGrowsWithTheLevelsGained) {
    const struct {
        std::int32_t levels;
        TFive tolerance;
    } cases[] = {
        {5, {1000, 1000, 1000, 1000, 1000}},
        {10, {1700, 1000, 1000, 1000, 1700}},
        {40, {6800, 1480, 1600, 1040, 6800}},
        {-3, {1000, 1000, 1000, 1000, 1000}},
    };
    for (const auto& c : cases) {
        TAnalysisCase input;
        input.species.Vit = input.species.Str = input.species.Tgh = input.species.Qui = input.species.Mgc =
            20;
        input.catchLevel = 10;
        input.currentLevel = 10 + c.levels;
        TDownOstravo calc;
        RunAnalysis(calc, input);
        EXPECT_EQ(calc.LevelTolerance, c.tolerance) << c.levels;
        EXPECT_EQ(calc.ToleranceSum,
                  c.tolerance[0] + c.tolerance[1] + c.tolerance[2] + c.tolerance[3] + c.tolerance[4]);
    }
}

namespace {

// A pet of realistic species grown `levels` levels, as an analysis input.
TAnalysisCase PetCase(std::uint32_t seed, std::int32_t catchLevel, std::int32_t levels, std::int32_t mode,
                      bool withInitial = false, bool shortGrade = false) {
    TPetGenerator gen(seed);
    const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), catchLevel, false, levels, mode);
    return AnalysisCaseOf(pet, mode, withInitial, shortGrade);
}

const TDownPetResult& Row(const TOstravo& calc, int index) {
    return dynamic_cast<const TDownPetResult&>(calc.Results.Items(index));
}

} // namespace

TEST(AnalysisSearch, GradesWithoutGrowthEntryAreLeftOut) {
    // Maxima below 4 and, with grades above the maxima tried, above 56: the loop stays in 0..60.
    TPetGenerator gen(7);
    for (const TFive& maxima : {TFive{2, 0, 3, 30, 30}, TFive{58, 60, 57, 30, 30}}) {
        TForwardPet pet = GrownPet(gen, maxima, 1, false, 20, 5);
        const TAnalysisCase input = AnalysisCaseOf(pet, 5, false, true);
        TDownOstravo calc;
        ASSERT_GT(RunAnalysis(calc, input), 0);
        for (const auto& item : calc.Results)
            for (std::int32_t grade : dynamic_cast<const TDownPetResult&>(*item).Points)
                EXPECT_TRUE(HasGrowthEntry(grade)) << grade;
        EXPECT_TRUE(HasRowWithGrades(calc, pet));
    }
}

TEST(AnalysisSearch, CatchLevelsBelowOneGiveNoRows) {
    for (const std::int32_t catchLevel : {0, -3, -100000}) {
        TAnalysisCase input = PetCase(3, 1, 10, 5);
        input.catchLevel = catchLevel;
        input.currentLevel = catchLevel + 10;
        for (const bool withInitial : {false, true}) {
            input.withInitial = withInitial;
            TDownOstravo calc;
            EXPECT_EQ(RunAnalysis(calc, input), 0) << catchLevel;
            EXPECT_EQ(calc.Results.Count(), 0);
        }
    }
}

TEST(AnalysisSearch, NumbersBeyondThirtyTwoBitsAreAnInputError) {
    const struct {
        const char* what;
        std::int32_t catchLevel;
        std::int32_t currentLevel;
        std::int32_t typedCatchHp; // x 1000, as the window stores it
        unsigned inputs;           // the inputs the refusal names
    } cases[] = {
        {"levels gained", 1, 2000000000, 100000, InputCurrentLevel | InputCatchLevel},
        {"catch level", 20000000, 20000010, 100000, InputCatchLevel},
        {"typed catch-level stat", 5, 15, 2000000000,
         InputInitialStats | InputCurrentLevel | InputCatchLevel},
    };
    for (const auto& c : cases) {
        TAnalysisCase input = PetCase(5, 1, 10, 6, true);
        input.catchLevel = c.catchLevel;
        input.currentLevel = c.currentLevel;
        input.initial[0] = c.typedCatchHp;
        TDownOstravo calc;
        try {
            RunAnalysis(calc, input);
            ADD_FAILURE() << c.what << " taken";
        } catch (const ERunInputError& error) {
            EXPECT_EQ(error.Inputs, c.inputs) << c.what;
        }
        EXPECT_EQ(calc.Results.Count(), 0) << c.what;
    }
}

TEST(AnalysisSearch, NoExplanationAnswersZero) {
    TAnalysisCase input = PetCase(9, 1, 30, 5);
    input.current = {9000, 9000, 9000, 9000, 9000};
    TDownOstravo calc;
    EXPECT_EQ(RunAnalysis(calc, input), 0);
}

TEST(AnalysisSearch, PetAtItsMaximumWithoutAddPointsHasARowWithoutDrop) {
    TPetGenerator gen(21);
    TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 25, 5);
    pet.drops = {};
    TDownOstravo calc;
    RunAnalysis(calc, AnalysisCaseOf(pet, 5, false, false));
    TCells cells;
    bool found = false;
    for (int i = 0; i < calc.Results.Count(); ++i) {
        Row(calc, i).GetCells(cells);
        found = found || cells[0] == "0";
    }
    EXPECT_TRUE(found);
}

TEST(AnalysisSearch, AddPointsOnToughnessAreOnlyFoundWhenTheModeSaysSo) {
    TPetGenerator gen(22);
    const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 40, 2);
    TDownOstravo calc;
    RunAnalysis(calc, AnalysisCaseOf(pet, 2, false, false));
    EXPECT_TRUE(HasRowWithGrades(calc, pet));
    RunAnalysis(calc, AnalysisCaseOf(pet, 5, false, false));
    EXPECT_FALSE(HasRowWithGrades(calc, pet));
}

TEST(AnalysisSearch, GradesAboveTheMaximaAreFoundOnlyWhenAskedAndMarked) {
    // The species chosen is two grades short on strength, and the pet lost none there.
    TPetGenerator gen(23);
    TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 30, 3);
    pet.drops[1] = 0;
    for (const bool shortGrade : {false, true}) {
        TAnalysisCase input = AnalysisCaseOf(pet, 3, false, shortGrade);
        input.species.Str -= 2;
        TDownOstravo calc;
        RunAnalysis(calc, input);
        ASSERT_EQ(HasRowWithGrades(calc, pet), shortGrade);
        TCells cells;
        for (int i = 0; i < calc.Results.Count(); ++i)
            if (Row(calc, i).Points[CatalogueToStat[1]] == pet.Grade(1)) {
                Row(calc, i).GetCells(cells);
                EXPECT_EQ(cells[0].back(), '?');
                EXPECT_EQ(cells[7].back(), '2');
            }
    }
}

TEST(AnalysisSearch, TypedStatsAtCatchLevelOneAreMatchedInWholePoints) {
    for (const std::int32_t mode : {1, 6}) {
        const TAnalysisCase input = PetCase(24, 1, mode == 6 ? 20 : 50, mode, true);
        TDownOstravo calc;
        ASSERT_GT(RunAnalysis(calc, input), 0);
        // Rows hold stat order; the typed slots are HP, agility, MP, attack, defence.
        const TFive typed = {input.initial[0], input.initial[2], input.initial[3], input.initial[4],
                             input.initial[1]};
        for (int i = 0; i < calc.Results.Count(); ++i)
            for (int s = 0; s < 5; ++s)
                EXPECT_EQ(Row(calc, i).Stats[s] / 10000, typed[s] / 1000) << "mode " << mode << " row " << i;
    }
}

namespace {

// Mixed spending caught at level 40 with many levels gained (a hundred and fifty take about a tenth of a
// second in the normal build). The window stays responsive when reports come at least every 50 ms of work in
// the normal build; the sanitized debug build does the same work ten to twenty times slower.
#ifdef OSTRAVO_SANITIZED_BUILD
constexpr std::int32_t HeavyLevels = 40;
constexpr double LongestReportGap = 0.5;
#else
constexpr std::int32_t HeavyLevels = 150;
constexpr double LongestReportGap = 0.05;
#endif

// One stat a little off: nothing fits, so the whole grade box must be ruled out.
TAnalysisCase HeavyCase() {
    TAnalysisCase input = PetCase(25, 40, HeavyLevels, 6, false, true);
    input.current[2] += 2;
    return input;
}

} // namespace

TEST(AnalysisProgress, ReportsOftenAndStopsWhenAsked) {
    TDownOstravo calc;
    double last = ThreadSeconds();
    double longestGap = 0;
    std::vector<double> fractions;
    calc.SetProgressHook([&](double fraction) {
        const double now = ThreadSeconds();
        longestGap = std::max(longestGap, now - last);
        last = now;
        fractions.push_back(fraction);
        return true;
    });
    const TAnalysisCase input = HeavyCase();
    RunAnalysis(calc, input);
    longestGap = std::max(longestGap, ThreadSeconds() - last);
    EXPECT_FALSE(calc.WasCancelled());
    EXPECT_LT(longestGap, LongestReportGap);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));

    // Asked to stop at its first report: no rows, and the next run is whole again. (The search may
    // now end within two report periods, so the first report is the one that must stop it.)
    int reports = 0;
    calc.SetProgressHook([&](double) { return ++reports < 1; });
    EXPECT_EQ(RunAnalysis(calc, PetCase(26, 40, HeavyLevels, 6, false, true)), 0);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(calc.WasCancelled());
    EXPECT_EQ(calc.Results.Count(), 0);
    calc.SetProgressHook(nullptr);
    EXPECT_GT(RunAnalysis(calc, PetCase(26, 40, HeavyLevels, 6, false, true)), 0);
    EXPECT_FALSE(calc.WasCancelled());
}

// Processor time of every thread of the process: the workers' winding down counts too.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST(AnalysisProgress, OnSeveralThreadsTheRunsOwnThreadReportsAndACancelStopsEveryWorker) {
    for (const int threads : {2, 8}) {
        TDownOstravo calc;
        const auto runThread = std::this_thread::get_id();
        bool otherThread = false;
        int reports = 0;
        double cancelledAt = 0;
        calc.SetProgressHook([&](double) {
            otherThread = otherThread || std::this_thread::get_id() != runThread;
            if (++reports < 1)
                return true;
            cancelledAt = ProcessSeconds();
            return false;
        });
        EXPECT_EQ(RunAnalysis(calc, HeavyCase(), threads), 0) << threads;
        const double windDown = ProcessSeconds() - cancelledAt;
        EXPECT_TRUE(calc.WasCancelled()) << threads;
        EXPECT_EQ(calc.Results.Count(), 0) << threads;
        EXPECT_FALSE(otherThread) << threads;
        EXPECT_LT(windDown, LongestReportGap) << threads;
    }
}

// Each run reads only its own context, so two runs of different pets (different species, levels,
// spending and thread counts) may go at the same time: each gives exactly the rows it gives alone.
TEST(AnalysisConcurrentRuns, TwoPetsAtOnceGiveTheRowsOfEachRunAlone) {
    struct TRun {
        TAnalysisCase input;
        int threads;
        int answer = 0;
        std::vector<TRowFields> rows;
    };
    TRun runs[2] = {{PetCase(31, 1, 3, 6, false, true), 2, 0, {}},
                    {PetCase(32, 12, 30, 2, true, false), 1, 0, {}}};
    for (TRun& run : runs) {
        TDownOstravo alone;
        run.answer = RunAnalysis(alone, run.input, run.threads);
        run.rows = Rows(alone);
        ASSERT_GT(run.answer, 0) << "a pet built forward is explained by its own grades";
    }
    ASSERT_NE(runs[0].rows, runs[1].rows);
    for (int round = 0; round < 3; ++round) {
        TDownOstravo calcs[2];
        int answers[2] = {};
        std::thread other([&] { answers[1] = RunAnalysis(calcs[1], runs[1].input, runs[1].threads); });
        answers[0] = RunAnalysis(calcs[0], runs[0].input, runs[0].threads);
        other.join();
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(answers[i], runs[i].answer) << "run " << i << ", round " << round;
            EXPECT_EQ(Rows(calcs[i]), runs[i].rows) << "run " << i << ", round " << round;
        }
    }
}
