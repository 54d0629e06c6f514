// The grade table: base points gained per level for every grade from 1 to 50; a grade is picked by
// choosing its cell.
#pragma once

#include <QDialog>

#include <cstdint>

class QTableWidget;

class TDlgLevel : public QDialog {
    Q_OBJECT
  public:
    explicit TDlgLevel(QWidget* parent = nullptr);

    // The grade handed in; after OK the grade chosen.
    std::int32_t Grade = 0;

    // Makes the cell of `Grade` current. A grade without a cell places it on the nearest grade:
    // 0 and below on grade 1, above 50 on grade 50.
    void PlaceCurrentCell();

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTableWidget* LevelGrid;
};

// Shows the grade table modally on `grade`. Answers true when the player confirmed a cell; `grade`
// then holds the grade chosen, otherwise it is unchanged.
bool PickGrade(std::int32_t& grade);
