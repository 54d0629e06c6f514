/*
 * Styles widgets: RecordFont gives a fixed-width font, and the colour helpers change palettes.
 * MakeLabel creates a label, sizes it to its text and colours it.
 */
#include "ui/common/window_style.h"

#include "ui/common/window_font.h"

#include <QLabel>
#include <QPalette>
#include <QStringList>
#include <QWidget>

QFont RecordFont() {
    QFont font = WindowFont();
    // Replaces WindowFont's family list but keeps its pixel size. The TypeWriter hint lets Qt pick
    // a fixed-width face when none of the listed faces is installed.
    font.setFamilies({"細明體", "MingLiU", "Noto Sans Mono CJK TC"});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Disabled widgets keep the style's grey, as the original controls do.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without automatic filling, a plain widget does not paint its Window colour, and the
    // background would stay unchanged.
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top,
                  const QColor& colour) {
    // The text is decoded as UTF-8, so Chinese string literals show correctly.
    return MakeLabel(parent, name, QString::fromUtf8(text), left, top, colour);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(left, top);
    // The label is sized to its text in the font it has at this point, which it takes from its
    // parent. A font set later does not resize it.
    label->adjustSize();
    SetTextColour(label, colour);
    return label;
}
