// The suggestions of the main window after a run without rows: under the status bar's "無解" the result
// area lists up to three typed numbers that are likely wrong, each as a button that puts its nearest
// value with rows into its box. The diagnosis goes on a worker thread, shows its progress here and
// stops on Escape or a click on its progress line, like a run.
#pragma once

#include "engine/diagnosis.h"

#include <QWidget>

#include <array>
#include <exception>

class QLabel;
class QPushButton;
class TBackgroundTask;

// How the player stops what the result area says is going on, a run or a diagnosis.
inline constexpr const char* CancelHint = QT_TRANSLATE_NOOP("TFrmPet", "(按 Esc 或點擊這裡取消)");

class TDiagnosisPanel : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Shown = 3;

    explicit TDiagnosisPanel(QWidget* parent);
    ~TDiagnosisPanel() override;

    // Diagnoses the inputs of a run that found no rows; an earlier diagnosis is discarded first.
    void Start(const ostravo::TRunInputs& inputs);
    // Stops a diagnosis under way, waits for its worker and hides the panel.
    void Discard();
    bool IsDiagnosing() const;

  signals:
    // The player chose a suggestion: its box should take the nearest value and the run go again.
    void suggestionChosen(const ostravo::TSuggestion& suggestion);
    void diagnosisFinished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Finish();
    void ShowProgress(double fraction);

    QLabel* status_;
    std::array<QPushButton*, Shown> buttons_{};
    std::array<ostravo::TSuggestion, Shown> shown_{};
    TBackgroundTask* task_;
    // What the worker reads and writes; the GUI thread touches them only while no worker runs.
    ostravo::TRunInputs inputs_;
    ostravo::TDiagnosis diagnosis_;
    std::exception_ptr error_;
};
