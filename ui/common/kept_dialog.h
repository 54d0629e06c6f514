// Dialogs that are created on first use and kept until the program ends, so that they remember
// their state between openings, and the entry routine of those that exchange a value.
#pragma once

#include <QCoreApplication>
#include <QDialog>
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

// Opens the kept dialog modally with `value` handed in through its field `field`, and copies the
// field back only when the player closed the dialog with OK. Answers whether they did.
template <typename TDialog, typename TValue>
bool ExchangeInKeptDialog(TValue TDialog::*field, TValue& value) {
    TDialog& dialog = KeptDialog<TDialog>();
    dialog.*field = value;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.*field;
    return true;
}
