/*
 * Chooses the window font: WindowFaces lists font families for a language, best first, and
 * WindowFont applies the list for the shown language at a pixel size.
 */
#include "ui/common/window_font.h"

#include <QFontDatabase>

QStringList WindowFaces(ostravo::ELanguage language) {
    const QStringList traditional = {QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"),
                                     QStringLiteral("Noto Sans CJK TC")};
    switch (language) {
    case ostravo::ELanguage::SimplifiedChinese:
        return QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")} +
               traditional;
    case ostravo::ELanguage::English:
        // English puts the desktop's general font first and keeps the Traditional faces behind it.
        return QStringList{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()} + traditional;
    case ostravo::ELanguage::TraditionalChinese:
        break;
    }
    // Traditional Chinese breaks out of the switch and reaches this line.
    return traditional;
}

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies(WindowFaces(ostravo::ShownLanguage()));
    font.setPixelSize(pixelSize);
    return font;
}
