// Dialogs that are created on first use and kept until the program ends, so that they remember
// their state between openings.
#pragma once

#include <QCoreApplication>
#include <QPointer>

template <typename TDialog> TDialog& KeptDialog() {
    static QPointer<TDialog> dialog;
    if (!dialog) {
        dialog = new TDialog;
        // Widgets must die before the application object; parentless ones are not freed by it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog.data(), &QObject::deleteLater);
    }
    return *dialog;
}
