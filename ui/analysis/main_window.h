// The main analysis window: the player types what the game shows about one pet, picks the species,
// runs the calculator of the window's mode and reads, copies, explains and simulates the result rows.
//
// Mode 0 predicts BP from a freshly caught pet (TOtherOstravo), mode 1 analyses the grade drops of a
// grown pet (TDownOstravo). A run goes on a worker thread so the window never freezes; Escape or a
// click on the status bar cancels it.
#pragma once

#include "engine/calculator.h"
#include "engine/diagnosis.h"
#include "engine/pet_define.h"
#include "engine/run_setup.h"
#include "ui/analysis/result_export.h"

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QTableWidget;
class QToolButton;
class TBackgroundTask;
class TDiagnosisPanel;
class TDropSummaryView;
struct TTypedBox;

// The items of the add-point list (CB_AddPoint), which the analysis reads by their place; translated
// in the "TFrmPet" context.
inline constexpr const char* AddPointChoices[7] = {
    QT_TRANSLATE_NOOP("TFrmPet", "體力"), QT_TRANSLATE_NOOP("TFrmPet", "力量"),
    QT_TRANSLATE_NOOP("TFrmPet", "強度"), QT_TRANSLATE_NOOP("TFrmPet", "速度"),
    QT_TRANSLATE_NOOP("TFrmPet", "魔法"), QT_TRANSLATE_NOOP("TFrmPet", "不加"),
    QT_TRANSLATE_NOOP("TFrmPet", "混加")};

// The version text of config.ini ("1.00.000" when it names none).
QString GetProgramVersion();

class TFrmPet : public QWidget {
    Q_OBJECT

  public:
    explicit TFrmPet(QWidget* parent = nullptr);
    ~TFrmPet() override;

    // Hooks of the host that docks the window; unset while the window stands alone.
    std::function<void(QObject* sender)> OnModeSwitching;
    // `change` is how much the host should grow: (0, 24) entering analysis, (0, -24) leaving it.
    std::function<void(QObject* sender, QPoint& change)> OnModeSwitched;
    // Receives the next-control request of the Enter key; the window itself until a host takes over.
    QWidget* NavigationHost = nullptr;
    // The program's help page, opened in the player's browser; the host sets the address of its
    // configured server.
    QUrl HelpPage;

    std::int32_t Mode() const { return mode_; }
    ostravo::TPetDefine* SelectedPet() const { return selectedPet_; }
    // The calculator of the last run, with its rows; null before the first run.
    ostravo::TOstravo* ActiveCalc() const { return activeCalc_; }
    bool IsRunning() const;

    void SwitchMode(std::int32_t m);
    // Makes `pet` the species of the next run and shows it.
    void SetSelectedPet(ostravo::TPetDefine* pet);

    // How the last run ended; None before the first.
    enum class TRunOutcome { None, Rows, NoSolution, Refused, Cancelled };
    TRunOutcome LastRunOutcome() const { return lastOutcome_; }
    // Whether the grid shows the rows of a run rather than the status bar.
    bool RowsShown() const;
    // The texts of the rows the grid shows, under its column titles; no rows unless RowsShown.
    TTextTable ShownRows() const;
    // The grid's popup menu, for features that add their items to it.
    QMenu* RowMenu() const { return PopupMenu1; }

    // What the player typed and chose for the run, by control name: the text of every typed box,
    // every check box, the item of the add-point list (-1 when the mode has none); greyed and hidden
    // controls are left out.
    struct TTypedInputs {
        QMap<QString, QString> boxes;
        QMap<QString, bool> checks;
        int addPoint = -1;
    };
    TTypedInputs TypedInputs() const;
    // Puts back what `inputs` holds (the rest stays as it is): the check boxes first, since the
    // catch-level lock writes the catch level, which the boxes then overwrite.
    void SetTypedInputs(const TTypedInputs& inputs);

  signals:
    // A run ended: rows shown, no solution, an error or cancelled.
    void runFinished();

  protected:
    // Makes the calculator of a mode; tests put slower or failing calculators here.
    virtual std::unique_ptr<ostravo::TOstravo> CreateCalculator(std::int32_t mode);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool ReadByRun(const QWidget& control) const;
    // The controls, named as the host's MAINFACE layout and the players' descriptions name them; their
    // object names are the same, so the host's layout and the tests find them by name.
    QToolButton* Button1;
    QToolButton* Button2;
    QToolButton* Button5;
    QToolButton* Button6;
    QToolButton* Button4;
    QToolButton* Button3;
    QGroupBox* GroupBox1;
    QFrame* Panel1;
    QCheckBox* CB_SelectPet;
    QLineEdit* CE_Pet;
    QToolButton* SpeedButton1;
    QLabel* Label1;
    QLineEdit* E_MaxBP;
    QCheckBox* CB_BPList;
    QCheckBox* CB_Special;
    QLabel* Label16;
    QComboBox* CB_AddPoint;
    QCheckBox* CB_NoQuestion;
    QFrame* Panel2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* E_HP;
    QLineEdit* E_MP;
    QLineEdit* E_AT;
    QLineEdit* E_DF;
    QLineEdit* E_SP;
    QLabel* Label15;
    QLineEdit* E_Level_N;
    QFrame* Panel3;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLineEdit* E_HP_B;
    QLineEdit* E_AT_B;
    QLineEdit* E_DF_B;
    QLineEdit* E_SP_B;
    QLineEdit* E_MP_B;
    QLabel* Label14;
    QLineEdit* E_Level;
    QGroupBox* GroupBox2;
    QFrame* Panel4;
    QTableWidget* LB_result;
    QLabel* InfoPanel;
    QMenu* PopupMenu1;
    QAction* C1;
    QAction* N1;
    // How many rows the last run found.
    QLabel* rowsFoundLabel_;

    void Button1Click();
    void Button2Click();
    void Button5Click();
    void Button6Click();
    void Button4Click();
    void Button3Click();
    void SelectPetClick();
    void CB_SelectPetClick();
    void CB_BPListClick();
    void CB_SpecialClick();
    void C1Click();
    void N1Click();
    void PopupMenu1Popup();
    // Puts a suggestion's nearest value into its box and runs again.
    void ApplySuggestion(const ostravo::TSuggestion& suggestion);

    ostravo::TOstravo* GetCalc();
    void ShowSelectedPet();
    void ShowStatus(const QString& text);
    void HideStatus();
    void ShowBusy();

    void FormCreate();
    void CreateControls();
    void CreateInputBoxes();
    void CreateResultGrid();
    void CreateRunKeys();
    void ConnectControls();
    void ApplyModeLayout(std::int32_t m);
    void UpdateTabOrder();
    // Moves the boxes right of captions that have grown into them (a longer translation).
    void KeepBoxesClearOfCaptions();
    void ShowGridFocus(bool focused);
    void SetInputsEnabled(bool enabled);
    void StartCalculation();
    void FinishCalculation();
    void FinishCancelledRun();
    // Moves the focus to the box a failed run could not read, its text selected.
    void PointAtBox(const ostravo::TFormFault& fault);
    // Shows the selected species again if the catalogue entry changed since it was last shown.
    void RefreshSelectedPet();
    // Widens the columns whose texts do not fit.
    void FitColumns();
    void ReportInputError(const QString& text);
    void ShowRunProgress(double fraction);
    QString RowText(int gridRow) const;
    // The result row behind the grid's current row, or null when none is selected.
    ostravo::TPet* SelectedResultRow() const;
    // Why no row action can start: no row chosen, or the rows shown are the analysis's.
    const char* NoRowReason() const;
    // Refuses a row action with an information box unless a species is chosen and checked.
    bool CanActOnRows(const QString& uncheckedText);
    // What a run or a row action without a species says.
    QString NoSpeciesText() const;
    // The window's box that holds a typed value of the table.
    QLineEdit* Box(const TTypedBox& typed) const;

    std::int32_t mode_ = 0;
    TRunOutcome lastOutcome_ = TRunOutcome::None;
    ostravo::TPetDefine* selectedPet_ = nullptr;
    std::unique_ptr<ostravo::TOstravo> otherCalc_;
    std::unique_ptr<ostravo::TOstravo> downCalc_;
    ostravo::TOstravo* activeCalc_ = nullptr;
    // The calculator whose rows the grid shows (null when it shows none) and the catch level of their
    // run.
    ostravo::TOstravo* rowsCalc_ = nullptr;
    std::int32_t rowsCatchLevel_ = 0;
    // The species record as CE_Pet and E_MaxBP last showed it.
    ostravo::TPetDefine shownSpecies_;

    // Under the status bar after a run without rows.
    TDiagnosisPanel* diagnosisPanel_ = nullptr;
    TDropSummaryView* dropSummary_ = nullptr;
    // The run's worker, its progress and its cancel; it ends with an empty grid when cancelled.
    TBackgroundTask* runTask_ = nullptr;
    // Set on the worker thread, read on the GUI thread once the worker has ended.
    int runAnswer_ = 0;
    // What the running worker reads: written only while no run is under way.
    ostravo::TRunInputs runInputs_;
    std::exception_ptr runError_;
    // The box the player was in when the run started; it gets the focus back when the run ends.
    QPointer<QWidget> focusBeforeRun_;
};
