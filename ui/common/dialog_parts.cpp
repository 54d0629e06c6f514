#include "ui/common/dialog_parts.h"

#include "ui/common/window_font.h"
#include "ui/common/window_style.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>

void SetUpFixedWindow(QWidget* window, const char* name, const QString& caption, QSize size, int fontPixels) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setFont(WindowFont(fontPixels));
    window->setFixedSize(size);
}

QPushButton* AddOkCancel(QDialog* dialog, const QRect& okPlace, const QRect& cancelPlace) {
    auto* ok =
        Place(new QPushButton(QCoreApplication::translate("Dialog", "確定"), dialog), "Button1", okPlace);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* cancel =
        Place(new QPushButton(QCoreApplication::translate("Dialog", "取消"), dialog), "Button2", cancelPlace);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}

QSize SizeWithinScreen(const QWidget* window, QSize wanted) {
    // A window that is not shown yet has no frame to measure; the window manager's caption and borders
    // are allowed for, at least as much as its parent window wears.
    const QWidget* framed =
        window->isVisible() || !window->parentWidget() ? window : window->parentWidget()->window();
    const QSize frame = (framed->frameGeometry().size() - framed->geometry().size()).expandedTo({16, 40});
    return wanted.boundedTo(window->screen()->availableGeometry().size() - frame);
}
