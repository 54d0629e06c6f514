/*
 * Turns a run's rows into chances of each grade drop per attribute. An analysis row adds its share
 * once. A prediction row adds each of its drop records, weighted by that record's weight over the
 * row's weight sum. Count files every combination of five drops into the summary.
 */
#include "engine/drop_summary.h"

#include <algorithm>

namespace ostravo {

namespace {

void Count(TDropSummary& summary, const TFive& dropsInCatalogueOrder, double chance) {
    bool full = true;
    for (int a = 0; a < 5; ++a) {
        // Clamping files drops above MaxDrop under 4 and negative drops (a grade above the species
        // maximum) under 0.
        const std::int32_t drop = std::clamp(dropsInCatalogueOrder[a], 0, MaxDrop);
        summary.drop[a][drop] += chance;
        full = full && drop == 0;
    }
    if (full)
        summary.fullGrade += chance;
}

} // namespace

TDropSummary SummariseDrops(const TPetResultList& rows) {
    TDropSummary summary;
    for (const auto& item : rows) {
        if (const auto* analysis = dynamic_cast<const TDownPetResult*>(item.get())) {
            TFive drops{};
            for (int a = 0; a < 5; ++a)
                drops[a] = -analysis->GradeDifferences[CatalogueToStat[a]];
            Count(summary, drops, analysis->Share);
            continue;
        }
        const TDropList* records = item->ExistingDrops();
        if (records == nullptr || item->WeightSum == 0)
            continue;
        for (const auto& record : *records)
            Count(summary, record->GradeDrops,
                  static_cast<double>(record->Weight) / static_cast<double>(item->WeightSum));
    }
    return summary;
}

} // namespace ostravo
