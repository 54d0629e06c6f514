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
        row.Drops().Add(std::make_unique<TDropRecord>(TDropRecord{{1, 0, 2, 0, 0}, 0}));
        row.Drops().Add(std::make_unique<TDropRecord>());
    }
    // The lines of a record that must succeed.
    std::vector<std::string> Record(int endLevel, const TGrowthChoice& choice = {}) {
        return Made(endLevel, choice).lines;
    }
    TGrowthRecord Made(int endLevel, const TGrowthChoice& choice = {}) {
        TGrowthRecord record = GrowthRecord(row, species, 1, endLevel, choice);
        EXPECT_EQ(record.outcome, TGrowthOutcome::Recorded);
        return record;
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

TEST_F(RecordFixture, LevelsHoldTheNumbersTheirLinesShow) {
    const TGrowthRecord record = Made(120, {1, 0, -1, ""});
    EXPECT_EQ(record.title, record.lines[0]);
    ASSERT_EQ(record.levels.size(), 120u);
    const TGrowthLevel& first = record.levels[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.stats, (std::array<std::int64_t, 5>{265, 150, 58, 61, 46}));
    EXPECT_EQ(first.spirit, 98);
    EXPECT_EQ(first.recovery, 114);
    EXPECT_EQ(first.bp, (std::array<std::int64_t, 5>{20, 10, 10, 10, 5}));
    EXPECT_EQ(first.remaining, 0);
    EXPECT_FALSE(first.marked);
    for (std::size_t i = 0; i < record.levels.size(); ++i)
        EXPECT_EQ(record.levels[i].level, static_cast<std::int64_t>(i + 1));
}

TEST_F(RecordFixture, WithoutAddTargetPointsAccumulateAndNothingIsMarked) {
    const TGrowthRecord record = Made(30);
    for (const TGrowthLevel& level : record.levels) {
        EXPECT_EQ(level.remaining, level.level - 1) << "level " << level.level;
        EXPECT_FALSE(level.marked) << "level " << level.level;
    }
    for (std::size_t i = 8; i < record.lines.size(); ++i)
        EXPECT_TRUE(record.lines[i].ends_with("| ")) << record.lines[i];
}

TEST_F(RecordFixture, ALongSpeciesNameIsKeptWhole) {
    species.Name.clear();
    for (int i = 0; i < 300; ++i)
        species.Name += "龜"; // 900 bytes of UTF-8
    EXPECT_EQ(Made(5).title, "[" + species.Name + "]類比成長記錄(等級1-5) 加班[不加點] 暴點[]");
}

TEST_F(RecordFixture, AddTargetCappedAtHalfMarksTheLevelAndBreakTakesThePoints) {
    // Add on vitality, break on magic: vitality takes a point while below half of all BP; otherwise
    // the level is marked and magic takes the point at once, so nothing stays unspent.
    const auto breaks = BreakChoiceItems(1);
    ASSERT_EQ(breaks, (std::vector<std::string>{"等下次加", "加 攻", "加 防", "加 敏", "加 魔"}));
    const TGrowthRecord record = Made(60, {1, 1, 4, breaks[4]});
    EXPECT_EQ(record.title, "[石甲龜]類比成長記錄(等級1-60) 加班[血] 暴點[加 魔]");
    int marked = 0;
    for (std::size_t i = 1; i < record.levels.size(); ++i) {
        EXPECT_EQ(record.levels[i].remaining, 0) << "level " << record.levels[i].level;
        marked += record.levels[i].marked;
        EXPECT_EQ(record.lines[7 + i].ends_with("﹟"), record.levels[i].marked) << record.lines[7 + i];
    }
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 59);
}

TEST(GrowthChoices, BreakItemsSkipTheAddTargetAndDropTextNamesDrops) {
    EXPECT_EQ(BreakChoiceItems(2),
              (std::vector<std::string>{"等下次加", "加 血", "加 防", "加 敏", "加 魔"}));
    EXPECT_EQ(DropText(TDropRecord{}), "全滿");
    EXPECT_EQ(DropText(TDropRecord{{1, 0, 2, 0, 0}, 0}), "血-1 防-2");
}

TEST_F(RecordFixture, TargetAtOrBelowCatchLevelWritesOnlyTheCatchLine) {
    EXPECT_EQ(Record(1).size(), 8u);
    EXPECT_EQ(Record(-5).size(), 8u);
}

TEST_F(RecordFixture, NamesWhyARecordCannotBeMade) {
    // The player is told a record stops at 10,000 levels past the catch level (here level 1).
    EXPECT_EQ(Outcome(10002), TGrowthOutcome::TooManyLevels);
    EXPECT_EQ(Outcome(10001), TGrowthOutcome::Recorded);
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
