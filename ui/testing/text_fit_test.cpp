// The clip check: each kind of control whose text is cut off is reported, and the same controls wide
// enough are not.
#include "ui/testing/text_fit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The tests expect this text to be cut off at 60 pixels and to fit at 600 in the default font.
const QString LongText = QStringLiteral("Average growth grade of every attribute");

// A window holding one control, `width` pixels wide, inside a panel `panelWidth` wide.
struct TOneControl {
    // The control lies at x=10 in the panel, so at 600 wide it ends at 610, inside the default
    // 800-pixel panel. show() is needed because ClippedTexts skips widgets that are not visible.
    TOneControl(QWidget* control, int width, int panelWidth = 800) {
        window.setObjectName("Window");
        panel.setParent(&window);
        panel.setGeometry(0, 0, panelWidth, 300);
        control->setParent(&panel);
        control->setObjectName("Control");
        control->setGeometry(10, 10, width, 120);
        window.resize(820, 320);
        window.show();
    }
    // The panel is declared after the window, so it is destroyed first; it deletes the control and
    // leaves the window's children before the window goes.
    QWidget window;
    QWidget panel;
};

} // namespace

class TTextFitTest : public QObject {
    Q_OBJECT

  private slots:
    // One row per kind; the same string picks the control that make builds.
    void eachControlCutOrWhole_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"label", "two lines", "push button", "check box", "tool button", "group box"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void eachControlCutOrWhole() {
        QFETCH(QString, kind);
        // Each TOneControl takes ownership of its control, so make builds a new one for every
        // window; any kind not named above gets a group box.
        const auto make = [&kind]() -> QWidget* {
            if (kind == "label")
                return new QLabel(LongText);
            if (kind == "two lines")
                return new QLabel(QStringLiteral("Short\n") + LongText);
            if (kind == "push button")
                return new QPushButton(LongText);
            if (kind == "check box")
                return new QCheckBox(LongText);
            if (kind == "tool button") {
                auto* button = new QToolButton;
                button->setText(LongText);
                button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                return button;
            }
            auto* group = new QGroupBox(LongText);
            return group;
        };
        // At 60 pixels exactly one message is expected, naming the window and the control.
        TOneControl cut(make(), 60);
        const QStringList problems = ClippedTexts(cut.window);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith("Window: Control"), qPrintable(problems.first()));
        TOneControl whole(make(), 600);
        QCOMPARE(ClippedTexts(whole.window), QStringList());
        // Wide enough, but the panel it lies in cuts it.
        TOneControl hidden(make(), 600, 100);
        QCOMPARE(ClippedTexts(hidden.window).size(), 1);
    }

    void aLabelTooLowForItsLines() {
        auto* label = new QLabel(QStringLiteral("One\nTwo\nThree"));
        TOneControl window(label, 300);
        // One line's height plus 2 pixels cannot hold three lines, so the label's height is
        // reported.
        label->setFixedHeight(label->fontMetrics().height() + 2);
        QCOMPARE(ClippedTexts(window.window).size(), 1);
        // The size hint's height includes all three lines, so nothing is reported.
        label->setFixedHeight(label->sizeHint().height());
        QCOMPARE(ClippedTexts(window.window), QStringList());
    }

    void tabsAndColumnTitles() {
        auto* tabs = new QTabBar;
        // Without expanding, each tab is as wide as the bar lets it be; in 120 pixels the long tab
        // is elided and reported.
        tabs->setExpanding(false);
        tabs->setElideMode(Qt::ElideRight);
        tabs->addTab(QStringLiteral("Beasts"));
        tabs->addTab(LongText);
        TOneControl tabWindow(tabs, 120);
        const QStringList tabProblems = ClippedTexts(tabWindow.window);
        QVERIFY2(tabProblems.join(QLatin1Char('\n')).contains(LongText), qPrintable(tabProblems.join('\n')));
        // The bar's size hint gives every tab its full text width.
        tabs->setFixedWidth(tabs->sizeHint().width());
        QCOMPARE(ClippedTexts(tabWindow.window), QStringList());

        QStandardItemModel model(1, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("No."), LongText});
        auto* grid = new QTableView;
        grid->setModel(&model);
        // Columns of 60 and 80 pixels fit "No." but not the long title, so exactly one column is
        // reported.
        TOneControl gridWindow(grid, 700);
        grid->setColumnWidth(0, 60);
        grid->setColumnWidth(1, 80);
        const QStringList gridProblems = ClippedTexts(gridWindow.window);
        QCOMPARE(gridProblems.size(), 1);
        QVERIFY2(gridProblems.first().contains(LongText), qPrintable(gridProblems.first()));
        // Sizing columns to their contents widens the second column to its title, so nothing is
        // reported.
        grid->resizeColumnsToContents();
        QCOMPARE(ClippedTexts(gridWindow.window), QStringList());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots; the moc include
// is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TTextFitTest)
#include "text_fit_test.moc"
