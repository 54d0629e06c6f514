/*
 * Tests the species selection dialog through SelectPet, each case on its own copy of the fixture
 * catalogue that TConfigFixture loads into ostravo::ConfigInfo(), which the helpers below read. A
 * TWhenModal lambda drives the dialog while SelectPet holds it open, and nested ones drive the
 * species editor TDlgPet that ToolButton11 (edit) and ToolButton12 (add) open from it. Cases check
 * the held family button, the grid rows, the pointer handed back, the catalogue, the lines of the
 * file and, through TMessageBoxRecorder, each message box shown. Cleanup after each case requires
 * that no window is still showing and frees the kept dialogs.
 */
#include "catalogue/config.h"
#include "catalogue/text_encoding.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/catalogue/sel_pet.h"
#include "ui/catalogue/tests/dialog_test_support.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The text of both refusals when the grid has no current row: the warning from the edit action and
// the error from OK.
const std::string NoSpecies = "請選取一種寵物!";

// Looks a species up by number in the loaded catalogue. The tests compare these pointers by
// identity, because SelectPet hands back a catalogue entry.
ostravo::TPetDefine* species(std::int32_t id) {
    return ostravo::ConfigInfo().Pets.FindByID(id);
}
int catalogueSize() {
    return ostravo::ConfigInfo().Pets.List.Count();
}

QTableWidget* grid(TDlgSelPet& dialog) {
    return dialog.findChild<QTableWidget*>(QStringLiteral("LB_Pet"));
}

// Searches for QAbstractButton, so one helper presses both the push buttons and the tool buttons.
void press(QWidget& dialog, const QString& button) {
    dialog.findChild<QAbstractButton*>(button)->click();
}
// Family buttons are numbered from 1 and families from 0, so family 3 is ToolButton4.
void pressFamily(TDlgSelPet& dialog, int family) {
    press(dialog, QStringLiteral("ToolButton%1").arg(family + 1));
}

// Column 0 of every data row: the species numbers shown, top to bottom.
QStringList numbersShown(TDlgSelPet& dialog) {
    // Numbers are shown with a leading blank, so species 12 reads " 12".
    QStringList numbers;
    for (int row = 0; row < grid(dialog)->rowCount(); ++row)
        numbers << grid(dialog)->item(row, 0)->text();
    return numbers;
}

// The family whose button is held down; -1 for none, -2 when more than one is.
int heldDown(TDlgSelPet& dialog) {
    // Once a second button is found held, the answer becomes -2 and stays -2. Only ToolButton1 to
    // ToolButton10 are family buttons; 11 and 12 are the edit and add actions.
    int held = -1;
    for (int family = 0; family < 10; ++family)
        if (dialog.findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(family + 1))->isChecked())
            held = held == -1 ? family : -2;
    return held;
}

void clickRow(TDlgSelPet& dialog, int row, bool twice = false) {
    QTableWidget* table = grid(dialog);
    // Aims at the centre of the row's name cell, column 1. The single click makes the row current,
    // so a double click that follows confirms that row.
    const QPoint place = table->visualItemRect(table->item(row, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place);
    if (twice)
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, place);
}

void setBox(QWidget& editor, const char* name, const QString& text) {
    editor.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

} // namespace

class TSelPetTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        QCOMPARE(VisibleTopLevelNames(), QStringList());
        freeKeptDialogs();
    }

    void opensOnTheFamilyOfTheSpecies_data() {
        QTest::addColumn<int>("handedIn"); // 0: no species
        QTest::addColumn<int>("held");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("currentRow");
        // Species 12 is the middle one of family 3's species 5, 12 and 30, so its row is 1. With
        // no species handed in, the dialog opens on family 0, whose only fixture species is 64.
        QTest::newRow("昆蟲系") << 12 << 3 << QStringList{" 5", " 12", " 30"} << 1;
        QTest::newRow("野獸系") << 64 << 0 << QStringList{" 64"} << 0;
        QTest::newRow("family without a button") << 90 << -1 << QStringList{" 90"} << 0;
        QTest::newRow("no species: the first family") << 0 << 0 << QStringList{" 64"} << 0;
    }
    void opensOnTheFamilyOfTheSpecies() {
        QFETCH(int, handedIn);
        QFETCH(int, held);
        QFETCH(QStringList, numbers);
        QFETCH(int, currentRow);
        TConfigFixture config(DialogFixture());
        // No file loads a family without a button any more; the dialog still opens on such a species.
        if (handedIn == 90)
            ostravo::ConfigInfo().Pets.AddOrReplace(
                ostravo::TPetDefine{"無名獸", 10, 10, 10, 10, 10, 12, 90});
        // Null in the case 0, so the dialog is also opened on no species.
        ostravo::TPetDefine* const handed = handedIn ? species(handedIn) : nullptr;
        ostravo::TPetDefine* pet = handed;
        TWhenModal<TDlgSelPet> look([&](TDlgSelPet& dialog) {
            QCOMPARE(heldDown(dialog), held);
            QCOMPARE(numbersShown(dialog), numbers);
            QCOMPARE(grid(dialog)->currentRow(), currentRow);
            QCOMPARE(grid(dialog)->horizontalHeaderItem(1)->text(), QStringLiteral("寵物名稱"));
            press(dialog, QStringLiteral("Button2"));
        });
        // Button2 cancels: SelectPet answers false and the pointer is the one handed in, null
        // included.
        QVERIFY(!SelectPet(pet));
        QVERIFY(look.acted);
        QCOMPARE(pet, handed);
    }

    void showsEveryFamilyButtonAndTheSpeciesRows() {
        TConfigFixture config(DialogFixture());
        // Shown without a modal loop so the grid can be read directly; reject at the end hides it,
        // as cleanup requires.
        TDlgSelPet dialog;
        dialog.ChosenPet = species(12);
        dialog.show();
        for (int family = 0; family < 10; ++family) // none pushed out of the bar
            QVERIFY(
                dialog.findChild<QToolButton*>(QStringLiteral("ToolButton%1").arg(family + 1))->isVisible());
        // Row 1 of family 3 is species 12: its number, its name, then its five grades in the same
        // order as they follow the family in its config.ini line.
        const QStringList expected = {" 12", "甲殼蟲", "28", "20", "30", "12", "10"};
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(grid(dialog)->item(1, column)->text(), expected[column]);
        dialog.reject();
    }

    void confirmsTheRowChosen_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK button") << false;
        QTest::newRow("double click") << true;
    }
    void confirmsTheRowChosen() {
        QFETCH(bool, doubleClick);
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine* pet = species(64);
        TWhenModal<TDlgSelPet> choose([doubleClick](TDlgSelPet& dialog) {
            // Opens on species 64 in family 0, switches to family 3 and takes row 2, species 30,
            // by OK or by double click.
            pressFamily(dialog, 3);
            QCOMPARE(heldDown(dialog), 3);
            clickRow(dialog, 2, doubleClick);
            if (!doubleClick)
                press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QCOMPARE(pet, species(30));
    }

    // Edits made in the dialog stay in the catalogue and the file whichever way it is left; only the
    // caller's species stays as it was.
    void leavingKeepsTheSpeciesButNotTheEdits_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("cancel button") << false;
        QTest::newRow("close box") << true;
    }
    void leavingKeepsTheSpeciesButNotTheEdits() {
        QFETCH(bool, closeBox);
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine* const handed = species(64);
        ostravo::TPetDefine* pet = handed;
        TWhenModal<TDlgSelPet> editThenLeave([closeBox](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> raiseVitality([](TDlgPet& editor) {
                setBox(editor, "CE_H", QStringLiteral("33"));
                press(editor, QStringLiteral("Button1"));
            });
            // Opens the editor on row 0, species 64; CE_H is the vitality box.
            press(dialog, QStringLiteral("ToolButton11"));
            QVERIFY(raiseVitality.acted);
            // Column 2 holds vitality, so the saved edit shows in the grid while the dialog is
            // still open.
            QCOMPARE(grid(dialog)->item(0, 2)->text(), QStringLiteral("33"));
            if (closeBox)
                dialog.close();
            else
                press(dialog, QStringLiteral("Button2"));
        });
        QVERIFY(!SelectPet(pet));
        // Leaving hands back the pointer given, but that catalogue entry already holds vitality 33
        // and the file line has it too.
        QCOMPARE(pet, handed);
        QCOMPARE(pet->Vit, 33);
        QVERIFY(config.lines().contains(QStringLiteral("64=烏力;0;33;24;23;25;8")));
    }

    void editsTheCurrentRowOfTheFamilyShown() {
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine* pet = species(64);
        TWhenModal<TDlgSelPet> switchAndEdit([](TDlgSelPet& dialog) {
            pressFamily(dialog, 3);
            // Clicking row 0 of family 3 makes species 5 current, so the edit action opens on 5
            // rather than on the 64 handed in. Its number box is disabled, because an edit keeps
            // its number.
            clickRow(dialog, 0);
            TWhenModal<TDlgPet> edit([](TDlgPet& editor) {
                QCOMPARE(editor.findChild<QLineEdit*>(QStringLiteral("E_ID"))->text(), QStringLiteral("5"));
                QVERIFY(!editor.findChild<QLineEdit*>(QStringLiteral("E_ID"))->isEnabled());
                setBox(editor, "CE_A", QStringLiteral("40"));
                press(editor, QStringLiteral("Button1"));
            });
            press(dialog, QStringLiteral("ToolButton11"));
            QVERIFY(edit.acted);
            QCOMPARE(grid(dialog)->item(0, 3)->text(), QStringLiteral("40"));
            press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QCOMPARE(pet, species(5));
        QCOMPARE(pet->Str, 40);
        // After the name the file stores the family, then the five grades, so strength 40 is the
        // fourth field.
        QVERIFY(config.lines().contains(QStringLiteral("5=螳螂;3;24;40;20;26;8")));
    }

    // An addition enters the catalogue and the file and is the row selected afterwards; a number that
    // is taken is replaced only after a Yes to the question naming its species.
    void addsSpeciesToTheFamilyShown_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("undeadLeft"); // 40 was the only species of family 1
        QTest::addColumn<QString>("question");
        // Rows are kept in number order, so 20 lands between 12 and 30. Taking 40, the only
        // species of family 1, moves it into family 3 and empties family 1 without growing the
        // catalogue. Taking 12 replaces that entry.
        QTest::newRow("new number") << "20" << true << QStringList{" 5", " 12", " 20", " 30"} << 1 << false
                                    << QString();
        QTest::newRow("number of another family moves it")
            << "40" << true << QStringList{" 5", " 12", " 30", " 40"} << 0 << true
            << QStringLiteral("圖鑑編號 40 已是「骷髏兵」(不死系), 要以輸入的資料取代它嗎?");
        QTest::newRow("number of the family replaces it")
            << "12" << true << QStringList{" 5", " 12", " 30"} << 0 << false
            << QStringLiteral("圖鑑編號 12 已是「甲殼蟲」(昆蟲系), 要以輸入的資料取代它嗎?");
        QTest::newRow("cancelled") << "20" << false << QStringList{" 5", " 12", " 30"} << 0 << false
                                   << QString();
    }
    void addsSpeciesToTheFamilyShown() {
        QFETCH(QString, number);
        QFETCH(bool, confirm);
        QFETCH(QStringList, numbers);
        QFETCH(int, added);
        QFETCH(bool, undeadLeft);
        QFETCH(QString, question);
        TConfigFixture config(DialogFixture());
        // Every question is answered Yes. A free number asks nothing, so no box is recorded for
        // it.
        TMessageBoxRecorder recorder(ostravo::IDYES);
        const QStringList fileBefore = config.lines();
        const int sizeBefore = catalogueSize();
        ostravo::TPetDefine* pet = species(12);
        TWhenModal<TDlgSelPet> add([&](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> enter([&](TDlgPet& editor) {
                QVERIFY(editor.findChild<QLineEdit*>(QStringLiteral("E_ID"))->isEnabled());
                // The add action presets the editor's family to the family shown, 3, and enables
                // the number box.
                QCOMPARE(editor.findChild<QComboBox*>(QStringLiteral("CB_Type"))->currentIndex(), 3);
                setBox(editor, "E_ID", number);
                setBox(editor, "E_Name", QStringLiteral("新蟲"));
                const char* grades[] = {"CE_H", "CE_A", "CE_D", "CE_S", "CE_M"};
                for (int i = 0; i < 5; ++i)
                    setBox(editor, grades[i], QString::number(i + 1));
                press(editor, confirm ? QStringLiteral("Button1") : QStringLiteral("Button2"));
            });
            press(dialog, QStringLiteral("ToolButton12"));
            QVERIFY(enter.acted);
            QCOMPARE(numbersShown(dialog), numbers);
            // The species entered is the row selected, whatever row was selected before.
            if (confirm)
                QCOMPARE(grid(dialog)->item(grid(dialog)->currentRow(), 0)->text(),
                         QStringLiteral(" ") + number);
            press(dialog, QStringLiteral("Button2"));
        });
        QVERIFY(!SelectPet(pet));
        QCOMPARE(catalogueSize(), sizeBefore + added);
        QCOMPARE(recorder.boxes.size(), std::size_t(question.isEmpty() ? 0 : 1));
        if (!question.isEmpty())
            QCOMPARE(QString::fromStdString(recorder.boxes[0].text), question);
        // A cancelled addition must leave the file exactly as it was.
        if (!confirm) {
            QCOMPARE(config.lines(), fileBefore);
            return;
        }
        const ostravo::TPetDefine* entered = species(number.toInt());
        QVERIFY(entered);
        QCOMPARE(entered->Name, std::string("新蟲"));
        QCOMPARE(entered->Family, 3);
        QCOMPARE(ostravo::ConfigInfo().Pets.FirstOfFamily(1) == nullptr, undeadLeft);
        const QString line = number + QStringLiteral("=新蟲;3;1;2;3;4;5");
        // Exactly one line starts with the number, so a replaced species is rewritten once, not
        // added twice. When added is 0, the line count stays the same.
        QCOMPARE(config.lines().filter(QRegularExpression(QStringLiteral("^%1=").arg(number))),
                 QStringList{line});
        QCOMPARE(config.lines().size(), fileBefore.size() + added);
    }

    // A species given another family in the editor is followed to that family and selected there.
    void anEditedSpeciesIsShownInItsNewFamily() {
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine* pet = species(12);
        TWhenModal<TDlgSelPet> move([](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> toDragons([](TDlgPet& editor) {
                // Index 7 moves species 12 to family 7, whose rows become 12 and 77, with 12
                // current.
                editor.findChild<QComboBox*>(QStringLiteral("CB_Type"))->setCurrentIndex(7);
                press(editor, QStringLiteral("Button1"));
            });
            press(dialog, QStringLiteral("ToolButton11"));
            QCOMPARE(heldDown(dialog), 7);
            QCOMPARE(numbersShown(dialog), (QStringList{" 12", " 77"}));
            QCOMPARE(grid(dialog)->currentRow(), 0);
            press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QCOMPARE(pet, species(12));
        QCOMPARE(pet->Family, 7);
    }

    // The rows are current at every opening, also when the catalogue changed elsewhere (an update)
    // while the dialog was closed on the same family.
    void reopeningShowsTheCatalogueAsItIsNow() {
        TConfigFixture config(DialogFixture());
        ostravo::TPetDefine* pet = species(12);
        TWhenModal<TDlgSelPet> look([](TDlgSelPet& dialog) { press(dialog, QStringLiteral("Button2")); });
        QVERIFY(!SelectPet(pet));
        ostravo::TPetDefine changed = *species(12);
        changed.Vit = 49;
        // Changes the catalogue directly while no dialog is open: species 12 gets vitality 49 and
        // species 13 joins family 3.
        ostravo::ConfigInfo().Pets.AddOrReplace(changed);
        ostravo::ConfigInfo().Pets.AddOrReplace(ostravo::TPetDefine{"新蟲", 1, 1, 1, 1, 1, 3, 13});
        TWhenModal<TDlgSelPet> lookAgain([](TDlgSelPet& dialog) {
            QCOMPARE(numbersShown(dialog), (QStringList{" 5", " 12", " 13", " 30"}));
            QCOMPARE(grid(dialog)->item(1, 2)->text(), QStringLiteral("49"));
            // 13 sorts after 12, so the species handed in stays at row 1.
            QCOMPARE(grid(dialog)->currentRow(), 1);
            press(dialog, QStringLiteral("Button2"));
        });
        QVERIFY(!SelectPet(pet));
        QVERIFY(lookAgain.acted);
    }

    void emptyFamilyOffersNoRow() {
        TConfigFixture config(DialogFixture());
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine* pet = species(64);
        bool stayedOpen = false;
        TWhenModal<TDlgSelPet> chooseNothing([&](TDlgSelPet& dialog) {
            // Family 9 holds no species in the fixture.
            pressFamily(dialog, 9);
            QCOMPARE(heldDown(dialog), 9);
            QCOMPARE(grid(dialog)->rowCount(), 0);
            press(dialog, QStringLiteral("ToolButton11")); // no editor may open
            press(dialog, QStringLiteral("Button1"));
            stayedOpen = dialog.isVisible();
            press(dialog, QStringLiteral("Button2"));
        });
        QVERIFY(!SelectPet(pet));
        QVERIFY(stayedOpen);
        // The edit press gives the warning and the OK press gives the error, both with the same
        // text. OK with no row leaves the dialog open.
        QCOMPARE(recorder.boxes.size(), std::size_t{2});
        QCOMPARE(recorder.boxes[0].text, NoSpecies);
        QCOMPARE(recorder.boxes[0].flags, ostravo::MB_ICONWARNING);
        QCOMPARE(recorder.boxes[1].text, NoSpecies);
        QCOMPARE(recorder.boxes[1].flags, ostravo::MB_ICONERROR);
    }

    // A catalogue kept in Big5 cannot hold every character: the editor refuses such a name before
    // it closes, naming the character, and nothing reaches the catalogue or the caller.
    void aNameTheBig5FileCannotHoldIsRefusedInTheEditor() {
        QTemporaryDir big5Folder;
        const QString big5Path = big5Folder.filePath(QStringLiteral("config.ini"));
        {
            // Rewrites the UTF-8 fixture in CP950 into a temporary folder. The block ends before
            // TConfigFixture loads the file, so the QFile destructor has closed it and its bytes
            // are written.
            QFile fixture(QStringLiteral(OSTRAVO_DIALOG_FIXTURE));
            QVERIFY(fixture.open(QIODevice::ReadOnly));
            const std::optional<std::string> big5 =
                ostravo::ConvertEncoding(fixture.readAll().toStdString(), "UTF-8", "CP950");
            QVERIFY(big5);
            QFile file(big5Path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(big5->data(), qint64(big5->size()));
        }
        TConfigFixture config(big5Path);
        const QStringList fileBefore = config.lines();
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine* pet = species(64);
        bool editorStayedOpen = false;
        TWhenModal<TDlgSelPet> edit([&](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> rename([&](TDlgPet& editor) {
                setBox(editor, "E_Name", QStringLiteral("鼠🐭"));
                press(editor, QStringLiteral("Button1"));
                // The refused name keeps the editor open; cancelling it then leaves species 64 as
                // it was.
                editorStayedOpen = editor.isVisible();
                press(editor, QStringLiteral("Button2"));
            });
            press(dialog, QStringLiteral("ToolButton11"));
            QCOMPARE(grid(dialog)->item(0, 1)->text(), QStringLiteral("烏力"));
            // OK still confirms row 0, so SelectPet answers true with the unchanged species.
            press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QVERIFY(editorStayedOpen);
        QCOMPARE(pet->Name, std::string("烏力"));
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(recorder.boxes[0].text),
                 QStringLiteral(
                     "輸入格式有誤, 請檢查!\n「寵物名稱」中的「🐭」無法存入設定檔 (檔案的編碼沒有這個字)"));
        // Nothing reached the Big5 file.
        QCOMPARE(config.lines(), fileBefore);
    }

    // A write the system refuses changes nothing: the catalogue, the grid and the species handed
    // back keep what the file holds, and the message names the file and the reason. The editor stays
    // open on what was typed, so that a second 確定 once the file takes writes again saves it without
    // retyping; only a save that succeeded closes it.
    void aRefusedWriteKeepsTheEditorOpenAndChangesNothing_data() {
        QTest::addColumn<bool>("add");
        QTest::newRow("edit") << false;
        QTest::newRow("addition") << true;
    }
    void aRefusedWriteKeepsTheEditorOpenAndChangesNothing() {
        QFETCH(bool, add);
        TConfigFixture config(DialogFixture());
        // Only read permissions are left, so the save attempted in the editor is refused.
        QFile::setPermissions(config.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QStringList fileBefore = config.lines();
        const int sizeBefore = catalogueSize();
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine* pet = species(12);
        bool stayedOpen = false;
        QStringList kept;
        TWhenModal<TDlgSelPet> edit([&](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> change([&](TDlgPet& editor) {
                // For an addition the number is 21, which is free. For an edit the number box
                // keeps 12.
                if (add)
                    setBox(editor, "E_ID", QStringLiteral("21"));
                setBox(editor, "E_Name", QStringLiteral("改名蟲"));
                setBox(editor, "CE_H", QStringLiteral("44"));
                press(editor, QStringLiteral("Button1"));
                stayedOpen = editor.isVisible();
                for (const char* name : {"E_ID", "E_Name", "CE_H"})
                    kept << editor.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
                press(editor, QStringLiteral("Button2"));
            });
            press(dialog, add ? QStringLiteral("ToolButton12") : QStringLiteral("ToolButton11"));
            QVERIFY(change.acted);
            // After the refused save, the grid still shows the file's data: species 12 keeps its
            // name and vitality 28, and no row appears for 21.
            QCOMPARE(numbersShown(dialog), (QStringList{" 5", " 12", " 30"}));
            QCOMPARE(grid(dialog)->item(1, 1)->text(), QStringLiteral("甲殼蟲"));
            QCOMPARE(grid(dialog)->item(1, 2)->text(), QStringLiteral("28"));
            // Another family and back rebuilds the rows from the catalogue.
            pressFamily(dialog, 0);
            pressFamily(dialog, 3);
            QCOMPARE(grid(dialog)->item(1, 1)->text(), QStringLiteral("甲殼蟲"));
            clickRow(dialog, 1);
            press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QVERIFY(stayedOpen);
        QCOMPARE(kept, (QStringList{add ? "21" : "12", "改名蟲", "44"}));
        QCOMPARE(pet, species(12));
        QCOMPARE(pet->Name, std::string("甲殼蟲"));
        QCOMPARE(pet->Vit, 28);
        QCOMPARE(catalogueSize(), sizeBefore);
        QCOMPARE(species(21), nullptr);
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        // The single message gives the file's path and the reason, that the file is read-only.
        QCOMPARE(QString::fromStdString(recorder.boxes[0].text),
                 QStringLiteral("無法寫入 %1：檔案是唯讀的").arg(config.path()));
        QCOMPARE(config.lines(), fileBefore);
    }

    void aSaveRefusedOnceSucceedsOnTheNextTry() {
        TConfigFixture config(DialogFixture());
        QFile::setPermissions(config.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        TMessageBoxRecorder recorder;
        ostravo::TPetDefine* pet = species(12);
        bool stayedOpen = false;
        bool closedAfterSave = false;
        TWhenModal<TDlgSelPet> edit([&](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> change([&](TDlgPet& editor) {
                setBox(editor, "CE_H", QStringLiteral("44"));
                press(editor, QStringLiteral("Button1"));
                stayedOpen = editor.isVisible();
                // Restores owner write access between the two presses. The second OK then saves
                // and closes the editor, and since only one box is recorded, that save showed no
                // message.
                QFile::setPermissions(config.path(), QFile::ReadOwner | QFile::WriteOwner);
                press(editor, QStringLiteral("Button1"));
                closedAfterSave = !editor.isVisible();
            });
            press(dialog, QStringLiteral("ToolButton11"));
            QCOMPARE(grid(dialog)->item(1, 2)->text(), QStringLiteral("44"));
            press(dialog, QStringLiteral("Button1"));
        });
        QVERIFY(SelectPet(pet));
        QVERIFY(stayedOpen);
        QVERIFY(closedAfterSave);
        QCOMPARE(recorder.boxes.size(), std::size_t{1});
        QCOMPARE(pet->Vit, 44);
        // Vitality 44 is the first grade field after the family.
        QVERIFY(config.lines().contains(QStringLiteral("12=甲殼蟲;3;44;20;30;12;10")));
    }
};

QTEST_MAIN(TSelPetTest)
#include "sel_pet_test.moc"
