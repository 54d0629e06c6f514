#include "engine/ordered_screen.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>
#include <vector>

namespace ostravo {

namespace {

// Thrown through a worker's item when the screen stops.
struct TScreenStopped {};

} // namespace

void TOrderedScreen::Run(std::size_t count, int threads, TSpareThreads* spare,
                         const std::function<void(std::size_t)>& screen,
                         const std::function<void()>& report) {
    count_ = count;
    report_ = &report;
    claimed_ = 0;
    screened_ = 0;
    stop_ = false;
    callingThread_ = std::this_thread::get_id();

    // Each thread takes the next unscreened item until none is left; the calling thread also calls
    // `beforeItem` before each.
    auto take = [&](auto&& beforeItem) {
        for (std::size_t i = claimed_++; i < count && !stop_; i = claimed_++) {
            Tick();
            beforeItem();
            screen(i);
            ++screened_;
        }
    };

    const int wanted = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 1)), count) -
                                std::min<std::size_t>(count, 1);
    std::vector<std::thread> workers;
    std::exception_ptr failure;
    std::mutex failureLock;
    // Stops and joins the workers however this thread leaves, a cancel included.
    struct TJoin {
        std::vector<std::thread>& workers;
        std::atomic<bool>& stop;
        ~TJoin() {
            stop = true;
            for (auto& worker : workers)
                worker.join();
        }
    } join{workers, stop_};
    auto help = [&](bool borrowed) {
        try {
            take([] {});
        } catch (const TScreenStopped&) {
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            stop_ = true;
        }
        if (borrowed)
            spare->Lend();
    };
    for (std::size_t w = 0; w < helpers; ++w)
        workers.emplace_back(help, false);
    // Threads lent while the screen goes join it as long as items are left.
    auto borrowSpare = [&] {
        while (spare && claimed_ < count && spare->TryBorrow())
            try {
                workers.emplace_back(help, true);
            } catch (...) {
                spare->Lend(); // no thread started: the loan goes back
                throw;
            }
    };
    take(borrowSpare);
    // The last items may still be screened by the workers: keep reporting meanwhile, so that a cancel
    // takes effect.
    while (screened_ < count && !stop_) {
        report();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    stop_ = true;
    for (auto& worker : workers)
        worker.join();
    workers.clear();
    report_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void TOrderedScreen::Tick() {
    if (std::this_thread::get_id() == callingThread_)
        (*report_)();
    else if (stop_)
        throw TScreenStopped{};
}

std::size_t TOrderedScreen::Claimed() const {
    return std::min(claimed_.load(), count_);
}

} // namespace ostravo
