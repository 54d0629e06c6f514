/*
 * Checks the growth model's tables and helpers against values worked out independently: growth per
 * level, partition weights, drop weights, the stat formula, rounding division and locale-free
 * number text. It also checks the list types' ownership and index checks and the species record's
 * grade setter. Only the locale test changes process state, and it checks that the earlier locale
 * is back when it ends.
 */
#include "engine/growth_model.h"

#include "engine/pet_define.h"
#include "engine/tests/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace ostravo;

TEST(GrowthModel, GrowthPerLevelAddsExactly210EveryFiveGrades) {
    EXPECT_EQ(GrowthPerLevel[0], 0);
    EXPECT_EQ(GrowthPerLevel[1], 40);
    EXPECT_EQ(GrowthPerLevel[10], 415);
    EXPECT_EQ(GrowthPerLevel[60], 2515);
    // The bound keeps grade + 5 inside the table; grade 5 gives 205 and grade 10 gives 415, which
    // are 210 apart.
    for (int grade = 1; grade + 5 <= MaxGrade; ++grade)
        EXPECT_EQ(GrowthPerLevel[grade + 5] - GrowthPerLevel[grade], 210) << grade;
}

TEST(GrowthModel, WeightTableIsTheMultinomialOfEachPartitionInOrder) {
    for (std::size_t row = 0; row < WeightTable.size(); ++row) {
        const auto& parts = WeightTable[row].Parts;
        int sum = 0;
        double ways = 3628800.0; // 10!
        for (int part : parts) {
            sum += part;
            // Dividing 10! by each part's factorial gives the multinomial count: for 2,2,2,2,2 it
            // is 3628800 / 32 = 113400.
            for (int k = 2; k <= part; ++k)
                ways /= k;
        }
        EXPECT_EQ(sum, 10) << row;
        EXPECT_EQ(WeightTable[row].Weight, static_cast<std::int32_t>(ways)) << row;
        // Rows must rise strictly as arrays compared element by element, so no partition is listed
        // twice.
        if (row > 0) {
            EXPECT_LT(WeightTable[row - 1].Parts, parts) << row;
        }
    }
}

TEST(GrowthModel, DropWeightFindsThePartitionInAnyOrder) {
    EXPECT_EQ(DropWeight(2, 2, 2, 2, 2), 113400);
    EXPECT_EQ(DropWeight(0, 10, 0, 0, 0), 1);
    // Sorted, 1,3,0,5,1 is the partition 5,3,1,1, giving 3628800 / (120 * 6) = 5040; 0,1,2,3,4
    // gives 3628800 / (2 * 6 * 24) = 12600.
    EXPECT_EQ(DropWeight(1, 3, 0, 5, 1), 5040);
    EXPECT_EQ(DropWeight(0, 1, 2, 3, 4), 12600);
    // Sums below ten answer the row where the scan stops.
    EXPECT_EQ(DropWeight(4, 4, 1, 0, 0), 6300);
    EXPECT_EQ(DropWeight(0, 0, 0, 0, 0), 113400);
}

TEST(GrowthModel, DropWeightNeverReadsPastTheTable) {
    // A part above ten, even INT32_MAX twice, still answers a table weight of 1 rather than an
    // index beyond the table.
    EXPECT_EQ(DropWeight(11, 0, 0, 0, 0), 1);
    EXPECT_EQ(DropWeight(INT32_MAX, INT32_MAX, 0, 0, 0), 1);
}

TEST(GrowthModel, TwentyVitalityBpGiveTheDocumentedStats) {
    const TFive bp = {20000, 0, 0, 0, 0};  // stat order
    // Results are in ten-thousandths of a stat, and the input gives 20 BP as 20000 milli-BP.
    EXPECT_EQ(StatFromBp(0, bp), 1800000); // HP 180.00
    EXPECT_EQ(StatFromBp(4, bp), 400000);  // MP 40.00
    EXPECT_EQ(StatFromBp(1, bp), 240000);  // attack 24.00
    EXPECT_EQ(StatFromBp(2, bp), 240000);  // defence 24.00
    EXPECT_EQ(StatFromBp(3, bp), 220000);  // agility 22.00
}

TEST(GrowthModel, FloorAndCeilDivRoundTowardTheInfinities) {
    constexpr std::int64_t Min = INT64_MIN;
    constexpr std::int64_t Max = INT64_MAX;
    struct TCase {
        std::int64_t a, b, floor, ceil;
    };
    // C++ division truncates toward zero, so an inexact negative quotient floors one below it: -7
    // / 2 truncates to -3, with floor -4 and ceil -3. INT64_MIN / INT64_MAX is just under -1, so
    // its floor is -2 and its ceil -1.
    const TCase cases[] = {
        {7, 2, 3, 4},
        {-7, 2, -4, -3},
        {6, 3, 2, 2},
        {-6, 3, -2, -2},
        {0, 5, 0, 0},
        {-1, 1000, -1, 0},
        {1, 1000, 0, 1},
        {-999, 1000, -1, 0},
        {-1000, 1000, -1, -1},
        {-1001, 1000, -2, -1},
        {Max, 1, Max, Max},
        {Min, 1, Min, Min},
        {Max, 2, Max / 2, Max / 2 + 1},
        {Min, 2, Min / 2, Min / 2},
        {Min + 1, 2, Min / 2, Min / 2 + 1},
        {Min, 3, Min / 3 - 1, Min / 3},
        {Max, Max, 1, 1},
        {Min, Max, -2, -1},
        {Min + 1, Max, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.floor) << c.a << " / " << c.b;
        EXPECT_EQ(CeilDiv(c.a, c.b), c.ceil) << c.a << " / " << c.b;
    }
}

TEST(GrowthModel, FormatFixedIgnoresTheProcessLocale) {
    // The text is copied at once, since the string setlocale returns can be overwritten by a later
    // call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    {
        ostravo::testing::TDecimalCommaLocale comma;
        if (!comma.Problem().empty())
            GTEST_SKIP() << "not checked: " << comma.Problem();
        // Under a decimal-comma locale, locale-aware formatting would write 123,45, but the point
        // must stay.
        EXPECT_EQ(FormatFixed(123.45, 2), "123.45");
        EXPECT_EQ(FormatFixed(-0.5, 2), "-0.50");
        EXPECT_EQ(FormatFixed(1.0 / 3, 3), "0.333");
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before) << "the locale before the test is back";
}

TEST(IntList, ExtractMaxTakesTheFirstOfEqualLargest) {
    TIntList list;
    list.AddValues({3, 7, 7, 1});
    // Of the two 7s, the one at index 1 is removed, leaving 3, 7, 1 in their order.
    EXPECT_EQ(list.ExtractMax(), 7);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0), 3);
    EXPECT_EQ(list.Items(1), 7);
    EXPECT_EQ(list.Items(2), 1);
    EXPECT_THROW(list.Items(3), EListError);
}

TEST(PetList, OwnsItsRecordsAndChecksIndices) {
    TPetList list;
    for (int id = 1; id <= 3; ++id) {
        auto record = std::make_unique<TPetDefine>();
        record->ID = id;
        list.Add(std::move(record));
    }
    EXPECT_EQ(list.IndexOf(&list.Items(1)), 1);
    try {
        list.Items(3);
        FAIL() << "no exception";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
    EXPECT_THROW(list.Items(-1), EListError);
    // Inserting at 0 moves the record with ID 1 to index 1.
    list.Insert(0, std::make_unique<TPetDefine>());
    EXPECT_EQ(list.Items(1).ID, 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PetDefine, SetFiveFillsTheGradesInCatalogueOrderAndNothingElse) {
    TPetDefine species{"火焰獸", 0, 0, 0, 0, 0, 3, 64};
    species.SetFive({20, 24, 23, 25, 8});
    // SetFive writes only the five grades; the name and the trailing 3 and 64 stay, as the
    // whole-record comparison below shows.
    EXPECT_EQ((std::array{species.Vit, species.Str, species.Tgh, species.Qui, species.Mgc}),
              (std::array{20, 24, 23, 25, 8}));
    EXPECT_EQ(species, (TPetDefine{"火焰獸", 20, 24, 23, 25, 8, 3, 64}));
    EXPECT_EQ(species.Five(), (std::array{20, 24, 23, 25, 8}));
}
