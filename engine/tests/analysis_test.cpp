#include "analysis.h"
#include "analysis_reference.h"
#include "forward_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using namespace ostravo;
using ostravo::testing::TForwardPet;
using ostravo::testing::TLiteralDownOstravo;
using ostravo::testing::TPetGenerator;

namespace {

// One analysis input as the window would write it.
struct TAnalysisCase {
    TFive maxGrades{};
    std::int32_t catchLevel = 1;
    std::int32_t currentLevel = 2;
    std::int32_t addPointMode = 5;
    bool shortGrade = false;
    bool special = false;
    bool withInitial = false;
    TFive current{}; // HP, MP, attack, defence, agility
    TFive initial{}; // HP, agility, MP, attack, defence, x 1000
};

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

// Holds the species the run points at.
class TAnalysisRun {
  public:
    explicit TAnalysisRun(const TAnalysisCase& c) : case_(c) {
        species_.Vit = c.maxGrades[0];
        species_.Str = c.maxGrades[1];
        species_.Tgh = c.maxGrades[2];
        species_.Qui = c.maxGrades[3];
        species_.Mgc = c.maxGrades[4];
    }

    // Sets the run inputs and calculates; answers Calculate's count.
    template <typename Calculator> int Run(Calculator& calc) {
        SelectedDefine = &species_;
        CatchLevel = case_.catchLevel;
        CurrentLevel = case_.currentLevel;
        AddPointMode = case_.addPointMode;
        ShortGradeMode = case_.shortGrade;
        calc.MaxGradeSum = static_cast<std::int32_t>(species_.GradeSum());
        calc.HasInitialStats = case_.withInitial;
        calc.IsSpecialPet = case_.special;
        calc.CurrentStats = case_.current;
        calc.InitialStats = case_.initial;
        return calc.Calculate();
    }

  private:
    TAnalysisCase case_;
    TPetDefine species_;
};

// The case of a pet built forward: its stats now and, when `withInitial`, at the catch.
TAnalysisCase CaseOf(const TForwardPet& pet, std::int32_t mode, bool withInitial, bool shortGrade) {
    TAnalysisCase c;
    c.maxGrades = pet.maxGrades;
    c.catchLevel = pet.catchLevel;
    c.currentLevel = pet.catchLevel + pet.levelsGained;
    c.addPointMode = mode;
    c.shortGrade = shortGrade;
    c.special = pet.special;
    c.withInitial = withInitial;
    const TFive now = pet.CurrentStats(); // HP, attack, defence, agility, MP
    c.current = {now[0], now[4], now[1], now[2], now[3]};
    const TFive then = pet.CatchStats();
    c.initial = {then[0] * 1000, then[3] * 1000, then[4] * 1000, then[1] * 1000, then[2] * 1000};
    return c;
}

// A pet grown `levels` levels with its add points spent as `mode` says (6: at random).
TForwardPet GrownPet(TPetGenerator& gen, const TFive& maxGrades, std::int32_t catchLevel, bool special,
                     std::int32_t levels, std::int32_t mode) {
    TForwardPet pet = gen.CaughtPet(maxGrades, catchLevel, special);
    pet.levelsGained = levels;
    if (mode >= 0 && mode <= 4)
        pet.addPoints[mode] = levels;
    else if (mode == 6)
        pet.addPoints = gen.Spread(levels);
    return pet;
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
        const TAnalysisCase c = CaseOf(pet, mode, gen.Uniform(0, 1) == 1, shortGrade);

        TAnalysisRun run(c);
        TLiteralDownOstravo literal;
        TDownOstravo shipped;
        const int expected = run.Run(literal);
        ASSERT_EQ(run.Run(shipped), expected) << "case " << k;
        ASSERT_EQ(Rows(shipped), Rows(literal)) << "case " << k;
        found += HasRowWithGrades(shipped, pet) ? 1 : 0;
    }
    std::printf("true grades among the rows: %d of %d pets\n", found, cases);
}
