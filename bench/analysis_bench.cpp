// Speed of the grade-drop analysis on seeded pets built forward from the growth model, against the
// literal analysis where that finishes in reasonable time. Each benchmark runs a set of inputs once
// per iteration and reports the median and the slowest input in milliseconds of the thread's CPU
// time, which other work on a shared machine does not inflate; the long-growth set is searched on one
// thread and on every core and timed by the wall clock, with the process's CPU time beside it.
// OSTRAVO_BENCH_EACH=1 prints every input's time.
//
// OSTRAVO_BENCH_LITERAL=1 also times the literal analysis on mixed spending at catch level 1 (minutes
// per input). OSTRAVO_BENCH_SWEEP=N adds a sweep over N further mixed-spending inputs above catch
// level 1, stats exact or a little off, and prints the slowest it met.
#include "engine/analysis.h"
#include "engine/tests/reference/analysis_reference.h"
#include "engine/tests/thread_clock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace ostravo;
using namespace ostravo::testing;

struct TBenchCase {
    TAnalysisCase input;
    std::string label;
};

std::string Describe(const TAnalysisCase& c) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "grades %d,%d,%d,%d,%d catch %d now %d mode %d%s%s%s stats %d,%d,%d,%d,%d", c.species.Vit,
                  c.species.Str, c.species.Tgh, c.species.Qui, c.species.Mgc, c.catchLevel, c.currentLevel,
                  c.addPointMode, c.shortGrade ? " short" : "", c.special ? " special" : "",
                  c.withInitial ? " initial" : "", c.current[0], c.current[1], c.current[2], c.current[3],
                  c.current[4]);
    return text;
}

enum class TStats { Exact, SlightlyOff };

// Pets caught at a level from `catchLow` to `catchHigh` and grown `levelsLow` to `levelsHigh` levels
// with add-point spending `mode`.
std::vector<TBenchCase> Pets(std::uint32_t seed, int count, std::int32_t mode, int catchLow, int catchHigh,
                             int levelsLow, int levelsHigh, bool shortGrade, TStats stats = TStats::Exact) {
    TPetGenerator gen(seed);
    std::vector<TBenchCase> cases;
    for (int k = 0; k < count; ++k) {
        const TForwardPet pet = GrownPet(gen, gen.RealisticSpecies(), gen.Uniform(catchLow, catchHigh),
                                         gen.Uniform(0, 4) == 0, gen.Uniform(levelsLow, levelsHigh), mode);
        TAnalysisCase c = AnalysisCaseOf(pet, mode, gen.Uniform(0, 1) == 1, shortGrade);
        // A typo or a misread stat: one current stat a few points off.
        if (stats == TStats::SlightlyOff)
            c.current[gen.Uniform(0, 4)] += gen.Uniform(0, 1) == 0 ? -gen.Uniform(1, 3) : gen.Uniform(1, 3);
        cases.push_back({c, Describe(c)});
    }
    return cases;
}

void Report(benchmark::State& state, const std::vector<TBenchCase>& cases, const std::vector<double>& ms) {
    if (std::getenv("OSTRAVO_BENCH_EACH"))
        for (std::size_t i = 0; i < cases.size(); ++i)
            std::fprintf(stderr, "%9.2f ms  %s\n", ms[i], cases[i].label.c_str());
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const auto slowest = std::max_element(ms.begin(), ms.end()) - ms.begin();
    state.counters["inputs"] = static_cast<double>(cases.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2];
    state.counters["max_ms"] = sorted.back();
    state.SetLabel("slowest: " + cases[static_cast<std::size_t>(slowest)].label);
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<TBenchCase> LongGrowthPets(std::uint32_t seed, int count) {
    TPetGenerator gen(seed);
    std::vector<TBenchCase> cases;
    for (int k = 0; k < count; ++k) {
        const TForwardPet pet =
            GrownPet(gen, gen.RealisticSpecies(), gen.Uniform(2, 60), false, gen.Uniform(60, 150), 6);
        const TAnalysisCase c = AnalysisCaseOf(pet, 6, k % 3 == 0, k % 2 == 0);
        cases.push_back({c, Describe(c)});
    }
    return cases;
}

template <typename Calculator> void RunCases(benchmark::State& state, const std::vector<TBenchCase>& cases) {
    std::vector<double> ms(cases.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const double start = ThreadSeconds();
            Calculator calc;
            // The other benchmarks time one search thread's own work.
            benchmark::DoNotOptimize(RunAnalysis(calc, cases[i].input, 1));
            ms[i] = (ThreadSeconds() - start) * 1e3;
        }
    Report(state, cases, ms);
}

template <typename Calculator>
void Register(const std::string& name, const std::vector<TBenchCase>& cases, int iterations) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [cases](benchmark::State& state) { RunCases<Calculator>(state, cases); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

// A search on `threads` threads (0: one per core), timed by the wall clock (what the player waits)
// and by the processor time of the whole process (what all its threads worked, which other programs
// on the machine do not inflate).
void RunThreaded(benchmark::State& state, const std::vector<TBenchCase>& cases, int threads) {
    std::vector<double> wall(cases.size());
    std::vector<double> cpu(cases.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ProcessSeconds();
            TDownOstravo calc;
            benchmark::DoNotOptimize(RunAnalysis(calc, cases[i].input, threads));
            cpu[i] = (ProcessSeconds() - startCpu) * 1e3;
            wall[i] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    std::vector<double> sorted = cpu;
    std::sort(sorted.begin(), sorted.end());
    state.counters["cpu_median_ms"] = sorted[sorted.size() / 2];
    state.counters["cpu_max_ms"] = sorted.back();
    Report(state, cases, wall);
}

bool EnvSet(const char* name) {
    return std::getenv(name) != nullptr && *std::getenv(name) != '0';
}

} // namespace

int main(int argc, char** argv) {
    // Mixed spending caught at level 1, 30 to 100 levels gained, grades above the maxima tried too.
    const auto mixedAtOne = Pets(11, 20, 6, 1, 1, 30, 100, true);
    Register<TDownOstravo>("MixedCatchOneShortGrade/shipped", mixedAtOne, 3);
    if (EnvSet("OSTRAVO_BENCH_LITERAL")) {
        // The literal analysis needs seconds to minutes per input here: the first input with the
        // catch-level stats and the first without, each also timed with the shipped analysis.
        for (const bool initial : {true, false}) {
            const auto first = std::find_if(mixedAtOne.begin(), mixedAtOne.end(), [&](const TBenchCase& c) {
                return c.input.withInitial == initial;
            });
            const std::vector<TBenchCase> one(first, first + 1);
            const std::string name =
                initial ? "MixedCatchOneShortGradeTyped" : "MixedCatchOneShortGradeUntyped";
            Register<TDownOstravo>(name + "/shipped", one, 3);
            Register<TLiteralDownOstravo>(name + "/literal", one, 1);
        }
    }

    // Mixed spending caught at levels 2 to 60, up to 100 levels gained, with and without grades above
    // the maxima, and with one stat a little off (nothing fits, the whole box must be ruled out).
    Register<TDownOstravo>("MixedLater/shipped", Pets(12, 100, 6, 2, 60, 1, 100, false), 1);
    Register<TDownOstravo>("MixedLaterShortGrade/shipped", Pets(13, 100, 6, 2, 60, 1, 100, true), 1);
    Register<TDownOstravo>("MixedLaterStatOff/shipped",
                           Pets(14, 100, 6, 2, 60, 1, 100, true, TStats::SlightlyOff), 1);
    // Few levels, where the literal analysis still finishes.
    const auto mixedFew = Pets(15, 10, 6, 2, 60, 1, 1, false);
    Register<TDownOstravo>("MixedLaterOneLevel/shipped", mixedFew, 3);
    Register<TLiteralDownOstravo>("MixedLaterOneLevel/literal", mixedFew, 1);

    // Pets raised far past their catch: mixed spending caught at levels 2 to 60 with 60 to 150 levels
    // gained, grades above the maxima tried in half of them, the catch-level stats typed in a third.
    const auto longGrowth = LongGrowthPets(16, 60);
    for (const int threads : {1, 0})
        benchmark::RegisterBenchmark(
            threads == 0 ? "MixedLongGrowth/every_core" : "MixedLongGrowth/one_thread",
            [longGrowth, threads](benchmark::State& state) { RunThreaded(state, longGrowth, threads); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);

    // Spending on one attribute or none.
    for (std::int32_t mode = 0; mode <= 5; ++mode) {
        const auto single = Pets(20 + mode, 40, mode, 1, 60, 1, 100, true);
        Register<TDownOstravo>("Mode" + std::to_string(mode) + "ShortGrade/shipped", single, 3);
        Register<TLiteralDownOstravo>("Mode" + std::to_string(mode) + "ShortGrade/literal", single, 1);
    }

    if (const char* sweep = std::getenv("OSTRAVO_BENCH_SWEEP")) {
        const int count = std::max(1, std::atoi(sweep));
        Register<TDownOstravo>("SweepMixedLater/shipped", Pets(31, count, 6, 2, 60, 1, 100, true), 1);
        Register<TDownOstravo>("SweepMixedLaterStatOff/shipped",
                               Pets(32, count, 6, 2, 60, 1, 100, true, TStats::SlightlyOff), 1);
        Register<TDownOstravo>("SweepMixedCatchOne/shipped", Pets(33, count, 6, 1, 1, 1, 100, true), 1);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
