// Screening a list of independent items on several threads, each item once, so that the caller keeps
// what each item gave by its index and reads the results in the list's order whatever thread screened
// them. The calling thread screens too and is the one that reports progress, so a report that throws
// (a cancel) stops the whole screen; a worker that fails stops it too, and its exception comes out of
// Run once every thread is joined.
#pragma once

#include "engine/calculator.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

namespace ostravo {

class TOrderedScreen {
  public:
    // Screens items 0..count-1 with `screen(i)` on up to `threads` threads (0 for one per core), the
    // calling one among them, and on the threads `spare` lends while items are left. The calling
    // thread calls `report` before each item it takes and while it waits for the workers' last items.
    void Run(std::size_t count, int threads, TSpareThreads* spare,
             const std::function<void(std::size_t)>& screen, const std::function<void()>& report);
    // Called often from inside `screen`: on the calling thread it calls `report` (which may throw to
    // cancel); on a worker it ends the worker once the screen is stopping.
    void Tick();
    // No further item is taken; the items under way finish.
    void Stop() { stop_ = true; }
    // How many items the threads have taken so far (at most the count).
    std::size_t Claimed() const;

  private:
    std::size_t count_ = 0;
    const std::function<void()>* report_ = nullptr;
    std::atomic<std::size_t> claimed_{0};
    std::atomic<std::size_t> screened_{0};
    std::atomic<bool> stop_{false};
    std::thread::id callingThread_;
};

} // namespace ostravo
