/*
 * Builds the modal grade table, a 10-by-5 grid whose cells show GrowthPerLevel for grades 1 to 50,
 * divided by 1000 and shown to three decimals. A grade maps to a cell by its tens (column) and
 * units (row) in both directions: showEvent makes the cell of Grade current, and done writes the
 * current cell back into Grade only when the dialog is accepted. Double-clicking a cell accepts.
 * PickGrade hands a grade in and out through the kept dialog.
 */
#include "ui/catalogue/levels.h"

#include "engine/growth_model.h"
#include "ui/common/dialog_parts.h"
#include "ui/common/kept_dialog.h"
#include "ui/common/window_style.h"

#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table shows grades 1 to 50: rows count the units (1 to 10), columns the tens (0 to 40).
constexpr int GradeRows = 10;
constexpr int GradeColumns = 5;
constexpr int LowestGrade = 1;
// 10 rows times 5 columns gives 50, the highest grade that has a cell.
constexpr int HighestGrade = GradeRows * GradeColumns;

} // namespace

TDlgLevel::TDlgLevel(QWidget* parent) : QDialog(parent) {
    SetUpFixedWindow(this, "DlgLevel", tr("檔次表"), {356, 280});

    auto* panel = Place(new QFrame(this), "Panel1", 8, 8, 340, 228);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    LevelGrid = new QTableWidget(GradeRows, GradeColumns, panel);
    LevelGrid->setObjectName(QStringLiteral("LevelGrid"));
    LevelGrid->setAccessibleName(windowTitle());
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(1, 1, 1, 1);
    fill->addWidget(LevelGrid);

    LevelGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the dialog's button; the arrow keys move between its cells.
    LevelGrid->setTabKeyNavigation(false);
    LevelGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    LevelGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    LevelGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LevelGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LevelGrid->setShowGrid(true);
    LevelGrid->setCornerButtonEnabled(false);

    QHeaderView* tens = LevelGrid->horizontalHeader();
    QHeaderView* units = LevelGrid->verticalHeader();
    for (QHeaderView* header : {tens, units}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    tens->setDefaultSectionSize(60);
    tens->setFixedHeight(20);
    units->setMinimumSectionSize(20);
    units->setDefaultSectionSize(20);
    units->setFixedWidth(30);

    for (int column = 0; column < GradeColumns; ++column)
        LevelGrid->setHorizontalHeaderItem(column,
                                           new QTableWidgetItem(QString::asprintf("%5d", column * 10)));
    for (int row = 0; row < GradeRows; ++row) {
        LevelGrid->setVerticalHeaderItem(row, new QTableWidgetItem(QString::asprintf("%3d", row + 1)));
        for (int column = 0; column < GradeColumns; ++column) {
            // Row 2 in column 3 holds grade 3 * 10 + 2 + 1 = 33.
            const int grade = column * 10 + row + 1;
            // GrowthPerLevel is indexed by the grade itself, so entries 1 to 50 are read.
            const double basePointsPerLevel = ostravo::GrowthPerLevel[grade] / 1000.0;
            auto* cell =
                new QTableWidgetItem(QString::fromStdString(ostravo::FormatFixed(basePointsPerLevel, 3))
                                         .rightJustified(8)); // "%8.3f"
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            LevelGrid->setItem(row, column, cell);
        }
    }
    // A double-click accepts, and done then takes the current cell as the chosen grade.
    connect(LevelGrid, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    AddOkCancel(this, {192, 246, 75, 25}, {273, 246, 75, 25});
}

void TDlgLevel::PlaceCurrentCell() {
    const int grade = std::clamp<std::int32_t>(Grade, LowestGrade, HighestGrade);
    // Grade 37 gives column (37 - 1) / 10 = 3 and row (37 - 1) % 10 = 6.
    const int column = (grade - 1) / 10; // grade 10 is the last row of the tens column 0
    const int row = (grade - 1) % 10;
    LevelGrid->setCurrentCell(row, column);
}

void TDlgLevel::showEvent(QShowEvent* event) {
    // The cell is placed at every showing, because Grade may have been set anew since the last
    // time the dialog was open.
    PlaceCurrentCell();
    LevelGrid->setFocus();
    QDialog::showEvent(event);
}

void TDlgLevel::done(int result) {
    // Cancel, or a table without a current cell, leaves Grade as it was handed in.
    if (result == Accepted && LevelGrid->currentRow() >= 0 && LevelGrid->currentColumn() >= 0)
        Grade = LevelGrid->currentColumn() * 10 + LevelGrid->currentRow() + 1;
    QDialog::done(result);
}

bool PickGrade(std::int32_t& grade) {
    // The dialog's Grade member carries the grade in, and after OK carries the chosen grade back
    // out.
    return ExchangeInKeptDialog(&TDlgLevel::Grade, grade);
}
