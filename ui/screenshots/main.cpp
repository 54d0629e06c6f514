// Renders every scene offscreen with the real fonts, one PNG each:
//   QT_QPA_PLATFORM=offscreen ostravo-screenshots <output folder>
// A new scene is one entry in its folder's list of scenes (scene.h).
#include "ui/screenshots/scene.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

std::vector<TScene> AllScenes() {
    std::vector<TScene> scenes;
    for (auto&& part : {AnalysisScenes(), CatalogueScenes(), ShellScenes()})
        scenes.insert(scenes.end(), part.begin(), part.end());
    return scenes;
}

// Lets the window lay itself out and paint before the shot.
void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    // The scenes run the windows, which record recent pets: into a scratch folder, not the home folder.
    QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output));
        return 1;
    }

    // The sample catalogue that ships with the program, in a scratch copy: scenes may save species.
    QTemporaryDir scratch;
    const QString config = scratch.filePath("config.ini");
    if (!QFile::copy(OSTRAVO_SOURCE_DIR "/data/config.ini", config)) {
        std::fprintf(stderr, "cannot copy data/config.ini\n");
        return 1;
    }
    ostravo::SetConfigPath(config.toStdString());
    // A scene never waits for a click: any box goes to standard error.
    ostravo::SetMessageBoxHandler([](const std::string& text, const std::string&, unsigned) {
        std::fprintf(stderr, "message box: %s\n", text.c_str());
        return ostravo::IDOK;
    });

    int failures = 0;
    for (const TScene& scene : AllScenes()) {
        TSceneKeep keep;
        QWidget* window = scene.make(keep);
        window->show();
        Settle();
        const QString path = QDir(output).filePath(scene.fileName);
        if (window->grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        window->close();
    }
    return failures == 0 ? 0 : 1;
}
