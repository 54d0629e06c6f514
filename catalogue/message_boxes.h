// The program's own message boxes. They share one caption, the name of the mode the main window is
// in, and all go through one handler that the program installs: a Qt box in the windows, standard
// error on the command line, a recorder in tests. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ostravo {

// 0 while the main window predicts BP, 1 while it analyses grade drops; the main window writes it at
// every mode switch and the boxes read it for their caption.
inline std::int32_t CurrentMode = 0;

// Button and icon flags, with the values of the classic system message box so that stored calls and
// handlers agree on them.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0x0F;    // the buttons part of the flags
inline constexpr unsigned MB_ICONMASK = 0xF0;    // the icon part of the flags
inline constexpr unsigned MB_DEFBUTTON2 = 0x100; // Enter answers the second button (No) instead

// The button the player pressed.
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

using TMessageBoxHandler =
    std::function<int(const std::string& text, const std::string& caption, unsigned flags)>;

// An empty handler restores the default, which writes the box to standard error and answers No to a
// question, so an unattended run never agrees to anything.
void SetMessageBoxHandler(TMessageBoxHandler handler);

// "Tavrel" in prediction mode, "Corvane" in analysis mode, "Mistrow" otherwise; read when a box opens.
std::string MessageCaption();

// Shows `text` with the current caption and answers the button pressed.
int ShowMessageBox(const std::string& text, unsigned flags);

void ShowInfo(const std::string& text);
void ShowWarning(const std::string& text);
void ShowError(const std::string& text);
// True exactly when the player chose Yes.
bool AskYesNo(const std::string& text);
// The same question where Yes loses something: Enter answers No.
bool AskYesNoDefaultNo(const std::string& text);

} // namespace ostravo
