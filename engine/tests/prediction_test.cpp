#include "engine/prediction.h"

#include "engine/tests/forward_model.h"
#include "engine/tests/reference/prediction_reference.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <thread>

using namespace ostravo;
using ostravo::testing::TForwardPet;
using ostravo::testing::TLiteralOtherOstravo;
using ostravo::testing::TPetGenerator;
namespace literal = ostravo::testing::literal;

namespace {

// One prediction run as the window sets it up. Stats and BP are the whole numbers a player types,
// in stat order (HP, MP, attack, defence, agility; vitality, magic, strength, toughness, quickness).
struct TPredictionInput {
    TFive maxGrades{}; // the selected species, catalogue order
    std::int32_t maxGradeSum = 0;
    std::int32_t catchLevel = 1;
    bool special = false;
    TFive stats{};
    std::optional<TFive> bp;
};

std::string Describe(const TPredictionInput& in) {
    std::ostringstream out;
    auto five = [&out](const TFive& v) {
        out << v[0] << ',' << v[1] << ',' << v[2] << ',' << v[3] << ',' << v[4];
    };
    out << "grades ";
    five(in.maxGrades);
    out << " sum " << in.maxGradeSum << " level " << in.catchLevel << (in.special ? " special" : "")
        << " stats ";
    five(in.stats);
    if (in.bp) {
        out << " bp ";
        five(*in.bp);
    }
    return out.str();
}

// Runs a calculator on the input; `species` is set to the input's species.
int RunPrediction(TOstravo& calc, const TPredictionInput& in, TPetDefine& species) {
    species.Vit = in.maxGrades[0];
    species.Str = in.maxGrades[1];
    species.Tgh = in.maxGrades[2];
    species.Qui = in.maxGrades[3];
    species.Mgc = in.maxGrades[4];
    TRunContext run;
    run.SelectedDefine = species;
    run.CatchLevel = in.catchLevel;
    run.SetTargetInStatOrder(in.stats);
    calc.MaxGradeSum = in.maxGradeSum;
    calc.IsSpecialPet = in.special;
    calc.HasInitialStats = in.bp.has_value();
    if (in.bp)
        for (int a = 0; a < 5; ++a)
            calc.InitialStats[a] = (*in.bp)[a] * 1000;
    return calc.Calculate(run);
}

// Everything a row holds and shows, one text per row.
std::vector<std::string> Rows(const TOstravo& calc) {
    std::vector<std::string> rows;
    for (int i = 0; i < calc.Results.Count(); ++i) {
        const auto& row = dynamic_cast<const TOtherPetResult&>(calc.Results.Items(i));
        std::ostringstream out;
        auto five = [&out](const char* name, const TFive& v) {
            out << name << ' ' << v[0] << ',' << v[1] << ',' << v[2] << ',' << v[3] << ',' << v[4] << ' ';
        };
        five("points", row.Points);
        five("bp", row.Bp);
        five("stats", row.Stats);
        five("tolerance", row.Tolerance);
        out << "scale " << row.Scale << " note " << row.RateNote << " sum " << row.MaxGradeSum << " weight "
            << row.TotalWeight << '/' << row.WeightSum << " |";
        TCells cells;
        row.GetCells(cells);
        for (const auto& cell : cells)
            out << cell << '|';
        rows.push_back(out.str());
    }
    return rows;
}

struct TOutcome {
    int answer = 0;
    std::vector<std::string> rows;
    bool rangeError = false;
};

TOutcome Outcome(TOstravo& calc, const TPredictionInput& in) {
    TPetDefine species;
    TOutcome outcome;
    try {
        outcome.answer = RunPrediction(calc, in, species);
    } catch (const ERangeError&) {
        // The literal form meets the range where it computes; the shipped search refuses the inputs
        // (ERunInputError) before it starts.
        outcome.rangeError = true;
    }
    outcome.rows = Rows(calc);
    return outcome;
}

void ExpectSameAsLiteral(const TPredictionInput& in, const TOutcome& fast) {
    TLiteralOtherOstravo literal;
    const TOutcome slow = Outcome(literal, in);
    EXPECT_EQ(fast.rangeError, slow.rangeError) << Describe(in);
    EXPECT_EQ(fast.answer, slow.answer) << Describe(in);
    EXPECT_EQ(fast.rows, slow.rows) << Describe(in);
}

void ExpectSameAsLiteral(const TPredictionInput& in) {
    TOtherOstravo shipped;
    ExpectSameAsLiteral(in, Outcome(shipped, in));
}

TFive StatOrder(const TFive& catalogueOrder) {
    TFive v{};
    for (int a = 0; a < 5; ++a)
        v[CatalogueToStat[a]] = catalogueOrder[a];
    return v;
}

// A pet built forward from the growth model and what the player types for it.
struct TForwardCase {
    TForwardPet pet;
    TPredictionInput in;
    // The player typed the pet's own numbers and grade sum, so its true points and rate are among the
    // rows whenever the windows hold them.
    bool typedAsShown = true;
    // A species of any grades 0 to 60, far from the shape the stats-only windows are centred on.
    bool extreme = false;
};

// Mostly realistic species (the stats-only windows are centred for those), some extreme ones; now
// and then the player picked another species, typed another grade sum or mistyped a stat.
TForwardCase ForwardCase(std::uint32_t seed, bool withBp) {
    TPetGenerator gen(seed);
    const bool extreme = gen.Uniform(0, 4) == 0;
    const TFive grades = extreme ? gen.Species(0, 60) : gen.RealisticSpecies();
    const int catchLevel = gen.Uniform(0, 3) == 0 ? 1 : gen.Uniform(2, 60);
    TForwardCase c;
    c.extreme = extreme;
    c.pet = gen.CaughtPet(grades, catchLevel, gen.Uniform(0, 4) == 0);
    c.in.maxGrades = grades;
    c.in.maxGradeSum = grades[0] + grades[1] + grades[2] + grades[3] + grades[4];
    c.in.catchLevel = catchLevel;
    c.in.special = c.pet.special;
    c.in.stats = StatOrder(c.pet.CatchStats());
    if (withBp) {
        c.in.bp = c.pet.CatchBp();
        for (auto& bp : *c.in.bp)
            bp /= 1000;
    }
    switch (gen.Uniform(0, 9)) {
    case 0:
        c.in.maxGrades = gen.RealisticSpecies();
        break;
    case 1:
        c.in.maxGradeSum += gen.Uniform(-3, 3);
        c.typedAsShown = false;
        break;
    case 2:
        c.in.stats[gen.Uniform(0, 4)] += gen.Uniform(0, 1) * 2 - 1;
        c.typedAsShown = false;
        break;
    default:
        break;
    }
    return c;
}

// A stats-only run of the literal enumeration takes about half a second here and half a minute in
// the sanitizer build. OSTRAVO_PREDICTION_RUNS_FACTOR=n tries n times as many inputs.
struct TRuns {
    int all;     // inputs run through the shipped search
    int literal; // of these, the first ones also run through the literal enumeration
};
TRuns Runs([[maybe_unused]] TRuns normal, [[maybe_unused]] TRuns sanitized) {
#ifdef OSTRAVO_SANITIZED_BUILD
    TRuns runs = sanitized;
#else
    TRuns runs = normal;
#endif
    if (const char* factor = std::getenv("OSTRAVO_PREDICTION_RUNS_FACTOR")) {
        runs.all *= std::max(1, std::atoi(factor));
        runs.literal *= std::max(1, std::atoi(factor));
    }
    return runs;
}

// The stats-only window of each attribute (stat order), from the literal window formula: the factors
// of its paired stat scaled by scale / 200.
bool InLiteralStatsWindows(const TFive& points, const TFive& stats, std::int32_t scale) {
    const double q[5] = {1.6, 2.0, 0.54, 0.6, 0.4};
    const double m[5] = {0.38, 0.35, 0.05, 0.05, 0.03};
    const double c = scale / 200.0;
    for (int a = 0; a < 5; ++a) {
        const literal::TWindow window = literal::PointWindow(stats[a], q[a] * c, m[a] * c);
        if (points[a] < window.low || points[a] >= window.high)
            return false;
    }
    return true;
}

// Of the pets typed as the game showed them, how many the stats-only windows leave out.
struct TWindowTally {
    int pets = 0;
    int typedAsShown = 0;
    int outside = 0;
    int realisticTypedAsShown = 0;
    int realisticOutside = 0;
};

TWindowTally CheckForwardPets(bool withBp, TRuns runs, std::uint32_t firstSeed) {
    TWindowTally tally;
    for (int i = 0; i < runs.all; ++i) {
        const TForwardCase c = ForwardCase(firstSeed + static_cast<std::uint32_t>(i), withBp);
        TOtherOstravo calc;
        const TOutcome outcome = Outcome(calc, c.in);
        if (i < runs.literal)
            ExpectSameAsLiteral(c.in, outcome);

        const TFive points =
            StatOrder({c.pet.Points(0), c.pet.Points(1), c.pet.Points(2), c.pet.Points(3), c.pet.Points(4)});
        const std::int32_t rateNote = c.in.catchLevel == 1 ? 0 : c.pet.rate - 45;
        // Typed BP always hold the true points; the stats-only windows miss them for pets far from
        // the shape they are centred on.
        const bool inWindows = withBp || InLiteralStatsWindows(points, c.in.stats, c.pet.Scale());
        ++tally.pets;
        tally.typedAsShown += c.typedAsShown;
        tally.outside += c.typedAsShown && !inWindows;
        tally.realisticTypedAsShown += c.typedAsShown && !c.extreme;
        tally.realisticOutside += c.typedAsShown && !c.extreme && !inWindows;
        bool found = false;
        for (int r = 0; r < calc.Results.Count(); ++r) {
            const auto& row = dynamic_cast<const TOtherPetResult&>(calc.Results.Items(r));
            found = found || (row.Points == points && row.RateNote == rateNote);
        }
        if (c.typedAsShown && (withBp || inWindows)) {
            EXPECT_TRUE(found) << "true points missing: " << Describe(c.in);
        }
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "seed " << firstSeed + i;
            return tally;
        }
    }
    return tally;
}

} // namespace

TEST(PredictionPasses, OnePassAtCatchLevelOneAndOnePerRateAbove) {
    EXPECT_TRUE(PredictionPasses(0, 200).empty());
    EXPECT_TRUE(PredictionPasses(-7, 200).empty());
    EXPECT_EQ(PredictionPasses(1, 300), (std::vector<TPredictionPass>{{300, 0}}));
    EXPECT_EQ(
        PredictionPasses(10, 200),
        (std::vector<TPredictionPass>{{605, 0}, {596, -1}, {587, -2}, {578, -3}, {569, -4}, {560, -5}}));
    try {
        PredictionPasses(INT32_MAX, 200);
        ADD_FAILURE() << "a scale beyond 32 bits was taken";
    } catch (const ERunInputError& error) {
        EXPECT_EQ(error.Inputs, unsigned{InputCatchLevel});
    }
}

TEST(PredictionWindows, StatsOnlyWindowsSpan24PointsCutAtZero) {
    // HP 100 at scale 200: floor(42 / 1.6) = 26, so vitality 14..37; MP 50: floor(-2.5) = -3, magic 0..8.
    const TPointRanges atOne = StatsWindows({100, 50, 40, 40, 30}, 200);
    EXPECT_EQ(atOne[0], (TPointRange{14, 37}));
    EXPECT_EQ(atOne[1], (TPointRange{0, 8}));
    // Catch level 10, rate 45: scale 605; HP 300 gives vitality 22..45.
    EXPECT_EQ(StatsWindows({300, 50, 40, 40, 30}, 605)[0], (TPointRange{22, 45}));
    // A stat so small that even the top of the window lies below zero.
    EXPECT_TRUE(StatsWindows({1, 50, 40, 40, 30}, 200)[0].Empty());
}

TEST(PredictionWindows, BpWindowsHoldThePointsWhoseBpHasTheTypedWholePart) {
    struct Case {
        std::int32_t milliBp, scale;
        TPointRange expected;
    };
    for (const Case& c : {Case{5000, 200, {25, 29}}, Case{5000, 300, {17, 19}}, Case{5000, 605, {9, 9}},
                          Case{0, 200, {0, 4}}, Case{1000, 2100, {1, 0}}, Case{-1000, 200, {0, -1}}}) {
        const TPointRange window = BpWindows({c.milliBp, 0, 0, 0, 0}, c.scale)[0];
        if (c.expected.Empty()) {
            EXPECT_TRUE(window.Empty()) << c.milliBp << " at " << c.scale;
        } else {
            EXPECT_EQ(window, c.expected) << c.milliBp << " at " << c.scale;
        }
    }
}

// Outputs of an independent implementation for a few forward-built pets, row by row.
TEST(TOtherOstravo, MatchesRowsOfAnIndependentImplementation) {
    struct Case {
        TPredictionInput in;
        std::vector<std::string> cells; // cells joined by blanks
    };
    const Case cases[] = {
        {{{30, 37, 14, 36, 46}, 163, 39, false, {1002, 1343, 265, 180, 186}, std::nullopt},
         {"-4 1002.80 1343.50 265.98 180.61 186.04 58.03 69.26 29.95 65.52 93.60 100.00% -1"}},
        {{{29, 29, 48, 29, 41}, 176, 1, true, {187, 212, 56, 72, 43}, TFive{8, 12, 9, 14, 8}},
         {"-11 187.70 212.30 56.00 72.56 43.01 8.70 9.30 14.40 8.10 12.00 100.00% 0"}},
        // Catch level 1: no tolerance, so no nudged BP.
        {{{18, 19, 11, 30, 40}, 118, 1, false, {88, 131, 35, 33, 35}, std::nullopt},
         {"-6 88.00 131.40 35.32 33.76 35.64 3.00 3.80 2.80 6.60 8.20 13.24% 0",
          "-5 88.40 131.80 35.86 33.82 35.68 3.00 4.00 2.80 6.60 8.20 10.17% 0",
          "-6 88.80 131.20 35.78 33.20 35.26 3.20 4.00 2.60 6.40 8.20 76.59% 0"}},
        // Six rates, BP nudged inside the tolerances, the same points listed under several rates.
        {{{18, 15, 39, 15, 39}, 126, 2, false, {116, 155, 36, 54, 32}, std::nullopt},
         {"-6 116.28 155.48 36.36 54.59 32.88 4.65 3.43 9.80 4.41 9.55 6.73% 0",
          "-6 116.04 155.48 36.95 54.59 32.44 4.65 3.67 9.80 4.16 9.55 14.16% 0",
          "-5 116.73 155.93 36.97 54.66 32.93 4.65 3.65 9.80 4.41 9.55 6.91% 0",
          "-6 116.06 155.05 36.30 54.45 32.83 4.65 3.41 9.76 4.39 9.52 6.73% -1",
          "-5 116.38 155.42 36.95 54.52 32.88 4.63 3.66 9.76 4.39 9.51 6.91% -1",
          "-5 116.08 155.07 36.89 54.39 32.83 4.62 3.64 9.72 4.37 9.49 6.91% -2",
          "-5 116.54 155.90 36.18 54.19 32.29 4.84 3.38 9.68 4.11 9.67 7.40% -3",
          "-5 116.15 155.44 36.12 54.05 32.24 4.82 3.37 9.64 4.09 9.64 7.40% -4",
          "-4 116.88 155.92 36.19 54.12 32.72 4.82 3.37 9.64 4.33 9.64 3.08% -4",
          "-4 116.88 155.92 36.19 54.77 32.29 4.82 3.37 9.88 4.09 9.64 4.20% -4",
          "-4 116.64 155.92 36.77 54.12 32.29 4.82 3.61 9.64 4.09 9.64 7.52% -4",
          "-4 116.51 155.38 36.13 54.01 32.67 4.80 3.36 9.61 4.32 9.60 3.08% -5",
          "-4 116.48 155.36 36.12 54.63 32.24 4.80 3.36 9.84 4.08 9.60 4.20% -5",
          "-4 116.27 155.38 36.70 54.01 32.24 4.80 3.60 9.61 4.08 9.60 7.52% -5",
          "-3 116.96 155.84 36.77 54.05 32.72 4.80 3.60 9.60 4.32 9.60 3.08% -5",
          "-3 116.96 155.84 36.77 54.70 32.28 4.80 3.60 9.84 4.08 9.60 4.20% -5"}},
    };
    for (const Case& c : cases) {
        TOtherOstravo calc;
        TPetDefine species;
        EXPECT_EQ(RunPrediction(calc, c.in, species), static_cast<int>(c.cells.size())) << Describe(c.in);
        std::vector<std::string> shown;
        for (int i = 0; i < calc.Results.Count(); ++i) {
            TCells cells;
            calc.Results.Items(i).GetCells(cells);
            std::string line;
            for (const auto& cell : cells)
                line += (line.empty() ? "" : " ") + cell;
            shown.push_back(line);
        }
        EXPECT_EQ(shown, c.cells) << Describe(c.in);
    }
}

TEST(TOtherOstravo, KnownBpRunsGiveTheRowsOfTheLiteralEnumeration) {
    CheckForwardPets(true, Runs({3000, 3000}, {1000, 1000}), 1000000);
}

TEST(TOtherOstravo, StatsOnlyRunsGiveTheRowsOfTheLiteralEnumeration) {
    const TWindowTally tally = CheckForwardPets(false, Runs({600, 60}, {300, 1}), 2000000);
    // The windows are centred for realistic species: over 20,000 seeded pets they left out 74 of 12,769
    // realistic ones typed as shown (1 in 170) and 1,396 of 15,985 in all, extreme species included.
    // Narrower windows would leave out many more; a few more than the rate allow for small samples
    // (the sanitizer build runs half as many pets).
    EXPECT_LE(tally.realisticOutside, tally.realisticTypedAsShown / 100 + 2)
        << tally.realisticOutside << " of " << tally.realisticTypedAsShown << " realistic pets outside";
    EXPECT_LE(tally.outside, tally.typedAsShown / 10 + 5)
        << tally.outside << " of " << tally.typedAsShown << " outside";
    EXPECT_GT(tally.realisticTypedAsShown * 2, tally.pets) << "too few realistic pets to judge";
}

TEST(TOtherOstravo, RunsWithNothingToTryHaveNoRows) {
    // A pet with rows at catch level 1, then inputs that leave nothing to try.
    const TPredictionInput base{{18, 19, 11, 30, 40}, 118, 1, false, {88, 131, 35, 33, 35}, std::nullopt};
    struct Case {
        const char* name;
        TPredictionInput in;
    };
    TPredictionInput levelZero = base, levelNegative = base, tinyHp = base, negativeBp = base;
    levelZero.catchLevel = 0;
    levelNegative.catchLevel = -4;
    tinyHp.stats[0] = 1;
    negativeBp.bp = TFive{3, 8, 4, 2, 6};
    (*negativeBp.bp)[2] = -1;
    for (const Case& c : {Case{"catch level 0", levelZero}, Case{"catch level -4", levelNegative},
                          Case{"empty vitality window", tinyHp}, Case{"negative typed BP", negativeBp}}) {
        TOtherOstravo calc;
        TPetDefine species;
        EXPECT_EQ(RunPrediction(calc, c.in, species), 0) << c.name;
        EXPECT_EQ(calc.Results.Count(), 0) << c.name;
        ExpectSameAsLiteral(c.in);
    }
}

TEST(TOtherOstravo, RowsThatFitNoDropCombinationAllShowZeroPercent) {
    // Points far below grades of 60: no drop of at most four per attribute explains them.
    TPredictionInput in{{60, 60, 60, 60, 60}, 126, 2, false, {116, 155, 36, 54, 32}, std::nullopt};
    TOtherOstravo calc;
    TPetDefine species;
    ASSERT_EQ(RunPrediction(calc, in, species), 16);
    for (int i = 0; i < calc.Results.Count(); ++i) {
        const TPet& row = calc.Results.Items(i);
        EXPECT_EQ(row.TotalWeight, 0);
        EXPECT_EQ(row.WeightSum, 0);
        TCells cells;
        row.GetCells(cells);
        EXPECT_EQ(cells[11], "0%");
    }
}

// Values beyond 32 bits are the run's input error when a candidate would compute them; a pass with
// nothing to try raises nothing. The literal enumeration behaves alike on these inputs.
TEST(TOtherOstravo, CatchLevelsBeyondThe32BitRange) {
    const TFive stats{300, 250, 60, 60, 50};
    struct Case {
        const char* name;
        TPredictionInput in;
        bool rangeError;
    };
    const Case cases[] = {
        {"scale beyond 32 bits", {{30, 30, 30, 30, 30}, 150, INT32_MAX, false, stats, std::nullopt}, true},
        // Scale 45 x 40000000 + 200 fits, but no vitality points are left to try.
        {"huge scale, empty windows",
         {{30, 30, 30, 30, 30}, 150, 40000001, false, stats, std::nullopt},
         false},
        // Scale 715827890: three vitality points make 2147483670 milli-BP, just past the range.
        {"points x scale beyond 32 bits",
         {{30, 30, 30, 30, 30}, 150, 15907283, false, stats, TFive{2147483, 0, 0, 0, 0}},
         true},
        {"stats beyond 32 bits",
         {{30, 30, 30, 30, 30}, 150, 1, false, {200000, 200000, 200000, 200000, 200000}, std::nullopt},
         true},
    };
    for (const Case& c : cases) {
        TOtherOstravo calc;
        const TOutcome outcome = Outcome(calc, c.in);
        EXPECT_EQ(outcome.rangeError, c.rangeError) << c.name;
        EXPECT_TRUE(outcome.rows.empty()) << c.name;
        ExpectSameAsLiteral(c.in);
    }
}

// The search itself is far quicker than a progress report's 20 ms; a late start makes the first
// report fall inside it.
TEST(TOtherOstravo, AStatsOnlyRunStopsWhenTheProgressHookSaysSo) {
    class LateStart : public TOtherOstravo {
      protected:
        void SearchWithoutInitial(const TRunContext& run) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            TOtherOstravo::SearchWithoutInitial(run);
        }
    };
    const TPredictionInput in{{18, 15, 39, 15, 39}, 126, 2, false, {116, 155, 36, 54, 32}, std::nullopt};
    LateStart calc;
    int calls = 0;
    calc.SetProgressHook([&calls](double fraction) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LT(fraction, 1.0);
        ++calls;
        return false;
    });
    TPetDefine species;
    EXPECT_EQ(RunPrediction(calc, in, species), 0);
    EXPECT_TRUE(calc.WasCancelled());
    EXPECT_EQ(calc.Results.Count(), 0);
    EXPECT_EQ(calls, 1);

    calc.SetProgressHook({});
    EXPECT_EQ(RunPrediction(calc, in, species), 16);
    EXPECT_FALSE(calc.WasCancelled());
}
