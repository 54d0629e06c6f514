// Builds pets forward through the growth model, for tests and benchmarks that need inputs with
// known answers: a species, its drops and random points at the catch, then levels of growth.
#pragma once

#include "engine/growth_model.h"
#include "engine/pet_define.h"
#include "engine/tests/reference/literal_model.h"

#include <array>
#include <cstdint>
#include <random>

namespace ostravo::testing {

// A pet as the game would hold it. Every five-value group is in catalogue order (vitality, strength,
// toughness, quickness, magic), stats in the paired order (HP, attack, defence, agility, MP).
struct TForwardPet {
    TFive maxGrades{};
    TFive drops{};
    TFive random{};    // ten points in all
    TFive addPoints{}; // spent over the levels gained
    std::int32_t rate = 45;
    std::int32_t catchLevel = 1;
    std::int32_t levelsGained = 0;
    bool special = false;

    std::int32_t Scale() const { return (special ? 300 : 200) + rate * (catchLevel - 1); }
    std::int32_t Grade(int attribute) const { return maxGrades[attribute] - drops[attribute]; }
    std::int32_t Points(int attribute) const { return Grade(attribute) + random[attribute]; }

    // BP in milli-BP, stat order, at the catch and after the levels gained.
    TFive CatchBp() const {
        TFive bp{};
        for (int a = 0; a < 5; ++a)
            bp[CatalogueToStat[a]] = Points(a) * Scale();
        return bp;
    }
    TFive CurrentBp() const {
        TFive bp = CatchBp();
        for (int a = 0; a < 5; ++a)
            bp[CatalogueToStat[a]] += GrowthPerLevel[Grade(a)] * levelsGained + addPoints[a] * 1000;
        return bp;
    }

    // Whole stats as the game shows them, catalogue order (HP, attack, defence, agility, MP), by the
    // literal stat formula: a fault in the shipped one must not move the targets along with it.
    static TFive WholeStats(const TFive& bpInStatOrder) {
        const literal::TWide bp = {bpInStatOrder[0], bpInStatOrder[2], bpInStatOrder[3], bpInStatOrder[4],
                                   bpInStatOrder[1]};
        TFive stats{};
        for (int s = 0; s < 5; ++s)
            stats[s] = static_cast<std::int32_t>(literal::Stat(s, bp) / 10000);
        return stats;
    }
    TFive CatchStats() const { return WholeStats(CatchBp()); }
    TFive CurrentStats() const { return WholeStats(CurrentBp()); }
};

// How the ten random points are dealt: as the game deals them, or heaped on one attribute (all ten,
// or nine and one elsewhere), the pets players prize most.
enum class TDeal { Spread, AllOnOne, NineAndOne };

// A species record with these maximum grades (catalogue order) and nothing else.
inline TPetDefine SpeciesWithGrades(const TFive& grades) {
    TPetDefine species;
    species.SetFive(grades);
    return species;
}

// Random pets of realistic species: each maximum grade 12 to 40, grade sum 95 to 140.
class TPetGenerator {
  public:
    explicit TPetGenerator(std::uint32_t seed) : random_(seed) {}

    TFive RealisticSpecies() {
        for (;;) {
            TFive grades{};
            int sum = 0;
            for (auto& g : grades)
                sum += g = Uniform(12, 40);
            if (sum >= 95 && sum <= 140)
                return grades;
        }
    }
    // Any grades from `low` to `high`, for extreme species.
    TFive Species(int low, int high) {
        TFive grades{};
        for (auto& g : grades)
            g = Uniform(low, high);
        return grades;
    }
    // Drops 0..4 per attribute, never below grade 0.
    TFive Drops(const TFive& maxGrades) {
        TFive drops{};
        for (int a = 0; a < 5; ++a)
            drops[a] = Uniform(0, std::min(4, maxGrades[a]));
        return drops;
    }
    // `total` points given one by one to random attributes, as the game hands them out.
    TFive Spread(int total, const std::array<bool, 5>& allowed = {true, true, true, true, true}) {
        TFive counts{};
        for (int i = 0; i < total; ++i) {
            int a;
            do
                a = Uniform(0, 4);
            while (!allowed[a]);
            ++counts[a];
        }
        return counts;
    }
    TFive Dealt(TDeal deal) {
        if (deal == TDeal::Spread)
            return Spread(10);
        TFive random{};
        const int heap = Uniform(0, 4);
        random[heap] = 10;
        if (deal == TDeal::NineAndOne) {
            random[heap] = 9;
            random[(heap + Uniform(1, 4)) % 5] = 1;
        }
        return random;
    }
    std::int32_t Rate() { return Rates[Uniform(0, 5)]; }

    TForwardPet CaughtPet(const TFive& maxGrades, std::int32_t catchLevel, bool special = false) {
        TForwardPet pet;
        pet.maxGrades = maxGrades;
        pet.drops = Drops(maxGrades);
        pet.random = Spread(10);
        pet.catchLevel = catchLevel;
        pet.special = special;
        pet.rate = catchLevel == 1 ? 45 : Rate();
        return pet;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::mt19937 random_;
};

} // namespace ostravo::testing
