#include "ui/analysis/background_task.h"

#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QWidget>

TBackgroundTask::TBackgroundTask(QWidget* owner)
    : QObject(owner), progressTimer_(new QTimer(this)),
      cancelShortcut_(new QShortcut(QKeySequence(Qt::Key_Escape), owner)) {
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, [this] { emit progressed(progress_); });
    cancelShortcut_->setContext(Qt::WindowShortcut);
    cancelShortcut_->setEnabled(false);
    connect(cancelShortcut_, &QShortcut::activated, this, &TBackgroundTask::Cancel);
}

TBackgroundTask::~TBackgroundTask() {
    Stop();
}

void TBackgroundTask::Start(std::function<void()> job) {
    Stop();
    cancelRequested_ = false;
    progress_ = 0.0;
    done_ = false;
    worker_ = QThread::create([this, job = std::move(job)] {
        job();
        // Hands everything the job wrote to the GUI thread.
        done_.store(true, std::memory_order_release);
    });
    // A worker stopped meanwhile may still have its end queued: only the current one finishes.
    connect(worker_, &QThread::finished, this, [this, started = ++started_] {
        if (!worker_ || started != started_)
            return;
        Join();
        emit finished();
    });
    cancelShortcut_->setEnabled(true);
    progressTimer_->start();
    worker_->start();
}

bool TBackgroundTask::ReportProgress(double fraction) {
    progress_ = fraction;
    return !cancelRequested_;
}

void TBackgroundTask::Cancel() {
    if (worker_)
        cancelRequested_ = true;
}

void TBackgroundTask::Stop() {
    if (!worker_)
        return;
    cancelRequested_ = true;
    Join();
}

void TBackgroundTask::Join() {
    disconnect(worker_, nullptr, this, nullptr);
    worker_->wait();
    // Qt is not instrumented, so ThreadSanitizer cannot see that the wait orders the worker's writes
    // before what follows; this acquire, paired with the worker's last store, shows it.
    static_cast<void>(done_.load(std::memory_order_acquire));
    delete worker_;
    worker_ = nullptr;
    progressTimer_->stop();
    cancelShortcut_->setEnabled(false);
}
