// The odds of the grade-drop analysis: how likely each row's grade combination is, given what was
// typed, and the weighing of the ways the game deals a pet's points that the odds and the diagnosis
// share.
//
// The model, the one the prediction weighs its rows by: every grade-drop combination is equally likely
// beforehand; the ten random points of the catch are given one at a time to any attribute alike (the
// ways of DropWeight); above catch level 1 each rate is equally likely; the add points are fixed where
// the spending puts every point on one attribute or none, and in mixed spending each level's point goes
// to any attribute alike (a multinomial). That last one is an assumption about players, not a rule of
// the game. A grade above the species maximum lies outside the model: such rows share the odds only
// when no row within the maxima is left.
//
// A row's weight is the sum over every explanation the fits accept for its grades (every rate, every
// random-point distribution, every add-point spread), not only the first one the row shows.
#pragma once

#include "engine/calculator.h"
#include "engine/run_setup.h"

#include <cstdint>
#include <functional>

namespace ostravo {

class TDownOstravo;

// ln(n!) for n >= 0.
double LogFactorial(std::int64_t n);

// ln of the chance that the game deals these points: the ten random points (catalogue or stat order,
// any order will do) one by one, and in mixed spending the `levels` add points likewise.
double LogSpreadWeight(const TFive& random, const TFive& addPoints, std::int64_t levels, bool mixed);

// Sets the Share of every row of `search`'s last run in `run`; the shares add up to 1. Calls
// `betweenRows` before each row (a run reports progress, and may stop, there).
void WeighAnalysisRows(TDownOstravo& search, const TRunContext& run,
                       const std::function<void()>& betweenRows);

// What one run found: its rows, and how likely the pets they stand for are together, each row weighed
// by the explanation it shows (the diagnosis compares runs by it).
struct TProbe {
    int rows = 0;
    double weight = 0;
};
TProbe ProbeOf(const TOstravo& calc, const TRunInputs& inputs, int rows);

} // namespace ostravo
