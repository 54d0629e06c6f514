#include "ui/analysis/diagnosis_panel.h"

#include "catalogue/player_messages.h"
#include "ui/common/window_style.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace ostravo;

namespace {

const char* const DiagnosingStatus = "正在找出可能輸錯的資料... %1%  %2";
const char* const NoSuggestionStatus = "沒有單獨改一格就有解的資料";

} // namespace

TDiagnosisPanel::TDiagnosisPanel(QWidget* parent)
    : QWidget(parent), status_(new QLabel(this)), progressTimer_(new QTimer(this)),
      cancelShortcut_(new QShortcut(QKeySequence(Qt::Key_Escape), this)) {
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
        SetTextColour(button, colours::Maroon);
        connect(button, &QPushButton::clicked, this, [this, i] { emit suggestionChosen(shown_[i]); });
        buttons_[i] = button;
        layout->addWidget(button);
    }
    layout->addStretch();
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, &TDiagnosisPanel::ShowProgress);
    cancelShortcut_->setContext(Qt::WindowShortcut);
    cancelShortcut_->setEnabled(false);
    connect(cancelShortcut_, &QShortcut::activated, this, [this] { cancelRequested_ = true; });
    hide();
}

TDiagnosisPanel::~TDiagnosisPanel() {
    if (worker_) {
        cancelRequested_ = true;
        Join();
    }
}

void TDiagnosisPanel::Start(const TRunInputs& inputs) {
    Discard();
    inputs_ = inputs;
    diagnosis_ = {};
    error_ = nullptr;
    cancelRequested_ = false;
    progress_ = 0.0;
    done_ = false;
    for (QPushButton* button : buttons_)
        button->hide();
    status_->show();
    ShowProgress();
    show();
    raise();
    worker_ = QThread::create([this] {
        try {
            diagnosis_ = Diagnose(inputs_, [this](double fraction) {
                progress_ = fraction;
                return !cancelRequested_.load();
            });
        } catch (...) {
            error_ = std::current_exception();
        }
        done_.store(true, std::memory_order_release);
    });
    // A worker that was discarded may still have its end queued: only the current one finishes.
    connect(worker_, &QThread::finished, this, [this, started = ++started_] {
        if (worker_ && started == started_)
            Finish();
    });
    cancelShortcut_->setEnabled(true);
    progressTimer_->start();
    worker_->start();
}

void TDiagnosisPanel::Join() {
    disconnect(worker_, nullptr, this, nullptr);
    worker_->wait();
    // The wait orders the worker's writes before what follows; this acquire shows it to
    // ThreadSanitizer, which does not see into Qt.
    static_cast<void>(done_.load(std::memory_order_acquire));
    delete worker_;
    worker_ = nullptr;
    progressTimer_->stop();
    cancelShortcut_->setEnabled(false);
}

void TDiagnosisPanel::Discard() {
    if (worker_) {
        cancelRequested_ = true;
        Join();
    }
    hide();
}

void TDiagnosisPanel::Finish() {
    Join();
    // A diagnosis that failed or was cancelled leaves the status bar's "無解" alone.
    if (error_ || diagnosis_.cancelled) {
        hide();
    } else if (diagnosis_.suggestions.empty()) {
        status_->setText(NoSuggestionStatus);
    } else {
        status_->hide();
        const bool analysis = inputs_.analysis;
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

void TDiagnosisPanel::ShowProgress() {
    status_->setText(QString(DiagnosingStatus).arg(static_cast<int>(progress_ * 100.0)).arg(CancelHint));
}

bool TDiagnosisPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status_ && event->type() == QEvent::MouseButtonPress && worker_)
        cancelRequested_ = true;
    return QWidget::eventFilter(watched, event);
}
