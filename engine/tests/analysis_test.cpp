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
        rows.emplace_back(row.Points, row.GradeDifferences, row.CatchStats, row.AddPoints, row.RandomPoints,
                          row.MaxGradeSum);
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

// The fits' rule for one analysis row, written out from the model for the case: grades inside the
// box, ten random points, the add points the mode spends, catch-level stats made by the grades and
// random points at a scale the search tries, each inside its bounds, each grown stat inside the
// tolerance window of its current stat, and the slack within its limit.
bool ExplainsCase(const TDownPetResult& row, const TAnalysisCase& c) {
    namespace literal = ostravo::testing::literal;
    const TFive maxima = c.species.Five();
    const std::int64_t n = std::int64_t{c.currentLevel} - c.catchLevel;
    const std::int64_t perTen[5] = {1700, 370, 400, 260, 1700};
    TFive grades{}, random{}, adds{};
    literal::TWide caught{}, tolerance{}, current{}, typed{};
    std::int64_t toleranceSum = 0, randomSum = 0, addSum = 0;
    // Current and catch-level stats as typed, in catalogue order (HP, attack, defence, agility, MP).
    const int currentSlot[5] = {0, 2, 3, 4, 1};
    const int initialSlot[5] = {0, 3, 4, 1, 2};
    for (int a = 0; a < 5; ++a) {
        const int s = CatalogueToStat[a];
        grades[a] = row.Points[s];
        random[a] = row.RandomPoints[s];
        adds[a] = c.addPointMode == 6   ? row.AddPoints[s]
                  : c.addPointMode == a ? static_cast<std::int32_t>(n)
                                        : 0;
        caught[a] = row.CatchStats[s];
        if (c.addPointMode != 6 && row.AddPoints[s] != 0)
            return false;
        if (grades[a] < std::max(0, maxima[a] - 4) ||
            grades[a] > std::min(60, maxima[a] + (c.shortGrade ? 4 : 0)) || random[a] < 0 || adds[a] < 0)
            return false;
        tolerance[a] = std::max<std::int64_t>(1000, n * perTen[a] / 10);
        toleranceSum += tolerance[a];
        randomSum += random[a];
        addSum += adds[a];
        current[a] = std::int64_t{c.current[currentSlot[a]]} * 10000;
        typed[a] = std::int64_t{c.initial[initialSlot[a]]} * 10;
    }
    if (randomSum != 10 || (c.addPointMode == 6 && addSum != n))
        return false;
    const std::int64_t base = c.special ? 300 : 200;
    bool madeAtSomeScale = false;
    for (const std::int32_t rate : Rates) {
        const std::int64_t scale = base + rate * (std::int64_t{c.catchLevel} - 1);
        literal::TWide bp{};
        for (int a = 0; a < 5; ++a)
            bp[a] = (grades[a] + random[a]) * scale;
        bool made = true;
        for (int i = 0; i < 5; ++i)
            made = made && literal::Stat(i, bp) == caught[i];
        madeAtSomeScale = madeAtSomeScale || made;
        if (c.catchLevel == 1)
            break;
    }
    if (!madeAtSomeScale)
        return false;
    literal::TWide growth{};
    for (int a = 0; a < 5; ++a)
        growth[a] = GrowthPerLevel[grades[a]] * n + std::int64_t{adds[a]} * 1000;
    std::int64_t slack = 0;
    for (int i = 0; i < 5; ++i) {
        const std::int64_t grown = caught[i] + literal::Stat(i, growth) - 200000;
        if (grown < current[i] - tolerance[i] || grown > current[i] + 10000 + tolerance[i])
            return false;
        const bool typedBounds = c.withInitial && c.addPointMode != 6;
        const std::int64_t upper = typedBounds ? typed[i] + tolerance[i] + 10000
                                               : current[i] - (grown - caught[i]) + 10000 + tolerance[i];
        const std::int64_t lower = !c.withInitial ? 0 : typed[i] - (c.catchLevel == 1 ? 0 : tolerance[i]);
        if (caught[i] < lower || caught[i] >= upper)
            return false;
        if (c.withInitial && c.catchLevel == 1 && caught[i] >= typed[i] + 10000)
            return false;
        slack += upper - caught[i];
    }
    return slack <= toleranceSum + 50000;
}

// The literal search's rows are among the shipped ones, field for field and in the same order, and
// every further row passes the fits' rule. Answers the number of rows added.
int ExpectLiteralRowsKept(const TOstravo& shipped, const TOstravo& literal, const TAnalysisCase& c,
                          const std::string& where) {
    const std::vector<TRowFields> rows = Rows(shipped);
    const std::vector<TRowFields> literalRows = Rows(literal);
    std::size_t kept = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (kept < literalRows.size() && rows[r] == literalRows[kept]) {
            ++kept;
            continue;
        }
        EXPECT_TRUE(
            ExplainsCase(dynamic_cast<const TDownPetResult&>(shipped.Results.Items(static_cast<int>(r))), c))
            << where << ": added row " << r << " breaks the fits' rule";
    }
    EXPECT_EQ(kept, literalRows.size()) << where << ": literal rows missing, changed or out of order";
    return static_cast<int>(rows.size() - literalRows.size());
}

int EnvCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

} // namespace

// Seeded pets of every kind, small enough for the literal analysis: the shipped search must keep the
// literal rows in the same order, add only rows the fits accept, and find the pet's own grades. The literal
// search over mixed spending tries every add-point distribution at every rate for every combination, so those
// pets gain few levels: above catch level 1 a single level already costs it a third of a second. Each pet is
// searched on one, two and eight threads. OSTRAVO_ANALYSIS_CASES sets the number of pets.
TEST(AnalysisDifferential, SameRowsAsTheLiteralSearch) {
#ifdef OSTRAVO_SANITIZED_BUILD
    const int cases = EnvCount("OSTRAVO_ANALYSIS_CASES", 60);
#else
    const int cases = EnvCount("OSTRAVO_ANALYSIS_CASES", 2400);
#endif
    TPetGenerator gen(20240611);
    int found = 0;
    int added = 0;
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
        RunAnalysis(literal, c);
        // The screening shared out among threads keeps every row and its order.
        std::vector<TRowFields> onOneThread;
        for (const int threads : {1, 2, 8}) {
            TDownOstravo shipped;
            const int answer = RunAnalysis(shipped, c, threads);
            const std::string where =
                "case " + std::to_string(k) + ", " + std::to_string(threads) + " threads";
            ASSERT_EQ(answer, shipped.Results.Count()) << where;
            if (threads == 1) {
                added += ExpectLiteralRowsKept(shipped, literal, c, where);
                onOneThread = Rows(shipped);
                found += HasRowWithGrades(shipped, pet) ? 1 : 0;
            } else {
                ASSERT_EQ(Rows(shipped), onOneThread) << where;
            }
            if (::testing::Test::HasFailure())
                return;
        }
    }
    // The seeds reach combinations the game's screens cut.
    EXPECT_GT(added, 0);
    // Every pet is built forward from the model, so its own grades always explain it.
    EXPECT_EQ(found, cases) << "pets whose true grades are among the rows";
}

// All ten random points on one attribute is the rarest distribution the game deals, so the seeded pets
// above seldom hold it: with the add points spread over the attributes, such a pet is still explained
// by its own grades, and the search keeps the literal rows.
TEST(AnalysisDifferential, TenRandomPointsOnOneAttributeWithMixedAddPoints) {
    TPetGenerator gen(20261213);
    for (int lucky = 0; lucky < 5; ++lucky) {
        TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 3, 6);
        pet.random = {};
        pet.random[lucky] = 10;
        const TAnalysisCase c = AnalysisCaseOf(pet, 6, false, false);
        TLiteralDownOstravo literal;
        TDownOstravo shipped;
        RunAnalysis(shipped, c);
        RunAnalysis(literal, c);
        ExpectLiteralRowsKept(shipped, literal, c, "ten on " + std::to_string(lucky));
        EXPECT_TRUE(HasRowWithGrades(shipped, pet)) << lucky;
    }
}

namespace {

// FNV-1a over every field of every row, in order: two searches agree on it when they give the same
// rows with the same choices.
std::uint64_t RowsDigest(const TOstravo& calc) {
    std::uint64_t digest = 14695981039346656037ull;
    auto mix = [&digest](std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            digest ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
            digest *= 1099511628211ull;
        }
    };
    for (const TRowFields& row : Rows(calc)) {
        for (const TFive& five :
             {std::get<0>(row), std::get<1>(row), std::get<2>(row), std::get<3>(row), std::get<4>(row)})
            for (const std::int32_t value : five)
                mix(value);
        mix(std::get<5>(row));
    }
    return digest;
}

} // namespace

// Mixed spending caught at levels 2 to 60 with 60 to 150 levels gained is beyond the literal search
// (hours per pet). These rows were recorded from the search as it stood when the literal comparison
// above and the complete answers held it, before the add-point walk bounded the grown stats: bounds
// that only skip what the fits refuse leave every row and choice as it was. Every third pet has one
// stat a point to three off, so that few combinations fit and the bounds must rule out the rest.
TEST(AnalysisDifferential, LongMixedGrowthKeepsTheRecordedRows) {
    struct TRecorded {
        int rows;
        std::uint64_t digest;
    };
    const TRecorded recorded[] = {
        {14, 0x7815d0e9aa0207bdull},   // catch 18 now 97
        {344, 0x1c7acc2a9d63c150ull},  // catch 59 now 166
        {1179, 0x349d7bf1bb619c23ull}, // catch 52 now 178
        {13, 0x14bfe933c0954291ull},   // catch 34 now 164
        {271, 0x681cf8a0a57b6751ull},  // catch 11 now 144
        {90, 0x30b84def415b3702ull},   // catch 13 now 80
        {43, 0x8373892ce57d4194ull},   // catch 57 now 164
        {364, 0x221ff1ffa47695cfull},  // catch 24 now 86
        {578, 0xd200d9e66316ccd6ull},  // catch 60 now 143
        {22, 0x73a9d34558142f40ull},   // catch 59 now 145
        {913, 0x4f0a6096b79c745dull},  // catch 41 now 177
        {203, 0xdefef2f44359c038ull},  // catch 15 now 101
    };
#ifdef OSTRAVO_SANITIZED_BUILD
    const std::size_t pets = 2;
#else
    const std::size_t pets = std::size(recorded);
#endif
    TPetGenerator gen(20261214);
    for (std::size_t k = 0; k < pets; ++k) {
        const TForwardPet pet =
            GrownPet(gen, gen.RealisticSpecies(), gen.Uniform(2, 60), false, gen.Uniform(60, 150), 6);
        TAnalysisCase c = AnalysisCaseOf(pet, 6, k % 3 == 0, k % 2 == 0);
        if (k % 3 == 2)
            c.current[gen.Uniform(0, 4)] += gen.Uniform(0, 1) == 0 ? -gen.Uniform(1, 3) : gen.Uniform(1, 3);
        TDownOstravo calc;
        RunAnalysis(calc, c, 1);
        EXPECT_EQ(calc.Results.Count(), recorded[k].rows) << "pet " << k;
        EXPECT_EQ(RowsDigest(calc), recorded[k].digest) << "pet " << k;
    }
}

// Pets built forward by the model's rules, of species with grades 4 to 56, their random points
// spread as the game deals them or heaped on one attribute, with every add-point mode, caught at levels
// 1 to 60, with and without the catch-level stats, special or not, with and without grades above the
// maxima: each is explained by its own grades.
TEST(AnalysisRoundTrip, EveryPetBuiltForwardIsExplainedByItsOwnGrades) {
    for (const std::uint32_t seed : {11u, 23u, 37u, 41u, 53u, 67u}) {
        TPetGenerator gen(seed);
        for (int k = 0; k < 42; ++k) {
            const std::int32_t mode = k % 7;
            const std::int32_t catchLevel = gen.Uniform(0, 2) == 0 ? 1 : gen.Uniform(2, 60);
            const bool shortGrade = gen.Uniform(0, 1) == 1;
            // Mixed spending with many levels is the slow case; a few dozen levels show it.
            const std::int32_t levels = gen.Uniform(1, mode == 6 ? (shortGrade ? 15 : 40) : 100);
            TForwardPet pet =
                GrownPet(gen, gen.Species(4, 56), catchLevel, gen.Uniform(0, 3) == 0, levels, mode);
            pet.random = gen.Dealt(static_cast<TDeal>(k % 3));
            const TAnalysisCase c = AnalysisCaseOf(pet, mode, gen.Uniform(0, 1) == 1, shortGrade);
            TDownOstravo calc;
            RunAnalysis(calc, c);
            EXPECT_TRUE(HasRowWithGrades(calc, pet)) << "seed " << seed << " pet " << k;
        }
    }
}

// A pet with all ten random points on vitality, which the game's catch-range screen cuts (its HP lies
// in the top whole point of the range): it is listed with its own grades, as the command line shows it.
TEST(AnalysisRoundTrip, APetWithTenRandomPointsOnVitalityIsListed) {
    TAnalysisCase c;
    c.species.Vit = 39;
    c.species.Str = 18;
    c.species.Tgh = 38;
    c.species.Qui = 25;
    c.species.Mgc = 20;
    c.currentLevel = 50;
    c.addPointMode = 0;
    c.current = {1620, 854, 185, 335, 160};
    TDownOstravo calc;
    TLiteralDownOstravo literal;
    EXPECT_EQ(RunAnalysis(literal, c), 0);
    ASSERT_EQ(RunAnalysis(calc, c), 2);
    const char* expected[2] = {"-11 141.00 91.80 34.28 47.60 32.58 -1 -3 0 -3 -4 34.37% 90010",
                               "-11 132.60 95.00 34.42 52.06 32.36 0 -3 -1 -3 -4 65.63% 00901"};
    for (int r = 0; r < 2; ++r) {
        TCells cells;
        calc.Results.Items(r).GetCells(cells);
        std::string line;
        for (const auto& cell : cells)
            line += (line.empty() ? "" : " ") + cell;
        EXPECT_EQ(line, expected[r]);
    }
}

// Pets exactly on the bounds every fit and screen derives from the tolerance window of a grown stat.
// Lower end: all ten random points on the stat's own attribute and the typed stat exactly a tolerance
// above the grown one, so the catch-level stat is the highest its grades allow and the lowest the fit
// takes: the sound catch-range test, the least catch-level stat behind it and the fewest random and
// add points measured from it all hold with equality, and no other distribution of the random points
// reaches the stat. Upper end: all ten on the attribute that raises the stat least and the grown stat
// a tolerance and one unit less than a point above the typed one, so the catch-level stat is the
// lowest its grades allow and one unit below its upper bound. Each is found, so moving one of these
// bounds by a stat unit leaves a pet out.
TEST(AnalysisEdges, PetsOnTheEndsOfAGrownStatsToleranceAreFound) {
    namespace literal = ostravo::testing::literal;
    const std::int64_t perTen[5] = {1700, 370, 400, 260, 1700};
    TPetGenerator gen(1213);
    // [upper end][stat][above catch level 1][mixed spending]
    bool met[2][5][2][2] = {};
    // The upper end lies a point less one unit above a multiple of ten stat units plus the tolerance.
    // HP and MP move in steps of ten units, and at catch level 1 the other stats in steps of five
    // (scales 200 and 300, growth in steps of five milli-BP), so no pet meets it there.
    for (int above = 0; above < 2; ++above)
        for (int mixed = 0; mixed < 2; ++mixed) {
            met[1][0][above][mixed] = met[1][4][above][mixed] = true;
            for (int stat = 1; stat <= 3; ++stat)
                met[1][stat][0][mixed] = true;
        }
    int left = 26;
    for (int tries = 0; tries < 4000000 && left > 0; ++tries) {
        const bool upper = tries % 2 == 1;
        const int stat = tries / 2 % 5;
        const bool above = tries / 10 % 2 == 1;
        const bool mixed = tries / 20 % 2 == 1;
        if (met[upper][stat][above][mixed])
            continue;
        const std::int32_t mode = mixed ? 6 : gen.Uniform(0, 5);
        const std::int32_t levels = mixed ? gen.Uniform(1, above ? 1 : 4) : gen.Uniform(1, 100);
        TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), above ? gen.Uniform(2, 60) : 1,
                                   gen.Uniform(0, 3) == 0, levels, mode);
        pet.random = {};
        pet.random[upper ? (stat == 4 ? 0 : 4) : stat] = 10;
        const TFive bp = pet.CurrentBp();
        const std::int64_t grown = literal::Stat(stat, {bp[0], bp[2], bp[3], bp[4], bp[1]});
        const std::int64_t tolerance = std::max<std::int64_t>(1000, levels * perTen[stat] / 10);
        const std::int64_t typed = upper ? grown - 9999 - tolerance : grown + tolerance;
        if (typed % 10000 != 0)
            continue;
        TAnalysisCase c = AnalysisCaseOf(pet, mode, false, false);
        c.current[CatalogueToStat[stat]] = static_cast<std::int32_t>(typed / 10000);
        TDownOstravo calc;
        RunAnalysis(calc, c);
        met[upper][stat][above][mixed] = true;
        --left;
        EXPECT_TRUE(HasRowWithGrades(calc, pet))
            << (upper ? "upper" : "lower") << " end of stat " << stat << (above ? " above catch level 1" : "")
            << (mixed ? ", mixed spending" : "") << ", tries " << tries;
    }
    EXPECT_EQ(left, 0) << "ends without a pet on them";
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
                EXPECT_EQ(Row(calc, i).CatchStats[s] / 10000, typed[s] / 1000)
                    << "mode " << mode << " row " << i;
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

// Threads lent to a run join its screening while combinations are left and are lent back when done;
// the rows stay those of the run alone.
TEST(AnalysisSpareThreads, BorrowedThreadsKeepTheRowsAndAreLentBack) {
    const TAnalysisCase input = PetCase(33, 20, 60, 6, false, true);
    TDownOstravo alone;
    const int answer = RunAnalysis(alone, input, 1);
    ASSERT_GT(answer, 0);
    TSpareThreads spare;
    spare.Lend();
    spare.Lend();
    TRunContext run = RunContextOf(input, 1);
    run.SpareThreads = &spare;
    TDownOstravo helped;
    EXPECT_EQ(RunAnalysis(helped, input, run), answer);
    EXPECT_EQ(Rows(helped), Rows(alone));
    EXPECT_TRUE(spare.TryBorrow());
    EXPECT_TRUE(spare.TryBorrow());
    EXPECT_FALSE(spare.TryBorrow());
}
