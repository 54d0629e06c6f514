// Ostravo: the skinned frame hosting the main analysis window.
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "ui/common/chinese_qt.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/message_box_dialog.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/recent_pets_menu.h"
#include "ui/shell/skin.h"
#include "ui/shell/start_options.h"
#include "ui/shell/web_browser.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

int RunProgram(int& argc, char* argv[]) {
    const TStartOptions options = ReadStartOptions(argc, argv);
    if (const std::optional<int> answered = AnswerWithoutWindows(options, std::cout, std::cerr))
        return *answered;
    PrepareBrowserEngine();
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostravo"));
    QApplication::setWindowIcon(ProgramIcon());
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OSTRAVO_APP_ID));
    // Qt's own dialogs (the export's file dialog) in the interface's language; the package depends on
    // the translations, a build run from the source tree may lack them and shows those dialogs in English.
    LoadQtTranslations();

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
