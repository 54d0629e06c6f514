// The growth model's pieces written out again from the model's own statement, for the literal
// searches and the tests: the stat formula with its coefficients typed anew, the per-stat tables read
// off it, the point window, the row test and the grade-drop enumeration. Nothing here calls the
// shipped forms, so a fault in one of them shows as a difference.
#pragma once

#include "engine/calculator.h"
#include "engine/pet.h"
#include "engine/pet_define.h"

#include <array>
#include <cstdint>

namespace ostravo::testing::literal {

using TWide = std::array<std::int64_t, 5>;

// Stat units per milli-BP. Rows: HP, attack, defence, agility, MP; columns: vitality, strength,
// toughness, quickness, magic. In whole points: HP = 20 + 8 vitality + 2 strength + 3 toughness
// + 3 quickness + 1 magic BP, attack = 20 + 0.2 vitality + 2.7 strength + 0.3 toughness + 0.3
// quickness + 0.2 magic, and so on.
inline constexpr std::int64_t Formula[5][5] = {
    {80, 20, 30, 30, 10}, {2, 27, 3, 3, 2}, {2, 3, 30, 3, 2}, {1, 2, 2, 20, 1}, {10, 20, 20, 20, 100},
};

// Per stat (catalogue order): the coefficient on its own attribute, and the largest and smallest on
// the other four, read off Formula.
std::int64_t Own(int stat);
std::int64_t MostOther(int stat);
std::int64_t LeastOther(int stat);

// A stat in stat units (catalogue order) of BP in milli-BP given in catalogue order.
inline std::int64_t Stat(int stat, const TWide& bp) {
    std::int64_t value = 200000;
    for (int j = 0; j < 5; ++j)
        value += Formula[stat][j] * bp[j];
    return value;
}

// The attribute points worth trying for one whole stat: floor(d) - 12, never below 0, up to
// floor(d) + 12 excluded, with d = ((stat - 20) - 100 m) / q.
struct TWindow {
    std::int64_t low;
    std::int64_t high;
};
TWindow PointWindow(std::int32_t stat, double q, double m);

// The row test of a prediction row: Bp := points x scale, the tolerances above catch level 1, then
// the stats against the run's TargetStats with the nudges of 10 milli-BP. Sets Bp, Stats and
// Tolerance as the row test does; a nudge that comes back to a Bp already tried answers false.
bool MatchStats(const TRunContext& run, TOtherPetResult& row);
// The same test on the row's Bp and Tolerance as they are.
bool MatchBp(const TRunContext& run, TPet& row);

// The weight of a distribution of the ten random points: the number of ways ten points given one by
// one produce it. For counts that do not add up to 10 the answer of the scan over the partitions of
// ten (parts from largest to smallest, in ascending order) where it stops.
std::int64_t DropWeight(const TWide& counts);

// The grade-drop combinations of the row's total drop that fit the species, in their order: sets the
// row's TotalWeight and answers their number.
int EnumerateDrops(TPet& row, const TPetDefine& species);

} // namespace ostravo::testing::literal
