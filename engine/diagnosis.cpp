#include "engine/diagnosis.h"

#include "engine/analysis.h"
#include "engine/analysis_odds.h"
#include "engine/errors.h"
#include "engine/ordered_screen.h"
#include "engine/prediction.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace ostravo {

namespace {

// The third column from top to bottom holds E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B; the run inputs
// keep them by box name: E_HP_B, E_MP_B, E_AT_B, E_DF_B, E_SP_B.
constexpr std::array<int, 5> ThirdColumnSlots = {0, 2, 3, 4, 1};

// The game's tolerance of each stat (stat order), in stat units: how far its value may stray for the
// same BP. A point of HP is a much smaller step of the pet's BP than a point of agility, so a box's
// distance is weighed in its stat's tolerance, agility's point counting 1.
constexpr std::array<double, 5> StatTolerance = {1700, 1700, 370, 400, 260};
constexpr double ToleranceUnit = 260;
// A BP and a level move every stat by several points; weighed as that many agility points.
constexpr double BpWeight = 2;
constexpr double LevelWeight = 3;

// One typed number and the values it may take.
struct TBox {
    TDiagnosedInput input;
    int position;
    std::int32_t typed;
    std::int32_t lowest;  // the smallest value worth a run
    std::int32_t highest; // the largest
    std::int32_t maxDistance;
    double weight; // of one step of the box
};

// What a run may hold: stats and catch-level values from 0, levels from 1, the current level above
// the catch level; beyond these the engine refuses the run anyway.
constexpr std::int32_t MaxValue = 200000;

std::vector<TBox> BoxesOf(const TRunInputs& inputs) {
    std::vector<TBox> boxes;
    boxes.reserve(12);
    const bool analysis = inputs.analysis;
    for (int p = 0; p < 5; ++p)
        boxes.push_back({TDiagnosedInput::CurrentStat, p, inputs.currentStats[p], 0, MaxValue,
                         MaxDistance(TDiagnosedInput::CurrentStat, analysis),
                         ToleranceUnit / StatTolerance[p]});
    if (inputs.hasInitialStats)
        for (int p = 0; p < 5; ++p)
            boxes.push_back({TDiagnosedInput::InitialStat, p,
                             TypedValue(inputs, TDiagnosedInput::InitialStat, p), 0, MaxValue,
                             MaxDistance(TDiagnosedInput::InitialStat, analysis),
                             analysis ? ToleranceUnit / StatTolerance[p] : BpWeight});
    if (analysis)
        boxes.push_back({TDiagnosedInput::CurrentLevelBox, 0, inputs.currentLevel, inputs.catchLevel + 1,
                         MaxValue, MaxDistance(TDiagnosedInput::CurrentLevelBox, analysis), LevelWeight});
    // A special pet is caught at level 1; its catch level is no box the player types.
    if (!inputs.special)
        boxes.push_back({TDiagnosedInput::CatchLevelBox, 0, inputs.catchLevel, 1,
                         analysis ? inputs.currentLevel - 1 : MaxValue,
                         MaxDistance(TDiagnosedInput::CatchLevelBox, analysis), LevelWeight});
    return boxes;
}

TRunInputs WithValue(TRunInputs inputs, const TBox& box, std::int32_t value) {
    SetTypedValue(inputs, box.input, box.position, value);
    return inputs;
}

// What the diagnosis asks of a run: every row and its weight, or (on the shared path, where an
// analysis then stops at its first row) only whether it finds any.
enum class TAsk { Weight, AnyRow };

// The one place a diagnosis starts a run: what `inputs` find, on the calling thread alone. A run the
// engine refuses finds nothing. The run's progress ticks the diagnosis' screen of boxes, which reports
// from the diagnosis' own thread and ends a run on another once the diagnosis stops.
TProbe Probe(const TRunInputs& inputs, TOrderedScreen& screen, TDiagnosisPath path, TAsk ask) {
    const std::unique_ptr<TOstravo> calc = MakeCalculator(inputs.analysis);
    calc->SetProgressHook([&screen](double) {
        screen.Tick();
        return true;
    });
    try {
        TRunContext run = PrepareRun(*calc, inputs);
        run.SearchThreads = 1; // the diagnosis shares the cores among its runs
        if (path == TDiagnosisPath::Shared) {
            // ProbeOf weighs an analysis' rows by the explanations they show, not by their shares.
            run.WeighRows = false;
            run.AnyRowWillDo = ask == TAsk::AnyRow;
        }
        return ProbeOf(*calc, inputs, calc->Calculate(run));
    } catch (const ERangeError&) {
        return {};
    } catch (const EAssertionFailed&) {
        return {};
    }
}

// A box's suggestion and the weight of the pets its range stands for within the box's reach.
struct TFound {
    TSuggestion suggestion;
    double weight = 0;
};

// Thrown from the diagnosis' own thread when the player cancels.
struct TStopped {};

// The work shared by the threads of one diagnosis: the screen that hands them the boxes, and what each
// box found, by its place in the list.
struct TShared {
    const TRunInputs& inputs;
    TDiagnosisPath path;
    std::vector<std::optional<TFound>> found;
    std::atomic<std::int64_t> runsDone{0};
    TOrderedScreen screen;
};

bool InDomain(const TBox& box, std::int64_t value) {
    return value >= box.lowest && value <= box.highest;
}

// In mixed spending above catch level 1 a catch-level stat only bounds the pet's catch-level stat from
// below (a tolerance under the typed value; the current stats bound it from above): a lower typed value
// bounds less, so whatever a value finds every smaller one finds too, and values above a value
// without rows find none.
bool FindsLessUpwards(const TBox& box, const TRunInputs& inputs) {
    return box.input == TDiagnosedInput::InitialStat && inputs.analysis && inputs.addPointMode == 6 &&
           inputs.catchLevel > 1;
}

// Of a box that FindsLessUpwards, the nearest value with rows, between `low` (which finds some) and
// `high` (which finds none): the probes halve the span.
template <typename AnyRow>
std::int32_t HighestWithRows(std::int32_t low, std::int32_t high, AnyRow&& anyRow) {
    while (high - low > 1) {
        const std::int32_t middle = low + (high - low) / 2;
        (anyRow(middle) ? low : high) = middle;
    }
    return low;
}

// The box's nearest value with rows and its range, or nothing within its distance.
std::optional<TFound> Explore(const TBox& box, TShared& shared) {
    auto probe = [&](std::int32_t value, TAsk ask = TAsk::Weight) {
        shared.screen.Tick();
        const TProbe found = Probe(WithValue(shared.inputs, box, value), shared.screen, shared.path, ask);
        shared.runsDone.fetch_add(1, std::memory_order_relaxed);
        return found;
    };
    auto anyRow = [&](std::int32_t value) { return probe(value, TAsk::AnyRow).rows > 0; };
    const bool lessUpwards = FindsLessUpwards(box, shared.inputs);
    if (lessUpwards) {
        // One run at the far end of the box's reach tells whether any value below the typed one finds
        // rows; halving then finds the nearest. (The typed value finds none, so no value above does.)
        const auto farthest = static_cast<std::int32_t>(
            std::max<std::int64_t>(box.lowest, std::int64_t{box.typed} - box.maxDistance));
        if (farthest >= box.typed)
            return std::nullopt;
        const TProbe atFarthest = probe(farthest);
        if (atFarthest.rows < 1)
            return std::nullopt;
        const std::int32_t nearest = HighestWithRows(farthest, box.typed, anyRow);
        const TProbe found = nearest == farthest ? atFarthest : probe(nearest);
        if (found.weight <= 0)
            return std::nullopt; // only pets the game never deals
        TFound best{{box.input, box.position, box.typed, nearest, nearest, nearest, found.rows},
                    found.weight};
        // Every value below finds rows: the range reaches as far as the search looks, and the values
        // within the box's reach add their pets' weight.
        const auto lowest = static_cast<std::int32_t>(
            std::max<std::int64_t>(box.lowest, std::int64_t{nearest} - box.maxDistance));
        for (std::int32_t value = nearest - 1; value >= std::max(lowest, farthest); --value)
            best.weight += value == farthest ? atFarthest.weight : probe(value).weight;
        best.suggestion.low = lowest;
        return best;
    }
    for (std::int32_t d = 1; d <= box.maxDistance; ++d) {
        std::optional<TFound> best;
        // In 64 bits: a typed number may lie at either end of the 32-bit range.
        for (const std::int64_t wide : {std::int64_t{box.typed} - d, std::int64_t{box.typed} + d}) {
            if (!InDomain(box, wide))
                continue;
            const auto value = static_cast<std::int32_t>(wide);
            const TProbe found = probe(value);
            // Of two values at the same distance the one whose pets are likelier. A value whose rows
            // are all pets the game never deals (each weighs 0) explains nothing: the search goes on.
            if (found.rows > 0 && found.weight > 0 && (!best || found.weight > best->weight))
                best = TFound{{box.input, box.position, box.typed, value, value, value, found.rows},
                              found.weight};
        }
        if (!best)
            continue;
        TSuggestion& s = best->suggestion;
        const std::int32_t step = s.nearest > box.typed ? 1 : -1;
        std::int32_t far = s.nearest;
        for (std::int32_t next = far + step;
             std::abs(next - s.nearest) <= box.maxDistance && InDomain(box, next); next += step) {
            // Beyond the box's reach a value only widens the range: any row will do.
            const bool weighed = std::abs(std::int64_t{next} - box.typed) <= box.maxDistance;
            const TProbe found = probe(next, weighed ? TAsk::Weight : TAsk::AnyRow);
            if (found.rows < 1)
                break;
            far = next;
            if (weighed)
                best->weight += found.weight;
        }
        s.low = std::min(s.nearest, far);
        s.high = std::max(s.nearest, far);
        return best;
    }
    return std::nullopt;
}

// How unlikely it is that the box was mistyped, smaller first. A misread number lies close to the
// one the game showed, so the distance counts, in the box's own steps; but another box one step away
// often finds a few rows too, by pets the game seldom deals. So the likeliness of the pets the box's
// range finds weighs more: its logarithm against half the logarithm of the distance.
double Unlikeliness(const TFound& found, const TBox& box) {
    const TSuggestion& s = found.suggestion;
    const double distance = std::abs(static_cast<double>(s.nearest) - s.typed) * box.weight;
    return 0.5 * std::log(distance) - std::log(found.weight);
}

} // namespace

std::int32_t TypedValue(const TRunInputs& inputs, TDiagnosedInput input, int position) {
    switch (input) {
    case TDiagnosedInput::CurrentStat:
        return inputs.currentStats[position];
    case TDiagnosedInput::InitialStat:
        return inputs.initialStats[ThirdColumnSlots[position]] / 1000;
    case TDiagnosedInput::CurrentLevelBox:
        return inputs.currentLevel;
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    return inputs.catchLevel;
}

void SetTypedValue(TRunInputs& inputs, TDiagnosedInput input, int position, std::int32_t value) {
    switch (input) {
    case TDiagnosedInput::CurrentStat:
        inputs.currentStats[position] = value;
        break;
    case TDiagnosedInput::InitialStat:
        inputs.initialStats[ThirdColumnSlots[position]] = value * 1000;
        break;
    case TDiagnosedInput::CurrentLevelBox:
        inputs.currentLevel = value;
        break;
    case TDiagnosedInput::CatchLevelBox:
        inputs.catchLevel = value;
        break;
    }
}

std::int32_t MaxDistance(TDiagnosedInput input, bool analysis) {
    switch (input) {
    case TDiagnosedInput::CurrentStat:
        return 30;
    case TDiagnosedInput::InitialStat:
        return analysis ? 30 : 10;
    case TDiagnosedInput::CurrentLevelBox:
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    return 5;
}

TDiagnosis Diagnose(const TRunInputs& inputs, const TProgressHook& progress, int threads,
                    TDiagnosisPath path) {
    const std::vector<TBox> boxes = BoxesOf(inputs);
    TShared shared{inputs, path, std::vector<std::optional<TFound>>(boxes.size()), {}, {}};
    // Each box takes up to two runs per distance on the way out and as many on its range.
    std::int64_t plannedRuns = 0;
    for (const TBox& box : boxes)
        plannedRuns += 3 * std::int64_t{box.maxDistance};
    if (progress && !progress(0))
        return {{}, true};
    auto lastReport = std::chrono::steady_clock::now();
    const std::function<void()> report = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (!progress || now - lastReport < std::chrono::milliseconds(20))
            return;
        lastReport = now;
        const double done = static_cast<double>(shared.runsDone.load()) / static_cast<double>(plannedRuns);
        if (!progress(std::min(done, 1.0)))
            throw TStopped{};
    };
    try {
        shared.screen.Run(
            boxes.size(), threads, nullptr,
            [&](std::size_t b) { shared.found[b] = Explore(boxes[b], shared); }, report);
    } catch (const TStopped&) {
        return {{}, true};
    }
    TDiagnosis diagnosis;

    // In mixed spending a level one off (current or catch level) gives or
    // takes a whole level's add points, dealt at random, which finds rows of some other pet whatever was
    // mistyped, many of them: the weight of those rows is no evidence against a stat box, so the levels
    // come after the stats.
    const bool levelsLast = inputs.analysis && inputs.addPointMode == 6;
    std::vector<std::tuple<bool, double, TSuggestion>> ranked;
    for (std::size_t b = 0; b < boxes.size(); ++b)
        if (shared.found[b])
            ranked.emplace_back(levelsLast && (boxes[b].input == TDiagnosedInput::CurrentLevelBox ||
                                               boxes[b].input == TDiagnosedInput::CatchLevelBox),
                                Unlikeliness(*shared.found[b], boxes[b]), shared.found[b]->suggestion);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (const auto& [afterStats, score, suggestion] : ranked)
        diagnosis.suggestions.push_back(suggestion);
    return diagnosis;
}

} // namespace ostravo
