/*
 * Turns the main window's form texts into checked run inputs, then writes those inputs into a
 * calculator and a fresh run context. ReadRunForm converts the boxes in a fixed order and stops at
 * the first failure, naming the box in `fault` and the run input in the raised ERunInputError.
 * PrepareRun writes only values ReadRunForm already accepted. The form overload therefore leaves
 * the calculator untouched when reading fails. MakeCalculator chooses the calculator class.
 */
#include "engine/run_setup.h"

#include "engine/analysis.h"
#include "engine/errors.h"
#include "engine/int_conversion.h"
#include "engine/prediction.h"

namespace ostravo {

namespace {

// Converts one box, naming it in `fault` and as the run input `input` when it fails.
std::int32_t BoxValue(const std::string& text, TFormBox box, int slot, TFormFault* fault, unsigned input) {
    if (auto value = TryStrToInt(text))
        return *value;
    // Only a caller that passed a fault record learns the box. The throw still names the run input
    // either way.
    if (fault)
        *fault = {box, slot};
    throw ERunInputError(input, "'" + text + "' is not a valid integer value");
}

} // namespace

TRunInputs ReadRunForm(const TPetDefine* species, const TRunForm& form, TFormFault* fault) {
    if (!species) {
        if (fault)
            *fault = {TFormBox::Species, 0};
        throw ERunInputError(InputSpecies, "no species chosen");
    }
    TRunInputs inputs;
    inputs.analysis = form.analysis;
    inputs.species = *species;
    // The box holds the species' grade sum unless the player changed it; a sum beyond 32 bits (grades
    // near the limits) does not convert and is refused here, before anything reads it.
    inputs.maxGradeSum = BoxValue(form.maxGradeSum, TFormBox::MaxGradeSum, 0, fault, InputMaxGradeSum);
    inputs.hasInitialStats = form.hasInitialStats;
    inputs.catchLevel = BoxValue(form.catchLevel, TFormBox::CatchLevelBox, 0, fault, InputCatchLevel);
    if (form.analysis) {
        inputs.currentLevel =
            BoxValue(form.currentLevel, TFormBox::CurrentLevelBox, 0, fault, InputCurrentLevel);
        // Equal levels are refused too. For example, catch level 5 with current level 5 throws.
        if (inputs.currentLevel <= inputs.catchLevel) {
            if (fault)
                *fault = {TFormBox::CurrentLevelBox, 0};
            throw ERunInputError(InputCurrentLevel | InputCatchLevel,
                                 "the current level must be above the catch level");
        }
        inputs.addPointMode = form.addPointMode;
        inputs.shortGradeMode = form.shortGradeMode;
    }
    inputs.special = form.special;
    for (int i = 0; i < 5; ++i)
        inputs.currentStats[i] = BoxValue(form.stats[i], TFormBox::Stat, i, fault, InputStats);
    if (inputs.hasInitialStats)
        for (int i = 0; i < 5; ++i) {
            // The typed value is widened to 64 bits first, so multiplying it by 1000 cannot
            // overflow. For example, 3000000 gives 3000000000, which is above INT32_MAX and is
            // refused.
            const std::int64_t typed =
                BoxValue(form.initialBoxes[i], TFormBox::InitialStat, i, fault, InputInitialStats);
            if (typed * 1000 < INT32_MIN || typed * 1000 > INT32_MAX) {
                if (fault)
                    *fault = {TFormBox::InitialStat, i};
                throw ERunInputError(InputInitialStats, "1000 times a value leaves the 32-bit range");
            }
            inputs.initialStats[i] = static_cast<std::int32_t>(typed * 1000);
        }
    return inputs;
}

TRunContext PrepareRun(TOstravo& calc, const TRunInputs& inputs) {
    calc.MaxGradeSum = inputs.maxGradeSum;
    calc.HasInitialStats = inputs.hasInitialStats;
    calc.IsSpecialPet = inputs.special;
    // Without initial stats, the calculator keeps whatever InitialStats it held before.
    if (inputs.hasInitialStats)
        calc.InitialStats = inputs.initialStats;
    TRunContext run;
    run.SelectedDefine = inputs.species;
    run.CatchLevel = inputs.catchLevel;
    // A prediction leaves these three fields at their defaults.
    if (inputs.analysis) {
        run.CurrentLevel = inputs.currentLevel;
        run.AddPointMode = inputs.addPointMode;
        run.ShortGradeMode = inputs.shortGradeMode;
    }
    run.SetTargetInStatOrder(inputs.currentStats);
    return run;
}

TRunContext PrepareRun(TOstravo& calc, const TPetDefine* species, const TRunForm& form) {
    // ReadRunForm throws before anything is written, so a bad form changes nothing.
    return PrepareRun(calc, ReadRunForm(species, form));
}

std::unique_ptr<TOstravo> MakeCalculator(bool analysis) {
    if (analysis)
        return std::make_unique<TDownOstravo>();
    return std::make_unique<TOtherOstravo>();
}

} // namespace ostravo
