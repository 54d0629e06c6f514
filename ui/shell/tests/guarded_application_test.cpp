// The last resort behind the event handlers: a failure that escapes one ends the event loop with a
// failed exit and one error box, instead of an abort.
#include "catalogue/message_boxes.h"
#include "ui/shell/guarded_application.h"

#include <QEvent>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs `fail` when it receives a user event.
class TFailingObject : public QObject {
  public:
    explicit TFailingObject(std::function<void()> fail) : fail_(std::move(fail)) {}

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            fail_();
        return QObject::event(event);
    }

  private:
    std::function<void()> fail_;
};

} // namespace

class TGuardedApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void failureEndsTheLoopWithOneBox_data() {
        QTest::addColumn<bool>("standardException");
        QTest::addColumn<bool>("failsAgainInTheBox");
        QTest::addColumn<QString>("text");
        QTest::newRow("std::exception") << true << false << "程式發生意外錯誤, 即將結束!\nno such grade";
        QTest::newRow("anything else") << false << false << "程式發生意外錯誤, 即將結束!";
        QTest::newRow("again while the box is open")
            << true << true << "程式發生意外錯誤, 即將結束!\nno such grade";
    }

    void failureEndsTheLoopWithOneBox() {
        QFETCH(bool, standardException);
        QFETCH(bool, failsAgainInTheBox);
        QFETCH(QString, text);
        TFailingObject failing([standardException] {
            if (standardException)
                throw std::runtime_error("no such grade");
            throw 7;
        });
        std::vector<std::pair<std::string, unsigned>> boxes;
        ostravo::SetMessageBoxHandler([&](const std::string& shown, const std::string&, unsigned flags) {
            boxes.emplace_back(shown, flags);
            // A failure while the box is open, as in an event the box's own loop delivers.
            if (failsAgainInTheBox) {
                QEvent again(QEvent::User);
                QCoreApplication::sendEvent(&failing, &again);
            }
            return ostravo::IDOK;
        });
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        // Ends a loop that nothing ended, with a code of its own.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(100); });
        const int exitCode = QApplication::exec();
        ostravo::SetMessageBoxHandler({});
        QCOMPARE(exitCode, EXIT_FAILURE);
        QCOMPARE(boxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(boxes.front().first), text);
        QCOMPARE(boxes.front().second, ostravo::MB_ICONERROR);
    }
};

int main(int argc, char* argv[]) {
    TGuardedApplication app(argc, argv);
    TGuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guarded_application_test.moc"
