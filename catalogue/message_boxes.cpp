/*
 * Sends every box, with a caption chosen from CurrentMode when it opens, through one handler kept
 * in a function-local static; until the program installs another, boxes are written to standard
 * error.
 */
#include "catalogue/message_boxes.h"

#include <iostream>

namespace ostravo {

namespace {

int WriteToStandardError(const std::string& text, const std::string& caption, unsigned flags) {
    std::cerr << caption << ": " << text << '\n';
    // Only the button bits decide the answer: MB_YESNO | MB_ICONWARNING is 0x34, masked with 0x0F
    // gives 0x04, so a question answers IDNO and any other box answers IDOK.
    return (flags & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

TMessageBoxHandler& InstalledHandler() {
    // Made on first use, so a box shown before SetMessageBoxHandler still finds the default.
    static TMessageBoxHandler handler = WriteToStandardError;
    return handler;
}

} // namespace

void SetMessageBoxHandler(TMessageBoxHandler handler) {
    InstalledHandler() = handler ? std::move(handler) : TMessageBoxHandler(WriteToStandardError);
}

std::string MessageCaption() {
    switch (CurrentMode) {
    case 0:
        return "Tavrel";
    case 1:
        return "Corvane";
    default:
        return "Mistrow";
    }
}

int ShowMessageBox(const std::string& text, unsigned flags) {
    return InstalledHandler()(text, MessageCaption(), flags);
}

void ShowInfo(const std::string& text) {
    ShowMessageBox(text, MB_ICONINFORMATION);
}

void ShowWarning(const std::string& text) {
    ShowMessageBox(text, MB_ICONWARNING);
}

void ShowError(const std::string& text) {
    ShowMessageBox(text, MB_ICONERROR);
}

bool AskYesNo(const std::string& text) {
    return ShowMessageBox(text, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

bool AskYesNoDefaultNo(const std::string& text) {
    return ShowMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

} // namespace ostravo
