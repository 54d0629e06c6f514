// One job at a time on a worker thread, as the main window's run and its diagnosis go: the job reports
// its progress through a hook that also says whether to go on, the owner's window shows that progress
// every tenth of a second, Escape in that window asks the job to stop, and the job's end comes back on
// the GUI thread with the worker joined. Whoever owns a task stops it when its window closes or goes.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QShortcut;
class QThread;
class QTimer;
class QWidget;

class TBackgroundTask : public QObject {
    Q_OBJECT

  public:
    // `owner`'s window takes the Escape key while the job runs.
    explicit TBackgroundTask(QWidget* owner);
    ~TBackgroundTask() override;

    // Runs `job` on a worker thread. The job calls `ReportProgress` as it goes and reads nothing the
    // GUI thread writes until `finished`.
    void Start(std::function<void()> job);
    // Called by the job on its thread with the fraction done; false once the job should stop.
    bool ReportProgress(double fraction);
    // Asks the job to stop; it ends, and `finished` comes, as soon as it next reports.
    void Cancel();
    // Asks the job to stop and waits for it; `finished` does not come.
    void Stop();
    bool IsRunning() const { return worker_ != nullptr; }
    bool CancelRequested() const { return cancelRequested_; }
    double Progress() const { return progress_; }

  signals:
    // Every tenth of a second while the job runs.
    void progressed(double fraction);
    // The job has ended and its worker is joined: everything the job wrote may be read.
    void finished();

  private:
    void Join();

    QTimer* progressTimer_;
    QShortcut* cancelShortcut_;
    QThread* worker_ = nullptr;
    int started_ = 0; // jobs started
    std::atomic<bool> cancelRequested_{false};
    std::atomic<double> progress_{0.0};
    std::atomic<bool> done_{false};
};
