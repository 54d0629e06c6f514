// Pieces every window test needs: message boxes recorded instead of shown, a private config.ini as
// the process-wide configuration, acting on a modal window from inside its event loop, controls found
// by name, and the windows a test left open.
#pragma once

#include "catalogue/message_boxes.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;

struct TRecordedBox {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

// Records every box the program shows instead of showing it, and answers each with `answer`. The
// default handler is back once the recorder goes.
class TMessageBoxRecorder {
  public:
    explicit TMessageBoxRecorder(int answer = ostravo::IDOK);
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    std::vector<TRecordedBox> boxes;
};

// A config.ini of its own in a temporary folder, loaded as the process-wide configuration; the
// configuration is forgotten again when the fixture goes, so the next test starts afresh.
class TConfigFixture {
  public:
    // config.ini holding `text`.
    explicit TConfigFixture(const QByteArray& text);
    // config.ini as a copy of the file at `fixturePath`, which the test may then change freely.
    explicit TConfigFixture(const QString& fixturePath);
    ~TConfigFixture();
    TConfigFixture(const TConfigFixture&) = delete;
    TConfigFixture& operator=(const TConfigFixture&) = delete;

    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }
    // The file's non-empty lines as they are on disk now.
    QStringList lines() const;

  private:
    QTemporaryDir dir_;
    QString path_;
};

// Arms a timer that waits until a window of type T is the active modal window and then runs `act`
// on it once, inside that window's event loop; `acted` tells whether it came. A test fails instead
// of hanging: after five seconds without the window, or with it still modal five seconds after the
// act, the modal window then open is closed. QWidget as T takes whatever modal window comes first.
template <typename T> class TWhenModal {
  public:
    explicit TWhenModal(std::function<void(T&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    bool acted = false;

  private:
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!acted) {
            if (auto* window = qobject_cast<T*>(modal)) {
                // Stopped while acting: the act may open further modal windows of its own.
                timer_.stop();
                acted = true;
                acted_ = window;
                act_(*window);
                ticks_ = 0;
                timer_.start();
                return;
            }
        } else if (modal != acted_) {
            timer_.stop();
            return;
        }
        // Without a modal window there is nothing to unblock yet; a window that comes late is still
        // acted on or closed.
        if (++ticks_ > 500 && modal) {
            timer_.stop();
            modal->close();
        }
    }

    std::function<void(T&)> act_;
    QTimer timer_;
    QPointer<QWidget> acted_;
    int ticks_ = 0;
};

// The control of type T named `name` among the children of `parent`, as a test finds what a player
// sees. A test cannot go on without the control it drives: a missing one ends the test program,
// naming it.
template <typename T> T* NamedChild(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromUtf8(name));
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()), T::staticMetaObject.className(),
               name);
    return child;
}

// Replaces the text of `box` by `text`, typed key by key after selecting what it held, as a player
// retypes a box.
void TypeInto(QLineEdit* box, const QString& text);

// Object names of the top-level windows still shown; every test closes what it opened.
QStringList VisibleTopLevelNames();
int VisibleTopLevelCount();
