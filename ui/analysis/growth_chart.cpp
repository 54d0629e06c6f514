/*
 * Adds a chart and a CSV export to the growth dialog. TGrowthTools attaches to a TDlgGrow and
 * listens for recordMade. It turns the dialog's record into a TGrowthTable of strings and passes
 * it, with the previous table held in a process-wide static, to TGrowthChart. Every Redraw
 * rebuilds all series and axes, drawing the earlier record as faint dashed lines while the compare
 * box is checked. THoverChartView feeds mouse positions back so the panel names the values at the
 * nearest level.
 */
#include "ui/analysis/growth_chart.h"

#include "ui/analysis/grow.h"
#include "ui/common/chinese_qt.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The record the last growth dialog wrote, for the next record to be compared with.
std::optional<TGrowthTable>& LastRecord() {
    // One static is shared by every dialog, so a record outlives its dialog and becomes the next
    // one's comparison until ForgetEarlierGrowthRecord clears it.
    static std::optional<TGrowthTable> record;
    return record;
}

// One colour per charted stat, in ChartedStats' order; the earlier record's lines reuse them with
// a lower alpha.
const QColor StatColours[5] = {QColor(0xD0, 0x20, 0x20), QColor(0x20, 0x50, 0xD0), QColor(0xE0, 0x80, 0x00),
                               QColor(0x10, 0x90, 0x30), QColor(0x90, 0x30, 0xB0)};

// A title's column, found by its place among the record's source titles, since the titles shown may be
// translated.
int ColumnOf(const TGrowthTable& table, const char* title) {
    const auto& titles = ostravo::GrowthColumnTitles;
    const auto found = std::find_if(titles.begin(), titles.end(),
                                    [title](const char* t) { return std::strcmp(t, title) == 0; });
    // An unknown title gives the end position, which lies outside a table built from the same
    // titles and so becomes -1.
    const auto column = static_cast<int>(found - titles.begin());
    return column < table.columns.size() ? column : -1;
}

// The record's row for the level nearest to `level`; levels rise one by one from the first row.
const QStringList* RowNear(const TGrowthTable& table, double level) {
    if (table.rows.isEmpty())
        return nullptr;
    const double first = table.rows.first().value(0).toDouble();
    // Rows are indexed by their distance from the first level, rounded and clamped. With first
    // level 5 and 10 rows, level 7.4 gives index 2 (level 7), level 20 gives 9 and level 1 gives
    // 0.
    const auto index = static_cast<qsizetype>(
        std::lround(std::clamp(level - first, 0.0, static_cast<double>(table.rows.size() - 1))));
    return &table.rows[index];
}

QString StatValues(const TGrowthTable& table, const QStringList& row) {
    QStringList parts;
    for (const char* stat : ChartedStats)
        parts.append(QStringLiteral("%1 %2").arg(QString::fromUtf8(stat), row.value(ColumnOf(table, stat))));
    return parts.join(QLatin1Char(' '));
}

// A step of 1, 2 or 5 times a power of ten, at least `least` and at least one level.
double RoundStep(double least) {
    double power = 1;
    // With least 13, power becomes 10 and the step is 20. With least 0.5, power stays 1 and the
    // step is 1, so a step is never under one level.
    while (power * 10 <= least)
        power *= 10;
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least)
            return factor * power;
    return 10 * power;
}

// Passes the mouse's position to the chart panel, which names the values under it.
class THoverChartView : public QChartView {
  public:
    THoverChartView(QChart* chart, TGrowthChart* panel) : QChartView(chart), panel_(panel) {
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // The position is in view coordinates; ShowValuesAt maps it through the scene to chart
        // values. The base handler still runs afterwards.
        panel_->ShowValuesAt(event->position());
        QChartView::mouseMoveEvent(event);
    }

  private:
    TGrowthChart* panel_;
};

} // namespace

TGrowthTable GrowthTable(const ostravo::TGrowthRecord& record) {
    TGrowthTable table;
    table.title = QString::fromStdString(record.title);
    // Each row is built as level, stats, spirit, recovery, the BP values, remaining points and a
    // mark cell, and ColumnOf finds each column by its title's position.
    for (const char* title : ostravo::GrowthColumnTitles)
        table.columns.append(QString::fromUtf8(title));
    for (const ostravo::TGrowthLevel& level : record.levels) {
        QStringList row{QString::number(level.level)};
        for (std::int64_t stat : level.stats)
            row.append(QString::number(stat));
        row.append({QString::number(level.spirit), QString::number(level.recovery)});
        for (std::int64_t bp : level.bp)
            row.append(QString::number(bp));
        row.append({QString::number(level.remaining), level.marked ? QStringLiteral("﹟") : QString()});
        table.rows.append(row);
    }
    return table;
}

TGrowthChart::TGrowthChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GrowthChart"));
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    view_ = new THoverChartView(chart, this);
    view_->setObjectName(QStringLiteral("GrowthChartView"));
    compare_ = new QCheckBox(QStringLiteral("比較前次"), this);
    compare_->setObjectName(QStringLiteral("CB_Compare"));
    compare_->setChecked(true);
    value_ = new QLabel(this);
    value_->setObjectName(QStringLiteral("GrowthChartValue"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(compare_);
    bottom->addWidget(value_, 1);
    layout->addLayout(bottom);

    connect(compare_, &QCheckBox::toggled, this, [this] { Redraw(); });
    Redraw();
}

QChart* TGrowthChart::Chart() const {
    return view_->chart();
}

void TGrowthChart::ShowRecord(const TGrowthTable& record, const std::optional<TGrowthTable>& earlier) {
    record_ = record;
    earlier_ = earlier;
    // Without an earlier record the box is greyed out but keeps its checked state for the next
    // record.
    compare_->setEnabled(earlier_.has_value());
    compare_->setToolTip(earlier_ ? QStringLiteral("以淡色虛線顯示前一次的記錄:\n") + earlier_->title
                                  : QStringLiteral("再記錄一次成長後, 可以淡色顯示前一次的曲線作比較"));
    value_->clear();
    Redraw();
}

void TGrowthChart::Redraw() {
    QChart* chart = Chart();
    chart->removeAllSeries();
    // Unlike the series, a removed axis is handed back to the caller: every redraw would leak two.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // An empty record leaves the chart with no series and no axes, which ShowValuesAt treats as
    // nothing to name.
    if (record_.rows.isEmpty()) {
        chart->setTitle(QStringLiteral("按「開始記錄成長」後在這裡顯示成長曲線"));
        return;
    }
    // One level is one point: no curve, and a level axis of nothing but that level.
    if (record_.rows.size() < 2) {
        chart->setTitle(QStringLiteral("只記錄了一個等級, 沒有成長曲線, 請看文字記錄"));
        return;
    }
    chart->setTitle(record_.title);

    auto* levelAxis = new QValueAxis;
    levelAxis->setTitleText(QStringLiteral("等級"));
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    auto* valueAxis = new QValueAxis;
    valueAxis->setTitleText(QStringLiteral("數值"));
    valueAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(levelAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    // The level bounds start from the current record and may be widened by the earlier one;
    // maxValue gathers the highest y of every series drawn.
    double minLevel = record_.rows.first().value(0).toDouble();
    double maxLevel = record_.rows.last().value(0).toDouble();
    double maxValue = 0;
    const auto addSeries = [&](const TGrowthTable& table, bool faint) {
        // Each table gives five series, one per ChartedStats entry; a stat whose column is missing
        // is skipped rather than drawn at zero.
        for (int s = 0; s < 5; ++s) {
            const int column = ColumnOf(table, ChartedStats[s]);
            if (column < 0)
                continue;
            QList<QPointF> points;
            points.reserve(table.rows.size());
            for (const QStringList& row : table.rows) {
                points.append(QPointF(row.value(0).toDouble(), row.value(column).toDouble()));
                maxValue = std::max(maxValue, points.last().y());
            }
            auto* series = new QLineSeries;
            series->replace(points);
            QColor colour = StatColours[s];
            QPen pen(colour, 2);
            if (faint) {
                // The alpha goes into the pen's colour: the earlier record's lines are one pixel
                // wide, dashed and about a third opaque.
                colour.setAlpha(90);
                pen = QPen(colour, 1, Qt::DashLine);
                series->setName(QStringLiteral("前次") + QString::fromUtf8(ChartedStats[s]));
            } else {
                series->setName(QString::fromUtf8(ChartedStats[s]));
            }
            series->setPen(pen);
            chart->addSeries(series);
            series->attachAxis(levelAxis);
            series->attachAxis(valueAxis);
            // The legend names the five stats once; the faint lines share their colours.
            if (faint)
                for (QLegendMarker* marker : chart->legend()->markers(series))
                    marker->setVisible(false);
        }
    };
    // The earlier record's series go in before the current ones and may widen the level range; an
    // empty earlier table is skipped.
    if (earlier_ && compare_->isChecked() && !earlier_->rows.isEmpty()) {
        addSeries(*earlier_, true);
        minLevel = std::min(minLevel, earlier_->rows.first().value(0).toDouble());
        maxLevel = std::max(maxLevel, earlier_->rows.last().value(0).toDouble());
    }
    addSeries(record_, false);
    // The level axis spans exactly the recorded levels, with ticks on round levels.
    levelAxis->setRange(minLevel, std::max(maxLevel, minLevel + 1));
    levelAxis->setTickType(QValueAxis::TicksDynamic);
    // With the tick anchor at 0, ticks fall on multiples of the interval. Levels 1 to 120 give
    // RoundStep(119/6 ≈ 19.8) = 20, so ticks show at 20, 40, … 120.
    levelAxis->setTickAnchor(0);
    levelAxis->setTickInterval(RoundStep((maxLevel - minLevel) / 6));
    // The value axis gets five percent of headroom above the highest value, and an all-zero chart
    // gets the range 0 to 1; applyNiceNumbers may then round both ends outward.
    valueAxis->setRange(0, maxValue > 0 ? maxValue * 1.05 : 1);
    valueAxis->applyNiceNumbers();
}

QString TGrowthChart::ValueText(double level) const {
    const QStringList* row = RowNear(record_, level);
    if (!row)
        return {};
    // The label uses the row's own level text, so it names the nearest recorded level rather than
    // the fractional position under the mouse.
    QString text = QStringLiteral("等級 %1: %2").arg(row->value(0), StatValues(record_, *row));
    if (earlier_ && compare_->isChecked()) {
        const QStringList* earlierRow = RowNear(*earlier_, level);
        // Earlier values are added only when the earlier record's nearest row has the same level
        // text, so past that record's range no earlier values are named.
        if (earlierRow && earlierRow->value(0) == row->value(0))
            text += QStringLiteral("\n前次: %1").arg(StatValues(*earlier_, *earlierRow));
    }
    return text;
}

void TGrowthChart::ShowValuesAt(QPointF viewPoint) {
    QChart* chart = Chart();
    const QPointF scenePoint = view_->mapToScene(viewPoint.toPoint());
    const QPointF chartPoint = chart->mapFromScene(scenePoint);
    // No axes means the chart holds only a prompt; outside the plot area, both the label and the
    // tooltip are cleared.
    if (chart->axes().isEmpty() || !chart->plotArea().contains(chartPoint)) {
        value_->clear();
        QToolTip::hideText();
        return;
    }
    const QString text = ValueText(chart->mapToValue(chartPoint).x());
    // The label under the chart takes only the first line, while the tooltip also shows the
    // earlier record's values.
    value_->setText(text.section(QLatin1Char('\n'), 0, 0));
    QToolTip::showText(view_->mapToGlobal(viewPoint.toPoint()), text, view_);
}

TGrowthTools::TGrowthTools(TDlgGrow& dialog) : QObject(&dialog), dialog_(dialog) {
    setObjectName(QStringLiteral("GrowthTools"));
    QGroupBox* box = dialog.GroupBox1;
    chart_ = new TGrowthChart(box);
    // The chart takes the memo's exact rectangle in the group box, and ShowChart shows one or the
    // other.
    chart_->setGeometry(dialog.M_Result->geometry());
    chart_->hide();

    // The toggle and the export sit on the record's frame, right of its title, so that every control
    // of the dialog keeps its place.
    const auto makeButton = [box](const char* name, const char* text, int left, int width) {
        auto* button = new QToolButton(box);
        button->setObjectName(QString::fromUtf8(name));
        button->setText(QString::fromUtf8(text));
        // A top of 0 puts the buttons on the group box's frame; the filled background covers the
        // frame line behind them.
        button->setGeometry(left, 0, width, 16);
        button->setAutoFillBackground(true);
        return button;
    };
    textButton_ = makeButton("TB_Text", "文字", 329, 44);
    chartButton_ = makeButton("TB_Chart", "圖表", 373, 44);
    exportButton_ = makeButton("TB_Export", "匯出...", 425, 64);
    textButton_->setToolTip(QStringLiteral("顯示文字記錄"));
    chartButton_->setToolTip(QStringLiteral("以圖表顯示五圍的成長"));
    exportButton_->setToolTip(QStringLiteral("把成長記錄存成 CSV 檔"));
    for (QToolButton* button : {textButton_, chartButton_})
        button->setCheckable(true);
    // The group is exclusive, so checking text or chart unchecks the other, and chartButton_'s
    // toggled signal alone drives ShowChart.
    auto* group = new QButtonGroup(this);
    group->addButton(textButton_);
    group->addButton(chartButton_);
    textButton_->setChecked(true);
    // Export stays disabled until RecordMade brings a table with rows.
    exportButton_->setEnabled(false);

    connect(chartButton_, &QToolButton::toggled, this, &TGrowthTools::ShowChart);
    connect(exportButton_, &QToolButton::clicked, this, &TGrowthTools::Export);
    connect(&dialog, &TDlgGrow::recordMade, this, &TGrowthTools::RecordMade);
}

void TGrowthTools::ShowChart(bool chart) {
    chart_->setVisible(chart);
    dialog_.M_Result->setVisible(!chart);
}

void TGrowthTools::RecordMade() {
    record_ = GrowthTable(dialog_.Record());
    // The previous static record is copied out before it is overwritten, so the chart compares
    // with the last record from any dialog, which may be this dialog's own earlier one.
    std::optional<TGrowthTable> earlier = LastRecord();
    LastRecord() = record_;
    chart_->ShowRecord(record_, earlier);
    exportButton_->setEnabled(!record_.rows.isEmpty());
}

bool TGrowthTools::ExportTo(const QString& path) {
    // An empty reason from SaveExport means success; any other text is shown to the player and the
    // result is false.
    const QString reason = SaveExport(path, CsvBytes(record_));
    if (reason.isEmpty())
        return true;
    ShowChineseBox(&dialog_, QMessageBox::Critical, dialog_.windowTitle(), ExportFailureText(path, reason));
    return false;
}

void TGrowthTools::Export() {
    const QString path = AskCsvPath(&dialog_, QStringLiteral("成長記錄.csv"));
    // An empty path from the file dialog means the export was cancelled, so nothing is written.
    if (!path.isEmpty())
        ExportTo(path);
}

void ForgetEarlierGrowthRecord() {
    // Clearing the static makes the next record show with comparison disabled.
    LastRecord().reset();
}
