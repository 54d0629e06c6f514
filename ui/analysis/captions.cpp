/*
 * Builds captions: MakeCaption creates an empty label through MakeLabel, then fills and sizes it
 * through SetCaptionText, so both share one sizing rule.
 */
#include "ui/analysis/captions.h"

#include <QLabel>

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy, int left, int top,
                    const QColor& colour) {
    QLabel* label = MakeLabel(parent, name, "", left, top, colour);
    SetCaptionText(label, text);
    label->setBuddy(buddy);
    return label;
}

void SetCaptionText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}
