// The player's words for what went wrong, shared by the windows and the command line so that the two
// cannot drift apart. The engine reports what happened (a refused input, an empty result, a growth
// record's outcome); the front ends say it with these texts: the windows in boxes and the status bar,
// the command line on standard error, each adding details of its own. The sentences are those of
// engine/words.h, said in the shown language. UTF-8, no Qt.
#pragma once

#include "engine/diagnosis.h"
#include "engine/growth_record.h"
#include "engine/words.h"

#include <cstdint>
#include <string>

namespace ostravo {

// Any input a run refuses and any error during a run.
inline constexpr const char* InputErrorText = QT_TRANSLATE_NOOP("Words", "輸入格式有誤, 請檢查!");
inline constexpr const char* NoSolutionText = QT_TRANSLATE_NOOP("Words", "無解! 請檢查資料!");
// A row action (second analysis, growth record) without a chosen row.
inline constexpr const char* NoRowText = QT_TRANSLATE_NOOP("Words", "請選取一條結果進行二次分析!");
// A row action with a row of the grade-drop analysis chosen: those rows hold grade drops, not the BP
// that the second analysis and the growth record start from.
inline constexpr const char* AnalysisRowText =
    QT_TRANSLATE_NOOP("Words", "分析模式的結果不能二次分析或模擬成長, 請選取預測模式的結果。");
// A setting of the growth record that it cannot take; the first line of every refused record.
inline constexpr const char* BadSettingsText = QT_TRANSLATE_NOOP("Words", "參數設定有誤!");

// A prediction row that no grade-drop combination of the species explains: "該組資料對於[name]無解!".
std::string NoDropsText(const std::string& speciesName);

// The growth dialog's text for a record refused with `outcome` from the catch level `startLevel`;
// empty for a record that was made, and for a missing drop record, which the dialog leaves unsaid (its
// drop list is empty then).
std::string GrowthRefusalText(TGrowthOutcome outcome, std::int32_t startLevel);

// The caption of the box a suggestion of a diagnosis changes, in the mode of the run: its source text
// (the key of its words), and as the player reads it.
const char* SuggestionBoxKey(const TSuggestion& suggestion, bool analysis);
std::string SuggestionBoxCaption(const TSuggestion& suggestion, bool analysis);
// A suggestion in words: "攻擊 可能輸錯: 輸入 462, 459–460 有解 (2 組)"; a range of one value is that
// value alone.
std::string SuggestionText(const TSuggestion& suggestion, bool analysis);

} // namespace ostravo
