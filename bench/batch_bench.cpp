// Throughput of ostravo-cli batch on the reference cases' lines (every prediction, analysis, second
// analysis and growth record of tests/data/reference), one job at a time against two side by side.
// Wall time per batch, with the process's CPU time beside it; the ratio of the two throughputs is
// printed at the end.
#include "cli/commands.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Joins the two reference sets into one job file in the temporary folder. The process id in the
// name keeps two benchmark processes running at once from sharing a file, and main removes it
// after the runs.
fs::path WriteJobFile() {
    const fs::path root = OSTRAVO_REFERENCE_DIR;
    const fs::path file =
        fs::temp_directory_path() / ("ostravo-batch-bench-" + std::to_string(getpid()) + ".jobs");
    std::ofstream jobs(file);
    for (const char* set : {"mixed.txt", "rowactions.txt"})
        jobs << std::ifstream(root / set).rdbuf();
    return file;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::map<int, double> jobsPerSecond;

void RunBatch(benchmark::State& state, const fs::path& file, int jobs) {
    // Counts the lines of the same two files the job file was built from, so each line counts as
    // one job in the throughput.
    std::size_t lines = 0;
    for (const char* set : {"mixed.txt", "rowactions.txt"}) {
        std::ifstream in(fs::path(OSTRAVO_REFERENCE_DIR) / set);
        for (std::string line; std::getline(in, line);)
            ++lines;
    }
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ProcessSeconds();
        benchmark::DoNotOptimize(
            ostravo::cli::Run({"batch", file.string(), "--jobs", std::to_string(jobs)}, out, err));
        // The CPU time covers the whole process, so work done by every job is included, not just
        // the timing thread's.
        cpu += ProcessSeconds() - startCpu;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["jobs"] = static_cast<double>(lines);
    // Throughput in lines per second of wall time: for example, 400 lines over 5 runs taking 2 s
    // in all gives 1000 jobs per second.
    state.counters["jobs_per_s"] = static_cast<double>(lines) * runs / wall;
    state.counters["cpu_ms_per_batch"] = cpu / runs * 1e3;
    // Kept past the run so that main can compare the two job counts once every benchmark has
    // finished.
    jobsPerSecond[jobs] = static_cast<double>(lines) * runs / wall;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path file = WriteJobFile();
    for (const int jobs : {1, 2})
        benchmark::RegisterBenchmark(("Batch/jobs:" + std::to_string(jobs)).c_str(),
                                     [file, jobs](benchmark::State& state) { RunBatch(state, file, jobs); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio needs both entries, and a filter that selects only one benchmark leaves just one
    // entry in the map.
    if (jobsPerSecond.count(1) && jobsPerSecond.count(2))
        std::printf("throughput with two jobs side by side: %.2f times one job at a time\n",
                    jobsPerSecond[2] / jobsPerSecond[1]);
    fs::remove(file);
    return 0;
}
