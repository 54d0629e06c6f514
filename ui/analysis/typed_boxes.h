// The boxes the player types a pet's numbers into, as the main window lays them out, and the one
// place that says which box holds which typed value. The window's layout, the run's form, the boxes a
// failed run or a diagnosis points at, and the recent pets' summary all read this table.
#pragma once

#include "engine/run_setup.h"

#include <QtGlobal>

#include <array>

// The window's columns of boxes: the species panel, the current stats (the stats at the catch in
// prediction), and the third column: the BP in prediction, the stats at the catch in analysis.
enum class TBoxColumn { Species, Current, Third };

struct TTypedBox {
    const char* name;    // the box's object name
    const char* caption; // its caption label's object name
    TBoxColumn column;
    // Which typed value of the run's form it holds: for Stat its place in TRunForm::stats, for
    // InitialStat its place in TRunForm::initialBoxes.
    ostravo::TFormBox value;
    int slot;
    // From top to bottom in its column (the order in which a diagnosis counts the third column).
    int row;
    // The caption's text (translated in the "TFrmPet" context) in prediction and in analysis.
    const char* predictionText;
    const char* analysisText;
};

// Every box the player types into. The third column's boxes are named after the BP attribute each
// holds in prediction, which is why their slots do not follow their rows.
inline constexpr std::array<TTypedBox, 13> TypedBoxes = {{
    {"E_MaxBP", "Label1", TBoxColumn::Species, ostravo::TFormBox::MaxGradeSum, 0, 0,
     QT_TRANSLATE_NOOP("TFrmPet", "寵物最高成長檔"), QT_TRANSLATE_NOOP("TFrmPet", "寵物最高成長檔")},
    {"E_HP", "Label3", TBoxColumn::Current, ostravo::TFormBox::Stat, 0, 0,
     QT_TRANSLATE_NOOP("TFrmPet", "生命"), QT_TRANSLATE_NOOP("TFrmPet", "生命")},
    {"E_MP", "Label4", TBoxColumn::Current, ostravo::TFormBox::Stat, 1, 1,
     QT_TRANSLATE_NOOP("TFrmPet", "魔力"), QT_TRANSLATE_NOOP("TFrmPet", "魔力")},
    {"E_AT", "Label5", TBoxColumn::Current, ostravo::TFormBox::Stat, 2, 2,
     QT_TRANSLATE_NOOP("TFrmPet", "攻擊"), QT_TRANSLATE_NOOP("TFrmPet", "攻擊")},
    {"E_DF", "Label6", TBoxColumn::Current, ostravo::TFormBox::Stat, 3, 3,
     QT_TRANSLATE_NOOP("TFrmPet", "防御"), QT_TRANSLATE_NOOP("TFrmPet", "防御")},
    {"E_SP", "Label7", TBoxColumn::Current, ostravo::TFormBox::Stat, 4, 4,
     QT_TRANSLATE_NOOP("TFrmPet", "敏捷"), QT_TRANSLATE_NOOP("TFrmPet", "敏捷")},
    {"E_Level_N", "Label15", TBoxColumn::Current, ostravo::TFormBox::CurrentLevelBox, 0, 5,
     QT_TRANSLATE_NOOP("TFrmPet", "寵物目前等級"), QT_TRANSLATE_NOOP("TFrmPet", "寵物目前等級")},
    {"E_HP_B", "Label9", TBoxColumn::Third, ostravo::TFormBox::InitialStat, 0, 0,
     QT_TRANSLATE_NOOP("TFrmPet", "體力"), QT_TRANSLATE_NOOP("TFrmPet", "生命")},
    {"E_AT_B", "Label10", TBoxColumn::Third, ostravo::TFormBox::InitialStat, 2, 1,
     QT_TRANSLATE_NOOP("TFrmPet", "力量"), QT_TRANSLATE_NOOP("TFrmPet", "魔力")},
    {"E_DF_B", "Label11", TBoxColumn::Third, ostravo::TFormBox::InitialStat, 3, 2,
     QT_TRANSLATE_NOOP("TFrmPet", "強度"), QT_TRANSLATE_NOOP("TFrmPet", "攻擊")},
    {"E_SP_B", "Label12", TBoxColumn::Third, ostravo::TFormBox::InitialStat, 4, 3,
     QT_TRANSLATE_NOOP("TFrmPet", "速度"), QT_TRANSLATE_NOOP("TFrmPet", "防御")},
    {"E_MP_B", "Label13", TBoxColumn::Third, ostravo::TFormBox::InitialStat, 1, 4,
     QT_TRANSLATE_NOOP("TFrmPet", "魔法"), QT_TRANSLATE_NOOP("TFrmPet", "敏捷")},
    {"E_Level", "Label14", TBoxColumn::Third, ostravo::TFormBox::CatchLevelBox, 0, 5,
     QT_TRANSLATE_NOOP("TFrmPet", "寵物入手等級"), QT_TRANSLATE_NOOP("TFrmPet", "寵物入手等級")},
}};

// The box that holds `value` (its `slot` for the stats); null for a value no box holds.
const TTypedBox* BoxOf(ostravo::TFormBox value, int slot = 0);
// The five stat boxes of a column (Current or Third), from top to bottom.
std::array<const TTypedBox*, 5> StatBoxes(TBoxColumn column);
