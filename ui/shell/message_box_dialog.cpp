/*
 * Adapts the catalogue's message-box flags to a Qt box. The icon bits choose the icon, the type
 * bits choose between OK and Yes/No buttons, and the pressed button is mapped back to IDOK, IDYES
 * or IDNO.
 */
#include "ui/shell/message_box_dialog.h"

#include "catalogue/message_boxes.h"
#include "ui/common/chinese_qt.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(unsigned flags) {
    // Only the masked icon bits are compared; any other combination shows no icon.
    switch (flags & ostravo::MB_ICONMASK) {
    case ostravo::MB_ICONERROR:
        return QMessageBox::Critical;
    case ostravo::MB_ICONWARNING:
        return QMessageBox::Warning;
    case ostravo::MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowQtMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // Every type other than yes/no shows a single OK button.
    const bool question = (flags & ostravo::MB_TYPEMASK) == ostravo::MB_YESNO;
    // Texts may quote what the player typed or a server sent: ShowChineseBox shows them as they are.
    const QMessageBox::StandardButton pressed = ShowChineseBox(
        nullptr, iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        question && (flags & ostravo::MB_DEFBUTTON2) ? QMessageBox::No : QMessageBox::NoButton);
    // A box without a question answers IDOK however it was closed.
    if (!question)
        return ostravo::IDOK;
    // Any result other than Yes, including closing the box, counts as IDNO.
    return pressed == QMessageBox::Yes ? ostravo::IDYES : ostravo::IDNO;
}
