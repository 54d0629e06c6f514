#include "run_setup.h"

#include "errors.h"
#include "int_conversion.h"

namespace ostravo {

void PrepareRun(TOstravo& calc, const TPetDefine* species, const TRunForm& form) {
    if (!species)
        throw EAssertionFailed("No species chosen");
    SelectedDefine = species;
    calc.MaxGradeSum = StrToInt(form.maxGradeSum);
    calc.HasInitialStats = form.hasInitialStats;
    CatchLevel = StrToInt(form.catchLevel);
    if (form.analysis) {
        CurrentLevel = StrToInt(form.currentLevel);
        if (CurrentLevel <= CatchLevel)
            throw EAssertionFailed("Assertion failed: the current level must be above the catch level");
        AddPointMode = form.addPointMode;
        ShortGradeMode = form.shortGradeMode;
    }
    calc.IsSpecialPet = form.special;
    for (int i = 0; i < 5; ++i)
        calc.CurrentStats[i] = StrToInt(form.stats[i]);
    if (calc.HasInitialStats)
        for (int i = 0; i < 5; ++i)
            calc.InitialStats[i] = Narrow32(std::int64_t{StrToInt(form.initialBoxes[i])} * 1000);
}

} // namespace ostravo
