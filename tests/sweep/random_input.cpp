// Random use of the windows: for a bounded time, clicks, typing, keys, drags and menus land on
// whatever the player could reach at that moment (the frame with the main window in both modes, the
// growth dialog, the species selection, editor and grade table, the about box, the frame's menu),
// and every modal window and message box is answered at random. It fails on a crash, on an event
// loop that stops for 5 seconds, and on a species of the catalogue that config.ini no longer gives
// back as the windows show it.
//
// OSTRAVO_RANDOM_SECONDS sets the time (default 60); OSTRAVO_RANDOM_SEED the seed (default fixed, so
// that the test command repeats its run; "random" takes a fresh one). Both are printed first: a
// failure is retried with the same seed. The choices follow the seed; what they meet may still vary
// with the timing of calculations on their worker thread.
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/pet_catalogue.h"
#include "ui/analysis/main_window.h"
#include "ui/shell/face_form.h"
#include "ui/testing/main_window_controls.h"
#include "ui/testing/window_test_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <execinfo.h>
#include <map>
#include <pthread.h>
#include <thread>
#include <unistd.h>

using namespace ostravo;

namespace {

constexpr quint32 DefaultSeed = 20261213;
constexpr std::int64_t HangMilliseconds = 5000;

// The last steps taken, kept in fixed buffers so that a signal handler can print them.
struct TStepLog {
    static constexpr int Size = 40;
    std::array<std::array<char, 200>, Size> steps{};
    std::atomic<long> count{0};
    quint32 seed = 0;

    void add(const QString& text) {
        const QByteArray bytes = text.toUtf8();
        auto& slot = steps[count % Size];
        const std::size_t length = std::min<std::size_t>(bytes.size(), slot.size() - 2);
        std::memcpy(slot.data(), bytes.constData(), length);
        slot[length] = '\n';
        slot[length + 1] = '\0';
        ++count;
    }

    // Async-signal-safe: only write(2).
    void print() const {
        char header[96];
        const int length = std::snprintf(header, sizeof header,
                                         "random input: seed %u, %ld steps; the last:\n", seed, count.load());
        (void)!::write(STDERR_FILENO, header, length);
        const long last = count.load();
        for (long i = std::max(0L, last - Size); i < last; ++i) {
            const auto& slot = steps[i % Size];
            (void)!::write(STDERR_FILENO, slot.data(), std::strlen(slot.data()));
        }
    }
};

TStepLog Log;

// Under a sanitizer its own report says more.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void PrintAndDie(int signal) {
    Log.print();
    void* frames[64];
    const int depth = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

// Texts a player might type into any box: digits, letters, signs, blanks, Chinese, and numbers far
// beyond 32 bits.
const char* const Texts[] = {"0",   "1",         "64",        "120",        "-1",          "+5",
                             "$",   "0x1F",      "$7FFFFFFF", "2147483647", "2147483648",  "-2147483648",
                             "abc", "  ",        " 12 ",      "1e9",        "99999999999", "3.5",
                             ";",   "石背狼",    "烏;力",     "🐢",          "１２",        "\t",
                             "",    "000000000", "-0",        "2278",       "50",          "4294967296"};

const Qt::Key Keys[] = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_Backtab,
                        Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right, Qt::Key_Space,
                        Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageDown,
                        Qt::Key_F1,     Qt::Key_F4,        Qt::Key_F5,     Qt::Key_A,     Qt::Key_C};

QString NameOf(const QObject* object) {
    if (!object)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()),
                                       object->objectName());
}

// Every species of the catalogue in memory, loaded from config.ini as the next start would: they
// must agree, since the windows write a change before they show it.
QString CatalogueMismatch(const std::vector<std::int32_t>& startIds) {
    const TIniDocument file = ConfigInfo().FileText();
    for (const auto& pet : ConfigInfo().Pets.List) {
        const std::optional<TPetDefine> loaded = LoadedSpecies(file, pet->ID);
        if (!loaded)
            return QStringLiteral("species %1 is missing from config.ini").arg(pet->ID);
        if (*loaded != *pet)
            return QStringLiteral("species %1 differs between the windows and config.ini").arg(pet->ID);
    }
    for (std::int32_t id : startIds)
        if (!ConfigInfo().Pets.FindByID(id))
            return QStringLiteral("species %1 left the catalogue").arg(id);
    return {};
}

class TRandomPlayer : public QObject {
  public:
    TRandomPlayer(TfaceForm& frame, quint32 seed) : frame_(frame), random_(seed) {}

    // One step: chooses what to do now and posts it, so that a modal window the step opens runs its
    // loop outside this timer's slot and the next steps reach into it.
    void step() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++reached[QString::fromLatin1(popup->metaObject()->className())];
            actOnPopup(popup);
            return;
        }
        QWidget* scope = QApplication::activeModalWidget();
        if (!scope) {
            // Closing the frame (its close box, "離開程式", the menu) only hides it in this test.
            if (!frame_.isVisible() || frame_.isMinimized()) {
                post(QStringLiteral("show the frame again"), [this] { frame_.showNormal(); });
                return;
            }
            scope = &frame_;
        }
        ++reached[scope == &frame_ ? QStringLiteral("TfaceForm, mode %1").arg(frame_.FrmPet()->Mode())
                                   : QString::fromLatin1(scope->metaObject()->className())];
        const int choice = int(random_.bounded(100));
        if (choice < 38)
            click(scope, false);
        else if (choice < 58)
            type(scope);
        else if (choice < 76)
            pressKey(scope);
        else if (choice < 82)
            click(scope, true);
        else if (choice < 87)
            drag(scope);
        else if (choice < 90)
            rightClick(scope);
        else if (choice < 92 && scope == &frame_)
            runARealPet();
        else if (choice < 94 && scope == &frame_)
            actOnARow();
        else if (choice < 96 && scope == &frame_)
            openSpecies();
        else
            pressKey(scope);
    }

    // Steps taken per window (or popup) they were taken in.
    std::map<QString, long> reached;

  private:
    template <typename T> T* pick(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[int(random_.bounded(quint32(list.size())))];
    }

    void post(const QString& what, std::function<void()> act) {
        Log.add(what);
        QMetaObject::invokeMethod(this, std::move(act), Qt::QueuedConnection);
    }

    // What a mouse can reach in `scope`: shown and enabled buttons, boxes, lists and the frame's
    // skin pictures (its caption buttons, icon and caption band).
    QList<QWidget*> targets(QWidget* scope) {
        QList<QWidget*> found;
        for (QWidget* widget : scope->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || widget->window() != scope->window())
                continue;
            const bool skin =
                qobject_cast<QLabel*>(widget) && (widget->objectName().startsWith(QStringLiteral("Image")) ||
                                                  widget->objectName() == QStringLiteral("LabelCaption"));
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) || skin ||
                (widget->parentWidget() && qobject_cast<QAbstractItemView*>(widget->parentWidget()) &&
                 widget == static_cast<QAbstractItemView*>(widget->parentWidget())->viewport()))
                found << widget;
        }
        return found;
    }

    QPoint somewhereIn(const QWidget* widget) {
        return QPoint(int(random_.bounded(quint32(std::max(1, widget->width())))),
                      int(random_.bounded(quint32(std::max(1, widget->height())))));
    }

    void click(QWidget* scope, bool twice) {
        QWidget* target = pick(targets(scope));
        if (!target)
            return;
        // Buttons in their middle; lists and boxes anywhere (a row, a cell, the empty part).
        const QPoint at =
            qobject_cast<QAbstractButton*>(target) ? target->rect().center() : somewhereIn(target);
        QPointer<QWidget> guarded(target);
        post(QStringLiteral("%1 %2 at %3,%4")
                 .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), NameOf(target))
                 .arg(at.x())
                 .arg(at.y()),
             [guarded, at, twice] {
                 if (!guarded)
                     return;
                 if (twice)
                     QTest::mouseDClick(guarded, Qt::LeftButton, {}, at);
                 else
                     QTest::mouseClick(guarded, Qt::LeftButton, {}, at);
             });
    }

    void rightClick(QWidget* scope) {
        QWidget* target = pick(targets(scope));
        if (!target)
            return;
        const QPoint at = somewhereIn(target);
        QPointer<QWidget> guarded(target);
        post(QStringLiteral("right-click %1").arg(NameOf(target)), [guarded, at] {
            if (!guarded)
                return;
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, guarded->mapToGlobal(at));
            QApplication::sendEvent(guarded, &event);
        });
    }

    void drag(QWidget* scope) {
        QWidget* target = pick(targets(scope));
        if (!target)
            return;
        const QPoint from = somewhereIn(target);
        const QPoint to = from + QPoint(int(random_.bounded(200)) - 100, int(random_.bounded(200)) - 100);
        QPointer<QWidget> guarded(target);
        post(QStringLiteral("drag %1").arg(NameOf(target)), [guarded, from, to] {
            if (!guarded)
                return;
            QTest::mousePress(guarded, Qt::LeftButton, {}, from);
            if (guarded)
                QTest::mouseMove(guarded, to);
            if (guarded)
                QTest::mouseRelease(guarded, Qt::LeftButton, {}, to);
        });
    }

    void type(QWidget* scope) {
        QList<QWidget*> boxes;
        for (QLineEdit* box : scope->findChildren<QLineEdit*>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
                boxes << box;
        QWidget* box = pick(boxes);
        if (!box)
            return;
        const QString text = QString::fromUtf8(Texts[random_.bounded(quint32(std::size(Texts)))]);
        const bool replace = random_.bounded(2) == 0;
        QPointer<QWidget> guarded(box);
        post(QStringLiteral("type '%1' into %2%3").arg(text, NameOf(box), replace ? " (replacing)" : ""),
             [guarded, text, replace] {
                 if (!guarded)
                     return;
                 guarded->setFocus();
                 if (replace)
                     QTest::keyClick(guarded, Qt::Key_A, Qt::ControlModifier);
                 if (!guarded)
                     return;
                 // Chinese comes from an input method; key clicks carry only ASCII.
                 bool ascii = true;
                 for (QChar c : text)
                     ascii = ascii && c.unicode() < 0x80;
                 if (ascii) {
                     QTest::keyClicks(guarded, text);
                 } else {
                     QInputMethodEvent commit;
                     commit.setCommitString(text);
                     QApplication::sendEvent(guarded, &commit);
                 }
             });
    }

    void pressKey(QWidget* scope) {
        const Qt::Key key = Keys[random_.bounded(quint32(std::size(Keys)))];
        const Qt::KeyboardModifiers modifiers =
            random_.bounded(5) == 0 ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::NoModifier;
        QWidget* focus = QApplication::focusWidget();
        QPointer<QWidget> guarded(focus && focus->window() == scope->window() ? focus : scope);
        post(QStringLiteral("key %1%2 on %3")
                 .arg(modifiers ? QStringLiteral("Ctrl+") : QString(), QKeySequence(key).toString(),
                      NameOf(guarded)),
             [guarded, key, modifiers] {
                 if (guarded)
                     QTest::keyClick(guarded, key, modifiers);
             });
    }

    void actOnPopup(QWidget* popup) {
        QPointer<QWidget> guarded(popup);
        if (auto* menu = qobject_cast<QMenu*>(popup); menu && random_.bounded(2) == 0) {
            QList<QAction*> actions;
            for (QAction* action : menu->actions())
                if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                    actions << action;
            if (QAction* action = pick(actions)) {
                const QPoint at = menu->actionGeometry(action).center();
                post(QStringLiteral("menu %1: %2").arg(NameOf(menu), action->text()), [guarded, at] {
                    if (guarded)
                        QTest::mouseClick(guarded, Qt::LeftButton, {}, at);
                });
                return;
            }
        }
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return};
        const Qt::Key key = keys[random_.bounded(quint32(std::size(keys)))];
        post(QStringLiteral("popup %1: key %2").arg(NameOf(popup), QKeySequence(key).toString()),
             [guarded, key] {
                 if (guarded)
                     QTest::keyClick(guarded, key);
             });
    }

    // Now and then the numbers of a real pet and a run, so that the grid has rows; then, as often,
    // the first row and a row action, which reach the growth dialog and the second analysis.
    void runARealPet() {
        post(QStringLiteral("fill in a real pet and run"), [this] {
            TFrmPet* window = frame_.FrmPet();
            if (window->IsRunning())
                return;
            const TMainWindowControls controls(*window);
            // As a player would set it up: prediction, this species, BP known.
            if (window->Mode() != 0)
                controls.Button6->click();
            controls.CB_SelectPet->setChecked(true);
            controls.CB_BPList->setChecked(true);
            const std::pair<const char*, const char*> boxes[] = {
                {"E_HP", "153"}, {"E_MP", "138"}, {"E_AT", "49"},   {"E_DF", "53"},
                {"E_SP", "39"},  {"E_HP_B", "7"}, {"E_MP_B", "6"},  {"E_AT_B", "8"},
                {"E_DF_B", "8"}, {"E_SP_B", "7"}, {"E_Level", "1"}, {"E_Level_N", "40"}};
            for (const auto& [name, text] : boxes)
                if (auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(name)))
                    box->setText(QString::fromLatin1(text));
            controls.Button1->click();
        });
    }

    void actOnARow() {
        const char* button = random_.bounded(2) == 0 ? "Button5" : "Button2";
        const quint32 row = random_.generate();
        post(QStringLiteral("a row, then %1").arg(QString::fromLatin1(button)), [this, button, row] {
            TFrmPet* window = frame_.FrmPet();
            auto* grid = NamedChild<QTableWidget>(*window, "LB_result");
            if (grid->rowCount() > 0)
                grid->setCurrentCell(int(row % quint32(grid->rowCount())), 0);
            if (auto* action = window->findChild<QAbstractButton*>(QString::fromLatin1(button)))
                if (action->isVisible() && action->isEnabled())
                    action->click();
        });
    }

    void openSpecies() {
        post(QStringLiteral("open the species selection"), [this] {
            if (auto* button = frame_.FrmPet()->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")))
                if (button->isVisible() && button->isEnabled())
                    button->click();
        });
    }

    TfaceForm& frame_;
    QRandomGenerator random_;
};

quint32 SeedFromEnvironment() {
    const QByteArray text = qgetenv("OSTRAVO_RANDOM_SEED");
    if (text == "random")
        return QRandomGenerator::system()->generate();
    bool ok = false;
    const quint32 seed = text.toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

int SecondsFromEnvironment() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("OSTRAVO_RANDOM_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

// The sample catalogue with the grades of every species set to those of the pet that runARealPet
// types, so that its runs find rows whichever species the random steps chose.
QByteArray Catalogue() {
    QFile sample(QStringLiteral(OSTRAVO_SAMPLE_CONFIG));
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(sample.readAll());
    static const QRegularExpression record(QStringLiteral("^(-?\\d+=[^;\\n]*;\\d+);[^\\n]*$"),
                                           QRegularExpression::MultilineOption);
    text.replace(record, QStringLiteral("\\1;39;40;44;36;30"));
    return text.toUtf8();
}

} // namespace

class TRandomInput : public QObject {
    Q_OBJECT

  public slots:
    // Web addresses the windows open land here instead of in a browser.
    void openUrl(const QUrl& url) { Log.add(QStringLiteral("open %1").arg(url.toString())); }

  private slots:
    void randomUseKeepsTheProgramAliveAndTheCatalogueWhole() {
        const quint32 seed = SeedFromEnvironment();
        const int seconds = SecondsFromEnvironment();
        Log.seed = seed;
        std::fprintf(stderr, "random input: seed %u (OSTRAVO_RANDOM_SEED), %d s (OSTRAVO_RANDOM_SECONDS)\n",
                     seed, seconds);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(signal, PrintAndDie);
#endif

        TConfigFixture config(Catalogue());
        std::vector<std::int32_t> startIds;
        for (const auto& pet : ConfigInfo().Pets.List)
            startIds.push_back(pet->ID);
        QVERIFY(startIds.size() > 20);

        // Every box is answered at random: Yes, No or OK.
        QRandomGenerator answers(seed ^ 0x5A5A5A5Au);
        long boxesShown = 0;
        std::map<QString, long> boxTexts; // by first line, the path left out
        SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            ++boxesShown;
            ++boxTexts[QString::fromStdString(text)
                           .section(QLatin1Char('\n'), 0, 0)
                           .section(QStringLiteral(" /"), 0, 0)];
            Log.add(QStringLiteral("box '%1'").arg(QString::fromStdString(text).left(60)));
            const int choices[] = {IDYES, IDNO, IDOK};
            return choices[answers.bounded(3)];
        });
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        // Closing the frame ends no event loop: modal windows keep theirs.
        QApplication::setQuitOnLastWindowClosed(false);

        // A watchdog on its own thread: the event loop must come round at least every 5 seconds.
        std::atomic<std::int64_t> lastBeat{0};
        std::atomic<bool> watching{true};
        QElapsedTimer clock;
        clock.start();
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&] { lastBeat = clock.elapsed(); });
        heartbeat.start(100);
        const pthread_t guiThread = ::pthread_self();
        std::thread watchdog([&] {
            while (watching) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (watching && clock.elapsed() - lastBeat > HangMilliseconds) {
                    std::fprintf(stderr, "random input: no event processed for %lld ms\n",
                                 static_cast<long long>(clock.elapsed() - lastBeat));
                    // Abort on the GUI thread, so that the backtrace shows where it stands.
                    ::pthread_kill(guiThread, SIGABRT);
                    return;
                }
            }
        });

        QString mismatch;
        long steps = 0;
        bool finishing = false;
        bool done = false;
        {
            TfaceForm frame;
            frame.show();
            TRandomPlayer player(frame, seed);
            QTimer driver;
            QObject::connect(&driver, &QTimer::timeout, [&] {
                if (!finishing && clock.elapsed() >= seconds * 1000LL)
                    finishing = true;
                if (finishing) {
                    // Closes whatever is open, from the top, until only the frame is left.
                    if (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                    else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        box->buttons().first()->click(); // a question may have no escape button
                    else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        dialog->reject();
                    else if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                    else
                        done = true;
                    return;
                }
                ++steps;
                player.step();
                if (steps % 100 == 0) {
                    // Every other hundred steps config.ini is read-only, so that refused writes come
                    // as often as accepted ones.
                    const bool readOnly = steps % 200 == 100;
                    QFile::setPermissions(config.path(),
                                          readOnly ? QFile::ReadOwner | QFile::ReadGroup
                                                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
                    Log.add(readOnly ? QStringLiteral("config.ini read-only")
                                     : QStringLiteral("config.ini writable"));
                    if (mismatch.isEmpty())
                        mismatch = CatalogueMismatch(startIds);
                }
            });
            driver.setTimerType(Qt::PreciseTimer);
            driver.start(1);
            QVERIFY(QTest::qWaitFor([&] { return done; }, (seconds + 60) * 1000));
            driver.stop();
            if (mismatch.isEmpty())
                mismatch = CatalogueMismatch(startIds);
            for (const auto& [window, count] : player.reached)
                std::fprintf(stderr, "random input: %6ld steps in %s\n", count, qPrintable(window));
            // The frame goes with whatever run is under way.
        }
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        watching = false;
        watchdog.join();
        SetMessageBoxHandler({});
        std::fprintf(stderr, "random input: seed %u, %ld steps, %ld message boxes in %lld ms\n", seed, steps,
                     boxesShown, static_cast<long long>(clock.elapsed()));
        for (const auto& [text, count] : boxTexts)
            std::fprintf(stderr, "random input: %6ld boxes '%s'\n", count, qPrintable(text));
        if (!mismatch.isEmpty()) {
            Log.print();
            QFAIL(qPrintable(mismatch));
        }
    }
};

int main(int argc, char* argv[]) {
    // QtTest ends a test function after five minutes unless told otherwise; a long run asks for more.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((SecondsFromEnvironment() + 120) * 1000LL));
    QApplication application(argc, argv);
    TRandomInput test;
    return QTest::qExec(&test, argc, argv);
}
#include "random_input.moc"
