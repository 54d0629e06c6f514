/*
 * Builds the failure message and guards Qt's event dispatch. notify wraps QApplication::notify in
 * a catch-all. It writes the message to standard error, shows an error box unless one is already
 * being reported, then asks the event loop to end with EXIT_FAILURE.
 */
#include "ui/shell/guarded_application.h"

#include "catalogue/message_boxes.h"

#include <cstdlib>
#include <iostream>

std::string UnexpectedFailureText(const std::exception_ptr& error) {
    std::string text =
        QCoreApplication::translate("TGuardedApplication", "程式發生意外錯誤, 即將結束!").toStdString();
    try {
        // The exception is rethrown only to read what(). Anything that is not a std::exception
        // leaves just the translated line.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text += "\n";
        text += e.what();
    } catch (...) {
    }
    return text;
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::string text = UnexpectedFailureText(std::current_exception());
        std::cerr << "ostravo: " << text << std::endl;
        if (!reporting_) {
            reporting_ = true;
            try {
                ostravo::ShowError(text);
            } catch (...) {
                // The box itself failed: standard error has the message already.
            }
            reporting_ = false;
        }
        // Exit is requested even when the box was skipped because another report was open.
        QCoreApplication::exit(EXIT_FAILURE);
    }
    // This is reached only after a caught exception; false tells Qt the event was not handled.
    return false;
}
