#include "growth_record.h"

#include "errors.h"
#include "growth_model.h"

#include <cstdio>

namespace ostravo {

namespace {

template <typename... Args> std::string Format(const char* format, Args... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

const std::string RuleLine(76, '_');

// Catalogue-order helpers over a drop record or species record.
std::array<std::int32_t, 5> Grades(const TPetDefine& r) {
    return {r.Vit, r.Str, r.Tgh, r.Qui, r.Mgc};
}

// One level line; v, s, t, q, m are BP in milli-BP of vitality, strength, toughness, quickness, magic.
std::string LevelLine(std::int64_t level, const std::array<std::int64_t, 5>& bp, std::int64_t remaining,
                      bool noMark) {
    const auto [v, s, t, q, m] = bp;
    return Format("%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld|%4lld| %s",
                  static_cast<long long>(level),
                  static_cast<long long>((80 * v + 20 * s + 30 * t + 30 * q + 10 * m + 200000) / 10000),
                  static_cast<long long>((10 * v + 20 * s + 20 * t + 20 * q + 100 * m + 200000) / 10000),
                  static_cast<long long>((2 * v + 27 * s + 3 * t + 3 * q + 2 * m + 200000) / 10000),
                  static_cast<long long>((2 * v + 3 * s + 30 * t + 3 * q + 2 * m + 200000) / 10000),
                  static_cast<long long>((v + 2 * s + 2 * t + 20 * q + m + 200000) / 10000),
                  static_cast<long long>((1000000 - 3 * v - s + 2 * t - q + 8 * m) / 10000),
                  static_cast<long long>((1000000 + 8 * v - s - t + 2 * q - 3 * m) / 10000),
                  static_cast<long long>(v / 1000), static_cast<long long>(s / 1000),
                  static_cast<long long>(t / 1000), static_cast<long long>(q / 1000),
                  static_cast<long long>(m / 1000), static_cast<long long>(remaining), noMark ? "" : "﹟");
}

} // namespace

std::vector<std::string> AddChoiceItems() {
    return {"不加點", "血", "攻", "防", "敏", "魔"};
}

std::vector<std::string> BreakChoiceItems(int addIndex) {
    std::vector<std::string> items = {"等下次加"};
    for (int a = 0; a < 5; ++a)
        if (a + 1 != addIndex)
            items.push_back(std::string("加 ") + AttrShortNames[a]);
    return items;
}

std::string DropText(const TPetDefine& dropRecord) {
    std::string text;
    const auto drops = Grades(dropRecord);
    for (int a = 0; a < 5; ++a)
        if (drops[a] > 0) {
            if (!text.empty())
                text += ' ';
            text += AttrShortNames[a] + std::string("-") + std::to_string(drops[a]);
        }
    return text.empty() ? "全滿" : text;
}

std::vector<std::string> GrowthRecord(const TPet& row, const TPetDefine& species, std::int32_t startLevel,
                                      std::int32_t endLevel, const TGrowthChoice& choice) {
    if (std::int64_t{endLevel} - startLevel > MaxRecordedLevels)
        throw ERangeError("Range check error");
    if (!row.ExistingDrops())
        RaiseListIndexError(choice.dropIndex);
    const TPetDefine& drop = row.ExistingDrops()->Items(choice.dropIndex);

    // Stat order to catalogue order.
    std::array<std::int64_t, 5> bp{};
    for (int a = 0; a < 5; ++a)
        bp[a] = row.Bp[CatalogueToStat[a]];

    std::array<std::int64_t, 5> growth{};
    const int addTarget = choice.addIndex >= 1 && choice.addIndex <= 5 ? choice.addIndex - 1 : -1;
    if (addTarget >= 0)
        growth[addTarget] = 1000;
    // The break list leaves out the add target, so items at or after it name the next attribute.
    int breakTarget = -1;
    if (choice.breakIndex > 0) {
        const int k = choice.breakIndex >= choice.addIndex ? choice.breakIndex + 1 : choice.breakIndex;
        breakTarget = k - 1 < 5 ? k - 1 : -1;
    }

    const auto maxima = Grades(species);
    const auto drops = Grades(drop);
    std::array<std::int32_t, 5> perLevel{};
    for (int a = 0; a < 5; ++a) {
        const std::int64_t grade = std::int64_t{maxima[a]} - drops[a];
        if (!HasGrowthEntry(grade))
            throw ERangeError("Range check error");
        perLevel[a] = GrowthPerLevel[grade];
        growth[a] += perLevel[a];
    }

    const auto [gv, gs, gt, gq, gm] = growth;
    std::vector<std::string> lines;
    lines.push_back(Format("[%s]類比成長記錄(等級%d-%d) 加班[%s] 暴點[%s]", species.Name.c_str(), startLevel,
                           endLevel, AddChoiceItems().at(static_cast<std::size_t>(choice.addIndex)).c_str(),
                           choice.breakText.c_str()));
    lines.push_back(RuleLine);
    lines.push_back("成長率(暴前)：");
    // "%6.3f" by hand: the process locale of a windowed program may use a decimal comma.
    auto rate = [](std::int64_t perLevel, double divisor) {
        std::string text = FormatFixed(static_cast<double>(perLevel) / divisor, 3);
        return std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') + text;
    };
    lines.push_back("生命 " + rate(80 * gv + 20 * gs + 30 * gt + 30 * gq + 10 * gm, 10000) + "  魔力 " +
                    rate(10 * gv + 20 * gs + 20 * gt + 20 * gq + 100 * gm, 10000) + "  攻擊 " +
                    rate(2 * gv + 27 * gs + 3 * gt + 3 * gq + 2 * gm, 10000) + "  防御 " +
                    rate(2 * gv + 3 * gs + 30 * gt + 3 * gq + 2 * gm, 10000) + "  敏捷 " +
                    rate(gv + 2 * gs + 2 * gt + 20 * gq + gm, 10000) + "  精神 " +
                    rate(-3 * gv - gs + 2 * gt - gq + 8 * gm, 10000));
    lines.push_back("體力 " + rate(gv, 1000) + "  力量 " + rate(gs, 1000) + "  強度 " + rate(gt, 1000) +
                    "  速度 " + rate(gq, 1000) + "  魔法 " + rate(gm, 1000));
    lines.push_back(RuleLine);
    lines.push_back("等級|生命|魔力|攻擊|防御|敏捷|精神|回復|體力|力量|強度|速度|魔法|餘點|暴點");

    std::int64_t remaining = 0;
    bool noMark = true;
    lines.push_back(LevelLine(startLevel, bp, remaining, noMark));
    for (std::int64_t level = std::int64_t{startLevel} + 1; level <= endLevel; ++level) {
        for (int a = 0; a < 5; ++a)
            bp[a] += perLevel[a];
        ++remaining;
        if (addTarget >= 0) {
            // The add target takes points while its BP stays below half of all BP plus unspent points;
            // a level where it took none is marked.
            noMark = false;
            std::int64_t total = remaining;
            for (std::int64_t value : bp)
                total += value / 1000;
            while (bp[addTarget] / 1000 < total / 2 && remaining > 0) {
                noMark = true;
                bp[addTarget] += 1000;
                --remaining;
            }
            if (breakTarget >= 0 && remaining != 0) {
                bp[breakTarget] += 1000 * remaining;
                remaining = 0;
            }
        }
        lines.push_back(LevelLine(level, bp, remaining, noMark));
    }
    return lines;
}

} // namespace ostravo
