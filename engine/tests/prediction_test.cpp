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
using ostravo::testing::SpeciesWithGrades;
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

// The run inputs of the input's run.
TRunContext RunOf(const TPredictionInput& in) {
    TRunContext run;
    run.SelectedDefine = SpeciesWithGrades(in.maxGrades);
    run.CatchLevel = in.catchLevel;
    run.SetTargetInStatOrder(in.stats);
    return run;
}

// Runs a calculator on the input; `species` is set to the input's species.
int RunPrediction(TOstravo& calc, const TPredictionInput& in, TPetDefine& species) {
    const TRunContext run = RunOf(in);
    species = *run.SelectedDefine;
    calc.MaxGradeSum = in.maxGradeSum;
    calc.IsSpecialPet = in.special;
    calc.HasInitialStats = in.bp.has_value();
    if (in.bp)
        for (int a = 0; a < 5; ++a)
            calc.InitialStats[a] = (*in.bp)[a] * 1000;
    return calc.Calculate(run);
}

// Everything a row holds and shows, one text per row; without `shares`, leaving out what depends on
// the other rows of the run (WeightSum and the probability cell).
std::vector<std::string> Rows(const TOstravo& calc, bool shares = true) {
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
            << row.TotalWeight;
        if (shares)
            out << '/' << row.WeightSum;
        out << " |";
        TCells cells;
        row.GetCells(cells);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            out << (shares || c != 11 ? cells[c] : "") << '|';
        rows.push_back(out.str());
    }
    return rows;
}

struct TOutcome {
    int answer = 0;
    std::vector<std::string> rows;
    std::vector<std::string> keys; // Rows without the shares
    // Per row what the row test reads.
    struct TCandidate {
        TFive points;
        std::int32_t scale, rateNote, maxGradeSum;
    };
    std::vector<TCandidate> candidates;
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
    outcome.keys = Rows(calc, false);
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TOtherPetResult&>(*item);
        outcome.candidates.push_back({row.Points, row.Scale, row.RateNote, row.MaxGradeSum});
    }
    return outcome;
}

// The literal enumeration's rows are among the shipped ones, in the same order; every further row
// passes the literal row test (its candidate copied afresh, under the run's inputs); and where no row
// was added the two runs give the same, probabilities included. Answers the number of rows added.
int ExpectLiteralRowsKept(const TPredictionInput& in, const TOutcome& fast) {
    TLiteralOtherOstravo literal;
    const TOutcome slow = Outcome(literal, in);
    // The shipped search refuses only inputs the literal one meets the range with; its windows never
    // reach beyond what a species can hold, so it may answer where the literal one overflows.
    if (fast.rangeError) {
        EXPECT_TRUE(slow.rangeError) << Describe(in);
    }
    std::size_t kept = 0;
    for (std::size_t r = 0; r < fast.keys.size(); ++r) {
        if (kept < slow.keys.size() && fast.keys[r] == slow.keys[kept]) {
            ++kept;
            continue;
        }
        TOtherPetResult extra;
        extra.Points = fast.candidates[r].points;
        extra.Scale = fast.candidates[r].scale;
        extra.RateNote = fast.candidates[r].rateNote;
        extra.MaxGradeSum = fast.candidates[r].maxGradeSum;
        EXPECT_FALSE(in.bp.has_value()) << "a row added to a run with typed BP: " << Describe(in);
        EXPECT_TRUE(literal::MatchStats(RunOf(in), extra))
            << "added row " << r << " fails the row test: " << Describe(in);
    }
    EXPECT_EQ(kept, slow.keys.size()) << "literal rows missing or out of order: " << Describe(in);
    const int added = static_cast<int>(fast.keys.size() - slow.keys.size());
    EXPECT_EQ(fast.answer, slow.answer + added) << Describe(in);
    if (added == 0) {
        EXPECT_EQ(fast.rows, slow.rows) << Describe(in);
    }
    return added;
}

int ExpectLiteralRowsKept(const TPredictionInput& in) {
    TOtherOstravo shipped;
    return ExpectLiteralRowsKept(in, Outcome(shipped, in));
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
    // rows.
    bool typedAsShown = true;
};

// Mostly realistic species (the stats-only windows are centred for those), some extreme ones; now
// and then the player picked another species, typed another grade sum or mistyped a stat.
TForwardCase ForwardCase(std::uint32_t seed, bool withBp) {
    TPetGenerator gen(seed);
    const bool extreme = gen.Uniform(0, 4) == 0;
    const TFive grades = extreme ? gen.Species(0, 60) : gen.RealisticSpecies();
    const int catchLevel = gen.Uniform(0, 3) == 0 ? 1 : gen.Uniform(2, 60);
    TForwardCase c;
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

// Of the pets typed as the game showed them, how many the game's stats-only windows leave out (all
// are found all the same), and how many rows the runs added to the literal ones.
struct TWindowTally {
    int typedAsShown = 0;
    int outside = 0;
    int added = 0;
};

TWindowTally CheckForwardPets(bool withBp, TRuns runs, std::uint32_t firstSeed) {
    TWindowTally tally;
    for (int i = 0; i < runs.all; ++i) {
        const TForwardCase c = ForwardCase(firstSeed + static_cast<std::uint32_t>(i), withBp);
        TOtherOstravo calc;
        const TOutcome outcome = Outcome(calc, c.in);
        if (i < runs.literal)
            tally.added += ExpectLiteralRowsKept(c.in, outcome);

        const TFive points =
            StatOrder({c.pet.Points(0), c.pet.Points(1), c.pet.Points(2), c.pet.Points(3), c.pet.Points(4)});
        const std::int32_t rateNote = c.in.catchLevel == 1 ? 0 : c.pet.rate - 45;
        // The game's stats-only windows miss the true points of pets far from the shape they are
        // centred on.
        const bool inWindows = withBp || InLiteralStatsWindows(points, c.in.stats, c.pet.Scale());
        tally.typedAsShown += c.typedAsShown;
        tally.outside += c.typedAsShown && !inWindows;
        bool found = false;
        for (int r = 0; r < calc.Results.Count(); ++r) {
            const auto& row = dynamic_cast<const TOtherPetResult&>(calc.Results.Items(r));
            found = found || (row.Points == points && row.RateNote == rateNote);
        }
        if (c.typedAsShown) {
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

TEST(PredictionWindows, StatsOnlyWindowsAreEmptyWhenNoCandidateCanPass) {
    // HP 1 lies below the 20 points every stat has.
    for (const TPointRange& window : StatsWindows({1, 50, 40, 40, 30}, 200, {}, 118))
        EXPECT_TRUE(window.Empty());
    // A point sum of 0 to 20 cannot make these stats of a pet of grade sum 300.
    for (const TPointRange& window : StatsWindows({88, 131, 35, 33, 35}, 200, {}, 300))
        EXPECT_TRUE(window.Empty());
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
    const TWindowTally tally = CheckForwardPets(true, Runs({3000, 3000}, {1000, 1000}), 1000000);
    // The typed BP fix the windows: nothing is added to them.
    EXPECT_EQ(tally.added, 0);
}

// Every pet typed as shown is found, those whose points the game's windows leave out included; the
// literal rows stay, and the rows added pass the row test.
TEST(TOtherOstravo, StatsOnlyRunsKeepTheLiteralRowsAndFindEveryPet) {
    const TWindowTally tally = CheckForwardPets(false, Runs({600, 60}, {300, 1}), 2000000);
    // The seeds reach the pets the game's windows miss (about one in eleven, nearly all of extreme
    // species), so the test shows they are found.
    EXPECT_GT(tally.outside, 0) << "of " << tally.typedAsShown;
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
        EXPECT_EQ(ExpectLiteralRowsKept(c.in), 0) << c.name;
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
        // No species reaches these stats, so nothing is tried (the literal windows reach beyond 32 bits).
        {"stats beyond any species",
         {{30, 30, 30, 30, 30}, 150, 1, false, {200000, 200000, 200000, 200000, 200000}, std::nullopt},
         false},
    };
    for (const Case& c : cases) {
        TOtherOstravo calc;
        const TOutcome outcome = Outcome(calc, c.in);
        EXPECT_EQ(outcome.rangeError, c.rangeError) << c.name;
        EXPECT_TRUE(outcome.rows.empty()) << c.name;
        EXPECT_EQ(ExpectLiteralRowsKept(c.in), 0) << c.name;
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

namespace {

TPredictionInput InputOf(const TForwardPet& pet, bool withBp) {
    TPredictionInput in;
    in.maxGrades = pet.maxGrades;
    in.maxGradeSum =
        pet.maxGrades[0] + pet.maxGrades[1] + pet.maxGrades[2] + pet.maxGrades[3] + pet.maxGrades[4];
    in.catchLevel = pet.catchLevel;
    in.special = pet.special;
    in.stats = StatOrder(pet.CatchStats());
    if (withBp) {
        in.bp = pet.CatchBp();
        for (auto& bp : *in.bp)
            bp /= 1000;
    }
    return in;
}

// Whether a run lists the pet's own points at its own rate.
bool FindsPet(const TForwardPet& pet, bool withBp) {
    TOtherOstravo calc;
    TPetDefine species;
    RunPrediction(calc, InputOf(pet, withBp), species);
    const TFive points =
        StatOrder({pet.Points(0), pet.Points(1), pet.Points(2), pet.Points(3), pet.Points(4)});
    const std::int32_t rateNote = pet.catchLevel == 1 ? 0 : pet.rate - 45;
    for (const auto& item : calc.Results) {
        const auto& row = dynamic_cast<const TOtherPetResult&>(*item);
        if (row.Points == points && row.RateNote == rateNote)
            return true;
    }
    return false;
}

} // namespace

// Pets built forward by the growth model's rules, of any species the catalogue can hold, are each
// found with their own points and rate, from the stats alone and with the BP.
TEST(PredictionRoundTrip, EveryPetBuiltForwardIsFoundWithItsOwnPointsAndRate) {
    int outsideGameWindows = 0;
    for (const std::uint32_t seed : {101u, 202u, 303u, 404u, 505u, 606u}) {
        TPetGenerator gen(seed);
        for (int k = 0; k < 60; ++k) {
            const int catchLevel = gen.Uniform(0, 2) == 0 ? 1 : gen.Uniform(2, 60);
            TForwardPet pet = gen.CaughtPet(gen.Species(4, 56), catchLevel, gen.Uniform(0, 3) == 0);
            pet.random = gen.Dealt(static_cast<ostravo::testing::TDeal>(k % 3));
            const bool withBp = gen.Uniform(0, 1) == 1;
            const TPredictionInput in = InputOf(pet, withBp);
            const TFive points =
                StatOrder({pet.Points(0), pet.Points(1), pet.Points(2), pet.Points(3), pet.Points(4)});
            outsideGameWindows += !withBp && !InLiteralStatsWindows(points, in.stats, pet.Scale());
            EXPECT_TRUE(FindsPet(pet, withBp)) << "seed " << seed << " pet " << k << ": " << Describe(in);
        }
    }
    // The high grades reach pets that the game's windows leave out.
    EXPECT_GT(outsideGameWindows, 0);
}

// Each bound of the search is met exactly by some pet: a stat within one scale step of either end of
// its whole point (widened by the tolerance above catch level 1) puts its row of the stat formula on the
// search's bound; a pet without drops, or with every grade dropped by four, puts its point sum on the
// ends of the total drop; and points of 0 or of 70 (grade 60 and all ten random points) lie on the
// ends the windows start from. Each such pet is found, so moving any of these bounds by one leaves
// one out.
TEST(PredictionEdges, PetsExactlyOnEachBoundAreFound) {
    // The row test's tolerances above catch level 1, stat order.
    const TFive tolerance = {1700, 1700, 370, 400, 260};
    TPetGenerator gen(8086);
    // [stat][upper end][above catch level 1]
    bool met[5][2][2] = {};
    int left = 18;
    for (int tries = 0; tries < 400000 && left > 0; ++tries) {
        const bool above = tries % 2 == 1;
        const TForwardPet pet =
            gen.CaughtPet(gen.Species(4, 56), above ? gen.Uniform(30, 60) : 1, gen.Uniform(0, 3) == 0);
        const TFive bp = pet.CatchBp();
        const literal::TWide wide = {bp[0], bp[2], bp[3], bp[4], bp[1]};
        for (int stat = 0; stat < 5; ++stat) {
            const std::int64_t value = literal::Stat(StatToCatalogue[stat], wide);
            const std::int64_t tol = above ? tolerance[stat] : 0;
            const std::int64_t within = value % 10000;
            const bool ends[2] = {within - pet.Scale() < -tol, within + pet.Scale() > 9999 + tol};
            for (int upper = 0; upper < 2; ++upper) {
                if (!ends[upper] || met[stat][upper][above])
                    continue;
                met[stat][upper][above] = true;
                --left;
                EXPECT_TRUE(FindsPet(pet, false))
                    << "stat " << stat << (upper ? " upper" : " lower") << " end"
                    << (above ? " above catch level 1: " : ": ") << Describe(InputOf(pet, false));
            }
        }
    }
    // At catch level 1 HP and MP move in steps of 2000 or 3000 stat units (every coefficient of theirs
    // is a multiple of 10), so no pet comes within a scale step of the top of their whole point there.
    met[0][1][0] = met[1][1][0] = true;
    for (int stat = 0; stat < 5; ++stat)
        for (int upper = 0; upper < 2; ++upper)
            for (int above = 0; above < 2; ++above)
                EXPECT_TRUE(met[stat][upper][above])
                    << "no pet on stat " << stat << (upper ? " upper" : " lower") << " end"
                    << (above ? " above catch level 1" : "");

    // The last stat unit inside each end of a stat's window: typed one point below the pet's own stat
    // whose value lies a unit below the tolerance into the next point, or one above when it lies
    // exactly a tolerance below its point. Whichever of these candidates the row test accepts (after its
    // nudges) must be listed. HP and MP move in steps of ten stat units, so their upper end, a unit
    // below a multiple of ten, is never met.
    bool unit[5][2] = {{false, true}, {false, true}};
    int unitsLeft = 8;
    for (int tries = 0; tries < 3000000 && unitsLeft > 0; ++tries) {
        const TForwardPet pet = gen.CaughtPet(gen.Species(4, 56), gen.Uniform(2, 60), gen.Uniform(0, 3) == 0);
        const TFive bp = pet.CatchBp();
        const literal::TWide wide = {bp[0], bp[2], bp[3], bp[4], bp[1]};
        for (int stat = 0; stat < 5; ++stat) {
            const std::int64_t within = literal::Stat(StatToCatalogue[stat], wide) % 10000;
            const int upper = within == tolerance[stat] - 1 ? 1 : within == 10000 - tolerance[stat] ? 0 : -1;
            if (upper < 0 || unit[stat][upper])
                continue;
            TPredictionInput in = InputOf(pet, false);
            in.stats[stat] += upper == 1 ? -1 : 1;
            TOtherOstravo calc;
            TPetDefine species;
            RunPrediction(calc, in, species);
            TOtherPetResult candidate;
            candidate.Points =
                StatOrder({pet.Points(0), pet.Points(1), pet.Points(2), pet.Points(3), pet.Points(4)});
            candidate.Scale = pet.Scale();
            candidate.RateNote = pet.rate - 45;
            candidate.MaxGradeSum = in.maxGradeSum;
            if (!literal::MatchStats(RunOf(in), candidate))
                continue;
            unit[stat][upper] = true;
            --unitsLeft;
            bool listed = false;
            for (const auto& item : calc.Results) {
                const auto& row = dynamic_cast<const TOtherPetResult&>(*item);
                listed = listed || (row.Points == candidate.Points && row.RateNote == candidate.RateNote);
            }
            EXPECT_TRUE(listed) << "stat " << stat << (upper ? " last unit" : " first unit") << ": "
                                << Describe(in);
        }
    }
    for (int stat = 0; stat < 5; ++stat)
        for (int upper = 0; upper < 2; ++upper)
            EXPECT_TRUE(unit[stat][upper])
                << "no accepted candidate on the " << (upper ? "last" : "first") << " unit of stat " << stat;

    // Total drops 0 and 20, and points 70 and 0, at catch level 1 and above.
    for (const int catchLevel : {1, 37}) {
        for (int a = 0; a < 5; ++a) {
            TForwardPet pet = gen.CaughtPet({30, 30, 30, 30, 30}, catchLevel);
            pet.drops = {};
            EXPECT_TRUE(FindsPet(pet, false)) << "no drop, level " << catchLevel;
            pet.drops = {4, 4, 4, 4, 4};
            EXPECT_TRUE(FindsPet(pet, false)) << "every drop, level " << catchLevel;
            // Grade 60 and all ten random points on attribute a, nothing on the next.
            pet.maxGrades = {30, 30, 30, 30, 30};
            pet.maxGrades[a] = 60;
            pet.maxGrades[(a + 1) % 5] = 4;
            pet.drops = {};
            pet.drops[(a + 1) % 5] = 4;
            pet.random = {};
            pet.random[a] = 10;
            EXPECT_TRUE(FindsPet(pet, false)) << "points 70 and 0 on " << a << ", level " << catchLevel;
        }
    }
}
