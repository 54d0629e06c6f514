// The species selection dialog: the catalogue one family at a time; from here species are edited,
// added and chosen.
#pragma once

#include "engine/pet_define.h"
#include "ui/catalogue/family_names.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QTableWidget;
class QToolButton;

class TDlgSelPet : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgSelPet(QWidget* parent = nullptr);

    // On opening the species handed in; after OK the species chosen. A catalogue entry, or null.
    ostravo::TPetDefine* ChosenPet = nullptr;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ToolButtonClick(std::int32_t family);
    void FillGrid();
    // Shows the family of `pet` with its row current, after it was edited or added.
    void showSpecies(const ostravo::TPetDefine& pet);
    void LB_PetClick();
    void ToolButton11Click();
    void ToolButton12Click();
    bool FormCloseQuery();
    void holdDownFamilyButton();

    // The family the grid shows; -1 before any was shown.
    std::int32_t CurFamily = -1;
    // The species of the grid's current row, the one the edit action changes.
    ostravo::TPetDefine* CurPet = nullptr;
    std::array<QToolButton*, FamilyCount> FamilyButtons{};
    // The species of the grid's rows, row by row; the catalogue owns them.
    std::vector<ostravo::TPetDefine*> ShownPets;

    QTableWidget* LB_Pet;
};

// Shows the selection dialog modally on `pet`, a catalogue species (may be null). Answers true when the
// player confirmed a species; `pet` then refers to it.
bool SelectPet(ostravo::TPetDefine*& pet);
