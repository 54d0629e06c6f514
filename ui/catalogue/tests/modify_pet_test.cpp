#include "dialog_test_support.h"
#include "levels.h"
#include "modify_pet.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

const std::string BadInput = "輸入格式有誤, 請檢查!";

ostravo::TPetDefine sampleSpecies() {
    ostravo::TPetDefine pet;
    pet.Name = "烏力";
    pet.Family = 3;
    pet.ID = 64;
    pet.Vit = 20;
    pet.Str = 24;
    pet.Tgh = 23;
    pet.Qui = 25;
    pet.Mgc = 8;
    return pet;
}

QLineEdit* box(QWidget& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}
QComboBox* familyList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("CB_Type"));
}
void press(QWidget& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

class TModifyPetTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        QCOMPARE(VisibleTopLevelNames(), QStringList());
        freeKeptDialogs();
    }

    void showsTheSpeciesAndStoresWhatIsConfirmed() {
        ostravo::TPetDefine pet = sampleSpecies();
        TWhenModal<TDlgPet> edit([](TDlgPet& dialog) {
            QCOMPARE(box(dialog, "E_ID")->text(), QStringLiteral("64"));
            QVERIFY(!box(dialog, "E_ID")->isEnabled());
            QCOMPARE(familyList(dialog)->currentIndex(), 3);
            QCOMPARE(box(dialog, "E_Name")->text(), QStringLiteral("烏力"));
            const char* grades[] = {"CE_H", "CE_A", "CE_D", "CE_S", "CE_M"};
            const QString shown[] = {"20", "24", "23", "25", "8"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(box(dialog, grades[i])->text(), shown[i]);

            // Any form of the one integer conversion is taken: hexadecimal, a sign, leading blanks.
            box(dialog, "E_Name")->setText(QStringLiteral("大烏力"));
            familyList(dialog)->setCurrentIndex(8);
            box(dialog, "CE_H")->setText(QStringLiteral("$1E"));
            box(dialog, "CE_A")->setText(QStringLiteral("+31"));
            box(dialog, "CE_M")->setText(QStringLiteral("  0"));
            press(dialog, "Button1");
        });
        QVERIFY(EditPet(pet));
        QVERIFY(edit.acted);
        ostravo::TPetDefine expected = sampleSpecies();
        expected.Name = "大烏力";
        expected.Family = 8;
        expected.Vit = 30;
        expected.Str = 31;
        expected.Mgc = 0;
        QVERIFY(pet == expected);
    }

    void newSpeciesTakesItsNumber() {
        ostravo::TPetDefine pet;
        pet.Family = 2;
        TWhenModal<TDlgPet> enter([](TDlgPet& dialog) {
            QVERIFY(box(dialog, "E_ID")->isEnabled());
            QCOMPARE(familyList(dialog)->currentIndex(), 2);
            QCOMPARE(box(dialog, "E_ID")->text(), QStringLiteral("0"));
            box(dialog, "E_ID")->setText(QStringLiteral("301"));
            press(dialog, "Button1");
        });
        QVERIFY(NewPet(pet));
        QCOMPARE(pet.ID, 301);
        QCOMPARE(pet.Family, 2);
    }

    void cancelLeavesTheSpecies_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel button") << false;
        QTest::newRow("close box") << true;
    }
    void cancelLeavesTheSpecies() {
        QFETCH(bool, closeBox);
        ostravo::TPetDefine pet = sampleSpecies();
        TWhenModal<TDlgPet> abandon([closeBox](TDlgPet& dialog) {
            box(dialog, "CE_H")->setText(QStringLiteral("50"));
            box(dialog, "E_Name")->setText(QStringLiteral("別名"));
            if (closeBox)
                dialog.close();
            else
                press(dialog, "Button2");
        });
        QVERIFY(!EditPet(pet));
        QVERIFY(pet == sampleSpecies());
    }

    // Refused input keeps the editor open with the error box and stores nothing. Besides texts that
    // are no numbers, this refuses what config.ini cannot read back: a family or grade with a sign,
    // no family, and a name that splits the record.
    void refusesInputAndStaysOpen_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters in the number") << "E_ID"
                                               << "12a";
        QTest::newRow("empty grade") << "CE_A"
                                     << "";
        QTest::newRow("letters in a grade") << "CE_S"
                                            << "abc";
        QTest::newRow("grade beyond 32 bits") << "CE_D"
                                              << "4294967296";
        QTest::newRow("negative grade") << "CE_M"
                                        << "-3";
        QTest::newRow("semicolon in the name") << "E_Name"
                                               << "烏;力";
        QTest::newRow("line break in the name") << "E_Name"
                                                << "烏\n力";
        QTest::newRow("no family") << "CB_Type"
                                   << "";
    }
    void refusesInputAndStaysOpen() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine pet = sampleSpecies();
        bool stayedOpen = false;
        TWhenModal<TDlgPet> enter([&](TDlgPet& dialog) {
            if (field == QStringLiteral("CB_Type"))
                familyList(dialog)->setCurrentIndex(-1);
            else
                dialog.findChild<QLineEdit*>(field)->setText(text);
            press(dialog, "Button1");
            stayedOpen = dialog.isVisible();
            press(dialog, "Button2");
        });
        QVERIFY(!NewPet(pet));
        QVERIFY(stayedOpen);
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        QCOMPARE(recorder.boxes[0].text, BadInput);
        QCOMPARE(recorder.boxes[0].flags, ostravo::MB_ICONERROR);
        QVERIFY(pet == sampleSpecies());
    }

    void familyWithoutItemShowsNone() {
        ostravo::TPetDefine pet = sampleSpecies();
        pet.Family = 12;
        TWhenModal<TDlgPet> look([](TDlgPet& dialog) {
            QCOMPARE(familyList(dialog)->currentIndex(), -1);
            press(dialog, "Button2");
        });
        QVERIFY(!EditPet(pet));
        QVERIFY(look.acted);
    }

    // The button of a grade box opens the grade table on the box's grade; a text that is no number
    // opens it at grade 1. Only a confirmed pick changes the box.
    void gradeButtonPicksFromTheTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("after");
        QTest::newRow("grade 25, pick 33") << "25" << 4 << 2 << true << "33";
        QTest::newRow("letters open at grade 1") << "abc" << 0 << 0 << true << "33";
        QTest::newRow("empty opens at grade 1") << "" << 0 << 0 << true << "33";
        QTest::newRow("cancel keeps the text") << "abc" << 0 << 0 << false << "abc";
    }
    void gradeButtonPicksFromTheTable() {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, confirm);
        QFETCH(QString, after);
        ostravo::TPetDefine pet = sampleSpecies();
        TDlgPet editor;
        editor.EditedPet = &pet;
        editor.show();
        QLineEdit* strength = box(editor, "CE_A");
        strength->setText(typed);
        TWhenModal<TDlgLevel> pick([&](TDlgLevel& table) {
            auto* grid = table.findChild<QTableWidget*>(QStringLiteral("LevelGrid"));
            QCOMPARE(grid->currentRow(), row);
            QCOMPARE(grid->currentColumn(), column);
            grid->setCurrentCell(2, 3); // grade 33
            press(table, confirm ? "Button1" : "Button2");
        });
        QCOMPARE(strength->actions().size(), 1);
        strength->actions().first()->trigger();
        QVERIFY(pick.acted);
        QCOMPARE(strength->text(), after);
        editor.reject();
        QVERIFY(pet == sampleSpecies());
    }
};

QTEST_MAIN(TModifyPetTest)
#include "modify_pet_test.moc"
