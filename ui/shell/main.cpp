// Ostravo: the skinned frame hosting the main analysis window.
#include "banner.h"
#include "config.h"
#include "face_form.h"
#include "message_box_dialog.h"
#include "message_boxes.h"
#include "skin.h"
#include "web_browser.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostravo"));
    QApplication::setWindowIcon(ProgramIcon());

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
    if (!ending) {
        frame.show();
    }
    return QApplication::exec();
}
