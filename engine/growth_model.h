// The game's growth arithmetic: how grades, random points, add points and level turn into base
// points (BP) and the five visible stats.
//
// Units: a BP value is held in milli-BP (1.5 BP is 1500); a stat in stat units, ten-thousandths of a
// point (123.4567 HP is 1234567). A whole stat S as the game shows it stands for every value from
// S * 10000 up to, not including, S * 10000 + 10000.
//
// Orders of five values: catalogue order is vitality, strength, toughness, quickness, magic (stats
// HP, attack, defence, agility, MP); stat order is HP, MP, attack, defence, agility (attributes
// vitality, magic, strength, toughness, quickness).
#pragma once

#include "engine/errors.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostravo {

using TFive = std::array<std::int32_t, 5>;

// Every stat is 200000 stat units (20 points) plus these coefficients times the BP in milli-BP.
// Rows: stats in catalogue order (HP, attack, defence, agility, MP); columns: attributes in catalogue
// order (vitality, strength, toughness, quickness, magic).
inline constexpr std::int32_t StatBase = 200000;
inline constexpr std::int32_t StatCoefficients[5][5] = {
    {80, 20, 30, 30, 10}, // HP
    {2, 27, 3, 3, 2},     // attack
    {2, 3, 30, 3, 2},     // defence
    {1, 2, 2, 20, 1},     // agility
    {10, 20, 20, 20, 100} // MP
};
// Per stat in catalogue order: the coefficient on its own attribute, and the largest and smallest
// coefficient on the other four.
inline constexpr TFive OwnCoefficient = {80, 27, 30, 20, 100};
inline constexpr TFive MaxOtherCoefficient = {30, 3, 3, 2, 20};
inline constexpr TFive MinOtherCoefficient = {10, 2, 2, 1, 10};

// The three tables are read off the stat formula; a change to either side that breaks that fails the
// build.
constexpr bool PerStatTablesFollowTheFormula() {
    for (int stat = 0; stat < 5; ++stat) {
        std::int32_t most = INT32_MIN;
        std::int32_t least = INT32_MAX;
        for (int attribute = 0; attribute < 5; ++attribute) {
            if (attribute == stat)
                continue;
            most = StatCoefficients[stat][attribute] > most ? StatCoefficients[stat][attribute] : most;
            least = StatCoefficients[stat][attribute] < least ? StatCoefficients[stat][attribute] : least;
        }
        if (OwnCoefficient[stat] != StatCoefficients[stat][stat] || MaxOtherCoefficient[stat] != most ||
            MinOtherCoefficient[stat] != least)
            return false;
    }
    return true;
}
static_assert(PerStatTablesFollowTheFormula());

// Position of each catalogue-order item in stat order, and back.
inline constexpr std::array<int, 5> CatalogueToStat = {0, 2, 3, 4, 1};
inline constexpr std::array<int, 5> StatToCatalogue = {0, 4, 1, 2, 3};

inline constexpr int MaxGrade = 60;
// Milli-BP an attribute gains per level gained, by grade 0..60.
extern const std::array<std::int32_t, MaxGrade + 1> GrowthPerLevel;
inline bool HasGrowthEntry(std::int64_t grade) {
    return grade >= 0 && grade <= MaxGrade;
}

// The rates a pet may grow its scale by, in the order the calculators try them.
inline constexpr std::array<std::int32_t, 6> Rates = {45, 44, 43, 42, 41, 40};

// One partition of the ten random points (parts from largest to smallest) and the number of ways ten
// points given one by one to five attributes produce it.
struct TWeightRow {
    std::array<std::int32_t, 5> Parts;
    std::int32_t Weight;
};
extern const std::array<TWeightRow, 30> WeightTable;

// The weight of five random-point counts in any order. For sums below 10 it answers the row where the
// table scan stops (4,4,1,0,0 gives 6300; all zeros give 113400).
std::int32_t DropWeight(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e);

// A stat in stat units from five BP values in milli-BP, both in stat order. Computed in 64 bits: the
// values stay far inside 32 bits for any real pet; callers narrow with Narrow32.
std::int64_t StatFromBp(int statInCatalogueOrder, const TFive& bpInStatOrder);

// Division rounding toward minus and plus infinity, for a positive divisor: the searches turn bounds
// on stats into bounds on points, and a bound below zero must not round toward zero. Exact for every
// 64-bit numerator: neither negates it.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return a % b != 0 && a < 0 ? quotient - 1 : quotient;
}
constexpr std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return a % b != 0 && a > 0 ? quotient + 1 : quotient;
}

// The 32-bit value of an intermediate, or ERangeError when it left the range.
inline std::int32_t Narrow32(std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw ERangeError("Range check error");
    return static_cast<std::int32_t>(value);
}

// The 32-bit value of an intermediate that only the run's inputs can push out of the range, or
// ERunInputError naming those inputs (TRunInput bits) with `reason`.
inline std::int32_t NarrowInput(std::int64_t value, unsigned inputs, const char* reason) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw ERunInputError(inputs, reason);
    return static_cast<std::int32_t>(value);
}

// printf-style "%.<decimals>f", always with a point, whatever the process locale says.
std::string FormatFixed(double value, int decimals);

// A list of plain integers; used by the weight look-up.
class TIntList {
  public:
    void Add(std::int32_t value) { values_.push_back(value); }
    void AddValues(const std::vector<std::int32_t>& values);
    std::int32_t Items(int index) const;
    int Count() const { return static_cast<int>(values_.size()); }
    // Removes and answers the largest value; the first of equal largest values goes.
    std::int32_t ExtractMax();

  private:
    std::vector<std::int32_t> values_;
};

} // namespace ostravo
