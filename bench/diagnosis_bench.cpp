// Speed of the diagnosis of runs without rows, on every core: 100 seeded pets per mode built forward
// from the growth model with one box mistyped (the accuracy test's kind of pet, other seeds) and 30
// long mixed-spending analyses, each diagnosed once per iteration. Reports the median and the slowest pet in
// milliseconds of wall time, with the process's CPU time beside it. OSTRAVO_BENCH_EACH=1 prints every pet's
// time.
#include "engine/diagnosis.h"
#include "engine/tests/mistyped_pets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using namespace ostravo;
using namespace ostravo::testing;

std::vector<TRunInputs> Pets(bool analysis, int count, TGrowth growth = TGrowth::Any) {
    TPetGenerator gen(growth == TGrowth::LongMixed ? 1732 : analysis ? 1618 : 1414);
    std::vector<TRunInputs> pets;
    while (static_cast<int>(pets.size()) < count)
        if (const auto pet = MistypedPet(gen, analysis, growth))
            pets.push_back(pet->inputs);
    return pets;
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void DiagnosePets(benchmark::State& state, bool analysis, int count, TGrowth growth) {
    const std::vector<TRunInputs> pets = Pets(analysis, count, growth);
    std::vector<double> wall, cpu;
    const bool each = std::getenv("OSTRAVO_BENCH_EACH") != nullptr;
    for (auto _ : state) {
        wall.clear();
        cpu.clear();
        for (const TRunInputs& pet : pets) {
            const double cpuFrom = ProcessCpuMs();
            const auto from = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Diagnose(pet));
            wall.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
            cpu.push_back(ProcessCpuMs() - cpuFrom);
            if (each)
                std::printf("%s pet %zu: %.1f ms wall, %.1f ms cpu\n", analysis ? "analysis" : "prediction",
                            wall.size(), wall.back(), cpu.back());
        }
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    state.counters["pets"] = static_cast<double>(pets.size());
    state.counters["median_ms"] = wall[wall.size() / 2];
    state.counters["max_ms"] = wall.back();
    state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["cpu_max_ms"] = cpu.back();
}

BENCHMARK_CAPTURE(DiagnosePets, Prediction, false, 100, TGrowth::Any)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(DiagnosePets, Analysis, true, 100, TGrowth::Any)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Mixed spending with 60 to 150 levels gained, where almost any box moved a point or two finds rows.
BENCHMARK_CAPTURE(DiagnosePets, LongMixed, true, 30, TGrowth::LongMixed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
