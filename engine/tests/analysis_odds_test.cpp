#include "engine/analysis_odds.h"

#include "engine/analysis.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/reference/analysis_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ostravo::testing {
namespace {

const TDownPetResult& Row(const TDownOstravo& calc, int i) {
    return dynamic_cast<const TDownPetResult&>(calc.Results.Items(i));
}

bool IsThePet(const TDownPetResult& row, const TForwardPet& pet) {
    for (int a = 0; a < 5; ++a)
        if (row.Points[CatalogueToStat[a]] != pet.Grade(a))
            return false;
    return true;
}

// Stated shares against how often the stated row is the pet's: rows-weighted |stated - observed| over
// ten bins of the stated share.
class TCalibration {
  public:
    void Add(double stated, bool observed) {
        const auto bin = static_cast<std::size_t>(std::min(9.0, std::floor(stated * 10)));
        bins_[bin].stated += stated;
        bins_[bin].observed += observed ? 1 : 0;
        ++bins_[bin].rows;
        ++rows_;
    }
    double Error() const {
        double error = 0;
        for (const TBin& bin : bins_)
            if (bin.rows > 0)
                error += std::abs(bin.stated - bin.observed) / rows_;
        return error;
    }
    int Rows() const { return rows_; }

  private:
    struct TBin {
        double stated = 0;
        double observed = 0;
        int rows = 0;
    };
    std::array<TBin, 10> bins_{};
    int rows_ = 0;
};

// Pets drawn from the model the odds state: drops, random points, rate and (mixed) add points as the
// game deals them.
struct TSample {
    TCalibration stated;    // the rows' shares
    TCalibration firstOnly; // each row weighed by the explanation it shows alone
    // The rows where the two differ by more than 5 points.
    TCalibration statedApart;
    TCalibration firstApart;
    int runs = 0;             // with two rows or more
    double worstSumError = 0; // of the shares of one run against 1
};

TSample Sample(std::uint32_t seed, int pets, std::int32_t mode, int catchLow, int catchHigh, int levelsHigh) {
    TPetGenerator gen(seed);
    TSample sample;
    for (int k = 0; k < pets; ++k) {
        const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), gen.Uniform(catchLow, catchHigh),
                                         gen.Uniform(0, 4) == 0, gen.Uniform(1, levelsHigh), mode);
        TDownOstravo calc;
        const int rows = RunAnalysis(calc, AnalysisCaseOf(pet, mode, gen.Uniform(0, 1) == 1, false), 1);
        if (rows < 2)
            continue;
        ++sample.runs;
        double sum = 0;
        std::vector<double> first(static_cast<std::size_t>(rows));
        double firstSum = 0;
        for (int i = 0; i < rows; ++i) {
            sum += Row(calc, i).Share;
            first[static_cast<std::size_t>(i)] = std::exp(LogSpreadWeight(
                Row(calc, i).RandomPoints, Row(calc, i).AddPoints, pet.levelsGained, mode == 6));
            firstSum += first[static_cast<std::size_t>(i)];
        }
        sample.worstSumError = std::max(sample.worstSumError, std::abs(sum - 1));
        for (int i = 0; i < rows; ++i) {
            const bool observed = IsThePet(Row(calc, i), pet);
            EXPECT_GT(Row(calc, i).Share, 0) << "seed " << seed << " pet " << k << " row " << i;
            sample.stated.Add(Row(calc, i).Share, observed);
            sample.firstOnly.Add(first[static_cast<std::size_t>(i)] / firstSum, observed);
            if (std::abs(first[static_cast<std::size_t>(i)] / firstSum - Row(calc, i).Share) > 0.05) {
                sample.statedApart.Add(Row(calc, i).Share, observed);
                sample.firstApart.Add(first[static_cast<std::size_t>(i)] / firstSum, observed);
            }
        }
    }
    return sample;
}

// The calibration goal: over ten bins of the stated share, stated and observed within 3 points.
constexpr double Tolerance = 0.03;

TEST(AnalysisOdds, StatedSharesMatchHowOftenTheRowIsThePet) {
    // Mixed spending, where the explanations of one grade combination are many and unequal.
    const TSample mixed = Sample(31, 300, 6, 1, 10, 40);
    ASSERT_GT(mixed.runs, 250);
    EXPECT_LE(mixed.stated.Error(), Tolerance);
    // Most rows are all but ruled out, and there both weighings say so; the test has its power where
    // they disagree. Weighing only the explanation a row shows fails there.
    ASSERT_GT(mixed.statedApart.Rows(), 300);
    EXPECT_LE(mixed.statedApart.Error(), Tolerance);
    EXPECT_GT(mixed.firstApart.Error(), Tolerance);
    EXPECT_LT(mixed.worstSumError, 1e-9);

    for (const std::int32_t mode : {1, 5}) {
        const TSample single = Sample(32 + static_cast<std::uint32_t>(mode), 150, mode, 1, 30, 30);
        ASSERT_GT(single.runs, 50) << mode;
        EXPECT_LE(single.stated.Error(), Tolerance) << mode;
        EXPECT_LT(single.worstSumError, 1e-9) << mode;
    }
}

// The cells the player reads: two decimals and a percent sign, adding up to 100 but for rounding.
TEST(AnalysisOdds, TheShownSharesAddUpToAHundred) {
    TPetGenerator gen(40);
    const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), 1, false, 8, 6);
    TDownOstravo calc;
    const int rows = RunAnalysis(calc, AnalysisCaseOf(pet, 6, false, false), 1);
    ASSERT_GT(rows, 10);
    double sum = 0;
    TCells cells;
    for (int i = 0; i < rows; ++i) {
        Row(calc, i).GetCells(cells);
        ASSERT_EQ(cells[11].back(), '%');
        ASSERT_EQ(cells[11].find('.'), cells[11].size() - 4) << cells[11];
        sum += std::stod(cells[11]);
    }
    EXPECT_NEAR(sum, 100, 0.005 * rows);
}

} // namespace
} // namespace ostravo::testing
