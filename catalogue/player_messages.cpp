#include "catalogue/player_messages.h"

#include "engine/growth_model.h"

namespace ostravo {

std::string NoDropsText(const std::string& speciesName) {
    return "該組資料對於[" + speciesName + "]無解!";
}

std::string GrowthRefusalText(TGrowthOutcome outcome, std::int32_t startLevel) {
    switch (outcome) {
    case TGrowthOutcome::TooManyLevels:
        return std::string(BadSettingsText) + "\n記錄範圍最多 " + std::to_string(MaxRecordedLevels) +
               " 級, 請把目標等級設在 " + std::to_string(std::int64_t{startLevel} + MaxRecordedLevels) +
               " 以下!";
    case TGrowthOutcome::GradeWithoutGrowth:
        return std::string(BadSettingsText) + "\n成長檔超出 0 到 " + std::to_string(MaxGrade) +
               " 的範圍, 無法模擬成長!";
    case TGrowthOutcome::Recorded:
    case TGrowthOutcome::NoDropRecord:
        break;
    }
    return {};
}

std::string SuggestionBoxCaption(const TSuggestion& suggestion, bool analysis) {
    const auto position = static_cast<std::size_t>(suggestion.position);
    switch (suggestion.input) {
    case TDiagnosedInput::CurrentStat:
        return StatCaptions[position];
    case TDiagnosedInput::InitialStat:
        return analysis ? StatCaptions[position] : AttributeCaptions[position];
    case TDiagnosedInput::CurrentLevelBox:
        return CurrentLevelCaption;
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    return CatchLevelCaption;
}

std::string SuggestionText(const TSuggestion& suggestion, bool analysis) {
    std::string fits = std::to_string(suggestion.low);
    if (suggestion.high != suggestion.low)
        fits += "–" + std::to_string(suggestion.high);
    return SuggestionBoxCaption(suggestion, analysis) + " 可能輸錯: 輸入 " +
           std::to_string(suggestion.typed) + ", " + fits + " 有解 (" + std::to_string(suggestion.rows) +
           " 組)";
}

} // namespace ostravo
