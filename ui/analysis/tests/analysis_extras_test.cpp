// Beyond the designed windows: the growth chart, CSV export of runs and growth records, and the
// recent pets, driven through the real windows on the offscreen platform.
#include "catalogue/message_boxes.h"
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/growth_chart.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/recent_pets.h"
#include "ui/analysis/result_export.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ostravo;

namespace {

// Finds the growth tools by type among the dialog's children and aborts the whole test run when
// there are none, so every caller can take a reference.
TGrowthTools& Tools(TDlgGrow& dialog) {
    auto* tools = dialog.findChild<TGrowthTools*>();
    if (!tools)
        qFatal("the growth dialog has no chart");
    return *tools;
}

// The chart's line series by name.
std::map<QString, QLineSeries*> SeriesByName(QChart* chart) {
    // Keyed by the series' display name, so a later series with the same name would replace an
    // earlier one; series that are not line series are skipped.
    std::map<QString, QLineSeries*> series;
    for (QAbstractSeries* s : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(s))
            series[line->name()] = line;
    return series;
}

// The numbers of a record's level line.
QStringList Fields(const QString& levelLine) {
    // Field 0 is the level and fields 1 to 5 are the five stats, which is how the chart and export
    // tests index them.
    QStringList fields = levelLine.split('|');
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes, and these compare unequal to any expected
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Aborts instead of failing one test, because a fixture file that was not written would make
    // every later check meaningless.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// CSV as written here (no quoted cells in these tables): the lines' cells, after the byte-order mark.
QList<QStringList> ReadCsv(const QByteArray& bytes) {
    // Returns no lines when the byte-order mark or the final CR LF is missing, so a malformed
    // export fails the size and content comparisons instead of being read loosely.
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    QString text = QString::fromUtf8(bytes.mid(3));
    if (!text.endsWith("\r\n"))
        return {};
    // Dropping the final CR LF before the split avoids an empty last line. A quoted cell holding a
    // comma would split wrongly, which is why this reader is only used on unquoted tables.
    text.chop(2);
    QList<QStringList> lines;
    for (const QString& line : text.split("\r\n"))
        lines.append(line.split(','));
    return lines;
}

// The untranslated grid titles, in the order the exported title line must have.
const QStringList GridTitles = {"掉檔", "生命", "魔力", "攻擊", "防御", "敏捷", "體力",
                                "力量", "強度", "速度", "魔法", "概率", "備註"};

// The main window on a catalogue whose species 64 has grades 39, 40, 44, 36, 30.
struct TWindowFixture {
    TMessageBoxRecorder boxes;
    // The catalogue holds three species; the known prediction uses 64, and the analysis restore
    // test uses 101.
    TConfigFixture config{QByteArray("[PETS]\n12=赤紋山貓;0;22;27;18;30;10\n64=石背狼;0;39;40;44;36;30\n"
                                     "101=霧骨行者;1;24;22;25;18;20\n")};
    // Declared after boxes and config, so the window is built with both in place and, since
    // members are destroyed in reverse order, is destroyed before them.
    std::unique_ptr<TFrmPet> window = std::make_unique<TFrmPet>();
    TMainWindowControls controls{*window};

    TWindowFixture() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }

    bool Run() {
        // The spy exists before the click, so a run that finishes inside the click is still
        // caught: isEmpty() is checked before waiting up to 60 seconds.
        QSignalSpy finished(window.get(), &TFrmPet::runFinished);
        QTest::mouseClick(controls.Button1, Qt::LeftButton);
        return !finished.isEmpty() || finished.wait(60000);
    }

    // A pet caught at level 1 with its BP known: seven rows (predict_rows.out).
    bool RunKnownPrediction() {
        TypeKnownPrediction(controls);
        return Run();
    }

    QAction* PopupItem(const char* name) {
        // findChild only finds actions whose parent is the menu, so the menu's action list is also
        // searched by object name.
        auto* item = controls.PopupMenu1->findChild<QAction*>(name);
        if (!item)
            for (QAction* action : controls.PopupMenu1->actions())
                if (action->objectName() == name)
                    item = action;
        return item;
    }
};

// The cells of the reference rows of the known prediction.
QList<QStringList> ReferenceRows() {
    QList<QStringList> rows;
    for (const QString& line :
         QString::fromUtf8(TestData("predict_rows.out")).split('\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(' ');
        cells.removeLast(); // every cell is followed by a blank
        rows.append(cells);
    }
    return rows;
}

QStringList AllBoxTexts(const TMainWindowControls& c) {
    QStringList texts;
    // The thirteen boxes in a fixed order, so two lists can be compared box by box.
    for (const QLineEdit* box : {c.E_MaxBP, c.E_HP, c.E_MP, c.E_AT, c.E_DF, c.E_SP, c.E_Level_N, c.E_HP_B,
                                 c.E_AT_B, c.E_DF_B, c.E_SP_B, c.E_MP_B, c.E_Level})
        texts.append(box->text());
    return texts;
}

TRecentRun NumberedRun(int n) {
    TRecentRun run;
    // Each n gives a time n seconds later and a distinct E_HP, so no two runs share inputs. Each
    // also gets a first row naming n, so both order and identity can be read back.
    run.time = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(n);
    run.speciesId = 64;
    run.speciesName = "石背狼";
    run.boxes = {{"E_HP", QString::number(n)}};
    run.rowCount = 1;
    run.firstRow = {QString::number(n)};
    return run;
}

} // namespace

class AnalysisExtrasTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> userData_;

  private slots:
    void init() {
        // Every test starts with no recent pets and no earlier growth record.
        userData_ = std::make_unique<QTemporaryDir>();
        // Pointing XDG_DATA_HOME at a fresh temporary folder puts DefaultPath and the export
        // settings there, so no test sees another test's recent pets or remembered folder.
        qputenv("XDG_DATA_HOME", userData_->path().toLocal8Bit());
        // The growth dialog keeps an earlier record across dialogs, as
        // chartFollowsANewRecordAndKeepsTheEarlierFaintly shows, so it is forgotten before each
        // test.
        ForgetEarlierGrowthRecord();
    }
    // Every window a test opened must be closed or destroyed by its end; any visible top-level
    // window left over fails the test.
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    // --- Growth chart ---

    void chartShowsTheFiveStatsOfTheRecord() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        // The record is made within this call, so the chart can be read right after it.
        dialog.Button1Click();

        QChart* chart = Tools(dialog).ChartPanel()->Chart();
        auto series = SeriesByName(chart);
        QCOMPARE(int(series.size()), 5);
        // The memo's last line is the level-120 line, and its fields give the expected last
        // points.
        const QStringList last = Fields(dialog.M_Result->toPlainText().split('\n').last());
        QCOMPARE(last[0], QString("120"));
        // The worked example of the record's first line, then the record's last line.
        const double first[5] = {265, 150, 58, 61, 46};
        const char* const names[5] = {"生命", "魔力", "攻擊", "防御", "敏捷"};
        for (int s = 0; s < 5; ++s) {
            QLineSeries* line = series[names[s]];
            QVERIFY2(line, names[s]);
            // One point per level with x being the level, so index 0 holds level 1 and index 119
            // holds level 120.
            QCOMPARE(line->count(), 120);
            QCOMPARE(line->at(0), QPointF(1, first[s]));
            QCOMPARE(line->at(119), QPointF(120, last[1 + s].toDouble()));
        }
        QCOMPARE(chart->axes(Qt::Horizontal).first()->titleText(), QString("等級"));
        QCOMPARE(chart->axes(Qt::Vertical).first()->titleText(), QString("數值"));
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->title(), QString("[石背狼]類比成長記錄(等級1-120) 加班[不加點] 暴點[]"));
    }

    void chartFollowsANewRecordAndKeepsTheEarlierFaintly() {
        TGrowRow fixture;
        {
            // The first dialog is scoped so it is destroyed before the second is made; its
            // 120-level record outlives it as the earlier one.
            TDlgGrow first;
            fixture.ShowIn(first);
            first.Button1Click();
        }
        // A second row's dialog: its record is compared with the first dialog's.
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.CB_Add->setCurrentIndex(4); // 敏
        dialog.E_Level_T->setText("60");
        dialog.Button1Click();
        TGrowthChart* panel = Tools(dialog).ChartPanel();
        auto series = SeriesByName(panel->Chart());
        // Five series for the current record plus five for the earlier one, each named with the
        // earlier-record prefix.
        QCOMPARE(int(series.size()), 10);
        QCOMPARE(series["敏捷"]->count(), 60);
        QCOMPARE(series["前次敏捷"]->count(), 120);
        // The earlier record's lines are drawn with alpha below 255, which is the faint look the
        // test's name refers to.
        QVERIFY(series["前次敏捷"]->pen().color().alpha() < 255);
        // Every point went to quickness: agility outgrows the earlier record's.
        QVERIFY(series["敏捷"]->at(59).y() > series["前次敏捷"]->at(59).y());
        // Level 30 lies within both records, so the value text names the earlier values on a
        // second line.
        QVERIFY(panel->ValueText(30).contains("\n前次: 生命 "));

        panel->CompareBox()->setChecked(false);
        // Unchecking the compare box removes the five earlier series and leaves the current five.
        QCOMPARE(int(panel->Chart()->series().size()), 5);
        panel->CompareBox()->setChecked(true);

        // Made again in the same dialog: the chart follows, the 60-level record becomes the earlier.
        dialog.E_Level_T->setText("10");
        // After this second making, the current record has 10 levels and the earlier one is the
        // 60-level record, not the first dialog's 120.
        dialog.Button1Click();
        series = SeriesByName(panel->Chart());
        QCOMPARE(series["生命"]->count(), 10);
        QCOMPARE(series["前次生命"]->count(), 60);
    }

    void chartTogglesWithTheTextAndNamesTheValueUnderTheMouse() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        // The memo's place is read before showing, because the chart must then take exactly that
        // rectangle while the memo, now hidden, keeps it.
        const QRect memoPlace = dialog.M_Result->geometry();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.Button1Click();
        TGrowthTools& tools = Tools(dialog);
        QTest::mouseClick(tools.ChartButton(), Qt::LeftButton);
        QVERIFY(tools.ChartPanel()->isVisible());
        QVERIFY(!dialog.M_Result->isVisible());
        QCOMPARE(tools.ChartPanel()->geometry(), memoPlace);
        QCOMPARE(dialog.M_Result->geometry(), memoPlace);

        // The mouse over level 37 names that level's line of the record.
        QChart* chart = tools.ChartPanel()->Chart();
        // A chart point at level 37 is mapped from chart to scene to view coordinates, the way a
        // mouse position would arrive; the y value of 100 only needs to fall inside the plot.
        const QPointF inChart = chart->mapToPosition(QPointF(37, 100));
        auto* view = tools.ChartPanel()->findChild<QChartView*>("GrowthChartView");
        QVERIFY(view);
        const QPoint inView = view->mapFromScene(chart->mapToScene(inChart));
        tools.ChartPanel()->ShowValuesAt(inView);
        const QStringList line37 = Fields(dialog.M_Result->toPlainText().split('\n')[7 + 36]);
        QCOMPARE(tools.ChartPanel()->ValueLabel()->text(),
                 QString("等級 37: 生命 %1 魔力 %2 攻擊 %3 防御 %4 敏捷 %5")
                     .arg(line37[1], line37[2], line37[3], line37[4], line37[5]));

        QTest::mouseClick(tools.TextButton(), Qt::LeftButton);
        QVERIFY(!tools.ChartPanel()->isVisible());
        QVERIFY(dialog.M_Result->isVisible());
        dialog.close();
    }

    void aOneLevelRecordDrawsNoCurve() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A target level of 1 leaves a record of one line, which is too few points for a curve.
        dialog.E_Level_T->setText("1");
        dialog.Button1Click();
        TGrowthTools& tools = Tools(dialog);
        QTest::mouseClick(tools.ChartButton(), Qt::LeftButton);
        QChart* chart = tools.ChartPanel()->Chart();
        QVERIFY(chart->series().isEmpty());
        QVERIFY(chart->axes().isEmpty());
        QCOMPARE(chart->title(), QString("只記錄了一個等級, 沒有成長曲線, 請看文字記錄"));
        // Nothing under the mouse to name.
        auto* view = tools.ChartPanel()->findChild<QChartView*>("GrowthChartView");
        QVERIFY(view);
        // With no series in the chart, no position names anything; the view's centre is used here.
        tools.ChartPanel()->ShowValuesAt(view->rect().center());
        QCOMPARE(tools.ChartPanel()->ValueLabel()->text(), QString());
        // The record itself is there to export.
        QVERIFY(tools.ExportButton()->isEnabled());
        dialog.close();
    }

    // --- Growth record export ---

    void growthRecordExportsEveryLevelWithEveryColumn() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        // No record has been made yet, so there is nothing to export.
        QVERIFY(!Tools(dialog).ExportButton()->isEnabled());
        dialog.E_Level_T->setText("30");
        dialog.Button1Click();
        QVERIFY(Tools(dialog).ExportButton()->isEnabled());

        QTemporaryDir folder;
        const QString path = folder.filePath("record.csv");
        QVERIFY(Tools(dialog).ExportTo(path));
        const QList<QStringList> csv = ReadCsv(FileBytes(path));
        const QStringList memo = dialog.M_Result->toPlainText().split('\n');
        // One title line plus one line per level from 1 to 30, and the titles match the memo's
        // 15-column title line.
        QCOMPARE(csv.size(), 1 + 30);
        QCOMPARE(csv[0], Fields(memo[6]));
        QCOMPARE(csv[0].size(), 15);
        for (int level = 1; level <= 30; ++level)
            QCOMPARE(csv[level], Fields(memo[6 + level]));
    }

    void growthRecordExportRefusesAReadOnlyFile() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.Button1Click();
        QTemporaryDir folder;
        const QString path = folder.filePath("record.csv");
        WriteFile(path, "kept");
        // Only read permissions are left on the file, so the replacement is refused and the old
        // bytes must survive.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);

        QString shown;
        // Handles the next modal message box: it records the title and text, then accepts, so the
        // export does not block the test.
        TWhenModal<QMessageBox> read([&shown](QMessageBox& box) {
            shown = box.windowTitle() + "|" + box.text();
            box.accept();
        });
        QVERIFY(!Tools(dialog).ExportTo(path));
        QVERIFY(read.acted);
        QCOMPARE(shown, "模擬成長|無法匯出到 " + QDir::toNativeSeparators(path) + "\n檔案是唯讀的");
        QCOMPARE(FileBytes(path), QByteArray("kept"));
    }

    // --- Result export ---

    void exportOfAKnownRunReadsBackAsItsRows() {
        TWindowFixture f;
        QAction* exportItem = f.PopupItem("E1");
        QVERIFY(exportItem);
        // aboutToShow is emitted by hand so the menu updates its items without being opened;
        // before any run the export item stays disabled.
        emit f.controls.PopupMenu1->aboutToShow();
        QVERIFY(!exportItem->isEnabled());

        QVERIFY(f.RunKnownPrediction());
        emit f.controls.PopupMenu1->aboutToShow();
        QVERIFY(exportItem->isEnabled());
        QTemporaryDir folder;
        const QString path = folder.filePath("rows.csv");
        // Giving a path skips the file dialog, and a successful export shows no message box.
        QVERIFY(ExportResultRows(*f.window, path));
        QVERIFY(f.boxes.boxes.empty());
        const QList<QStringList> csv = ReadCsv(FileBytes(path));
        QCOMPARE(csv.value(0), GridTitles);
        // The rows under the title line must match the reference file cell for cell.
        QCOMPARE(csv.mid(1), ReferenceRows());
    }

    void exportThatCannotWriteSaysWhyAndWritesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // Three ways to fail: an existing read-only file, a folder that does not exist, and a path
        // that names a folder.
        QTest::newRow("read-only file") << "kept.csv" << QString("檔案是唯讀的");
        QTest::newRow("missing folder") << "gone/rows.csv" << QString("資料夾不存在");
        QTest::newRow("a folder") << "sub" << QString("這是一個資料夾, 不是檔案");
    }

    void exportThatCannotWriteSaysWhyAndWritesNothing() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        TWindowFixture f;
        QVERIFY(f.RunKnownPrediction());
        QTemporaryDir folder;
        WriteFile(folder.filePath("kept.csv"), "kept");
        QFile::setPermissions(folder.filePath("kept.csv"), QFile::ReadOwner);
        // The sub folder is made so that the third case has a folder to name as its target.
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        // The listing taken before the export must be the same afterwards, so a failed write may
        // leave no new file in the folder.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const QString path = folder.filePath(target);
        QVERIFY(!ExportResultRows(*f.window, path));
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QCOMPARE(QString::fromStdString(f.boxes.boxes[0].text),
                 "無法匯出到 " + QDir::toNativeSeparators(path) + "\n" + reason);
        // Only the icon bits are compared, so the button bits of the box do not matter.
        QCOMPARE(f.boxes.boxes[0].flags & MB_ICONMASK, MB_ICONERROR);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QCOMPARE(FileBytes(folder.filePath("kept.csv")), QByteArray("kept"));
    }

    // The dialog opens in the folder of the last export written: one that failed (its folder gone
    // meanwhile) leaves it where it was.
    void theFileDialogOpensInTheFolderOfTheLastExport() {
        QTemporaryDir folder;
        QTemporaryDir vanishing;
        // Each call answers the save dialog by typing the whole path into its name box and
        // accepting, then returns what AskCsvPath gave.
        const auto choose = [](const QString& path) {
            TWhenModal<QFileDialog> save([&path](QFileDialog& dialog) {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                // Typed into the name box, as a player does: selectFile() may be undone while the
                // dialog still lists its folder.
                auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                QVERIFY(name);
                name->setText(path);
                static_cast<QDialog&>(dialog).accept(); // as the Save button does
            });
            return AskCsvPath(nullptr, "分析結果.csv");
        };
        const QString written = QFileInfo(folder.filePath("mine.csv")).absoluteFilePath();
        QCOMPARE(choose(written), written);
        // This write succeeds, so its folder becomes the remembered one.
        QCOMPARE(SaveExport(written, "a\r\n"), QString());
        const QString lost = QFileInfo(vanishing.filePath("mine.csv")).absoluteFilePath();
        QCOMPARE(choose(lost), lost);
        // The second folder is removed before its save, so that save fails with the missing-folder
        // reason and must leave the remembered folder unchanged.
        QVERIFY(vanishing.remove());
        QCOMPARE(SaveExport(lost, "a\r\n"), QString("資料夾不存在"));

        QString openedIn;
        TWhenModal<QFileDialog> cancel([&openedIn](QFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            // Rejecting the dialog makes AskCsvPath answer an empty text.
            dialog.reject();
        });
        QCOMPARE(AskCsvPath(nullptr, "分析結果.csv"), QString());
        // The dialog opened in the first folder, because that is the last folder an export was
        // actually written to.
        QCOMPARE(openedIn, QFileInfo(written).absolutePath());
    }

    void csvQuotesCellsThatNeedIt() {
        // Covers every quoting case: a comma, doubled quotes, an empty cell left bare, and a line
        // break kept inside quotes while the row still ends with CR LF.
        const TTextTable table{{"a", "b"}, {{"1,5", "say \"hi\""}, {"", "x\ny"}}};
        QCOMPARE(CsvBytes(table), QByteArray("\xEF\xBB\xBF"
                                             "a,b\r\n\"1,5\",\"say \"\"hi\"\"\"\r\n,\"x\ny\"\r\n"));
    }

    // --- Recent pets ---

    void aRunIsRecordedAndFillsTheBoxesAfterARestart() {
        QStringList typed;
        {
            TWindowFixture f;
            QVERIFY(f.RunKnownPrediction());
            // The box texts are read after the run, so they can be compared with what choosing the
            // entry fills in later.
            typed = AllBoxTexts(f.controls);
            const QList<TRecentRun> runs = TRecentPets().Runs();
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs[0].mode, 0);
            QCOMPARE(runs[0].speciesName, QString("石背狼"));
            QCOMPARE(runs[0].boxes.value("E_HP_B"), QString("7"));
            QCOMPARE(runs[0].rowCount, 7);
            QCOMPARE(runs[0].firstRow, ReferenceRows().first());
            QVERIFY(QFile::exists(userData_->filePath("ostravo/recent-pets.json")));
        }
        // The program starts again: a new window with empty boxes and the other mode.
        TWindowFixture f;
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        // The window is put in analysis mode with a box checked, so choosing the entry must switch
        // back to prediction and clear that check.
        w.SwitchMode(1);
        c.CB_Special->setChecked(true);
        // Set up before the menu item is triggered: the dialog is modal, so the handler selects
        // row 0 and presses Choose from inside it.
        TWhenModal<TDlgRecentPets> choose([](TDlgRecentPets& dialog) {
            QCOMPARE(dialog.LB_Recent->rowCount(), 1);
            QCOMPARE(dialog.LB_Recent->item(0, 2)->text(), QString("石背狼"));
            // Column 3 summarises the typed inputs, and column 4 gives the run's row count.
            QCOMPARE(dialog.LB_Recent->item(0, 3)->text(),
                     QString("最高成長檔189, 入手1級 153/138/49/53/39, BP 7/8/8/7/6"));
            QCOMPARE(dialog.LB_Recent->item(0, 4)->text(), QString("7"));
            dialog.LB_Recent->setCurrentCell(0, 0);
            QTest::mouseClick(dialog.ChooseButton, Qt::LeftButton);
        });
        // aboutToShow is what enables the recent item, and it only does so when there is an entry
        // to offer.
        emit c.PopupMenu1->aboutToShow();
        QAction* recent = f.PopupItem("R1");
        QVERIFY(recent && recent->isEnabled());
        recent->trigger();
        QVERIFY(choose.acted);
        QCOMPARE(w.Mode(), 0);
        QVERIFY(!c.CB_Special->isChecked());
        QCOMPARE(AllBoxTexts(c), typed);
        // Ready to run: the same rows again.
        QVERIFY(f.Run());
        QCOMPARE(GridTable(*c.LB_result).rows, ReferenceRows());
        // The inputs are the same as the recorded run's, so Add replaces that entry instead of
        // adding a second one.
        QCOMPARE(TRecentPets().Runs().size(), 1); // the same inputs again: one entry
    }

    void choosingAnAnalysisRunRestoresItsModeChoicesAndSpecies() {
        TWindowFixture f;
        TFrmPet& w = *f.window;
        const TMainWindowControls& c = f.controls;
        TRecentRun run = NumberedRun(1);
        run.mode = 1;
        run.speciesId = 101;
        run.speciesName = "霧骨行者";
        // All thirteen boxes are typed for an analysis run, so AllBoxTexts must read them back in
        // its own order.
        run.boxes = {{"E_MaxBP", "109"}, {"E_HP", "300"},  {"E_MP", "200"},     {"E_AT", "90"},
                     {"E_DF", "80"},     {"E_SP", "70"},   {"E_Level_N", "30"}, {"E_HP_B", "150"},
                     {"E_AT_B", "120"},  {"E_DF_B", "50"}, {"E_SP_B", "51"},    {"E_MP_B", "40"},
                     {"E_Level", "5"}};
        run.checks = {
            {"CB_SelectPet", true}, {"CB_BPList", false}, {"CB_Special", false}, {"CB_NoQuestion", true}};
        // Item 6 of the add-point list; the combo's current text is checked for it below.
        run.addPoint = 6;
        FillFromRun(w, run);
        QCOMPARE(w.Mode(), 1);
        QCOMPARE(c.CE_Pet->text(), QString("霧骨行者"));
        QCOMPARE(c.CB_AddPoint->currentText(), QString("混加"));
        QVERIFY(c.CB_NoQuestion->isChecked());
        QVERIFY(!c.CB_BPList->isChecked());
        QCOMPARE(AllBoxTexts(c), QStringList({"109", "300", "200", "90", "80", "70", "30", "150", "120", "50",
                                              "51", "40", "5"}));
        // Filling the window from a run shows no message box.
        QVERIFY(f.boxes.boxes.empty());
    }

    void aGreyedOrHiddenBoxDoesNotMakeASecondEntry() {
        TWindowFixture f;
        const TMainWindowControls& c = f.controls;
        TypeKnownPrediction(c);
        c.CB_BPList->setChecked(false);
        QVERIFY(f.Run());
        // The BP boxes are greyed without BP, the current level is hidden in prediction: the run
        // reads neither.
        TypeInto(c.E_HP_B, "99");
        TypeInto(c.E_Level_N, "50");
        QVERIFY(f.Run());
        QList<TRecentRun> runs = TRecentPets().Runs();
        // The second edits went into boxes the run does not read, so the inputs still match and
        // the entry is replaced, not duplicated.
        QCOMPARE(runs.size(), 1);
        QVERIFY(!runs[0].boxes.contains("E_HP_B"));
        QVERIFY(!runs[0].boxes.contains("E_Level_N"));
        // This run reads no add-point item, so the entry stores -1.
        QCOMPARE(runs[0].addPoint, -1);
        // HP is a box the run does read, so changing it gives new inputs and a second entry.
        TypeInto(c.E_HP, "154");
        QVERIFY(f.Run());
        QCOMPARE(TRecentPets().Runs().size(), 2);
    }

    void theSummaryTellsApartRunsOfOnePet() {
        // Uses the default path, which now lies under the test's temporary data folder.
        TRecentPets store;
        TRecentRun run = NumberedRun(1);
        run.mode = 1;
        run.boxes = {{"E_MaxBP", "147"}, {"E_HP", "1308"}, {"E_MP", "1072"},    {"E_AT", "174"},
                     {"E_DF", "294"},    {"E_SP", "169"},  {"E_Level_N", "44"}, {"E_Level", "32"}};
        run.addPoint = 2;
        QCOMPARE(store.Add(run), QString());
        // The second run differs in its add point and a check, and it is added later, so it is
        // listed first.
        run.addPoint = 3;
        run.checks = {{"CB_NoQuestion", true}};
        run.time = run.time.addSecs(60);
        QCOMPARE(store.Add(run), QString());
        TDlgRecentPets dialog(store);
        QCOMPARE(dialog.LB_Recent->rowCount(), 2);
        const QString pet = "最高成長檔147, 目前44級 1308/1072/174/294/169, 入手32級";
        QCOMPARE(dialog.LB_Recent->item(0, 3)->text(), pet + ", 加點速度, 成長檔不足");
        QCOMPARE(dialog.LB_Recent->item(1, 3)->text(), pet + ", 加點強度");
    }

    void runsThatFailedOnTheirInputAreNotRecorded() {
        TWindowFixture f;
        f.controls.E_HP->setText("abc");
        QVERIFY(f.Run());
        // The single box is the input error, and the failed run leaves no entry behind.
        QCOMPARE(int(f.boxes.boxes.size()), 1); // the input error
        QVERIFY(TRecentPets().Runs().isEmpty());
    }

    void theFiftyFirstRunDropsTheOldest() {
        TRecentPets store;
        // Adds 51 runs, numbered 0 to 50, which is one more than MaxRecentRuns.
        for (int n = 0; n <= MaxRecentRuns; ++n)
            QCOMPARE(store.Add(NumberedRun(n)), QString());
        // The file itself holds no more than the list shows.
        const QJsonDocument file = QJsonDocument::fromJson(FileBytes(TRecentPets::DefaultPath()));
        // The file itself holds 50 runs, so run 0 was dropped from it, not just hidden by Runs.
        QCOMPARE(file["runs"].toArray().size(), 50);
        QList<TRecentRun> runs = TRecentPets().Runs();
        QCOMPARE(runs.size(), 50);
        QCOMPARE(runs.first().boxes.value("E_HP"), QString("50"));
        // Newest first: run 50 is at the top and run 1, the oldest one kept, is at the bottom.
        QCOMPARE(runs.last().boxes.value("E_HP"), QString("1"));
        QCOMPARE(runs.first().time, NumberedRun(50).time);
        QCOMPARE(runs.first().firstRow, QStringList({"50"}));

        // Running an older pet again moves it to the top instead of adding a copy.
        QCOMPARE(store.Add(NumberedRun(7)), QString());
        runs = TRecentPets().Runs();
        QCOMPARE(runs.size(), 50);
        QCOMPARE(runs.first().boxes.value("E_HP"), QString("7"));
        QCOMPARE(runs[1].boxes.value("E_HP"), QString("50"));
    }

    void aDamagedFileIsSetAsideAndTheProgramGoesOn_data() {
        QTest::addColumn<QByteArray>("content");
        // Four ways the file fails to be the list: broken JSON, a top-level array, a run without
        // its boxes object, and a format number above the one that is read.
        QTest::newRow("not JSON") << QByteArray("{\"format\": 1, \"runs\": [");
        QTest::newRow("not a list") << QByteArray("[1, 2, 3]");
        QTest::newRow("a run without its boxes")
            << QByteArray("{\"format\": 1, \"runs\": [{\"time\": \"2026-01-01T00:00:00Z\", \"mode\": 0,"
                          " \"speciesId\": 64, \"species\": \"x\", \"rows\": 1, \"checks\": {},"
                          " \"firstRow\": []}]}");
        QTest::newRow("a later format") << QByteArray("{\"format\": 2, \"runs\": []}");
    }

    void aDamagedFileIsSetAsideAndTheProgramGoesOn() {
        QFETCH(QByteArray, content);
        const QString path = TRecentPets::DefaultPath();
        // The folder is made here because the damaged file is written before any program code has
        // created it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        WriteFile(path, content);

        TWindowFixture f;
        QVERIFY(f.RunKnownPrediction());
        // Exactly one box is shown: the warning about the damaged file.
        QCOMPARE(int(f.boxes.boxes.size()), 1);
        QVERIFY(QString::fromStdString(f.boxes.boxes[0].text).startsWith("最近的寵物記錄已損壞"));
        QCOMPARE(f.boxes.boxes[0].flags & MB_ICONMASK, MB_ICONWARNING);
        // The damaged file is kept beside the new list, which holds the run.
        const QStringList aside =
            QDir(QFileInfo(path).absolutePath()).entryList({"recent-pets.json.damaged-*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(FileBytes(QFileInfo(path).absolutePath() + "/" + aside[0]), content);
        QVERIFY(QString::fromStdString(f.boxes.boxes[0].text).contains(aside[0]));
        TRecentPets store;
        QCOMPARE(store.Runs().size(), 1);
        // A fresh reading finds the newly written file good, so Problem is empty.
        QVERIFY(store.Problem().isEmpty());
    }

    void clearingTheListAsksFirst() {
        TRecentPets store;
        for (int n = 0; n < 3; ++n)
            QCOMPARE(store.Add(NumberedRun(n)), QString());
        TDlgRecentPets dialog(store);
        QCOMPARE(dialog.LB_Recent->rowCount(), 3);
        {
            // This recorder answers No to the confirmation and is scoped so that the Yes recorder
            // made later replaces it.
            TMessageBoxRecorder no(IDNO);
            QTest::mouseClick(dialog.ClearButton, Qt::LeftButton);
            QCOMPARE(int(no.boxes.size()), 1);
            QCOMPARE(no.boxes[0].text, std::string("要清除全部 3 條最近的寵物記錄嗎?"));
            QCOMPARE(no.boxes[0].flags & MB_TYPEMASK, MB_YESNO);
            // Enter keeps the list.
            QVERIFY(no.boxes[0].flags & MB_DEFBUTTON2);
        }
        QCOMPARE(dialog.LB_Recent->rowCount(), 3);
        QCOMPARE(TRecentPets().Runs().size(), 3);
        TMessageBoxRecorder yes(IDYES);
        QTest::mouseClick(dialog.ClearButton, Qt::LeftButton);
        QCOMPARE(dialog.LB_Recent->rowCount(), 0);
        QVERIFY(!dialog.ChooseButton->isEnabled());
        QVERIFY(TRecentPets().Runs().isEmpty());
        // Clearing writes an empty list instead of deleting the file.
        QVERIFY(QFile::exists(TRecentPets::DefaultPath()));
    }
};

QTEST_MAIN(AnalysisExtrasTest)
#include "analysis_extras_test.moc"
