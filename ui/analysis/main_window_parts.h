// What the main window's sources share about its result grid: the height of a row and the room a cell
// needs beside its text.
#pragma once

#include <QStyle>
#include <QTableWidget>

// Delphi grids count the grid line into the row; Qt's sections include it.
inline constexpr int GridRowHeight = 19;

// The room a grid cell needs beside its text.
inline int GridTextMargin(const QTableWidget* grid) {
    return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
}
