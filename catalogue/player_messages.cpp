/*
 * Turns what the engine reports, a growth outcome or a diagnosis's suggestion, into the player's
 * words by passing word keys and their arguments to Say.
 */
#include "catalogue/player_messages.h"

#include "engine/growth_model.h"

namespace ostravo {

std::string NoDropsText(const std::string& speciesName) {
    return Say({NoDropsWords, {speciesName}});
}

std::string GrowthRefusalText(TGrowthOutcome outcome, std::int32_t startLevel) {
    switch (outcome) {
    case TGrowthOutcome::TooManyLevels:
        // The end level is summed in 64 bits so that a start level near the top of int32 cannot
        // overflow.
        return Say({BadSettingsText}) + "\n" +
               Say({TooManyLevelsWords,
                    {std::to_string(MaxRecordedLevels),
                     std::to_string(std::int64_t{startLevel} + MaxRecordedLevels)}});
    case TGrowthOutcome::GradeWithoutGrowth:
        return Say({BadSettingsText}) + "\n" + Say({GradeWithoutGrowthWords, {std::to_string(MaxGrade)}});
    case TGrowthOutcome::Recorded:
    case TGrowthOutcome::NoDropRecord:
        break;
    }
    return {};
}

const char* SuggestionBoxKey(const TSuggestion& suggestion, bool analysis) {
    const auto position = static_cast<std::size_t>(suggestion.position);
    switch (suggestion.input) {
    case TDiagnosedInput::CurrentStat:
        return StatCaptions[position];
    case TDiagnosedInput::InitialStat:
        // In the analysis mode the initial inputs carry the stat captions, otherwise the attribute
        // captions; `position` indexes either array.
        return analysis ? StatCaptions[position] : AttributeCaptions[position];
    case TDiagnosedInput::CurrentLevelBox:
        return CurrentLevelCaption;
    case TDiagnosedInput::CatchLevelBox:
        // CatchLevelBox leaves the switch, so it and any value outside the enum get the catch
        // level caption.
        break;
    }
    return CatchLevelCaption;
}

std::string SuggestionBoxCaption(const TSuggestion& suggestion, bool analysis) {
    return Say({SuggestionBoxKey(suggestion, analysis)});
}

std::string SuggestionText(const TSuggestion& suggestion, bool analysis) {
    // Example: low 459 and high 460 give "459–460" with an en dash; a low equal to the high gives
    // "459".
    std::string fits = std::to_string(suggestion.low);
    if (suggestion.high != suggestion.low)
        fits += "–" + std::to_string(suggestion.high);
    return Say({SuggestionWords,
                {SuggestionBoxCaption(suggestion, analysis), std::to_string(suggestion.typed), fits,
                 std::to_string(suggestion.rows)}});
}

} // namespace ostravo
