#include "ui/shell/face_form.h"

#include "catalogue/config.h"
#include "ui/analysis/main_window.h"
#include "ui/common/window_font.h"
#include "ui/shell/about_box.h"
#include "ui/shell/face_layout.h"
#include "ui/shell/web_addresses.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The caption band is 96 pixels high and the borders 10 wide; the panel reaches 2 pixels into the
// bottom border strip, whose visible part is 10 pixels too.
constexpr int captionHeight = 96;
constexpr int sideBorder = 10;
constexpr int chromeWidth = 2 * sideBorder;
constexpr int chromeHeight = 106;
constexpr int bottomStrip = 12;
constexpr int rightCornerInset = 80;

// Caption buttons stand in slots from the right edge: slot k starts at W - 5 - 17k.
constexpr int buttonWidth = 17;
constexpr int buttonMargin = 5;
constexpr int buttonTop = 5;

constexpr int hitMargin = 5;
constexpr int revealMilliseconds = 250;

const QColor panelColour(0xCF, 0xCF, 0xCF);

bool isSizeable(TBorderStyle style) {
    return style == TBorderStyle::Sizeable || style == TBorderStyle::SizeToolWin;
}

QPoint globalPoint(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
}

} // namespace

TCaptionButtons CaptionButtonsFor(const TFaceDesign& design) {
    TCaptionButtons buttons;
    switch (design.borderStyle) {
    case TBorderStyle::None:
        break;
    case TBorderStyle::Single:
    case TBorderStyle::Sizeable:
        buttons = {true, true, true, true};
        break;
    case TBorderStyle::Dialog:
    case TBorderStyle::ToolWindow:
    case TBorderStyle::SizeToolWin:
        buttons.closeShown = true;
        break;
    }
    if (!design.borderIcons.systemMenu)
        buttons = {};
    buttons.minShown = buttons.minShown && design.borderIcons.minimize;
    buttons.maxShown = buttons.maxShown && design.borderIcons.maximize;
    return buttons;
}

Qt::Edges FrameHitTest(QPoint client, QSize outer) {
    const bool left = client.x() < hitMargin;
    const bool top = client.y() < hitMargin;
    const bool right = client.x() > outer.width() - hitMargin;
    const bool bottom = client.y() > outer.height() - hitMargin;
    // The corners come first, in this order, so that a tiny frame still resolves a point one way.
    if (left && top)
        return Qt::LeftEdge | Qt::TopEdge;
    if (right && top)
        return Qt::RightEdge | Qt::TopEdge;
    if (right && bottom)
        return Qt::RightEdge | Qt::BottomEdge;
    if (left && bottom)
        return Qt::LeftEdge | Qt::BottomEdge;
    if (left)
        return Qt::LeftEdge;
    if (top)
        return Qt::TopEdge;
    if (right)
        return Qt::RightEdge;
    if (bottom)
        return Qt::BottomEdge;
    return {};
}

TfaceForm::TfaceForm(const TFaceDesign& design) : QWidget(nullptr, Qt::FramelessWindowHint), design_(design) {
    setObjectName(QStringLiteral("faceForm"));
    // What the task bar and the window list show is the application's title; the skin's caption
    // shows the main window's.
    setWindowTitle(QStringLiteral("Ostravo"));
    setFont(WindowFont());
    setMinimumSize(MinFrameSize);
    setMaximumSize(MaxFrameSize);
    CreateControls();
    FormCreate();
}

TfaceForm::~TfaceForm() = default;

QLabel* TfaceForm::addImage(const char* name, const QPixmap& picture) {
    auto* image = new QLabel(this);
    image->setObjectName(QString::fromLatin1(name));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(picture);
    image->resize(picture.size());
    return image;
}

void TfaceForm::CreateControls() {
    ImageActiveTop = addImage("ImageActiveTop", SkinPicture(TSkinPiece::ActiveTop));
    ImageDeactiveTop = addImage("ImageDeactiveTop", SkinPicture(TSkinPiece::DeactiveTop));
    ImageRightTopDeactive = addImage("ImageRightTopDeactive", SkinPicture(TSkinPiece::RightTopDeactive));
    ImageRightTopActive = addImage("ImageRightTopActive", SkinPicture(TSkinPiece::RightTopActive));
    ImageLeftTopDeactive = addImage("ImageLeftTopDeactive", SkinPicture(TSkinPiece::LeftTopDeactive));
    ImageLeftTopActive = addImage("ImageLeftTopActive", SkinPicture(TSkinPiece::LeftTopActive));
    ImageLeftTop = addImage("ImageLeftTop", SkinPicture(TSkinPiece::LeftTop));
    ImageRightTop = addImage("ImageRightTop", SkinPicture(TSkinPiece::RightTop));
    ImageLeft = addImage("ImageLeft", SkinPicture(TSkinPiece::Left));
    ImageRight = addImage("ImageRight", SkinPicture(TSkinPiece::Right));
    ImageBottom = addImage("ImageBottom", SkinPicture(TSkinPiece::Bottom));

    LabelCaption = new QLabel(this);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    LabelCaption->move(85, 10);
    // The caption carries the version config.ini holds, which an update page may have written.
    LabelCaption->setTextFormat(Qt::PlainText);
    QPalette captionPalette = LabelCaption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    LabelCaption->setPalette(captionPalette);

    ImageIcon = addImage("ImageIcon", ProgramIconPicture(32));
    ImageIcon->setScaledContents(true);
    ImageIcon->setGeometry(8, 4, 32, 32);

    ImageMax = addImage("ImageMax", CaptionButtonPicture(TCaptionGlyph::Maximize, TButtonState::Normal));
    ImageMax->setToolTip(tr("最大化"));
    ImageMin = addImage("ImageMin", CaptionButtonPicture(TCaptionGlyph::Minimize, TButtonState::Normal));
    ImageMin->setToolTip(tr("最小化"));
    ImageNormal = addImage("ImageNormal", CaptionButtonPicture(TCaptionGlyph::Restore, TButtonState::Normal));
    ImageNormal->setToolTip(tr("還原"));
    ImageNormal->hide();
    ImageClose = addImage("ImageClose", CaptionButtonPicture(TCaptionGlyph::Close, TButtonState::Normal));
    ImageClose->setToolTip(tr("關閉"));
    captionButtons_ = {{{ImageMax, TCaptionGlyph::Maximize, &TfaceForm::ImageMaxClick},
                        {ImageMin, TCaptionGlyph::Minimize, &TfaceForm::ImageMinClick},
                        {ImageNormal, TCaptionGlyph::Restore, &TfaceForm::ImageNormalClick},
                        {ImageClose, TCaptionGlyph::Close, &TfaceForm::ImageCloseClick}}};

    ImageLeftBottom = addImage("ImageLeftBottom", SkinPicture(TSkinPiece::LeftBottom));
    ImageRightBottom = addImage("ImageRightBottom", SkinPicture(TSkinPiece::RightBottom));

    PanelBkGnd = new QFrame(this);
    PanelBkGnd->setObjectName(QStringLiteral("PanelBkGnd"));
    PanelBkGnd->setGeometry(58, 80, 571, 365);

    // The banner strip stays see-through until the banner's browsers fill it.
    PanelBrowser = new QFrame(this);
    PanelBrowser->setObjectName(QStringLiteral("PanelBrowser"));
    PanelBrowser->setGeometry(64, 27, 468, 60);

    MainMenu = new QMenu(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    A1 = new QAction(tr("關於(&A)..."), MainMenu);
    N1 = new QAction(MainMenu);
    X1 = new QAction(tr("離開(&X)"), MainMenu);
    U1 = new QAction(tr("檢查更新(&U)..."), MainMenu);
    N2 = new QAction(MainMenu);
    A1->setObjectName(QStringLiteral("A1"));
    N1->setObjectName(QStringLiteral("N1"));
    X1->setObjectName(QStringLiteral("X1"));
    U1->setObjectName(QStringLiteral("U1"));
    N2->setObjectName(QStringLiteral("N2"));
    N1->setSeparator(true);
    N2->setSeparator(true);
    MainMenu->addActions({A1, N1, U1, N2, X1});
    connect(A1, &QAction::triggered, this, &TfaceForm::A1Click);
    connect(U1, &QAction::triggered, this, &TfaceForm::U1Click);
    connect(X1, &QAction::triggered, this, &TfaceForm::X1Click);
    // The keys of a window's own menu open it under the icon, its first item chosen.
    for (const QKeySequence& keys : MenuKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TfaceForm::PopupMenuUnderIcon);
    ImageIcon->setToolTip(tr("選單 (%1 / %2)")
                              .arg(MenuKeys[0].toString(QKeySequence::NativeText),
                                   MenuKeys[1].toString(QKeySequence::NativeText)));

    iconClickTimer_ = new QTimer(this);
    iconClickTimer_->setSingleShot(true);
    connect(iconClickTimer_, &QTimer::timeout, this, &TfaceForm::ImageIconClick);

    for (QLabel* watched :
         {ImageActiveTop, LabelCaption, ImageIcon, ImageMax, ImageMin, ImageNormal, ImageClose}) {
        watched->installEventFilter(this);
    }
}

void TfaceForm::FormCreate() {
    PanelBkGnd->setAutoFillBackground(true);
    QPalette panelPalette = PanelBkGnd->palette();
    panelPalette.setColor(QPalette::Window, panelColour);
    PanelBkGnd->setPalette(panelPalette);
    DockMainWindow();
    resize(PanelBkGnd->width() + chromeWidth, PanelBkGnd->height() + chromeHeight);
    LabelCaption->setText(QStringLiteral("Brenlow"));
    LabelCaption->adjustSize();
    SetBorderIcons();
    SetCanResize(isSizeable(design_.borderStyle));
    // The active pieces lie in front of the inactive ones, and all eight behind every other control.
    for (QLabel* piece : {ImageLeftTop, ImageRightTop, ImageLeftTopActive, ImageRightTopActive,
                          ImageActiveTop, ImageLeftTopDeactive, ImageRightTopDeactive, ImageDeactiveTop}) {
        piece->lower();
    }
    FormResize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed = geometry();
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void TfaceForm::DockMainWindow() {
    // The main window's creation opens config.ini and loads the catalogue.
    frmPet_ = new TFrmPet(PanelBkGnd);
    frmPet_->setWindowFlags(Qt::Widget);
    frmPet_->setMinimumSize(0, 0);
    frmPet_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* fill = new QVBoxLayout(PanelBkGnd);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frmPet_);
    frmPet_->hide();
    frmPet_->setAutoFillBackground(true);
    QPalette windowPalette = frmPet_->palette();
    windowPalette.setColor(QPalette::Window, PanelBkGnd->palette().color(QPalette::Window));
    frmPet_->setPalette(windowPalette);
    frmPet_->OnModeSwitching = [this](QObject* sender) { HostModeSwitching(sender); };
    frmPet_->OnModeSwitched = [this](QObject* sender, QPoint& change) { HostModeSwitched(sender, change); };
    frmPet_->NavigationHost = this;
    frmPet_->HelpPage = QUrl(HelpPageAddress());
    ApplyFaceLayout();
}

void TfaceForm::ApplyFaceLayout() {
    if (const auto& ini = ostravo::ConfigInfo().IniFile)
        ::ApplyFaceLayout(*this, ini->Read());
}

void TfaceForm::SetCanResize(bool value) {
    canResize_ = value;
}

void TfaceForm::SetBorderIcons() {
    const TCaptionButtons buttons = CaptionButtonsFor(design_);
    closeShown_ = buttons.closeShown;
    maxShown_ = buttons.maxShown;
    minShown_ = buttons.minShown;
    ImageIcon->setVisible(buttons.iconShown);
    ImageIcon->setEnabled(buttons.iconShown);
    ImageClose->setVisible(closeShown_);
    ImageClose->setEnabled(closeShown_);
    ImageMax->setVisible(maxShown_);
    ImageMax->setEnabled(maxShown_);
    ImageMin->setVisible(minShown_);
    ImageMin->setEnabled(minShown_);
}

void TfaceForm::FormResize() {
    const int cx = width();
    const int cy = height();
    ImageDeactiveTop->setGeometry(0, 0, cx, captionHeight);
    ImageActiveTop->setGeometry(0, 0, cx, captionHeight);
    ImageBottom->setGeometry(sideBorder, cy - bottomStrip, cx, ImageBottom->height());
    ImageLeft->setGeometry(0, captionHeight, ImageLeft->width(), cy);
    ImageRight->setGeometry(cx - sideBorder, captionHeight, ImageRight->width(), cy);
    ImageLeftBottom->move(0, cy - bottomStrip);
    ImageRightBottom->move(cx - sideBorder, cy - bottomStrip);
    ImageRightTop->move(cx - rightCornerInset + ImageRightTopActive->width(), 0);
    ImageRightTopActive->move(cx - rightCornerInset, 0);
    ImageRightTopDeactive->move(cx - rightCornerInset, 0);
    ImageLeftTop->move(0, 0);
    ImageLeftTopActive->move(ImageLeftTop->width(), 0);
    ImageLeftTopDeactive->move(ImageLeftTop->width(), 0);
    PanelBkGnd->move(sideBorder, captionHeight);

    // Shown buttons take slots from the right edge: close, then maximise or restore, then minimise.
    int slot = 0;
    const auto nextSlotLeft = [&slot, this] { return width() - buttonMargin - buttonWidth * ++slot; };
    if (closeShown_)
        ImageClose->move(nextSlotLeft(), buttonTop);
    if (maxShown_) {
        const int left = nextSlotLeft();
        ImageMax->move(left, buttonTop);
        ImageNormal->move(left, buttonTop);
    }
    if (minShown_)
        ImageMin->move(nextSlotLeft(), buttonTop);
    if (maxShown_) {
        const bool maximized = isMaximized();
        ImageNormal->setEnabled(maximized);
        ImageNormal->setVisible(maximized);
        ImageMax->setEnabled(!maximized);
        ImageMax->setVisible(!maximized);
    }
}

Qt::Edges TfaceForm::HitTest(QPoint global) const {
    if (!canResize_ || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return {};
    return FrameHitTest(mapFromGlobal(global), frameGeometry().size());
}

void TfaceForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (windowHandle() && filteredWindow_ != windowHandle()) {
        // Mouse events reach the window before any skin picture under the pointer, so the edges
        // resize the frame wherever they lie; its frames also drive the reveal.
        filteredWindow_ = windowHandle();
        filteredWindow_->installEventFilter(this);
    }
    // Restoring from the task bar is not a show of the frame.
    if (!event->spontaneous())
        FormShow();
}

void TfaceForm::FormShow() {
    frmPet_->show();
    LabelCaption->setText(frmPet_->windowTitle());
    LabelCaption->adjustSize();
}

void TfaceForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TfaceForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        showActiveLook(isActiveWindow());
    else if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

void TfaceForm::showActiveLook(bool active) {
    const std::array<QLabel*, 3> hidden =
        active ? std::array{ImageLeftTopDeactive, ImageRightTopDeactive, ImageDeactiveTop}
               : std::array{ImageLeftTopActive, ImageRightTopActive, ImageActiveTop};
    for (QLabel* piece : hidden)
        piece->lower();
}

bool TfaceForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::UpdateRequest) {
            stepReveal();
            return false;
        }
        return handleEdgeResize(event);
    }
    if (watched == ImageActiveTop || watched == LabelCaption) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            // A double click is also the press of its second click, as a drag may start with it.
            ImageTopMouseDown(globalPoint(event), static_cast<const QMouseEvent*>(event)->button());
            if (watched == ImageActiveTop)
                ImageTopDblClick();
            return true;
        case QEvent::MouseButtonPress:
            ImageTopMouseDown(globalPoint(event), static_cast<const QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseMove:
            ImageTopMouseMove(globalPoint(event));
            return true;
        case QEvent::MouseButtonRelease:
            ImageTopMouseUp();
            return true;
        default:
            return false;
        }
    }
    if (watched == ImageIcon) {
        // Only mouse events are mouse events: the icon also sees paint, hover and tool tip events.
        if (event->type() != QEvent::MouseButtonDblClick && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (event->type() == QEvent::MouseButtonDblClick) {
            iconClickTimer_->stop();
            ImageIconDblClick();
            return true;
        }
        if (ImageIcon->rect().contains(mouse->position().toPoint())) {
            iconClickTimer_->start(QApplication::doubleClickInterval());
            return true;
        }
        return false;
    }
    return handleCaptionButton(watched, event);
}

bool TfaceForm::handleCaptionButton(QObject* watched, QEvent* event) {
    const auto button = std::find_if(captionButtons_.begin(), captionButtons_.end(),
                                     [watched](const TCaptionButton& b) { return b.image == watched; });
    if (button == captionButtons_.end() || !button->image->isEnabled())
        return false;
    const auto show = [&button](TButtonState state) {
        button->image->setPixmap(CaptionButtonPicture(button->glyph, state));
    };
    switch (event->type()) {
    case QEvent::Enter:
        show(TButtonState::Hover);
        return false;
    case QEvent::Leave:
        show(TButtonState::Normal);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            show(TButtonState::Pressed);
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool inside = button->image->rect().contains(mouse->position().toPoint());
        show(inside ? TButtonState::Hover : TButtonState::Normal);
        if (inside && mouse->button() == Qt::LeftButton)
            (this->*(button->click))();
        return true;
    }
    default:
        return false;
    }
}

bool TfaceForm::handleEdgeResize(QEvent* event) {
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::Edges edges = HitTest(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseButtonPress)
        return edges && mouse->button() == Qt::LeftButton && windowHandle()->startSystemResize(edges);
    if (mouse->buttons() != Qt::NoButton)
        return false;
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        windowHandle()->setCursor(Qt::SizeFDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        windowHandle()->setCursor(Qt::SizeBDiagCursor);
    else if (edges == Qt::LeftEdge || edges == Qt::RightEdge)
        windowHandle()->setCursor(Qt::SizeHorCursor);
    else if (edges)
        windowHandle()->setCursor(Qt::SizeVerCursor);
    else
        windowHandle()->unsetCursor();
    return false;
}

void TfaceForm::ImageTopMouseDown(QPoint global, Qt::MouseButton button) {
    // The window system moves the window itself where it can: Wayland lets no window place itself,
    // and an X11 window manager then also snaps and tiles it. Only where it declines does the frame
    // follow the pointer on its own.
    if (button == Qt::LeftButton && StartSystemMove())
        return;
    dragging_ = true;
    cursorLast_ = global;
}

bool TfaceForm::StartSystemMove() {
    return windowHandle() && windowHandle()->startSystemMove();
}

void TfaceForm::ImageTopMouseMove(QPoint global) {
    if (!dragging_)
        return;
    move(pos() + (global - cursorLast_));
    cursorLast_ = global;
}

void TfaceForm::ImageTopMouseUp() {
    dragging_ = false;
}

void TfaceForm::ImageTopDblClick() {
    if (canResize_) {
        setWindowState(isMaximized() ? windowState() & ~Qt::WindowMaximized
                                     : windowState() | Qt::WindowMaximized);
    }
}

void TfaceForm::ImageCloseClick() {
    close();
}

void TfaceForm::ImageMinClick() {
    showMinimized();
}

void TfaceForm::ImageMaxClick() {
    showMaximized();
}

void TfaceForm::ImageNormalClick() {
    showNormal();
}

void TfaceForm::ImageIconClick() {
    MainMenu->popup(QCursor::pos() + QPoint(1, 1));
}

void TfaceForm::PopupMenuUnderIcon() {
    MainMenu->popup(ImageIcon->mapToGlobal(QPoint(0, ImageIcon->height())));
    MainMenu->setActiveAction(MainMenu->actions().value(0));
}

void TfaceForm::ImageIconDblClick() {
    close();
}

void TfaceForm::A1Click() {
    ShowAbout();
}

void TfaceForm::U1Click() {
    if (CheckForUpdates)
        CheckForUpdates();
}

void TfaceForm::X1Click() {
    close();
}

void TfaceForm::HostModeSwitching(QObject*) {
    // The window stays mapped through the switch: a window shown anew is placed anew on Wayland. The
    // switch runs to its end before anything paints, and the reveal then starts from nothing.
    revealing_ = false;
}

void TfaceForm::HostModeSwitched(QObject*, QPoint& change) {
    // Hiding the window takes the focus from it; the player finds it where it was, on the switch's
    // button when the keyboard pressed it.
    const QPointer<QWidget> focused = focusWidget();
    frmPet_->hide();
    PanelBkGnd->resize(PanelBkGnd->width(), PanelBkGnd->height() + change.y());
    resize(width(), PanelBkGnd->height() + chromeHeight);
    // Grown downwards, the frame may leave a small screen (a high scale factor): it moves up as far as
    // that needs.
    const int overflow = frameGeometry().bottom() - screen()->availableGeometry().bottom();
    if (overflow > 0)
        move(x(), std::max(screen()->availableGeometry().top(), y() - overflow));
    LabelCaption->setText(frmPet_->windowTitle());
    LabelCaption->adjustSize();
    FormResize();
    frmPet_->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    revealFromCentre();
}

void TfaceForm::revealFromCentre() {
    activateWindow();
    raise();
    // A Wayland compositor shows the whole window whatever its mask (the mask only bounds where the
    // pointer reaches it), so the reveal would not be seen there; and what the window paints while
    // partly masked stays black on the screen after the mask is gone, however often it repaints.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Nothing shows until the frame's first picture after the switch is painted; from the next frame
    // on the reveal grows with the time since then, one step per frame the window draws.
    showRevealed(0.0);
    revealing_ = true;
    revealPainted_ = false;
    revealClock_.invalidate();
    if (windowHandle())
        windowHandle()->requestUpdate();
}

void TfaceForm::stepReveal() {
    if (!revealing_)
        return;
    if (revealPainted_ && !revealClock_.isValid())
        revealClock_.start();
    const double fraction =
        revealClock_.isValid() ? static_cast<double>(revealClock_.elapsed()) / revealMilliseconds : 0.0;
    if (fraction >= 1.0) {
        revealing_ = false;
        uncover(QRegion());
        return;
    }
    showRevealed(fraction);
    windowHandle()->requestUpdate();
}

bool TfaceForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint) {
        if (revealing_)
            revealPainted_ = true;
        if (!bannerStarted_) {
            // The browser engine takes a while to start: the player sees the frame first. The banner
            // starts once this first picture has gone to the screen.
            bannerStarted_ = true;
            QTimer::singleShot(0, this, [this] {
                if (StartBanner)
                    StartBanner();
            });
        }
    }
    return handled;
}

void TfaceForm::showRevealed(double fraction) {
    QRect shown(QPoint(), QSize(std::max(1, static_cast<int>(width() * fraction)),
                                std::max(1, static_cast<int>(height() * fraction))));
    shown.moveCenter(rect().center());
    uncover(shown);
}

void TfaceForm::uncover(const QRegion& shown) {
    // What a larger mask uncovers is repainted here rather than left to the window system: an X11
    // server asks for it with an expose event, but a Wayland compositor never does (there the mask
    // only bounds where the pointer reaches the window) and may go on showing what it last received
    // there, from before the switch's resize.
    const QRegion before = mask().isEmpty() ? QRegion(rect()) : mask();
    if (shown.isEmpty())
        clearMask();
    else
        setMask(shown);
    update((shown.isEmpty() ? QRegion(rect()) : shown) - before);
}
