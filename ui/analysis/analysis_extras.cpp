/*
 * Adds exporting and the recent pets to the main window's row menu. After every run ending with
 * rows or with no solution, CaptureRun turns the window's inputs and rows into a TRecentRun and
 * TRecentPets stores it. ShowRecentPets opens TDlgRecentPets on a fresh store and, once the dialog
 * is accepted, passes the chosen run to FillFromRun. That function sets the mode, then the
 * species, then the typed inputs.
 */
#include "ui/analysis/analysis_extras.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/player_messages.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/result_export.h"
#include "ui/analysis/typed_boxes.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/window_font.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace ostravo;

namespace {

// A failed write is told once per start of the program, not after every run.
bool& RecordFailureTold() {
    // One flag shared by every RecordRun call for the life of the process.
    static bool told = false;
    return told;
}

void RecordRun(TFrmPet& window) {
    const TFrmPet::TRunOutcome outcome = window.LastRunOutcome();
    if (outcome != TFrmPet::TRunOutcome::Rows && outcome != TFrmPet::TRunOutcome::NoSolution)
        return; // an input error or a cancelled run: nothing worth remembering
    // A fresh store for each run; its Problem() is shown on every run, unlike a write failure.
    TRecentPets store;
    const QString failure = store.Add(CaptureRun(window));
    if (!store.Problem().isEmpty())
        ShowWarning(store.Problem().toStdString());
    // A failure equal to the store's own problem was just shown, so it is skipped; otherwise only
    // the first failure is told.
    if (!failure.isEmpty() && failure != store.Problem() && !RecordFailureTold()) {
        RecordFailureTold() = true;
        ShowWarning(TDlgRecentPets::tr("無法記錄最近的寵物: %1").arg(failure).toStdString());
    }
}

QString ModeName(int mode) {
    // Every mode other than 0 is named as analysis.
    return mode == 0 ? TDlgRecentPets::tr("預測") : TDlgRecentPets::tr("分析");
}

// The levels and the typed stats in screen order, short enough for one cell.
QString InputSummary(const TRecentRun& run) {
    // A box name missing from the run gives an empty string.
    const auto typed = [&run](ostravo::TFormBox value) { return run.boxes.value(BoxOf(value)->name); };
    const auto joined = [&run](TBoxColumn column) {
        QStringList texts;
        // Texts are joined with '/' in StatBoxes order, for example "100/50/30".
        for (const TTypedBox* box : StatBoxes(column))
            texts.append(run.boxes.value(box->name));
        return texts.join(QLatin1Char('/'));
    };
    const QString stats = joined(TBoxColumn::Current);
    // The third column top to bottom: BP in prediction, the stats at the catch in analysis.
    const QString third = joined(TBoxColumn::Third);
    // A special pet's greyed catch level is always 1.
    const QString catchLevel =
        TDlgRecentPets::tr("入手%1級")
            .arg(run.boxes.value(BoxOf(ostravo::TFormBox::CatchLevelBox)->name, QStringLiteral("1")));
    // A check missing from the run counts as unchecked.
    const bool thirdKnown = run.checks.value("CB_BPList");
    // Two runs of one species differ by the highest grade sum as much as by the stats.
    const QString maxGrades =
        typed(ostravo::TFormBox::MaxGradeSum).isEmpty()
            ? QString()
            : TDlgRecentPets::tr("最高成長檔%1, ").arg(typed(ostravo::TFormBox::MaxGradeSum));
    if (run.mode == 0)
        return maxGrades + catchLevel + ' ' + stats +
               (thirdKnown ? QStringLiteral(", BP ") + third : QString());
    // The analysis's choices tell apart runs of the same pet.
    QString choices;
    // A stored index outside the choices, such as -1, leaves the add-point choice out instead of
    // indexing past the array.
    if (run.addPoint >= 0 && run.addPoint < int(std::size(AddPointChoices)))
        choices += TDlgRecentPets::tr(", 加點%1").arg(TFrmPet::tr(AddPointChoices[run.addPoint]));
    if (run.checks.value("CB_NoQuestion"))
        choices += TDlgRecentPets::tr(", 成長檔不足");
    return maxGrades + TDlgRecentPets::tr("目前%1級 ").arg(typed(ostravo::TFormBox::CurrentLevelBox)) +
           stats + QStringLiteral(", ") + catchLevel + (thirdKnown ? ' ' + third : QString()) + choices;
}

} // namespace

void InstallAnalysisExtras(TFrmPet& window) {
    QMenu* menu = window.RowMenu();
    menu->addSeparator();
    QAction* exportItem = menu->addAction(TDlgRecentPets::tr("匯出..."));
    exportItem->setObjectName(QStringLiteral("E1"));
    QAction* recentItem = menu->addAction(TDlgRecentPets::tr("最近的寵物..."));
    recentItem->setObjectName(QStringLiteral("R1"));

    // Enabled states are worked out each time the menu opens, so they match the window at that
    // moment; exporting also needs rows on show.
    QObject::connect(menu, &QMenu::aboutToShow, &window, [&window, exportItem, recentItem] {
        exportItem->setEnabled(!window.IsRunning() && window.RowsShown());
        recentItem->setEnabled(!window.IsRunning());
    });
    QObject::connect(exportItem, &QAction::triggered, &window, [&window] {
        const QString path = AskCsvPath(&window, TDlgRecentPets::tr("分析結果.csv"));
        // An empty path means the player cancelled the file dialog.
        if (!path.isEmpty())
            ExportResultRows(window, path);
    });
    QObject::connect(recentItem, &QAction::triggered, &window, [&window] { ShowRecentPets(window); });
    // Every finished run reaches RecordRun, which decides by outcome whether to keep it.
    QObject::connect(&window, &TFrmPet::runFinished, &window, [&window] { RecordRun(window); });
}

bool ExportResultRows(TFrmPet& window, const QString& path) {
    // An empty reason means the file was written.
    const QString reason = SaveExport(path, CsvBytes(window.ShownRows()));
    if (reason.isEmpty())
        return true;
    ShowError(ExportFailureText(path, reason).toStdString());
    return false;
}

TRecentRun CaptureRun(const TFrmPet& window) {
    TRecentRun run;
    // Stored in UTC; Fill converts it to local time for display.
    run.time = QDateTime::currentDateTimeUtc();
    run.mode = window.Mode();
    // With no pet selected, the species fields keep their defaults.
    if (const TPetDefine* pet = window.SelectedPet()) {
        run.speciesId = pet->ID;
        run.speciesName = QString::fromStdString(pet->Name);
    }
    const TFrmPet::TTypedInputs inputs = window.TypedInputs();
    run.boxes = inputs.boxes;
    run.checks = inputs.checks;
    run.addPoint = inputs.addPoint;
    const TTextTable rows = window.ShownRows();
    // All shown rows are counted, but only the first is kept.
    run.rowCount = static_cast<int>(rows.rows.size());
    if (!rows.rows.isEmpty())
        run.firstRow = rows.rows.first();
    return run;
}

void FillFromRun(TFrmPet& window, const TRecentRun& run) {
    // Nothing is changed while a run is in progress.
    if (window.IsRunning())
        return;
    // The mode first: switching moves texts between the columns.
    window.SwitchMode(run.mode);
    TAllPetList& catalogue = ConfigInfo().Pets;
    TPetDefine* pet = catalogue.FindByID(run.speciesId);
    // A match by ID counts only if the name is the same too.
    if (!pet || QString::fromStdString(pet->Name) != run.speciesName) {
        // The catalogue changed since: the species goes by its name, if any still carries it.
        TPetDefine* byName = nullptr;
        // The first species with the stored name wins.
        for (int i = 0; i < catalogue.List.Count() && !byName; ++i)
            if (QString::fromStdString(catalogue.List.Items(i).Name) == run.speciesName)
                byName = &catalogue.List.Items(i);
        // Without a match by name, the ID match is kept even though its name differs; with
        // neither, pet stays null.
        pet = byName ? byName : pet;
    }
    if (pet)
        window.SetSelectedPet(pet);
    else
        ShowWarning(TDlgRecentPets::tr("寵物資料裡已經沒有[%1], 仍使用目前選擇的寵物。")
                        .arg(run.speciesName)
                        .toStdString());
    window.SetTypedInputs({run.boxes, run.checks, run.addPoint});
}

TDlgRecentPets::TDlgRecentPets(TRecentPets& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("DlgRecentPets"));
    setWindowTitle(tr("最近的寵物"));
    setFont(WindowFont());
    // As wide as the summaries want, but never wider than the screen: the list then scrolls sideways.
    resize(SizeWithinScreen(this, {800, 340}));

    // Six columns, one for each header label and each cell that Fill writes.
    LB_Recent = new QTableWidget(0, 6, this);
    LB_Recent->setObjectName(QStringLiteral("LB_Recent"));
    LB_Recent->setHorizontalHeaderLabels(
        {tr("時間"), tr("模式"), tr("寵物"), tr("輸入資料"), tr("結果數"), tr("第一條結果")});
    LB_Recent->setAccessibleName(windowTitle());
    LB_Recent->verticalHeader()->hide();
    LB_Recent->verticalHeader()->setDefaultSectionSize(19);
    LB_Recent->setSelectionBehavior(QAbstractItemView::SelectRows);
    LB_Recent->setSelectionMode(QAbstractItemView::SingleSelection);
    LB_Recent->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons; the arrow keys move between runs.
    LB_Recent->setTabKeyNavigation(false);
    LB_Recent->horizontalHeader()->setStretchLastSection(true);
    EmptyLabel = new QLabel(tr("還沒有記錄。每次按「分析結果」後, 寵物的資料會記在這裡。"), this);
    EmptyLabel->setObjectName(QStringLiteral("EmptyLabel"));
    ChooseButton = new QPushButton(tr("填入資料"), this);
    ChooseButton->setObjectName(QStringLiteral("ChooseButton"));
    ChooseButton->setToolTip(tr("把選取的寵物填回輸入框, 再按「分析結果」即可重新分析"));
    // Enter in the dialog presses this button, filling in the selected run.
    ChooseButton->setDefault(true);
    ClearButton = new QPushButton(tr("清除記錄"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    CloseButton = new QPushButton(tr("關閉"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB_Recent, 1);
    layout->addWidget(EmptyLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ClearButton);
    buttons->addStretch(1);
    buttons->addWidget(ChooseButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);
    // In the order they stand: the list, then the buttons left to right.
    setTabOrder(LB_Recent, ClearButton);
    setTabOrder(ClearButton, ChooseButton);
    setTabOrder(ChooseButton, CloseButton);

    connect(ChooseButton, &QPushButton::clicked, this, &TDlgRecentPets::Choose);
    connect(ClearButton, &QPushButton::clicked, this, &TDlgRecentPets::ClearList);
    // Closing rejects the dialog, so Chosen() returns null afterwards.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(LB_Recent, &QTableWidget::cellDoubleClicked, this, &TDlgRecentPets::Choose);
    connect(LB_Recent, &QTableWidget::itemSelectionChanged, this,
            [this] { ChooseButton->setEnabled(LB_Recent->currentRow() >= 0); });

    // A copy of the stored runs; the dialog shows and clears this copy.
    runs_ = store_.Runs();
    if (!store_.Problem().isEmpty())
        ShowWarning(store_.Problem().toStdString());
    Fill();
}

void TDlgRecentPets::Fill() {
    LB_Recent->setRowCount(static_cast<int>(runs_.size()));
    for (int row = 0; row < runs_.size(); ++row) {
        const TRecentRun& run = runs_[row];
        const QStringList cells = {run.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                   ModeName(run.mode),
                                   run.speciesName,
                                   InputSummary(run),
                                   QString::number(run.rowCount),
                                   run.rowCount > 0 ? run.firstRow.join(QLatin1Char(' ')) : tr("無解")};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The tooltip repeats the full text, since a cell may be too narrow for it.
            item->setToolTip(cells[column]);
            LB_Recent->setItem(row, column, item);
        }
    }
    LB_Recent->resizeColumnsToContents();
    if (!runs_.isEmpty())
        LB_Recent->setCurrentCell(0, 0);
    const bool empty = runs_.isEmpty();
    EmptyLabel->setVisible(empty);
    ChooseButton->setEnabled(!empty && LB_Recent->currentRow() >= 0);
    ClearButton->setEnabled(!empty);
}

const TRecentRun* TDlgRecentPets::Chosen() const {
    const int row = LB_Recent->currentRow();
    // Null unless the dialog was accepted and the current row lies within runs_.
    if (result() != QDialog::Accepted || row < 0 || row >= runs_.size())
        return nullptr;
    return &runs_[row];
}

void TDlgRecentPets::Choose() {
    // Reached from the button and from a double-click; without a current row, the dialog stays
    // open.
    if (LB_Recent->currentRow() >= 0)
        accept();
}

void TDlgRecentPets::ClearList() {
    if (!AskYesNoDefaultNo(tr("要清除全部 %1 條最近的寵物記錄嗎?").arg(runs_.size()).toStdString()))
        return;
    // The list is emptied only after the store has cleared, so a failed clear leaves the rows on
    // show.
    const QString failure = store_.Clear();
    if (!failure.isEmpty()) {
        ShowError(tr("無法清除最近的寵物: %1").arg(failure).toStdString());
        return;
    }
    runs_.clear();
    Fill();
}

void ShowRecentPets(TFrmPet& window) {
    TRecentPets store;
    // The dialog keeps a reference to `store`, which lives until this function returns.
    TDlgRecentPets dialog(store, &window);
    if (dialog.exec() == QDialog::Accepted)
        if (const TRecentRun* run = dialog.Chosen())
            FillFromRun(window, *run);
}
