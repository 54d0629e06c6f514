#include "catalogue/message_boxes.h"
#include "ui/analysis/main_window.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/message_box_dialog.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/tests/shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace {

QRect geometryOf(const TfaceForm& frame, const char* name) {
    const auto* widget = frame.findChild<QWidget*>(QString::fromLatin1(name));
    return widget ? widget->geometry() : QRect();
}

// Sends a mouse event with a screen position, as the window system would deliver it to `target`.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint global) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, target->mapFromGlobal(QPointF(global)), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

int stackIndex(const TfaceForm& frame, const QWidget* child) {
    return static_cast<int>(frame.children().indexOf(const_cast<QWidget*>(child)));
}

// Watches the reveal after a mode switch: every mask the frame carries when its window is asked for a
// new frame and when it paints, and whether the frame's first picture under the reveal was painted by
// then. That first picture is held up longer than the whole reveal lasts, as on a slow display: a reveal
// timed from before it would be over by the time anything shows.
struct TRevealWatch : QObject {
    struct TStep {
        QRect mask;
        bool painted;
    };

    explicit TRevealWatch(QWidget* frame) : frame_(frame) {
        frame->installEventFilter(this);
        frame->windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Paint)
            return false;
        const QRect mask = frame_->mask().boundingRect();
        if (mask.isEmpty())
            return false;
        if (steps.isEmpty() || steps.last().mask != mask)
            steps.append({mask, painted});
        if (watched == frame_ && event->type() == QEvent::Paint && !painted) {
            QThread::msleep(350);
            painted = true;
        }
        return false;
    }

    QWidget* frame_;
    bool painted = false;
    QList<TStep> steps;
};

// A frame whose window system always takes over a caption drag, and which counts the requests.
struct TSystemMovedFrame : TfaceForm {
    int systemMoves = 0;

  protected:
    bool StartSystemMove() override {
        ++systemMoves;
        return true;
    }
};

// What the window's buffer holds, as the window system is given it; a null image where the platform's
// buffer is no image.
QImage shownPicture(const QWidget& frame) {
    QPaintDevice* device = frame.backingStore() ? frame.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<const QImage*>(device)
        ->copy(QRect(QPoint(), frame.size()))
        .convertToFormat(QImage::Format_RGB32);
}

// The X11 screen that a nested compositor shows its windows on, as the window system's own picture:
// OSTRAVO_COMPOSITOR_DISPLAY names it. A null image without it or without ImageMagick's import.
QImage compositorScreen() {
    const QString display = qEnvironmentVariable("OSTRAVO_COMPOSITOR_DISPLAY");
    if (display.isEmpty())
        return {};
    QProcess import;
    import.start(QStringLiteral("import"), {"-display", display, "-window", "root", "png:-"});
    if (!import.waitForFinished(30000) || import.exitCode() != 0)
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Where `window` lies in `screen`: the place whose pixels match the window's top-left corner, a piece of
// the skin no other window shows. A null point when it is nowhere.
QPoint placeIn(const QImage& screen, const QImage& window) {
    constexpr int Corner = 24;
    for (int y = 0; y + window.height() <= screen.height(); ++y)
        for (int x = 0; x + window.width() <= screen.width(); ++x) {
            bool same = true;
            for (int row = 0; row < Corner && same; ++row)
                same = std::equal(window.constScanLine(row), window.constScanLine(row) + Corner * 4,
                                  screen.constScanLine(y + row) + x * 4);
            if (same)
                return {x, y};
        }
    return {};
}

// The pixels where `shown`, cut from the screen at `at`, differs from `drawn`.
int differingPixels(const QImage& shown, QPoint at, const QImage& drawn) {
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += shown.pixel(at.x() + x, at.y() + y) != drawn.pixel(x, y);
    return differing;
}

} // namespace

class TFaceFormTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void startsAroundThePanelWithCloseAndMinimise() {
        TShellFixture fixture;
        TfaceForm frame;
        QCOMPARE(frame.size(), QSize(591, 471));
        QCOMPARE(frame.PanelBkGnd->geometry(), QRect(10, 96, 571, 365));
        QCOMPARE(frame.PanelBkGnd->palette().color(QPalette::Window), QColor(0xCF, 0xCF, 0xCF));
        QVERIFY(frame.ImageClose->isVisibleTo(&frame));
        QVERIFY(frame.ImageMin->isVisibleTo(&frame));
        QVERIFY(!frame.ImageMax->isVisibleTo(&frame));
        QVERIFY(!frame.ImageNormal->isVisibleTo(&frame));
        QCOMPARE(frame.ImageClose->pos(), QPoint(591 - 22, 5));
        QCOMPARE(frame.ImageMin->pos(), QPoint(591 - 39, 5));
        QVERIFY(!frame.GetcanResize());
        QCOMPARE(frame.HitTest(frame.mapToGlobal(QPoint(2, 2))), Qt::Edges());
        QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);

        // The main window waits in the panel, hidden, until the frame shows.
        QCOMPARE(frame.FrmPet()->parentWidget(), frame.PanelBkGnd);
        QVERIFY(!frame.FrmPet()->isVisibleTo(&frame));
        QCOMPARE(frame.LabelCaption->text(), QStringLiteral("Brenlow"));
        int bannerStarts = 0;
        frame.StartBanner = [&bannerStarts] { ++bannerStarts; };
        frame.show();
        QCOMPARE(bannerStarts, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.FrmPet()->isVisible());
        QCOMPARE(frame.FrmPet()->size(), QSize(571, 365));
        QCOMPARE(frame.LabelCaption->text(), frame.FrmPet()->windowTitle());
        QVERIFY(frame.LabelCaption->text().startsWith(QStringLiteral("Tavrel Version 1.00.000")));
        // The banner starts once the frame has painted.
        QTRY_COMPARE(bannerStarts, 1);
        frame.close();
    }

    void skinPiecesLayeredAndPlaced() {
        TShellFixture fixture;
        TfaceForm frame;
        // Back to front: the inactive pieces, the active ones, the outer corners; then the rest.
        const std::vector<QWidget*> back = {frame.ImageDeactiveTop,     frame.ImageRightTopDeactive,
                                            frame.ImageLeftTopDeactive, frame.ImageActiveTop,
                                            frame.ImageRightTopActive,  frame.ImageLeftTopActive,
                                            frame.ImageRightTop,        frame.ImageLeftTop};
        for (std::size_t i = 0; i < back.size(); ++i)
            QCOMPARE(stackIndex(frame, back[i]), static_cast<int>(i));
        QVERIFY(stackIndex(frame, frame.PanelBkGnd) > stackIndex(frame, frame.ImageRightBottom));
        QVERIFY(stackIndex(frame, frame.PanelBrowser) > stackIndex(frame, frame.PanelBkGnd));

        QCOMPARE(frame.ImageActiveTop->geometry(), QRect(0, 0, 591, 96));
        QCOMPARE(frame.ImageBottom->geometry(), QRect(10, 471 - 12, 591, 12));
        QCOMPARE(frame.ImageLeft->geometry(), QRect(0, 96, 12, 471));
        QCOMPARE(frame.ImageRight->geometry(), QRect(591 - 10, 96, 13, 471));
        QCOMPARE(frame.ImageRightBottom->geometry(), QRect(591 - 10, 471 - 12, 13, 12));
        QCOMPARE(frame.ImageRightTopActive->geometry(), QRect(591 - 80, 0, 38, 96));
        QCOMPARE(frame.ImageRightTop->geometry(), QRect(591 - 80 + 38, 0, 45, 96));
        QCOMPARE(frame.ImageLeftTopActive->geometry(), QRect(40, 0, 45, 96));
        QCOMPARE(frame.ImageIcon->geometry(), QRect(8, 4, 32, 32));
        QCOMPARE(frame.PanelBrowser->geometry(), QRect(64, 27, 468, 60));
    }

    void activationSwitchesTheLook() {
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const auto activeInFront = [&frame] {
            return stackIndex(frame, frame.ImageActiveTop) > stackIndex(frame, frame.ImageDeactiveTop) &&
                   stackIndex(frame, frame.ImageLeftTopActive) >
                       stackIndex(frame, frame.ImageLeftTopDeactive) &&
                   stackIndex(frame, frame.ImageRightTopActive) >
                       stackIndex(frame, frame.ImageRightTopDeactive);
        };
        QApplication::setActiveWindow(&frame);
        QTRY_VERIFY(frame.isActiveWindow());
        QVERIFY(activeInFront());
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!frame.isActiveWindow());
        QVERIFY(!activeInFront());
        QVERIFY(stackIndex(frame, frame.ImageLeftTop) > stackIndex(frame, frame.ImageLeftTopDeactive));
        frame.close();
    }

    void faceLayout_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QSize>("frameSize");
        const QRect panel(10, 96, 571, 365);
        const QRect hp(64, 28, 65, 20);
        QTest::newRow("panel") << "PanelBkGnd=10,96,611,496"
                               << "PanelBkGnd" << QRect(10, 96, 601, 400) << QSize(621, 506);
        QTest::newRow("three parts") << "PanelBkGnd=10,96,611"
                                     << "PanelBkGnd" << panel << QSize(591, 471);
        QTest::newRow("a letter") << "PanelBkGnd=10,96,6a1,496"
                                  << "PanelBkGnd" << panel << QSize(591, 471);
        QTest::newRow("an empty part") << "PanelBkGnd=10,,611,496"
                                       << "PanelBkGnd" << panel << QSize(591, 471);
        QTest::newRow("five parts") << "PanelBkGnd=10,96,611,496,x"
                                    << "PanelBkGnd" << QRect(10, 96, 601, 400) << QSize(621, 506);
        QTest::newRow("main window control") << "e_hp=5,6,105,26"
                                             << "E_HP" << QRect(5, 6, 100, 20) << QSize(591, 471);
        QTest::newRow("hexadecimal") << "E_HP=$10,6,$74,26"
                                     << "E_HP" << QRect(16, 6, 100, 20) << QSize(591, 471);
        QTest::newRow("width beyond 32 bits") << "E_HP=-2147483648,0,2147483647,20"
                                              << "E_HP" << hp << QSize(591, 471);
        QTest::newRow("height at the 32-bit limit") << "E_HP=81,1,55,-2147483647"
                                                    << "E_HP" << hp << QSize(591, 471);
        QTest::newRow("frame too large") << "PanelBkGnd=0,0,900,700"
                                         << "PanelBkGnd" << QRect(10, 96, 900, 700) << QSize(800, 640);
    }

    void faceLayout() {
        QFETCH(QString, entry);
        QFETCH(QString, control);
        QFETCH(QRect, bounds);
        QFETCH(QSize, frameSize);
        TShellFixture fixture(QStringLiteral("[MAINFACE]\n") + entry + QStringLiteral("\n"));
        TfaceForm frame;
        QCOMPARE(geometryOf(frame, control.toLatin1().constData()), bounds);
        QCOMPARE(frame.size(), frameSize);
    }

    void sizeLimits_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("granted");
        QTest::newRow("too large") << QSize(900, 700) << QSize(800, 640);
        QTest::newRow("too small") << QSize(250, 150) << QSize(300, 200);
        QTest::newRow("within") << QSize(640, 480) << QSize(640, 480);
    }

    void sizeLimits() {
        QFETCH(QSize, requested);
        QFETCH(QSize, granted);
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.resize(requested);
        QCOMPARE(frame.size(), granted);
        // The skin follows the granted size.
        QCOMPARE(frame.ImageClose->x(), granted.width() - 22);
        QCOMPARE(frame.ImageBottom->y(), granted.height() - 12);
        frame.close();
    }

    void frameHitTest_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        const int none = 0;
        QTest::newRow("top-left") << QPoint(3, 3) << int(Qt::LeftEdge | Qt::TopEdge);
        QTest::newRow("left halfway") << QPoint(3, 235) << int(Qt::LeftEdge);
        QTest::newRow("top-right") << QPoint(587, 4) << int(Qt::RightEdge | Qt::TopEdge);
        QTest::newRow("bottom-right") << QPoint(590, 470) << int(Qt::RightEdge | Qt::BottomEdge);
        QTest::newRow("bottom-left") << QPoint(0, 467) << int(Qt::LeftEdge | Qt::BottomEdge);
        QTest::newRow("top") << QPoint(300, 0) << int(Qt::TopEdge);
        QTest::newRow("right") << QPoint(587, 200) << int(Qt::RightEdge);
        QTest::newRow("bottom") << QPoint(300, 467) << int(Qt::BottomEdge);
        QTest::newRow("just inside left and top") << QPoint(5, 5) << none;
        QTest::newRow("just inside right and bottom") << QPoint(586, 466) << none;
    }

    void frameHitTest() {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        QCOMPARE(int(FrameHitTest(point, QSize(591, 471))), edges);
    }

    void sizeableFrameResizesAtItsEdges() {
        TShellFixture fixture;
        TfaceForm frame(TFaceDesign{TBorderStyle::Sizeable, {true, true, true}});
        QVERIFY(frame.GetcanResize());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.HitTest(frame.mapToGlobal(QPoint(3, 3))), Qt::LeftEdge | Qt::TopEdge);
        QCOMPARE(frame.HitTest(frame.mapToGlobal(QPoint(3, frame.height() / 2))), Qt::Edges(Qt::LeftEdge));
        QCOMPARE(frame.HitTest(frame.mapToGlobal(QPoint(100, 100))), Qt::Edges());

        // A double click on the caption maximises and restores; maximised, the edges do not resize.
        QTest::mouseDClick(frame.ImageActiveTop, Qt::LeftButton, {}, QPoint(300, 60));
        QTRY_VERIFY(frame.isMaximized());
        QVERIFY(frame.ImageNormal->isVisible());
        QVERIFY(!frame.ImageMax->isVisible());
        QCOMPARE(frame.HitTest(frame.mapToGlobal(QPoint(3, 3))), Qt::Edges());
        QTest::mouseDClick(frame.ImageActiveTop, Qt::LeftButton, {}, QPoint(300, 60));
        QTRY_VERIFY(!frame.isMaximized());
        QVERIFY(frame.ImageMax->isVisible());
        frame.close();
    }

    void captionButtonsFor_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("systemMenu");
        QTest::addColumn<bool>("maximize");
        QTest::addColumn<QString>("shown"); // close, maximise, minimise, icon
        QTest::newRow("design") << int(TBorderStyle::Single) << true << false << "C-MI";
        QTest::newRow("sizeable with maximise") << int(TBorderStyle::Sizeable) << true << true << "CXMI";
        QTest::newRow("dialog") << int(TBorderStyle::Dialog) << true << true << "C---";
        QTest::newRow("tool window") << int(TBorderStyle::SizeToolWin) << true << true << "C---";
        QTest::newRow("no border") << int(TBorderStyle::None) << true << true << "----";
        QTest::newRow("no system menu") << int(TBorderStyle::Single) << false << true << "----";
    }

    void captionButtonsFor() {
        QFETCH(int, style);
        QFETCH(bool, systemMenu);
        QFETCH(bool, maximize);
        QFETCH(QString, shown);
        const TCaptionButtons b =
            CaptionButtonsFor({static_cast<TBorderStyle>(style), {systemMenu, true, maximize}});
        const QString actual = QString(b.closeShown ? 'C' : '-') + (b.maxShown ? 'X' : '-') +
                               (b.minShown ? 'M' : '-') + (b.iconShown ? 'I' : '-');
        QCOMPARE(actual, shown);
    }

    void captionDrag_data() {
        QTest::addColumn<bool>("onLabel");
        QTest::addColumn<int>("button");
        QTest::newRow("caption picture, left button") << false << int(Qt::LeftButton);
        QTest::newRow("caption picture, right button") << false << int(Qt::RightButton);
        QTest::newRow("caption label, right button") << true << int(Qt::RightButton);
        QTest::newRow("caption label, middle button") << true << int(Qt::MiddleButton);
    }

    void captionDrag() {
        QFETCH(bool, onLabel);
        QFETCH(int, button);
        TShellFixture fixture;
        TfaceForm frame;
        frame.move(100, 100);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QWidget* handle = onLabel ? static_cast<QWidget*>(frame.LabelCaption) : frame.ImageActiveTop;
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        const QPoint start = frame.pos();
        const QPoint grip = handle->mapToGlobal(QPoint(5, 5));

        sendMouse(handle, QEvent::MouseButtonPress, mouseButton, grip);
        QVERIFY(frame.IsDragging());
        sendMouse(handle, QEvent::MouseMove, mouseButton, grip + QPoint(30, -20));
        sendMouse(handle, QEvent::MouseMove, mouseButton, grip + QPoint(45, 10));
        sendMouse(handle, QEvent::MouseButtonRelease, mouseButton, grip + QPoint(45, 10));
        QCOMPARE(frame.pos(), start + QPoint(45, 10));
        QVERIFY(!frame.IsDragging());

        // Without a press the caption does not drag.
        sendMouse(handle, QEvent::MouseMove, Qt::NoButton, grip + QPoint(200, 200));
        QCOMPARE(frame.pos(), start + QPoint(45, 10));
        frame.close();
    }

    // A left-button drag of the caption is the window system's to carry out; the other buttons, and
    // every button where the window system declines (the test above), move the frame by itself.
    void captionDragAsksForASystemMove() {
        TShellFixture fixture;
        TSystemMovedFrame frame;
        frame.move(100, 100);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QPoint start = frame.pos();
        const QPoint grip = frame.ImageActiveTop->mapToGlobal(QPoint(300, 60));

        sendMouse(frame.ImageActiveTop, QEvent::MouseButtonPress, Qt::LeftButton, grip);
        QCOMPARE(frame.systemMoves, 1);
        QVERIFY(!frame.IsDragging());
        sendMouse(frame.ImageActiveTop, QEvent::MouseMove, Qt::LeftButton, grip + QPoint(30, 20));
        sendMouse(frame.ImageActiveTop, QEvent::MouseButtonRelease, Qt::LeftButton, grip + QPoint(30, 20));
        QCOMPARE(frame.pos(), start);

        sendMouse(frame.LabelCaption, QEvent::MouseButtonPress, Qt::LeftButton, grip);
        QCOMPARE(frame.systemMoves, 2);
        sendMouse(frame.LabelCaption, QEvent::MouseButtonRelease, Qt::LeftButton, grip);

        sendMouse(frame.ImageActiveTop, QEvent::MouseButtonPress, Qt::RightButton, grip);
        QCOMPARE(frame.systemMoves, 2);
        QVERIFY(frame.IsDragging());
        sendMouse(frame.ImageActiveTop, QEvent::MouseButtonRelease, Qt::RightButton, grip);
        frame.close();
    }

    // The version in config.ini may have been written by an update page: the caption shows it as it
    // stands, markup and all.
    void theCaptionShowsOutsideTextAsItStands() {
        const QString version = QStringLiteral("1.00.003.<b><font color=red size=6>HTML</font></b>");
        TShellFixture fixture(QStringLiteral("[SYSTEM]\nversion=") + version + QStringLiteral("\n"));
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.LabelCaption->text().contains(version));
        QVERIFY(ShownAsPlainText(*frame.LabelCaption));
        frame.close();
    }

    void modeSwitchResizesTheFrameAndFollowsTheCaption() {
        TShellFixture fixture;
        TfaceForm frame;
        int bannerStarts = 0;
        frame.StartBanner = [&bannerStarts] { ++bannerStarts; };
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TFrmPet* window = frame.FrmPet();

        NamedChild<QToolButton>(*window, "Button6")->click();
        QCOMPARE(frame.height(), 471 + 24);
        QCOMPARE(frame.PanelBkGnd->height(), 365 + 24);
        QCOMPARE(frame.ImageBottom->y(), 471 + 24 - 12);
        QVERIFY(frame.isVisible());
        QVERIFY(window->isVisible());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Corvane Version ")));
        QCOMPARE(frame.LabelCaption->text(), window->windowTitle());
        // The task bar keeps the application's title; only the skin follows the main window.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Ostravo"));
        // The reveal from the centre (none on Wayland, where no mask hides anything) ends with the
        // whole frame showing.
        QCOMPARE(frame.mask().isEmpty(), QGuiApplication::platformName().startsWith("wayland"));
        QTRY_VERIFY(frame.mask().isEmpty());

        NamedChild<QToolButton>(*window, "Button6")->click();
        QCOMPARE(frame.height(), 471);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Tavrel Version ")));
        QCOMPARE(frame.LabelCaption->text(), window->windowTitle());
        QTRY_COMPARE(bannerStarts, 1);
        frame.close();
    }

    void captionButtonsAct() {
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTest::mouseClick(frame.ImageMin, Qt::LeftButton);
        QTRY_VERIFY(frame.isMinimized());
        frame.showNormal();
        // A press that leaves the button before its release is no click.
        QTest::mousePress(frame.ImageClose, Qt::LeftButton);
        QTest::mouseRelease(frame.ImageClose, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(frame.isVisible());
        QTest::mouseClick(frame.ImageClose, Qt::LeftButton);
        QVERIFY(!frame.isVisible());
    }

    void iconMenu() {
        TShellFixture fixture;
        TfaceForm frame;
        QStringList items;
        for (const QAction* action : frame.MainMenu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(items, QStringList({QStringLiteral("關於(&A)..."), QStringLiteral("-"),
                                     QStringLiteral("檢查更新(&U)..."), QStringLiteral("-"),
                                     QStringLiteral("離開(&X)")}));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        QTest::mouseClick(frame.ImageIcon, Qt::LeftButton);
        QTRY_VERIFY(frame.MainMenu->isVisible());
        frame.MainMenu->hide();

        int updateChecks = 0;
        frame.CheckForUpdates = [&updateChecks] { ++updateChecks; };
        frame.U1->trigger();
        QCOMPARE(updateChecks, 1);

        QString opened;
        TWhenModal<QWidget> about([&opened](QWidget& modal) {
            opened = modal.objectName();
            modal.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        frame.A1->trigger();
        QCOMPARE(opened, QStringLiteral("AboutBox"));

        frame.X1->trigger();
        QVERIFY(!frame.isVisible());
    }

    void iconDoubleClickCloses() {
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        int menus = 0;
        connect(frame.MainMenu, &QMenu::aboutToShow, [&menus] { ++menus; });
        QTest::mouseDClick(frame.ImageIcon, Qt::LeftButton);
        QVERIFY(!frame.isVisible());
        // The first click's menu never comes: a timer started after it, due later than the menu
        // would be, has run first.
        bool later = false;
        QTimer::singleShot(QApplication::doubleClickInterval() + 50, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(menus, 0);
    }

    // A mode switch reveals the frame from its centre in visible steps, even when its first picture
    // after the switch takes long to paint.
    void modeSwitchRevealsTheFrameFromItsCentre() {
        if (QGuiApplication::platformName().startsWith("wayland"))
            QSKIP("a Wayland compositor shows the whole window whatever its mask: no reveal there");
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        TRevealWatch watch(&frame);
        NamedChild<QToolButton>(*frame.FrmPet(), "Button6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.mask().isEmpty(), 10000);
        QVERIFY(watch.painted);

        QVERIFY(!watch.steps.isEmpty());
        QCOMPARE(watch.steps.first().mask.size(), QSize(1, 1));
        int grown = 0;
        for (int i = 0; i < watch.steps.size(); ++i) {
            const QRect& mask = watch.steps[i].mask;
            const QString step = QStringLiteral("step %1: ").arg(i) + QVariant(mask).toString();
            QVERIFY2(qAbs(mask.center().x() - frame.rect().center().x()) <= 1 &&
                         qAbs(mask.center().y() - frame.rect().center().y()) <= 1,
                     qPrintable(step + QStringLiteral(" grows from the centre")));
            QVERIFY2(i == 0 || mask.width() >= watch.steps[i - 1].mask.width(),
                     qPrintable(step + QStringLiteral(" only grows")));
            // Nothing shows before the frame's first picture is there to be revealed.
            QVERIFY2(watch.steps[i].painted || mask.size() == QSize(1, 1),
                     qPrintable(step + QStringLiteral(" before the first picture")));
            if (mask.width() > 1 && mask != frame.rect())
                ++grown;
        }
        // The reveal is seen growing after the first picture, not skipped to its end.
        QVERIFY2(grown >= 3, qPrintable(QString::number(grown) + QStringLiteral(" growing steps")));
        frame.close();
    }

    // The window stays mapped through a mode switch, so the window system keeps it where it is (a
    // window mapped anew is placed anew on Wayland).
    void aModeSwitchKeepsTheWindowMapped() {
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QWindow* window = frame.windowHandle();
        int visibilityChanges = 0;
        connect(window, &QWindow::visibleChanged, [&visibilityChanges] { ++visibilityChanges; });
        NamedChild<QToolButton>(*frame.FrmPet(), "Button6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.mask().isEmpty(), 10000);
        NamedChild<QToolButton>(*frame.FrmPet(), "Button6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.mask().isEmpty(), 10000);
        QCOMPARE(visibilityChanges, 0);
        QCOMPARE(frame.windowHandle(), window);
        QVERIFY(window->isExposed());
        frame.close();
    }

    // After the reveal the window shows the whole frame: nothing that a partial mask kept from being
    // painted is left, whether or not the window system asks for it.
    void aModeSwitchLeavesNothingUnpainted() {
        TShellFixture fixture;
        TfaceForm frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        if (shownPicture(frame).isNull())
            QSKIP("the platform's window buffer is no image");
        NamedChild<QToolButton>(*frame.FrmPet(), "Button6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.mask().isEmpty(), 10000);
        // Drawn anew without any reveal, the same frame in the same state. The focused box is left out:
        // its text cursor blinks, and a fresh drawing gives it the focused look whether or not the
        // window system has made the frame active.
        const auto withoutFocusedBox = [&frame](QImage picture) {
            if (const QWidget* focused = frame.focusWidget()) {
                QPainter(&picture).fillRect(QRect(focused->mapTo(&frame, QPoint()), focused->size()),
                                            Qt::magenta);
            }
            return picture;
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            withoutFocusedBox(shownPicture(frame)),
            withoutFocusedBox(frame.grab().toImage().convertToFormat(QImage::Format_RGB32)), 5000);
        frame.close();
    }

    // What the screen shows after a mode switch is what the frame's widgets draw: no part of the
    // window is left as it was before the switch or black. Seen on a compositor that shows its windows
    // on an X11 screen (weston's x11 backend in Xvfb: its headless backend keeps no picture); the
    // pointer and the blinking text cursor may differ.
    void aModeSwitchShowsOnScreenWhatTheFrameDraws() {
        if (qEnvironmentVariableIsEmpty("OSTRAVO_COMPOSITOR_DISPLAY"))
            QSKIP("OSTRAVO_COMPOSITOR_DISPLAY names no X11 screen of a nested compositor");
        TShellFixture fixture;
        TfaceForm frame;
        // The banner's browser draws through OpenGL, which makes the whole window a picture composed
        // by OpenGL; an OpenGL widget of its own stands in for it.
        auto* banner = new QOpenGLWidget(frame.PanelBrowser);
        banner->setGeometry(frame.PanelBrowser->rect());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        NamedChild<QToolButton>(*frame.FrmPet(), "Button6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(frame.mask().isEmpty(), 10000);
        // Long enough for the reveal and for the compositor to show the window's last picture.
        QTest::qWait(1500);
        QImage drawn = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage screen = compositorScreen();
        QVERIFY2(!screen.isNull(), "no picture of the compositor's screen (is ImageMagick's import there?)");
        const QPoint at = placeIn(screen, drawn);
        QVERIFY2(!at.isNull(), "the frame is not on the compositor's screen");
        // The banner's own picture and the blinking text cursor are taken as the screen shows them.
        for (const QWidget* own : {static_cast<QWidget*>(banner), frame.focusWidget()})
            if (own)
                QPainter(&drawn).drawImage(
                    QRect(own->mapTo(&frame, QPoint()), own->size()),
                    screen.copy(QRect(at + own->mapTo(&frame, QPoint()), own->size())));
        // The pointer covers at most 32×32 pixels.
        const int differing = differingPixels(screen, at, drawn);
        QVERIFY2(differing <= 32 * 32, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        frame.close();
    }

    void programMessageBoxes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("answer");
        QTest::newRow("error") << 0 << ostravo::MB_ICONERROR << "OK"
                               << "Tavrel" << int(QMessageBox::Critical) << ostravo::IDOK;
        QTest::newRow("warning") << 1 << ostravo::MB_ICONWARNING << "OK"
                                 << "Corvane" << int(QMessageBox::Warning) << ostravo::IDOK;
        QTest::newRow("question, yes") << 0 << (ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION) << "Yes"
                                       << "Tavrel" << int(QMessageBox::Information) << ostravo::IDYES;
        QTest::newRow("question, no") << 0 << (ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION) << "No"
                                      << "Tavrel" << int(QMessageBox::Information) << ostravo::IDNO;
        // A question whose Yes loses something: Enter answers No.
        QTest::newRow("question, Enter where yes loses")
            << 0 << (ostravo::MB_YESNO | ostravo::MB_ICONWARNING | ostravo::MB_DEFBUTTON2) << "Enter"
            << "Tavrel" << int(QMessageBox::Warning) << ostravo::IDNO;
    }

    void programMessageBoxes() {
        QFETCH(int, mode);
        QFETCH(unsigned, flags);
        QFETCH(QString, press);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(int, answer);
        ostravo::SetMessageBoxHandler(ShowQtMessageBox);
        ostravo::CurrentMode = mode;
        QString seenCaption;
        int seenIcon = -1;
        QStringList seenButtons;
        TWhenModal<QWidget> pressButton([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box);
            seenCaption = box->windowTitle();
            seenIcon = box->icon();
            // The buttons speak the interface's language.
            for (const QMessageBox::StandardButton button :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
                if (box->button(button))
                    seenButtons << box->button(button)->text();
            }
            if (press == QLatin1String("Enter")) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            const auto button = press == QLatin1String("Yes")  ? QMessageBox::Yes
                                : press == QLatin1String("No") ? QMessageBox::No
                                                               : QMessageBox::Ok;
            box->button(button)->click();
        });
        const int pressed = ostravo::ShowMessageBox("找不到", flags);
        ostravo::SetMessageBoxHandler({});
        ostravo::CurrentMode = 0;
        QCOMPARE(pressed, answer);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenIcon, icon);
        const QStringList buttons =
            (flags & ostravo::MB_YESNO) ? QStringList{"是", "否"} : QStringList{"確定"};
        QCOMPARE(seenButtons, buttons);
    }

    // Without a server the frame starts, banner and all, without the browser engine and without a
    // graphics driver: on a desktop with OpenGL the driver would map a shader cache that a full disk
    // turns into SIGBUS at start, and the two of them are most of the start's memory.
    void aStartWithoutServerLoadsNoBrowserEngineOrGraphicsDriver() {
        TShellFixture config(QStringLiteral("[SYSTEM]\nserver=http://127.0.0.1:9\n"));
        TfaceForm frame;
        InstallOnlineServices(frame);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* banner = frame.PanelBrowser->findChild<TBanner*>();
        QVERIFY(banner);
        QTRY_VERIFY_WITH_TIMEOUT(banner->BannerPicture->isVisible() && !banner->Probe->Busy(), 30000);
        QTest::qWait(200);
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromUtf8(maps.readAll());
        QVERIFY(!mapped.contains(QLatin1String("libQt6WebEngineCore")));
        // Qt's Wayland plugin opens EGL for its buffers whatever the program draws with, so there the
        // driver is the platform's; the program's start sets Mesa's shader cache off before it.
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            for (const char* library : {"libLLVM", "_dri.so", "libGLX_mesa", "libEGL_mesa"})
                QVERIFY2(!mapped.contains(QLatin1String(library)), library);
        QVERIFY(!banner->dispWeb);
        frame.close();
    }
};

QTEST_MAIN(TFaceFormTest)
#include "face_form_test.moc"
