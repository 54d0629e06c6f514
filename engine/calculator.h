// The calculators' common frame: the context of a run, the abstract calculator TOstravo with its
// Calculate template, and the list of result rows.
#pragma once

#include "engine/pet.h"
#include "engine/pet_define.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace ostravo {

// Threads that searches under way may borrow: a batch whose queue has run dry lends the threads its
// finished jobs leave idle to the jobs still going.
class TSpareThreads {
  public:
    void Lend() { spare_.fetch_add(1); }
    // Takes one spare thread when there is one; the borrower lends it again once it is done.
    bool TryBorrow() {
        int spare = spare_.load();
        while (spare > 0)
            if (spare_.compare_exchange_weak(spare, spare - 1))
                return true;
        return false;
    }

  private:
    std::atomic<int> spare_{0};
};

// Everything a run reads besides the calculator's own inputs. Each run gets its own value, so runs
// with different contexts may go at the same time on any threads.
struct TRunContext {
    // A copy of the catalogue entry, so that the windows may change the catalogue while a run goes.
    std::optional<TPetDefine> SelectedDefine;
    std::int32_t CatchLevel = 0;
    std::int32_t CurrentLevel = 0;
    // How the add points (one per level gained) were spent: 0..4 all on vitality, strength, toughness,
    // quickness, magic; 5 none; 6 mixed, distribution unknown.
    std::int32_t AddPointMode = 0;
    // Also try grades up to four above each species maximum.
    bool ShortGradeMode = false;
    // The threads one analysis search runs on; 0 for one per core.
    int SearchThreads = 0;
    // When set, an analysis search also borrows these while it has grade combinations left.
    TSpareThreads* SpareThreads = nullptr;
    // An analysis gives every row its share of the odds once the search is done. The diagnosis, which
    // compares runs only by the explanation each row shows, goes without: weighing every explanation
    // of a long mixed-spending run costs about as much as its search.
    bool WeighRows = true;
    // Whether one row is all the caller asks: an analysis then stops at the first grade combination it
    // finds that fits (the diagnosis, beyond the values whose pets it weighs).
    bool AnyRowWillDo = false;

    // The whole current stats of the run in stat order: HP, MP, attack, defence, agility.
    TFive TargetInStatOrder() const { return targetStats_; }
    // The same in catalogue order: HP, attack, defence, agility, MP.
    TFive TargetInCatalogueOrder() const {
        TFive inCatalogueOrder{};
        for (int a = 0; a < 5; ++a)
            inCatalogueOrder[a] = targetStats_[CatalogueToStat[a]];
        return inCatalogueOrder;
    }
    void SetTargetInStatOrder(const TFive& inStatOrder) { targetStats_ = inStatOrder; }

  private:
    TFive targetStats_{};
};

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
    std::int32_t MaxGradeSum = 0;
    bool HasInitialStats = false;
    bool IsSpecialPet = false;
    std::int32_t Base = 0;

    // Runs the search for the context and answers the number of rows; below 1 means no solution.
    // Raises ERunInputError, naming the inputs, for values that would take the run out of the 32-bit
    // range; other engine errors reach the caller as they are. A cancelled run answers 0 with no rows.
    // The run reads the context only during the call.
    virtual int Calculate(const TRunContext& run);

    // Optional; with none set a run costs nothing extra. The hook is called from the running thread
    // about every 20 ms of work.
    void SetProgressHook(TProgressHook hook) { progressHook_ = std::move(hook); }
    bool WasCancelled() const { return cancelled_; }

  protected:
    virtual void SearchWithoutInitial(const TRunContext& run) = 0;
    virtual void SearchWithInitial(const TRunContext& run) = 0;
    virtual void FinishSearch(const TRunContext& /*run*/) {}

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
