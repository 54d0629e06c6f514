#include "ui/shell/banner.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/versions.h"
#include "ui/shell/browser_plugin.h"
#include "ui/shell/face_form.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/program_paths.h"
#include "ui/shell/update_dialog.h"
#include "ui/shell/web_addresses.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLibrary>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>

#include <utility>

#include <unistd.h> // geteuid

namespace {

// Design places inside the 468 x 60 strip: the advertisement overhangs it so that no page margin
// shows; while it loads it lies below the strip, out of sight.
const QRect bannerPlace(0, 0, 468, 60);
const QRect advertisementPlace(-2, -2, 600, 100);
const QRect loadingPlace(-2, 114, 65, 65);

// The server's banner picture is small; a bigger answer is not shown.
constexpr qint64 maxPictureBytes = 1024 * 1024;

// A new browser from the browser plugin, which is loaded on first use: beside the program (a build
// folder), else where the package installs it beside the program's folder. Null when there is none.
QWidget* newBrowser(QWidget* parent) {
    static const auto create = [] {
        const QDir program(QCoreApplication::applicationDirPath());
        for (const QString& folder :
             {program.path(), program.filePath(QStringLiteral(OSTRAVO_BROWSER_PLUGIN_DIR))}) {
            QLibrary plugin(QDir(folder).filePath(QStringLiteral("ostravo-browser")));
            // Loaded after the application object, the engine's library warns that it should have
            // been set up before it; the program sets it up itself (OstravoNewBrowser), so the
            // player's terminal is spared the warning.
            const QtMessageHandler passOn =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            const auto entry = reinterpret_cast<TNewBrowser>(plugin.resolve(NewBrowserEntry));
            qInstallMessageHandler(passOn);
            if (entry)
                return entry;
        }
        qWarning("ostravo: the browser plugin (ostravo-browser.so) is missing: no advertisement is shown");
        return TNewBrowser(nullptr);
    }();
    return create ? create(parent, &OpenWebAddress) : nullptr;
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

TBanner::TBanner(QWidget* strip, const QString& programFolder)
    : QObject(strip), BannerPicture(new QLabel(strip)), StatusLine(new QLabel(strip)),
      Probe(new TPageFetch(this)), strip_(strip), programFolder_(programFolder) {
    BannerPicture->setObjectName(QStringLiteral("BannerPicture"));
    BannerPicture->setGeometry(bannerPlace);
    BannerPicture->setToolTip(tr(BannerTitle));
    BannerPicture->setCursor(Qt::PointingHandCursor);
    BannerPicture->installEventFilter(this);
    BannerPicture->hide();
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setGeometry(0, 40, 468, 20);
    StatusLine->setAutoFillBackground(true);
    StatusLine->setTextFormat(Qt::PlainText);
    StatusLine->hide();
    Probe->OnRead = [this](const std::optional<ostravo::TDocumentElements>& page, const QUrl&) {
        operateWebDocumentComplete(page);
    };
}

TBanner::~TBanner() {
    // Pages must go before the profile they were made from.
    delete dispWeb;
    delete discarded_;
}

bool TBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BannerPicture && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openProductPage();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TBanner::openProductPage() {
    if (OpenWebAddress(ProductPageAddress())) {
        StatusLine->hide();
        return;
    }
    StatusLine->setText(tr(NoWebOpenerText) + ProductPageAddress());
    StatusLine->show();
    StatusLine->raise();
}

void TBanner::StartBanner() {
    if (std::exchange(started_, true))
        return;
    const QString local = LocalBannerPicture(programFolder_);
    if (local.isEmpty())
        loadServerPicture();
    else
        BannerPicture->setPixmap(QPixmap(local));
    BannerPicture->show();
    Probe->Fetch(AdvertisementAddress(ostravo::ConfigInfo().GetVersion()));
}

void TBanner::loadServerPicture() {
    pictureNetwork_ = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(ServerBannerPictureAddress())};
    request.setTransferTimeout(PageTransferTimeoutMs);
    QNetworkReply* reply = pictureNetwork_->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maxPictureBytes || total > maxPictureBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        QPixmap picture;
        if (reply->error() == QNetworkReply::NoError && picture.loadFromData(reply->readAll()))
            BannerPicture->setPixmap(picture);
    });
}

void TBanner::CheckForUpdates() {
    ShowUpdateDialog(ostravo::ConfigInfo().GetVersion());
}

void TBanner::operateWebDocumentComplete(const std::optional<ostravo::TDocumentElements>& page) {
    // No server, or no advertisement page on it: the banner stays and the player is not troubled.
    if (!page || !ostravo::HasVersionElement(*page))
        return;
    const std::string serverVersion = ostravo::GetElementValue(*page, "version");
    bool askedYes = false;
    if (ostravo::CompareVersions(serverVersion, ostravo::ConfigInfo().GetVersion()) > 0 && !UpdateAsked) {
        UpdateAsked = true;
        askedYes = ostravo::AskYesNo(tr(UpdateQuestion).toStdString());
    }
    showAdvertisement();
    if (askedYes)
        CheckForUpdates();
}

void TBanner::showAdvertisement() {
    if (dispWeb)
        return;
    dispWeb = newBrowser(strip_);
    if (!dispWeb)
        return;
    dispWeb->setObjectName(QStringLiteral("dispWeb"));
    // Loaded out of sight, and out of the Tab round, until it has shown itself whole.
    dispWeb->setGeometry(loadingPlace);
    dispWeb->setEnabled(false);
    dispWeb->show();
    // By name: the program itself does not link the browser engine.
    connect(dispWeb, SIGNAL(documentShown(bool)), this, SLOT(dispWebDocumentComplete(bool)));
    connect(dispWeb, SIGNAL(renderProcessTerminated(QWebEnginePage::RenderProcessTerminationStatus, int)),
            this, SLOT(showBannerPicture()));
    // The address goes out as it stands: a version text such as "1.0&x" is not escaped.
    dispWeb->setProperty("url",
                         QUrl(AdvertisementAddress(ostravo::ConfigInfo().GetVersion()), QUrl::TolerantMode));
}

void TBanner::dispWebDocumentComplete(bool succeeded) {
    if (advertisementShown_)
        return; // a move the page tried by itself ends in a refused load; the advertisement stays
    if (!succeeded) {
        showBannerPicture();
        return;
    }
    advertisementShown_ = true;
    dispWeb->setGeometry(advertisementPlace);
    dispWeb->setEnabled(true);
    BannerPicture->hide();
    StatusLine->hide();
}

void TBanner::showBannerPicture() {
    advertisementShown_ = false;
    if (dispWeb) {
        dispWeb->hide();
        // Gone once its own signal has returned.
        discarded_ = std::exchange(dispWeb, nullptr);
        discarded_->deleteLater();
    }
    BannerPicture->show();
}

void PrepareBrowserEngine() {
    // A 468 x 60 page needs no OpenGL: Qt Quick's software renderer and the engine's software
    // compositor draw it, so no GL driver is loaded (tens of megabytes, and a shader cache that a full
    // disk turns into a crash) and the frame's window stays as it was made when the page joins it.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // The engine still makes a GL context to share its pictures through; Mesa's shader cache for it
    // is not worth a file, and on a full disk writing its mapping raises SIGBUS.
    if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void InstallOnlineServices(TfaceForm& frame) {
    auto* banner = new TBanner(frame.PanelBrowser, QCoreApplication::applicationDirPath());
    frame.StartBanner = [banner] { banner->StartBanner(); };
    frame.CheckForUpdates = [banner] { banner->CheckForUpdates(); };
}
