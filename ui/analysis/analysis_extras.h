// What the main window offers beyond its designed controls: exporting the rows of a run as CSV, and
// the recent pets, recorded after every run and chosen again from a list.
#pragma once

#include "ui/analysis/recent_pets.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;
class TFrmPet;

// Adds "匯出..." and "最近的寵物..." to the window's popup menu and records every run that ends with
// rows or with no solution in the recent pets.
void InstallAnalysisExtras(TFrmPet& window);

// Saves every row of the window's last run as CSV at `path`; a failure tells the player why. Answers
// whether it was saved.
bool ExportResultRows(TFrmPet& window, const QString& path);

// The window's inputs and its shown rows as a recent run, stamped now.
TRecentRun CaptureRun(const TFrmPet& window);
// Puts a recent run's mode, species, boxes and choices back into the window, ready to run.
void FillFromRun(TFrmPet& window, const TRecentRun& run);

// The list of recent pets, newest first: choosing one fills the main window, and the list can be
// cleared.
class TDlgRecentPets : public QDialog {
    Q_OBJECT

  public:
    explicit TDlgRecentPets(TRecentPets& store, QWidget* parent = nullptr);

    QTableWidget* LB_Recent;
    QLabel* EmptyLabel;
    QPushButton* ChooseButton;
    QPushButton* ClearButton;
    QPushButton* CloseButton;

    // The run chosen when the dialog closed with OK.
    const TRecentRun* Chosen() const;
    const QList<TRecentRun>& Runs() const { return runs_; }

  private:
    void Fill();
    void Choose();
    void ClearList();

    TRecentPets& store_;
    QList<TRecentRun> runs_;
};

// Shows the recent pets for `window` modally and fills the window with the one chosen.
void ShowRecentPets(TFrmPet& window);
