// The BP prediction as the game's model states it, without any shortcut: every point combination of
// every window goes through the row test. A stats-only run tries up to 24^5 combinations per rate,
// which takes a good part of a second; the tests and the benchmark hold the shipped TOtherOstravo
// against it. Its windows, row test and weights are the literal forms of literal_model.h.
#pragma once

#include "engine/calculator.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace ostravo::testing {

class TLiteralOtherOstravo : public TOstravo {
  protected:
    void SearchWithoutInitial(const TRunContext& run) override;
    void SearchWithInitial(const TRunContext& run) override;
    void FinishSearch(const TRunContext& run) override;

  private:
    // One pass: the window of each attribute (stat order) as BP limits, lower reached, upper excluded.
    void Enumerate(const TRunContext& run, std::int32_t scale, std::int32_t rateNote,
                   const std::array<std::int64_t, 5>& lower, const std::array<std::int64_t, 5>& upper,
                   double progressFrom, double progressSpan);
    // The passes' scales and rate notes; none below catch level 1.
    std::vector<std::pair<std::int32_t, std::int32_t>> Passes(const TRunContext& run) const;
};

} // namespace ostravo::testing
