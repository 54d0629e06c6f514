#include "ui/analysis/result_odds.h"

#include "engine/pet.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>

#include <memory>
#include <utility>

namespace {

// Where a grid row keeps the index of its run row (in its first cell) and a cell its sort key.
constexpr int RunRowRole = Qt::UserRole + 1;
constexpr int SortKeyRole = Qt::UserRole + 2;
constexpr int ProbabilityColumn = 11;
const char* const SummaryCaption = QT_TRANSLATE_NOOP("TDropSummaryView", "掉0/1/2/3/4檔機率(%)");

constexpr const char* FullGradeText = QT_TRANSLATE_NOOP("TDropSummaryView", "滿檔");
static_assert(std::string_view(FullGradeText) == ostravo::FullGradeTitle);

QString Translated(const char* text) {
    return QCoreApplication::translate("TDropSummaryView", text);
}

// Numbers sort as numbers ("10.00%" above "9.50%", "-12" below "-3"); texts as texts.
class TGridCell : public QTableWidgetItem {
  public:
    explicit TGridCell(const QString& text) : QTableWidgetItem(text) {
        QString number = text;
        number.remove('%').remove('?');
        bool isNumber = false;
        const double value = number.toDouble(&isNumber);
        if (isNumber)
            setData(SortKeyRole, value);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(SortKeyRole);
        const QVariant theirs = other.data(SortKeyRole);
        if (mine.isValid() && theirs.isValid())
            return mine.toDouble() < theirs.toDouble();
        return QTableWidgetItem::operator<(other);
    }
};

QString Percent(double chance) {
    return QString::number(chance * 100, 'f', 1).remove(QRegularExpression("\\.0$"));
}

} // namespace

TDropSummaryView::TDropSummaryView(QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Only a summary with something to read takes the focus: an empty one is no stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    setToolTip(
        Translated(QT_TRANSLATE_NOOP("TDropSummaryView", "%1，及滿檔機率")).arg(Translated(SummaryCaption)));
    setAccessibleName(Translated(QT_TRANSLATE_NOOP("TDropSummaryView", "掉檔機率")));
}

void TDropSummaryView::Show(const ostravo::TDropSummary& summary) {
    setText(DropSummaryText(summary));
    setFocusPolicy(Qt::StrongFocus);
}

void TDropSummaryView::Clear() {
    clear();
    setFocusPolicy(Qt::NoFocus);
}

QString DropSummaryText(const ostravo::TDropSummary& summary) {
    QString lines[2];
    for (int a = 0; a < 5; ++a) {
        QString chances;
        for (const double chance : summary.drop[static_cast<std::size_t>(a)])
            chances += (chances.isEmpty() ? "" : "/") + Percent(chance);
        QString& line = lines[a < 3 ? 0 : 1];
        line += (line.isEmpty() ? "" : "　") +
                QCoreApplication::translate("ResultGrid", GridColumnTitles[6 + static_cast<std::size_t>(a)]) +
                ' ' + chances;
    }
    lines[1] += QString("　") + Translated(FullGradeText) + ' ' +
                QString::number(summary.fullGrade * 100, 'f', 2) + '%';
    return Translated(SummaryCaption) + "　" + lines[0] + '\n' + lines[1];
}

QTableWidgetItem* GridCell(const QString& text) {
    return new TGridCell(text);
}

void SortOnHeaderClick(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    // The header flips its own indicator on a click of the sorted column before it says so: the
    // order is kept here. A new run's rows (indicator hidden) are in the game's order.
    auto sorted = std::make_shared<std::pair<int, Qt::SortOrder>>(-1, Qt::AscendingOrder);
    QObject::connect(header, &QHeaderView::sectionClicked, grid, [grid, header, sorted](int column) {
        Qt::SortOrder order = column == ProbabilityColumn ? Qt::DescendingOrder : Qt::AscendingOrder;
        if (header->isSortIndicatorShown() && sorted->first == column)
            order = sorted->second == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        *sorted = {column, order};
        header->setSortIndicatorShown(true);
        header->setSortIndicator(column, order);
        grid->sortItems(column, order);
    });
}

void MarkRunRow(QTableWidget* grid, int gridRow, int runRow) {
    if (QTableWidgetItem* first = grid->item(gridRow, 0))
        first->setData(RunRowRole, runRow);
}

int RunRowOf(const QTableWidget* grid, int gridRow) {
    const QTableWidgetItem* first = gridRow >= 0 ? grid->item(gridRow, 0) : nullptr;
    return first && first->data(RunRowRole).isValid() ? first->data(RunRowRole).toInt() : -1;
}
