/*
 * Shows message boxes whose Yes, No and OK buttons carry the interface's own words.
 * SetChineseButtonTexts relabels whichever of those buttons a box has, and ShowChineseBox builds a
 * local modal box, relabels it and runs it.
 */
#include "ui/common/chinese_qt.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <utility>

void SetChineseButtonTexts(QMessageBox& box) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in the loop below,
    // under the same "MessageBox" context, so the two contexts must match.
    const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageBox", "是")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MessageBox", "否")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageBox", "確定")}};
    // button() answers null for a standard button the box does not have, and that entry is
    // skipped.
    for (const auto& [button, text] : texts)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QCoreApplication::translate("MessageBox", text));
}

QMessageBox::StandardButton ShowChineseBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Plain text shows characters such as < and & as typed.
    box.setTextFormat(Qt::PlainText);
    SetChineseButtonTexts(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
