// The translated words of programs without Qt (the command line), from the same .ts files as the
// windows' translations: a table built from them (by ts_table) that needs no Qt at run time.
#pragma once

#include "translations/language.h"

#include <cstddef>

namespace ostravo {

struct TTranslatedText {
    const char* code;    // LanguageCode
    const char* context; // "Words", "Help", ...
    const char* source;
    const char* translation;
};
// Sorted by code, context and source; the generated part of the library.
extern const TTranslatedText TranslatedTexts[];
extern const std::size_t TranslatedTextCount;

// `source` of `context` in `language`, or `source` itself when it has no finished translation there
// (and always in the source language).
const char* TranslatedText(ELanguage language, const char* context, const char* source);

// Makes every Say() of the growth model and the catalogue answer in `language` (engine/words.h).
void UseWordsIn(ELanguage language);

} // namespace ostravo
