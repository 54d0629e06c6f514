// The odds beside the result grid: the line under it with each attribute's chance of every grade drop
// and of a full-grade pet, and the grid's sorting by a header click, which keeps, for each grid row,
// the run row it shows, so that the row actions act on the row the player clicked.
#pragma once

#include "engine/drop_summary.h"
#include "engine/pet.h"

#include <QLabel>
#include <QString>

#include <array>
#include <string_view>

class QTableWidget;
class QTableWidgetItem;

// The titles of the result grid's columns, translated in the "ResultGrid" context (short words: the
// columns are narrow): the engine's row
// titles, written out where the translation tools can read them.
inline constexpr std::array<const char*, 13> GridColumnTitles = {
    QT_TRANSLATE_NOOP("ResultGrid", "掉檔"), QT_TRANSLATE_NOOP("ResultGrid", "生命"),
    QT_TRANSLATE_NOOP("ResultGrid", "魔力"), QT_TRANSLATE_NOOP("ResultGrid", "攻擊"),
    QT_TRANSLATE_NOOP("ResultGrid", "防御"), QT_TRANSLATE_NOOP("ResultGrid", "敏捷"),
    QT_TRANSLATE_NOOP("ResultGrid", "體力"), QT_TRANSLATE_NOOP("ResultGrid", "力量"),
    QT_TRANSLATE_NOOP("ResultGrid", "強度"), QT_TRANSLATE_NOOP("ResultGrid", "速度"),
    QT_TRANSLATE_NOOP("ResultGrid", "魔法"), QT_TRANSLATE_NOOP("ResultGrid", "概率"),
    QT_TRANSLATE_NOOP("ResultGrid", "備註")};
constexpr bool SameTitles(const std::array<const char*, 13>& a, const std::array<const char*, 13>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::string_view(a[i]) != std::string_view(b[i]))
            return false;
    return true;
}
static_assert(SameTitles(GridColumnTitles, ostravo::ColumnTitles), "the grid's titles are the rows' titles");

// The summary under the grid: per attribute the chances (in percent) of a drop of 0/1/2/3/4 grades,
// and the chance of a full-grade pet; empty when no run's rows are shown. It takes the keyboard focus
// (Tab) and its text can be selected and copied.
class TDropSummaryView : public QLabel {
  public:
    explicit TDropSummaryView(QWidget* parent);
    void Show(const ostravo::TDropSummary& summary);
    void Clear();
};

// The summary's text, two lines.
QString DropSummaryText(const ostravo::TDropSummary& summary);

// A grid cell showing `text`; a number (a percentage, a drop marked ?) sorts as a number.
QTableWidgetItem* GridCell(const QString& text);

// Lets a click on a column header sort the grid's rows by that column: the first click on 概率 (the
// probability, column 11) puts the likeliest first, on any other column the smallest; a second click
// on the same column turns the order round.
void SortOnHeaderClick(QTableWidget* grid);

// Marks grid row `gridRow` as showing run row `runRow`; the mark travels with the row when it sorts.
void MarkRunRow(QTableWidget* grid, int gridRow, int runRow);
// The run row that grid row `gridRow` shows; -1 for none.
int RunRowOf(const QTableWidget* grid, int gridRow);
