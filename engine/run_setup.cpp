#include "run_setup.h"

#include "errors.h"
#include "int_conversion.h"

namespace ostravo {

namespace {

std::int32_t Convert(const std::string& text, unsigned input) {
    if (auto value = TryStrToInt(text))
        return *value;
    throw ERunInputError(input, "'" + text + "' is not a valid integer value");
}

} // namespace

void PrepareRun(TOstravo& calc, const TPetDefine* species, const TRunForm& form) {
    if (!species)
        throw ERunInputError(InputSpecies, "no species chosen");
    SelectedDefine = species;
    // The box holds the species' grade sum unless the player changed it; a sum beyond 32 bits (grades
    // near the limits) does not convert and is refused here, before anything reads it.
    calc.MaxGradeSum = Convert(form.maxGradeSum, InputMaxGradeSum);
    calc.HasInitialStats = form.hasInitialStats;
    CatchLevel = Convert(form.catchLevel, InputCatchLevel);
    if (form.analysis) {
        CurrentLevel = Convert(form.currentLevel, InputCurrentLevel);
        if (CurrentLevel <= CatchLevel)
            throw ERunInputError(InputCurrentLevel | InputCatchLevel,
                                 "the current level must be above the catch level");
        AddPointMode = form.addPointMode;
        ShortGradeMode = form.shortGradeMode;
    }
    calc.IsSpecialPet = form.special;
    for (int i = 0; i < 5; ++i)
        calc.CurrentStats[i] = Convert(form.stats[i], InputStats);
    if (calc.HasInitialStats)
        for (int i = 0; i < 5; ++i)
            calc.InitialStats[i] =
                NarrowInput(std::int64_t{Convert(form.initialBoxes[i], InputInitialStats)} * 1000,
                            InputInitialStats, "1000 times a value leaves the 32-bit range");
}

} // namespace ostravo
