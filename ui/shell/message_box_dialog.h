// The program's message boxes as Qt message boxes.
#pragma once

#include <string>

class QMessageBox;

// A handler for SetMessageBoxHandler: a modal box without an owner window, with the caption, icon and
// buttons that `flags` ask for; answers the button pressed.
int ShowQtMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Gives the box's Yes, No and OK buttons the interface's Traditional Chinese texts: 是, 否, 確定.
void SetChineseButtonTexts(QMessageBox& box);
