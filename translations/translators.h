// Installs the chosen language's translations on the running application: the program's own (built
// into the executable) and Qt's, so that Qt's dialogs and message-box buttons read alike.
#pragma once

#include "translations/language.h"

namespace ostravo {

// Needs a QCoreApplication. Also makes the growth model's and the catalogue's words (engine/words.h)
// those of `language` (UseWordsIn). Answers whether Qt's own translations were found (a build run from the
// source tree may lack them: Qt's dialogs are then in English).
bool InstallTranslations(ELanguage language);

} // namespace ostravo
