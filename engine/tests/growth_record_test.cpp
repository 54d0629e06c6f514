#include "engine/growth_record.h"

#include <gtest/gtest.h>

using namespace ostravo;

namespace {

// A prediction row at catch level 1 with BP 20, 10, 10, 10, 5 (vitality, strength, toughness,
// quickness, magic) of a species whose grades it reaches with one drop record of its own.
struct RecordFixture : ::testing::Test {
    TPetDefine species{"石甲龜", 20, 10, 10, 10, 5, 0, 1};
    TOtherPetResult row;

    void SetUp() override {
        row.Bp = {20000, 5000, 10000, 10000, 10000}; // stat order
        auto drop = std::make_unique<TPetDefine>();
        drop->Vit = 1;
        drop->Tgh = 2;
        row.Drops().Add(std::move(drop));
        row.Drops().Add(std::make_unique<TPetDefine>());
    }
    // The lines of a record that must succeed.
    std::vector<std::string> Record(int endLevel, const TGrowthChoice& choice = {}) {
        TGrowthRecord record = GrowthRecord(row, species, 1, endLevel, choice);
        EXPECT_EQ(record.outcome, TGrowthOutcome::Recorded);
        return std::move(record.lines);
    }
    TGrowthOutcome Outcome(int endLevel, const TGrowthChoice& choice = {}) {
        const TGrowthRecord record = GrowthRecord(row, species, 1, endLevel, choice);
        EXPECT_EQ(record.lines.empty(), record.outcome != TGrowthOutcome::Recorded);
        return record.outcome;
    }
};

} // namespace

TEST_F(RecordFixture, FirstLinesFollowTheLayout) {
    const auto lines = Record(120, {1, 0, -1, ""});
    ASSERT_EQ(lines.size(), 7u + 120u);
    EXPECT_EQ(lines[0], "[石甲龜]類比成長記錄(等級1-120) 加班[不加點] 暴點[]");
    EXPECT_EQ(lines[1], std::string(76, '_'));
    EXPECT_EQ(lines[2], "成長率(暴前)：");
    // Full grades 20, 10, 10, 10, 5 grow 835, 415, 415, 415, 205 milli-BP per level.
    EXPECT_EQ(lines[4], "體力  0.835  力量  0.415  強度  0.415  速度  0.415  魔法  0.205");
    EXPECT_EQ(lines[6], "等級|生命|魔力|攻擊|防御|敏捷|精神|回復|體力|力量|強度|速度|魔法|餘點|暴點");
    EXPECT_EQ(lines[7], "   1| 265| 150|  58|  61|  46|  98| 114|  20|  10|  10|  10|   5|   0| ");
    EXPECT_EQ(lines.back().substr(0, 5), " 120|");
}

TEST_F(RecordFixture, WithoutAddTargetPointsAccumulateAndNothingIsMarked) {
    const auto lines = Record(30);
    for (std::size_t i = 8; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].size() - 7),
                  "|" + std::string(4 - std::to_string(i - 7).size(), ' ') + std::to_string(i - 7) + "| ")
            << lines[i];
    }
}

TEST_F(RecordFixture, AddTargetCappedAtHalfMarksTheLevelAndBreakTakesThePoints) {
    // Add on vitality, break on magic: vitality takes a point while below half of all BP; otherwise
    // the level is marked and magic takes the point at once, so nothing stays unspent.
    const auto breaks = BreakChoiceItems(1);
    ASSERT_EQ(breaks, (std::vector<std::string>{"等下次加", "加 攻", "加 防", "加 敏", "加 魔"}));
    const auto lines = Record(60, {1, 1, 4, breaks[4]});
    EXPECT_EQ(lines[0], "[石甲龜]類比成長記錄(等級1-60) 加班[血] 暴點[加 魔]");
    int marked = 0;
    for (std::size_t i = 8; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("|   0| "), std::string::npos) << lines[i];
        marked += lines[i].ends_with("﹟");
    }
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 59);
}

TEST(GrowthChoices, BreakItemsSkipTheAddTargetAndDropTextNamesDrops) {
    EXPECT_EQ(BreakChoiceItems(2),
              (std::vector<std::string>{"等下次加", "加 血", "加 防", "加 敏", "加 魔"}));
    TPetDefine drops;
    EXPECT_EQ(DropText(drops), "全滿");
    drops.Vit = 1;
    drops.Tgh = 2;
    EXPECT_EQ(DropText(drops), "血-1 防-2");
}

TEST_F(RecordFixture, TargetAtOrBelowCatchLevelWritesOnlyTheCatchLine) {
    EXPECT_EQ(Record(1).size(), 8u);
    EXPECT_EQ(Record(-5).size(), 8u);
}

TEST_F(RecordFixture, NamesWhyARecordCannotBeMade) {
    EXPECT_EQ(Outcome(1 + MaxRecordedLevels + 1), TGrowthOutcome::TooManyLevels);
    EXPECT_EQ(Outcome(1 + MaxRecordedLevels), TGrowthOutcome::Recorded);
    EXPECT_EQ(Outcome(INT32_MAX), TGrowthOutcome::TooManyLevels);
    EXPECT_EQ(Outcome(10, {2, 0, -1, ""}), TGrowthOutcome::NoDropRecord);
    EXPECT_EQ(Outcome(10, {-1, 0, -1, ""}), TGrowthOutcome::NoDropRecord);
    species.Vit = 61; // above the table with no drop
    EXPECT_EQ(Outcome(10, {1, 0, -1, ""}), TGrowthOutcome::GradeWithoutGrowth);
    species.Vit = 0; // a drop of 1 below grade 0
    EXPECT_EQ(Outcome(10, {0, 0, -1, ""}), TGrowthOutcome::GradeWithoutGrowth);
    // The level span is looked at first, the drop record next.
    EXPECT_EQ(Outcome(INT32_MAX, {0, 0, -1, ""}), TGrowthOutcome::TooManyLevels);
    EXPECT_EQ(Outcome(10, {2, 0, -1, ""}), TGrowthOutcome::NoDropRecord);

    TOtherPetResult noDrops; // never enumerated
    EXPECT_EQ(GrowthRecord(noDrops, species, 1, 10, {}).outcome, TGrowthOutcome::NoDropRecord);
}
