// The program's application object. Qt cannot carry an exception out of an event handler: one that
// escapes ends the process with an abort. Every path the player can reach reports its own failures;
// this is the last resort behind them.
#pragma once

#include <QApplication>

#include <exception>
#include <string>

// What the player and standard error are told when `error` reached the last resort.
std::string UnexpectedFailureText(const std::exception_ptr& error);

class TGuardedApplication : public QApplication {
  public:
    TGuardedApplication(int& argc, char** argv);

    // An exception out of an event handler ends the event loop with EXIT_FAILURE after an error box
    // saying why: the handler stopped halfway, so the windows may no longer agree with each other.
    // What the catalogue holds is safe, since every change is written to config.ini at once.
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    // True while the error box of a failure is open: a failure meanwhile is only written out.
    bool reporting_ = false;
};
