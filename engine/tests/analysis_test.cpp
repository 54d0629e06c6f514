#include "analysis.h"
#include "analysis_reference.h"
#include "forward_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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
// second. OSTRAVO_ANALYSIS_CASES sets the number of pets.
TEST(AnalysisDifferential, SameRowsAsTheLiteralSearch) {
#ifdef OSTRAVO_SANITIZED_BUILD
    const int cases = EnvCount("OSTRAVO_ANALYSIS_CASES", 120);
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
        TDownOstravo shipped;
        const int expected = RunAnalysis(literal, c);
        ASSERT_EQ(RunAnalysis(shipped, c), expected) << "case " << k;
        ASSERT_EQ(Rows(shipped), Rows(literal)) << "case " << k;
        found += HasRowWithGrades(shipped, pet) ? 1 : 0;
    }
    std::printf("true grades among the rows: %d of %d pets\n", found, cases);
}
