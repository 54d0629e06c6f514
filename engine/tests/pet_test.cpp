#include "calculator.h"
#include "pet.h"

#include <gtest/gtest.h>

#include <random>

using namespace ostravo;

namespace {

// Sets the run's target to the whole stats that a Bp (stat order) gives.
void TargetWholeStatsOf(const TFive& bp) {
    TargetStats.Vit = static_cast<std::int32_t>(StatFromBp(0, bp) / 10000);
    TargetStats.Str = static_cast<std::int32_t>(StatFromBp(1, bp) / 10000);
    TargetStats.Tgh = static_cast<std::int32_t>(StatFromBp(2, bp) / 10000);
    TargetStats.Qui = static_cast<std::int32_t>(StatFromBp(3, bp) / 10000);
    TargetStats.Mgc = static_cast<std::int32_t>(StatFromBp(4, bp) / 10000);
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
        TargetWholeStatsOf(bp);
        auto row = PredictionRow({22, 22, 22, 22, 22}); // total drop 0
        row->Bp = bp;
        EXPECT_TRUE(row->TPet::MatchStats());
        EXPECT_EQ(row->Bp, bp) << "Bp must stay unchanged without tolerance";
        // Moving any one BP far enough to change its own whole stat must fail.
        for (int s = 0; s < 5; ++s) {
            TFive moved = bp;
            moved[s] += 20000 / OwnCoefficient[StatToCatalogue[s]] + 1;
            row->Bp = moved;
            EXPECT_FALSE(row->TPet::MatchStats()) << "stat " << s;
        }
    }
}

TEST(MatchStats, RefusesATotalDropOutsideZeroToTwenty) {
    const TFive bp = {20000, 0, 0, 0, 0};
    TargetWholeStatsOf(bp);
    // Points summing to MaxGradeSum + 11 give a total drop of -1, to MaxGradeSum - 11 give 21.
    for (auto [points, accepted] :
         {std::pair{TFive{23, 22, 22, 22, 22}, false}, std::pair{TFive{18, 18, 18, 18, 17}, false},
          std::pair{TFive{20, 20, 20, 20, 20}, true}}) {
        auto row = PredictionRow(points);
        row->Bp = bp;
        EXPECT_EQ(row->TPet::MatchStats(), accepted) << row->TotalDrop();
    }
}

TEST(MatchStats, NudgesBpWithinToleranceUntilEveryWholeStatMatches) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> bpValue(2000, 40000);
    int nudged = 0;
    for (int trial = 0; trial < 500; ++trial) {
        TFive bp;
        for (auto& v : bp)
            v = bpValue(random);
        TargetWholeStatsOf(bp);
        auto row = PredictionRow({22, 22, 22, 22, 22});
        row->Tolerance = {1700, 1700, 370, 400, 260};
        row->Bp = bp;
        row->Bp[0] += 15; // 0.015 vitality BP: moves HP by 1200 stat units, inside the tolerance
        if (row->TPet::MatchStats()) {
            nudged += row->Bp != bp;
            EXPECT_EQ(row->Stats[0] / 10000, TargetStats.Vit);
            EXPECT_EQ(row->Stats[1] / 10000, TargetStats.Mgc);
            EXPECT_EQ(row->Stats[2] / 10000, TargetStats.Str);
            EXPECT_EQ(row->Stats[3] / 10000, TargetStats.Tgh);
            EXPECT_EQ(row->Stats[4] / 10000, TargetStats.Qui);
        }
    }
    EXPECT_GT(nudged, 0) << "some rows should need a nudge";
}

TEST(MatchStats, PredictionRowSetsToleranceOnlyAboveCatchLevelOne) {
    auto row = PredictionRow({20, 20, 20, 20, 20});
    row->Scale = 200;
    TargetStats = TPetDefine{};
    CatchLevel = 1;
    row->MatchStats();
    EXPECT_EQ(row->Tolerance, (TFive{0, 0, 0, 0, 0}));
    EXPECT_EQ(row->Bp, (TFive{4000, 4000, 4000, 4000, 4000}));
    CatchLevel = 2;
    row->MatchStats();
    EXPECT_EQ(row->Tolerance, (TFive{1700, 1700, 370, 400, 260}));
}

TEST(MatchStats, PointsTimesScaleBeyond32BitsIsARangeError) {
    auto row = PredictionRow({20, 20, 20, 20, 20});
    row->Scale = INT32_MAX / 10;
    CatchLevel = 1;
    EXPECT_THROW(row->MatchStats(), ERangeError);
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

TEST(PetCells, AnalysisRowShowsDropsAddPointsAndRandomPoints) {
    struct Case {
        TFive gradeOverMax; // stat order
        TFive addPoints;
        TFive random;
        std::int32_t maxGradeSum;
        TCells expected;
    };
    // clang-format off
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {}, {2, 4, 3, 1, 0}, 100, {"0", "", "", "", "", "", "0", "0", "0", "0", "0", "", "23104"}},
        // One grade above its maximum and another two below: net drop 1, marked.
        {{1, 0, -2, 0, 0}, {}, {0, 0, 10, 0, 0}, 100, {"-1?", "", "", "", "", "", "1", "-2", "0", "0", "0", "", "010000"}},
        // Mixed add points: 4 on quickness with a quickness drop of 1.
        {{0, 0, 0, 0, -1}, {0, 0, 0, 0, 4}, {}, 100, {"-1", "", "", "", "", "", "0", "0", "0", "4,-1", "0", "", "00000"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        TDownPetResult row;
        row.Bp = c.gradeOverMax;
        row.Tolerance = c.addPoints;
        row.RandomPoints = c.random;
        row.MaxGradeSum = c.maxGradeSum;
        for (int s = 0; s < 5; ++s)
            row.Points[s] = 20 + c.gradeOverMax[s];
        TCells cells;
        row.GetCells(cells);
        EXPECT_EQ(cells[0], c.expected[0]);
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
    EXPECT_EQ(row->Drops().Items(0).Mgc, 1); // lexicographic: vitality outermost, magic innermost
    EXPECT_EQ(row->Drops().Items(4).Vit, 1);
    EXPECT_EQ(row->Drops().Items(4).Family, 113400);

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
