// Message boxes whose buttons read 確定, 是 and 否, or their words in the player's language.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Gives the box's Yes, No and OK buttons the interface's texts (是, 否, 確定 in Traditional Chinese) in
// the player's language, whatever language Qt's own translations gave them.
void SetChineseButtonTexts(QMessageBox& box);

// Shows a modal box owned by `parent` (may be null) with `buttons`, its text as it stands (a text may
// quote what the player typed or a file name, never markup), and answers the button pressed. Enter
// presses `defaultButton`, or the style's choice when it is NoButton.
QMessageBox::StandardButton ShowChineseBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
