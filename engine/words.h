// The player's words: every sentence the growth model and the catalogue hand to a front end, in the
// program's source language (Traditional Chinese, UTF-8), each with its place holders %1, %2, ... for
// the values it carries. The windows and the command line turn a TWords into the shown language's
// words through the translation a front end installs (SetWordsTranslation); without one, as in
// scripts under the C locale, a player reads the source text.
//
// The front ends' own shared sentences (a refused input, no solution, no row chosen) are beside the
// functions that say them, in catalogue/player_messages.h, in the same context.
//
// Every text here is marked with QT_TRANSLATE_NOOP in the context "Words" so that Qt's lupdate
// extracts it into translations/words_*.ts. This layer uses no Qt: the macro is defined here as the
// text itself.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace ostravo {

// A sentence of the table below and the values for its place holders, in order.
struct TWords {
    TWords(const char* sourceText, std::vector<std::string> values = {})
        : key(sourceText), args(std::move(values)) {}

    const char* key;               // one of the texts below: the source text is the key
    std::vector<std::string> args; // %1, %2, ...: names, numbers, or other words already said
};

// The words with the arguments in place, the key in the shown language.
std::string Say(const TWords& words);
// The same in the source language, whatever translation is installed.
std::string SayInSource(const TWords& words);
// `text` with %1..%9 replaced by the arguments; a "%" without an argument stays as it is.
std::string FillPlaceHolders(const std::string& text, const std::vector<std::string>& args);

// The shown language's text of a key, for every later Say. Installed once at start, before any thread
// says anything; an empty function restores the source.
using TWordsTranslation = std::function<std::string(const char* key)>;
void SetWordsTranslation(TWordsTranslation translation);

// Runs and their results (the front ends' own sentences are in catalogue/player_messages.h).
// The progress of a long run, followed by its per cent.
inline constexpr const char* CalculatingWords = QT_TRANSLATE_NOOP("Words", "計算中... ");
// %1: the species' name.
inline constexpr const char* NoDropsWords = QT_TRANSLATE_NOOP("Words", "該組資料對於[%1]無解!");
// %1: the longest record in levels, %2: the first level it cannot reach.
inline constexpr const char* TooManyLevelsWords =
    QT_TRANSLATE_NOOP("Words", "記錄範圍最多 %1 級, 請把目標等級設在 %2 以下!");
// %1: the highest grade.
inline constexpr const char* GradeWithoutGrowthWords =
    QT_TRANSLATE_NOOP("Words", "成長檔超出 0 到 %1 的範圍, 無法模擬成長!");
// A suggestion of the diagnosis. %1: the box's caption, %2: the number typed, %3: the values with
// rows, %4: the rows of the nearest.
inline constexpr const char* SuggestionWords =
    QT_TRANSLATE_NOOP("Words", "%1 可能輸錯: 輸入 %2, %3 有解 (%4 組)");

// The second analysis of a prediction row. %1: the species' name, %2: the lines below.
inline constexpr const char* SecondAnalysisWords = QT_TRANSLATE_NOOP(
    "Words", "對於[%1]來說, 該組資料分析結果為：\r\n (注意，這裡的概率分析僅針對這組解)\r\n%2");
inline constexpr const char* NoDropExplainedWords = QT_TRANSLATE_NOOP("Words", "無解!");
inline constexpr const char* FullGradeCertainWords = QT_TRANSLATE_NOOP("Words", "全滿100%!");
// %1: the grades dropped, %2: their chance in per cent.
inline constexpr const char* DropChanceWords = QT_TRANSLATE_NOOP("Words", "掉%1檔可能: %2%");

// The growth record. %1: the species' name, %2 and %3: first and last level, %4: the add choice,
// %5: the break choice.
inline constexpr const char* GrowthTitleWords =
    QT_TRANSLATE_NOOP("Words", "[%1]類比成長記錄(等級%2-%3) 加班[%4] 暴點[%5]");
inline constexpr const char* GrowthRatesWords = QT_TRANSLATE_NOOP("Words", "成長率(暴前)：");
inline constexpr const char* SpiritTitle = QT_TRANSLATE_NOOP("Words", "精神");
inline constexpr const char* NoAddWords = QT_TRANSLATE_NOOP("Words", "不加點");
inline constexpr const char* KeepForLaterWords = QT_TRANSLATE_NOOP("Words", "等下次加");
// %1: an attribute's short name.
inline constexpr const char* AddToWords = QT_TRANSLATE_NOOP("Words", "加 %1");
inline constexpr const char* FullGradeWords = QT_TRANSLATE_NOOP("Words", "全滿");

// config.ini.
inline constexpr const char* MissingConfigMessage =
    QT_TRANSLATE_NOOP("Words", "找不到設定檔案config.ini, 請確保該檔案與程式一起!");
inline constexpr const char* SearchedWords = QT_TRANSLATE_NOOP("Words", "已搜尋:");
// The shipped config.ini was found, but the player's own copy of it could not be made.
inline constexpr const char* CopyFailedMessage =
    QT_TRANSLATE_NOOP("Words", "無法建立個人的設定檔案config.ini!");
// %1: the shipped file, %2: the player's own, %3: the system's reason.
inline constexpr const char* CopyFailureWords = QT_TRANSLATE_NOOP("Words", "無法從 %1 建立 %2: %3");
inline constexpr const char* UnreadableConfigMessage =
    QT_TRANSLATE_NOOP("Words", "設定檔無法讀取 (讀取失敗, 或不是文字檔), 寵物資料沒有載入; 檔案保持原樣:");
inline constexpr const char* RefusedLinesMessage = QT_TRANSLATE_NOOP(
    "Words", "設定檔中以下幾行寵物資料不符合規則, 沒有載入; 這幾行在檔案中保持原樣, 可以手動修正:");
// %1: the line's number, %2: the line, %3: the rule it breaks.
inline constexpr const char* RefusedLineWords = QT_TRANSLATE_NOOP("Words", "第 %1 行: %2\n    %3");
// %1: the refused lines not shown.
inline constexpr const char* MoreLinesWords = QT_TRANSLATE_NOOP("Words", "另有 %1 行");
inline constexpr const char* UndecodableLineRule = QT_TRANSLATE_NOOP("Words", "不是設定檔編碼的文字");
inline constexpr const char* KeyNotANumberRule = QT_TRANSLATE_NOOP("Words", "「=」前面的圖鑑編號不是整數");
inline constexpr const char* NotARecordRule =
    QT_TRANSLATE_NOOP("Words", "不是「名稱;系列;體力;力量;強度;速度;魔法」的寵物資料");
// %1: the longest value a line may hold.
inline constexpr const char* LineTooLongRule = QT_TRANSLATE_NOOP("Words", "超過 %1 個字, 讀取時會被截斷");

// Writes to config.ini. %1: the file, %2: the reason.
inline constexpr const char* WriteFailedWords = QT_TRANSLATE_NOOP("Words", "無法寫入 %1：%2");
inline constexpr const char* ReadOnlyFileReason = QT_TRANSLATE_NOOP("Words", "檔案是唯讀的");
inline constexpr const char* NotAFileReason = QT_TRANSLATE_NOOP("Words", "這是一個資料夾, 不是檔案");
inline constexpr const char* MissingFolderReason = QT_TRANSLATE_NOOP("Words", "資料夾不存在");
inline constexpr const char* ReadOnlyFolderReason = QT_TRANSLATE_NOOP("Words", "檔案所在的資料夾是唯讀的");
inline constexpr const char* ReadOnlyDiskReason = QT_TRANSLATE_NOOP("Words", "磁碟是唯讀的");
inline constexpr const char* DiskFullReason = QT_TRANSLATE_NOOP("Words", "磁碟空間已滿");
inline constexpr const char* UnreadableReason =
    QT_TRANSLATE_NOOP("Words", "檔案無法讀取, 為免遺失其中的資料而不寫入");
inline constexpr const char* NotStorableReason =
    QT_TRANSLATE_NOOP("Words", "內容無法原樣存入檔案 (換行, 無效的名稱, 或檔案編碼沒有的字)");
// %1: the system's error number, %2: its own words.
inline constexpr const char* SystemErrorReason = QT_TRANSLATE_NOOP("Words", "系統錯誤 %1 (%2)");
inline constexpr const char* NoConfigReason = QT_TRANSLATE_NOOP("Words", "找不到設定檔");
// %1: the species' number, %2: the rule it breaks.
inline constexpr const char* RecordRefusedWords = QT_TRANSLATE_NOOP("Words", "寵物 %1 的資料無法存入: %2");

// The species rules. %1: the field's caption, quoted as below.
inline constexpr const char* QuotedFieldWords = QT_TRANSLATE_NOOP("Words", "「%1」");
// %1: the quoted field, %2: its highest value.
inline constexpr const char* OutOfRangeWords = QT_TRANSLATE_NOOP("Words", "%1必須是 0 到 %2 的整數");
// %1: the quoted name field.
inline constexpr const char* LineBreakWords = QT_TRANSLATE_NOOP("Words", "%1不可換行");
// %1: the quoted name field, %2: the character as U+XXXX.
inline constexpr const char* ControlWords = QT_TRANSLATE_NOOP("Words", "%1不可含有控制字元 %2");
inline constexpr const char* BlanksWords = QT_TRANSLATE_NOOP("Words", "%1前後不可有空白");
inline constexpr const char* SeparatorWords = QT_TRANSLATE_NOOP("Words", "%1不可含有「;」");
// %1: the quoted name field, %2: the character.
inline constexpr const char* NotInEncodingWords =
    QT_TRANSLATE_NOOP("Words", "%1中的「%2」無法存入設定檔 (檔案的編碼沒有這個字)");
// %1: the quoted name field, %2: the most characters kept.
inline constexpr const char* TooLongWords = QT_TRANSLATE_NOOP("Words", "%1太長, 設定檔最多只能保存 %2 個字");
inline constexpr const char* NotReadBackWords =
    QT_TRANSLATE_NOOP("Words", "這筆資料存入設定檔後無法原樣讀回");

// Captions: the species fields as the species editor labels its boxes.
inline constexpr const char* SpeciesIdCaption = QT_TRANSLATE_NOOP("Words", "圖鑑編號");
inline constexpr const char* FamilyCaption = QT_TRANSLATE_NOOP("Words", "系列");
inline constexpr const char* SpeciesNameCaption = QT_TRANSLATE_NOOP("Words", "寵物名稱");
// The stats (stat order) and the attributes (catalogue order) beside the boxes and over the columns.
inline constexpr const char* StatCaptions[5] = {
    QT_TRANSLATE_NOOP("Words", "生命"), QT_TRANSLATE_NOOP("Words", "魔力"),
    QT_TRANSLATE_NOOP("Words", "攻擊"), QT_TRANSLATE_NOOP("Words", "防御"),
    QT_TRANSLATE_NOOP("Words", "敏捷")};
inline constexpr const char* AttributeCaptions[5] = {
    QT_TRANSLATE_NOOP("Words", "體力"), QT_TRANSLATE_NOOP("Words", "力量"),
    QT_TRANSLATE_NOOP("Words", "強度"), QT_TRANSLATE_NOOP("Words", "速度"),
    QT_TRANSLATE_NOOP("Words", "魔法")};
inline constexpr const char* CurrentLevelCaption = QT_TRANSLATE_NOOP("Words", "寵物目前等級");
inline constexpr const char* CatchLevelCaption = QT_TRANSLATE_NOOP("Words", "寵物入手等級");
// Short names of the five attributes in catalogue order, after the stat each chiefly feeds.
inline constexpr const char* AttrShortNames[5] = {
    QT_TRANSLATE_NOOP("Words", "血"), QT_TRANSLATE_NOOP("Words", "攻"), QT_TRANSLATE_NOOP("Words", "防"),
    QT_TRANSLATE_NOOP("Words", "敏"), QT_TRANSLATE_NOOP("Words", "魔")};

} // namespace ostravo
