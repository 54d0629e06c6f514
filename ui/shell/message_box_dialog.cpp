#include "ui/shell/message_box_dialog.h"

#include "catalogue/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <utility>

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

void SetChineseButtonTexts(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Yes, "是"}, {QMessageBox::No, "否"}, {QMessageBox::Ok, "確定"}};
    for (const auto& [button, text] : texts)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(text));
}

int ShowQtMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    const bool question = (flags & ostravo::MB_TYPEMASK) == ostravo::MB_YESNO;
    QMessageBox box(iconOf(flags), QString::fromStdString(caption), QString::fromStdString(text),
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // Texts may quote what the player typed or a server sent: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    SetChineseButtonTexts(box);
    const int pressed = box.exec();
    if (!question)
        return ostravo::IDOK;
    return pressed == QMessageBox::Yes ? ostravo::IDYES : ostravo::IDNO;
}
