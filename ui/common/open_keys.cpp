/*
 * Lets a box open its list from the keyboard. OpenOnKeys attaches a TOpenKeyFilter as a child of
 * the box, and the filter watches key presses and shortcut overrides. Keys that IsOpenKey accepts
 * are consumed and trigger the callback, and all other keys pass through to the box. OpenKeysText
 * builds the matching tooltip text.
 */
#include "ui/common/open_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

bool IsOpenKey(const QKeyEvent& key, TOpenKeys keys) {
    // The keypad flag is dropped so that the keypad's Enter and arrow keys count the same as the
    // main ones.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F4)
        return true;
    // Only Alt on its own counts: Alt+Shift+Down is not an open key.
    if (modifiers == Qt::AltModifier && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up))
        return true;
    return keys == TOpenKeys::ListEnterAndSpace && modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space);
}

// Lives as a child of the box it watches.
class TOpenKeyFilter : public QObject {
  public:
    TOpenKeyFilter(QWidget* box, TOpenKeys keys, std::function<void()> open)
        : QObject(box), keys_(keys), open_(std::move(open)) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The override is claimed too, so that no window shortcut (Enter moving on) takes the key.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning false leaves keys that do not open the list to the box's own handling.
        if (!IsOpenKey(*key, keys_))
            return false;
        // Accepting the override makes Qt deliver the key to the box as a KeyPress instead of
        // firing a shortcut. The callback runs only on that KeyPress, so it runs once per press.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        open_();
        return true;
    }

  private:
    TOpenKeys keys_;
    std::function<void()> open_;
};

} // namespace

void OpenOnKeys(QWidget* box, TOpenKeys keys, std::function<void()> open) {
    // The box owns the filter as its child and deletes it. A second call adds a second filter, and
    // Qt asks the newest filter first, so only the newest callback runs.
    new TOpenKeyFilter(box, keys, std::move(open));
}

QString OpenKeysText(TOpenKeys keys) {
    // NativeText spells the keys as the platform shows them. Alt+Up also opens the list but is
    // left out of the text.
    QString text = QKeySequence(Qt::Key_F4).toString(QKeySequence::NativeText) + " / " +
                   QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText);
    if (keys == TOpenKeys::ListEnterAndSpace)
        text += " / " + QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText) + " / " +
                QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText);
    return text;
}
