// The skinned frame: the one window the player sees. It draws its own caption band, borders and
// caption buttons, moves when its caption is dragged, and hosts the main analysis window in its
// background panel, following the main window's mode switches.
#pragma once

#include "ui/shell/skin.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class TFrmPet;

// The window decoration the frame was designed with; it decides which caption buttons exist and
// whether the edges resize the frame.
enum class TBorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };

struct TBorderIcons {
    bool systemMenu = true;
    bool minimize = true;
    bool maximize = false;
};

struct TFaceDesign {
    TBorderStyle borderStyle = TBorderStyle::Single;
    TBorderIcons borderIcons;
};

struct TCaptionButtons {
    bool closeShown = false;
    bool maxShown = false;
    bool minShown = false;
    bool iconShown = false;
};

// Which caption buttons and whether the icon a frame of this design shows.
TCaptionButtons CaptionButtonsFor(const TFaceDesign& design);

// The edges a point at `client` of a frame of `outer` size resizes: 5 pixels at the left and top,
// 4 at the right and bottom. No edges means the ordinary handling of the point.
Qt::Edges FrameHitTest(QPoint client, QSize outer);

// The keys that open the frame's menu, as they open a window's own menu.
inline const QKeySequence MenuKeys[2] = {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::Key_F10)};

// The frame's size limits: the user and the program can make it no smaller and no larger.
inline constexpr QSize MinFrameSize(300, 200);
inline constexpr QSize MaxFrameSize(800, 640);

class TfaceForm : public QWidget {
    Q_OBJECT

  public:
    explicit TfaceForm(const TFaceDesign& design = {});
    ~TfaceForm() override;

    // The online services plug in here: the banner starts after the first paint, and "檢查更新(&U)..."
    // opens the update dialog. Unset, they do nothing.
    std::function<void()> StartBanner;
    std::function<void()> CheckForUpdates;

    void SetCanResize(bool value);
    bool GetcanResize() const { return canResize_; }
    void SetBorderIcons();

    // The edges a press at the screen point `global` resizes; none unless the frame may be resized
    // and is in its normal state.
    Qt::Edges HitTest(QPoint global) const;

    TFrmPet* FrmPet() const { return frmPet_; }
    bool IsDragging() const { return dragging_; }

    // Children, in creation order: that is also their stacking order from back to front.
    QLabel* ImageActiveTop;
    QLabel* ImageDeactiveTop;
    QLabel* ImageRightTopDeactive;
    QLabel* ImageRightTopActive;
    QLabel* ImageLeftTopDeactive;
    QLabel* ImageLeftTopActive;
    QLabel* ImageLeftTop;
    QLabel* ImageRightTop;
    QLabel* ImageLeft;
    QLabel* ImageRight;
    QLabel* ImageBottom;
    QLabel* LabelCaption;
    QLabel* ImageIcon;
    QLabel* ImageMax;
    QLabel* ImageMin;
    QLabel* ImageNormal;
    QLabel* ImageClose;
    QLabel* ImageLeftBottom;
    QLabel* ImageRightBottom;
    QFrame* PanelBkGnd;
    QFrame* PanelBrowser;
    QMenu* MainMenu;
    QAction* A1;
    QAction* N1;
    QAction* X1;
    QAction* U1;
    QAction* N2;

    void FormResize();
    void ImageTopDblClick();
    void ImageCloseClick();
    void ImageMinClick();
    void ImageMaxClick();
    void ImageNormalClick();
    void ImageIconClick();
    void ImageIconDblClick();
    // The icon's menu opened by Alt+Space or F10.
    void PopupMenuUnderIcon();
    void A1Click();
    void U1Click();
    void X1Click();

  protected:
    // Asks the window system to move the frame with the pointer; false where it will not.
    virtual bool StartSystemMove();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    struct TCaptionButton {
        QLabel* image;
        TCaptionGlyph glyph;
        void (TfaceForm::*click)();
    };

    void CreateControls();
    void FormCreate();
    void FormShow();
    void DockMainWindow();
    void ApplyFaceLayout();
    void HostModeSwitching(QObject* sender);
    void HostModeSwitched(QObject* sender, QPoint& change);
    void ImageTopMouseDown(QPoint global, Qt::MouseButton button);
    void ImageTopMouseMove(QPoint global);
    void ImageTopMouseUp();

    QLabel* addImage(const char* name, const QPixmap& picture);
    bool handleCaptionButton(QObject* watched, QEvent* event);
    bool handleEdgeResize(QEvent* event);
    void showActiveLook(bool active);
    // The platform's reveal: the frame grows outward from its centre, driven by the window's frames.
    void revealFromCentre();
    void stepReveal();
    void showRevealed(double fraction);
    // Masks the frame to `shown` (nothing: unmasks it) and repaints what that uncovers.
    void uncover(const QRegion& shown);

    TFaceDesign design_;
    bool canResize_ = false;
    bool dragging_ = false;
    QPoint cursorLast_;
    bool closeShown_ = false;
    bool maxShown_ = false;
    bool minShown_ = false;
    bool bannerStarted_ = false;

    TFrmPet* frmPet_ = nullptr; // a child of PanelBkGnd
    std::array<TCaptionButton, 4> captionButtons_{};
    // A click on the icon waits out the double-click time, since a double click closes instead.
    QTimer* iconClickTimer_ = nullptr;
    bool revealing_ = false;
    bool revealPainted_ = false; // the frame has been painted since the reveal began
    QElapsedTimer revealClock_;  // started at the first frame after that painting
    QPointer<QWindow> filteredWindow_;
};
