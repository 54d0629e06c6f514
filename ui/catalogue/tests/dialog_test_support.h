// Pieces of the dialog tests beyond the shared window-test helpers: the fixture catalogue and the
// dialogs the program keeps between uses.
#pragma once

#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

// The fixture config.ini that the dialogs' tests copy.
inline QString DialogFixture() {
    return QStringLiteral(OSTRAVO_DIALOG_FIXTURE);
}

// Frees the kept dialogs so that the next test creates them anew on its own catalogue copy.
inline void freeKeptDialogs() {
    QList<QPointer<QDialog>> kept;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !dialog->parent())
            kept << dialog;
    for (const QPointer<QDialog>& dialog : kept)
        delete dialog.data();
}
