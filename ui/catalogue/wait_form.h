// A small window without buttons that asks the player to wait while a page loads. It stays above
// other windows and only its client hides it again.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// A running "busy" animation: eight dots in a ring, one of them lit, the lit one going round.
class TSpinner : public QWidget {
    Q_OBJECT
  public:
    explicit TSpinner(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTimer timer_;
    int frame_ = 0;
};

class TWaitFm : public QWidget {
    Q_OBJECT
  public:
    // Has no owner: the client creates it on first use and keeps it.
    TWaitFm();

    // Shows `text` followed by ", 請稍後..." with the animation running, and paints the window before
    // answering so that it is seen while the caller works. Repeated calls only replace the text.
    void BeginWait(const QString& text);
    void EndWait();

  protected:
    // The player cannot close the window (close box, Alt+F4, system menu).
    void closeEvent(QCloseEvent* event) override;

  private:
    TSpinner* Animate1;
    QLabel* Label1;
};
