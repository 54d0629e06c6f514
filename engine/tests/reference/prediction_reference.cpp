/*
 * Runs the prediction search by brute force over the literal model. Passes gives the scale and
 * rate note of each pass. Each search builds per-attribute BP limits, from the target stats or
 * from the typed initial stats, and Enumerate tries every point vector inside them with
 * literal::MatchStats. Progress is split evenly across the passes. FinishSearch then weights every
 * kept row by its grade drops and writes the shared total into each row.
 */
#include "engine/tests/reference/prediction_reference.h"

#include "engine/growth_model.h"
#include "engine/tests/reference/literal_model.h"

#include <stdexcept>

namespace ostravo::testing {

std::vector<std::pair<std::int32_t, std::int32_t>>
TLiteralOtherOstravo::Passes(const TRunContext& run) const {
    std::vector<std::pair<std::int32_t, std::int32_t>> passes;
    // Catch level 1 gives a single pass at Base with note 0. Above it there are six rates, 45 down
    // to 40, with note rate - 45. For example, catch level 5 at rate 44 gives scale 176 + Base and
    // note -1. A catch level below 1 gives no passes.
    if (run.CatchLevel == 1)
        passes.emplace_back(Base, 0);
    else if (run.CatchLevel > 1)
        for (std::int32_t rate : {45, 44, 43, 42, 41, 40})
            passes.emplace_back(Narrow32(std::int64_t{rate} * (run.CatchLevel - std::int64_t{1}) + Base),
                                rate - 45);
    return passes;
}

void TLiteralOtherOstravo::SearchWithoutInitial(const TRunContext& run) {
    // Per attribute in stat order: the whole stat it is read from (HP, MP, attack, defence, agility)
    // and the window factors q and m.
    const TFive stats = run.TargetInStatOrder();
    const double q[5] = {1.6, 2.0, 0.54, 0.6, 0.4};
    const double m[5] = {0.38, 0.35, 0.05, 0.05, 0.03};
    const auto passes = Passes(run);
    for (std::size_t p = 0; p < passes.size(); ++p) {
        const auto [scale, rateNote] = passes[p];
        // The window factors q and m are multiplied by scale / 200 before the window is read. The
        // window's point limits, times the scale, become BP limits.
        const double c = scale / 200.0;
        std::array<std::int64_t, 5> lower{};
        std::array<std::int64_t, 5> upper{};
        for (int a = 0; a < 5; ++a) {
            const literal::TWindow window = literal::PointWindow(stats[a], q[a] * c, m[a] * c);
            lower[a] = window.low * scale;
            upper[a] = window.high * scale;
        }
        Enumerate(run, scale, rateNote, lower, upper, double(p) / passes.size(), 1.0 / passes.size());
    }
}

void TLiteralOtherOstravo::SearchWithInitial(const TRunContext& run) {
    const auto passes = Passes(run);
    for (std::size_t p = 0; p < passes.size(); ++p) {
        std::array<std::int64_t, 5> lower{};
        std::array<std::int64_t, 5> upper{};
        bool anyNegative = false;
        // Each attribute may take BP in a band 1000 wide, starting at its InitialStats entry.
        for (int a = 0; a < 5; ++a) {
            lower[a] = InitialStats[a];
            upper[a] = std::int64_t{InitialStats[a]} + 1000;
            anyNegative = anyNegative || InitialStats[a] < 0;
        }
        // A negative typed BP has no points at all.
        if (!anyNegative)
            Enumerate(run, passes[p].first, passes[p].second, lower, upper, double(p) / passes.size(),
                      1.0 / passes.size());
    }
}

void TLiteralOtherOstravo::Enumerate(const TRunContext& run, std::int32_t scale, std::int32_t rateNote,
                                     const std::array<std::int64_t, 5>& lower,
                                     const std::array<std::int64_t, 5>& upper, double progressFrom,
                                     double progressSpan) {
    auto candidate = std::make_unique<TOtherPetResult>();
    candidate->MaxGradeSum = MaxGradeSum;
    candidate->Scale = scale;
    candidate->RateNote = rateNote;
    // The smallest points whose BP reaches the lower limit (limits are never negative here).
    std::array<std::int64_t, 5> first{};
    for (int a = 0; a < 5; ++a)
        first[a] = (lower[a] + scale - 1) / scale;
    const std::int64_t vitalityCount = upper[0] / scale - first[0] + 1;

    std::array<std::int64_t, 5> x{};
    for (x[0] = first[0]; x[0] * scale < upper[0]; ++x[0])
        for (x[1] = first[1]; x[1] * scale < upper[1]; ++x[1]) {
            // Progress is updated in each strength iteration, counted by how far the vitality loop
            // has run within this pass's span.
            Progress(progressFrom + progressSpan * double(x[0] - first[0]) / double(vitalityCount));
            for (x[2] = first[2]; x[2] * scale < upper[2]; ++x[2])
                for (x[3] = first[3]; x[3] * scale < upper[3]; ++x[3])
                    for (x[4] = first[4]; x[4] * scale < upper[4]; ++x[4]) {
                        for (int a = 0; a < 5; ++a)
                            candidate->Points[a] = static_cast<std::int32_t>(x[a]);
                        // MatchStats writes Bp, Stats and Tolerance into the candidate. When it
                        // matches, the candidate moves into Results and a copy of it becomes the
                        // working candidate, so that state carries over to the next vectors.
                        if (literal::MatchStats(run, *candidate)) {
                            auto next = std::make_unique<TOtherPetResult>();
                            next->Assign(*candidate);
                            Results.Add(std::move(candidate));
                            candidate = std::move(next);
                        }
                    }
        }
}

void TLiteralOtherOstravo::FinishSearch(const TRunContext& run) {
    std::int64_t sum = 0;
    // The first loop must finish before the second, because every row's WeightSum is the total
    // over all rows' weights.
    for (int i = 0; i < Results.Count(); ++i) {
        literal::EnumerateDrops(Results.Items(i), *run.SelectedDefine);
        sum += Results.Items(i).TotalWeight;
    }
    for (int i = 0; i < Results.Count(); ++i)
        Results.Items(i).WeightSum = sum;
}

} // namespace ostravo::testing
