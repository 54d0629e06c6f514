#include "ui/common/dialog_parts.h"

#include "ui/common/window_font.h"
#include "ui/common/window_style.h"

#include <QDialog>
#include <QPushButton>

void SetUpFixedWindow(QWidget* window, const char* name, const QString& caption, QSize size, int fontPixels) {
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
    window->setFont(WindowFont(fontPixels));
    window->setFixedSize(size);
}

QPushButton* AddOkCancel(QDialog* dialog, const QRect& okPlace, const QRect& cancelPlace) {
    auto* ok = Place(new QPushButton(QStringLiteral("確定"), dialog), "Button1", okPlace);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* cancel = Place(new QPushButton(QStringLiteral("取消"), dialog), "Button2", cancelPlace);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return ok;
}
