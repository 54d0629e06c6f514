#include "ui/analysis/main_window.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/player_messages.h"
#include "engine/analysis.h"
#include "engine/errors.h"
#include "engine/prediction.h"
#include "engine/run_setup.h"
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/background_task.h"
#include "ui/analysis/captions.h"
#include "ui/analysis/diagnosis_panel.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/main_window_parts.h"
#include "ui/analysis/result_odds.h"
#include "ui/analysis/typed_boxes.h"
#include "ui/catalogue/sel_pet.h"
#include "ui/common/window_font.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

using namespace ostravo;

namespace {

const char* const BusyStatus = QT_TRANSLATE_NOOP("TFrmPet", "正在計算中, 請稍候!");
const char* const DefaultHelpPage = "http://bbs.quillard.example/showthread.php?t=106";

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// What a failed run says. Errors of the engine are bad input, as always; anything else is named, so
// that a player can report it.
QString RunErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EConvertError&) {
    } catch (const ERangeError&) {
    } catch (const EAssertionFailed&) {
    } catch (const EListError&) {
    } catch (const std::exception& other) {
        return QString::fromStdString(ostravo::Say({InputErrorText})) + '\n' +
               QCoreApplication::translate("TFrmPet", "計算中發生意外錯誤: %1")
                   .arg(QString::fromLocal8Bit(other.what()));
    } catch (...) {
        return QString::fromStdString(ostravo::Say({InputErrorText})) + '\n' +
               QCoreApplication::translate("TFrmPet", "計算中發生意外錯誤!");
    }
    return QString::fromStdString(ostravo::Say({InputErrorText}));
}

QString GetProgramVersion() {
    return Text(ConfigInfo().GetVersion());
}

TFrmPet::TFrmPet(QWidget* parent) : QWidget(parent), HelpPage(DefaultHelpPage) {
    setObjectName("FrmPet");
    setFont(WindowFont());
    if (!parent) {
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
    CreateControls();
    FormCreate();
    // Export and recent pets: popup items and recording of runs.
    InstallAnalysisExtras(*this);
    if (!parent && screen())
        move(screen()->availableGeometry().center() - rect().center());
}

TFrmPet::~TFrmPet() {
    // QObject drops the connections only after ~QWidget, which moves the focus away and would call
    // this half-destroyed window's handlers (the selected pet's refresh, the grid's focus frame).
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The calculators and the run's inputs die with the window: stop the run before they do.
    runTask_->Stop();
}

void TFrmPet::closeEvent(QCloseEvent* event) {
    // Nothing goes on computing behind a closed window: neither the run nor the diagnosis, which the
    // end of the run may still start.
    if (IsRunning()) {
        runTask_->Stop();
        FinishCalculation();
    }
    diagnosisPanel_->Discard();
    QWidget::closeEvent(event);
}

bool TFrmPet::IsRunning() const {
    return runTask_->IsRunning();
}

void TFrmPet::RefreshSelectedPet() {
    if (selectedPet_ && !(*selectedPet_ == shownSpecies_))
        ShowSelectedPet();
}

void TFrmPet::ShowGridFocus(bool focused) {
    // Its frame takes the focus colour while the grid has the focus: a grid without rows, or with the
    // status bar over them, has no cell to show it.
    QPalette colours = Panel4->palette();
    colours.setColor(QPalette::WindowText, focused ? palette().color(QPalette::Highlight) : Qt::black);
    Panel4->setPalette(colours);
}

TOstravo* TFrmPet::GetCalc() {
    std::unique_ptr<TOstravo>& calc = mode_ == 0 ? otherCalc_ : downCalc_;
    if (!calc) {
        calc = CreateCalculator(mode_);
        // Called on the worker thread: the task only touches atomics.
        calc->SetProgressHook([this](double fraction) { return runTask_->ReportProgress(fraction); });
    }
    return calc.get();
}

std::unique_ptr<TOstravo> TFrmPet::CreateCalculator(std::int32_t mode) {
    return MakeCalculator(mode != 0);
}

void TFrmPet::ShowSelectedPet() {
    if (!selectedPet_) {
        CE_Pet->clear();
        E_MaxBP->clear();
        return;
    }
    shownSpecies_ = *selectedPet_;
    CE_Pet->setText(Text(selectedPet_->Name));
    E_MaxBP->setText(QString::number(selectedPet_->GradeSum()));
}

void TFrmPet::ShowStatus(const QString& text) {
    InfoPanel->setText(text);
    InfoPanel->show();
}

void TFrmPet::HideStatus() {
    InfoPanel->hide();
}

void TFrmPet::ShowBusy() {
    // The run itself goes on a worker thread, so the event loop paints this text by itself.
    ShowStatus(tr(BusyStatus));
}

void TFrmPet::Button1Click() {
    // The window shows one run's rows and owns its calculators: one run at a time.
    if (IsRunning())
        return;
    diagnosisPanel_->Discard();
    // A species changed in place since it was shown is run as it is now.
    RefreshSelectedPet();
    LB_result->setRowCount(1);
    rowsFoundLabel_->clear();
    dropSummary_->Clear();
    // The rows under the status bar are no longer shown: nothing may act on them.
    rowsCalc_ = nullptr;
    TFormFault fault;
    try {
        activeCalc_ = GetCalc();
        if (!selectedPet_) {
            ReportInputError(NoSpeciesText());
            return;
        }
        TRunForm form;
        form.analysis = activeCalc_ == downCalc_.get();
        form.maxGradeSum = Utf8(E_MaxBP->text());
        form.hasInitialStats = CB_BPList->isChecked();
        form.catchLevel = Utf8(E_Level->text());
        form.currentLevel = Utf8(E_Level_N->text());
        form.addPointMode = CB_AddPoint->currentIndex();
        form.shortGradeMode = CB_NoQuestion->isChecked();
        form.special = CB_Special->isChecked();
        // By slot, not screen order: the calculators expect the slot order.
        for (const TTypedBox& typed : TypedBoxes) {
            const auto slot = static_cast<std::size_t>(typed.slot);
            if (typed.value == TFormBox::Stat)
                form.stats[slot] = Utf8(Box(typed)->text());
            else if (typed.value == TFormBox::InitialStat)
                form.initialBoxes[slot] = Utf8(Box(typed)->text());
        }
        // Every box is read and checked before anything of the run is written, and the run gets a
        // copy of the species: a window that changes the catalogue meanwhile cannot reach it.
        runInputs_ = ReadRunForm(selectedPet_, form, &fault);
    } catch (const std::exception&) {
        ReportInputError(QString::fromStdString(ostravo::Say({InputErrorText})));
        PointAtBox(fault);
        return;
    }
    StartCalculation();
}

QLineEdit* TFrmPet::Box(const TTypedBox& typed) const {
    return findChild<QLineEdit*>(typed.name);
}

void TFrmPet::PointAtBox(const TFormFault& fault) {
    const TTypedBox* typed = BoxOf(fault.box, fault.slot);
    if (!typed)
        return; // no box: the species
    QLineEdit* box = Box(*typed);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void TFrmPet::StartCalculation() {
    runAnswer_ = 0;
    runError_ = nullptr;
    // Only now: a run refused for its input never said it was computing, not even behind its error box.
    ShowBusy();
    SetInputsEnabled(false);
    TOstravo* calc = activeCalc_;
    // The worker reads only the run's own inputs and its calculator, which nothing touches until the
    // run has ended.
    runTask_->Start([this, calc] {
        try {
            runAnswer_ = calc->Calculate(PrepareRun(*calc, runInputs_));
        } catch (...) {
            runError_ = std::current_exception();
        }
    });
}

void TFrmPet::FinishCalculation() {
    // The task has joined its worker.
    SetInputsEnabled(true);
    if (runError_) {
        ReportInputError(RunErrorText(runError_));
        return;
    }
    if (activeCalc_->WasCancelled()) {
        FinishCancelledRun();
    } else if (runAnswer_ < 1) {
        ShowStatus(QString::fromStdString(ostravo::Say({NoSolutionText})));
        SetCaptionText(rowsFoundLabel_, tr("共%1組").arg(0));
        diagnosisPanel_->Start(runInputs_);
        lastOutcome_ = TRunOutcome::NoSolution;
    } else {
        const TPetResultList& results = activeCalc_->Results;
        LB_result->setRowCount(results.Count());
        TCells cells;
        // A new run's rows come in the game's order.
        LB_result->horizontalHeader()->setSortIndicatorShown(false);
        for (int i = 0; i < results.Count(); ++i) {
            results.Items(i).GetCells(cells);
            for (int column = 0; column < 13; ++column)
                LB_result->setItem(i, column, GridCell(Text(cells[column])));
            MarkRunRow(LB_result, i, i);
        }
        dropSummary_->Show(SummariseDrops(results));
        FitColumns();
        LB_result->setCurrentCell(0, 0);
        HideStatus();
        // The rows now shown and the catch level they were computed for, which the growth record
        // starts from whatever later runs try.
        rowsCalc_ = activeCalc_;
        rowsCatchLevel_ = runInputs_.catchLevel;
        SetCaptionText(rowsFoundLabel_, tr("共%1組").arg(results.Count()));
        lastOutcome_ = TRunOutcome::Rows;
    }
    emit runFinished();
}

void TFrmPet::FitColumns() {
    // Every cell shows its whole text at the window's font: each column is as wide as its widest text
    // (header included), and what is left of the grid's width is shared out, as the designed widths
    // fill it. Only texts too wide for the whole grid make it scroll sideways.
    const QFontMetrics metrics(LB_result->font());
    const int margin = GridTextMargin(LB_result);
    const int columns = LB_result->columnCount();
    std::vector<int> widths(columns);
    int total = 0;
    for (int column = 0; column < columns; ++column) {
        int width = metrics.horizontalAdvance(LB_result->horizontalHeaderItem(column)->text());
        for (int row = 0; row < LB_result->rowCount(); ++row)
            if (const QTableWidgetItem* item = LB_result->item(row, column))
                width = std::max(width, metrics.horizontalAdvance(item->text()));
        widths[column] = width + margin;
        total += widths[column];
    }
    int available = LB_result->width() - 2 * LB_result->frameWidth();
    if (LB_result->rowCount() * GridRowHeight > LB_result->height() - GridRowHeight)
        available -= LB_result->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LB_result);
    const int slack = std::max(0, available - total);
    for (int column = 0; column < columns; ++column)
        LB_result->setColumnWidth(column,
                                  widths[column] + slack / columns + (column < slack % columns ? 1 : 0));
    // The sideways scroll bar follows the new widths now, not at the view's next delayed layout.
    LB_result->doItemsLayout();
}

void TFrmPet::FinishCancelledRun() {
    for (int column = 0; column < LB_result->columnCount(); ++column)
        delete LB_result->takeItem(0, column);
    ShowStatus(tr("計算已取消! 修改資料後可重新分析。"));
    lastOutcome_ = TRunOutcome::Cancelled;
}

void TFrmPet::ReportInputError(const QString& text) {
    ShowError(Utf8(text));
    ShowStatus(tr("輸入格式有誤, 請檢查重試!"));
    lastOutcome_ = TRunOutcome::Refused;
    emit runFinished();
}

void TFrmPet::ApplySuggestion(const TSuggestion& suggestion) {
    const auto position = static_cast<std::size_t>(suggestion.position);
    const TTypedBox* typed = BoxOf(TFormBox::CatchLevelBox);
    switch (suggestion.input) {
    case TDiagnosedInput::CurrentStat:
        typed = StatBoxes(TBoxColumn::Current)[position];
        break;
    case TDiagnosedInput::InitialStat: // the third column from top to bottom
        typed = StatBoxes(TBoxColumn::Third)[position];
        break;
    case TDiagnosedInput::CurrentLevelBox:
        typed = BoxOf(TFormBox::CurrentLevelBox);
        break;
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    Box(*typed)->setText(QString::number(suggestion.nearest));
    Button1Click();
}

bool TFrmPet::RowsShown() const {
    return InfoPanel->isHidden() && LB_result->rowCount() > 0;
}

TTextTable TFrmPet::ShownRows() const {
    TTextTable table = GridTable(*LB_result);
    if (!RowsShown())
        table.rows.clear();
    return table;
}

namespace {

// Check boxes in the order they are put back: the catch-level lock last but one, since it writes the
// catch level, which the boxes then overwrite.
const char* const CheckBoxes[] = {"CB_SelectPet", "CB_BPList", "CB_Special", "CB_NoQuestion"};

} // namespace

// Whether a run reads the control: a greyed one (the stats at the catch when they are not known, a
// special pet's catch level) or one its mode hides is left out, so that it neither makes two runs
// differ nor is put back. Its own state counts: the whole form is greyed while a run goes.
bool TFrmPet::ReadByRun(const QWidget& control) const {
    return control.isEnabledTo(control.parentWidget()) && control.isVisibleTo(this);
}

TFrmPet::TTypedInputs TFrmPet::TypedInputs() const {
    TTypedInputs inputs;
    for (const TTypedBox& typed : TypedBoxes)
        if (const QLineEdit* box = Box(typed); ReadByRun(*box))
            inputs.boxes.insert(QString::fromUtf8(typed.name), box->text());
    for (const char* name : CheckBoxes)
        if (const auto* box = findChild<QCheckBox*>(QString::fromUtf8(name)); box && ReadByRun(*box))
            inputs.checks.insert(QString::fromUtf8(name), box->isChecked());
    inputs.addPoint = ReadByRun(*CB_AddPoint) ? CB_AddPoint->currentIndex() : -1;
    return inputs;
}

void TFrmPet::SetTypedInputs(const TTypedInputs& inputs) {
    for (const char* name : CheckBoxes)
        if (auto* box = findChild<QCheckBox*>(QString::fromUtf8(name)); box && inputs.checks.contains(name))
            box->setChecked(inputs.checks.value(name));
    if (inputs.addPoint >= 0 && inputs.addPoint < CB_AddPoint->count())
        CB_AddPoint->setCurrentIndex(inputs.addPoint);
    for (const TTypedBox& typed : TypedBoxes)
        if (inputs.boxes.contains(typed.name))
            Box(typed)->setText(inputs.boxes.value(typed.name));
}

void TFrmPet::ShowRunProgress(double fraction) {
    const int percent = static_cast<int>(fraction * 100.0);
    ShowStatus(QString("%1 %2%  %3").arg(tr(BusyStatus)).arg(percent).arg(tr(CancelHint)));
}

void TFrmPet::SetInputsEnabled(bool enabled) {
    // Disabling the boxes takes the focus from them; the player finds it where it was afterwards.
    if (!enabled)
        focusBeforeRun_ = focusWidget();
    GroupBox1->setEnabled(enabled);
    for (QToolButton* button : {Button1, Button2, Button3, Button4, Button5, Button6})
        button->setEnabled(enabled);
    if (enabled && focusBeforeRun_)
        focusBeforeRun_->setFocus(Qt::OtherFocusReason);
}

TPet* TFrmPet::SelectedResultRow() const {
    // Only prediction rows that are shown: the analysis's rows hold grade differences, not BP, and the
    // rows under the status bar belong to no run the player can see.
    if (!rowsCalc_ || rowsCalc_ != otherCalc_.get() || InfoPanel->isVisible())
        return nullptr;
    // The grid may be sorted: the run row the clicked grid row shows.
    const int row = RunRowOf(LB_result, LB_result->currentRow());
    if (row < 0 || row >= rowsCalc_->Results.Count())
        return nullptr;
    return &rowsCalc_->Results.Items(row);
}

QString TFrmPet::NoSpeciesText() const {
    const QString reason = tr("尚未選擇寵物, 請先指定一種寵物!");
    return QString::fromStdString(ostravo::Say({InputErrorText})) + '\n' + reason;
}

const char* TFrmPet::NoRowReason() const {
    // With the analysis's rows in view, choosing another of them would not help.
    const bool analysisRowsShown = rowsCalc_ && rowsCalc_ == downCalc_.get() && InfoPanel->isHidden();
    return analysisRowsShown ? AnalysisRowText : NoRowText;
}

bool TFrmPet::CanActOnRows(const QString& uncheckedText) {
    if (!CB_SelectPet->isChecked()) {
        ShowInfo(Utf8(uncheckedText));
        return false;
    }
    if (!selectedPet_) {
        ShowError(Utf8(NoSpeciesText()));
        return false;
    }
    return true;
}

void TFrmPet::Button2Click() {
    if (!CanActOnRows(tr("必須指定最高成長寵物才能使用二次分析功能!")))
        return;
    TPet* row = SelectedResultRow();
    if (!row) {
        ShowInfo(ostravo::Say({NoRowReason()}));
        return;
    }
    ShowInfo(SecondAnalysisText(*row, *selectedPet_));
}

void TFrmPet::Button5Click() {
    if (!CanActOnRows(tr("必須指定最高成長寵物才能使用類比成長功能!")))
        return;
    TPet* row = SelectedResultRow();
    if (!row) {
        ShowInfo(ostravo::Say({NoRowReason()}));
        return;
    }
    if (row->EnumerateDrops(*selectedPet_) == 0) {
        ShowInfo(NoDropsText(selectedPet_->Name));
        return;
    }
    ShowGrowth(*row, *selectedPet_, rowsCatchLevel_);
}

void TFrmPet::Button6Click() {
    SwitchMode(1 - mode_);
}

void TFrmPet::Button4Click() {
    // Only a web address goes to the desktop: any other text could start a program.
    if (HelpPage.isValid() && (HelpPage.scheme() == "http" || HelpPage.scheme() == "https"))
        QDesktopServices::openUrl(HelpPage);
}

void TFrmPet::Button3Click() {
    window()->close();
}

void TFrmPet::SetSelectedPet(TPetDefine* pet) {
    selectedPet_ = pet;
    ShowSelectedPet();
}

void TFrmPet::SelectPetClick() {
    TPetDefine* pet = selectedPet_;
    if (SelectPet(pet)) {
        selectedPet_ = pet;
        ShowSelectedPet();
    } else {
        // Cancelled, but the species may have been edited in the dialog.
        RefreshSelectedPet();
    }
}

void TFrmPet::CB_SelectPetClick() {
    CE_Pet->setEnabled(CB_SelectPet->isChecked());
}

void TFrmPet::CB_BPListClick() {
    const bool known = CB_BPList->isChecked();
    for (const TTypedBox* typed : StatBoxes(TBoxColumn::Third)) {
        findChild<QLabel*>(typed->caption)->setEnabled(known);
        Box(*typed)->setEnabled(known);
    }
}

void TFrmPet::CB_SpecialClick() {
    // Special pets are always caught at level 1.
    const bool free = !CB_Special->isChecked();
    Label14->setEnabled(free);
    E_Level->setEnabled(free);
    if (!free)
        E_Level->setText("1");
}

QString TFrmPet::RowText(int gridRow) const {
    QString line;
    for (int column = 0; column < LB_result->columnCount(); ++column) {
        const QTableWidgetItem* item = LB_result->item(gridRow, column);
        line += (item ? item->text() : QString()) + ' ';
    }
    return line + "\r\n";
}

void TFrmPet::C1Click() {
    const int row = LB_result->currentRow();
    if (row >= 0)
        QGuiApplication::clipboard()->setText(RowText(row));
}

void TFrmPet::N1Click() {
    QString text;
    for (int row = 0; row < LB_result->rowCount(); ++row)
        text += RowText(row);
    QGuiApplication::clipboard()->setText(text);
}

void TFrmPet::PopupMenu1Popup() {
    // Under the status bar the grid holds no rows worth copying.
    const bool rowsShown = InfoPanel->isHidden();
    C1->setEnabled(rowsShown);
    N1->setEnabled(rowsShown);
}

bool TFrmPet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != CE_Pet && watched != InfoPanel) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QToolButton*>(watched)) {
            // Enter presses a focused button, as Space does.
            static_cast<QToolButton*>(watched)->animateClick();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on like Tab. Posted, so the box has finished with its key before the
            // focus leaves it.
            QCoreApplication::postEvent(NavigationHost,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            return true;
        }
    } else if (event->type() == QEvent::WindowActivate && watched == window()) {
        window()->removeEventFilter(this);
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focused = window()->focusWidget())
            focused->update();
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == CE_Pet) {
        // A greyed species box is greyed for the double click too.
        if (CE_Pet->isEnabled())
            SelectPetClick();
        return true;
    } else if (event->type() == QEvent::MouseButtonPress && watched == InfoPanel &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && IsRunning()) {
        runTask_->Cancel();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
