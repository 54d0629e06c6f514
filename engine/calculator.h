// The calculators' common frame: the process-wide run inputs, the abstract calculator TOstravo with
// its Calculate template, and the list of result rows.
#pragma once

#include "engine/pet.h"
#include "engine/pet_define.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace ostravo {

// The run inputs, written by the window (or a command) before every run. Each thread has its own, so
// that runs on different threads (a batch of commands side by side) do not share them; a run started
// on another thread than the one that wrote them takes them along with CurrentThreadRunInputs and
// UseThreadRunInputs. Every calculator of a thread reads these and shares TargetStats, so only one run per
// thread may be under way at a time.
inline thread_local const TPetDefine* SelectedDefine = nullptr;
inline thread_local std::int32_t CatchLevel = 0;
inline thread_local std::int32_t CurrentLevel = 0;
// How the add points (one per level gained) were spent: 0..4 all on vitality, strength, toughness,
// quickness, magic; 5 none; 6 mixed, distribution unknown.
inline thread_local std::int32_t AddPointMode = 0;
// Also try grades up to four above each species maximum.
inline thread_local bool ShortGradeMode = false;
// The whole current stats of the run: Vit = HP, Str = attack, Tgh = defence, Qui = agility, Mgc = MP.
inline thread_local TPetDefine TargetStats;
// TargetStats in stat order: HP, MP, attack, defence, agility.
inline TFive TargetInStatOrder() {
    const TFive target = TargetStats.Five();
    TFive inStatOrder{};
    for (int stat = 0; stat < 5; ++stat)
        inStatOrder[stat] = target[StatToCatalogue[stat]];
    return inStatOrder;
}
// The threads one analysis search runs on; 0 for one per core.
inline thread_local int SearchThreads = 0;

// All of the calling thread's run inputs, to hand to another thread.
struct TThreadRunInputs {
    const TPetDefine* selectedDefine = nullptr;
    std::int32_t catchLevel = 0;
    std::int32_t currentLevel = 0;
    std::int32_t addPointMode = 0;
    bool shortGradeMode = false;
    TPetDefine targetStats;
    int searchThreads = 0;
};
TThreadRunInputs CurrentThreadRunInputs();
void UseThreadRunInputs(const TThreadRunInputs& inputs);

using TPetResultList = TOwnedList<TPet>;

// Reports a run's progress as a fraction from 0 to 1; answering false asks the run to stop.
using TProgressHook = std::function<bool(double fraction)>;

class TOstravo {
  public:
    TOstravo();
    TOstravo(const TOstravo&) = delete;
    TOstravo& operator=(const TOstravo&) = delete;
    virtual ~TOstravo() = default;

    TPetResultList Results;
    // Slots 1..5 are indices 0..4. Each holds 1000 x the number typed; the calculators give them
    // their meaning.
    TFive InitialStats{};
    // The whole stats typed: HP, MP, attack, defence, agility.
    TFive CurrentStats{};
    std::int32_t MaxGradeSum = 0;
    bool HasInitialStats = false;
    bool IsSpecialPet = false;
    std::int32_t Base = 0;

    // Runs the search and answers the number of rows; below 1 means no solution. Raises
    // ERunInputError, naming the inputs, for values that would take the run out of the 32-bit range;
    // other engine errors reach the caller as they are. A cancelled run answers 0 with no rows.
    virtual int Calculate();

    // Optional; with none set a run costs nothing extra. The hook is called from the running thread
    // about every 20 ms of work.
    void SetProgressHook(TProgressHook hook) { progressHook_ = std::move(hook); }
    bool WasCancelled() const { return cancelled_; }

  protected:
    virtual void SearchWithoutInitial() = 0;
    virtual void SearchWithInitial() = 0;
    virtual void FinishSearch() {}

    // Searches call this often (at least every few milliseconds of work) with the fraction done.
    void Progress(double fraction) {
        if (progressHook_)
            ReportProgress(fraction);
    }

  private:
    void ReportProgress(double fraction);

    TProgressHook progressHook_;
    std::chrono::steady_clock::time_point lastReport_{};
    bool cancelled_ = false;
};

} // namespace ostravo
