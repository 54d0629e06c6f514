/*
 * Implements the result rows. MatchStats derives a row's stats from its BP and nudges BP toward
 * the target. EnumerateDrops lists the grade-drop combinations a row's points allow, with their
 * weights. Explain and GetCells turn those into the second-analysis text and the table cells.
 * Prediction rows set BP from points times scale before matching and show their weight's share of
 * the run; analysis rows show catch stats, add points and grade differences, with a share set
 * elsewhere. Explain calls EnumerateDrops itself before reading Drops.
 */
#include "engine/pet.h"

#include "engine/calculator.h"

#include <cstdio>
#include <numeric>

namespace ostravo {

namespace {

std::int64_t Sum(const TFive& values) {
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

// The cells show hundredths, cut off rather than rounded.
std::string StatCell(std::int32_t statUnits) {
    // Stat units are ten-thousandths of a point, so 123456 gives 1234 hundredths and the cell
    // "12.34"; integer division drops the rest.
    const std::int32_t hundredths = statUnits / 100;
    return FormatFixed(hundredths / 100.0, 2);
}
std::string BpCell(std::int32_t milliBp) {
    // Milli-BP 12345 gives 1234 hundredths, shown as "12.34".
    const std::int32_t hundredths = milliBp / 10;
    return FormatFixed(hundredths / 100.0, 2);
}

} // namespace

TDropList& TPet::Drops() {
    // Created on first use, so a row that never enumerates drops carries no list.
    if (!drops_)
        drops_ = std::make_unique<TDropList>();
    return *drops_;
}

bool TPet::MatchStats(const TRunContext& run) {
    const TFive target = run.TargetInStatOrder();
    // The nudging below moves through a finite set of Bp values (every stat stays inside its window),
    // and each step depends on Bp alone, so the walk either ends or enters a cycle. Brent's cycle
    // detection compares Bp with a checkpoint taken at powers of two; a cycle answers false, since no
    // Bp on it ever matches every whole stat.
    TFive checkpoint = Bp;
    std::int64_t stepsSinceCheckpoint = 0;
    std::int64_t checkpointDistance = 1;
    for (;;) {
        for (int s = 0; s < 5; ++s) {
            Stats[s] = Narrow32(StatFromBp(StatToCatalogue[s], Bp));
            const std::int64_t stat = Stats[s];
            // A stat matches target t inside [t*10000 - tolerance, t*10000 + 10000 + tolerance);
            // outside that window the row fails at once. For example, target 50 with tolerance
            // 1700 accepts 498300 through 511699.
            const std::int64_t low = std::int64_t{target[s]} * 10000;
            const std::int64_t tolerance = Tolerance[s];
            if (stat < low - tolerance || stat >= low + 10000 + tolerance)
                return false;
        }
        const std::int64_t drop = TotalDrop();
        // A total outside 0..20 cannot be split into five drops of 0..4 each.
        if (drop < 0 || drop > 20)
            return false;

        int off = 0;
        // Only the first stat whose whole part still misses its target has its BP moved in a step.
        while (off < 5 && Stats[off] / 10000 == target[off])
            ++off;
        if (off == 5)
            return true;
        // Each stat is paired with the attribute at the same stat-order position.
        Bp[off] += Stats[off] / 10000 < target[off] ? 10 : -10;

        if (Bp == checkpoint)
            return false;
        // The checkpoint distance doubles (1, 2, 4, ...), so any cycle leads back to the
        // checkpoint once the distance reaches the cycle's length.
        if (++stepsSinceCheckpoint == checkpointDistance) {
            checkpoint = Bp;
            stepsSinceCheckpoint = 0;
            checkpointDistance *= 2;
        }
    }
}

void TPet::GetCells(TCells& cells) const {
    // The drop column shows the total negated, for example "-3" for three grades lost.
    cells[0] = std::to_string(-TotalDrop());
    for (int s = 0; s < 5; ++s)
        cells[1 + s] = StatCell(Stats[s]);
    // BP is held in stat order, but the BP columns follow catalogue order.
    for (int a = 0; a < 5; ++a)
        cells[6 + a] = BpCell(Bp[CatalogueToStat[a]]);
    // A base row leaves the probability and note cells empty.
    cells[11].clear();
    cells[12].clear();
}

void TPet::Assign(const TPet& source) {
    Bp = source.Bp;
}

int TPet::EnumerateDrops(const TPetDefine& species) {
    // Points and maxima in catalogue order.
    const TFive pointsInStatOrder = GetPoints();
    const TFive grades = species.Five();
    std::array<std::int64_t, 5> points{};
    std::array<std::int64_t, 5> maxima{};
    for (int a = 0; a < 5; ++a) {
        points[a] = pointsInStatOrder[CatalogueToStat[a]];
        maxima[a] = grades[a];
    }
    TDropList& drops = Drops();
    drops.Clear();
    // The list and weight are reset before the range check, so an out-of-range total answers 0
    // with an empty list and no weight.
    TotalWeight = 0;
    const std::int64_t total = TotalDrop();
    if (total < 0 || total > 20)
        return 0;

    // Every drop combination of the total, each drop 0..4, ascending with vitality outermost.
    std::array<std::int64_t, 5> d{};
    for (d[0] = 0; d[0] <= 4; ++d[0])
        for (d[1] = 0; d[1] <= 4; ++d[1])
            for (d[2] = 0; d[2] <= 4; ++d[2])
                for (d[3] = 0; d[3] <= 4; ++d[3]) {
                    // The fifth drop is fixed by the total, which is why four loops suffice.
                    d[4] = total - d[0] - d[1] - d[2] - d[3];
                    if (d[4] < 0 || d[4] > 4)
                        continue;
                    std::array<std::int64_t, 5> random{};
                    std::int64_t randomSum = 0;
                    bool fits = true;
                    for (int a = 0; a < 5; ++a) {
                        // Points above the dropped maximum are random points. For example, points
                        // 25, maximum 24 and drop 2 leave 3. A combination fits only if no
                        // attribute goes negative and the random points sum to at most 10.
                        random[a] = points[a] - (maxima[a] - d[a]);
                        fits = fits && random[a] >= 0;
                        randomSum += random[a];
                    }
                    if (!fits || randomSum > 10)
                        continue;
                    auto record = std::make_unique<TDropRecord>();
                    record->GradeDrops = {static_cast<std::int32_t>(d[0]), static_cast<std::int32_t>(d[1]),
                                          static_cast<std::int32_t>(d[2]), static_cast<std::int32_t>(d[3]),
                                          static_cast<std::int32_t>(d[4])};
                    // Each random count is 0..10 here, so the weight and their sum stay small:
                    // the weights of distinct distributions of ten points add up to at most 5^10.
                    record->Weight =
                        DropWeight(static_cast<std::int32_t>(random[0]), static_cast<std::int32_t>(random[1]),
                                   static_cast<std::int32_t>(random[2]), static_cast<std::int32_t>(random[3]),
                                   static_cast<std::int32_t>(random[4]));
                    TotalWeight += record->Weight;
                    drops.Add(std::move(record));
                }
    return drops.Count();
}

void TPet::Explain(const TPetDefine& species, std::string& text) {
    text.clear();
    // This call also refreshes Drops and TotalWeight for the loop below.
    if (EnumerateDrops(species) == 0) {
        text = "\r\n    " + Say({NoDropExplainedWords});
        return;
    }
    if (TotalDrop() == 0) {
        text = "\r\n    " + Say({FullGradeCertainWords});
        return;
    }
    const TDropList& drops = Drops();
    for (int a = 0; a < 5; ++a) {
        auto dropOf = [a](const TDropRecord& r) { return r.GradeDrops[a]; };
        // w[k]: weight of the combinations that drop this attribute by k grades or more.
        std::int64_t w[6] = {};
        // The loop stops at the first k without weight, leaving the later entries at zero; w[5]
        // stays zero.
        for (int k = 1; k <= 4; ++k) {
            for (const auto& record : drops)
                if (dropOf(*record) >= k)
                    w[k] += record->Weight;
            if (w[k] == 0)
                break;
        }
        // An attribute that never drops is left out of the text.
        if (w[1] <= 0)
            continue;
        text += "\r\n    " + Say({AttrShortNames[a]});
        for (int k = 1; k <= 4 && w[k] != 0; ++k) {
            // A line is written only where the chance changes at the next k, or at k = 4. If every
            // dropping combination loses exactly two grades here, w[1] equals w[2] and only the
            // two-grade line appears. Weight 30 of 120 shows "25.00".
            if (k == 4 || w[k] != w[k + 1]) {
                text +=
                    "\r\n      " +
                    Say({DropChanceWords,
                         {std::to_string(k), FormatFixed(static_cast<double>(w[k] * 100) / TotalWeight, 2)}});
            }
        }
    }
}

bool TOtherPetResult::MatchStats(const TRunContext& run) {
    for (int s = 0; s < 5; ++s)
        Bp[s] = Narrow32(std::int64_t{Points[s]} * Scale);
    // At any catch level but 1, the matching uses these fixed tolerances, in stat order.
    if (run.CatchLevel != 1)
        Tolerance = {1700, 1700, 370, 400, 260};
    return TPet::MatchStats(run);
}

void TOtherPetResult::GetCells(TCells& cells) const {
    TPet::GetCells(cells);
    // A row without weight shows "0%" without dividing; otherwise its weight is shown against the
    // run's WeightSum, so 250 of 1000 gives "25.00%".
    if (TotalWeight == 0)
        cells[11] = "0%";
    else
        cells[11] =
            FormatFixed(static_cast<double>(std::int64_t{TotalWeight} * 100) / static_cast<double>(WeightSum),
                        2) +
            "%";
    cells[12] = std::to_string(RateNote);
}

double TOtherPetResult::Probability() const {
    return TotalWeight == 0 ? 0.0 : static_cast<double>(TotalWeight) / static_cast<double>(WeightSum);
}

std::int64_t TOtherPetResult::TotalDrop() const {
    // With a maximum sum of 120 and points summing to 127, the drop is 3; the 10 matches the ten
    // random points EnumerateDrops allows.
    return std::int64_t{MaxGradeSum} + 10 - Sum(Points);
}

void TOtherPetResult::Assign(const TPet& source) {
    // dynamic_cast on a reference throws std::bad_cast when the source is not a prediction row.
    const auto& row = dynamic_cast<const TOtherPetResult&>(source);
    Points = row.Points;
    Scale = row.Scale;
    RateNote = row.RateNote;
    MaxGradeSum = row.MaxGradeSum;
}

void TDownPetResult::GetCells(TCells& cells) const {
    cells[0] = std::to_string(-TotalDrop());
    // A "?" marks a row where some grade lies above the species maximum.
    if (HasExcessGrade())
        cells[0] += "?";
    for (int s = 0; s < 5; ++s)
        cells[1 + s] = StatCell(CatchStats[s]);
    for (int a = 0; a < 5; ++a) {
        const auto s = CatalogueToStat[a];
        std::string cell;
        // Found add points prefix the grade difference, as in "3,-1"; otherwise only the
        // difference shows.
        if (AddPoints[s] > 0)
            cell = std::to_string(AddPoints[s]) + ",";
        cells[6 + a] = cell + std::to_string(GradeDifferences[s]);
    }
    cells[11] = FormatFixed(Share * 100, 2) + "%";
    cells[12].clear();
    // The note cell joins the random points without separators, in catalogue order.
    for (int a = 0; a < 5; ++a)
        cells[12] += std::to_string(RandomPoints[CatalogueToStat[a]]);
}

std::int64_t TDownPetResult::TotalDrop() const {
    // Unlike the prediction row, no 10 is added here.
    return std::int64_t{MaxGradeSum} - Sum(Points);
}

bool TDownPetResult::HasExcessGrade() const {
    for (std::int32_t gradeOverMaximum : GradeDifferences)
        if (gradeOverMaximum > 0)
            return true;
    return false;
}

std::string SecondAnalysisText(TPet& row, const TPetDefine& species) {
    // Explain enumerates the row's drops again before writing.
    std::string explanation;
    row.Explain(species, explanation);
    return Say({SecondAnalysisWords, {species.Name, explanation}});
}

} // namespace ostravo
