// The main analysis window, driven through its real widgets on the offscreen platform.
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "engine/analysis.h"
#include "engine/prediction.h"
#include "ui/analysis/diagnosis_panel.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>

using namespace ostravo;

namespace {

// Appended to each mode's window title; startsInPredictionMode and
// modeSwitchMovesBoxesAndTellsTheHost check both titles end with it.
const QString Credit = " - Ostravo 團隊製作";
// Text of the error box for any input the window refuses. It is a std::string because the recorded
// boxes keep their text as std::string, so QCOMPARE needs the same type.
const std::string InputError = "輸入格式有誤, 請檢查!";
// Status bar text after a refused run. It differs from the box text only in its ending, so a test
// can tell which of the two it is reading.
const QString InputErrorStatus = "輸入格式有誤, 請檢查重試!";
// The box raised when no species is set: the input error line, then a second line asking for a
// species. withoutSpeciesRunsAndRowActionsSaySo expects it for a run, for 二次分析 and for 模擬成長 alike.
const std::string NoSpeciesError = "輸入格式有誤, 請檢查!\n尚未選擇寵物, 請先指定一種寵物!";
// Refusal of a row action when the grid shows no prediction rows: before any run, or after a run
// that failed, found nothing or was cancelled.
const std::string NoRowText = "請選取一條結果進行二次分析!";
// Refusal of a row action when the rows on show come from analysis mode, even after switching back
// to prediction.
const std::string AnalysisRowText = "分析模式的結果不能二次分析或模擬成長, 請選取預測模式的結果。";

// A catalogue whose species 64 has the given grades "vit;str;tgh;qui;mgc", beside two others.
QByteArray CatalogueWith64(const char* grades) {
    // Three species in families 0 and 1, with species 64 between 12 and 101. For example
    // CatalogueWith64("39;40;44;36;30") gives species 64 a grade sum of 39+40+44+36+30 = 189, and
    // species 12 has 22+27+18+30+10 = 107. choosingASpecies checks both sums in E_MaxBP.
    return QByteArray("[PETS]\n12=赤紋山貓;0;22;27;18;30;10\n64=石背狼;0;") + grades +
           "\n101=霧骨行者;1;24;22;25;18;20\n";
}

// Reference outputs keep "\n" line ends and an empty species name.
QString Reference(const QString& name) {
    // TestData returns raw bytes. They are decoded as UTF-8 because the reference files hold
    // Chinese text that is compared with widget and box text.
    return QString::fromUtf8(TestData(name));
}
// Used where a reference was written with no species name but the window names species 64.
QString WithSpeciesName(QString text) {
    // QString::replace changes every "[]" in the text, so all lines of a multi-line reference get
    // the name.
    return text.replace("[]", "[石背狼]");
}

// The members are built in the order they are declared: the recorder and the configuration exist
// before the window, and the controls are built last from *window. They are destroyed in reverse
// order, so the window is gone before the configuration and the recorder are.
struct TWindowFixture {
    // Holds the boxes the window raised, each with its text, flags and caption. Tests clear it
    // when they want to count only later boxes.
    TMessageBoxRecorder boxes;
    // Puts the given configuration text in place for the fixture's lifetime.
    TConfigFixture config;
    // The window is made once the configuration is in place: it loads the catalogue when created.
    std::unique_ptr<TFrmPet> window;
    // Pointers to the window's named widgets. They are taken once, so they stay valid only while
    // window lives.
    TMainWindowControls controls;

    // makeWindow lets a test use a subclass, such as a gated or failing window. A null function
    // gives a plain TFrmPet. The default catalogue is the shared config.ini test data.
    explicit TWindowFixture(const QByteArray& configText = TestData("config.ini"),
                            const std::function<std::unique_ptr<TFrmPet>()>& makeWindow = nullptr)
        : config(configText), window(makeWindow ? makeWindow() : std::make_unique<TFrmPet>()),
          controls(*window) {
        // Showing the window and waiting until it is exposed matters: many checks read visibility,
        // geometry and focus, which a hidden window does not have.
        window->show();
        // A constructor cannot report a test failure through QVERIFY, so an unexposed window
        // aborts the whole test program instead.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }

    // Types each text into its box in the order listed, so the order of a list is the order the
    // window sees the keystrokes.
    void Type(std::initializer_list<std::pair<QLineEdit*, const char*>> entries) {
        for (const auto& [box, text] : entries)
            TypeInto(box, text);
    }

    // Presses "分析結果" (or does what else starts a run) and waits until the run has ended, however it
    // ended.
    bool Run(const std::function<void()>& start = nullptr) {
        // The spy is created before the run is started. A run that ends inside the click itself,
        // such as one refused for its input, is then still counted.
        QSignalSpy finished(window.get(), &TFrmPet::runFinished);
        // A caller-supplied start replaces the button click, as when a diagnosis suggestion starts
        // the run.
        if (start)
            start();
        else
            QTest::mouseClick(controls.Button1, Qt::LeftButton);
        // wait only sees signals emitted after it is called. The isEmpty check lets a run that
        // already ended count as finished instead of waiting out the 60-second limit.
        return !finished.isEmpty() || finished.wait(60000);
    }

    // The grid as the copy-all item copies it.
    QString CopyAll() {
        // N1 is the copy-all item of the grid's menu. Triggering it writes every row to the
        // clipboard with "\r\n" line ends, which WithCrLf matches on the reference side.
        controls.N1->trigger();
        return QGuiApplication::clipboard()->text();
    }

    // The analysis pet of the reference rows, caught at level 32 and now 44, in analysis mode with
    // the given add-point choice.
    void TypeKnownAnalysis(int addPointMode) {
        // Button6 switches modes. This relies on the window starting in prediction mode, as every
        // fresh window does, so one click reaches analysis.
        QTest::mouseClick(controls.Button6, Qt::LeftButton);
        // The add-point choice is the caller's. The reference analysis rows use index 2, and
        // resultCellsShowTheirWholeText uses 6.
        controls.CB_AddPoint->setCurrentIndex(addPointMode);
        // In analysis mode the main boxes hold the stats at the current level, 44 here.
        Type({{controls.E_HP, "1308"},
              {controls.E_MP, "1072"},
              {controls.E_AT, "174"},
              {controls.E_DF, "294"},
              {controls.E_SP, "169"}});
        // In analysis mode the _B boxes hold the stats at the catch level, 32 here. The values are
        // listed by box, not by screen order.
        Type({{controls.E_HP_B, "973"},
              {controls.E_AT_B, "811"},
              {controls.E_DF_B, "137"},
              {controls.E_SP_B, "202"},
              {controls.E_MP_B, "132"}});
        // The current level must be above the catch level, or the run is refused, as inputErrors
        // shows with 5 and 5.
        Type({{controls.E_Level, "32"}, {controls.E_Level_N, "44"}});
    }

    // A stats-only prediction of species 64 caught at level 1, with its attack typed 10 too high: the
    // run finds no row.
    void TypeAttackTooHigh() {
        // Stats at catch level 1 with an attack of 48. The diagnosis later suggests 26–38, and 38
        // gives three rows.
        Type({{controls.E_HP, "98"},
              {controls.E_MP, "75"},
              {controls.E_AT, "48"},
              {controls.E_DF, "39"},
              {controls.E_SP, "33"},
              {controls.E_Level, "1"}});
        // CB_BPList starts checked, so this click unchecks it. The run then needs no BP boxes.
        QTest::mouseClick(controls.CB_BPList, Qt::LeftButton);
    }

    // The prediction of a pet caught at level 1 with its BP known: seven rows.
    void RunKnownPrediction() {
        // The typing is shared with the locale test through the support header. The run must then
        // end within Run's 60-second wait.
        TypeKnownPrediction(controls);
        // QVERIFY in a helper returns only from the helper. The calling test carries on, and its
        // next checks on the grid report the failure.
        QVERIFY(Run());
    }
};

// Clipboard text uses "\r\n" line ends, while the reference files use "\n".
QString WithCrLf(QString text) {
    return text.replace("\n", "\r\n");
}

// While closed, the gate holds every run of a TWindowWithGatedRuns before its search, until the gate
// opens, the run is cancelled or ten seconds pass. It is relaxed on purpose: it orders nothing between
// the test and the worker, so ThreadSanitizer judges the worker's reads as it would without the gate.
std::atomic<bool> gateClosed{false};

// Closes the gate for its lifetime. The destructor reopens it, so a test that returns early
// through a failed check does not leave later tests' runs held for ten seconds.
struct TGateClosed {
    TGateClosed() { gateClosed.store(true, std::memory_order_relaxed); }
    ~TGateClosed() { Open(); }
    // Lets a test release the held run before the guard goes out of scope.
    void Open() { gateClosed.store(false, std::memory_order_relaxed); }
};

// The real calculator of a mode, held at the gate.
template <typename TCalc> class TGatedCalc : public TCalc {
  protected:
    // Both search entry points are held before the real search, so whichever one the run's inputs
    // select waits at the gate.
    void SearchWithoutInitial(const TRunContext& run) override {
        Hold();
        TCalc::SearchWithoutInitial(run);
    }
    void SearchWithInitial(const TRunContext& run) override {
        Hold();
        TCalc::SearchWithInitial(run);
    }

  private:
    // Polls the gate every millisecond for at most 10000 ms. While it waits it reports a progress
    // of 0.25 each time, which the tests wait for as "25%" in the status bar before cancelling or
    // closing.
    void Hold() {
        QElapsedTimer waited;
        waited.start();
        while (gateClosed.load(std::memory_order_relaxed) && waited.elapsed() < 10000) {
            // this-> is needed because Progress belongs to the dependent base TCalc. Without it,
            // two-phase name lookup would not find the member.
            this->Progress(0.25);
            QThread::msleep(1);
        }
    }
};

// Mode 0 (prediction) gets the TOtherOstravo calculator and any other mode gets TDownOstravo, each
// wrapped so its search waits at the gate.
class TWindowWithGatedRuns : public TFrmPet {
  protected:
    std::unique_ptr<TOstravo> CreateCalculator(std::int32_t mode) override {
        if (mode == 0)
            return std::make_unique<TGatedCalc<TOtherOstravo>>();
        return std::make_unique<TGatedCalc<TDownOstravo>>();
    }
};

// Plain factory with the signature TWindowFixture's makeWindow takes.
std::unique_ptr<TFrmPet> MakeGatedWindow() {
    return std::make_unique<TWindowWithGatedRuns>();
}

// A prediction whose search fails in a way no input check foresaw: a standard exception, or anything
// else.
bool throwStandard = true;

// A prediction calculator whose two search entry points both fail at once, before any result is
// produced.
class TFailingPrediction : public TOtherOstravo {
  protected:
    void SearchWithoutInitial(const TRunContext& /*run*/) override { Fail(); }
    void SearchWithInitial(const TRunContext& /*run*/) override { Fail(); }

  private:
    // The std::runtime_error's message is shown after "計算中發生意外錯誤: ". An int is no std::exception,
    // so that case shows the message with "!" and no detail, as the two data rows expect.
    static void Fail() {
        if (throwStandard)
            throw std::runtime_error("grade table missing");
        throw 7;
    }
};

// Only prediction runs fail. Other modes get the base class's own calculator, so the same window
// can afterwards run an analysis to show it still takes runs.
class TWindowWithFailingRuns : public TFrmPet {
  protected:
    std::unique_ptr<TOstravo> CreateCalculator(std::int32_t mode) override {
        if (mode == 0)
            return std::make_unique<TFailingPrediction>();
        return TFrmPet::CreateCalculator(mode);
    }
};

// An analysis in mixed spending with the defence typed 24 too low, whose diagnosis takes about a fifth
// of a second.
void TypeTheSlowlyDiagnosedPet(TWindowFixture& f) {
    // The controls are read through the fixture so the helper types into the same window the test
    // later runs.
    const TMainWindowControls& c = f.controls;
    // One click takes a fresh window from prediction to analysis mode.
    QTest::mouseClick(c.Button6, Qt::LeftButton);
    // Index 6 of the add-point box is the mixed spending the comment above names.
    c.CB_AddPoint->setCurrentIndex(6);
    // Current stats at level 67. The defence of 356 is the one the comment calls 24 too low.
    f.Type({{c.E_HP, "1125"}, {c.E_MP, "1054"}, {c.E_AT, "246"}, {c.E_DF, "356"}, {c.E_SP, "190"}});
    // Catch-level stats go into the _B boxes, as analysis mode expects.
    f.Type({{c.E_HP_B, "642"}, {c.E_AT_B, "598"}, {c.E_DF_B, "149"}, {c.E_SP_B, "225"}, {c.E_MP_B, "111"}});
    // Catch level 38 and current level 67. The grade sum of this test's species is 17+17+35+18+17
    // = 104.
    f.Type({{c.E_Level, "38"}, {c.E_Level_N, "67"}});
}

// 模擬成長 on the grid's current row, up to level 30 with the second add-point and break choices: the
// record the dialog shows.
QString GrowthRecordOfTheCurrentRow(const TMainWindowControls& c) {
    // Filled inside the modal callback and returned empty if no growth dialog opened.
    QString record;
    // The watcher is set before the click because the modal dialog blocks the click until it
    // closes. The callback has to act while the dialog is up.
    TWhenModal<QWidget> simulate([&](QWidget& modal) {
        // Any modal may be caught. The cast makes sure it is the growth dialog before its widgets
        // are used.
        auto* dialog = qobject_cast<TDlgGrow*>(&modal);
        // A failed QVERIFY returns only from the lambda; the test sees the failure through the
        // empty record.
        QVERIFY(dialog);
        // The second add-point choice and the second break choice, as the reference growth record
        // was made.
        dialog->CB_Add->setCurrentIndex(1);
        dialog->CB_Break->setCurrentIndex(1);
        // Grows up to level 30.
        dialog->E_Level_T->setText("30");
        // Button1 runs the simulation. The record is read only after this click, once M_Result
        // holds the text.
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        // Read before the dialog closes, while its widgets still hold the result.
        record = dialog->M_Result->toPlainText();
        // Button2 closes the dialog, which lets the Button5 click below return.
        QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    });
    // Button5 (模擬成長) acts on the grid's current row, which the caller has set.
    QTest::mouseClick(c.Button5, Qt::LeftButton);
    // Holds the dialog's text without a final line end; callers add "\n" before comparing with the
    // reference.
    return record;
}

} // namespace

// QTEST_MAIN runs each private slot as a test, in the order declared, with cleanup after each.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Fails any test that leaves a top-level window or dialog visible, so a leaked modal is caught
    // where it started.
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    // The window as first built, before any input.
    void startsInPredictionMode() {
        TWindowFixture f;
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        // The title and size differ per mode; the analysis values come in
        // modeSwitchMovesBoxesAndTellsTheHost.
        QCOMPARE(w.windowTitle(), "Tavrel Version 1.00.000" + Credit);
        // Mode() and the global CurrentMode are checked together because both must follow a
        // switch.
        QCOMPARE(w.Mode(), 0);
        QCOMPARE(CurrentMode, 0);
        QCOMPARE(w.height(), 418);
        QCOMPARE(w.width(), 566);
        // In prediction mode the third column names the five attributes whose BP the boxes take;
        // analysis renames them.
        const QLabel* thirdColumn[5] = {c.Label9, c.Label10, c.Label11, c.Label12, c.Label13};
        const char* attributes[5] = {"體力", "力量", "強度", "速度", "魔法"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(thirdColumn[i]->text(), QString(attributes[i]));
        QCOMPARE(c.Label2->text(), QString("入手五圍資料"));
        QCOMPARE(c.Label8->text(), QString("寵物BP分佈"));
        QCOMPARE(c.CB_BPList->text(), QString("已知寵物BP分佈"));
        QCOMPARE(c.CB_AddPoint->currentText(), QString("速度"));
        QCOMPARE(c.E_Level->text(), QString("1"));
        // The catch level box belongs to Panel1 in prediction mode and moves to Panel3 in
        // analysis, at a different position.
        QCOMPARE(c.E_Level->parentWidget(), c.Panel1);
        QCOMPARE(c.E_Level->pos(), QPoint(103, 84));
        QVERIFY(c.Button2->isVisible());
        QVERIFY(c.Button5->isVisible());
        // E_Level_N, the current level, is used only in analysis mode and hidden here.
        QVERIFY(!c.E_Level_N->isVisible());
        // Button1's vertical place is checked because the layout shifts when modes switch.
        QCOMPARE(c.Button1->y(), 336);
        QVERIFY(c.InfoPanel->isVisible());
        QVERIFY(c.InfoPanel->text().startsWith("看清各個輸入框"));
        QCOMPARE(c.LB_result->horizontalHeaderItem(0)->text(), QString("掉檔"));
        QCOMPARE(c.LB_result->horizontalHeaderItem(12)->text(), QString("備註"));
    }

    // Which species a fresh window picks, with the name and grade sum it shows.
    void startSpecies_data() {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gradeSum");
        // config.ini holds species 64, which is picked whatever else the catalogue lists.
        QTest::newRow("species 64") << TestData("config.ini") << "石背狼"
                                    << "100";
        // Species 101 comes before 12 in the file, yet 12 is expected. So "the first" here is not
        // the file's order. 22+27+18+30+10 = 107.
        QTest::newRow("no species 64: the first")
            << QByteArray("[PETS]\n101=霧骨行者;1;24;22;25;18;20\n12=赤紋山貓;0;22;27;18;30;10\n")
            << "赤紋山貓"
            << "107";
        // An empty catalogue leaves both boxes empty rather than showing a sum of 0.
        QTest::newRow("empty catalogue") << QByteArray("[PETS]\n") << ""
                                         << "";
    }

    // Only the species name and the grade sum box are checked; nothing is run.
    void startSpecies() {
        QFETCH(QByteArray, catalogue);
        QFETCH(QString, name);
        QFETCH(QString, gradeSum);
        TWindowFixture f(catalogue);
        QCOMPARE(f.controls.CE_Pet->text(), name);
        QCOMPARE(f.controls.E_MaxBP->text(), gradeSum);
    }

    // With no species, every action that needs one raises the same error box.
    void withoutSpeciesRunsAndRowActionsSaySo() {
        TWindowFixture f(QByteArray("[PETS]\n"));
        const TMainWindowControls& c = f.controls;
        // Valid stats are typed so the species is the only thing missing.
        f.Type({{c.E_HP, "153"}, {c.E_MP, "138"}, {c.E_AT, "49"}, {c.E_DF, "53"}, {c.E_SP, "39"}});
        // Unchecked so the empty BP boxes cannot be the reason for the refusal.
        c.CB_BPList->setChecked(false);
        QVERIFY(f.Run());
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QTest::mouseClick(c.Button5, Qt::LeftButton);
        // Three boxes in all: one for the run, one for 二次分析 and one for 模擬成長.
        QCOMPARE(int(f.boxes.boxes.size()), 3);
        for (const auto& box : f.boxes.boxes) {
            QCOMPARE(box.text, NoSpeciesError);
            QCOMPARE(box.flags, MB_ICONERROR);
        }
        QCOMPARE(c.InfoPanel->text(), InputErrorStatus);
    }

    // Both host callbacks are set so the test can see the order of calls and the size change
    // reported.
    void modeSwitchMovesBoxesAndTellsTheHost() {
        TWindowFixture f;
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        QStringList calls;
        // OnModeSwitching must be called with the window itself as the sender.
        w.OnModeSwitching = [&](QObject* sender) { calls << (sender == &w ? "switching" : "wrong sender"); };
        w.OnModeSwitched = [&](QObject* sender, QPoint& change) {
            calls << QString("switched %1 %2 %3").arg(int(sender == &w)).arg(change.x()).arg(change.y());
        };

        QTest::mouseClick(c.Button6, Qt::LeftButton);
        // The change reported is the height difference: 418 to 442 is +24, reported as (0, 24).
        QCOMPARE(calls, QStringList({"switching", "switched 1 0 24"}));
        QCOMPARE(w.Mode(), 1);
        QCOMPARE(CurrentMode, 1);
        QCOMPARE(w.windowTitle(), "Corvane Version 1.00.000" + Credit);
        QCOMPARE(w.height(), 442);
        QCOMPARE(c.Label9->text(), QString("生命"));
        QCOMPARE(c.Label13->text(), QString("敏捷"));
        QCOMPARE(c.Label8->text(), QString("入手五圍資料"));
        QVERIFY(!c.Button2->isVisible());
        QVERIFY(!c.Button5->isVisible());
        QVERIFY(c.E_Level_N->isVisible());
        // In analysis mode the species checkbox is greyed and the grade sum box is read-only.
        QVERIFY(!c.CB_SelectPet->isEnabled());
        QVERIFY(c.E_MaxBP->isReadOnly());
        // The catch level box is moved into Panel3, at (87, 152) instead of (103, 84).
        QCOMPARE(c.E_Level->parentWidget(), c.Panel3);
        QCOMPARE(c.E_Level->pos(), QPoint(87, 152));
        QCOMPARE(c.GroupBox2->y(), 212);

        // The catch-level stats travel with the mode; the current stats are overwritten.
        f.Type({{c.E_HP, "900"}, {c.E_HP_B, "100"}, {c.E_AT_B, "30"}});
        // Back to prediction: the header comment's rule on which stats travel is checked below.
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        // The second switch reports -24, undoing the earlier height change.
        QCOMPARE(calls.mid(2), QStringList({"switching", "switched 1 0 -24"}));
        QCOMPARE(w.windowTitle(), "Tavrel Version 1.00.000" + Credit);
        QCOMPARE(w.height(), 418);
        // The catch-level boxes map by screen place: HP_B goes to E_HP and AT_B goes to E_MP, as
        // 100 and 30 show. The current HP of 900 is dropped.
        QCOMPARE(c.E_HP->text(), QString("100"));
        QCOMPARE(c.E_MP->text(), QString("30"));
        for (QLineEdit* box : {c.E_HP_B, c.E_AT_B, c.E_DF_B, c.E_SP_B, c.E_MP_B})
            QVERIFY(box->text().isEmpty());

        // Switching to analysis again carries the prediction stats back into the _B boxes and
        // empties the main boxes.
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        QCOMPARE(c.E_HP_B->text(), QString("100"));
        QCOMPARE(c.E_AT_B->text(), QString("30"));
        for (QLineEdit* box : {c.E_HP, c.E_MP, c.E_AT, c.E_DF, c.E_SP})
            QVERIFY(box->text().isEmpty());
    }

    // CB_Special fixes the catch level at 1.
    void catchLevelLock() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        // A level other than 1 is typed first, so the forced value can be seen.
        c.E_Level->setText("5");
        // The click checks the box: the level is set to "1", and the box and Label14 are greyed.
        QTest::mouseClick(c.CB_Special, Qt::LeftButton);
        QCOMPARE(c.E_Level->text(), QString("1"));
        QVERIFY(!c.E_Level->isEnabled());
        QVERIFY(!c.Label14->isEnabled());
        // Unchecking enables them again but keeps "1"; the earlier "5" does not come back.
        QTest::mouseClick(c.CB_Special, Qt::LeftButton);
        QVERIFY(c.E_Level->isEnabled());
        QVERIFY(c.Label14->isEnabled());
        QCOMPARE(c.E_Level->text(), QString("1"));
    }

    // Each checkbox greys the boxes it governs.
    void checkBoxesEnableTheirBoxes() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        // Unchecking BP known greys the third-column labels and the BP boxes.
        QTest::mouseClick(c.CB_BPList, Qt::LeftButton);
        for (QWidget* control : std::initializer_list<QWidget*>{c.Label9, c.Label13, c.E_HP_B, c.E_MP_B})
            QVERIFY(!control->isEnabled());
        // Unchecking the species box greys the species name and enables SpeedButton1, the chooser.
        QTest::mouseClick(c.CB_SelectPet, Qt::LeftButton);
        QVERIFY(!c.CE_Pet->isEnabled());
        QVERIFY(c.SpeedButton1->isEnabled());
    }

    // Enter moves focus in screen order, skipping boxes hidden in the current mode.
    void enterMovesToTheNextBox_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("analysis: current stats to current level") << 1 << "E_SP"
                                                                  << "E_Level_N";
        // E_Level_N is hidden in prediction mode, so Enter from E_SP skips past it to E_HP_B.
        QTest::newRow("prediction: past the hidden level box") << 0 << "E_SP"
                                                               << "E_HP_B";
        // HP_B is followed on screen by AT_B, not by MP_B as the names would suggest.
        QTest::newRow("prediction: down the screen, not by name") << 0 << "E_HP_B"
                                                                  << "E_AT_B";
        QTest::newRow("analysis: catch level last in its panel") << 1 << "E_MP_B"
                                                                 << "E_Level";
    }

    // Sends Return to a box and checks where the focus lands.
    void enterMovesToTheNextBox() {
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        TWindowFixture f;
        TFrmPet& w = *f.window;
        w.SwitchMode(mode);
        // Focus changes only reach an active window, so the test waits for activation first.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* box = w.findChild<QLineEdit*>(from);
        box->setFocus();
        // QTRY_ polls because focus is set through events, not at once.
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w.findChild<QWidget*>(to));
    }

    // Each row spoils one box of otherwise valid input.
    void inputErrors_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // In analysis the current level must exceed the catch level; 5 against the catch level of
        // 5 does not.
        QTest::newRow("analysis: current level not above the catch level") << 1 << "E_Level_N"
                                                                           << "5";
        // With BP known, an empty BP box is refused.
        QTest::newRow("empty BP box with BP known") << 0 << "E_MP_B"
                                                    << "";
        QTest::newRow("letters in a stat") << 0 << "E_AT"
                                           << "4a";
        // 3000000 × 1000 = 3,000,000,000, which is above the 32-bit maximum of 2,147,483,647.
        QTest::newRow("BP times 1000 beyond 32 bits") << 0 << "E_HP_B"
                                                      << "3000000";
    }

    // Valid input in every box, then one box replaced by the row's text.
    void inputErrors() {
        QFETCH(int, mode);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TWindowFixture f;
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        w.SwitchMode(mode);
        f.Type({{c.E_HP, "153"}, {c.E_MP, "138"}, {c.E_AT, "49"}, {c.E_DF, "53"}, {c.E_SP, "39"}});
        f.Type({{c.E_HP_B, "7"}, {c.E_AT_B, "8"}, {c.E_DF_B, "8"}, {c.E_SP_B, "7"}, {c.E_MP_B, "6"}});
        f.Type({{c.E_Level, "5"}, {c.E_Level_N, "40"}});
        w.findChild<QLineEdit*>(box)->setText(text);
        // The refused run still ends through runFinished, which Run waits for.
        QVERIFY(f.Run());
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(f.boxes.boxes[0].text, InputError);
        QCOMPARE(f.boxes.boxes[0].flags, MB_ICONERROR);
        // The caption names the mode's program.
        QCOMPARE(f.boxes.boxes[0].caption, std::string(mode == 0 ? "Tavrel" : "Corvane"));
        QCOMPARE(c.InfoPanel->text(), InputErrorStatus);
        QVERIFY(c.InfoPanel->isVisible());
        // A refused run leaves the grid with one row, not zero.
        QCOMPARE(c.LB_result->rowCount(), 1);
        // The player is taken to the box at fault, its text selected for retyping.
        auto* wrong = w.findChild<QLineEdit*>(box);
        // The window moves the focus to the box it refused.
        QCOMPARE(w.focusWidget(), wrong);
        // All of the box's text is selected, so typing replaces it.
        QCOMPARE(wrong->selectedText(), wrong->text());
    }

    // The two kinds of escaping failure and the box each gives.
    void unexpectedFailureOfTheWorkerIsAFailedRun_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("text");
        QTest::newRow("std::exception")
            << true << QString::fromStdString(InputError) + "\n計算中發生意外錯誤: grade table missing";
        QTest::newRow("anything else")
            << false << QString::fromStdString(InputError) + "\n計算中發生意外錯誤!";
    }

    // The worker's last resort: a failure that escapes the search ends the run, not the program, and
    // the window takes the next run.
    void unexpectedFailureOfTheWorkerIsAFailedRun() {
        // The flag lives outside the window, so it is set before the run and restored after.
        QFETCH(bool, standard);
        QFETCH(QString, text);
        throwStandard = standard;
        // The scope guard restores the flag even when a failed check returns early, keeping later
        // tests on the standard exception.
        const auto restore = qScopeGuard([] { throwStandard = true; });
        // Only the failing window's prediction mode throws; the grades are those the reference
        // analysis rows need.
        TWindowFixture f(CatalogueWith64("48;13;28;28;30"),
                         [] { return std::make_unique<TWindowWithFailingRuns>(); });
        const TMainWindowControls& c = f.controls;
        f.RunKnownPrediction();
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(QString::fromStdString(f.boxes.boxes[0].text), text);
        QCOMPARE(f.boxes.boxes[0].flags, MB_ICONERROR);
        QCOMPARE(c.InfoPanel->text(), InputErrorStatus);
        // An escaping failure counts as Refused, like a refused input, not as a crash or a
        // cancellation.
        QCOMPARE(f.window->LastRunOutcome(), TFrmPet::TRunOutcome::Refused);
        // The run is over and Button1 is enabled again, so the window takes a new run.
        QVERIFY(!f.window->IsRunning());
        QVERIFY(c.Button1->isEnabled());

        // A normal analysis in the same window must still give the reference rows.
        f.TypeKnownAnalysis(2);
        QVERIFY(f.Run());
        // Still one box: the successful analysis adds none.
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("analyze_rows.out")));
    }

    // Empty BP boxes are refused only while BP known is checked.
    void emptyBpBoxesFailUnlessBpUnknown() {
        TWindowFixture f(CatalogueWith64("29;33;15;11;54"));
        const TMainWindowControls& c = f.controls;
        // Stats only; the BP boxes stay empty.
        f.Type({{c.E_HP, "108"}, {c.E_MP, "158"}, {c.E_AT, "42"}, {c.E_DF, "35"}, {c.E_SP, "28"}});
        QVERIFY(f.Run());
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(f.boxes.boxes[0].text, InputError);

        // Unchecking BP known lets the same input run.
        QTest::mouseClick(c.CB_BPList, Qt::LeftButton);
        QVERIFY(f.Run());
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        // A run with rows hides the status panel.
        QVERIFY(!c.InfoPanel->isVisible());
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("predict_without_bp_rows.out")));
    }

    // The grid's menu items follow whether there are rows.
    void predictionRunShowsAndCopiesTheRows() {
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        // aboutToShow is emitted by hand, since that is when the menu enables or greys its items.
        emit c.PopupMenu1->aboutToShow();
        // Before a run, both copy items are greyed.
        QVERIFY(!c.C1->isEnabled());
        QVERIFY(!c.N1->isEnabled());

        f.RunKnownPrediction();
        QVERIFY(f.boxes.boxes.empty());
        QVERIFY(!c.InfoPanel->isVisible());
        QCOMPARE(c.LB_result->rowCount(), 7);
        // Column 11 holds each row's chance as a percentage.
        QCOMPARE(c.LB_result->item(0, 11)->text(), QString("11.66%"));
        emit c.PopupMenu1->aboutToShow();
        QVERIFY(c.C1->isEnabled());
        QVERIFY(c.N1->isEnabled());
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("predict_rows.out")));

        // C1 copies only the current row: the third reference line with "\r\n".
        c.LB_result->setCurrentCell(2, 0);
        c.C1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 WithCrLf(Reference("predict_rows.out").split('\n')[2] + "\n"));
    }

    void analysisRunShowsTheRows() {
        TWindowFixture f(CatalogueWith64("48;13;28;28;30"));
        f.TypeKnownAnalysis(2);
        QVERIFY(f.Run());
        QVERIFY(f.boxes.boxes.empty());
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("analyze_rows.out")));
    }

    // A run refused for its input never starts: the status bar behind the error box does not say it
    // is computing.
    void aRefusedRunNeverSaysItIsComputing() {
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        // A letter in a stat box refuses the run.
        f.Type({{c.E_HP, "x"}});
        QStringList statusBehindBoxes;
        // The handler replaces box display for this run and answers IDOK, as a click on OK would.
        ostravo::SetMessageBoxHandler(
            [&statusBehindBoxes, &c](const std::string&, const std::string&, unsigned) {
                statusBehindBoxes << c.InfoPanel->text();
                return ostravo::IDOK;
            });
        QVERIFY(f.Run());
        // Put back before the checks, so a failed check does not leave the handler for later
        // tests.
        ostravo::SetMessageBoxHandler({});
        QCOMPARE(statusBehindBoxes.size(), 1);
        // The status text behind the box must not be the computing notice.
        QVERIFY2(!statusBehindBoxes[0].contains("正在計算中"), qPrintable(statusBehindBoxes[0]));
        QCOMPARE(c.InfoPanel->text(), QString("輸入格式有誤, 請檢查重試!"));
    }

    // The grid shows that it has the focus even without rows: its frame changes.
    void theGridShowsItsFocusWithoutRows() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        // Without an active window, setFocus changes nothing that could show.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* frame = f.window->findChild<QWidget*>("Panel4");
        // Focus is first put on a box outside the grid to get the unfocused image.
        c.E_HP->setFocus(Qt::TabFocusReason);
        const QImage without = frame->grab().toImage();
        c.LB_result->setFocus(Qt::TabFocusReason);
        QVERIFY(c.LB_result->hasFocus());
        // Any pixel difference counts as a change of the frame.
        QVERIFY(frame->grab().toImage() != without);
    }

    // Stats of 1 that no BP fits: no box, but the status bar shows 無解.
    void noSolutionShowsInTheStatusBar() {
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        f.Type({{c.E_HP, "1"}, {c.E_MP, "1"}, {c.E_AT, "1"}, {c.E_DF, "1"}, {c.E_SP, "1"}});
        // Unchecking BP known makes the run use the stats alone.
        QTest::mouseClick(c.CB_BPList, Qt::LeftButton);
        QVERIFY(f.Run());
        QVERIFY(f.boxes.boxes.empty());
        QCOMPARE(c.InfoPanel->text(), QString("無解! 請檢查資料!"));
        QVERIFY(c.InfoPanel->isVisible());
        // Outcome NoSolution, and the grid shows no rows.
        QCOMPARE(f.window->LastRunOutcome(), TFrmPet::TRunOutcome::NoSolution);
        QVERIFY(!f.window->RowsShown());
    }

    // A stats-only prediction of species 64 with its attack typed 10 too high finds no row; with attack
    // 38 it finds three.
    void aRunWithoutRowsSuggestsTheBoxWhoseActionFillsItAndRunsAgain_data() {
        // The suggestion is used once by mouse and once by Enter.
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("click") << false;
        QTest::newRow("Enter on the focused suggestion") << true;
    }

    // A run without rows starts a diagnosis that suggests corrected values.
    void aRunWithoutRowsSuggestsTheBoxWhoseActionFillsItAndRunsAgain() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        // Attack 48 is 10 above the highest value with rows, 38.
        f.TypeAttackTooHigh();
        auto* panel = f.window->findChild<TDiagnosisPanel*>("DiagnosisPanel");
        QVERIFY(panel);
        // The diagnosis ends after runFinished, so it is waited for on its own signal.
        QSignalSpy diagnosed(panel, &TDiagnosisPanel::diagnosisFinished);
        QVERIFY(f.Run());
        QCOMPARE(c.InfoPanel->text(), QString("無解! 請檢查資料!"));
        // Run returned at runFinished; this waits separately for the diagnosis.
        QVERIFY(!diagnosed.isEmpty() || diagnosed.wait(60000));
        auto* first = panel->findChild<QPushButton*>("DiagnosisSuggestion1");
        QVERIFY(first->isVisible());
        // The suggestion names the attack, the typed 48, the range 26–38 that has rows, and its 3
        // sets.
        QCOMPARE(first->text(), QString("攻擊 可能輸錯: 輸入 48, 26–38 有解 (3 組)"));

        QFETCH(bool, byKeyboard);
        if (byKeyboard) {
            // Tab from the grid reaches the suggestions first.
            c.LB_result->setFocus(Qt::TabFocusReason);
            // Tab from the grid reaches the first suggestion before any other widget.
            QTest::keyClick(c.LB_result, Qt::Key_Tab);
            QCOMPARE(f.window->focusWidget(), first);
        }
        // The suggestion's action types the value and starts a run, so the press is Run's start.
        QVERIFY(f.Run([first, byKeyboard] {
            if (byKeyboard)
                QTest::keyClick(first, Qt::Key_Return);
            else
                QTest::mouseClick(first, Qt::LeftButton);
        }));
        // The top of the range, 38, is typed into the attack box.
        QCOMPARE(c.E_AT->text(), QString("38"));
        QVERIFY(!c.InfoPanel->isVisible());
        QCOMPARE(c.LB_result->rowCount(), 3);
        // A run with rows hides the diagnosis panel.
        QVERIFY(!panel->isVisible());
    }

    // The diagnosis is dropped by a mode switch and by a run that finds rows.
    void aModeSwitchOrANewRunDiscardsTheDiagnosis() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        auto* panel = f.window->findChild<TDiagnosisPanel*>("DiagnosisPanel");
        f.TypeAttackTooHigh();
        QVERIFY(f.Run());
        // The panel is visible right after runFinished, with no wait for the diagnosis.
        QVERIFY(panel->isVisible());
        // Switching mode stops the diagnosis and hides the panel.
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        QVERIFY(!panel->IsDiagnosing());
        QVERIFY(!panel->isVisible());
        // Switching back empties the stats (see modeSwitchMovesBoxesAndTellsTheHost), so they are
        // typed again.
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        f.Type({{c.E_HP, "98"}, {c.E_MP, "75"}, {c.E_AT, "48"}, {c.E_DF, "39"}, {c.E_SP, "33"}});
        QVERIFY(f.Run());
        QVERIFY(panel->isVisible());
        // Attack 38 finds the three rows and hides the panel.
        f.Type({{c.E_AT, "38"}});
        QVERIFY(f.Run());
        QVERIFY(!panel->isVisible());
        QCOMPARE(c.LB_result->rowCount(), 3);
    }

    // An analysis in mixed spending with the defence typed 24 too low: its diagnosis takes a fifth of a
    // second, time for Escape, which stops it and leaves the status bar's "無解".
    void escapeStopsTheDiagnosis() {
        // The species grades match the slowly diagnosed pet's data.
        TWindowFixture f(CatalogueWith64("17;17;35;18;17"));
        const TMainWindowControls& c = f.controls;
        TypeTheSlowlyDiagnosedPet(f);
        auto* panel = f.window->findChild<TDiagnosisPanel*>("DiagnosisPanel");
        QSignalSpy diagnosed(panel, &TDiagnosisPanel::diagnosisFinished);
        QVERIFY(f.Run());
        // Still diagnosing right after the run, because the diagnosis takes longer than the run's
        // end.
        QVERIFY(panel->IsDiagnosing());
        QVERIFY(panel->findChild<QLabel*>("DiagnosisStatus")->text().startsWith("正在找出可能輸錯的資料..."));
        // Escape goes to the window, not to a box.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QVERIFY(!diagnosed.isEmpty() || diagnosed.wait(60000));
        QVERIFY(!panel->isVisible());
        // Stopping the diagnosis leaves the run's status text in place.
        QCOMPARE(c.InfoPanel->text(), QString("無解! 請檢查資料!"));
    }

    // The same diagnosis of a fifth of a second: closing the window stops it at once, and nothing
    // of it is left running behind the closed window.
    void closingTheWindowStopsTheDiagnosis() {
        // Same data as escapeStopsTheDiagnosis.
        TWindowFixture f(CatalogueWith64("17;17;35;18;17"));
        TypeTheSlowlyDiagnosedPet(f);
        auto* panel = f.window->findChild<TDiagnosisPanel*>("DiagnosisPanel");
        QVERIFY(f.Run());
        QVERIFY(panel->IsDiagnosing());
        // close returns true: the window does not refuse to close during a diagnosis.
        QVERIFY(f.window->close());
        // Checked at once, with no wait: the diagnosis is stopped within close.
        QVERIFY(!panel->IsDiagnosing());
        QVERIFY(!panel->isVisible());
    }

    // The two ways of cancelling a run.
    void cancellingARunClearsTheGridAndTheNextRunGoesOn_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click on the status bar") << false;
    }

    // A cancel clears the grid, and the next run is not hit by that cancel.
    void cancellingARunClearsTheGridAndTheNextRunGoesOn() {
        QFETCH(bool, byEscape);
        // A gated window; the gate is open, so the first run goes straight through.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"), MakeGatedWindow);
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Seven rows exist first, so the test can show that the cancel removes them.
        f.RunKnownPrediction();
        QCOMPARE(c.LB_result->rowCount(), 7);

        // From here on runs wait at the gate, until the guard's scope ends or Open is called.
        TGateClosed gate;
        QSignalSpy finished(&w, &TFrmPet::runFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        // IsRunning is true as soon as the click returns: the run has started and is held on the
        // worker.
        QVERIFY(w.IsRunning());
        QVERIFY(c.InfoPanel->text().startsWith("正在計算中, 請稍候!"));
        // Run, input and mode controls are greyed while the run goes.
        QVERIFY(!c.Button1->isEnabled());
        QVERIFY(!c.E_HP->isEnabled());
        QVERIFY(!c.Button6->isEnabled());
        // The window keeps painting: the status bar follows the run's progress.
        QTRY_VERIFY(c.InfoPanel->text().contains("25%"));
        // The gate still holds the run, so it has not finished.
        QVERIFY(finished.isEmpty());

        if (byEscape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(c.InfoPanel, Qt::LeftButton);
        // The cancel must end the run well before the gate's ten-second limit.
        QVERIFY(finished.wait(10000));
        QVERIFY(!w.IsRunning());
        // ActiveCalc still gives the cancelled run's calculator.
        QVERIFY(w.ActiveCalc()->WasCancelled());
        QCOMPARE(c.InfoPanel->text(), QString("計算已取消! 修改資料後可重新分析。"));
        QCOMPARE(w.LastRunOutcome(), TFrmPet::TRunOutcome::Cancelled);
        // The cancelled run's rows are empty, and the earlier rows are gone too.
        QVERIFY(w.ShownRows().rows.isEmpty());
        // Not even the first row of the earlier run stays behind the status bar.
        QCOMPARE(c.LB_result->rowCount(), 1);
        // The one row left holds no item.
        QVERIFY(!c.LB_result->item(0, 0));
        QVERIFY(c.Button1->isEnabled());
        QVERIFY(c.E_HP->isEnabled());
        QVERIFY(f.boxes.boxes.empty());

        // The next run is not stopped by the last one's cancel: it waits at the gate like any run.
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        QTRY_VERIFY(c.InfoPanel->text().contains("25%"));
        QVERIFY(w.IsRunning());
        // Only the cancelled run has finished so far.
        QCOMPARE(finished.count(), 1);
        // Releases the held run; it then completes its search.
        gate.Open();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 20000);
        // A new calculator that was never cancelled.
        QVERIFY(!w.ActiveCalc()->WasCancelled());
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("predict_rows.out")));
        QCOMPARE(w.LastRunOutcome(), TFrmPet::TRunOutcome::Rows);
        // The stored rows and the grid agree in count.
        QCOMPARE(w.ShownRows().rows.size(), c.LB_result->rowCount());
    }

    // Closing and destroying must both stop a held run.
    void closingDuringARunStopsIt_data() {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("window closed") << false;
        QTest::newRow("window destroyed, as when the program ends") << true;
    }

    void closingDuringARunStopsIt() {
        QFETCH(bool, destroy);
        // A gated window, so the run would otherwise wait up to ten seconds.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"), MakeGatedWindow);
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        f.Type({{c.E_HP, "153"}, {c.E_MP, "138"}, {c.E_AT, "49"}, {c.E_DF, "53"}, {c.E_SP, "39"}});
        // BP unknown, so the stats alone make a valid run.
        c.CB_BPList->setChecked(false);
        TGateClosed gate;
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        // The run is now held at the gate.
        QTRY_VERIFY(c.InfoPanel->text().contains("25%"));
        // The gate would hold the run for ten seconds: closing must stop it, not wait it out.
        QElapsedTimer closing;
        closing.start();
        if (destroy) {
            // Destroying the window through the fixture's pointer, as at program end; w is not
            // used after this.
            f.window.reset();
        } else {
            // close returns true and stops the run before it returns.
            QVERIFY(w.close());
            QVERIFY(!w.IsRunning());
            QCOMPARE(c.InfoPanel->text(), QString("計算已取消! 修改資料後可重新分析。"));
        }
        // Three seconds is far below the gate's ten, so the run was stopped, not waited out.
        QVERIFY2(closing.elapsed() < 3000, qPrintable(QString("%1 ms").arg(closing.elapsed())));
    }

    // A run reads its own copy of the species: the update dialog's merge and the species editor may
    // rewrite the catalogue entry while it goes. Under ThreadSanitizer a run reading the entry itself
    // is reported here; in any build its rows would follow the new grades.
    void catalogueChangesDuringARunDoNotReachIt() {
        // Grades 48;13;28;28;30 are those of the reference analysis rows.
        TWindowFixture f(CatalogueWith64("48;13;28;28;30"), MakeGatedWindow);
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.TypeKnownAnalysis(2);
        // The run is held, so the catalogue can change while it is under way.
        TGateClosed gate;
        QSignalSpy finished(&w, &TFrmPet::runFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        QTRY_VERIFY(c.InfoPanel->text().contains("25%"));

        // A pointer to the catalogue entry, used to show it is rewritten in place.
        TPetDefine* entry = ConfigInfo().Pets.FindByID(64);
        QVERIFY(entry);
        // The update dialog's merge rewrites an existing species in place.
        ConfigInfo().Pets.AddOrReplace(TPetDefine{"石背狼", 40, 20, 30, 30, 30, 0, 64});
        // The same pointer sees 40, so the entry was changed in place, not replaced.
        QCOMPARE(entry->Vit, 40);
        // The selection dialog's edit: the editor on the entry, then the save.
        TWhenModal<TDlgPet> edit([](TDlgPet& editor) {
            // The editor's five grade boxes in the order H, A, D, S, M.
            const char* const boxes[5] = {"CE_H", "CE_A", "CE_D", "CE_S", "CE_M"};
            // 45+15+30+30+32 = 152, the grade sum checked below.
            const char* const grades[5] = {"45", "15", "30", "30", "32"};
            for (int i = 0; i < 5; ++i)
                editor.findChild<QLineEdit*>(boxes[i])->setText(grades[i]);
            // accept makes EditPet return true.
            editor.accept();
        });
        QVERIFY(EditPet(*entry));
        QVERIFY(edit.acted);
        // Saves the edited entry, as the species editor's save does.
        ConfigInfo().SavePet(*entry);
        QCOMPARE(entry->GradeSum(), 152);
        QVERIFY(w.IsRunning());

        // The held run now goes on after both changes.
        gate.Open();
        QVERIFY(finished.wait(20000));
        QVERIFY(f.boxes.boxes.empty());
        // The rows are still those of the grades before the changes.
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("analyze_rows.out")));
        // The window itself shows the species as it is now.
        QTRY_COMPARE(c.E_MaxBP->text(), QString("152"));
    }

    // Row actions work on prediction rows the grid shows, with the inputs of the run that made them.
    void rowActionsActOnlyOnShownPredictionRows_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("acts");
        // Why a refused action does not act: the rows shown are the analysis's, or none are.
        QTest::addColumn<QString>("refusal");
        const QString noRow = QString::fromStdString(NoRowText);
        // An empty string stands for no further step.
        QTest::newRow("the prediction") << "" << true << QString();
        QTest::newRow("a mode switch there and back") << "switch twice" << true << QString();
        QTest::newRow("an analysis, back in prediction")
            << "analysis" << false << QString::fromStdString(AnalysisRowText);
        // The box this run raises is counted and then cleared before the row actions.
        QTest::newRow("a run failing on a box") << "failed" << false << noRow;
        QTest::newRow("a run without solution") << "no solution" << false << noRow;
        QTest::newRow("a cancelled run") << "cancelled" << false << noRow;
    }

    // After a seven-row prediction, the action either acts or gives the expected refusal.
    void rowActionsActOnlyOnShownPredictionRows() {
        QFETCH(QString, after);
        QFETCH(bool, acts);
        QFETCH(QString, refusal);
        // A gated window so the cancelled case can hold a run; the gate is open otherwise.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"), MakeGatedWindow);
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        // The trailing comment gives the catch level that the growth dialog must start from.
        f.RunKnownPrediction(); // seven rows at catch level 1
        QCOMPARE(c.LB_result->rowCount(), 7);
        if (after == "switch twice") {
            // Switching there and back keeps the prediction rows usable.
            QTest::mouseClick(c.Button6, Qt::LeftButton);
            QTest::mouseClick(c.Button6, Qt::LeftButton);
        } else if (after == "analysis") {
            QTest::mouseClick(c.Button6, Qt::LeftButton);
            // Mixed spending with BP unknown, for the grown seventh-row pet.
            c.CB_AddPoint->setCurrentIndex(6);
            c.CB_BPList->setChecked(false);
            // The pet of the seventh row grown to level 30.
            f.Type({{c.E_HP, "1172"}, {c.E_MP, "814"}, {c.E_AT, "230"}, {c.E_DF, "262"}, {c.E_SP, "150"}});
            f.Type({{c.E_Level, "1"}, {c.E_Level_N, "30"}});
            QVERIFY(f.Run());
            QVERIFY(!c.InfoPanel->isVisible());
            // Back to prediction mode, with analysis rows still shown.
            QTest::mouseClick(c.Button6, Qt::LeftButton);
        } else if (after == "failed") {
            // The catch level box is read before the empty BP box fails.
            f.Type({{c.E_Level, "30"}, {c.E_MP_B, ""}});
            QVERIFY(f.Run());
            QCOMPARE(int(f.boxes.boxes.size()), 1);
            QCOMPARE(f.boxes.boxes[0].text, InputError);
        } else if (after == "no solution") {
            // No-solution stats; BP is still known from the prediction.
            f.Type({{c.E_HP, "1"}, {c.E_MP, "1"}, {c.E_AT, "1"}, {c.E_DF, "1"}, {c.E_SP, "1"}});
            QVERIFY(f.Run());
            QCOMPARE(c.InfoPanel->text(), QString("無解! 請檢查資料!"));
        } else if (after == "cancelled") {
            // The guard lives only in this branch, so the gate opens again once cancelled.
            TGateClosed gate;
            QSignalSpy finished(&w, &TFrmPet::runFinished);
            QTest::mouseClick(c.Button1, Qt::LeftButton);
            QTRY_VERIFY(c.InfoPanel->text().contains("25%"));
            // A click on the status bar cancels the run.
            QTest::mouseClick(c.InfoPanel, Qt::LeftButton);
            QVERIFY(finished.wait(10000));
        }
        // Earlier boxes are dropped, so index 0 is the 二次分析 box.
        f.boxes.boxes.clear();
        c.LB_result->setCurrentCell(0, 0);

        // 二次分析 on the current row.
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        const QString explanation = QString::fromStdString(f.boxes.boxes[0].text);
        // When it acts, the box explains the row for the species.
        if (acts)
            QVERIFY2(explanation.startsWith("對於[石背狼]"), qPrintable(explanation));
        else
            QCOMPARE(explanation, refusal);

        QString startLevel;
        // The growth dialog is read and closed by reject, with no simulation.
        TWhenModal<TDlgGrow> grow([&](TDlgGrow& dialog) {
            // The dialog's start level comes from the run that made the row.
            startLevel = dialog.E_Level_S->text();
            dialog.reject();
        });
        // The trailing comment says why row 6 is used.
        c.LB_result->setCurrentCell(6, 0); // a row with drop combinations to simulate
        QTest::mouseClick(c.Button5, Qt::LeftButton);
        QCOMPARE(grow.acted, acts);
        if (acts) {
            // The start level is the run's catch level of 1, not any level typed since.
            QCOMPARE(startLevel, QString("1"));
            QCOMPARE(int(f.boxes.boxes.size()), 1);
        } else {
            // A refused growth adds a second box, with the same refusal.
            QCOMPARE(int(f.boxes.boxes.size()), 2);
            QCOMPARE(QString::fromStdString(f.boxes.boxes[1].text), refusal);
        }
    }

    // Each key sequence must start a run.
    void runKeysRunAndTheRowCountShows_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("F5") << QKeySequence(Qt::Key_F5);
        QTest::newRow("Ctrl+Enter") << QKeySequence(Qt::CTRL | Qt::Key_Return);
        // Keypad Enter is a different key from Return, so it is listed on its own.
        QTest::newRow("Ctrl+Enter of the keypad") << QKeySequence(Qt::CTRL | Qt::Key_Enter);
    }

    // The keys run the prediction from a focused stat box.
    void runKeysRunAndTheRowCountShows() {
        QFETCH(QKeySequence, keys);
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The run button's tooltip names F5.
        QVERIFY(c.Button1->toolTip().contains("F5"));
        f.Type({{c.E_HP, "153"}, {c.E_MP, "138"}, {c.E_AT, "49"}, {c.E_DF, "53"}, {c.E_SP, "39"}});
        f.Type({{c.E_HP_B, "7"}, {c.E_AT_B, "8"}, {c.E_DF_B, "8"}, {c.E_SP_B, "7"}, {c.E_MP_B, "6"}});
        // The keys are sent to E_SP, where Enter alone would move the focus.
        c.E_SP->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c.E_SP);
        QSignalSpy finished(&w, &TFrmPet::runFinished);
        // keySequence sends the keys to E_SP.
        QTest::keySequence(c.E_SP, keys);
        QVERIFY(!finished.isEmpty() || finished.wait(20000));
        QCOMPARE(c.LB_result->rowCount(), 7);
        // The row count shows under the grid as 共7組.
        QCOMPARE(c.RowsFoundLabel->text(), QString("共7組"));
        QVERIFY(c.RowsFoundLabel->isVisible());
        // The keys ran the calculation, not the focus chain.
        QCOMPARE(QApplication::focusWidget(), c.E_SP);
    }

    // Every cell shows its whole text at the window's font, the widest numbers included.
    void resultCellsShowTheirWholeText() {
        // Grades of the reference analysis.
        TWindowFixture f(CatalogueWith64("48;13;28;28;30"));
        const TMainWindowControls& c = f.controls;
        // Add-point index 6 gives rows wide enough to test.
        f.TypeKnownAnalysis(6);
        QVERIFY(f.Run());
        QVERIFY(c.LB_result->rowCount() > 0);
        // The trailing comment says why six characters are expected.
        QVERIFY(c.LB_result->item(0, 1)->text().size() >= 6); // an HP of 1000 or more
        const QFontMetrics metrics(c.LB_result->font());
        for (int row = 0; row < c.LB_result->rowCount(); ++row)
            for (int column = 0; column < 13; ++column) {
                const QString text = c.LB_result->item(row, column)->text();
                // The cell's text area is its width less the item view's margins on both sides.
                QVERIFY2(metrics.horizontalAdvance(text) + 4 < c.LB_result->columnWidth(column),
                         qPrintable(QString("row %1 column %2: %3").arg(row).arg(column).arg(text)));
            }
        // Nor do the columns outgrow the grid: no sideways scrolling for the game's numbers.
        QVERIFY(c.LB_result->horizontalHeader()->length() <= c.LB_result->viewport()->width());
    }

    // A species whose catalogue grades reach the 32-bit limits: every action ends in one of the
    // window's messages, none in an error escaping the window.
    void speciesNearThe32BitLimits_data() {
        // Each row rewrites species 64's grades.
        QTest::addColumn<QByteArray>("grades");
        QTest::addColumn<QString>("gradeSum");
        QTest::addColumn<QString>("runStatus"); // of a prediction and of an analysis
        // 5 × 2147483647 = 10737418235, beyond 32 bits, so runs are refused.
        QTest::newRow("every grade at the top")
            << QByteArray("2147483647;2147483647;2147483647;2147483647;2147483647") << "10737418235"
            << InputErrorStatus;
        // 2147483600 + 4 × 10 = 2147483640, just under 2147483647, so runs go on and find nothing.
        QTest::newRow("grade sum just inside 32 bits")
            << QByteArray("2147483600;10;10;10;10") << "2147483640" << QString("無解! 請檢查資料!");
    }

    void speciesNearThe32BitLimits() {
        QFETCH(QByteArray, grades);
        QFETCH(QString, gradeSum);
        QFETCH(QString, runStatus);
        // Ordinary grades first, so there are rows to act on.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        // Rows of an ordinary species, then the species rewritten in place, as an update does.
        f.RunKnownPrediction();
        const QStringList grade = QString(grades).split(';');
        // AddOrReplace rewrites the species in place while its rows are shown.
        ConfigInfo().Pets.AddOrReplace(TPetDefine{"石背狼", grade[0].toInt(), grade[1].toInt(),
                                                  grade[2].toInt(), grade[3].toInt(), grade[4].toInt(), 0,
                                                  64});
        // Row 6, a row with drop combinations.
        c.LB_result->setCurrentCell(6, 0);
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QTest::mouseClick(c.Button5, Qt::LeftButton);
        // One box from 二次分析 and one from 模擬成長.
        QCOMPARE(int(f.boxes.boxes.size()), 2);
        // Both row actions now use the new grades and find no solution.
        QVERIFY(QString::fromStdString(f.boxes.boxes[0].text).endsWith("無解!"));
        QCOMPARE(f.boxes.boxes[1].text, std::string("該組資料對於[石背狼]無解!"));

        // The run in each mode with the new grades.
        for (int mode : {0, 1}) {
            // Only this mode's boxes are counted.
            f.boxes.boxes.clear();
            w.SwitchMode(mode);
            // Analysis needs its own stats; prediction reuses those typed by RunKnownPrediction.
            if (mode == 1) {
                c.CB_BPList->setChecked(false);
                f.Type(
                    {{c.E_HP, "1172"}, {c.E_MP, "814"}, {c.E_AT, "230"}, {c.E_DF, "262"}, {c.E_SP, "150"}});
                f.Type({{c.E_Level, "1"}, {c.E_Level_N, "30"}});
            }
            QVERIFY(f.Run());
            // The grade sum box shows the whole sum, even beyond 32 bits.
            QCOMPARE(c.E_MaxBP->text(), gradeSum);
            QCOMPARE(c.InfoPanel->text(), runStatus);
            if (runStatus == InputErrorStatus) {
                // A grade sum beyond 32 bits: the box that holds it is named.
                QCOMPARE(int(f.boxes.boxes.size()), 1);
                // The focus goes to the grade sum box.
                QCOMPARE(w.focusWidget(), c.E_MaxBP);
            } else {
                QVERIFY(f.boxes.boxes.empty());
            }
        }
    }

    // Refusals raised before any row is used.
    void rowActionRefusals_data() {
        QTest::addColumn<bool>("growth");
        QTest::addColumn<bool>("speciesChecked");
        QTest::addColumn<QString>("message");
        // The species box is unchecked, so the row actions are refused.
        QTest::newRow("二次分析 without species check")
            << false << false << "必須指定最高成長寵物才能使用二次分析功能!";
        QTest::newRow("模擬成長 without species check")
            << true << false << "必須指定最高成長寵物才能使用類比成長功能!";
        // A species is checked but there are no rows yet, so NoRowText is given.
        QTest::newRow("二次分析 before any run") << false << true << QString::fromStdString(NoRowText);
        QTest::newRow("模擬成長 before any run") << true << true << QString::fromStdString(NoRowText);
    }

    void rowActionRefusals() {
        QFETCH(bool, growth);
        QFETCH(bool, speciesChecked);
        QFETCH(QString, message);
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        // setChecked sets the state directly, whatever it was before.
        c.CB_SelectPet->setChecked(speciesChecked);
        QTest::mouseClick(growth ? c.Button5 : c.Button2, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(QString::fromStdString(f.boxes.boxes[0].text), message);
        // These refusals use the information icon, not the error icon.
        QCOMPARE(f.boxes.boxes[0].flags, MB_ICONINFORMATION);
    }

    // 二次分析 of row 6 after the reference prediction.
    void secondAnalysisExplainsTheSelectedRow() {
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        f.RunKnownPrediction();
        c.LB_result->setCurrentCell(6, 0);
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QString expected = WithSpeciesName(Reference("explain_row7.out"));
        // The trailing comment says why one character is removed.
        expected.chop(1); // the command line's own line end
        QCOMPARE(QString::fromStdString(f.boxes.boxes[0].text), expected);
        QCOMPARE(f.boxes.boxes[0].flags, MB_ICONINFORMATION);
        // The caption is the prediction mode's.
        QCOMPARE(f.boxes.boxes[0].caption, std::string("Tavrel"));
    }

    // 模擬成長 of row 6 after the reference prediction.
    void growthSimulationOfTheSelectedRow() {
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        f.RunKnownPrediction();
        c.LB_result->setCurrentCell(6, 0);
        const QString record = GrowthRecordOfTheCurrentRow(c);
        QVERIFY(f.boxes.boxes.empty());
        // The record has no final line end, so "\n" is added.
        QCOMPARE(record + "\n", WithSpeciesName(Reference("grow_row7.out")));
    }

    // Choosing a species, confirmed and cancelled.
    void choosingASpecies_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    // The species chooser opens as a modal dialog.
    void choosingASpecies() {
        QFETCH(bool, confirm);
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        f.RunKnownPrediction();
        TWhenModal<QWidget> choose([&](QWidget& modal) {
            auto* dialog = qobject_cast<QDialog*>(&modal);
            // Only a QDialog can be accepted or rejected.
            QVERIFY(dialog);
            // Family 0 lists species 12 first, then 64.
            modal.findChild<QTableWidget*>("LB_Pet")->setCurrentCell(0, 0);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
        // SpeedButton1 opens the chooser.
        QTest::mouseClick(c.SpeedButton1, Qt::LeftButton);
        // Confirming row 0 gives species 12 and its sum of 107; cancelling keeps species 64 and
        // 189.
        QCOMPARE(c.CE_Pet->text(), QString(confirm ? "赤紋山貓" : "石背狼"));
        QCOMPARE(c.E_MaxBP->text(), QString(confirm ? "107" : "189"));
        // Choosing a species leaves the rows on show.
        QCOMPARE(c.LB_result->rowCount(), 7);

        // The rows of the last run are explained against the species chosen now.
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QVERIFY(QString::fromStdString(f.boxes.boxes[0].text)
                    .startsWith(confirm ? "對於[赤紋山貓]" : "對於[石背狼]"));
    }

    // Sorted by a click on 概率 (likeliest first), the grid's rows move; the row actions act on the row
    // the player clicked, whichever place it now has.
    void rowActionsFollowTheClickedRowOfASortedGrid() {
        // Rows sorted by the 概率 column.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        const TMainWindowControls& c = f.controls;
        f.RunKnownPrediction();
        const QString seventh = Reference("predict_rows.out").split('\n')[6];
        QHeaderView* header = c.LB_result->horizontalHeader();
        // A click in the middle of section 11, 5 pixels down, inside the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(11) + header->sectionSize(11) / 2, 5));
        // 101 starts above any percentage, so the first row passes.
        double previous = 101;
        int seventhAt = -1;
        for (int row = 0; row < c.LB_result->rowCount(); ++row) {
            // chopped(1) removes the "%".
            const double share = c.LB_result->item(row, 11)->text().chopped(1).toDouble();
            // Each share is no larger than the one above: the order is falling.
            QVERIFY(share <= previous);
            previous = share;
            c.LB_result->setCurrentCell(row, 0);
            // Copying each row finds the place where the seventh reference row moved.
            c.C1->trigger();
            if (QGuiApplication::clipboard()->text() == seventh + "\r\n")
                seventhAt = row;
        }
        QVERIFY(seventhAt >= 0);
        // The sort moved it from place 6.
        QVERIFY(seventhAt != 6);
        // A second click turns the order round, a third back.
        for (const bool ascending : {true, false}) {
            // Clicks on the same header section: the second gives rising order, the third falling
            // order again.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(11) + header->sectionSize(11) / 2, 5));
            const double first = c.LB_result->item(0, 11)->text().chopped(1).toDouble();
            const double last = c.LB_result->item(6, 11)->text().chopped(1).toDouble();
            // Strict comparison: the first and last rows differ in share.
            QVERIFY(ascending ? first < last : first > last);
        }

        // Actions on the moved row must give the seventh row's outputs.
        c.LB_result->setCurrentCell(seventhAt, 0);
        QTest::mouseClick(c.Button2, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QString expected = WithSpeciesName(Reference("explain_row7.out"));
        expected.chop(1);
        QCOMPARE(QString::fromStdString(f.boxes.boxes[0].text), expected);

        // The growth record is the seventh row's too.
        const QString record = GrowthRecordOfTheCurrentRow(c);
        QCOMPARE(record + "\n", WithSpeciesName(Reference("grow_row7.out")));
    }

    // The summary under the grid: filled after a run with each attribute's five drop chances (adding
    // up to 100) and the full-grade chance, in the Tab cycle after the grid, emptied by a new run and by
    // a mode switch.
    void theDropSummaryFollowsTheShownRows() {
        // Reference prediction grades.
        TWindowFixture f(CatalogueWith64("39;40;44;36;30"));
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        auto* summary = w.findChild<QLabel*>("DropSummary");
        QVERIFY(summary);
        QVERIFY(summary->text().isEmpty());
        f.RunKnownPrediction();
        const QString text = summary->text();
        // One line end, so the summary has two lines.
        QCOMPARE(text.count('\n'), 1);
        for (const char* attribute : {"體力", "力量", "強度", "速度", "魔法"}) {
            const QRegularExpressionMatch match =
                QRegularExpression(QString(attribute) + " ([0-9.]+)/([0-9.]+)/([0-9.]+)/([0-9.]+)/([0-9.]+)")
                    .match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            double sum = 0;
            for (int k = 1; k <= 5; ++k)
                sum += match.captured(k).toDouble();
            // The five shares of an attribute add up to 100 within 0.3, allowing for each share's
            // rounding.
            QVERIFY2(std::abs(sum - 100) < 0.3, qPrintable(text));
        }
        // The full-grade chance with two decimals.
        QVERIFY(QRegularExpression("滿檔 [0-9]+\\.[0-9]{2}%").match(text).hasMatch());
        // Tab from the grid: the next widget taking the focus by Tab, the grid's own parts left aside.
        QWidget* next = c.LB_result->nextInFocusChain();
        // Skips the grid's own child widgets, such as the viewport and scroll bars, and widgets
        // that Tab does not reach.
        while (c.LB_result->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next, summary);

        QSignalSpy finished(&w, &TFrmPet::runFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        // Emptied at the click, before the run ends.
        QVERIFY(summary->text().isEmpty());
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        // The same input gives the same summary.
        QCOMPARE(summary->text(), text);
        w.SwitchMode(1);
        // A mode switch empties it.
        QVERIFY(summary->text().isEmpty());
    }

    // Growth is refused for a row whose share is 0%.
    void growthRefusesARowNoDropCombinationFits() {
        // Grades that, with these inputs, give a 0% row.
        TWindowFixture f(CatalogueWith64("50;23;46;33;35"));
        const TMainWindowControls& c = f.controls;
        f.Type({{c.E_HP, "160"}, {c.E_MP, "143"}, {c.E_AT, "38"}, {c.E_DF, "55"}, {c.E_SP, "37"}});
        f.Type({{c.E_HP_B, "9"}, {c.E_AT_B, "3"}, {c.E_DF_B, "9"}, {c.E_SP_B, "6"}, {c.E_MP_B, "7"}});
        QVERIFY(f.Run());
        // The rows compared are predict_unfit_rows.
        QCOMPARE(f.CopyAll(), WithCrLf(Reference("predict_unfit_rows.out")));
        // The trailing comment says row 0 shows 0%.
        c.LB_result->setCurrentCell(0, 0); // a "0%" row
        QTest::mouseClick(c.Button5, Qt::LeftButton);
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        // The same box as for a row with new grades.
        QCOMPARE(f.boxes.boxes[0].text, std::string("該組資料對於[石背狼]無解!"));
    }

    // Last: the selection dialog it opens is kept, holding this test's catalogue.
    void greyedSpeciesBoxIgnoresDoubleClicks() {
        // Species 64 in another family than the last test's: the kept selection dialog shows afresh.
        TWindowFixture f(QByteArray("[PETS]\n64=石背狼;3;39;40;44;36;30\n"));
        const TMainWindowControls& c = f.controls;
        // Unchecking the species box greys CE_Pet.
        QTest::mouseClick(c.CB_SelectPet, Qt::LeftButton);
        QVERIFY(!c.CE_Pet->isEnabled());
        {
            // The watcher exists only inside these braces, so it stops watching before the next
            // double-click.
            TWhenModal<QDialog> greyed([](QDialog& dialog) { dialog.reject(); });
            QTest::mouseDClick(c.CE_Pet, Qt::LeftButton);
            // A greyed box opens no dialog on a double-click.
            QVERIFY(!greyed.acted);
        }

        // Checking the box again enables CE_Pet.
        QTest::mouseClick(c.CB_SelectPet, Qt::LeftButton);
        TWhenModal<QDialog> enabled([](QDialog& dialog) { dialog.reject(); });
        QTest::mouseDClick(c.CE_Pet, Qt::LeftButton);
        // An enabled box opens the chooser on a double-click; it is rejected.
        QVERIFY(enabled.acted);
    }
};

// QTEST_MAIN makes the application and runs the test slots in order. The .moc include is needed
// because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
