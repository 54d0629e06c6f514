// Processor time of the calling thread, for timing a calculator run: other work on the machine
// neither slows nor speeds it, so gaps and guards measure the run's own work.
#pragma once

#include <ctime>

namespace ostravo::testing {

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace ostravo::testing
