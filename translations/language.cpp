/*
 * Chooses one of three languages from gettext-style locale variables and maps each language to its
 * code. ChooseLanguage takes the first non-empty of LC_ALL, LC_MESSAGES and LANG. An empty, C or
 * POSIX locale gives the source language outright; otherwise each LANGUAGE entry is tried in turn
 * through Match, and the locale itself comes last. ShownLanguage makes the choice once for the
 * whole process.
 */
#include "translations/language.h"

#include <cstdlib>
#include <string_view>

namespace ostravo {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and one set to an empty string both come back as "", so callers only ever
    // test for empty.
    return value ? value : "";
}

// "en_GB.UTF-8@euro" → "en_GB".
std::string_view LocaleName(std::string_view locale) {
    // When neither '.' nor '@' occurs, find_first_of gives npos and substr keeps the whole string.
    return locale.substr(0, locale.find_first_of(".@"));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix compares unequal
    // instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

// The language a single preference asks for, if it names one with a translation (or the source).
bool Match(std::string_view preference, ELanguage& chosen) {
    const std::string_view name = LocaleName(preference);
    if (name == "en" || StartsWith(name, "en_")) {
        chosen = ELanguage::English;
        return true;
    }
    // Must be tested before the general zh_ rule below, or zh_CN would match "zh_" and turn into
    // Traditional Chinese.
    if (name == "zh_CN" || name == "zh_SG" || StartsWith(name, "zh_Hans")) {
        chosen = ELanguage::SimplifiedChinese;
        return true;
    }
    if (name == "zh" || StartsWith(name, "zh_")) {
        chosen = ELanguage::TraditionalChinese;
        return true;
    }
    // `chosen` is left as it was, so the caller's default stands.
    return false;
}

} // namespace

TLocaleEnvironment TLocaleEnvironment::FromProcess() {
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

ELanguage ChooseLanguage(const TLocaleEnvironment& environment) {
    const std::string& locale = !environment.lcAll.empty()        ? environment.lcAll
                                : !environment.lcMessages.empty() ? environment.lcMessages
                                                                  : environment.lang;
    const std::string_view localeName = LocaleName(locale);
    // Example: LANG="C.UTF-8" gives "C", so the source is returned even when LANGUAGE="en".
    if (localeName.empty() || localeName == "C" || localeName == "POSIX")
        return ELanguage::TraditionalChinese;
    ELanguage chosen = ELanguage::TraditionalChinese;
    std::string_view preferences = environment.language;
    while (!preferences.empty()) {
        // Example: with "fr:zh_CN:en", "fr" fails, the rest becomes "zh_CN:en", and "zh_CN"
        // matches as Simplified Chinese; an empty entry such as in "::en" matches nothing and is
        // skipped.
        const std::size_t colon = preferences.find(':');
        if (Match(preferences.substr(0, colon), chosen))
            return chosen;
        preferences = colon == std::string_view::npos ? std::string_view() : preferences.substr(colon + 1);
    }
    // The result is ignored: a locale without a translation leaves the Traditional Chinese
    // default.
    Match(locale, chosen);
    return chosen;
}

const char* LanguageCode(ELanguage language) {
    switch (language) {
    case ELanguage::English:
        return "en";
    case ELanguage::SimplifiedChinese:
        return "zh_CN";
    case ELanguage::TraditionalChinese:
        break;
    }
    return "zh_TW";
}

ELanguage ShownLanguage() {
    // A function-local static is initialised once, so later changes to the environment are never
    // seen.
    static const ELanguage shown = ChooseLanguage(TLocaleEnvironment::FromProcess());
    return shown;
}

} // namespace ostravo
