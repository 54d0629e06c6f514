// The record font, the colours and the control placement shared by the analysis windows (the window
// font is WindowFont of window_font.h). The players know the windows in the classic named colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

// "細明體" 9 pt, with an installed fixed-width Traditional Chinese face as fallback, so that the columns of
// the growth record line up (every Chinese character exactly two Latin characters wide).
QFont RecordFont();

// The classic named colours the windows were drawn with.
namespace colours {
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Fuchsia{0xFF, 0x00, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
inline const QColor Teal{0x00, 0x80, 0x80};
inline const QColor MoneyGreen{0xC0, 0xDC, 0xC0};
// The grid's fixed cells and the status bar.
inline const QColor StatusGrey{200, 204, 200};
} // namespace colours

// Text colour of a label, box, button, check box or group box title; a disabled one keeps the
// style's grey.
void SetTextColour(QWidget* widget, const QColor& colour);
// Background of a box or panel.
void SetBackground(QWidget* widget, const QColor& colour);

// Names a control as the code and the tests know it and puts it at its place in its parent.
template <typename TControl>
TControl* Place(TControl* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}
template <typename TControl> TControl* Place(TControl* control, const char* name, const QRect& place) {
    return Place(control, name, place.left(), place.top(), place.width(), place.height());
}

// A label sized to its text at its place, in the windows' label colour unless told otherwise.
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top,
                  const QColor& colour = colours::Green);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const QColor& colour = colours::Green);
