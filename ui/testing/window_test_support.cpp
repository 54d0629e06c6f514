#include "ui/testing/window_test_support.h"

#include "catalogue/config.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

TMessageBoxRecorder::TMessageBoxRecorder(int answer) {
    ostravo::SetMessageBoxHandler(
        [this, answer](const std::string& text, const std::string& caption, unsigned flags) {
            boxes.push_back({text, caption, flags});
            return answer;
        });
}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    ostravo::SetMessageBoxHandler({});
}

namespace {

// The windows keep the player's recent pets and export folder under the XDG data folder; a test
// process keeps them in a scratch folder of its own, never in the real home folder.
[[maybe_unused]] const bool ScratchUserData = [] {
    static QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    return true;
}();

QByteArray FileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing test fixture " + path.toStdString());
    return file.readAll();
}

} // namespace

TConfigFixture::TConfigFixture(const QByteArray& text) : path_(dir_.filePath(QStringLiteral("config.ini"))) {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the test config.ini");
    file.close();
    ostravo::ResetConfigInfoForTests();
    ostravo::SetConfigPath(path_.toStdString());
    ostravo::ConfigInfo();
}

TConfigFixture::TConfigFixture(const QString& fixturePath) : TConfigFixture(FileContent(fixturePath)) {}

TConfigFixture::~TConfigFixture() {
    ostravo::ResetConfigInfoForTests();
}

QStringList TConfigFixture::lines() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the test config.ini is gone");
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList VisibleTopLevelNames() {
    QStringList shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window->objectName();
    return shown;
}

int VisibleTopLevelCount() {
    return int(VisibleTopLevelNames().size());
}

#if defined(__SANITIZE_ADDRESS__)
// Qt WebEngine deletes some of its own objects through a base of another size when a page goes
// (inside libQt6WebEngineCore, not in this project): the window tests switch off exactly that
// check of AddressSanitizer. ASAN_OPTIONS still adds to these.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

void TypeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
