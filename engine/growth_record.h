// The growth record: a pet's stats and BP level by level from its catch level, under one way of
// spending the add point it gains at every level: its numbers, and its lines in the player's words,
// shared by the growth dialog and the command line.
#pragma once

#include "engine/pet.h"
#include "engine/pet_define.h"
#include "engine/words.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostravo {

// Items of the add-point choice: index 0 spends nothing, 1..5 spend on an attribute.
std::vector<std::string> AddChoiceItems();
// Items of the break choice for an add target 1..5: "等下次加" (keep the points for later), then
// "加 " + every other attribute in catalogue order.
std::vector<std::string> BreakChoiceItems(int addIndex);

// "血-1 防-2" for drops 1,0,2,0,0 of a drop record; "全滿" when nothing dropped.
std::string DropText(const TDropRecord& dropRecord);

// A record never runs longer than this many levels past the catch level: the game's levels end long
// before, and a longer record would only exhaust memory.
inline constexpr std::int64_t MaxRecordedLevels = 10000;

struct TGrowthChoice {
    int dropIndex = 0;     // into the row's Drops
    int addIndex = 0;      // AddChoiceItems
    int breakIndex = -1;   // BreakChoiceItems, -1 when nothing is selected there
    std::string breakText; // the selected break item as shown ("" when none)
};

// How a request for a record ended; the front ends put it into the player's words.
enum class TGrowthOutcome {
    Recorded,
    TooManyLevels,      // the last level lies more than MaxRecordedLevels past the catch level
    NoDropRecord,       // the drop index names none of the row's drop records
    GradeWithoutGrowth, // a species maximum less its drop has no growth entry (outside 0 to 60)
};

// The titles of a record's level columns, as its header line shows them (source texts: the keys of
// their words).
inline constexpr std::array<const char*, 15> GrowthColumnTitles = {QT_TRANSLATE_NOOP("Words", "等級"),
                                                                   StatCaptions[0],
                                                                   StatCaptions[1],
                                                                   StatCaptions[2],
                                                                   StatCaptions[3],
                                                                   StatCaptions[4],
                                                                   SpiritTitle,
                                                                   QT_TRANSLATE_NOOP("Words", "回復"),
                                                                   AttributeCaptions[0],
                                                                   AttributeCaptions[1],
                                                                   AttributeCaptions[2],
                                                                   AttributeCaptions[3],
                                                                   AttributeCaptions[4],
                                                                   QT_TRANSLATE_NOOP("Words", "餘點"),
                                                                   QT_TRANSLATE_NOOP("Words", "暴點")};

// One level of a record, in the columns' order. Stats and BP are cut to whole points.
struct TGrowthLevel {
    std::int64_t level = 0;
    std::array<std::int64_t, 5> stats{}; // HP, MP, attack, defence, agility
    std::int64_t spirit = 0;
    std::int64_t recovery = 0;
    std::array<std::int64_t, 5> bp{}; // vitality, strength, toughness, quickness, magic
    std::int64_t remaining = 0;       // add points not yet spent
    // With an add target: the target took no point at this level ("﹟" in the last column).
    bool marked = false;
};

struct TGrowthRecord {
    TGrowthOutcome outcome = TGrowthOutcome::Recorded;
    // Title, rule, the three lines of growth rates, rule, header, then one line per level from the
    // catch level to the last level; empty unless recorded.
    std::vector<std::string> lines;
    // The index in `lines` of the header of the level columns; the level lines follow it.
    std::size_t headerLine = 0;
    // The record's first line, and the numbers of its level lines, one per level.
    std::string title;
    std::vector<TGrowthLevel> levels;
};

// The record of `row` from startLevel to endLevel, or the first reason it cannot be made, checked in
// the order of TGrowthOutcome.
TGrowthRecord GrowthRecord(const TPet& row, const TPetDefine& species, std::int32_t startLevel,
                           std::int32_t endLevel, const TGrowthChoice& choice);

} // namespace ostravo
