#include "ui/shell/banner.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/versions.h"
#include "ui/shell/face_form.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/update_dialog.h"
#include "ui/shell/web_addresses.h"
#include "ui/shell/web_browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QUrl>

#include <utility>

namespace {

// Design places inside the 468 x 60 strip: the display browser overhangs it so that no page margin
// shows; the probe browser lies below it, out of sight.
const QRect displayPlace(-2, -2, 500, 100);
const QRect probePlace(-2, 114, 65, 65);
constexpr int exchangedDisplayWidth = 600;
constexpr int exchangedDisplayHeight = 100;

// The empty document the banner is written into belongs to the program's folder, since the browser
// engine shows a local picture only in a local document, never in "about:blank" or a server's page.
QUrl localBlankPage(const QString& programFolder) {
    return QUrl::fromLocalFile(QDir(programFolder).absolutePath() + QLatin1Char('/'));
}

} // namespace

QString ProductPageAddress() {
    return MakerServer() + QStringLiteral("/halden/product/pet/ostravo.htm");
}

QString ServerBannerPictureAddress() {
    return MakerServer() + QStringLiteral("/halden/product/pet/bar.gif");
}

QString AdvertisementAddress(const std::string& version) {
    return MakerServer() + QStringLiteral("/halden/ads/ads.php?pid=1001&curversion=") +
           QString::fromStdString(version);
}

QString BannerPage(const QString& pictureAddress) {
    // The page's own oncontextmenu keeps the browser's menu away from the banner.
    return QStringLiteral(
               R"(<html><body leftmargin="0" topmargin="0" oncontextmenu="return false;"><A href=")") +
           ProductPageAddress().toHtmlEscaped() +
           QStringLiteral(R"(" target="_blank" title="點擊察看最新發佈的計算器"><IMG src=")") +
           pictureAddress.toHtmlEscaped() + QStringLiteral(R"(" width="468" height="60" border="0">)") +
           QStringLiteral("</A></body></html>");
}

TBanner::TBanner(QWidget* strip, const QString& programFolder)
    : QObject(strip), strip_(strip), programFolder_(programFolder) {}

TBanner::~TBanner() {
    // Pages must go before the profile they were made from.
    delete dispWeb;
    delete operateWeb;
}

void TBanner::StartBanner() {
    if (dispWeb)
        return;
    profile_ = NewBrowserProfile(this);
    dispWeb = new TWebBrowser(profile_, strip_);
    dispWeb->setObjectName(QStringLiteral("dispWeb"));
    dispWeb->setGeometry(displayPlace);
    operateWeb = new TWebBrowser(profile_, strip_);
    operateWeb->setObjectName(QStringLiteral("operateWeb"));
    operateWeb->setGeometry(probePlace);
    dispWeb->OnDocumentComplete = [this](TWebBrowser* sender, const ostravo::TDocumentElements& document,
                                         const QString& address) {
        dispWebDocumentComplete(sender, document, address);
    };
    operateWeb->OnDocumentComplete = [this](TWebBrowser* sender, const ostravo::TDocumentElements& document,
                                            const QString& address) {
        operateWebDocumentComplete(sender, document, address);
    };
    dispWeb->show();
    operateWeb->show();
    keepProbeOutOfTabRound();
    dispWeb->setHtml(QString(), localBlankPage(programFolder_));
}

void TBanner::CheckForUpdates() {
    StartBanner(); // the menu may be used before the banner has started
    showUpdateDialog();
}

void TBanner::showUpdateDialog() {
    probing_ = false;
    updateDialogOpen_ = true;
    ShowUpdateDialog(operateWeb, ostravo::ConfigInfo().GetVersion());
    updateDialogOpen_ = false;
}

void TBanner::probe() {
    if (ProbeLoads >= MaxProbeLoads || updateDialogOpen_)
        return;
    ++ProbeLoads;
    probing_ = true;
    operateWeb->Navigate(AdvertisementAddress(ostravo::ConfigInfo().GetVersion()));
}

QString TBanner::BannerPictureAddress() const {
    const QString local = LocalBannerPicture(programFolder_);
    if (!local.isEmpty()) {
        // Percent-encoded, so that no character of the folder's name can end the page's attribute.
        return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()).toString(QUrl::FullyEncoded);
    }
    return ServerBannerPictureAddress();
}

void TBanner::dispWebDocumentComplete(TWebBrowser*, const ostravo::TDocumentElements& document,
                                      const QString& address) {
    // A page with a version element is the advertisement the probe made visible: leave it alone.
    if (!address.contains(QLatin1String("about:blank")) && ostravo::HasVersionElement(document))
        return;
    // Any other document is first replaced by the program's blank one, whose completion comes back here.
    if (QUrl(address) != localBlankPage(programFolder_)) {
        dispWeb->setHtml(QString(), localBlankPage(programFolder_));
        return;
    }
    dispWeb->WriteDocument(BannerPage(BannerPictureAddress()));
    probe();
}

void TBanner::operateWebDocumentComplete(TWebBrowser*, const ostravo::TDocumentElements& document,
                                         const QString&) {
    // Only the advertisement the banner asked for may take the strip: not a page the update dialog
    // left loading.
    if (!std::exchange(probing_, false))
        return;
    bool askedYes = false;
    try {
        const std::string serverVersion = ostravo::GetElementValue(document, "version");
        const std::string programVersion = ostravo::ConfigInfo().GetVersion();
        if (ostravo::CompareVersions(serverVersion, programVersion) > 0 && !UpdateAsked) {
            UpdateAsked = true;
            askedYes = ostravo::AskYesNo(UpdateQuestion);
        }
        exchangeRoles();
    } catch (const std::exception&) {
        // The advertisement could not be read (no server, no version element): the banner stays,
        // and the player is not troubled with it.
    }
    if (askedYes)
        showUpdateDialog();
}

void TBanner::exchangeRoles() {
    std::swap(dispWeb->OnDocumentComplete, operateWeb->OnDocumentComplete);
    std::swap(dispWeb, operateWeb);
    dispWeb->setGeometry(displayPlace.left(), displayPlace.top(), exchangedDisplayWidth,
                         exchangedDisplayHeight);
    operateWeb->move(probePlace.left(), probePlace.top());
    keepProbeOutOfTabRound();
}

void TBanner::keepProbeOutOfTabRound() {
    // The probe browser lies outside the strip's visible part: Tab must not land on what the player
    // cannot see. Disabled, it still loads and reads its pages.
    dispWeb->setEnabled(true);
    operateWeb->setEnabled(false);
}

void InstallOnlineServices(TfaceForm& frame) {
    auto* banner = new TBanner(frame.PanelBrowser, QCoreApplication::applicationDirPath());
    // On a desktop's window system with working OpenGL (the application's shared context exists only
    // then) the browsers draw through OpenGL. Joining a window made for raster drawing, the first of
    // them would have the frame's native window made anew, a second window on the desktop; an OpenGL
    // widget, hidden, has the window made for OpenGL from the start. Other platforms, such as the
    // offscreen one, draw widgets without OpenGL and keep their raster window.
    const QString platform = QGuiApplication::platformName();
    if ((platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) &&
        QOpenGLContext::globalShareContext()) {
        (new QOpenGLWidget(frame.PanelBrowser))->hide();
    }
    frame.StartBanner = [banner] { banner->StartBanner(); };
    frame.CheckForUpdates = [banner] { banner->CheckForUpdates(); };
}
