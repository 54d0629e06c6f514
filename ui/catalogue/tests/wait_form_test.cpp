/*
 * Exercises TWaitFm with Qt Test: each slot builds its own window, drives BeginWait and EndWait,
 * and reads the label text and spinner state through the object names the form gives them. The
 * cleanup slot runs after every test, so each test has to leave the window hidden.
 */
#include "ui/catalogue/tests/dialog_test_support.h"
#include "ui/catalogue/wait_form.h"
#include "ui/testing/text_fit.h"

#include <QLabel>
#include <QTest>

namespace {

// Finds the label by the object name the form's constructor passes to Place; a different name
// there makes findChild answer null here.
QString lineShown(TWaitFm& window) {
    return window.findChild<QLabel*>(QStringLiteral("Label1"))->text();
}
bool animating(TWaitFm& window) {
    return window.findChild<TSpinner*>(QStringLiteral("Animate1"))->isRunning();
}

} // namespace

class TWaitFormTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each slot. Comparing with an empty list makes any test that leaves a window shown
    // fail.
    void cleanup() { QCOMPARE(VisibleTopLevelNames(), QStringList()); }

    void showsTheTextWhileTheClientWorks() {
        TWaitFm window;
        QCOMPARE(lineShown(window), QStringLiteral("請稍候"));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        window.BeginWait(QStringLiteral("正在讀取更新訊息"));
        QVERIFY(window.isVisible());
        QVERIFY(animating(window));
        QCOMPARE(lineShown(window), QStringLiteral("正在讀取更新訊息, 請稍後..."));

        // A second call while shown only replaces the text.
        window.BeginWait(QStringLiteral("正在更新"));
        QVERIFY(window.isVisible());
        QCOMPARE(lineShown(window), QStringLiteral("正在更新, 請稍後..."));

        window.EndWait();
        QVERIFY(!window.isVisible());
        QVERIFY(!animating(window));
        // A second EndWait on a window that is already hidden must leave it hidden.
        window.EndWait();
        QVERIFY(!window.isVisible());
    }

    // A translation longer than the Chinese the window was drawn for widens it; the line stays whole.
    void growsForALongLine() {
        TWaitFm window;
        const int designed = window.width();
        window.BeginWait(QStringLiteral("Reading the available updates from the maker's server"));
        // The English line is wider than the label's designed 282 pixels at the form's 16-pixel
        // font, so BeginWait adds the difference to both the label and the window.
        QVERIFY(window.width() > designed);
        QCOMPARE(ClippedTexts(window), QStringList());
        window.EndWait();
    }

    void refusesThePlayersClose() {
        TWaitFm window;
        window.BeginWait(QStringLiteral("正在讀取更新訊息"));
        // Waits until the window is really on screen, so close() and the key click reach a shown
        // window; close() answers false because closeEvent ignores the event.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.close());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        window.EndWait();
    }
};

QTEST_MAIN(TWaitFormTest)
#include "wait_form_test.moc"
