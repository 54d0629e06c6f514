// The grade-drop analysis exactly as the game's model states it, without any shortcut: every grade
// combination goes through the screens and fits, every add-point distribution through every rate and
// every random-point distribution. In mixed add-point spending with many levels gained it takes
// minutes to hours; the tests and the benchmark hold the shipped TDownOstravo against it.
#pragma once

#include "analysis.h"

namespace ostravo::testing {

class TLiteralDownOstravo : public TOstravo {
  public:
    TFive LevelTolerance{};
    std::int32_t ToleranceSum = 0;

    int Calculate() override;

  protected:
    void SearchWithoutInitial() override;
    void SearchWithInitial() override;

  private:
    TCatchRange CatchRange(const TFive& grades, int stat, std::int32_t rate) const;
    bool FitRandomPoints(TRetryParam& bounds, const TFive& grades, std::int32_t rate) const;
    bool FitAddPoints(TRetryParam& bounds, const TFive& grades, std::int32_t rate) const;
    // Calls `screen` for every grade combination of the box in the loop's order; appends a row for
    // each it accepts.
    template <typename Screen> void ForEachCombination(Screen&& screen);
    std::int64_t Scale(std::int32_t rate) const;
};

} // namespace ostravo::testing
