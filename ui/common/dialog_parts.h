// The pieces every fixed-size dialog is built from: its frame as designed and its OK and Cancel
// buttons.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// Names a window as the code and the tests know it and gives it its caption, the window font at
// `fontPixels` and its fixed client size.
void SetUpFixedWindow(QWidget* window, const char* name, const QString& caption, QSize size,
                      int fontPixels = 12);

// `wanted`, or less where the screen `window` opens on is smaller: the window with its frame then
// fits that screen's available area.
QSize SizeWithinScreen(const QWidget* window, QSize wanted);

// "確定" (Button1, the default, accepts) and "取消" (Button2, rejects), in the player's language, at
// their places. Answers the
// OK button, which some dialogs also press on a double click.
QPushButton* AddOkCancel(QDialog* dialog, const QRect& okPlace, const QRect& cancelPlace);
