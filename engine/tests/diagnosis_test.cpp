#include "engine/diagnosis.h"
#include "engine/tests/mistyped_pets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>

using namespace ostravo;
using namespace ostravo::testing;

namespace {

std::string Describe(const TSuggestion& s) {
    return "input " + std::to_string(static_cast<int>(s.input)) + " position " + std::to_string(s.position) +
           " typed " + std::to_string(s.typed) + " nearest " + std::to_string(s.nearest) + " fits " +
           std::to_string(s.low) + ".." + std::to_string(s.high) + " rows " + std::to_string(s.rows);
}

// How far past what was typed the player is told a diagnosis looks: a stat or catch-level stat 30
// points either way, a BP 10, a level 5.
std::int32_t SearchedDistance(TDiagnosedInput input, bool analysis) {
    switch (input) {
    case TDiagnosedInput::CurrentStat:
        return 30;
    case TDiagnosedInput::InitialStat:
        return analysis ? 30 : 10;
    case TDiagnosedInput::CurrentLevelBox:
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    return 5;
}

// Holds a suggestion against runs of its own: the nearest value finds its rows, every value between it
// and the typed one finds none or only pets the game never deals, every value of its range finds rows and the
// range ends where a value finds none or the search stopped looking.
void CheckExact(const TRunInputs& typed, const TSuggestion& s) {
    SCOPED_TRACE(Describe(s));
    auto rowsWith = [&](std::int32_t value) {
        TRunInputs in = typed;
        SetTypedValue(in, s.input, s.position, value);
        return RowsOf(in);
    };
    EXPECT_EQ(TypedValue(typed, s.input, s.position), s.typed);
    ASSERT_NE(s.nearest, s.typed);
    EXPECT_GT(s.rows, 0);
    EXPECT_EQ(rowsWith(s.nearest), s.rows);
    const std::int32_t step = s.nearest > s.typed ? 1 : -1;
    // Between them, no value finds a pet the game deals.
    for (std::int32_t v = s.typed + step; v != s.nearest; v += step) {
        TRunInputs in = typed;
        SetTypedValue(in, s.input, s.position, v);
        EXPECT_EQ(PossibleRowsOf(in), 0) << "value " << v;
    }
    EXPECT_EQ(step > 0 ? s.low : s.high, s.nearest);
    for (std::int32_t v = s.low; v <= s.high; ++v)
        EXPECT_GT(rowsWith(v), 0) << "value " << v;
    const std::int32_t beyond = step > 0 ? s.high + 1 : s.low - 1;
    const bool searchEnded = std::abs(beyond - s.nearest) > SearchedDistance(s.input, typed.analysis);
    if (!searchEnded && beyond >= 0) {
        EXPECT_EQ(rowsWith(beyond), 0) << "value " << beyond;
    }
}

struct TCase {
    const char* name;
    bool analysis;
    std::uint32_t seed;
};

} // namespace

// Seeded pets of both modes, one box mistyped: every suggestion is exact, the mistyped box is among
// them, and no suggestion names a box the mode does not show.
TEST(Diagnose, EverySuggestionIsExact) {
    const TCase cases[] = {
        {"prediction", false, 11}, {"prediction", false, 12}, {"prediction", false, 13},
        {"prediction", false, 14}, {"analysis", true, 21},    {"analysis", true, 22},
        {"analysis", true, 23},    {"analysis", true, 24},
    };
    for (const TCase& c : cases) {
        TPetGenerator gen(c.seed);
        std::optional<TMistypedPet> pet;
        while (!pet)
            pet = MistypedPet(gen, c.analysis);
        SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(c.seed));
        const TDiagnosis diagnosis = Diagnose(pet->inputs);
        EXPECT_FALSE(diagnosis.cancelled);
        bool named = false;
        for (const TSuggestion& s : diagnosis.suggestions) {
            CheckExact(pet->inputs, s);
            named = named || (s.input == pet->input && s.position == pet->position);
            EXPECT_TRUE(c.analysis || s.input != TDiagnosedInput::CurrentLevelBox);
            EXPECT_TRUE(!pet->inputs.special || s.input != TDiagnosedInput::CatchLevelBox);
            EXPECT_TRUE(pet->inputs.hasInitialStats || s.input != TDiagnosedInput::InitialStat);
        }
        EXPECT_TRUE(named) << "the mistyped box is among the suggestions";
    }
}

// In mixed spending above catch level 1 a catch-level stat typed too high leaves no row, and every
// value below the true one finds rows: the diagnosis finds the nearest by halving, and its range by
// that order, so each suggestion of such pets is held against runs of its own.
TEST(Diagnose, CatchLevelStatTypedTooHighInMixedSpending) {
    TPetGenerator gen(31);
    for (int found = 0; found < 2;) {
        const std::optional<TMistypedPet> pet = MistypedPet(gen, true);
        if (!pet || pet->input != TDiagnosedInput::InitialStat || pet->inputs.addPointMode != 6 ||
            pet->inputs.catchLevel == 1)
            continue;
        ++found;
        SCOPED_TRACE("pet " + std::to_string(found));
        bool named = false;
        for (const TSuggestion& s : Diagnose(pet->inputs).suggestions) {
            CheckExact(pet->inputs, s);
            if (s.input == pet->input && s.position == pet->position) {
                named = true;
                EXPECT_LT(s.nearest, s.typed);
                EXPECT_LE(s.low, pet->trueValue);
            }
        }
        EXPECT_TRUE(named);
    }
}

// A BP of a freshly caught pet misread by a few points: the diagnosis names that BP box, and every
// suggestion holds against runs of its own.
TEST(Diagnose, APredictionsMistypedBpBoxIsNamed) {
    TPetGenerator gen(41);
    for (int found = 0; found < 2;) {
        TRunInputs in = PredictionInputs(gen);
        if (!in.hasInitialStats || RowsOf(in) == 0)
            continue;
        const int position = gen.Uniform(0, 4);
        const std::int32_t trueValue = TypedValue(in, TDiagnosedInput::InitialStat, position);
        const std::int32_t typed =
            trueValue + (gen.Uniform(0, 1) == 0 && trueValue > 5 ? -1 : 1) * gen.Uniform(1, 5);
        SetTypedValue(in, TDiagnosedInput::InitialStat, position, typed);
        if (RowsOf(in) > 0)
            continue;
        ++found;
        SCOPED_TRACE("BP box " + std::to_string(position) + " typed " + std::to_string(typed) + " for " +
                     std::to_string(trueValue));
        bool named = false;
        for (const TSuggestion& s : Diagnose(in).suggestions) {
            CheckExact(in, s);
            if (s.input == TDiagnosedInput::InitialStat && s.position == position) {
                named = true;
                // The true value finds rows, so the nearest is no further from what was typed.
                EXPECT_LE(std::abs(s.nearest - typed), std::abs(trueValue - typed));
            }
        }
        EXPECT_TRUE(named);
    }
}

// A stat is looked for 30 points either way and no further: typed 30 points above the last value
// that finds pets the game deals, the stat is named with that value; typed 31 above, it is not.
TEST(Diagnose, AStatIsSearchedThirtyPointsAwayAndNoFurther) {
    TPetGenerator gen(51);
    TRunInputs in = PredictionInputs(gen);
    while (RowsOf(in) == 0)
        in = PredictionInputs(gen);
    constexpr int attack = 2; // stat order: HP, MP, attack, defence, agility
    const auto with = [&](std::int32_t value) {
        TRunInputs changed = in;
        SetTypedValue(changed, TDiagnosedInput::CurrentStat, attack, value);
        return changed;
    };
    // The last value with pets, followed by 61 without: nothing above it is within 30 of either typing.
    std::int32_t last = TypedValue(in, TDiagnosedInput::CurrentStat, attack);
    for (std::int32_t v = last + 1; v <= last + 61; ++v)
        if (PossibleRowsOf(with(v)) > 0)
            last = v;
    const auto attackSuggestion = [&](std::int32_t typed) -> std::optional<TSuggestion> {
        for (const TSuggestion& s : Diagnose(with(typed)).suggestions)
            if (s.input == TDiagnosedInput::CurrentStat && s.position == attack)
                return s;
        return std::nullopt;
    };
    const std::optional<TSuggestion> near = attackSuggestion(last + 30);
    ASSERT_TRUE(near.has_value());
    EXPECT_EQ(near->nearest, last);
    EXPECT_FALSE(attackSuggestion(last + 31).has_value());
}

// Caught at level 3 instead of 1, this pet of grades 20,24,23,25,8 has rows, but every one of them
// needs random points the game never deals: that is no suggestion, and no catch level further off
// finds pets the game deals. (Its MP box, 33 instead of 60, does.)
TEST(Diagnose, NoSuggestionWhoseRowsAreAllPetsTheGameNeverDeals) {
    TRunInputs in;
    const TFive grades = {20, 24, 23, 25, 8};
    in.species = SpeciesWithGrades(grades);
    in.maxGradeSum = static_cast<std::int32_t>(in.species.GradeSum());
    in.catchLevel = 1;
    in.currentStats = {98, 75, 38, 39, 60};
    TRunInputs atThree = in;
    atThree.catchLevel = 3;
    ASSERT_GT(RowsOf(atThree), 0);
    const TDiagnosis diagnosis = Diagnose(in);
    ASSERT_FALSE(diagnosis.suggestions.empty());
    for (const TSuggestion& s : diagnosis.suggestions) {
        EXPECT_NE(s.input, TDiagnosedInput::CatchLevelBox) << Describe(s);
        CheckExact(in, s);
    }
}

// Long mixed-spending runs (60 to 150 levels gained), where most boxes find rows a point or two away
// and their ranges reach past the box's own reach: the shared path, which leaves out the rows' shares
// and ends a run at its first row where no weight is read, gives the very diagnosis of the plain path
// that runs every value whole. The seeds give ranges past the reach, catch-level stats found by halving
// (seeds 4 and 9) and a pet caught at level 2 (seed 9).
TEST(Diagnose, SharedPathAgreesWithThePlainOneOnLongMixedRuns) {
#ifdef OSTRAVO_SANITIZED_BUILD
    // Each of the others takes minutes there; the sanitizers see the same code in this one.
    const std::uint32_t seeds[] = {7};
#else
    const std::uint32_t seeds[] = {4, 7, 9};
#endif
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TPetGenerator gen(seed);
        std::optional<TMistypedPet> pet;
        while (!pet)
            pet = MistypedPet(gen, true, TGrowth::LongMixed);
        const TDiagnosis shared = Diagnose(pet->inputs, {}, 0, TDiagnosisPath::Shared);
        const TDiagnosis plain = Diagnose(pet->inputs, {}, 0, TDiagnosisPath::Plain);
        EXPECT_FALSE(plain.suggestions.empty());
        ASSERT_EQ(shared.suggestions.size(), plain.suggestions.size());
        for (std::size_t i = 0; i < plain.suggestions.size(); ++i)
            EXPECT_EQ(shared.suggestions[i], plain.suggestions[i])
                << Describe(shared.suggestions[i]) << " against " << Describe(plain.suggestions[i]);
    }
}

// In mixed spending a level one off finds rows of some pet whatever was mistyped: the current and
// the catch level come after every stat box that finds rows.
TEST(Diagnose, MixedSpendingNamesTheStatsBeforeTheLevels) {
    TPetGenerator gen(41);
    for (int found = 0; found < 3;) {
        const std::optional<TMistypedPet> pet = MistypedPet(gen, true);
        if (!pet || pet->inputs.addPointMode != 6 || pet->input == TDiagnosedInput::CurrentLevelBox)
            continue;
        ++found;
        bool levelSeen = false;
        for (const TSuggestion& s : Diagnose(pet->inputs).suggestions) {
            levelSeen = levelSeen || s.input == TDiagnosedInput::CurrentLevelBox ||
                        s.input == TDiagnosedInput::CatchLevelBox;
            const bool stat =
                s.input == TDiagnosedInput::CurrentStat || s.input == TDiagnosedInput::InitialStat;
            EXPECT_FALSE(levelSeen && stat) << "pet " << found << ": " << Describe(s);
        }
    }
}

// A box typed at either end of the 32-bit range lies far outside what any pet shows: the diagnosis
// looks no further than its own domain, without overflowing on the way, and still names a box that
// was typed right next to a solution.
TEST(Diagnose, NumbersAtTheEndsOfThe32BitRangeAreNoSuggestion) {
    TPetGenerator gen(11);
    std::optional<TMistypedPet> pet;
    while (!pet)
        pet = MistypedPet(gen, false);
    for (const std::int32_t extreme :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        for (const TDiagnosedInput input : {TDiagnosedInput::CurrentStat, TDiagnosedInput::CatchLevelBox}) {
            TRunInputs in = pet->inputs;
            SetTypedValue(in, input, 0, extreme);
            SCOPED_TRACE(std::to_string(extreme) + " in box " + std::to_string(static_cast<int>(input)));
            for (const TSuggestion& s : Diagnose(in).suggestions)
                EXPECT_FALSE(s.input == input && s.position == 0) << Describe(s);
        }
    }
}

// A pet whose diagnosis takes about a fifth of a second: the hook is asked at the start and then about
// every 20 ms, and a cancel at either answers no suggestions at once, the runs under way stopped.
TEST(Diagnose, ProgressReportsAndACancelAnswersNoSuggestions) {
    TPetGenerator gen(1618);
    std::optional<TMistypedPet> pet;
    for (int found = 0; found < 56;)
        if ((pet = MistypedPet(gen, true)))
            ++found;
    for (const int cancelAt : {1, 2}) {
        int reports = 0;
        [[maybe_unused]] const auto started = std::chrono::steady_clock::now();
        const TDiagnosis diagnosis = Diagnose(pet->inputs, [&](double fraction) {
            EXPECT_GE(fraction, 0.0);
            EXPECT_LE(fraction, 1.0);
            return ++reports < cancelAt;
        });
        EXPECT_TRUE(diagnosis.cancelled) << cancelAt;
        EXPECT_TRUE(diagnosis.suggestions.empty()) << cancelAt;
        EXPECT_EQ(reports, cancelAt);
#ifndef OSTRAVO_SANITIZED_BUILD
        // A report comes about 20 ms in; the runs under way notice the cancel within their next report.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150)) << cancelAt;
#endif
    }
    EXPECT_FALSE(Diagnose(pet->inputs).suggestions.empty());
}

// Seeded pets with one box mistyped, kept when the mistyped run finds no row: the mistyped box must be
// the first suggestion in at least 75 % of them and among the first three in at least 95 %.
// OSTRAVO_DIAGNOSIS_PETS sets the number of pets per mode. OSTRAVO_DIAGNOSIS_LONG_MIXED=1 measures
// long mixed-spending analyses instead (60 to 150 levels gained), where almost any box finds rows a
// point or two away: it reports their shares without holding them to the thresholds.
TEST(DiagnoseAccuracy, TheMistypedBoxComesFirst) {
    const char* count = std::getenv("OSTRAVO_DIAGNOSIS_PETS");
#ifdef OSTRAVO_SANITIZED_BUILD
    // The shares are the same in every build; the sanitizers see the same code in the tests above.
    if (!count)
        GTEST_SKIP() << "thousands of runs; set OSTRAVO_DIAGNOSIS_PETS to run it here";
#endif
    const int pets = count ? std::atoi(count) : 100;
    const bool longMixed = std::getenv("OSTRAVO_DIAGNOSIS_LONG_MIXED") != nullptr;
    for (const bool analysis : {false, true}) {
        if (longMixed && !analysis)
            continue;
        TPetGenerator gen(longMixed ? 2817 : analysis ? 2718 : 3141);
        int first = 0, topThree = 0, holdsTrue = 0;
        for (int k = 0; k < pets;) {
            const std::optional<TMistypedPet> pet =
                MistypedPet(gen, analysis, longMixed ? TGrowth::LongMixed : TGrowth::Any);
            if (!pet)
                continue;
            ++k;
            const TDiagnosis diagnosis = Diagnose(pet->inputs);
            const auto& list = diagnosis.suggestions;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].input == pet->input && list[i].position == pet->position) {
                    first += i == 0 ? 1 : 0;
                    topThree += i < 3 ? 1 : 0;
                    holdsTrue += list[i].low <= pet->trueValue && pet->trueValue <= list[i].high ? 1 : 0;
                    break;
                }
        }
        std::cout << (analysis ? "analysis" : "prediction") << ": " << pets << " pets, mistyped box first "
                  << first << ", among the first three " << topThree << ", range holds the true value "
                  << holdsTrue << "\n";
        if (longMixed)
            continue;
        EXPECT_GE(first * 100, 75 * pets);
        EXPECT_GE(topThree * 100, 95 * pets);
    }
}
