#include "ui/common/window_font.h"

#include <QStringList>

QFont WindowFont(int pixelSize) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("新細明體"), QStringLiteral("AR PL UMing TW"), QStringLiteral("Noto Sans CJK TC")});
    font.setPixelSize(pixelSize);
    return font;
}
