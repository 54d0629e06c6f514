/*
 * Tests the grade table dialog TDlgLevel and PickGrade, which shows it modally on a grade and
 * writes back the grade of the cell confirmed. Each case drives the open dialog through a
 * TWhenModal lambda, using the object names LevelGrid, Button1 and Button2. The case then checks
 * what PickGrade answered and what it left in the grade.
 */
#include "ui/catalogue/levels.h"
#include "ui/catalogue/tests/dialog_test_support.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class TLevelsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every case: a dialog still showing fails the case that left it, before the kept
    // dialogs are freed.
    void cleanup() {
        QCOMPARE(VisibleTopLevelNames(), QStringList());
        freeKeptDialogs();
    }

    // Needs no catalogue fixture. The table holds grades 1 to 50 as ten unit rows by five
    // ten-columns, each cell eight characters wide with three decimals.
    void showsBasePointsPerLevelByGrade() {
        TDlgLevel dialog;
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 10);
        QCOMPARE(grid->columnCount(), 5);
        // Rows count the units, columns the tens: the cell of grade g is row (g-1)%10, column (g-1)/10.
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("   0.040")); // grade 1
        QCOMPARE(grid->item(4, 0)->text(), QStringLiteral("   0.205")); // grade 5
        QCOMPARE(grid->item(9, 0)->text(), QStringLiteral("   0.415")); // grade 10
        QCOMPARE(grid->item(9, 4)->text(), QStringLiteral("   2.095")); // grade 50
        // The headers are padded to fixed widths, tens 0 to 40 across and units 1 to 10 down, so
        // row 9, column 4 is 40 + 10 = grade 50.
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("    0"));
        QCOMPARE(grid->horizontalHeaderItem(4)->text(), QStringLiteral("   40"));
        QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("  1"));
        QCOMPARE(grid->verticalHeaderItem(9)->text(), QStringLiteral(" 10"));
    }

    // Grade 37 gives row (37-1)%10 = 6 and column (37-1)/10 = 3. Out-of-range grades are clamped:
    // below 1 counts as 1 and above 50 as 50, both for the cell placed and for the grade answered.
    void placesCurrentCellAndAnswersItsGrade_data() {
        QTest::addColumn<int>("handedIn");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("answer");
        QTest::newRow("0 counts as 1") << 0 << 0 << 0 << 1;
        QTest::newRow("10 is the last unit row") << 10 << 9 << 0 << 10;
        QTest::newRow("11 starts the next ten") << 11 << 0 << 1 << 11;
        QTest::newRow("20") << 20 << 9 << 1 << 20;
        QTest::newRow("37") << 37 << 6 << 3 << 37;
        QTest::newRow("50 is the last cell") << 50 << 9 << 4 << 50;
        QTest::newRow("negative: nearest is 1") << -3 << 0 << 0 << 1;
        QTest::newRow("above the table: nearest is 50") << 55 << 9 << 4 << 50;
    }
    void placesCurrentCellAndAnswersItsGrade() {
        QFETCH(int, handedIn);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, answer);
        std::int32_t grade = handedIn;
        // Runs while PickGrade holds the dialog open. acted proves the lambda ran, so a dialog
        // that never appeared cannot pass.
        TWhenModal<TDlgLevel> confirm([&](TDlgLevel& dialog) {
            auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
            QCOMPARE(grid->currentRow(), row);
            QCOMPARE(grid->currentColumn(), column);
            dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        });
        QVERIFY(PickGrade(grade));
        QVERIFY(confirm.acted);
        QCOMPARE(grade, answer);
    }

    void movingTheCurrentCellPicksAnotherGrade() {
        std::int32_t grade = 20;
        TWhenModal<TDlgLevel> moveRight([](TDlgLevel& dialog) {
            auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
            // Grade 20 is row 9, column 1. Right keeps the row and moves to column 2, which is
            // 2*10 + 9 + 1 = 30, and Return confirms it.
            QTest::keyClick(grid, Qt::Key_Right);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QVERIFY(PickGrade(grade));
        QCOMPARE(grade, 30);
    }

    void doubleClickConfirmsTheCell() {
        std::int32_t grade = 5;
        TWhenModal<TDlgLevel> doubleClick([](TDlgLevel& dialog) {
            auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
            const QRect grade37 = grid->visualItemRect(grid->item(6, 3));
            // The single click makes grade 37's cell current, so the double click confirms it
            // rather than grade 5's cell.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grade37.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grade37.center());
        });
        QVERIFY(PickGrade(grade));
        QCOMPARE(grade, 37);
    }

    void cancelLeavesTheGrade_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel button") << false;
        QTest::newRow("close box") << true;
    }
    void cancelLeavesTheGrade() {
        QFETCH(bool, closeBox);
        std::int32_t grade = 12;
        TWhenModal<TDlgLevel> leave([closeBox](TDlgLevel& dialog) {
            auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
            // Row 3, column 3 is grade 34, so a grade written back on leaving would differ from
            // 12.
            grid->setCurrentCell(3, 3);
            if (closeBox)
                dialog.close();
            else
                dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        });
        QVERIFY(!PickGrade(grade));
        QCOMPARE(grade, 12);
    }
};

QTEST_MAIN(TLevelsTest)
#include "levels_test.moc"
