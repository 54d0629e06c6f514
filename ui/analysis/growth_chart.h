// The growth record as a chart: the five stats over the recorded levels, beside the text record of the
// growth dialog, with the previous record drawn faintly for comparison.
#pragma once

#include "engine/growth_record.h"
#include "ui/analysis/result_export.h"

#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QToolButton;
class TDlgGrow;

// The levels of a growth record as texts under its column titles; `title` is the record's first line.
struct TGrowthTable : TTextTable {
    QString title;
};
TGrowthTable GrowthTable(const ostravo::TGrowthRecord& record);

// The stats the chart draws, in the order of the record's columns (from the second on); translated in
// the "TGrowthChart" context.
inline constexpr const char* ChartedStats[5] = {
    QT_TRANSLATE_NOOP("TGrowthChart", "生命"), QT_TRANSLATE_NOOP("TGrowthChart", "魔力"),
    QT_TRANSLATE_NOOP("TGrowthChart", "攻擊"), QT_TRANSLATE_NOOP("TGrowthChart", "防御"),
    QT_TRANSLATE_NOOP("TGrowthChart", "敏捷")};

class TGrowthChart : public QWidget {
    Q_OBJECT

  public:
    explicit TGrowthChart(QWidget* parent = nullptr);

    // Draws `record`, and `earlier` faintly while the comparison box is checked.
    void ShowRecord(const TGrowthTable& record, const std::optional<TGrowthTable>& earlier);
    QChart* Chart() const;
    QCheckBox* CompareBox() const { return compare_; }
    // The line under the chart that names the values at the level under the mouse.
    QLabel* ValueLabel() const { return value_; }
    // "等級 n: 生命 … 敏捷 …" for the recorded level nearest to `level`, with the earlier record's
    // values when they are drawn; empty without a record.
    QString ValueText(double level) const;
    // Shows the values at a point of the chart view (the mouse's position).
    void ShowValuesAt(QPointF viewPoint);

  private:
    void Redraw();

    QChartView* view_;
    QCheckBox* compare_;
    QLabel* value_;
    TGrowthTable record_;
    std::optional<TGrowthTable> earlier_;
};

// Gives a growth dialog its chart (shown in place of the text record by a toggle above it) and its
// "匯出..." button, and keeps the chart following the record every time the dialog writes it. The
// previous record of the program's run, from this dialog or an earlier one, is offered for
// comparison.
class TGrowthTools : public QObject {
    Q_OBJECT

  public:
    explicit TGrowthTools(TDlgGrow& dialog);

    TGrowthChart* ChartPanel() const { return chart_; }
    QToolButton* TextButton() const { return textButton_; }
    QToolButton* ChartButton() const { return chartButton_; }
    QToolButton* ExportButton() const { return exportButton_; }
    // Saves the current record as CSV at `path`; a failure tells the player why. Answers whether it
    // was saved.
    bool ExportTo(const QString& path);
    void Export();

  private:
    void RecordMade();
    void ShowChart(bool chart);

    TDlgGrow& dialog_;
    TGrowthChart* chart_;
    QToolButton* textButton_;
    QToolButton* chartButton_;
    QToolButton* exportButton_;
    TGrowthTable record_;
};

// Forgets the previous record of this run of the program, so that a new dialog offers no comparison.
void ForgetEarlierGrowthRecord();
