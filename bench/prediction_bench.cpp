// Stats-only prediction runs, the hard case: the literal enumeration of every candidate against the
// shipped search, on the same pets. Each iteration runs every input once; "run" is the time per run.
//
//   build/<dir>/bin/prediction_bench
#include "engine/prediction.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/reference/prediction_reference.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ostravo;

namespace {

struct TBenchInput {
    TPetDefine species;
    TFive stats{}; // stat order
    std::int32_t catchLevel = 0;
};

// Realistic pets caught at catch levels spread over 2 to 60, typed in as the game shows them.
const std::vector<TBenchInput>& Inputs() {
    static const std::vector<TBenchInput> inputs = [] {
        ostravo::testing::TPetGenerator generator(20240611);
        std::vector<TBenchInput> list;
        for (std::int32_t level = 2; level <= 60; level += 5) {
            const TFive grades = generator.RealisticSpecies();
            const ostravo::testing::TForwardPet pet = generator.CaughtPet(grades, level);
            const TFive shown = pet.CatchStats();
            TBenchInput input;
            input.species = ostravo::testing::SpeciesWithGrades(grades);
            input.stats = {shown[0], shown[4], shown[1], shown[2], shown[3]};
            input.catchLevel = level;
            list.push_back(input);
        }
        return list;
    }();
    return inputs;
}

template <typename Calculator> void RunAll(benchmark::State& state) {
    Calculator calc;
    for (auto _ : state)
        for (const TBenchInput& input : Inputs()) {
            TRunContext run;
            run.SelectedDefine = input.species;
            run.CatchLevel = input.catchLevel;
            run.SetTargetInStatOrder(input.stats);
            calc.MaxGradeSum = static_cast<std::int32_t>(input.species.GradeSum());
            benchmark::DoNotOptimize(calc.Calculate(run));
        }
    state.counters["run"] =
        benchmark::Counter(static_cast<double>(Inputs().size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LiteralEnumeration(benchmark::State& state) {
    RunAll<ostravo::testing::TLiteralOtherOstravo>(state);
}
void BM_ShippedSearch(benchmark::State& state) {
    RunAll<TOtherOstravo>(state);
}

} // namespace

// A sweep of the literal enumeration takes seconds: one per repetition is plenty.
BENCHMARK(BM_LiteralEnumeration)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShippedSearch)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
