// The species editor: number, family, name and the five maximum growth grades of one species.
#pragma once

#include "engine/pet_define.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

class TDlgPet : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgPet(QWidget* parent = nullptr);

    // The species being edited; not owned. Changed only when the player confirms valid values and
    // config.ini holds them; a refused save keeps the editor open on what was typed, with the reason.
    ostravo::TPetDefine* EditedPet = nullptr;

    // A catalogue species keeps its number: the number box is then locked. An open number box is for
    // a new species: it starts empty, and a number that is taken is replaced only after a Yes.
    void SetNumberLocked(bool locked);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void CE_ButtonClick(QLineEdit* gradeBox);
    bool FormCloseQuery();
    // The error box with the input-error text and the rule broken; the box at fault gets the focus.
    bool refuse(QWidget* box, const QString& rule);

    bool numberLocked_ = false;

    QLineEdit* E_ID;
    QComboBox* CB_Type;
    QLineEdit* E_Name;
    QLineEdit* CE_H;
    QLineEdit* CE_A;
    QLineEdit* CE_D;
    QLineEdit* CE_S;
    QLineEdit* CE_M;
};

// Open the editor on an existing species (number locked) or a new one (number editable). Answer true
// when the player confirmed and config.ini took the species; `pet` then holds the values entered,
// otherwise it is unchanged.
bool EditPet(ostravo::TPetDefine& pet);
bool NewPet(ostravo::TPetDefine& pet);
