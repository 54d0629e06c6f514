#include "catalogue/config.h"
#include "catalogue/text_encoding.h"
#include "ui/catalogue/levels.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/catalogue/tests/dialog_test_support.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

const std::string BadInput = "輸入格式有誤, 請檢查!";

// The fixture catalogue stored in Big5, as older catalogues are.
QByteArray big5Fixture() {
    QFile fixture(DialogFixture());
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    const std::optional<std::string> big5 =
        ostravo::ConvertEncoding(fixture.readAll().toStdString(), "UTF-8", "CP950");
    return big5 ? QByteArray::fromStdString(*big5) : QByteArray();
}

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
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine pet = sampleSpecies();
        TWhenModal<TDlgPet> edit([](TDlgPet& dialog) {
            QCOMPARE(box(dialog, "E_ID")->text(), QStringLiteral("64"));
            QVERIFY(!box(dialog, "E_ID")->isEnabled());
            QCOMPARE(familyList(dialog)->currentIndex(), 3);
            QCOMPARE(box(dialog, "E_Name")->text(), QStringLiteral("烏力"));
            // Editing starts with the name, with its text selected.
            QCOMPARE(dialog.focusWidget(), box(dialog, "E_Name"));
            QCOMPARE(box(dialog, "E_Name")->selectedText(), QStringLiteral("烏力"));
            const char* grades[] = {"CE_H", "CE_A", "CE_D", "CE_S", "CE_M"};
            const QString shown[] = {"20", "24", "23", "25", "8"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(box(dialog, grades[i])->text(), shown[i]);

            // Any form of the one integer conversion is taken: hexadecimal, a sign, leading blanks.
            // Blanks of every kind around the name are dropped.
            box(dialog, "E_Name")->setText(QStringLiteral("\u3000大烏力\u00a0\u200b"));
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

    // A new species starts with an empty number box in focus: two additions left at "0" would
    // otherwise replace each other.
    void newSpeciesTakesItsNumber() {
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine pet;
        pet.Family = 2;
        TWhenModal<TDlgPet> enter([](TDlgPet& dialog) {
            QVERIFY(box(dialog, "E_ID")->isEnabled());
            QCOMPARE(familyList(dialog)->currentIndex(), 2);
            QCOMPARE(box(dialog, "E_ID")->text(), QString());
            QCOMPARE(dialog.focusWidget(), box(dialog, "E_ID"));
            QTest::keyClicks(box(dialog, "E_ID"), QStringLiteral("301"));
            press(dialog, "Button1");
        });
        QVERIFY(NewPet(pet));
        QVERIFY(enter.acted);
        QCOMPARE(pet.ID, 301);
        QCOMPARE(pet.Family, 2);
    }

    // A new species given the number of an existing one replaces it only after a Yes to a question
    // that names it; a No keeps the editor open on the number.
    void asksBeforeReplacingASpeciesOfTheSameNumber_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << ostravo::IDYES;
        QTest::newRow("no") << ostravo::IDNO;
    }
    void asksBeforeReplacingASpeciesOfTheSameNumber() {
        QFETCH(int, answer);
        TConfigFixture config(DialogFixture());
        TMessageBoxRecorder recorder(answer);
        ostravo::TPetDefine pet;
        pet.Family = 3;
        bool stayedOpen = false;
        QWidget* focus = nullptr;
        TWhenModal<TDlgPet> enter([&](TDlgPet& dialog) {
            box(dialog, "E_ID")->setText(QStringLiteral("12"));
            box(dialog, "E_Name")->setText(QStringLiteral("新蟲"));
            press(dialog, "Button1");
            stayedOpen = dialog.isVisible();
            focus = dialog.focusWidget();
            if (stayedOpen)
                press(dialog, "Button2");
        });
        QCOMPARE(NewPet(pet), answer == ostravo::IDYES);
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        QCOMPARE(recorder.boxes[0].text,
                 std::string("圖鑑編號 12 已是「甲殼蟲」(昆蟲系), 要以輸入的資料取代它嗎?"));
        QCOMPARE(recorder.boxes[0].flags, ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION);
        QCOMPARE(stayedOpen, answer == ostravo::IDNO);
        if (answer == ostravo::IDNO) {
            QCOMPARE(focus->objectName(), QStringLiteral("E_ID"));
            QCOMPARE(pet.ID, 0);
        } else {
            QCOMPARE(pet.ID, 12);
            QCOMPARE(pet.Name, std::string("新蟲"));
        }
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

    // Refused input keeps the editor open with the error box and stores nothing. The box keeps the
    // specified text and says on a second line which rule was broken; the focus goes to the box at
    // fault. Besides texts that are no numbers, this refuses what config.ini cannot give back at the
    // next start and what an update page could not offer either (one rule set for both): a number,
    // family or grade outside its range, no family, a name that splits the record or holds a
    // control character, a name too long to be read whole, and a character that a Big5 catalogue
    // has no form for.
    void refusesInputAndStaysOpen_data() {
        QTest::addColumn<bool>("big5");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule");
        const auto row = [](const char* name, bool big5, const char* field, const QString& text,
                            const char* rule) {
            QTest::newRow(name) << big5 << QString::fromLatin1(field) << text << QString::fromUtf8(rule);
        };
        row("letters in the number", false, "E_ID", "12a", "「圖鑑編號」必須是整數");
        row("empty number", false, "E_ID", "", "「圖鑑編號」必須是整數");
        row("empty grade", false, "CE_A", "", "「力量」必須是整數");
        row("letters in a grade", false, "CE_S", "abc", "「速度」必須是整數");
        row("grade beyond 32 bits", false, "CE_D", "4294967296", "「強度」必須是整數");
        row("negative grade", false, "CE_M", "-3", "「魔法」必須是 0 到 60 的整數");
        row("grade 61", false, "CE_H", "61", "「體力」必須是 0 到 60 的整數");
        row("number 100000", false, "E_ID", "100000", "「圖鑑編號」必須是 0 到 99999 的整數");
        row("escape in the name", false, "E_Name", QStringLiteral("烏\x1b[31m力"),
            "「寵物名稱」不可含有控制字元 U+001B");
        row("right-to-left override in the name", false, "E_Name", QStringLiteral("烏\u202e力"),
            "「寵物名稱」不可含有控制字元 U+202E");
        row("line separator in the name", false, "E_Name", QStringLiteral("烏\u2028力"),
            "「寵物名稱」不可換行");
        row("semicolon in the name", false, "E_Name", QStringLiteral("烏;力"), "「寵物名稱」不可含有「;」");
        row("line break in the name", false, "E_Name", QStringLiteral("烏\n力"), "「寵物名稱」不可換行");
        row("no family", false, "CB_Type", "", "請選擇「系列」");
        row("name too long for the file", false, "E_Name", QString(2040, QChar(0x72FC)),
            "「寵物名稱」太長, 設定檔最多只能保存 2031 個字");
        row("name a Big5 file cannot hold", true, "E_Name", QStringLiteral("烏力🐢"),
            "「寵物名稱」中的「🐢」無法存入設定檔 (檔案的編碼沒有這個字)");
    }
    void refusesInputAndStaysOpen() {
        QFETCH(bool, big5);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, rule);
        TConfigFixture config(big5 ? big5Fixture() : QByteArray("[PETS]\n"));
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine pet = sampleSpecies();
        bool stayedOpen = false;
        QString focus;
        TWhenModal<TDlgPet> enter([&](TDlgPet& dialog) {
            box(dialog, "E_ID")->setText(QStringLiteral("64"));
            if (field == QStringLiteral("CB_Type"))
                familyList(dialog)->setCurrentIndex(-1);
            else
                dialog.findChild<QLineEdit*>(field)->setText(text);
            press(dialog, "Button1");
            stayedOpen = dialog.isVisible();
            focus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
            press(dialog, "Button2");
        });
        QVERIFY(!NewPet(pet));
        QVERIFY(stayedOpen);
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.boxes[0].text),
                 QString::fromStdString(BadInput) + "\n" + rule);
        QCOMPARE(recorder.boxes[0].flags, ostravo::MB_ICONERROR);
        QCOMPARE(focus, field);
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
