/*
 * Replaces a sentence's %1..%9 with its values and says it in the shown language, through one
 * translation function kept in a function-local static that SetWordsTranslation replaces; Say
 * falls back to the source text while that function is empty.
 */
#include "engine/words.h"

#include <utility>

namespace ostravo {

namespace {

TWordsTranslation& Translation() {
    static TWordsTranslation translation;
    return translation;
}

} // namespace

std::string FillPlaceHolders(const std::string& text, const std::vector<std::string>& args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One pass, so a "%1" inside an argument (a species' name) stays as typed.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // "%1" picks args[0]; with two values, "%3" fails the bound check and is copied as
            // typed, and so is "%0".
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                filled += args[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string SayInSource(const TWords& words) {
    return FillPlaceHolders(words.key, words.args);
}

std::string Say(const TWords& words) {
    const TWordsTranslation& translation = Translation();
    // An empty std::function tests false, so the source key is filled instead.
    return translation ? FillPlaceHolders(translation(words.key), words.args) : SayInSource(words);
}

void SetWordsTranslation(TWordsTranslation translation) {
    Translation() = std::move(translation);
}

} // namespace ostravo
