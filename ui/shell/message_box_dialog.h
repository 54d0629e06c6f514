// The program's message boxes as Qt message boxes.
#pragma once

#include <string>

// A handler for SetMessageBoxHandler: a modal box without an owner window, with the caption, icon and
// buttons that `flags` ask for; answers the button pressed.
int ShowQtMessageBox(const std::string& text, const std::string& caption, unsigned flags);
