// The analysis windows in every language the program speaks: every text shows whole, and every control
// the keyboard reaches has a name a screen reader can say. Run once at the desktop's scale and once
// at scale factor 2 (see CMakeLists.txt).
#include "engine/pet.h"
#include "translations/translators.h"
#include "ui/analysis/analysis_extras.h"
#include "ui/analysis/diagnosis_panel.h"
#include "ui/analysis/grow.h"
#include "ui/analysis/growth_chart.h"
#include "ui/analysis/main_window.h"
#include "ui/analysis/recent_pets.h"
#include "ui/analysis/tests/test_support.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace ostravo;

namespace {

// The program's translations of one language, installed while it lives.
class TShownLanguage {
  public:
    // Installs the language's translators for as long as this object lives.
    explicit TShownLanguage(ELanguage language) { InstallTranslations(language); }
    // Removes and deletes every QTranslator that is a direct child of the application, not only
    // those installed by this object.
    ~TShownLanguage() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // Copying is deleted so that the translators are removed by only one destructor.
    TShownLanguage(const TShownLanguage&) = delete;
    TShownLanguage& operator=(const TShownLanguage&) = delete;
};

// For text spread over several lines, the longest line decides the width; an empty text gives 0.
int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Failure messages name a control by its object name, or by its class name when it has none.
QString Name(const QWidget& control) {
    return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                          : control.objectName();
}

// The room the text of a button has inside its frame, indicator and margins.
int ButtonTextRoom(const QAbstractButton& button) {
    // Check boxes use their contents rectangle, which leaves out the indicator, and push buttons
    // use theirs, which leaves out the bevel. Any other button, such as a tool button, gets its
    // width minus the frame on both sides.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QCheckBox*>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
    if (qobject_cast<const QPushButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    return button.width() - 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

// Every text of `window` that a player cannot read whole: a caption, button, group title, column
// title or chosen item wider than the room it has, a control reaching past its parent's edge, or a
// caption lying over a control beside it.
QStringList ClippedTexts(const QWidget& window) {
    QStringList clipped;
    // Records a failure only when the text is strictly wider than its room; the message gives both
    // widths in pixels.
    const auto check = [&clipped](const QWidget& control, const QString& text, int width, int room) {
        if (width > room)
            clipped.append(
                QString("%1 \"%2\": %3 pixels wide in %4").arg(Name(control), text).arg(width).arg(room));
    };
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // isVisible is false when any ancestor is hidden, so controls on hidden panels or pages
        // are skipped.
        if (!control->isVisible())
            continue;
        const QWidget* parent = control->parentWidget();
        const bool shows =
            qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control);
        // The child's geometry is in the parent's coordinates, so it is compared with the parent's
        // own rectangle. Only labels and buttons are checked for reaching past the edge.
        if (shows && parent && !parent->rect().contains(control->geometry()))
            clipped.append(QString("%1 reaches past the edge of %2").arg(Name(*control), Name(*parent)));
        // Overlap is checked only between a label that has text and its visible direct siblings
        // that are buttons, drop-down lists or line edits.
        if (const auto* label = qobject_cast<const QLabel*>(control);
            label && parent && !label->text().isEmpty())
            for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other->isVisible() && label->geometry().intersects(other->geometry()) &&
                    (qobject_cast<const QAbstractButton*>(other) || qobject_cast<const QComboBox*>(other) ||
                     qobject_cast<const QLineEdit*>(other)))
                    clipped.append(QString("%1 covers %2").arg(Name(*label), Name(*other)));
        // Labels that wrap their words are not measured, because a narrow label wraps its text
        // rather than cutting it. Their room is the contents width less the margin on both sides.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->wordWrap()) {
            check(*label, label->text(), WidestLine(label->fontMetrics(), label->text()),
                  label->contentsRect().width() - 2 * label->margin());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // The '&' that marks a keyboard shortcut is taken out before measuring.
            const QString text = QString(button->text()).remove('&');
            check(*button, text, WidestLine(button->fontMetrics(), text), ButtonTextRoom(*button));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // The title's right edge plus one is its width measured from the group's left edge, so
            // a title ending exactly at the group's edge passes.
            check(*group, group->title(), title.right() + 1, group->width());
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.currentText = list->currentText();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            // Only the chosen item is measured here; the other items are not checked.
            check(*list, list->currentText(), list->fontMetrics().horizontalAdvance(list->currentText()),
                  field.width());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            // Each column title must fit its section, less one pixel on each side for the border.
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, header->orientation()).toString();
                // The section's border line is its own.
                check(*header, title, header->fontMetrics().horizontalAdvance(title),
                      header->sectionSize(section) - 2);
            }
        }
    }
    return clipped;
}

// Every control of `window` the keyboard reaches whose accessible name is empty.
QStringList Unnamed(const QWidget& window) {
    QStringList unnamed;
    // Every descendant of the window is checked, so each control has a parent to name in the
    // message.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A control whose focus goes to another (a scroll area's viewport) is that other to the keyboard.
        if (!control->isVisible() || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // A control with no accessible interface counts as unnamed, as does a name made only of
        // spaces.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(Name(*control) + " in " + Name(*control->parentWidget()));
    }
    return unnamed;
}

// What a test checks on each window it opens.
using TWindowCheck = QStringList (*)(const QWidget&);

void AddLanguages() {
    QTest::addColumn<ELanguage>("language");
    // Each row runs the whole check in one language.
    QTest::newRow("Traditional Chinese") << ELanguage::TraditionalChinese;
    QTest::newRow("English") << ELanguage::English;
    QTest::newRow("Simplified Chinese") << ELanguage::SimplifiedChinese;
}

bool WaitFor(const std::function<bool()>& done) {
    // The condition is checked once before waiting, so a condition already met returns at once.
    // Otherwise events are processed for up to 60 seconds.
    return done() || QTest::qWaitFor(done, 60000);
}

} // namespace

// QTest columns and QFETCH need ELanguage registered as a metatype.
Q_DECLARE_METATYPE(ELanguage)

class LanguagesTest : public QObject {
    Q_OBJECT

  private:
    // Created in initTestCase and kept for the whole run; the folder is removed when the pointer
    // releases it.
    std::unique_ptr<QTemporaryDir> userData_;

    // The main window in prediction and analysis, after a run without rows (with the diagnosis's
    // suggestions) and after a run with rows; `failures` names what `checkWindow` found in each.
    void CheckMainWindow(TWindowCheck checkWindow, QStringList& failures) {
        TMessageBoxRecorder boxes;
        TConfigFixture config(TestData("config.ini"));
        TFrmPet window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TMainWindowControls c(window);
        // Prefixes each failure with the window state in which it was found.
        const auto note = [&failures, checkWindow, &window](const char* state) {
            for (const QString& failure : checkWindow(window))
                failures.append(QString("%1: %2").arg(state, failure));
        };
        note("prediction");
        // Button6 switches the mode; the second click returns to prediction before the numbers are
        // typed.
        QTest::mouseClick(c.Button6, Qt::LeftButton);
        QCOMPARE(window.Mode(), 1);
        note("analysis");
        QTest::mouseClick(c.Button6, Qt::LeftButton);

        // A stats-only prediction of species 64 with its attack typed too high: no rows, suggestions.
        for (const auto& [box, text] : {std::pair{c.E_HP, "98"},
                                        {c.E_MP, "75"},
                                        {c.E_AT, "48"},
                                        {c.E_DF, "39"},
                                        {c.E_SP, "33"},
                                        {c.E_Level, "1"}})
            TypeInto(box, text);
        c.CB_BPList->click();
        auto* panel = window.findChild<TDiagnosisPanel*>("DiagnosisPanel");
        // The spy is connected before the click, so a signal sent during the click is not missed.
        QSignalSpy diagnosed(panel, &TDiagnosisPanel::diagnosisFinished);
        QTest::mouseClick(c.Button1, Qt::LeftButton);
        QVERIFY(WaitFor([&diagnosed] { return !diagnosed.isEmpty(); }));
        auto* suggestion = panel->findChild<QPushButton*>("DiagnosisSuggestion1");
        QVERIFY(suggestion->isVisible());
        note("suggestions");

        // Created before clicking the suggestion for the same reason as the diagnosis spy.
        QSignalSpy finished(&window, &TFrmPet::runFinished);
        QTest::mouseClick(suggestion, Qt::LeftButton);
        QVERIFY(WaitFor([&finished] { return !finished.isEmpty(); }));
        QVERIFY(window.RowsShown());
        note("rows");
    }

    // The growth dialog with a record, as text and as chart.
    void CheckGrowthDialog(TWindowCheck checkWindow, QStringList& failures) {
        TMessageBoxRecorder boxes;
        ForgetEarlierGrowthRecord();
        TGrowRow fixture;
        TDlgGrow dialog;
        dialog.show();
        fixture.ShowIn(dialog);
        // The dialog is shown before ShowIn, and the checks start only once it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString& failure : checkWindow(dialog))
            failures.append("growth dialog: " + failure);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
        // The record must be written without any refusal box.
        QVERIFY(boxes.boxes.empty());
        auto* tools = dialog.findChild<TGrowthTools*>("GrowthTools");
        // The chart view is opened and the whole dialog is checked a second time in that state.
        QTest::mouseClick(tools->ChartButton(), Qt::LeftButton);
        QVERIFY(tools->ChartPanel()->isVisible());
        for (const QString& failure : checkWindow(dialog))
            failures.append("growth chart: " + failure);
    }

    // The recent pets, empty and with the run of a window.
    void CheckRecentPets(TWindowCheck checkWindow, QStringList& failures) {
        TMessageBoxRecorder boxes;
        TConfigFixture config(TestData("config.ini"));
        const QString path = userData_->filePath("recent.json");
        // Removing the file lets the store start empty.
        QFile::remove(path);
        TRecentPets store(path);
        {
            // The first dialog is destroyed at the end of this block, before the run.
            TDlgRecentPets dialog(store);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (const QString& failure : checkWindow(dialog))
                failures.append("no recent pets: " + failure);
        }
        TFrmPet window;
        TypeKnownPrediction(TMainWindowControls(window));
        QSignalSpy finished(&window, &TFrmPet::runFinished);
        QTest::mouseClick(TMainWindowControls(window).Button1, Qt::LeftButton);
        QVERIFY(WaitFor([&finished] { return !finished.isEmpty(); }));
        // An empty string from Add means the run was stored.
        QVERIFY(store.Add(CaptureRun(window)).isEmpty());
        TDlgRecentPets dialog(store);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QString& failure : checkWindow(dialog))
            failures.append("recent pets: " + failure);
    }

    // Failures from all three windows are collected so that one run reports them together. The
    // translators stay installed until every window built here is gone.
    void CheckEveryWindow(TWindowCheck checkWindow) {
        QFETCH(ELanguage, language);
        const TShownLanguage shown(language);
        QStringList failures;
        CheckMainWindow(checkWindow, failures);
        CheckGrowthDialog(checkWindow, failures);
        CheckRecentPets(checkWindow, failures);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

  private slots:
    void initTestCase() {
        // The runs a window records go to a folder of the test's own.
        userData_ = std::make_unique<QTemporaryDir>();
        // Under XDG paths, the runs the windows record are written to the temporary folder instead
        // of the user's data folder.
        qputenv("XDG_DATA_HOME", userData_->path().toLocal8Bit());
    }

    void theTranslationsAreInstalled() {
        const TShownLanguage english(ELanguage::English);
        TMessageBoxRecorder boxes;
        TConfigFixture config(TestData("config.ini"));
        TFrmPet window;
        // The English "Switch" on Button6 shows that installed translators reach the main window's
        // texts.
        QCOMPARE(TMainWindowControls(window).Button6->text(), QString("Switch"));
    }

    void everyTextShowsWhole_data() { AddLanguages(); }
    // Each check is passed as a function pointer and run on every window state in each language.
    void everyTextShowsWhole() { CheckEveryWindow(ClippedTexts); }

    void everyControlTheKeyboardReachesHasAName_data() { AddLanguages(); }
    void everyControlTheKeyboardReachesHasAName() { CheckEveryWindow(Unnamed); }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
