#include "test_support.h"

#include "config.h"
#include "message_boxes.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

TMessageBoxRecorder::TMessageBoxRecorder() {
    ostravo::SetMessageBoxHandler(
        [this](const std::string& text, const std::string& caption, unsigned flags) {
            boxes.push_back({text, caption, flags});
            return ostravo::IDOK;
        });
}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    ostravo::SetMessageBoxHandler(nullptr);
}

QByteArray TestData(const QString& name) {
    QFile source(QStringLiteral(ANALYSIS_TEST_DATA "/") + name);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing test data " + name.toStdString());
    return source.readAll();
}

TConfigFixture::TConfigFixture(const QByteArray& text) {
    const QString path = dir_.filePath("config.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the test config.ini");
    file.close();
    ostravo::ResetConfigInfoForTests();
    ostravo::SetConfigPath(path.toStdString());
}

TConfigFixture::~TConfigFixture() {
    ostravo::ResetConfigInfoForTests();
}

void WhenModalOpens(std::function<void(QWidget* modal)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

int VisibleTopLevelCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}
