// The grade-drop analysis exactly as the game's model states it, without any shortcut: every grade
// combination goes through the screens and fits, every add-point distribution through every rate and
// every random-point distribution. In mixed add-point spending with many levels gained it takes
// minutes to hours; the tests and the benchmark hold the shipped TDownOstravo against it.
#pragma once

#include "engine/analysis.h"
#include "engine/tests/forward_model.h"

namespace ostravo::testing {

class TLiteralDownOstravo : public TOstravo {
  public:
    TFive LevelTolerance{};
    std::int32_t ToleranceSum = 0;

    int Calculate(const TRunContext& run) override;

  protected:
    void SearchWithoutInitial(const TRunContext& run) override;
    void SearchWithInitial(const TRunContext& run) override;

  private:
    TCatchRange CatchRange(const TRunContext& run, const TFive& grades, int stat, std::int32_t rate) const;
    bool FitRandomPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                         std::int32_t rate) const;
    bool FitAddPoints(const TRunContext& run, TRetryParam& bounds, const TFive& grades,
                      std::int32_t rate) const;
    // Calls `screen` for every grade combination of the box in the loop's order; appends a row for
    // each it accepts.
    template <typename Screen> void ForEachCombination(const TRunContext& run, Screen&& screen);
    std::int64_t Scale(const TRunContext& run, std::int32_t rate) const;
};

// One analysis input as the window writes it.
struct TAnalysisCase {
    TPetDefine species; // the maximum grades
    std::int32_t catchLevel = 1;
    std::int32_t currentLevel = 2;
    std::int32_t addPointMode = 5;
    bool shortGrade = false;
    bool special = false;
    bool withInitial = false;
    TFive current{}; // HP, MP, attack, defence, agility
    TFive initial{}; // HP, agility, MP, attack, defence, x 1000
};

// A caught pet grown `levels` levels, its add points spent as `mode` says (6: at random).
TForwardPet GrownPet(TPetGenerator& gen, const TFive& maxGrades, std::int32_t catchLevel, bool special,
                     std::int32_t levels, std::int32_t mode);
// The input for a pet built forward: its stats now and its whole stats at the catch.
TAnalysisCase AnalysisCaseOf(const TForwardPet& pet, std::int32_t mode, bool withInitial, bool shortGrade);
// The run context of the case, its analysis screened on `searchThreads` threads (0: one per core).
TRunContext RunContextOf(const TAnalysisCase& c, int searchThreads = 0);
// Writes the calculator's inputs of the case and calculates in `run`, or in the case's own context.
int RunAnalysis(TOstravo& calc, const TAnalysisCase& c, const TRunContext& run);
int RunAnalysis(TOstravo& calc, const TAnalysisCase& c, int searchThreads = 0);

} // namespace ostravo::testing
