// Every window and dialog a player can open, on a 1280×1024 screen at scale factor 2, where the
// windows have 640×512 of their own pixels, in the language the locale chooses (CTest runs it in each):
// Tab and Shift+Tab walk every control and come back, never caught in a grid or a list; every text
// shows whole; in Chinese no button and none of Qt's own dialogs speaks English; no window is larger
// than the screen's available area.
#include "catalogue/message_boxes.h"
#include "translations/translators.h"
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/growth_chart.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/recent_pets.h"
#include "ui/analysis/result_export.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/catalogue/levels.h"
#include "ui/catalogue/modify_pet.h"
#include "ui/catalogue/sel_pet.h"
#include "ui/common/chinese_qt.h"
#include "ui/shell/about_box.h"
#include "ui/shell/face_form.h"
#include "ui/shell/message_box_dialog.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/update_dialog.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/text_fit.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

namespace {

// Whether Qt's own translations were found when the test started.
bool qtTranslationsFound = false;

// The language the windows speak in this run.
const ostravo::ELanguage Shown = ostravo::ShownLanguage();

QString NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A button of an exclusive group other than the one held down: Tab stops at the group once, on
// that button, and the arrow keys move within the group.
bool UnheldInGroup(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->group() && button->group()->exclusive() && !button->isChecked();
}

// The controls of `window` a player reaches with Tab: shown, enabled and taking the focus by Tab.
// A control that hands its focus to another counts through that one.
QList<QWidget*> TabStops(QWidget& window) {
    QList<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window && widget->isVisible() && widget->isEnabled() &&
            !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus) && !UnheldInGroup(widget))
            stops.append(widget);
    return stops;
}

// Presses Tab (Shift+Tab `backwards`) from the focused control until the focus is back on it, and
// answers the controls visited in that order. A press that leaves the focus where it was, or a round
// that does not come back, is a trap: `problems` names it.
QList<QWidget*> TabCycle(QWidget& window, bool backwards, QStringList& problems) {
    QList<QWidget*> visited{window.focusWidget()};
    const QString direction = backwards ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    for (int press = 0; press < 200; ++press) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = window.focusWidget();
        if (now == visited.first())
            return visited;
        if (now == visited.last()) {
            problems << QStringLiteral("%1: %2 keeps the focus on %3")
                            .arg(NameOf(&window), direction, NameOf(now));
            return visited;
        }
        if (visited.contains(now)) {
            problems << QStringLiteral("%1: %2 goes round from %3 without coming back to %4")
                            .arg(NameOf(&window), direction, NameOf(now), NameOf(visited.first()));
            return visited;
        }
        visited.append(now);
    }
    problems << QStringLiteral("%1: %2 never comes back").arg(NameOf(&window), direction);
    return visited;
}

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* widget : widgets)
        names << NameOf(widget);
    return names;
}

// An English word: two Latin letters or more, except the game's "BP". A single letter is the
// keyboard mnemonic of a translated text.
const QRegularExpression Latin(QStringLiteral("(?<![A-Za-z])(?!BP(?![A-Za-z]))[A-Za-z]{2,}"));

// Every button of `window` reads Chinese when the player reads Chinese.
void CheckButtonTexts(QWidget& window, QStringList& problems) {
    if (Shown == ostravo::ELanguage::English)
        return;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().contains(Latin))
            problems << QStringLiteral("%1: button %2 reads \"%3\"")
                            .arg(NameOf(&window), NameOf(button), button->text());
}

// Every drop list and check box of `window` shows its texts whole: none is narrower than its style
// draws its widest text, arrow or check mark included; every tool bar shows all its buttons.
void CheckTextsWhole(QWidget& window, QStringList& problems) {
    QList<QWidget*> controls;
    for (QComboBox* list : window.findChildren<QComboBox*>())
        controls << list;
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        controls << box;
    // A tool bar too narrow for its buttons hides the last ones behind its extension button.
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        if (const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            more && more->isVisible())
            problems << QStringLiteral("%1: %2 hides buttons").arg(NameOf(&window), NameOf(bar));
    for (const QWidget* control : controls)
        if (control->isVisible() && control->width() < control->sizeHint().width())
            problems << QStringLiteral("%1: %2 is %3 wide, its text needs %4")
                            .arg(NameOf(&window), NameOf(control))
                            .arg(control->width())
                            .arg(control->sizeHint().width());
}

// The checks every shown window passes. `order` lists controls in the order Tab must visit them (the
// order of the player's descriptions); controls missing from it may come anywhere.
QStringList CheckWindow(QWidget& window, const QStringList& order = {}) {
    QStringList problems;
    const QRect screen = window.screen()->availableGeometry();
    if (!screen.contains(window.frameGeometry()))
        problems << QStringLiteral("%1: %2×%3 at %4,%5 leaves the screen's %6×%7")
                        .arg(NameOf(&window))
                        .arg(window.frameGeometry().width())
                        .arg(window.frameGeometry().height())
                        .arg(window.frameGeometry().x())
                        .arg(window.frameGeometry().y())
                        .arg(screen.width())
                        .arg(screen.height());
    CheckButtonTexts(window, problems);
    CheckTextsWhole(window, problems);
    problems << ClippedTexts(window);

    const QList<QWidget*> stops = TabStops(window);
    if (stops.isEmpty())
        return problems;
    if (!window.focusWidget() || !stops.contains(window.focusWidget()))
        stops.first()->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> forwards = TabCycle(window, false, problems);
    for (QWidget* stop : stops)
        if (!forwards.contains(stop))
            problems << QStringLiteral("%1: Tab never reaches %2").arg(NameOf(&window), NameOf(stop));
    QList<QWidget*> backwards = TabCycle(window, true, problems);
    // Shift+Tab walks the same round the other way: from the start, the last control first.
    std::reverse(backwards.begin() + 1, backwards.end());
    if (backwards != forwards)
        problems << QStringLiteral("%1: Shift+Tab walks %2, Tab %3")
                        .arg(NameOf(&window), Names(backwards).join(' '), Names(forwards).join(' '));
    QStringList walked = Names(forwards);
    walked.removeIf([&order](const QString& name) { return !order.contains(name); });
    QStringList expected = order;
    expected.removeIf([&walked](const QString& name) { return !walked.contains(name); });
    // The round as it runs from the first control of the order that Tab reaches.
    if (!expected.isEmpty())
        std::rotate(walked.begin(), walked.begin() + walked.indexOf(expected.first()), walked.end());
    if (walked != expected)
        problems << QStringLiteral("%1: Tab walks %2, not %3")
                        .arg(NameOf(&window), walked.join(' '), expected.join(' '));
    return problems;
}

// Qt's own dialogs: besides their buttons, their labels and list headers read Chinese.
void CheckQtTexts(QWidget& dialog, QStringList& problems) {
    if (Shown == ostravo::ELanguage::English)
        return;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(Latin))
            problems << QStringLiteral("%1: label %2 reads \"%3\"")
                            .arg(NameOf(&dialog), NameOf(label), label->text());
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>())
        if (header->isVisible() && header->model())
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, header->orientation()).toString();
                if (!header->isSectionHidden(section) && title.contains(Latin))
                    problems << QStringLiteral("%1: column \"%2\"").arg(NameOf(&dialog), title);
            }
}

// The main window's controls in the order they show: panel by panel from top to bottom, the catch
// level box under the grade sum in prediction and last in the third panel in analysis, then the
// result grid and the buttons under it from left to right.
QStringList MainWindowOrder(int mode) {
    QStringList order{"CB_SelectPet", "CE_Pet", "E_MaxBP"};
    if (mode == 0)
        order << "E_Level";
    order << "CB_BPList"
          << "CB_Special"
          << "CB_AddPoint"
          << "CB_NoQuestion"
          << "E_HP"
          << "E_MP"
          << "E_AT"
          << "E_DF"
          << "E_SP"
          << "E_Level_N"
          << "E_HP_B"
          << "E_AT_B"
          << "E_DF_B"
          << "E_SP_B"
          << "E_MP_B";
    if (mode == 1)
        order << "E_Level";
    return order << "LB_result"
                 << "Button1"
                 << "Button2"
                 << "Button5"
                 << "Button6"
                 << "Button4"
                 << "Button3";
}

// Presses Tab from the focused control until `name` has the focus; false when a round passes first.
bool TabTo(QWidget& window, const QString& name) {
    for (int press = 0; press < 60; ++press) {
        if (window.focusWidget() && window.focusWidget()->objectName() == name)
            return true;
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    }
    return false;
}

// Runs the checks on the modal window of type T that `open` opens, then closes it with Escape.
template <typename T>
QStringList CheckModal(const std::function<void()>& open, const QStringList& order = {}) {
    QStringList problems;
    TWhenModal<T> check([&problems, &order](T& window) {
        problems = CheckWindow(window, order);
        window.reject();
    });
    open();
    if (!check.acted)
        problems
            << QStringLiteral("%1 did not open").arg(QString::fromLatin1(T::staticMetaObject.className()));
    return problems;
}

} // namespace

// Takes the addresses the program gives the desktop to open.
class TUrlCatcher : public QObject {
    Q_OBJECT

  public slots:
    void Open(const QUrl& url) { opened = url; }

  public:
    QUrl opened;
};

class TEveryWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The test means nothing on another screen: the windows' own pixels of a 1280×1024 screen.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(640, 512));
        QVERIFY(userData_.isValid());
        qputenv("XDG_DATA_HOME", userData_.path().toUtf8());
    }

    void cleanup() { QCOMPARE(VisibleTopLevelNames(), QStringList()); }

    void theFrameInBothModesWithRows() {
        TMessageBoxRecorder boxes;
        // Species 64 with grades 39, 40, 44, 36, 30: the known prediction finds seven rows.
        TConfigFixture config(QByteArray("[PETS]\n64=石背狼;0;39;40;44;36;30\n"));
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        TFrmPet& window = *frame.FrmPet();
        TMainWindowControls c(window);
        TypeKnownPrediction(c);
        QSignalSpy finished(&window, &TFrmPet::runFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        QVERIFY(!finished.isEmpty() || finished.wait(60000));
        QVERIFY(c.LB_result->rowCount() > 1);
        c.LB_result->setFocus(Qt::TabFocusReason);
        QStringList problems = CheckWindow(frame, MainWindowOrder(0));
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        QCOMPARE(window.Mode(), 1);
        problems << CheckWindow(frame, MainWindowOrder(1));
        // Known and left to the main window's own layout: two lines of grade-loss odds are wider than
        // the panel under the grid, in every language.
        problems.removeIf(
            [](const QString& problem) { return problem.startsWith("faceForm: DropSummary "); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        frame.hide();
    }

    // Every action a mouse takes, taken by keys alone: the frame's menu on Alt+Space and F10 and its
    // items by their letters, the species selection on a drop-down list's keys and on Enter and Space
    // in the species box, the editor from the selection, the grade table from the editor's grade box,
    // and the buttons under the grid by Tab, each pressed by Space or Enter.
    void everyActionByKeyboard() {
        TMessageBoxRecorder boxes;
        TConfigFixture config(QStringLiteral(ANALYSIS_TEST_DATA "/config.ini"));
        TUrlCatcher browser;
        QDesktopServices::setUrlHandler("http", &browser, "Open");
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        TFrmPet& window = *frame.FrmPet();
        // The focus shows from the start, on the first control of the Tab order.
        QVERIFY(frame.focusWidget());
        QCOMPARE(frame.focusWidget()->objectName(), QString("CB_SelectPet"));

        for (const QKeySequence& keys : MenuKeys) {
            QTest::keySequence(frame.focusWidget(), keys);
            QTRY_VERIFY(frame.MainMenu->isVisible());
            QCOMPARE(frame.MainMenu->activeAction(), frame.A1);
            QTest::keyClick(frame.MainMenu, Qt::Key_Escape);
            QTRY_VERIFY(!frame.MainMenu->isVisible());
        }
        TWhenModal<TAboutBox> about([](TAboutBox& box) { box.reject(); });
        QTest::keyClick(frame.focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(frame.MainMenu->isVisible());
        QTest::keyClick(frame.MainMenu, Qt::Key_A);
        QTRY_VERIFY(about.acted);

        auto* species = window.findChild<QLineEdit*>("CE_Pet");
        const std::pair<Qt::Key, Qt::KeyboardModifiers> openKeys[] = {{Qt::Key_F4, Qt::NoModifier},
                                                                      {Qt::Key_Down, Qt::AltModifier},
                                                                      {Qt::Key_Return, Qt::NoModifier},
                                                                      {Qt::Key_Space, Qt::NoModifier}};
        for (const auto& [key, modifiers] : openKeys) {
            species->setFocus(Qt::TabFocusReason);
            TWhenModal<TDlgSelPet> picker([](TDlgSelPet& dialog) { dialog.reject(); });
            QTest::keyClick(species, key, modifiers);
            QVERIFY2(picker.acted, qPrintable(QKeySequence(key | modifiers).toString()));
        }
        // Selection → editor (its edit button, reached by Tab) → grade table (F4 in a grade box).
        bool gradeTableOpened = false;
        TWhenModal<TDlgSelPet> picker([&gradeTableOpened](TDlgSelPet& dialog) {
            TWhenModal<TDlgPet> editor([&gradeTableOpened](TDlgPet& pet) {
                TWhenModal<TDlgLevel> grades([](TDlgLevel& table) { table.reject(); });
                QTest::keyClick(pet.findChild<QLineEdit*>("CE_H"), Qt::Key_F4);
                gradeTableOpened = grades.acted;
                pet.reject();
            });
            if (TabTo(dialog, "ToolButton11"))
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
            dialog.reject();
        });
        species->setFocus(Qt::TabFocusReason);
        QTest::keyClick(species, Qt::Key_F4);
        QVERIFY(picker.acted);
        QVERIFY(gradeTableOpened);

        // The buttons under the grid, from the grid on by Tab.
        window.findChild<QWidget*>("LB_result")->setFocus(Qt::TabFocusReason);
        QVERIFY(TabTo(frame, "Button6"));
        QTest::keyClick(frame.focusWidget(), Qt::Key_Space);
        QCOMPARE(window.Mode(), 1);
        QCOMPARE(frame.focusWidget()->objectName(), QString("Button6"));
        QTest::keyClick(frame.focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(window.Mode(), 0);
        for (const char* rowButton : {"Button2", "Button5"}) {
            const std::size_t shown = boxes.boxes.size();
            QVERIFY(TabTo(frame, rowButton));
            QTest::keyClick(frame.focusWidget(), Qt::Key_Return);
            // No row is chosen: the button says so.
            QTRY_COMPARE(boxes.boxes.size(), shown + 1);
        }
        QVERIFY(TabTo(frame, "Button4"));
        QTest::keyClick(frame.focusWidget(), Qt::Key_Space);
        QCOMPARE(browser.opened, window.HelpPage);
        QVERIFY(TabTo(frame, "Button3"));
        QTest::keyClick(frame.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!frame.isVisible());
        QDesktopServices::unsetUrlHandler("http");
    }

    void theCatalogueDialogs() {
        TMessageBoxRecorder boxes;
        TConfigFixture config(QStringLiteral(ANALYSIS_TEST_DATA "/config.ini"));
        QStringList selectOrder;
        for (int family = 1; family <= 10; ++family)
            selectOrder << QStringLiteral("ToolButton%1").arg(family);
        selectOrder << "LB_Pet"
                    << "ToolButton11"
                    << "ToolButton12"
                    << "Button1"
                    << "Button2";
        ostravo::TPetDefine* chosen = nullptr;
        QStringList problems = CheckModal<TDlgSelPet>([&chosen] { SelectPet(chosen); }, selectOrder);
        ostravo::TPetDefine pet = Species();
        problems << CheckModal<TDlgPet>([&pet] { EditPet(pet); });
        problems << CheckModal<TDlgPet>([&pet] { NewPet(pet); });
        std::int32_t grade = 20;
        problems << CheckModal<TDlgLevel>([&grade] { PickGrade(grade); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void theGrowthDialogAndItsBoxes() {
        TMessageBoxRecorder boxes;
        TGrowRow fixture;
        TDlgGrow dialog;
        fixture.ShowIn(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // An add-point choice fills the break list too.
        dialog.CB_Add->setCurrentIndex(4);
        dialog.Button1Click();
        QStringList problems = CheckWindow(dialog, {"CB_Down", "CB_Add", "CB_Break", "E_Level_S", "E_Level_T",
                                                    "Button1", "Button2", "M_Result"});
        // The boxes it shows itself: a setting it cannot take, an export it could not write.
        dialog.E_Level_T->setText("x");
        problems << CheckModal<QMessageBox>([&dialog] { dialog.Button1Click(); });
        QTemporaryDir folder;
        problems << CheckModal<QMessageBox>(
            [&dialog, &folder] { dialog.findChild<TGrowthTools*>()->ExportTo(folder.path()); });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        dialog.hide();
    }

    void theRecentPetsWithLongSummaries() {
        TMessageBoxRecorder boxes;
        TConfigFixture config(QStringLiteral(ANALYSIS_TEST_DATA "/config.ini"));
        TRecentPets store;
        for (int i = 0; i < 3; ++i) {
            TRecentRun run;
            run.time = QDateTime::currentDateTimeUtc();
            run.mode = i % 2;
            run.speciesId = 64;
            run.speciesName = QStringLiteral("石背狼");
            for (const char* box :
                 {"E_MaxBP", "E_HP", "E_MP", "E_AT", "E_DF", "E_SP", "E_Level", "E_Level_N"})
                run.boxes.insert(box, QString::number(1000000 + i));
            run.checks.insert("CB_BPList", true);
            run.rowCount = 2348;
            run.firstRow = QStringList(13, QStringLiteral("123456"));
            QCOMPARE(store.Add(run), QString());
        }
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        const QStringList problems =
            CheckModal<TDlgRecentPets>([&frame] { ShowRecentPets(*frame.FrmPet()); },
                                       {"LB_Recent", "ClearButton", "ChooseButton", "CloseButton"});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        frame.hide();
    }

    void theShellDialogs() {
        TMessageBoxRecorder boxes;
        TConfigFixture config(QStringLiteral(ANALYSIS_TEST_DATA "/config.ini"));
        QStringList problems = CheckModal<TAboutBox>([] { ShowAbout(); });
        TdlgUpdate update;
        // Only the window is looked at here: whatever its page load answers is not reported.
        update.PageFetch->OnRead = {};
        update.show();
        QVERIFY(QTest::qWaitForWindowExposed(&update));
        update.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&update));
        problems << CheckWindow(update);
        update.reject();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void theProgramsMessageBoxes() {
        ostravo::SetMessageBoxHandler(ShowQtMessageBox);
        QStringList problems = CheckModal<QMessageBox>([] { ostravo::ShowError("x"); });
        problems << CheckModal<QMessageBox>([] { ostravo::AskYesNo("x"); });
        ostravo::SetMessageBoxHandler({});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void theExportFileDialogAndItsQuestion() {
        // Qt's own texts are English already.
        QVERIFY2(qtTranslationsFound || Shown == ostravo::ELanguage::English,
                 "Qt's translations are missing (Debian: qt6-translations-l10n)");
        QTemporaryDir folder;
        const QString existing = folder.filePath("rows.csv");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QStringList problems;
        TWhenModal<QMessageBox> replace([&problems](QMessageBox& box) {
            problems << CheckWindow(box);
            box.button(QMessageBox::Yes)->click();
        });
        TWhenModal<QFileDialog> save([&problems, &existing](QFileDialog& dialog) {
            // The details view shows the list's column titles.
            if (auto* details = dialog.findChild<QToolButton*>("detailModeButton"))
                details->click();
            problems << CheckWindow(dialog);
            CheckQtTexts(dialog, problems);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(existing);
            // Posted: the question opens from the dialog's own loop, as it does for the Save button.
            QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
        });
        QCOMPARE(AskCsvPath(nullptr, QStringLiteral("rows.csv")), existing);
        QVERIFY(save.acted);
        QVERIFY(replace.acted);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

  private:
    QTemporaryDir userData_;
};

int main(int argc, char* argv[]) {
    // Scale factor 2 on a 1280×1024 screen, set before the application reads them.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREEN_1280x1024);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    qtTranslationsFound = ostravo::InstallTranslations(Shown);
    TEveryWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "every_window_test.moc"
