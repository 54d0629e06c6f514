// Bad input to the catalogue: every box of the species editor and the grade table, and config.ini in
// every shape a player's editor or a shared file can leave it. The program starts on each, answers
// with the specified message or a clear one, and never loses a species.
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "ui/analysis/main_window.h"
#include "ui/catalogue/levels.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/catalogue/sel_pet.h"
#include "ui/common/kept_dialog.h"
#include "ui/testing/window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace ostravo;

namespace {

const std::string InputError = "輸入格式有誤, 請檢查!";
const QByteArray Species64 = "64=石背狼;0;20;24;23;25;8\n";

void Click(QWidget* dialog, const char* name) {
    dialog->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

// Opens the selection dialog on species 64, edits it (or adds a species) in the editor with `fill`,
// confirms, and leaves both dialogs. Answers whether the editor took the input.
bool EditInTheEditor(bool add, const std::function<void(TDlgPet*)>& fill) {
    bool accepted = false;
    TWhenModal<TDlgSelPet> edit([&](TDlgSelPet& selection) {
        TWhenModal<TDlgPet> enter([&](TDlgPet& editor) {
            fill(&editor);
            Click(&editor, "Button1");
            accepted = !editor.isVisible();
            if (!accepted)
                Click(&editor, "Button2");
        });
        Click(&selection, add ? "ToolButton12" : "ToolButton11");
        Click(&selection, "Button2");
    });
    TPetDefine* pet = ConfigInfo().Pets.FindByID(64);
    SelectPet(pet);
    return accepted;
}

// The catalogue as the next start of the program loads it from the file.
const TAllPetList& Restarted() {
    ResetConfigInfoForTests();
    return ConfigInfo().Pets;
}

// A row of two text columns.
void AddTextRow(const char* name, const QString& first, const QString& second) {
    QTest::newRow(name) << first << second;
}

QByteArray ManySpecies(int count) {
    QByteArray text = "[SYSTEM]\nversion=1.00.000\n[PETS]\n";
    for (int id = 1; id <= count; ++id)
        text += QByteArray::number(id) + "=物種" + QByteArray::number(id) + ";" +
                QByteArray::number(id % 10) + ";20;24;23;25;8\n";
    return text;
}

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(11);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

} // namespace

class CatalogueSweep : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        // The kept selection dialog holds species of the catalogue a test loaded; the next test loads
        // another.
        delete &KeptDialog<TDlgSelPet>();
        QCOMPARE(VisibleTopLevelCount(), 0);
    }

    // Every number box of the editor refuses what is no number, and a negative number.
    void editorRefusesBadNumbers_data() {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        const char* const texts[] = {"",   "   ", "abc",         "+",          "-",           "$",
                                     "0x", " 1 ", "12345678901", "2147483648", "-2147483649", "-1"};
        for (const char* box : {"E_ID", "CE_H", "CE_A", "CE_D", "CE_S", "CE_M"})
            for (const char* text : texts) {
                QTest::addRow("%s '%s'", box, text)
                    << (QByteArray(box) == "E_ID") << QString(box) << QString(text);
            }
        QTest::newRow("name with ';'") << false << QString("E_Name") << QString("石;背狼");
    }

    void editorRefusesBadNumbers() {
        QFETCH(bool, add);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TMessageBoxRecorder boxes;
        TConfigFixture config(QByteArray("[PETS]\n") + Species64);
        const QByteArray before = TestFile();
        const bool accepted = EditInTheEditor(add, [&](TDlgPet* editor) {
            if (add)
                editor->findChild<QLineEdit*>(QString::fromLatin1("E_ID"))->setText("900");
            editor->findChild<QLineEdit*>(box)->setText(text);
        });
        QVERIFY(!accepted);
        QCOMPARE(int(boxes.boxes.size()), 1);
        // The specified text, and on a second line the rule broken.
        QVERIFY2(boxes.boxes[0].text.starts_with(InputError + "\n"), boxes.boxes[0].text.c_str());
        QCOMPARE(TestFile(), before);
        const TAllPetList& restarted = Restarted();
        QCOMPARE(restarted.List.Count(), 1);
    }

    // What the editor takes, the next start finds again; what it refuses leaves the species as it
    // was, with the rule broken named.
    void editorKeepsWhatItTakes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("rule"); // for a refusal
        const auto row = [](const char* name, const char* box, const QString& text, bool taken,
                            const char* rule = "") {
            QTest::newRow(name) << QString(box) << text << taken << QString::fromUtf8(rule);
        };
        row("highest grade", "CE_H", "60", true);
        row("hex grade", "CE_M", "$3C", true);
        row("grade 61", "CE_H", "61", false, "「體力」必須是 0 到 60 的整數");
        row("largest integer", "CE_M", "$7FFFFFFF", false, "「魔法」必須是 0 到 60 的整數");
        row("grade 0", "CE_A", "0", true);
        row("grade -0", "CE_S", "-0", true);
        row("name in blanks", "E_Name", "  石背狼  ", true);
        row("name in wide blanks", "E_Name", QStringLiteral("\u3000石背狼\u00a0"), true);
        row("escape in the name", "E_Name", QStringLiteral("石背狼\x1b[2J"), false,
            "「寵物名稱」不可含有控制字元 U+001B");
        row("empty name", "E_Name", "", true);
        row("CJK name", "E_Name", "雪原之王", true);
        row("longest name kept", "E_Name", QString(2031, QChar(0x72FC)), true);
        row("long name", "E_Name", QString(3000, QChar(0x72FC)), false,
            "「寵物名稱」太長, 設定檔最多只能保存 2031 個字");
    }

    void editorKeepsWhatItTakes() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        QFETCH(QString, rule);
        TMessageBoxRecorder boxes;
        TConfigFixture config(QByteArray("[PETS]\n") + Species64);
        const bool accepted = EditInTheEditor(
            false, [&](TDlgPet* editor) { editor->findChild<QLineEdit*>(box)->setText(text); });
        QCOMPARE(accepted, taken);
        const TPetDefine edited = *ConfigInfo().Pets.FindByID(64);
        const TAllPetList& restarted = Restarted();
        const TPetDefine* found = restarted.FindByID(64);
        QVERIFY2(found, "the species did not come back");
        if (taken) {
            QVERIFY(boxes.boxes.empty());
            QVERIFY(*found == edited);
            const std::string expectedName = box == "E_Name" ? text.trimmed().toStdString() : "石背狼";
            QCOMPARE(found->Name, expectedName);
        } else {
            QCOMPARE(int(boxes.boxes.size()), 1);
            QCOMPARE(QString::fromStdString(boxes.boxes[0].text),
                     QString::fromStdString(InputError) + "\n" + rule);
            QCOMPARE(found->Name, std::string("石背狼"));
        }
    }

    // The grade table opens on any box text: on its nearest grade, or its first for no number.
    void gradeTableFromAnyBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("picked");
        AddTextRow("32-bit limit", "2147483647", "50");
        AddTextRow("lowest", "-2147483648", "1");
        AddTextRow("11 digits", "12345678901", "1");
        AddTextRow("letters", "abc", "1");
    }

    void gradeTableFromAnyBox() {
        QFETCH(QString, text);
        QFETCH(QString, picked);
        TMessageBoxRecorder boxes;
        TConfigFixture config(QByteArray("[PETS]\n") + Species64);
        TDlgPet& editor = KeptDialog<TDlgPet>();
        QLineEdit* vitality = editor.findChild<QLineEdit*>("CE_H");
        vitality->setText(text);
        TWhenModal<TDlgLevel> pick([](TDlgLevel& table) { Click(&table, "Button1"); });
        editor.findChild<QAction*>("CE_H_Button")->trigger();
        QCOMPARE(vitality->text(), picked);
        QVERIFY(boxes.boxes.empty());
    }

    // config.ini in the shapes players leave it: the program starts, lists what it can read, and
    // opens the selection dialog, all in good time; a species line it cannot take is told once.
    void configShapes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("species");
        QTest::addColumn<bool>("told");
        const QByteArray sections = "[SYSTEM]\nversion=1.00.000\n[PETS]\n" + Species64;
        QByteArray manyLines;
        while (manyLines.size() < 10 * 1024 * 1024)
            manyLines += "; a long comment line that pads the file to ten megabytes of text\n";
        QTest::newRow("empty") << QByteArray() << 0 << false;
        QTest::newRow("binary") << RandomBytes(64 * 1024) << -1 << false;
        QTest::newRow("binary, 10 MB") << RandomBytes(10 * 1024 * 1024) << -1 << false;
        QTest::newRow("10 MB of lines") << sections + manyLines << 1 << false;
        QTest::newRow("one 10 MB value")
            << sections + "65=" + QByteArray(10 * 1024 * 1024, 'x') + ";0;1;1;1;1;1\n"
            << 1 << true;
        QTest::newRow("10,000 species") << ManySpecies(10000) << 10000 << false;
        QTest::newRow("duplicate sections")
            << sections + "[SYSTEM]\nversion=9.9.9\n[PETS]\n65=灰背狼;0;1;2;3;4;5\n[pets]\n" + Species64 << 2
            << false;
        QTest::newRow("without PETS") << QByteArray("[SYSTEM]\nversion=1.00.000\n") << 0 << false;
        const char withNul[] = "[PETS]\n64=石\0背狼;0;20;24;23;25;8\n";
        QTest::newRow("NUL bytes in a record") << QByteArray(withNul, sizeof withNul - 1) << 0 << true;
    }

    void configShapes() {
        QFETCH(QByteArray, file);
        QFETCH(int, species);
        QFETCH(bool, told);
        TMessageBoxRecorder boxes;
        TConfigFixture config(file);
        QElapsedTimer clock;
        clock.start();
        {
            TFrmPet window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QString("start took %1 ms").arg(clock.elapsed())));
            if (species >= 0)
                QCOMPARE(ConfigInfo().Pets.List.Count(), species);

            clock.restart();
            TWhenModal<TDlgSelPet> leave([](TDlgSelPet& selection) { Click(&selection, "Button2"); });
            TPetDefine* pet = window.SelectedPet();
            QVERIFY(!SelectPet(pet));
            QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("the list took %1 ms").arg(clock.elapsed())));
        }
        QCOMPARE(boxes.boxes.size(), std::size_t(told ? 1 : 0));
        if (told)
            QCOMPARE(boxes.boxes[0].flags, MB_ICONWARNING);
    }

    // The main window shows the species as the catalogue holds it once the selection dialog closes,
    // also after a Cancel that followed an edit; a refused write (a read-only config.ini, named in
    // the message with the reason) leaves the catalogue, and so the window, as the file holds it.
    void mainWindowShowsTheSpeciesAsSavedAfterTheDialog_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << false;
        QTest::newRow("read-only") << true;
    }
    void mainWindowShowsTheSpeciesAsSavedAfterTheDialog() {
        QFETCH(bool, readOnly);
        TMessageBoxRecorder boxes;
        TConfigFixture config(QByteArray("[PETS]\n") + Species64);
        const QString path = QString::fromStdString(ConfigInfo().Path());
        if (readOnly)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QByteArray before = TestFile();
        TFrmPet window;
        window.show();
        TWhenModal<TDlgSelPet> editThenCancel([](TDlgSelPet& selection) {
            TWhenModal<TDlgPet> enter([](TDlgPet& editor) {
                editor.findChild<QLineEdit*>("E_Name")->setText("灰背狼");
                editor.findChild<QLineEdit*>("CE_M")->setText("9");
                Click(&editor, "Button1");
            });
            Click(&selection, "ToolButton11");
            Click(&selection, "Button2");
        });
        window.findChild<QToolButton*>("SpeedButton1")->click();
        QVERIFY(editThenCancel.acted);
        const QString name = window.findChild<QLineEdit*>("CE_Pet")->text();
        const QString gradeSum = window.findChild<QLineEdit*>("E_MaxBP")->text();
        if (readOnly) {
            QCOMPARE(int(boxes.boxes.size()), 1);
            QCOMPARE(QString::fromStdString(boxes.boxes[0].text),
                     QStringLiteral("無法寫入 %1：檔案是唯讀的").arg(path));
            QCOMPARE(boxes.boxes[0].flags, MB_ICONERROR);
            QCOMPARE(TestFile(), before);
            QCOMPARE(name, QStringLiteral("石背狼"));
            QCOMPARE(gradeSum, QStringLiteral("100"));
        } else {
            QVERIFY(boxes.boxes.empty());
            QCOMPARE(name, QStringLiteral("灰背狼"));
            QCOMPARE(gradeSum, QStringLiteral("101"));
        }
        window.close();
        QCOMPARE(Restarted().FindByID(64)->Mgc, readOnly ? 8 : 9);
    }

  private:
    static QByteArray TestFile() {
        QFile file(QString::fromStdString(ConfigInfo().Path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(CatalogueSweep)
#include "catalogue_sweep.moc"
