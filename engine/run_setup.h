// Turns what the player typed into the inputs of one run, the same way for the window and the command
// line.
#pragma once

#include "calculator.h"

#include <array>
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

// Writes the process-wide run inputs and the calculator's inputs from the form. Raises ERunInputError
// naming the input at fault for a text that is not an integer (the maximum grade sum included, which
// holds the species' grade sum), when no species is chosen, when an analysis's current level is not
// above its catch level, and when 1000 x a catch-level value leaves 32 bits. Inputs already written
// stay written, as a run that failed halfway leaves them.
void PrepareRun(TOstravo& calc, const TPetDefine* species, const TRunForm& form);

} // namespace ostravo
