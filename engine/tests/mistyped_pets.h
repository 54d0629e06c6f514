// Seeded pets built forward from the growth model with one box mistyped, as a player who misread one
// number off the game's screen would type them: the inputs of the diagnosis's tests and benchmark.
#pragma once

#include "engine/diagnosis.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/reference/analysis_reference.h"

#include "engine/errors.h"
#include "engine/prediction.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace ostravo::testing {

struct TMistypedPet {
    TRunInputs inputs; // as typed, one box wrong
    TDiagnosedInput input = TDiagnosedInput::CurrentStat;
    int position = 0; // of the wrong box, as TSuggestion counts it
    std::int32_t trueValue = 0;
};

// The rows of a run of `inputs`, on one thread, as the window would run it.
inline int RowsOf(const TRunInputs& inputs) {
    const std::unique_ptr<TOstravo> calc = MakeCalculator(inputs.analysis);
    try {
        TRunContext run = PrepareRun(*calc, inputs);
        run.SearchThreads = 1;
        return std::max(calc->Calculate(run), 0);
    } catch (const ERangeError&) {
        return 0;
    }
}

// The rows of a run of `inputs` when some of them are pets the game deals: none when every row
// needs random points the game never deals (a prediction's rows then weigh 0 together).
inline int PossibleRowsOf(const TRunInputs& inputs) {
    const std::unique_ptr<TOstravo> calc = MakeCalculator(inputs.analysis);
    try {
        TRunContext run = PrepareRun(*calc, inputs);
        run.SearchThreads = 1;
        const int rows = std::max(calc->Calculate(run), 0);
        if (rows == 0)
            return 0;
        if (!inputs.analysis)
            return calc->Results.Items(0).WeightSum > 0 ? rows : 0;
        for (const auto& item : calc->Results) {
            const TFive& r = dynamic_cast<const TDownPetResult&>(*item).RandomPoints;
            if (DropWeight(r[0], r[1], r[2], r[3], r[4]) > 0)
                return rows;
        }
        return 0;
    } catch (const ERangeError&) {
        return 0;
    }
}

// A freshly caught pet of a realistic species as the prediction is typed: its stats, and its BP in
// half of them.
inline TRunInputs PredictionInputs(TPetGenerator& gen) {
    const TFive grades = gen.RealisticSpecies();
    const bool special = gen.Uniform(0, 5) == 0;
    const TForwardPet pet = gen.CaughtPet(grades, special ? 1 : gen.Uniform(1, 60), special);
    TRunInputs in;
    in.species = SpeciesWithGrades(grades);
    in.maxGradeSum = static_cast<std::int32_t>(in.species.GradeSum());
    in.catchLevel = pet.catchLevel;
    in.special = special;
    const TFive stats = pet.CatchStats(); // HP, attack, defence, agility, MP
    in.currentStats = {stats[0], stats[4], stats[1], stats[2], stats[3]};
    in.hasInitialStats = gen.Uniform(0, 1) == 1;
    if (in.hasInitialStats) {
        const TFive bp = pet.CatchBp(); // stat order: vitality, magic, strength, toughness, quickness
        // By box name: E_HP_B vitality, E_MP_B magic, E_AT_B strength, E_DF_B toughness, E_SP_B quickness.
        for (int s = 0; s < 5; ++s)
            in.initialStats[s] = bp[s] / 1000 * 1000;
    }
    return in;
}

// Which grown pets the analysis inputs hold.
enum class TGrowth {
    Any,       // add points spent as one of the seven modes says, mixed spending up to 40 levels gained
    LongMixed, // mixed spending, caught at levels 2 to 60, 60 to 150 levels gained
};

// A grown pet of a realistic species as the analysis is typed, its catch-level stats in a third of them.
inline TRunInputs AnalysisInputs(TPetGenerator& gen, TGrowth growth = TGrowth::Any) {
    const bool longMixed = growth == TGrowth::LongMixed;
    const std::int32_t mode = longMixed ? 6 : gen.Uniform(0, 6);
    const bool special = !longMixed && gen.Uniform(0, 5) == 0;
    const std::int32_t catchLevel = special ? 1 : gen.Uniform(longMixed ? 2 : 1, 60);
    const TForwardPet pet =
        GrownPet(gen, gen.RealisticSpecies(), catchLevel, special,
                 longMixed ? gen.Uniform(60, 150) : gen.Uniform(1, mode == 6 ? 40 : 100), mode);
    const TAnalysisCase c = AnalysisCaseOf(pet, mode, gen.Uniform(0, 2) == 0, false);
    TRunInputs in;
    in.analysis = true;
    in.species = c.species;
    in.maxGradeSum = static_cast<std::int32_t>(c.species.GradeSum());
    in.hasInitialStats = c.withInitial;
    in.catchLevel = c.catchLevel;
    in.currentLevel = c.currentLevel;
    in.addPointMode = mode;
    in.special = special;
    in.currentStats = c.current;
    in.initialStats = c.initial;
    return in;
}

// One pet with one box mistyped (a stat or catch-level stat by 1 to 30 points, the current level by
// 1 to 3), or nothing when the pet's true numbers find no row or the mistyped ones still do.
inline std::optional<TMistypedPet> MistypedPet(TPetGenerator& gen, bool analysis,
                                               TGrowth growth = TGrowth::Any) {
    TMistypedPet pet;
    pet.inputs = analysis ? AnalysisInputs(gen, growth) : PredictionInputs(gen);
    TRunInputs& in = pet.inputs;
    const int kind = gen.Uniform(0, 9);
    if (analysis && kind == 0)
        pet.input = TDiagnosedInput::CurrentLevelBox;
    else if (in.hasInitialStats && analysis && kind <= 4)
        pet.input = TDiagnosedInput::InitialStat;
    else
        pet.input = TDiagnosedInput::CurrentStat;
    pet.position = pet.input == TDiagnosedInput::CurrentLevelBox ? 0 : gen.Uniform(0, 4);
    pet.trueValue = TypedValue(in, pet.input, pet.position);
    const int error = pet.input == TDiagnosedInput::CurrentLevelBox ? gen.Uniform(1, 3) : gen.Uniform(1, 30);
    const int sign = gen.Uniform(0, 1) == 0 ? -1 : 1;
    std::int32_t typed = pet.trueValue + sign * error;
    if (typed < 0 || (pet.input == TDiagnosedInput::CurrentLevelBox && typed <= in.catchLevel))
        typed = pet.trueValue + error;
    if (RowsOf(in) == 0)
        return std::nullopt;
    SetTypedValue(in, pet.input, pet.position, typed);
    if (RowsOf(in) > 0)
        return std::nullopt;
    return pet;
}

} // namespace ostravo::testing
