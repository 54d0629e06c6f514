/*
 * Drives TOstravo::Calculate through a fake whose two searches append a set number of rows and
 * record the base, target and search they were given, and whose FinishSearch can add one more row.
 * The tests cover the returned count, the search chosen, the stat range check and cancelling
 * through the progress hook.
 */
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
    TFive targetSeen{};

  protected:
    void SearchWithoutInitial(const TRunContext& run) override { Search(run, false); }
    void SearchWithInitial(const TRunContext& run) override { Search(run, true); }
    // FinishSearch runs after the count is taken, so a row added here shows in Results but not in
    // Calculate's return value.
    void FinishSearch(const TRunContext& /*run*/) override {
        if (finishAddsRow)
            Results.Add(std::make_unique<TOtherPetResult>());
    }

  private:
    void Search(const TRunContext& run, bool initial) {
        targetSeen = run.TargetInStatOrder();
        usedInitial = initial;
        baseSeen = Base;
        for (int i = 0; i < rowsToAdd; ++i)
            Results.Add(std::make_unique<TOtherPetResult>());
        // The loop condition never changes inside the loop, so with loopUntilCancelled set the run
        // can end only through the progress hook; step % 1000 / 1000 keeps each fraction within 0
        // to 0.999.
        for (std::int64_t step = 0; loopUntilCancelled; ++step)
            Progress(static_cast<double>(step % 1000) / 1000);
    }
};

} // namespace

TEST(Calculate, ReplacesTheRowsAndCountsBeforeFinishSearch) {
    FakeCalculator calc;
    calc.rowsToAdd = 3;
    EXPECT_EQ(calc.Calculate(TRunContext{}), 3);
    calc.rowsToAdd = 2;
    calc.finishAddsRow = true;
    // Two rows from the search plus one from FinishSearch give a return of 2 and a count of 3, and
    // the first run's three rows are replaced rather than added to.
    EXPECT_EQ(calc.Calculate(TRunContext{}), 2);
    EXPECT_EQ(calc.Results.Count(), 3);
}

TEST(Calculate, SetsBaseAndPicksTheSearchForTheContextsStats) {
    FakeCalculator calc;
    TRunContext run;
    run.SetTargetInStatOrder({101, 102, 103, 104, 105});
    EXPECT_EQ(run.TargetInStatOrder(), (TFive{101, 102, 103, 104, 105}));
    // Catalogue order moves the second stat to the end: 101,102,103,104,105 becomes
    // 101,103,104,105,102.
    EXPECT_EQ(run.TargetInCatalogueOrder(), (TFive{101, 103, 104, 105, 102}));
    // A special pet gets base 300 and the search without initial stats; a plain pet with initial
    // stats gets base 200 and the search with them.
    calc.IsSpecialPet = true;
    calc.Calculate(run);
    EXPECT_EQ(calc.baseSeen, 300);
    EXPECT_FALSE(calc.usedInitial);
    EXPECT_EQ(calc.targetSeen, (TFive{101, 102, 103, 104, 105}));
    calc.IsSpecialPet = false;
    calc.HasInitialStats = true;
    calc.Calculate(run);
    EXPECT_EQ(calc.baseSeen, 200);
    EXPECT_TRUE(calc.usedInitial);
}

TEST(Calculate, StatsBeyondTheEnginesRangeAreAnInputError) {
    FakeCalculator calc;
    calc.rowsToAdd = 1;
    TRunContext run;
    // This good run leaves one row, so the count of 0 after the rejected run shows that a failure
    // clears earlier rows.
    calc.Calculate(run);
    run.SetTargetInStatOrder({200001, 0, 0, 0, 0});
    try {
        calc.Calculate(run);
        ADD_FAILURE() << "a stat of 200001 was taken";
    } catch (const ERunInputError& error) {
        EXPECT_EQ(error.Inputs, unsigned{InputStats});
    }
    EXPECT_EQ(calc.Results.Count(), 0) << "a failed run leaves no stale rows";
    run.SetTargetInStatOrder({0, 0, 0, 0, -200001});
    EXPECT_THROW(calc.Calculate(run), ERunInputError);
    // The limit is inclusive: 200000 and -200000 pass, while 200001 and -200001 are rejected in
    // any box.
    run.SetTargetInStatOrder({200000, -200000, 0, 0, 0});
    EXPECT_EQ(calc.Calculate(run), 1);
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
    EXPECT_EQ(calc.Calculate(TRunContext{}), 0);
    EXPECT_TRUE(calc.WasCancelled());
    EXPECT_EQ(calc.Results.Count(), 0);
    EXPECT_EQ(calls, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // With the loop off, the same calculator returns its 5 rows and WasCancelled is false again,
    // so a cancel lasts only for its own run.
    calc.loopUntilCancelled = false;
    EXPECT_EQ(calc.Calculate(TRunContext{}), 5);
    EXPECT_FALSE(calc.WasCancelled());
}
