/*
 * Checks SummariseDrops against distributions rebuilt by hand from a calculator's rows. For each
 * of the five attributes, the summary gives the chance of each grade drop from 0 to MaxDrop, and
 * it also gives the chance that no attribute drops at all. One analysis run and one prediction run
 * are each summarised and compared entry by entry within 1e-12.
 */
#include "engine/drop_summary.h"

#include "engine/analysis.h"
#include "engine/prediction.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/reference/analysis_reference.h"

#include <gtest/gtest.h>

namespace ostravo::testing {
namespace {

// Each attribute's drop chances must form a whole distribution, so they must sum to 1 within 1e-9.
void ExpectEachAttributeAddsUpToOne(const TDropSummary& summary) {
    for (int a = 0; a < 5; ++a) {
        double sum = 0;
        for (const double chance : summary.drop[a])
            sum += chance;
        EXPECT_NEAR(sum, 1, 1e-9) << "attribute " << a;
    }
}

// An analysis: the chance of a drop is the shares of the rows with that drop.
TEST(DropSummary, AnalysisMarginalsAreTheSharesOfTheRowsWithEachDrop) {
    TPetGenerator gen(50);
    const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 6, 6);
    TDownOstravo calc;
    ASSERT_GT(RunAnalysis(calc, AnalysisCaseOf(pet, 6, false, false), 1), 5);
    const TDropSummary summary = SummariseDrops(calc.Results);
    ExpectEachAttributeAddsUpToOne(summary);
    std::array<std::array<double, MaxDrop + 1>, 5> expected{};
    double full = 0;
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TDownPetResult&>(*item);
        for (int a = 0; a < 5; ++a)
            expected[a][-row.GradeDifferences[CatalogueToStat[a]]] += row.Share;
        // A row with no drop in any attribute adds its share to the full-grade chance.
        if (row.TotalDrop() == 0)
            full += row.Share;
    }
    for (int a = 0; a < 5; ++a)
        for (int k = 0; k <= MaxDrop; ++k)
            EXPECT_NEAR(summary.drop[a][k], expected[a][k], 1e-12) << a << " " << k;
    EXPECT_NEAR(summary.fullGrade, full, 1e-12);
}

// A prediction: each row's grade-drop combinations by their weight within the row, times the row's
// share.
TEST(DropSummary, PredictionMarginalsWeighEachRowsCombinationsByItsShare) {
    // Species 64 (20,24,23,25,8) caught at level 1: three rows of 68.75%, 18.75% and 12.50%.
    TOtherOstravo calc;
    TRunContext run;
    run.SelectedDefine = SpeciesWithGrades({20, 24, 23, 25, 8});
    run.CatchLevel = 1;
    run.SetTargetInStatOrder({98, 75, 38, 39, 33});
    calc.MaxGradeSum = 100;
    ASSERT_EQ(calc.Calculate(run), 3);
    const TDropSummary summary = SummariseDrops(calc.Results);
    ExpectEachAttributeAddsUpToOne(summary);
    std::array<std::array<double, MaxDrop + 1>, 5> expected{};
    double full = 0;
    for (const auto& row : calc.Results) {
        for (const auto& record : *row->ExistingDrops()) {
            // A combination of weight w in a row of total weight W and probability p adds p·w/W at
            // its drop for each attribute, and adds the same amount to the full-grade chance when
            // all five drops are 0.
            const double within = static_cast<double>(record->Weight) / row->TotalWeight;
            const TFive drops = record->GradeDrops;
            for (int a = 0; a < 5; ++a)
                expected[a][drops[a]] += row->Probability() * within;
            if (drops == TFive{})
                full += row->Probability() * within;
        }
    }
    for (int a = 0; a < 5; ++a)
        for (int k = 0; k <= MaxDrop; ++k)
            EXPECT_NEAR(summary.drop[a][k], expected[a][k], 1e-12) << a << " " << k;
    EXPECT_NEAR(summary.fullGrade, full, 1e-12);
}

} // namespace
} // namespace ostravo::testing
