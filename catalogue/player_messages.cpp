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

} // namespace ostravo
