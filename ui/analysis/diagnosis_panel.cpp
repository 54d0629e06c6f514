/*
 * Runs the diagnosis panel: Start resets the results, shows a progress line and hands Diagnose to
 * a TBackgroundTask whose worker writes diagnosis_ or error_. The task's finished signal calls
 * Finish on the GUI thread, which hides the panel, says there are no suggestions, or fills up to
 * Shown buttons. Progress arrives on every tick through ShowProgress, and a click on the status
 * line or Escape cancels. Discard and the destructor stop the worker before inputs_ go.
 */
#include "ui/analysis/diagnosis_panel.h"

#include "catalogue/player_messages.h"
#include "ui/analysis/background_task.h"
#include "ui/common/window_style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ostravo;

namespace {} // namespace

TDiagnosisPanel::TDiagnosisPanel(QWidget* parent)
    : QWidget(parent), status_(new QLabel(this)), task_(new TBackgroundTask(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    status_->setObjectName("DiagnosisStatus");
    SetTextColour(status_, colours::Blue);
    status_->installEventFilter(this);
    layout->addWidget(status_);
    for (int i = 0; i < Shown; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString("DiagnosisSuggestion%1").arg(i + 1));
        button->setFlat(true);
        button->setStyleSheet("text-align: left");
        // Enter on a focused suggestion applies it, as Space does.
        button->setAutoDefault(true);
        SetTextColour(button, colours::Maroon);
        // shown_[i] is read when the button is clicked, so each button emits whatever suggestion
        // Finish last stored in its slot.
        connect(button, &QPushButton::clicked, this, [this, i] { emit suggestionChosen(shown_[i]); });
        buttons_[i] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(task_, &TBackgroundTask::progressed, this, &TDiagnosisPanel::ShowProgress);
    connect(task_, &TBackgroundTask::finished, this, &TDiagnosisPanel::Finish);
    hide();
}

TDiagnosisPanel::~TDiagnosisPanel() {
    // The worker reads this panel's inputs: it ends before they go.
    task_->Stop();
}

void TDiagnosisPanel::Start(const TRunInputs& inputs) {
    // Stopping first joins any earlier worker, so inputs_, diagnosis_ and error_ can be rewritten
    // with no thread reading them.
    Discard();
    inputs_ = inputs;
    diagnosis_ = {};
    error_ = nullptr;
    for (QPushButton* button : buttons_)
        button->hide();
    status_->show();
    ShowProgress(0.0);
    show();
    raise();
    task_->Start([this] {
        try {
            // The hook's return value is how a cancel reaches Diagnose; Finish then reads
            // diagnosis_.cancelled.
            diagnosis_ =
                Diagnose(inputs_, [this](double fraction) { return task_->ReportProgress(fraction); });
        } catch (...) {
            // An exception cannot leave the worker thread: it is kept here, and Finish hides the
            // panel for it.
            error_ = std::current_exception();
        }
    });
}

void TDiagnosisPanel::Discard() {
    task_->Stop();
    hide();
}

void TDiagnosisPanel::Finish() {
    // A diagnosis that failed or was cancelled leaves the status bar's "無解" alone.
    if (error_ || diagnosis_.cancelled) {
        hide();
    } else if (diagnosis_.suggestions.empty()) {
        status_->setText(tr("沒有單獨改一格就有解的資料"));
    } else {
        status_->hide();
        const bool analysis = inputs_.analysis;
        // At most Shown buttons are filled and extra suggestions are dropped; with fewer
        // suggestions, the remaining buttons stay hidden from Start.
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            if (i >= diagnosis_.suggestions.size())
                break;
            shown_[i] = diagnosis_.suggestions[i];
            buttons_[i]->setText(QString::fromStdString(SuggestionText(shown_[i], analysis)));
            buttons_[i]->show();
        }
    }
    emit diagnosisFinished();
}

void TDiagnosisPanel::ShowProgress(double fraction) {
    status_->setText(tr("正在找出可能輸錯的資料... %1%  %2")
                         .arg(static_cast<int>(fraction * 100.0))
                         .arg(QCoreApplication::translate("TFrmPet", CancelHint)));
}

bool TDiagnosisPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status_ && event->type() == QEvent::MouseButtonPress)
        task_->Cancel();
    return QWidget::eventFilter(watched, event);
}

bool TDiagnosisPanel::IsDiagnosing() const {
    return task_->IsRunning();
}
