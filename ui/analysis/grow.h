// The growth simulation: a level-by-level record of one prediction row's stats and BP under a chosen
// way of spending the add points.
#pragma once

#include "engine/growth_record.h"
#include "engine/pet.h"
#include "engine/pet_define.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TDlgGrow : public QDialog {
    Q_OBJECT

  public:
    explicit TDlgGrow(QWidget* parent = nullptr);

    // Set before the dialog shows. The row's Drops hold the combinations to offer (EnumerateDrops has
    // run on it for the species).
    const ostravo::TPet* GrowRow = nullptr;
    const ostravo::TPetDefine* GrowPet = nullptr;
    std::int32_t StartLevel = 0;
    // The last level recorded, read from E_Level_T by every simulation.
    std::int32_t EndLevel = 0;

    QGroupBox* GroupBox2;
    QLabel* Label1;
    QComboBox* CB_Down;
    QLabel* Label2;
    QComboBox* CB_Add;
    QLabel* Label3;
    QComboBox* CB_Break;
    QLabel* Label4;
    QLineEdit* E_Level_S;
    QLabel* Label5;
    QLineEdit* E_Level_T;
    QPushButton* Button1;
    QPushButton* Button2;
    QGroupBox* GroupBox1;
    QPlainTextEdit* M_Result;
    // The record's column header, kept at the top of the memo while the level lines scroll under it.
    QLabel* Label6;

    void FormShow();
    void CB_AddChange();
    void Button1Click();
    void Button2Click();

    // The record the memo shows, with its numbers; no levels before the first.
    const ostravo::TGrowthRecord& Record() const { return record_; }

  signals:
    // The memo holds a new record.
    void recordMade();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowSettingsError(const QString& text);
    void UpdateColumnHeader();
    // Lays out the settings so that every caption, choice and button shows whole.
    void FitSettings();

    ostravo::TGrowthRecord record_;
    // The memo line holding the column header; -1 while the memo holds no record.
    int headerLine_ = -1;
};

// Shows the simulation of `row` for `pet` from `catchLevel` modally; a new dialog every time.
void ShowGrowth(const ostravo::TPet& row, const ostravo::TPetDefine& pet, std::int32_t catchLevel);
