// The ten pet families in the order of their numbers 0 to 9.
#pragma once

#include <QCoreApplication>
#include <QStringList>

inline constexpr int FamilyCount = 10;

// The families' names in the player's language.
inline QStringList FamilyNames() {
    static const char* const names[FamilyCount] = {
        QT_TRANSLATE_NOOP("Family", "野獸系"), QT_TRANSLATE_NOOP("Family", "不死系"),
        QT_TRANSLATE_NOOP("Family", "飛行系"), QT_TRANSLATE_NOOP("Family", "昆蟲系"),
        QT_TRANSLATE_NOOP("Family", "植物系"), QT_TRANSLATE_NOOP("Family", "特殊系"),
        QT_TRANSLATE_NOOP("Family", "金屬系"), QT_TRANSLATE_NOOP("Family", "龍系"),
        QT_TRANSLATE_NOOP("Family", "人形系"), QT_TRANSLATE_NOOP("Family", "邪魔系")};
    QStringList shown;
    for (const char* name : names)
        shown << QCoreApplication::translate("Family", name);
    return shown;
}
