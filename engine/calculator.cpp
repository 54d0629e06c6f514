#include "engine/calculator.h"

#include "engine/errors.h"

namespace ostravo {

namespace {

// Thrown through a search when the progress hook asks to stop; Calculate catches it.
struct TRunCancelled {};

// Every target stat is multiplied by 10000 and widened by a tolerance; beyond this the arithmetic
// of the run would leave 32 bits. No pet comes anywhere near it.
constexpr std::int32_t MaxWholeStat = 200000;

} // namespace

TOstravo::TOstravo() = default;

int TOstravo::Calculate(const TRunContext& run) {
    Results.Clear();
    cancelled_ = false;
    for (std::int32_t stat : run.TargetInStatOrder())
        if (stat > MaxWholeStat || stat < -MaxWholeStat)
            throw ERunInputError(InputStats, "every stat must lie within -200000 to 200000");
    Base = IsSpecialPet ? 300 : 200;
    lastReport_ = std::chrono::steady_clock::now();
    int count = 0;
    try {
        if (HasInitialStats)
            SearchWithInitial(run);
        else
            SearchWithoutInitial(run);
        count = Results.Count();
        // Weighing the rows may take a while too, and reports progress meanwhile.
        FinishSearch(run);
    } catch (const TRunCancelled&) {
        cancelled_ = true;
        Results.Clear();
        return 0;
    }
    return count;
}

void TOstravo::ReportProgress(double fraction) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport_ < std::chrono::milliseconds(20))
        return;
    lastReport_ = now;
    if (!progressHook_(fraction))
        throw TRunCancelled{};
}

} // namespace ostravo
