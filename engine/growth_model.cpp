/*
 * Holds the growth tables and small helpers of the growth arithmetic: the growth per level of an
 * attribute by grade, the weight of each split of the ten random points, and the weight look-up.
 * It also has the stat formula in 64 bits, number formatting that ignores the locale, and the
 * integer list the look-up sorts with.
 */
#include "engine/growth_model.h"

#include "engine/owned_list.h"

#include <charconv>

namespace ostravo {

const std::array<std::int32_t, MaxGrade + 1> GrowthPerLevel = {
    0,                                                          //
    40,   80,   120,  160,  205,  250,  290,  330,  370,  415,  // 1..10
    460,  500,  540,  580,  625,  670,  710,  750,  790,  835,  // 11..20
    880,  920,  960,  1000, 1045, 1090, 1130, 1170, 1210, 1255, // 21..30
    1300, 1340, 1380, 1420, 1465, 1510, 1550, 1590, 1630, 1675, // 31..40
    1720, 1760, 1800, 1840, 1885, 1930, 1970, 2010, 2050, 2095, // 41..50
    2140, 2180, 2220, 2260, 2305, 2350, 2390, 2430, 2470, 2515, // 51..60
};

const std::array<TWeightRow, 30> WeightTable = {{
    {{2, 2, 2, 2, 2}, 113400}, {{3, 2, 2, 2, 1}, 75600}, {{3, 3, 2, 1, 1}, 50400}, {{3, 3, 2, 2, 0}, 25200},
    {{3, 3, 3, 1, 0}, 16800},  {{4, 2, 2, 1, 1}, 37800}, {{4, 2, 2, 2, 0}, 18900}, {{4, 3, 1, 1, 1}, 25200},
    {{4, 3, 2, 1, 0}, 12600},  {{4, 3, 3, 0, 0}, 4200},  {{4, 4, 1, 1, 0}, 6300},  {{4, 4, 2, 0, 0}, 3150},
    {{5, 2, 1, 1, 1}, 15120},  {{5, 2, 2, 1, 0}, 7560},  {{5, 3, 1, 1, 0}, 5040},  {{5, 3, 2, 0, 0}, 2520},
    {{5, 4, 1, 0, 0}, 1260},   {{5, 5, 0, 0, 0}, 252},   {{6, 1, 1, 1, 1}, 5040},  {{6, 2, 1, 1, 0}, 2520},
    {{6, 2, 2, 0, 0}, 1260},   {{6, 3, 1, 0, 0}, 840},   {{6, 4, 0, 0, 0}, 210},   {{7, 1, 1, 1, 0}, 720},
    {{7, 2, 1, 0, 0}, 360},    {{7, 3, 0, 0, 0}, 120},   {{8, 1, 1, 0, 0}, 90},    {{8, 2, 0, 0, 0}, 45},
    {{9, 1, 0, 0, 0}, 10},     {{10, 0, 0, 0, 0}, 1},
}};

std::int32_t DropWeight(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e) {
    TIntList values;
    values.AddValues({a, b, c, d, e});
    std::size_t row = 0;
    // Takes the five counts largest first and moves down the table while a count exceeds that
    // row's part. For 3,2,2,2,1, the first count 3 passes row 0 (part 2) and stops at row 1; the
    // rest fit, giving 75600.
    for (int j = 0; j < 5; ++j) {
        std::int32_t v = values.ExtractMax();
        // The scan cannot pass the last row for counts of at most 10; larger counts stop there too.
        while (row + 1 < WeightTable.size() && v > WeightTable[row].Parts[j])
            ++row;
    }
    return WeightTable[row].Weight;
}

std::int64_t StatFromBp(int statInCatalogueOrder, const TFive& bpInStatOrder) {
    const auto& row = StatCoefficients[statInCatalogueOrder];
    // Starts from the base of 20 points; each attribute in catalogue order is read from the BP in
    // stat order through CatalogueToStat.
    std::int64_t stat = StatBase;
    for (int attribute = 0; attribute < 5; ++attribute)
        stat += std::int64_t{row[attribute]} * bpInStatOrder[CatalogueToStat[attribute]];
    return stat;
}

std::string FormatFixed(double value, int decimals) {
    char buffer[400];
    // to_chars ignores the locale and writes no terminator, so the string ends at result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

void TIntList::AddValues(const std::vector<std::int32_t>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

std::int32_t TIntList::Items(int index) const {
    // Indices outside the list raise through RaiseListIndexError instead of reading past the
    // vector.
    if (index < 0 || index >= Count())
        RaiseListIndexError(index);
    return values_[index];
}

std::int32_t TIntList::ExtractMax() {
    // On an empty list best stays 0 and at() throws std::out_of_range.
    std::size_t best = 0;
    for (std::size_t i = 1; i < values_.size(); ++i)
        if (values_[i] > values_[best])
            best = i;
    std::int32_t value = values_.at(best);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(best));
    return value;
}

} // namespace ostravo
