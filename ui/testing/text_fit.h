// Whether a window shows its texts whole: a translation longer than the text a window was drawn for
// must not be cut off by the control, or by a panel the control lies in.
#pragma once

#include <QStringList>

class QWidget;

// One line per text of `window` that is cut off: every shown QLabel, QAbstractButton, QTabBar tab,
// QGroupBox title and header section whose text (each line, measured in its own font) is wider than
// the room the control gives it, or whose lines are taller than a label. Empty when all fit.
QStringList ClippedTexts(const QWidget& window);
