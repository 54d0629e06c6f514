/*
 * Provides a drawn busy spinner and a topmost wait window built around it. TSpinner's timer moves
 * frame_ on every 100 ms and repaints, and paintEvent lights the dot at frame_ only while the
 * timer runs. TWaitFm places the spinner and a label at fixed positions. BeginWait starts the
 * spinner, sets the text, widens the window if the text needs more room, centres and shows the
 * window on first showing, and then processes events. EndWait stops the spinner and hides the
 * window, and closeEvent refuses every close, so only EndWait hides the window.
 */
#include "ui/catalogue/wait_form.h"

#include "ui/common/dialog_parts.h"
#include "ui/common/window_style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int SpinnerFrames = 8;
constexpr int SpinnerFrameMs = 100;

} // namespace

TSpinner::TSpinner(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(SpinnerFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The frame wraps after the last dot: frame 7 is followed by frame 0, so the lit dot goes
        // round once every 800 ms.
        frame_ = (frame_ + 1) % SpinnerFrames;
        update();
    });
}

void TSpinner::start() {
    timer_.start();
}

void TSpinner::stop() {
    timer_.stop();
    // Resetting the frame makes a restart begin at the top dot, and the repaint draws every dot
    // unlit because isRunning is now false.
    frame_ = 0;
    update();
}

void TSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    // The 2.5-pixel margin keeps the larger lit dot inside the widget: for the 16 by 16 spinner
    // the radius is 8 - 2.5 = 5.5, and the dot's outer edge reaches 5.5 + 2.2 = 7.7, which is less
    // than 8.
    const double ringRadius = std::min(width(), height()) / 2.0 - 2.5;
    for (int dot = 0; dot < SpinnerFrames; ++dot) {
        const bool lit = isRunning() && dot == frame_;
        painter.setBrush(lit ? palette().highlight() : palette().mid());
        painter.save();
        painter.translate(centre);
        // Dot k is turned by k × 45 degrees from the top, where y is negative. Qt's y axis points
        // down, so the dots run clockwise on screen.
        painter.rotate(dot * 360.0 / SpinnerFrames);
        painter.drawEllipse(QPointF(0, -ringRadius), lit ? 2.2 : 1.6, lit ? 2.2 : 1.6);
        painter.restore();
    }
}

TWaitFm::TWaitFm()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    SetUpFixedWindow(this, "WaitFm", tr("等待"), {326, 49}, 16);
    Animate1 = Place(new TSpinner(this), "Animate1", 12, 16, 16, 16);
    Label1 = Place(new QLabel(tr("請稍候"), this), "Label1", 36, 14, 282, 20);
}

void TWaitFm::BeginWait(const QString& text) {
    Animate1->start();
    Label1->setText(tr("%1, 請稍後...").arg(text));
    // A translated line may be longer than the window was drawn for: the window grows to hold it.
    const int wider = Label1->fontMetrics().horizontalAdvance(Label1->text()) - Label1->width();
    if (wider > 0) {
        Label1->resize(Label1->width() + wider, Label1->height());
        setFixedWidth(width() + wider);
    }
    // The window is centred only when it is first shown, so repeated calls do not move it.
    // screen() may be null, in which case the window keeps its position.
    if (!isVisible()) {
        if (const QScreen* shownOn = screen())
            move(shownOn->availableGeometry().center() - rect().center());
        show();
    }
    // The caller blocks right after this; let the window paint first.
    QCoreApplication::processEvents();
}

void TWaitFm::EndWait() {
    Animate1->stop();
    hide();
}

void TWaitFm::closeEvent(QCloseEvent* event) {
    // Ignoring the event refuses the close box, Alt+F4 and close(). hide() in EndWait sends no
    // close event, so it still works.
    event->ignore();
}
