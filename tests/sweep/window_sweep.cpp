// Bad input in every box of the main window and the growth dialog, through the real widgets: each
// run ends with the input-error message or an answer, never with a crash, a freeze or another box.
#include "catalogue/message_boxes.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/main_window.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace ostravo;

namespace {

const std::string InputError = "輸入格式有誤, 請檢查!";
const QString InputErrorStatus = "輸入格式有誤, 請檢查重試!";
const QString NoSolutionStatus = "無解! 請檢查資料!";
constexpr int MixedSpending = 6;

// Species 64 with the grades of a pet whose BP are known: the prediction below gives seven rows.
const QByteArray Catalogue = "[PETS]\n64=石背狼;0;39;40;44;36;30\n";

// Texts that are no number, or no number of 32 bits.
const char* const NotNumbers[] = {"",   "   ", "abc", "+",           "-",          "$",
                                  "0x", " 1 ", "1e3", "12345678901", "2147483648", "-2147483649"};
// Numbers that convert but lie far outside any pet: the run refuses them or answers.
const char* const ExtremeNumbers[] = {"2147483647", "-2147483648", "$7FFFFFFF", "-1", "0"};

const char* const PredictionBoxes[] = {"E_MaxBP", "E_Level", "E_HP",   "E_MP",   "E_AT",   "E_DF",
                                       "E_SP",    "E_HP_B",  "E_MP_B", "E_AT_B", "E_DF_B", "E_SP_B"};

struct TSweepWindow {
    TMessageBoxRecorder boxes;
    TConfigFixture config{Catalogue};
    TFrmPet window;
    TMainWindowControls controls{window};

    // A pet every box of which holds a valid number; in analysis mode it grew from level 5 to 40,
    // spending its points on quickness.
    explicit TSweepWindow(int mode) {
        window.show();
        window.SwitchMode(mode);
        const std::pair<QLineEdit*, const char*> typed[] = {
            {controls.E_HP, "153"}, {controls.E_MP, "138"},  {controls.E_AT, "49"},
            {controls.E_DF, "53"},  {controls.E_SP, "39"},   {controls.E_HP_B, "7"},
            {controls.E_AT_B, "8"}, {controls.E_DF_B, "8"},  {controls.E_SP_B, "7"},
            {controls.E_MP_B, "6"}, {controls.E_Level, "1"}, {controls.E_Level_N, "40"},
        };
        for (const auto& [box, text] : typed)
            box->setText(text);
        if (mode == 1)
            controls.E_Level->setText("5");
    }

    QLineEdit* Box(const QString& name) { return window.findChild<QLineEdit*>(name); }

    // Presses "分析結果" and waits for the run to end however it ends.
    bool Run(int milliseconds = 20000) {
        QSignalSpy finished(&window, &TFrmPet::runFinished);
        QTest::mouseClick(controls.Button1, Qt::LeftButton);
        return !finished.isEmpty() || finished.wait(milliseconds);
    }
};

// One row per mode, box of that mode, and text.
template <std::size_t N> void AddBoxRows(const char* const (&texts)[N]) {
    for (int mode : {0, 1}) {
        QStringList boxes;
        for (const char* box : PredictionBoxes)
            boxes << box;
        if (mode == 1)
            boxes << "E_Level_N";
        for (const QString& box : boxes)
            for (const char* text : texts)
                QTest::addRow("%s %s '%s'", mode == 0 ? "prediction" : "analysis", qPrintable(box), text)
                    << mode << box << QString(text);
    }
}

} // namespace

class WindowSweep : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void textThatIsNoNumber_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        AddBoxRows(NotNumbers);
    }

    void textThatIsNoNumber() {
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TSweepWindow f(mode);
        f.Box(box)->setText(text);
        QVERIFY(f.Run());
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(f.boxes.boxes[0].text, InputError);
        QCOMPARE(f.boxes.boxes[0].flags, MB_ICONERROR);
        QCOMPARE(f.controls.InfoPanel->text(), InputErrorStatus);
        QVERIFY(f.controls.Button1->isEnabled());
    }

    void numberFarOutsideAnyPet_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        AddBoxRows(ExtremeNumbers);
    }

    void numberFarOutsideAnyPet() {
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TSweepWindow f(mode);
        f.controls.CB_AddPoint->setCurrentIndex(MixedSpending);
        f.Box(box)->setText(text);
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(f.Run(), "the run did not end within 20 s");
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("the run took %1 ms").arg(clock.elapsed())));
        // Refused as bad input, or answered with rows or the no-solution text.
        if (f.boxes.boxes.empty()) {
            QVERIFY(f.controls.InfoPanel->isHidden() || f.controls.InfoPanel->text() == NoSolutionStatus);
        } else {
            QCOMPARE(int(f.boxes.boxes.size()), 1);
            QCOMPARE(f.boxes.boxes[0].text, InputError);
            QCOMPARE(f.controls.InfoPanel->text(), InputErrorStatus);
        }
    }

    // Mixed spending over thousands of levels: the window answers in good time, or refuses stats that
    // leave the calculator's 32-bit arithmetic. The stats are those of a pet of species 64 built
    // forward through the growth model (drops 1, random points 2, add points spread evenly).
    void farAboveTheCatchLevelInMixedSpending_data() {
        QTest::addColumn<QString>("currentLevel");
        QTest::addColumn<QString>("stats");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("3,000 levels") << "3001"
                                      << "91310,80779,20091,23120,13287"
                                      << "rows";
        QTest::newRow("10,000 levels") << "10001"
                                       << "304005,268939,66854,76939,44199"
                                       << "input error";
        QTest::newRow("3,000 levels, stats of level 144") << "3001"
                                                          << "4493,4002,1003,1152,669"
                                                          << "no solution";
        QTest::newRow("the 32-bit limit") << "2147483647"
                                          << "4493,4002,1003,1152,669"
                                          << "input error";
    }

    void farAboveTheCatchLevelInMixedSpending() {
        QFETCH(QString, currentLevel);
        QFETCH(QString, stats);
        QFETCH(QString, outcome);
        TSweepWindow f(1);
        f.controls.CB_AddPoint->setCurrentIndex(MixedSpending);
        f.controls.CB_BPList->setChecked(false);
        f.controls.E_Level->setText("1");
        f.controls.E_Level_N->setText(currentLevel);
        const QStringList values = stats.split(',');
        const std::array<QLineEdit*, 5> boxes = {f.controls.E_HP, f.controls.E_MP, f.controls.E_AT,
                                                 f.controls.E_DF, f.controls.E_SP};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(values[int(i)]);
        QElapsedTimer clock;
        clock.start();
        // Weighing every explanation of a long mixed run is a tight loop that the sanitized builds,
        // unoptimised and instrumented, run many times slower.
#ifdef OSTRAVO_SANITIZED_BUILD
        constexpr int leeway = 20;
#else
        constexpr int leeway = 1;
#endif
        QVERIFY(f.Run(20000 * leeway));
        QVERIFY2(clock.elapsed() < 5000 * leeway,
                 qPrintable(QString("the run took %1 ms").arg(clock.elapsed())));
        if (outcome == "input error") {
            QCOMPARE(int(f.boxes.boxes.size()), 1);
            QCOMPARE(f.boxes.boxes[0].text, InputError);
        } else {
            QVERIFY(f.boxes.boxes.empty());
            if (outcome == "rows")
                QVERIFY(f.controls.LB_result->rowCount() > 0 && f.controls.InfoPanel->isHidden());
            else
                QCOMPARE(f.controls.InfoPanel->text(), NoSolutionStatus);
        }
    }

    // The growth dialog's target level: a record is at most 10,000 levels long, and every other text
    // gets the dialog's own settings message while the memo keeps its last record.
    void growthTargetLevel_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        const QString tooFar = "參數設定有誤!\n記錄範圍最多 10000 級, 請把目標等級設在 10001 以下!";
        const QString bad = "參數設定有誤!";
        struct {
            const char* name;
            const char* target;
            QString message;
        } const rows[] = {
            {"32-bit limit", "2147483647", tooFar},
            {"hex limit", "$7FFFFFFF", tooFar},
            {"one level too far", "10002", tooFar},
            {"the last level allowed", "10001", ""},
            {"below the catch level", "-2147483648", ""},
            {"11 digits", "12345678901", bad},
            {"blanks", "   ", bad},
            {"letters", "abc", bad},
            {"sign alone", "-", bad},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString(row.target) << row.message;
    }

    void growthTargetLevel() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        TSweepWindow f(0);
        QVERIFY(f.Run());
        QCOMPARE(f.controls.LB_result->rowCount(), 7);
        f.controls.LB_result->setCurrentCell(0, 0);

        QString shown;
        QString memo;
        qint64 recordMs = 0;
        TWhenModal<TDlgGrow> simulate([&](TDlgGrow& dialog) {
            dialog.M_Result->setPlainText("earlier record");
            dialog.E_Level_T->setText(target);
            TWhenModal<QMessageBox> answer([&](QMessageBox& box) {
                shown = box.text();
                box.accept();
            });
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            recordMs = clock.elapsed();
            memo = dialog.M_Result->toPlainText();
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
        });
        QTest::mouseClick(f.controls.Button5, Qt::LeftButton);

        QCOMPARE(shown, message);
        if (message.isEmpty()) {
            QVERIFY(memo != "earlier record");
            QVERIFY2(recordMs < 5000, qPrintable(QString("the record took %1 ms").arg(recordMs)));
        } else {
            QCOMPARE(memo, QString("earlier record"));
        }
        QVERIFY(f.boxes.boxes.empty());
    }
};

QTEST_MAIN(WindowSweep)
#include "window_sweep.moc"
