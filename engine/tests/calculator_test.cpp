#include "engine/calculator.h"

#include <gtest/gtest.h>

using namespace ostravo;

namespace {

// A calculator whose searches append a given number of rows and record what they saw.
class FakeCalculator : public TOstravo {
  public:
    int rowsToAdd = 0;
    bool finishAddsRow = false;
    std::int32_t baseSeen = 0;
    bool usedInitial = false;
    bool loopUntilCancelled = false;

  protected:
    void SearchWithoutInitial() override { Search(false); }
    void SearchWithInitial() override { Search(true); }
    void FinishSearch() override {
        if (finishAddsRow)
            Results.Add(std::make_unique<TOtherPetResult>());
    }

  private:
    void Search(bool initial) {
        usedInitial = initial;
        baseSeen = Base;
        for (int i = 0; i < rowsToAdd; ++i)
            Results.Add(std::make_unique<TOtherPetResult>());
        for (std::int64_t step = 0; loopUntilCancelled; ++step)
            Progress(static_cast<double>(step % 1000) / 1000);
    }
};

} // namespace

TEST(Calculate, ReplacesTheRowsAndCountsBeforeFinishSearch) {
    FakeCalculator calc;
    calc.rowsToAdd = 3;
    EXPECT_EQ(calc.Calculate(), 3);
    calc.rowsToAdd = 2;
    calc.finishAddsRow = true;
    EXPECT_EQ(calc.Calculate(), 2);
    EXPECT_EQ(calc.Results.Count(), 3);
}

TEST(Calculate, SetsTargetStatsBaseAndPicksTheSearch) {
    FakeCalculator calc;
    calc.CurrentStats = {101, 102, 103, 104, 105};
    calc.IsSpecialPet = true;
    calc.Calculate();
    EXPECT_EQ(calc.baseSeen, 300);
    EXPECT_FALSE(calc.usedInitial);
    EXPECT_EQ(
        (std::array{TargetStats.Vit, TargetStats.Mgc, TargetStats.Str, TargetStats.Tgh, TargetStats.Qui}),
        (std::array{101, 102, 103, 104, 105}));
    calc.IsSpecialPet = false;
    calc.HasInitialStats = true;
    calc.Calculate();
    EXPECT_EQ(calc.baseSeen, 200);
    EXPECT_TRUE(calc.usedInitial);

    // Every calculator shares the one TargetStats.
    FakeCalculator second;
    second.CurrentStats = {1, 2, 3, 4, 5};
    second.Calculate();
    EXPECT_EQ(TargetStats.Vit, 1);
}

TEST(Calculate, StatsBeyondTheEnginesRangeAreAnInputError) {
    FakeCalculator calc;
    calc.rowsToAdd = 1;
    calc.Calculate();
    calc.CurrentStats = {200001, 0, 0, 0, 0};
    try {
        calc.Calculate();
        ADD_FAILURE() << "a stat of 200001 was taken";
    } catch (const ERunInputError& error) {
        EXPECT_EQ(error.Inputs, unsigned{InputStats});
    }
    EXPECT_EQ(calc.Results.Count(), 0) << "a failed run leaves no stale rows";
    calc.CurrentStats = {0, 0, 0, 0, -200001};
    EXPECT_THROW(calc.Calculate(), ERunInputError);
    calc.CurrentStats = {200000, -200000, 0, 0, 0};
    EXPECT_EQ(calc.Calculate(), 1);
}

TEST(Calculate, AProgressHookCanCancelARunWhichThenHasNoRows) {
    FakeCalculator calc;
    calc.rowsToAdd = 5;
    calc.loopUntilCancelled = true;
    int calls = 0;
    const auto started = std::chrono::steady_clock::now();
    calc.SetProgressHook([&](double fraction) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 1.0);
        return ++calls < 3;
    });
    EXPECT_EQ(calc.Calculate(), 0);
    EXPECT_TRUE(calc.WasCancelled());
    EXPECT_EQ(calc.Results.Count(), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    calc.loopUntilCancelled = false;
    EXPECT_EQ(calc.Calculate(), 5);
    EXPECT_FALSE(calc.WasCancelled());
}
