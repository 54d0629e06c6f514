/*
 * Looks up translations in the generated table and installs them for the engine's words.
 * TranslatedText returns the source language's text at once; for the others it binary-searches the
 * table with the order of Before. UseWordsIn installs a lookup in the "Words" context for the
 * chosen language.
 */
#include "translations/shown_words.h"

#include "engine/words.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace ostravo {

namespace {

int Compare(const char* a, const char* b) {
    return std::strcmp(a, b);
}

// Orders a table entry before the key (code, context, source).
bool Before(const TTranslatedText& entry, const TTranslatedText& key) {
    // strcmp compares contents rather than pointers; the table must be sorted in exactly this
    // order, or lower_bound misses entries.
    if (const int code = Compare(entry.code, key.code))
        return code < 0;
    if (const int context = Compare(entry.context, key.context))
        return context < 0;
    return Compare(entry.source, key.source) < 0;
}

} // namespace

const char* TranslatedText(ELanguage language, const char* context, const char* source) {
    if (language == ELanguage::TraditionalChinese)
        return source;
    // The translation field plays no part in the ordering, so it stays null in the key.
    const TTranslatedText key{LanguageCode(language), context, source, nullptr};
    const TTranslatedText* end = TranslatedTexts + TranslatedTextCount;
    const TTranslatedText* found = std::lower_bound(TranslatedTexts, end, key, Before);
    // lower_bound finds the first entry not before the key; it is a match only if the key is not
    // before it either, meaning code, context and source are all equal.
    return found != end && !Before(key, *found) ? found->translation : source;
}

void UseWordsIn(ELanguage language) {
    if (language == ELanguage::TraditionalChinese)
        SetWordsTranslation({});
    else
        SetWordsTranslation([language](const char* key) { return TranslatedText(language, "Words", key); });
}

} // namespace ostravo
