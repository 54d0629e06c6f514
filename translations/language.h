// Which language a player reads, from the desktop's locale, and the translations that give it.
// Traditional Chinese is the language the program is written in; English and Simplified Chinese are
// translations of it (the .ts files beside this header, one pair per part of the program).
#pragma once

#include <string>

namespace ostravo {

enum class ELanguage { TraditionalChinese, English, SimplifiedChinese };

// The locale variables that decide, as gettext reads them.
struct TLocaleEnvironment {
    std::string language;   // LANGUAGE: a colon-separated list of preferences
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static TLocaleEnvironment FromProcess();
};

// The first preference that has a translation: en* is English, zh_CN and zh_SG (or zh_Hans) are
// Simplified Chinese, zh_TW, zh_HK, zh_MO and plain zh are the source. A C or POSIX locale (scripts)
// reads the source whatever LANGUAGE says, as gettext does; so does a locale without a translation.
ELanguage ChooseLanguage(const TLocaleEnvironment& environment);

// The language's code in the translations' file names and in Qt's: "zh_TW", "en" or "zh_CN".
const char* LanguageCode(ELanguage language);

// The language chosen for this process (from its environment at the first call).
ELanguage ShownLanguage();

} // namespace ostravo
