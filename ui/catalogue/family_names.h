// The ten pet families in the order of their numbers 0 to 9.
#pragma once

#include <QStringList>

inline constexpr int FamilyCount = 10;

inline const QStringList& FamilyNames() {
    static const QStringList names = {QStringLiteral("野獸系"), QStringLiteral("不死系"),
                                      QStringLiteral("飛行系"), QStringLiteral("昆蟲系"),
                                      QStringLiteral("植物系"), QStringLiteral("特殊系"),
                                      QStringLiteral("金屬系"), QStringLiteral("龍系"),
                                      QStringLiteral("人形系"), QStringLiteral("邪魔系")};
    return names;
}
