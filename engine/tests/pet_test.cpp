#include "engine/calculator.h"
#include "engine/pet.h"
#include "engine/tests/reference/literal_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace ostravo;
namespace literal = ostravo::testing::literal;

namespace {

// A run whose target is the whole stats that a Bp (stat order) gives, by the literal formula.
TRunContext TargetWholeStatsOf(const TFive& bp) {
    const literal::TWide catalogue = {bp[0], bp[2], bp[3], bp[4], bp[1]};
    TFive inStatOrder{};
    for (int stat = 0; stat < 5; ++stat)
        inStatOrder[stat] =
            static_cast<std::int32_t>(literal::Stat(StatToCatalogue[stat], catalogue) / 10000);
    TRunContext run;
    run.SetTargetInStatOrder(inStatOrder);
    return run;
}

TPetDefine Species(int vit, int str, int tgh, int qui, int mgc) {
    return TPetDefine{"", vit, str, tgh, qui, mgc, 0, 0};
}

// A prediction row for a species of grade sum 100 (each grade 20 unless given).
std::unique_ptr<TOtherPetResult> PredictionRow(const TFive& pointsInStatOrder, int maxGradeSum = 100) {
    auto row = std::make_unique<TOtherPetResult>();
    row->Points = pointsInStatOrder;
    row->MaxGradeSum = maxGradeSum;
    return row;
}

} // namespace

TEST(MatchStats, WithoutToleranceAcceptsExactlyTheMatchingWholeStats) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> bpValue(0, 60000);
    for (int trial = 0; trial < 300; ++trial) {
        TFive bp;
        for (auto& v : bp)
            v = bpValue(random);
        const TRunContext run = TargetWholeStatsOf(bp);
        auto row = PredictionRow({22, 22, 22, 22, 22}); // total drop 0
        row->Bp = bp;
        EXPECT_TRUE(row->TPet::MatchStats(run));
        EXPECT_EQ(row->Bp, bp) << "Bp must stay unchanged without tolerance";
        // Moving any one BP far enough to change its own whole stat must fail.
        for (int s = 0; s < 5; ++s) {
            TFive moved = bp;
            moved[s] += 20000 / OwnCoefficient[StatToCatalogue[s]] + 1;
            row->Bp = moved;
            EXPECT_FALSE(row->TPet::MatchStats(run)) << "stat " << s;
        }
    }
}

TEST(MatchStats, RefusesATotalDropOutsideZeroToTwenty) {
    const TFive bp = {20000, 0, 0, 0, 0};
    const TRunContext run = TargetWholeStatsOf(bp);
    // Points summing to MaxGradeSum + 11 give a total drop of -1, to MaxGradeSum - 11 give 21.
    for (auto [points, accepted] :
         {std::pair{TFive{23, 22, 22, 22, 22}, false}, std::pair{TFive{18, 18, 18, 18, 17}, false},
          std::pair{TFive{20, 20, 20, 20, 20}, true}}) {
        auto row = PredictionRow(points);
        row->Bp = bp;
        EXPECT_EQ(row->TPet::MatchStats(run), accepted) << row->TotalDrop();
    }
}

// Worked by hand from the stat formula. The target is what 20 vitality BP alone give: HP 180, MP 40,
// attack 24, defence 24, agility 22. Bp and the expected Bp are in stat order (vitality, magic,
// strength, toughness, quickness).
TEST(MatchStats, NudgesAsWorkedByHand) {
    struct Case {
        const char* what;
        TFive typed;
        bool accepted;
        TFive expected; // Bp after the test
        TFive stats;    // Stats after the test
    } cases[] = {
        // HP 179.92 (whole 179, inside the tolerance of 0.17): vitality +10 gives HP 180.00 and every
        // other stat its whole target.
        {"one nudge",
         {19990, 0, 0, 0, 0},
         true,
         {20000, 0, 0, 0, 0},
         {1800000, 400000, 240000, 240000, 220000}},
        // HP 179.91 and MP 39.89: vitality +10 twice (179.99, then 180.07), then magic +10 brings MP
        // from 39.91 to 40.01.
        {"three nudges on two attributes",
         {19990, -10, 0, 0, 0},
         true,
         {20010, 0, 0, 0, 0},
         {1800800, 400100, 240020, 240020, 220010}},
        // HP 179.76 is below 180 less the tolerance: refused at once, nothing nudged.
        {"outside the tolerance", {19970, 0, 0, 0, 0}, false, {19970, 0, 0, 0, 0}, {1797600, 0, 0, 0, 0}},
    };
    const TRunContext run = TargetWholeStatsOf({20000, 0, 0, 0, 0});
    for (const auto& c : cases) {
        auto row = PredictionRow({20, 20, 20, 20, 20}); // total drop 10
        row->Tolerance = {1700, 1700, 370, 400, 260};
        row->Bp = c.typed;
        EXPECT_EQ(row->TPet::MatchStats(run), c.accepted) << c.what;
        EXPECT_EQ(row->Bp, c.expected) << c.what;
        EXPECT_EQ(row->Stats, c.stats) << c.what;
    }
}

// Random BP moved off their stats within the tolerances: the answer, the nudged Bp and the stats are
// those of the literal row test, and every accepted row matches each whole stat with each attribute
// moved by whole nudges no further than its stat's tolerance allows.
TEST(MatchStats, NudgesLikeTheLiteralRowTest) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> bpValue(2000, 40000);
    std::uniform_int_distribution<int> offset(-3, 3);
    int accepted = 0;
    int moved = 0;
    for (int trial = 0; trial < 500; ++trial) {
        TFive bp;
        for (auto& v : bp)
            v = bpValue(random);
        const TRunContext run = TargetWholeStatsOf(bp);
        TFive typed = bp;
        for (auto& v : typed)
            v += 5 * offset(random); // up to 0.015 BP either way
        const TFive tolerance = {1700, 1700, 370, 400, 260};
        auto row = PredictionRow({22, 22, 22, 22, 22});
        row->Tolerance = tolerance;
        row->Bp = typed;
        auto expected = PredictionRow({22, 22, 22, 22, 22});
        expected->Tolerance = tolerance;
        expected->Bp = typed;
        const bool answer = literal::MatchBp(run, *expected);
        ASSERT_EQ(row->TPet::MatchStats(run), answer) << "trial " << trial;
        if (!answer)
            continue;
        ++accepted;
        EXPECT_EQ(row->Bp, expected->Bp) << "trial " << trial;
        EXPECT_EQ(row->Stats, expected->Stats) << "trial " << trial;
        const TFive targets = run.TargetInStatOrder();
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(row->Stats[s] / 10000, targets[s]) << "trial " << trial << " stat " << s;
            const std::int32_t distance = row->Bp[s] - typed[s];
            EXPECT_EQ(distance % 10, 0) << "trial " << trial << " attribute " << s;
            // A stat gains at least 10 stat units per nudge of its own attribute, and the walk never
            // leaves its tolerance, so no attribute moves further than that window allows.
            EXPECT_LE(std::abs(distance), 10 * ((2 * tolerance[s] + 10000) / 10 + 1)) << "trial " << trial;
        }
        moved += row->Bp != typed;
    }
    // The tolerances admit nearly all of these rows (494 of 500 with this seed), and about a
    // quarter of them need a nudge (123): a row test that refused or skipped the nudges would fall
    // far short.
    EXPECT_GT(accepted, 450);
    EXPECT_GT(moved, 100);
}

TEST(MatchStats, PredictionRowSetsToleranceOnlyAboveCatchLevelOne) {
    auto row = PredictionRow({20, 20, 20, 20, 20});
    row->Scale = 200;
    TRunContext run;
    run.CatchLevel = 1;
    row->MatchStats(run);
    EXPECT_EQ(row->Tolerance, (TFive{0, 0, 0, 0, 0}));
    EXPECT_EQ(row->Bp, (TFive{4000, 4000, 4000, 4000, 4000}));
    run.CatchLevel = 2;
    row->MatchStats(run);
    EXPECT_EQ(row->Tolerance, (TFive{1700, 1700, 370, 400, 260}));
}

TEST(MatchStats, PointsTimesScaleBeyond32BitsIsARangeError) {
    auto row = PredictionRow({20, 20, 20, 20, 20});
    row->Scale = INT32_MAX / 10;
    TRunContext run;
    run.CatchLevel = 1;
    EXPECT_THROW(row->MatchStats(run), ERangeError);
}

TEST(PetCells, StatsAndBpAreTruncatedToHundredths) {
    auto row = PredictionRow({22, 20, 20, 20, 20}); // 102 points: total drop 8
    row->Stats = {1234567, 0, 639990, 20000, 99};
    row->Bp = {6399, 0, 15, 20000, 1};
    TCells cells;
    row->TPet::GetCells(cells);
    EXPECT_EQ(cells[0], "-8");
    EXPECT_EQ(cells[1], "123.45");
    EXPECT_EQ(cells[3], "63.99");
    EXPECT_EQ(cells[5], "0.00");
    EXPECT_EQ(cells[6], "6.39");  // vitality
    EXPECT_EQ(cells[7], "0.01");  // strength
    EXPECT_EQ(cells[8], "20.00"); // toughness
    EXPECT_EQ(cells[10], "0.00"); // magic
    EXPECT_EQ(cells[11], "");
}

TEST(PetCells, PredictionRowShowsItsShareOfTheRunsWeight) {
    auto a = PredictionRow({20, 20, 20, 20, 20});
    auto b = PredictionRow({20, 20, 20, 20, 20});
    a->TotalWeight = 3;
    b->TotalWeight = 1;
    a->WeightSum = b->WeightSum = 4;
    b->RateNote = -5;
    TCells cells;
    a->GetCells(cells);
    EXPECT_EQ(cells[11], "75.00%");
    EXPECT_EQ(cells[12], "0");
    b->GetCells(cells);
    EXPECT_EQ(cells[11], "25.00%");
    EXPECT_EQ(cells[12], "-5");
    b->TotalWeight = 0;
    b->WeightSum = 0;
    b->GetCells(cells);
    EXPECT_EQ(cells[11], "0%");
}

TEST(PetCells, AnalysisRowShowsDropsAddPointsShareAndRandomPoints) {
    struct Case {
        TFive gradeOverMax; // stat order
        TFive addPoints;
        TFive random;
        std::int32_t maxGradeSum;
        double share;
        TCells expected;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {}, {2, 4, 3, 1, 0}, 100, 0.125, {"0", "", "", "", "", "", "0", "0", "0", "0", "0", "12.50%", "23104"}},
        // One grade above its maximum and another two below: net drop 1, marked.
        {{1, 0, -2, 0, 0}, {}, {0, 0, 10, 0, 0}, 100, 0, {"-1?", "", "", "", "", "", "1", "-2", "0", "0", "0", "0.00%", "010000"}},
        // Mixed add points: 4 on quickness with a quickness drop of 1.
        {{0, 0, 0, 0, -1}, {0, 0, 0, 0, 4}, {}, 100, 1, {"-1", "", "", "", "", "", "0", "0", "0", "4,-1", "0", "100.00%", "00000"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        TDownPetResult row;
        row.GradeDifferences = c.gradeOverMax;
        row.AddPoints = c.addPoints;
        row.RandomPoints = c.random;
        row.MaxGradeSum = c.maxGradeSum;
        row.Share = c.share;
        row.CatchStats = {1234567, 0, 639990, 20000, 99}; // stat order
        for (int s = 0; s < 5; ++s)
            row.Points[s] = 20 + c.gradeOverMax[s];
        TCells cells;
        row.GetCells(cells);
        EXPECT_EQ(cells[0], c.expected[0]);
        EXPECT_EQ((std::array{cells[1], cells[2], cells[3], cells[4], cells[5]}),
                  (std::array<std::string, 5>{"123.45", "0.00", "63.99", "2.00", "0.00"}));
        for (int i = 6; i <= 12; ++i)
            EXPECT_EQ(cells[i], c.expected[i]) << "cell " << i << " of " << c.expected[0];
    }
}

TEST(EnumerateDrops, WeighsEveryDropCombinationThatFitsTheSpecies) {
    // Species of grade 20 everywhere; the pet dropped one vitality grade and got two random points on
    // every attribute, so its points are 21, 22, 22, 22, 22 (catalogue order) and its total drop 1.
    const TPetDefine species = Species(20, 20, 20, 20, 20);
    auto row =
        PredictionRow({21, 22, 22, 22, 22}); // stat order: vitality, magic, strength, toughness, quickness
    ASSERT_EQ(row->TotalDrop(), 1);
    EXPECT_EQ(row->EnumerateDrops(species), 5);
    // The own drop leaves 2,2,2,2,2 (113400); a drop elsewhere leaves 1,3,2,2,2 (75600) four times.
    EXPECT_EQ(row->TotalWeight, 113400 + 4 * 75600);
    // Lexicographic: vitality outermost, magic innermost.
    EXPECT_EQ(row->Drops().Items(0).GradeDrops, (TFive{0, 0, 0, 0, 1}));
    EXPECT_EQ(row->Drops().Items(4).GradeDrops, (TFive{1, 0, 0, 0, 0}));
    EXPECT_EQ(row->Drops().Items(4).Weight, 113400);

    std::string text;
    row->Explain(species, text);
    EXPECT_EQ(text, "\r\n    血\r\n      掉1檔可能: 27.27%"
                    "\r\n    攻\r\n      掉1檔可能: 18.18%"
                    "\r\n    防\r\n      掉1檔可能: 18.18%"
                    "\r\n    敏\r\n      掉1檔可能: 18.18%"
                    "\r\n    魔\r\n      掉1檔可能: 18.18%");
}

TEST(EnumerateDrops, OutOfRangeTotalDropOrHugeGradesFindNothing) {
    auto row = PredictionRow({0, 0, 0, 0, 0}); // total drop 110
    EXPECT_EQ(row->EnumerateDrops(Species(20, 20, 20, 20, 20)), 0);
    EXPECT_EQ(row->TotalWeight, 0);
    auto extreme = PredictionRow({INT32_MAX, 0, 0, 0, 0}, INT32_MAX);
    EXPECT_EQ(extreme->EnumerateDrops(Species(INT32_MIN, INT32_MAX, 0, 0, 0)), 0);
}

TEST(Explain, SkipsLinesForDropsNoCombinationHasExactly) {
    // An analysis row at the species' own grade sum: only its own drops fit, with no random points.
    const TPetDefine species = Species(20, 20, 20, 20, 20);
    TDownPetResult row;
    row.Points = {20, 20, 18, 20, 17}; // stat order: strength 2 below, quickness 3 below
    row.MaxGradeSum = 100;
    std::string text;
    row.Explain(species, text);
    EXPECT_EQ(text, "\r\n    攻\r\n      掉2檔可能: 100.00%\r\n    敏\r\n      掉3檔可能: 100.00%");
    EXPECT_EQ(row.TotalWeight, 113400);
}

TEST(Explain, FullAndUnsolvableRows) {
    const TPetDefine species = Species(20, 20, 20, 20, 20);
    std::string text;
    auto full = PredictionRow({30, 20, 20, 20, 20});
    full->Explain(species, text);
    EXPECT_EQ(text, "\r\n    全滿100%!");
    // Total drop 0, but eleven points on vitality cannot come from ten random points: no solution
    // is tested first.
    auto impossible = PredictionRow({31, 20, 20, 20, 19});
    impossible->Explain(species, text);
    EXPECT_EQ(text, "\r\n    無解!");
    // A grade above the species maximum never fits.
    TDownPetResult excess;
    excess.Points = {21, 20, 20, 20, 19};
    excess.MaxGradeSum = 100;
    excess.Explain(species, text);
    EXPECT_EQ(text, "\r\n    無解!");
}
