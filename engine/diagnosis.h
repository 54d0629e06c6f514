// The diagnosis of a run that finds no solution. The usual cause is one number read off the game's
// screen wrongly, so each typed number is tried on its own: its nearest value with which the run finds
// rows, all other numbers as typed. The boxes whose nearest value is the smallest and likeliest
// mistake come first.
#pragma once

#include "engine/calculator.h"
#include "engine/run_setup.h"

#include <cstdint>
#include <vector>

namespace ostravo {

// Which typed number a suggestion changes.
enum class TDiagnosedInput {
    CurrentStat,     // E_HP, E_MP, E_AT, E_DF, E_SP; position in stat order
    InitialStat,     // the third column (catch-level stats or BP); position from top to bottom on screen
    CurrentLevelBox, // named apart from the run inputs CurrentLevel and CatchLevel
    CatchLevelBox,
};

struct TSuggestion {
    TDiagnosedInput input = TDiagnosedInput::CurrentStat;
    int position = 0; // 0-based; 0 for the levels
    std::int32_t typed = 0;
    // The value nearest to `typed` with which the run finds rows; every value between the two finds
    // none.
    std::int32_t nearest = 0;
    // The values around `nearest`, both ends included, with each of which the run finds rows. The end
    // towards `typed` is `nearest`; the other end is searched at most MaxDistance values further.
    std::int32_t low = 0;
    std::int32_t high = 0;
    int rows = 0; // of the run with `nearest`
    bool operator==(const TSuggestion&) const = default;
};

struct TDiagnosis {
    std::vector<TSuggestion> suggestions; // likeliest first
    bool cancelled = false;               // then without suggestions
};

// The number typed in a box of `inputs`, and `inputs` with another number in that box (`position` as
// TSuggestion counts it).
std::int32_t TypedValue(const TRunInputs& inputs, TDiagnosedInput input, int position);
void SetTypedValue(TRunInputs& inputs, TDiagnosedInput input, int position, std::int32_t value);

// The farthest a box's value is moved from what was typed: a stat read off the screen may be off by
// a few tens of points, a BP or a level by a few.
std::int32_t MaxDistance(TDiagnosedInput input, bool analysis);

// How Diagnose runs the analyses it tries: the shared way asks of each run only what the diagnosis
// reads (no shares of the odds; only whether a row exists where no weight is read), the plain way runs
// every one whole. Both give the same diagnosis; the plain way is the check of the shared one.
enum class TDiagnosisPath { Shared, Plain };

// Tries every typed number of `inputs` (a run that found no rows) up to MaxDistance away. The runs
// are independent and share the cores (`threads`; 0 for one per core). `progress` is called from the
// calling thread at the start and about every 20 ms with the fraction done; answering false cancels the
// diagnosis, which then answers no suggestions and `cancelled`. Values the engine refuses (levels out of
// order, numbers beyond 32 bits) count as finding no rows.
TDiagnosis Diagnose(const TRunInputs& inputs, const TProgressHook& progress = {}, int threads = 0,
                    TDiagnosisPath path = TDiagnosisPath::Shared);

} // namespace ostravo
