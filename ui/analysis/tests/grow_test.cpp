// The growth dialog: its choices, the record it writes into the memo, and its refusals.
#include "ui/analysis/grow.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/testing/window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QtTest>

using namespace ostravo;

namespace {

// Reads every item text of a drop-down list in list order, so a whole list can be checked with one
// QCOMPARE; a list with no items gives an empty QStringList.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Splits the memo's plain text at each newline; the tests count 7 lines before the levels plus one
// per level, and expect the last entry to be the final level line, so the record must not end with
// a newline.
QStringList MemoLines(const TDlgGrow& dialog) {
    return dialog.M_Result->toPlainText().split('\n');
}

// The numbers of a level line; the mark is the last field.
QStringList Fields(const QString& levelLine) {
    // Splitting on '|' and trimming turns "   1| 265| ..." into "1", "265", ...; the fields follow
    // the header's 15 columns, so index 0 is the level, 10 is 強度, 13 is 餘點 and 14 is the mark,
    // which trims to an empty string when no mark is written.
    QStringList fields = levelLine.split('|');
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

// Whether `text` fits the text area of a drop-down list at the list's font.
bool FitsInto(const QComboBox* box, const QString& text) {
    // The field rectangle comes from the list's own style, so the room excludes the arrow and
    // frame that the style draws rather than using the widget's whole width.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = text;
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    // A text exactly as wide as the field still counts as fitting.
    return box->fontMetrics().horizontalAdvance(text) <= field.width();
}

} // namespace

class GrowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after each test function, so a dialog or message box still shown when a test ends fails
    // that test here.
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    // With the fixture's row, the dialog starts at level 1 with target 120, lists one item per
    // drop combination of the row with magic -3 first and selected, and leaves the break list
    // empty and disabled while no add target is chosen.
    void showingOffersTheRowsDropsAndStartsWithoutAddTarget() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);

        QCOMPARE(dialog.windowTitle(), QString("模擬成長"));
        QCOMPARE(dialog.E_Level_S->text(), QString("1"));
        QCOMPARE(dialog.E_Level_T->text(), QString("120"));
        QCOMPARE(dialog.CB_Down->count(), fixture.row.Drops().Count());
        QCOMPARE(dialog.CB_Down->itemText(0), QString("魔-3"));
        QCOMPARE(dialog.CB_Down->currentIndex(), 0);
        QCOMPARE(Items(dialog.CB_Add), QStringList({"不加點", "血", "攻", "防", "敏", "魔"}));
        QCOMPARE(dialog.CB_Add->currentIndex(), 0);
        QVERIFY(!dialog.CB_Break->isEnabled());
        QCOMPARE(dialog.CB_Break->count(), 0);
    }

    // A row whose points leave no drop still gives one combination, and the list shows a single
    // full-grades item instead of staying empty. The row and species pointers are set here before
    // FormShow is called.
    void rowWithoutDropsShowsFull() {
        const TPetDefine species = Species();
        TOtherPetResult row;
        row.MaxGradeSum = 100;
        row.Points = {22, 10, 26, 25, 27}; // every grade at its maximum plus two random points each
        QCOMPARE(row.EnumerateDrops(species), 1);
        TDlgGrow dialog;
        dialog.GrowRow = &row;
        dialog.GrowPet = &species;
        dialog.FormShow();
        QCOMPARE(Items(dialog.CB_Down), QStringList({"全滿"}));
    }

    void breakChoicesFollowTheAddTarget() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);

        dialog.CB_Add->setCurrentIndex(2); // 攻
        QVERIFY(dialog.CB_Break->isEnabled());
        // The break list holds the waiting choice plus the four attributes other than the add
        // target, in the add list's order: with 攻 chosen, only 攻 is missing.
        QCOMPARE(Items(dialog.CB_Break), QStringList({"等下次加", "加 血", "加 防", "加 敏", "加 魔"}));
        QCOMPARE(dialog.CB_Break->currentIndex(), 0);
        dialog.CB_Break->setCurrentIndex(2);

        // Back to no add target: the break list is greyed out but keeps its items and choice.
        dialog.CB_Add->setCurrentIndex(0);
        QVERIFY(!dialog.CB_Break->isEnabled());
        QCOMPARE(dialog.CB_Break->count(), 5);
        QCOMPARE(dialog.CB_Break->currentText(), QString("加 防"));
    }

    // With default choices the record covers levels 1 to 120: seven lines before the levels and
    // then one line per level, 127 lines in all.
    void recordOfThePartsExample() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);

        const QStringList lines = MemoLines(dialog);
        QCOMPARE(dialog.EndLevel, 120);
        QCOMPARE(lines.size(), 7 + 120);
        QCOMPARE(lines[0], QString("[石背狼]類比成長記錄(等級1-120) 加班[不加點] 暴點[]"));
        // The rule under the title is 76 underscores.
        QCOMPARE(lines[1], QString(76, '_'));
        QCOMPARE(lines[2], QString("成長率(暴前)："));
        // The first drop combination (magic -3) gives grades 20, 24, 23, 25, 5.
        QCOMPARE(lines[4], QString("體力  0.835  力量  1.000  強度  0.960  速度  1.045  魔法  0.205"));
        QCOMPARE(lines[6],
                 QString("等級|生命|魔力|攻擊|防御|敏捷|精神|回復|體力|力量|強度|速度|魔法|餘點|暴點"));
        QCOMPARE(lines[7],
                 QString("   1| 265| 150|  58|  61|  46|  98| 114|  20|  10|  10|  10|   5|   0| "));
        // With no add target, the level-2 line keeps 1 in the 餘點 column.
        QCOMPARE(Fields(lines[8])[13], QString("1"));
        QCOMPARE(Fields(lines.last())[0], QString("120"));
        // With no add target, no level line carries the ﹟ mark.
        QVERIFY(!dialog.M_Result->toPlainText().contains("﹟"));

        // The same record after a detour through an add target: the greyed break list is not read.
        dialog.CB_Add->setCurrentIndex(2);
        dialog.CB_Add->setCurrentIndex(0);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        // Comparing the whole list also shows that the second click replaces the memo rather than
        // appending to it.
        QCOMPARE(MemoLines(dialog), lines);
    }

    void chosenBreakTargetTakesTheCappedPoints() {
        // Vitality already holds far more than half of all BP, so it never takes an add point.
        TGrowRow fixture(Species(), {100000, 1000, 1000, 1000, 1000});
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.CB_Add->setCurrentIndex(1);   // 血
        dialog.CB_Break->setCurrentIndex(2); // 加 防: toughness
        dialog.E_Level_T->setText("3");
        // Calling the slot directly runs the same path as a click without the dialog being shown.
        dialog.Button1Click();

        const QStringList lines = MemoLines(dialog);
        QCOMPARE(lines[0], QString("[石背狼]類比成長記錄(等級1-3) 加班[血] 暴點[加 防]"));
        QCOMPARE(lines.size(), 7 + 3);
        // Toughness 1 BP at the catch, grade 23 grows 0.96 a level, plus the point each level.
        const QStringList second = Fields(lines[8]);
        // The column shows the whole part: 1 + 0.96 + 1 = 2.96 shows as 2 at level 2, with 0 left
        // over and the ﹟ mark for the point sent to toughness.
        QCOMPARE(second[10], QString("2"));
        QCOMPARE(second[13], QString("0"));
        QCOMPARE(second[14], QString("﹟"));
        // At level 3, 2.96 + 0.96 + 1 = 4.92 shows as 4.
        QCOMPARE(Fields(lines[9])[10], QString("4"));
    }

    // Two rows give text that is not a number, one asks for a target past the 10000-level limit
    // (10002 is above 10001), and one gives a species with vitality grade 62, outside the table's
    // 0 to 60.
    void refusals_data() {
        QTest::addColumn<int>("vitalityGrade");
        QTest::addColumn<QString>("targetLevel");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << 20 << "abc"
                                      << "參數設定有誤!";
        QTest::newRow("empty") << 20 << ""
                               << "參數設定有誤!";
        QTest::newRow("too far") << 20 << "10002"
                                 << "參數設定有誤!\n記錄範圍最多 10000 級, 請把目標等級設在 10001 以下!";
        QTest::newRow("grade above the table") << 62 << "120"
                                               << "參數設定有誤!\n成長檔超出 0 到 60 的範圍, 無法模擬成長!";
    }

    void refusals() {
        QFETCH(int, vitalityGrade);
        QFETCH(QString, targetLevel);
        QFETCH(QString, message);
        TGrowRow fixture;
        // The species as the catalogue holds it when the dialog opens.
        const TPetDefine species = Species(vitalityGrade);
        TDlgGrow dialog;
        fixture.ShowIn(dialog, species);
        // The memo is seeded so that each refusal can be shown to leave an earlier record
        // untouched.
        dialog.M_Result->setPlainText("earlier record");
        dialog.E_Level_T->setText(targetLevel);

        QString shownText, shownCaption;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // The handler runs on the modal that the click opens. It records the box's text, caption
        // and icon, then accepts the box so Button1Click can return.
        TWhenModal<QWidget> answer([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box);
            shownText = box->text();
            shownCaption = box->windowTitle();
            shownIcon = box->icon();
            box->accept();
        });
        dialog.Button1Click();

        QCOMPARE(shownText, message);
        QCOMPARE(shownCaption, QString("模擬成長"));
        QCOMPARE(shownIcon, QMessageBox::Critical);
        QCOMPARE(dialog.M_Result->toPlainText(), QString("earlier record"));
    }

    // Label6 mirrors the column header line while that line is scrolled out of the memo's view.
    void columnHeaderStaysInSightWhileScrolled() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        const QString header = MemoLines(dialog)[6];
        QVERIFY(header.startsWith("等級|"));
        QVERIFY(dialog.Label6->isHidden()); // the header line itself is in sight

        QScrollBar* scroll = dialog.M_Result->verticalScrollBar();
        // Scrolling to the bottom of a 127-line record moves the header line out of view.
        scroll->setValue(scroll->maximum());
        QVERIFY(dialog.Label6->isVisible());
        QCOMPARE(dialog.Label6->text(), header);
        QCOMPARE(dialog.Label6->y(), 0);
        // It stands where the header line's own text starts.
        QCOMPARE(
            dialog.Label6->x(),
            dialog.M_Result->cursorRect(QTextCursor(dialog.M_Result->document()->findBlockByNumber(6))).x());
        // Back at the top, the header line is in sight again, so the copy is hidden.
        scroll->setValue(0);
        QVERIFY(dialog.Label6->isHidden());
        dialog.close();
    }

    // Each add target is chosen in turn because the break list's items depend on it. At add index
    // 0 the break list is empty, so its inner loop checks nothing.
    void everyChoiceFitsItsList() {
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int add = 0; add < dialog.CB_Add->count(); ++add) {
            dialog.CB_Add->setCurrentIndex(add);
            for (const QComboBox* box : {dialog.CB_Down, dialog.CB_Add, dialog.CB_Break})
                for (const QString& item : Items(box))
                    QVERIFY2(FitsInto(box, item), qPrintable(box->objectName() + ": " + item));
        }
        dialog.close();
    }

    // ShowGrowth runs the dialog modally, so the handler reads it while it is open and closes it
    // with Button2 to let ShowGrowth return. The 7 passed in becomes the start level.
    void showGrowthOpensAModalDialogOnTheRow() {
        TGrowRow fixture;
        QString level, firstDrop;
        TWhenModal<QWidget> look([&](QWidget& modal) {
            auto* dialog = qobject_cast<TDlgGrow*>(&modal);
            QVERIFY(dialog);
            level = dialog->E_Level_S->text();
            firstDrop = dialog->CB_Down->currentText();
            QTest::mouseClick(dialog->Button2, Qt::LeftButton);
        });
        ShowGrowth(fixture.row, fixture.species, 7);
        QCOMPARE(level, QString("7"));
        QCOMPARE(firstDrop, QString("魔-3"));
    }
};

QTEST_MAIN(GrowTest)
#include "grow_test.moc"
