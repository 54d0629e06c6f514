// Captions in the player's language, sized to their text, that name the control beside them to a
// screen reader.
#pragma once

#include "ui/common/window_style.h"

#include <QString>

class QLabel;
class QWidget;

// A label at (left, top) sized to `text`; `buddy` (when given) takes its name from it.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, QWidget* buddy, int left, int top,
                    const QColor& colour = colours::Green);
// Puts `text` into `label` and sizes it to it.
void SetCaptionText(QLabel* label, const QString& text);
