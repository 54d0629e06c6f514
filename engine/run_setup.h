// Turns what the player typed into the inputs of one run, the same way for the window and the command
// line.
#pragma once

#include "engine/calculator.h"

#include <array>
#include <memory>
#include <string>

namespace ostravo {

// The input boxes of the main window as texts and states.
struct TRunForm {
    bool analysis = false;            // which calculator: prediction or analysis
    std::string maxGradeSum;          // E_MaxBP
    bool hasInitialStats = true;      // CB_BPList
    std::string catchLevel;           // E_Level
    std::string currentLevel;         // E_Level_N, analysis only
    int addPointMode = 3;             // CB_AddPoint item index, analysis only
    bool shortGradeMode = false;      // CB_NoQuestion, analysis only
    bool special = false;             // CB_Special
    std::array<std::string, 5> stats; // E_HP, E_MP, E_AT, E_DF, E_SP
    std::array<std::string, 5>
        initialBoxes; // E_HP_B, E_MP_B, E_AT_B, E_DF_B, E_SP_B (by name, not screen order)
};

// The box of the form a reading failed on.
enum class TFormBox {
    None,
    Species,
    MaxGradeSum,
    // Named apart from the run inputs CatchLevel and CurrentLevel, which they would hide.
    CatchLevelBox,
    CurrentLevelBox,
    Stat,       // stats[slot]
    InitialStat // initialBoxes[slot]
};

struct TFormFault {
    TFormBox box = TFormBox::None;
    int slot = 0;
};

// Everything one run reads, converted and checked. A run that holds its own copy reads nothing the
// windows may change while it goes: the species is a copy of the catalogue entry, not the entry.
struct TRunInputs {
    bool analysis = false;
    TPetDefine species;
    std::int32_t maxGradeSum = 0;
    bool hasInitialStats = false;
    std::int32_t catchLevel = 0;
    std::int32_t currentLevel = 0; // analysis only, like the two below
    std::int32_t addPointMode = 0;
    bool shortGradeMode = false;
    bool special = false;
    TFive currentStats{};
    TFive initialStats{}; // only with hasInitialStats; 1000 x the typed values
};

// Converts and checks every box of the form, writing nothing. Raises ERunInputError naming the run
// input at fault for a text that is not an integer (the maximum grade sum included, which holds the
// species' grade sum), when no species is chosen, when an analysis's current level is not above its
// catch level and when 1000 x a catch-level value leaves 32 bits; `fault`, when given, then names
// the box.
TRunInputs ReadRunForm(const TPetDefine* species, const TRunForm& form, TFormFault* fault = nullptr);

// Writes the calculator's inputs and answers the run's context, which holds its own copy of the
// species. Catch-level values the run does not know leave the calculator's InitialStats as they were;
// a prediction's context holds no analysis inputs.
TRunContext PrepareRun(TOstravo& calc, const TRunInputs& inputs);

// ReadRunForm, then PrepareRun. A form that fails leaves the calculator as it was.
TRunContext PrepareRun(TOstravo& calc, const TPetDefine* species, const TRunForm& form);

// The calculator of a run: the analysis or the prediction.
std::unique_ptr<TOstravo> MakeCalculator(bool analysis);

} // namespace ostravo
