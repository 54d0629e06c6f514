#include "engine/growth_record.h"

#include "engine/growth_model.h"

#include <utility>

namespace ostravo {

namespace {

const std::string RuleLine(76, '_');

using TWide = std::array<std::int64_t, 5>;

// Spirit and recovery, which only this record shows: a base of 100 points and their coefficients on
// vitality, strength, toughness, quickness and magic.
constexpr std::int64_t MinorStatBase = 1000000;
constexpr std::int64_t SpiritCoefficients[5] = {-3, -1, 2, -1, 8};
constexpr std::int64_t RecoveryCoefficients[5] = {8, -1, -1, 2, -3};

template <typename Coefficients>
std::int64_t Dot(const Coefficients& coefficients, const TWide& perAttribute) {
    std::int64_t sum = 0;
    for (int a = 0; a < 5; ++a)
        sum += coefficients[a] * perAttribute[a];
    return sum;
}

// Stat `stat` (stat order) of the stat formula without its base, from values per attribute in
// catalogue order.
std::int64_t StatRow(int stat, const TWide& perAttribute) {
    return Dot(StatCoefficients[StatToCatalogue[stat]], perAttribute);
}

// The numbers of one level from the BP in milli-BP, catalogue order: the five stats, spirit and
// recovery cut to whole points, then the whole BP.
TGrowthLevel LevelOf(std::int64_t level, const TWide& bp, std::int64_t remaining, bool noMark) {
    TGrowthLevel numbers;
    numbers.level = level;
    for (int s = 0; s < 5; ++s)
        numbers.stats[s] = (StatBase + StatRow(s, bp)) / 10000;
    numbers.spirit = (MinorStatBase + Dot(SpiritCoefficients, bp)) / 10000;
    numbers.recovery = (MinorStatBase + Dot(RecoveryCoefficients, bp)) / 10000;
    for (int a = 0; a < 5; ++a)
        numbers.bp[a] = bp[a] / 1000;
    numbers.remaining = remaining;
    numbers.marked = !noMark;
    return numbers;
}

// A level's line: every number right-aligned in four places and ended by "|", then the mark.
std::string LevelLine(const TGrowthLevel& numbers) {
    std::string line;
    const auto add = [&line](std::int64_t field) {
        const std::string text = std::to_string(field);
        line += std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text + "|";
    };
    add(numbers.level);
    for (std::int64_t stat : numbers.stats)
        add(stat);
    add(numbers.spirit);
    add(numbers.recovery);
    for (std::int64_t bp : numbers.bp)
        add(bp);
    add(numbers.remaining);
    return line + " " + (numbers.marked ? "﹟" : "");
}

// The two lines of growth rates per level: the stats' in stat order, then spirit's; the attributes'
// in catalogue order. The titles are those of the result columns, in the player's words.
std::pair<std::string, std::string> GrowthRateLines(const TWide& growth) {
    // "%6.3f" by hand: the process locale of a windowed program may use a decimal comma.
    auto rate = [](std::int64_t gain, double divisor) {
        std::string text = FormatFixed(static_cast<double>(gain) / divisor, 3);
        return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
    };
    std::string statRates;
    for (int s = 0; s < 5; ++s)
        statRates +=
            std::string(s ? "  " : "") + Say({ColumnTitles[1 + s]}) + " " + rate(StatRow(s, growth), 10000);
    statRates += "  " + Say({SpiritTitle}) + " " + rate(Dot(SpiritCoefficients, growth), 10000);
    std::string attributeRates;
    for (int a = 0; a < 5; ++a)
        attributeRates +=
            std::string(a ? "  " : "") + Say({ColumnTitles[6 + a]}) + " " + rate(growth[a], 1000);
    return {statRates, attributeRates};
}

// One level's unspent points: the add target takes points while its BP stays below half of all BP
// plus unspent points, then the break target (when there is one) takes the rest. Answers whether the
// add target took a point.
bool SpendAddPoints(TWide& bp, std::int64_t& remaining, int addTarget, int breakTarget) {
    bool took = false;
    std::int64_t total = remaining;
    for (std::int64_t value : bp)
        total += value / 1000;
    while (bp[addTarget] / 1000 < total / 2 && remaining > 0) {
        took = true;
        bp[addTarget] += 1000;
        --remaining;
    }
    if (breakTarget >= 0 && remaining != 0) {
        bp[breakTarget] += 1000 * remaining;
        remaining = 0;
    }
    return took;
}

std::string HeaderLine() {
    std::string header;
    for (const char* title : GrowthColumnTitles)
        header += std::string(header.empty() ? "" : "|") + Say({title});
    return header;
}

} // namespace

std::vector<std::string> AddChoiceItems() {
    std::vector<std::string> items = {Say({NoAddWords})};
    for (const char* name : AttrShortNames)
        items.push_back(Say({name}));
    return items;
}

std::vector<std::string> BreakChoiceItems(int addIndex) {
    std::vector<std::string> items = {Say({KeepForLaterWords})};
    for (int a = 0; a < 5; ++a)
        if (a + 1 != addIndex)
            items.push_back(Say({AddToWords, {Say({AttrShortNames[a]})}}));
    return items;
}

std::string DropText(const TDropRecord& dropRecord) {
    std::string text;
    const auto& drops = dropRecord.GradeDrops;
    for (int a = 0; a < 5; ++a)
        if (drops[a] > 0) {
            if (!text.empty())
                text += ' ';
            text += Say({AttrShortNames[a]}) + "-" + std::to_string(drops[a]);
        }
    return text.empty() ? Say({FullGradeWords}) : text;
}

TGrowthRecord GrowthRecord(const TPet& row, const TPetDefine& species, std::int32_t startLevel,
                           std::int32_t endLevel, const TGrowthChoice& choice) {
    if (std::int64_t{endLevel} - startLevel > MaxRecordedLevels)
        return {TGrowthOutcome::TooManyLevels, {}, {}, {}, {}};
    const TDropList* dropRecords = row.ExistingDrops();
    if (!dropRecords || choice.dropIndex < 0 || choice.dropIndex >= dropRecords->Count())
        return {TGrowthOutcome::NoDropRecord, {}, {}, {}, {}};
    const TDropRecord& drop = dropRecords->Items(choice.dropIndex);

    // Stat order to catalogue order.
    TWide bp{};
    for (int a = 0; a < 5; ++a)
        bp[a] = row.Bp[CatalogueToStat[a]];

    TWide growth{};
    const int addTarget = choice.addIndex >= 1 && choice.addIndex <= 5 ? choice.addIndex - 1 : -1;
    if (addTarget >= 0)
        growth[addTarget] = 1000;
    // The break list leaves out the add target, so items at or after it name the next attribute.
    int breakTarget = -1;
    if (choice.breakIndex > 0) {
        const int k = choice.breakIndex >= choice.addIndex ? choice.breakIndex + 1 : choice.breakIndex;
        breakTarget = k - 1 < 5 ? k - 1 : -1;
    }

    const auto maxima = species.Five();
    const auto& drops = drop.GradeDrops;
    std::array<std::int32_t, 5> perLevel{};
    for (int a = 0; a < 5; ++a) {
        const std::int64_t grade = std::int64_t{maxima[a]} - drops[a];
        if (!HasGrowthEntry(grade))
            return {TGrowthOutcome::GradeWithoutGrowth, {}, {}, {}, {}};
        perLevel[a] = GrowthPerLevel[grade];
        growth[a] += perLevel[a];
    }

    TGrowthRecord record;
    // The species name is as long as the catalogue holds it.
    record.title = Say({GrowthTitleWords,
                        {species.Name, std::to_string(startLevel), std::to_string(endLevel),
                         AddChoiceItems().at(static_cast<std::size_t>(choice.addIndex)), choice.breakText}});
    std::vector<std::string>& lines = record.lines;
    lines = {record.title, RuleLine, Say({GrowthRatesWords})};
    const auto [statRates, attributeRates] = GrowthRateLines(growth);
    lines.insert(lines.end(), {statRates, attributeRates, RuleLine});
    record.headerLine = lines.size();
    lines.push_back(HeaderLine());

    std::int64_t remaining = 0;
    bool noMark = true;
    const auto addLevel = [&](std::int64_t level) {
        record.levels.push_back(LevelOf(level, bp, remaining, noMark));
        lines.push_back(LevelLine(record.levels.back()));
    };
    addLevel(startLevel);
    for (std::int64_t level = std::int64_t{startLevel} + 1; level <= endLevel; ++level) {
        for (int a = 0; a < 5; ++a)
            bp[a] += perLevel[a];
        ++remaining;
        // A level where the add target took no point is marked.
        if (addTarget >= 0)
            noMark = SpendAddPoints(bp, remaining, addTarget, breakTarget);
        addLevel(level);
    }
    return record;
}

} // namespace ostravo
