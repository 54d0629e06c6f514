#include "shell_fixture.h"

#include "config.h"
#include "message_boxes.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

TShellFixture::TShellFixture(const QString& sections) {
    QFile pets(QStringLiteral(SHELL_TEST_DATA "/pets.ini"));
    pets.open(QIODevice::ReadOnly);
    const QString path = dir_.filePath(QStringLiteral("config.ini"));
    QFile config(path);
    config.open(QIODevice::WriteOnly);
    config.write(sections.toUtf8() + "\n" + pets.readAll());
    config.close();
    ostravo::ResetConfigInfoForTests();
    ostravo::SetConfigPath(path.toStdString());
    ostravo::CurrentMode = 0;
    ostravo::SetMessageBoxHandler(
        [this](const std::string& text, const std::string& caption, unsigned flags) {
            boxes.push_back({text, caption, flags});
            return ostravo::IDOK;
        });
}

TShellFixture::~TShellFixture() {
    ostravo::SetMessageBoxHandler({});
    ostravo::ResetConfigInfoForTests();
}

void WhenModalOpens(std::function<void(QWidget* modal)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->deleteLater();
            timer->stop();
            act(modal);
        }
    });
    timer->start();
}

int VisibleTopLevelCount() {
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        count += widget->isVisible() ? 1 : 0;
    }
    return count;
}
