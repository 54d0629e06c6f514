// Ostravo: the skinned frame hosting the main analysis window.
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "translations/translators.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/message_box_dialog.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/recent_pets_menu.h"
#include "ui/shell/skin.h"
#include "ui/shell/start_options.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <tuple>
#include <utility>

namespace {

// Qt ends the program with an abort when it can reach no window system, after several lines of its
// own. While the application starts, its messages wait here: a failure becomes one line and exit
// status 1, anything else is passed on once the start succeeded.
QList<std::tuple<QtMsgType, QString>> startMessages;

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startMessages.append({type, message});
        return;
    }
    // Qt's first complaint names the cause, such as the display it could not connect to.
    const QString cause =
        startMessages.isEmpty() ? QString() : std::get<QString>(startMessages.first()).simplified();
    std::cerr << CannotStartText(cause.toStdString()) << std::endl;
    std::_Exit(EXIT_FAILURE);
}

int RunProgram(int& argc, char* argv[]) {
    const TStartOptions options = ReadStartOptions(argc, argv);
    if (const std::optional<int> answered = AnswerWithoutWindows(options, std::cout, std::cerr))
        return *answered;
    PrepareBrowserEngine();
    const QtMessageHandler passOn = qInstallMessageHandler(HoldStartMessage);
    TGuardedApplication app(argc, argv);
    qInstallMessageHandler(passOn);
    for (const auto& [type, message] : std::exchange(startMessages, {}))
        passOn(type, QMessageLogContext(), message);
    QApplication::setApplicationName(QStringLiteral("Ostravo"));
    QApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OSTRAVO_APP_ID));
    // The player's language, Qt's own dialogs (the export's file dialog) included; the package depends
    // on Qt's translations, a build run from the source tree may lack them and shows those in English.
    ostravo::InstallTranslations(ostravo::ShownLanguage());

    if (options.configPath)
        ostravo::SetConfigPath(*options.configPath);
    else
        ostravo::SetConfigSearch(WindowsConfigSearch(QCoreApplication::applicationDirPath()));
    ostravo::SetMessageBoxHandler(ShowQtMessageBox);
    // A missing config.ini is found while the frame is being built, before the event loop runs: the
    // program then ends as soon as the loop starts, without showing the frame.
    bool ending = false;
    ostravo::SetTerminateHandler([&ending] {
        ending = true;
        QTimer::singleShot(0, [] { QCoreApplication::exit(EXIT_FAILURE); });
    });

    TfaceForm frame;
    InstallOnlineServices(frame);
    InstallRecentPetsMenu(frame);
    if (!ending)
        frame.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Last resort for what fails outside the event loop (the application guards the loop itself):
    // a message and a failed exit, never an abort.
    try {
        return RunProgram(argc, argv);
    } catch (...) {
        std::cerr << "ostravo: " << UnexpectedFailureText(std::current_exception()) << std::endl;
    }
    return EXIT_FAILURE;
}
