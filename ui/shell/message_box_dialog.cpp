#include "message_box_dialog.h"

#include "message_boxes.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(unsigned flags) {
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
    const bool question = (flags & ostravo::MB_TYPEMASK) == ostravo::MB_YESNO;
    QMessageBox box(iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int pressed = box.exec();
    if (!question) {
        return ostravo::IDOK;
    }
    return pressed == QMessageBox::Yes ? ostravo::IDYES : ostravo::IDNO;
}
