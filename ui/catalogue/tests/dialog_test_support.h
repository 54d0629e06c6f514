// Shared pieces of the dialog tests: a copy of the fixture catalogue, a recorder for the message
// boxes, and driving modal windows from inside their event loops.
#pragma once

#include "config.h"
#include "message_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

struct TRecordedBox {
    std::string text;
    unsigned flags;
};

// Answers every message box with OK and remembers it.
class TBoxRecorder {
  public:
    TBoxRecorder() {
        ostravo::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned flags) {
            boxes.push_back({text, flags});
            return ostravo::IDOK;
        });
    }
    ~TBoxRecorder() { ostravo::SetMessageBoxHandler({}); }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;

    std::vector<TRecordedBox> boxes;
};

// A private copy of the fixture config.ini, loaded as the process-wide catalogue.
class TConfigCopy {
  public:
    explicit TConfigCopy(const QString& fixture = QStringLiteral(OSTRAVO_DIALOG_FIXTURE)) {
        path_ = dir_.filePath(QStringLiteral("config.ini"));
        QFile::copy(fixture, path_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        ostravo::ResetConfigInfoForTests();
        ostravo::SetConfigPath(path_.toStdString());
        ostravo::ConfigInfo();
    }
    ~TConfigCopy() { ostravo::ResetConfigInfoForTests(); }

    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // The file's lines as they are on disk now.
    QStringList lines() const {
        QFile file(path_);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

  private:
    QTemporaryDir dir_;
    QString path_;
};

// Arms a timer that waits until a window of type T is the active modal window and then runs `act`
// on it, inside that window's event loop; `acted` tells whether it came. A test fails instead of
// hanging: a window that does not come within five seconds, or stays modal five seconds after the
// act, has the modal window open then closed.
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
        if (++ticks_ > 500) {
            timer_.stop();
            if (modal)
                modal->close();
        }
    }

    std::function<void(T&)> act_;
    QTimer timer_;
    QPointer<QWidget> acted_;
    int ticks_ = 0;
};

// Names of the top-level windows still shown; a test leaves none.
inline QStringList shownWindows() {
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window->objectName();
    return shown;
}

// Frees the kept dialogs so that the next test creates them anew on its own catalogue copy.
inline void freeKeptDialogs() {
    QList<QPointer<QDialog>> kept;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !dialog->parent())
            kept << dialog;
    for (const QPointer<QDialog>& dialog : kept)
        delete dialog.data();
}
