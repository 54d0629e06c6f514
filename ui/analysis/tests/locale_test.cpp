// The windows under a locale that writes a decimal comma: a run's grid and the growth record keep
// their decimal point, as the game shows its numbers and as the copied rows are read back.
#include "engine/tests/decimal_comma_locale.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ostravo;

namespace {

// Qt's default locale, put back when the test ends however it ends.
struct TQtLocaleGuard {
    const QLocale saved;
    ~TQtLocaleGuard() { QLocale::setDefault(saved); }
};

// Reference outputs keep "\n" line ends and an empty species name.
QString Reference(const QString& name) {
    return QString::fromUtf8(TestData(name));
}

} // namespace

class LocaleTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void runAndGrowthRecordKeepTheirDecimalPoint() {
        // Both the C library's locale (printf) and Qt's default locale write "0,5" here.
        ostravo::testing::TDecimalCommaLocale comma;
        if (!comma.Problem().empty())
            QSKIP(qPrintable("not checked: " + QString::fromStdString(comma.Problem())));
        const TQtLocaleGuard restoreQtLocale{QLocale()};
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QLocale().toString(0.5, 'f', 1), QString("0,5"));

        TMessageBoxRecorder boxes;
        TConfigFixture config(QByteArray("[PETS]\n64=石背狼;0;39;40;44;36;30\n"));
        TFrmPet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TMainWindowControls c(window);
        TypeKnownPrediction(c);
        QSignalSpy finished(&window, &TFrmPet::runFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        QVERIFY(boxes.boxes.empty());
        QCOMPARE(c.LB_result->item(0, 1)->text(), QString("153.20"));
        c.N1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), Reference("predict_rows.out").replace("\n", "\r\n"));

        c.LB_result->setCurrentCell(6, 0);
        QString record;
        TWhenModal<TDlgGrow> simulate([&](TDlgGrow& dialog) {
            dialog.CB_Add->setCurrentIndex(1);
            dialog.CB_Break->setCurrentIndex(1);
            dialog.E_Level_T->setText("30");
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            record = dialog.M_Result->toPlainText();
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        });
        QTest::mouseClick(c.Button5, Qt::LeftButton);
        QVERIFY(simulate.acted);
        QVERIFY(boxes.boxes.empty());
        QCOMPARE(record + "\n", Reference("grow_row7.out").replace("[]", "[石背狼]"));

        window.close();
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
