#include "catalogue/message_boxes.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/page_fetch.h"
#include "ui/shell/tests/online_fixture.h"
#include "ui/shell/tests/shell_fixture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPlatformSurfaceEvent>
#include <QTest>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <signal.h> // kill

namespace {

constexpr int browserTimeout = 30000;

QByteArray advertising(const char* version) {
    return QByteArray(R"({"version": ")") + version + R"(", "groups": []})";
}

// What the strip shows as its banner: the picture and its width, once loaded.
int bannerPictureWidth(const TBanner& banner) {
    return banner.BannerPicture->pixmap().width();
}

// Every load a browser ends, and how, from when the log is made: a stopped load is one that was refused
// before it began.
class TLoadLog : public QObject {
  public:
    explicit TLoadLog(QWebEngineView* browser) {
        connect(browser->page(), &QWebEnginePage::loadingChanged, this,
                [this](const QWebEngineLoadingInfo& load) {
                    if (load.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                        ended.append({load.url(), load.status()});
                });
    }
    // How many loads of `address` have ended so far.
    qsizetype Ended(const QUrl& address) const {
        return std::count_if(ended.cbegin(), ended.cend(),
                             [&address](const auto& load) { return load.first == address; });
    }
    // How many loads of `address` have succeeded so far.
    qsizetype Succeeded(const QUrl& address) const {
        return std::count_if(ended.cbegin(), ended.cend(), [&address](const auto& load) {
            return load.first == address && load.second == QWebEngineLoadingInfo::LoadSucceededStatus;
        });
    }
    // How the last load of `address` ended.
    QWebEngineLoadingInfo::LoadStatus LastEnd(const QUrl& address) const {
        const auto last = std::find_if(ended.crbegin(), ended.crend(),
                                       [&address](const auto& load) { return load.first == address; });
        return last == ended.crend() ? QWebEngineLoadingInfo::LoadStartedStatus : last->second;
    }

    QList<std::pair<QUrl, QWebEngineLoadingInfo::LoadStatus>> ended;
};

// Stands in for the desktop's opener: records every address of any scheme a page could hand it.
class TDesktopRecorder : public QObject {
    Q_OBJECT
  public:
    TDesktopRecorder() {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~TDesktopRecorder() override {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }

  private:
    const QStringList schemes{"http", "https", "mailto", "file", "javascript", "data", "evilscheme"};
};

// Records and closes every modal window that opens while it lives.
struct TModalRecorder {
    QStringList seen;
    TModalDriver driver{[this](QWidget* modal) {
        seen << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                    modal->windowTitle();
        modal->close();
    }};
};

// The place of each scheme's column and each route's row in the stand-in server's "schemes" page.
const QStringList pageSchemes{"http", "https", "mailto", "file", "javascript", "data", "custom"};
const QStringList pageRoutes{"link", "form", "blank", "open"};

QPoint cellOf(const QString& scheme, const QString& route) {
    return {static_cast<int>(pageSchemes.indexOf(scheme)) * 20 + 9,
            static_cast<int>(pageRoutes.indexOf(route)) * 20 + 9};
}

int clicksCounted(QWebEngineView* browser) {
    return RunScript(browser, QStringLiteral("Number(document.body.dataset.clicks || 0)")).toInt();
}

// Counts the native surfaces a window loses: a window made anew loses its first one.
struct TSurfaceWatch : QObject {
    explicit TSurfaceWatch(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            ++destroyed;
        }
        return false;
    }

    int destroyed = 0;
};

} // namespace

class TOnlineBannerTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    // No server, or a server without the advertisement page: the picture stays, nothing is said, and
    // the browser engine is never started. (These run first: once a test has started the engine, its
    // processes stay for the life of the test program.)
    void withoutTheAdvertisementTheEngineNeverStarts_data() {
        QTest::addColumn<bool>("serverUp");
        QTest::newRow("no server") << false;
        QTest::newRow("a server without the page") << true;
    }
    void withoutTheAdvertisementTheEngineNeverStarts() {
        QFETCH(bool, serverUp);
        TStandInServer server(advertising("9.9.9"));
        QVERIFY(!server.Url().isEmpty());
        if (!serverUp)
            server.Stop();
        // The stand-in answers 404 for any path it does not know.
        TShellFixture config(
            OnlineConfig(serverUp ? server.Url() + QStringLiteral("/elsewhere") : server.Url()));
        QTemporaryDir programFolder;
        TBannerRig rig(programFolder.path());

        rig.watchProbe();
        rig.banner.StartBanner();
        QTRY_COMPARE_WITH_TIMEOUT(rig.probes, 1, browserTimeout);
        QTest::qWait(200);
        QVERIFY(!rig.banner.dispWeb);
        QVERIFY(rig.banner.BannerPicture->isVisible());
        QVERIFY(config.boxes.empty());
        QVERIFY(!rig.banner.UpdateAsked);
        QCOMPARE(BrowserEngineProcesses(), 0);
        QVERIFY(rig.strip.findChildren<QWebEngineView*>().isEmpty());
    }

    // The frame starts without the browser engine when no server answers: one native window, made
    // once, and no engine process.
    void theFrameStartsWithoutTheEngine() {
        TShellFixture fixture(QStringLiteral("[SYSTEM]\nserver=http://127.0.0.1:9\n"));
        TfaceForm frame;
        InstallOnlineServices(frame);
        frame.show();
        QWindow* window = frame.windowHandle();
        QVERIFY(window);
        const QPlatformWindow* native = window->handle();
        TSurfaceWatch surfaces(window);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* banner = frame.PanelBrowser->findChild<TBanner*>();
        QVERIFY(banner);
        QTRY_VERIFY_WITH_TIMEOUT(banner->BannerPicture->isVisible() && !banner->Probe->Busy(), 30000);
        QTest::qWait(200);
        QCOMPARE(surfaces.destroyed, 0);
        QCOMPARE(window->handle(), native);
        QVERIFY(!banner->dispWeb);
        QCOMPARE(BrowserEngineProcesses(), 0);
        frame.close();
    }

    void probeShowsTheAdvertisementAndAsksOnlyAboutANewerVersion_data() {
        QTest::addColumn<QByteArray>("serverVersion");
        QTest::addColumn<bool>("asked");
        QTest::newRow("newer") << QByteArray("1.2.4") << true;
        QTest::newRow("newer in the major part") << QByteArray("2.0.0") << true;
        QTest::newRow("equal") << QByteArray("1.02.003") << false;
        QTest::newRow("older") << QByteArray("1.2.2") << false;
        QTest::newRow("no version text") << QByteArray("soon") << false;
        // Versions are decimal: "0x10" is no 16, so this is no newer version than 1.2.3.
        QTest::newRow("hexadecimal part") << QByteArray("1.2.0x10") << false;
    }

    void probeShowsTheAdvertisementAndAsksOnlyAboutANewerVersion() {
        QFETCH(QByteArray, serverVersion);
        QFETCH(bool, asked);
        TServedBanner online(advertising(serverVersion.constData()));
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        QVERIFY(QFile::copy(QStringLiteral(BANNER_PICTURE),
                            online.programFolder.filePath(QStringLiteral("bar.gif"))));

        rig.banner.StartBanner();
        // The picture first, without the browser engine.
        QVERIFY(rig.banner.BannerPicture->isVisible());
        QCOMPARE(bannerPictureWidth(rig.banner), 468);
        QCOMPARE(rig.banner.BannerPicture->geometry(), QRect(0, 0, 468, 60));

        QTRY_VERIFY_WITH_TIMEOUT(rig.AdvertisementShown(), browserTimeout);
        auto* ad = qobject_cast<QWebEngineView*>(rig.banner.dispWeb);
        QVERIFY(ad);
        QCOMPARE(ad->url().toString(),
                 online.server.Url() + QStringLiteral("/halden/ads/ads.php?pid=1001&curversion=1.2.3"));
        QVERIFY(!rig.banner.BannerPicture->isVisible());
        QVERIFY(ad->isEnabled());
        QCOMPARE(online.config.boxes.size(), std::size_t(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(online.config.boxes[0].text, std::string(UpdateQuestion));
            QCOMPARE(online.config.boxes[0].flags, ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION);
            QVERIFY(rig.banner.UpdateAsked);
        }
        QVERIFY(BrowserEngineProcesses() > 0);

        // The page's own process ending (out of memory, say) gives the strip its picture back.
        const qint64 renderer = ad->page()->renderProcessPid();
        QVERIFY(renderer > 0);
        QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(rig.banner.BannerPicture->isVisible(), browserTimeout);
        QVERIFY(!rig.banner.dispWeb);
        QCOMPARE(bannerPictureWidth(rig.banner), 468);
    }

    void bannerPictureIsTheLocalFileWhenThereIsOne_data() {
        QTest::addColumn<bool>("local");
        QTest::newRow("bar.gif beside the program") << true;
        QTest::newRow("none beside the program") << false;
    }

    void bannerPictureIsTheLocalFileWhenThereIsOne() {
        QFETCH(bool, local);
        // The stand-in's own picture is the same file, so the local one is told apart by its size.
        TServedBanner online(advertising("1.2.3"));
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        if (local)
            QVERIFY(QImage(QStringLiteral(BANNER_PICTURE))
                        .scaled(100, 20)
                        .save(online.programFolder.filePath(QStringLiteral("bar.gif")), "PNG"));
        rig.banner.StartBanner();
        QTRY_COMPARE_WITH_TIMEOUT(bannerPictureWidth(rig.banner), local ? 100 : 468, browserTimeout);
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/product/pet/bar.gif")), local ? 0 : 1);
    }

    void bannerLinkOpensTheProductPageInTheUsersBrowser() {
        TShellFixture config(OnlineConfig(QStringLiteral("http://127.0.0.1:9")));
        QTemporaryDir programFolder;
        QVERIFY(
            QFile::copy(QStringLiteral(BANNER_PICTURE), programFolder.filePath(QStringLiteral("bar.gif"))));
        TBannerRig rig(programFolder.path());
        rig.banner.StartBanner();
        QCOMPARE(rig.banner.BannerPicture->toolTip(), QStringLiteral("點擊察看最新發佈的計算器"));
        {
            TDesktopRecorder desktop;
            QTest::mouseClick(rig.banner.BannerPicture, Qt::LeftButton, {}, QPoint(200, 30));
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl(ProductPageAddress())});
            QVERIFY(!rig.banner.StatusLine->isVisible());
        }
        // A desktop without a program that opens web addresses: the player is told, in the strip.
        QTemporaryDir noPrograms;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", noPrograms.path().toUtf8());
        QTest::mouseClick(rig.banner.BannerPicture, Qt::LeftButton, {}, QPoint(200, 30));
        qputenv("PATH", path);
        QVERIFY(rig.banner.StatusLine->isVisible());
        QCOMPARE(rig.banner.StatusLine->text(),
                 QStringLiteral("找不到開啟網頁的瀏覽器 (請安裝 xdg-utils): ") + ProductPageAddress());
    }

    // Every scheme by every route a page has: only http and https addresses reach the desktop, and only
    // through a new window the player asked for; the strip itself never leaves the advertisement.
    void onlyWebAddressesLeaveTheProgram() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("schemes")});
        QVERIFY(!online.server.Url().isEmpty());
        TDesktopRecorder desktop;
        QVERIFY(online.rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(online.rig.banner.dispWeb);
        QVERIFY(ad);
        const QUrl adAddress = ad->url();
        QWidget* surface = ad->focusProxy();
        QVERIFY(surface);
        const QUrl sentinel(QStringLiteral("http://127.0.0.1:9/http-target"));

        struct TRoute {
            QString cell; // the page's route whose element is clicked
            Qt::MouseButton button;
            bool counted;          // the page counts the click
            bool webAddressLeaves; // an http or https address reaches the desktop
        };
        const std::vector<std::pair<QString, TRoute>> routes = {
            {"link click", {"link", Qt::LeftButton, true, false}},
            {"form", {"form", Qt::LeftButton, true, false}},
            {"target _blank", {"blank", Qt::LeftButton, true, true}},
            {"window.open", {"open", Qt::LeftButton, true, true}},
            {"middle click", {"link", Qt::MiddleButton, false, true}},
            {"context menu", {"link", Qt::RightButton, false, false}},
        };
        QList<QUrl> expected;
        for (const auto& [routeName, route] : routes) {
            for (const QString& scheme : pageSchemes) {
                const QString what = routeName + QLatin1Char(' ') + scheme;
                const int before = clicksCounted(ad);
                QTest::mouseClick(surface, route.button, {}, cellOf(scheme, route.cell));
                if (route.counted)
                    QTRY_VERIFY2_WITH_TIMEOUT(clicksCounted(ad) > before, qPrintable(what), browserTimeout);
                if (route.webAddressLeaves &&
                    (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                    expected << QUrl(scheme == QLatin1String("http")
                                         ? sentinel.toString()
                                         : QStringLiteral("https://127.0.0.1:9/https-target"));
                // The player's next click opens the first address again: whatever this one would have
                // handed on has arrived by then.
                QTest::mouseClick(surface, Qt::LeftButton, {},
                                  cellOf(QStringLiteral("http"), QStringLiteral("blank")));
                expected << sentinel;
                QTRY_VERIFY2_WITH_TIMEOUT(desktop.opened.size() >= expected.size(), qPrintable(what),
                                          browserTimeout);
                QVERIFY2(
                    desktop.opened == expected,
                    qPrintable(what + QStringLiteral(": ") + QUrl::toStringList(desktop.opened).join(u' ')));
                QVERIFY2(ad->url() == adAddress,
                         qPrintable(what + QStringLiteral(": ") + ad->url().toString()));
                QVERIFY2(!QApplication::activePopupWidget(), qPrintable(what));
            }
        }
        QCOMPARE(online.rig.banner.dispWeb, ad);
        QVERIFY(online.rig.AdvertisementShown());
        QCOMPARE(
            RunScript(ad, QStringLiteral("document.title")).toString().contains(QLatin1String("javascript")),
            false);
    }

    // A page asks for every dialog it can; none opens, every permission is refused, and the program can
    // still leave the page.
    void pagesOpenNoDialogs() {
        TModalRecorder modals;
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("dialogs")});
        QVERIFY(!online.server.Url().isEmpty());
        QVERIFY(online.rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(online.rig.banner.dispWeb);
        QVERIFY(ad);
        // Only loads of the product page, which the test starts itself, are looked at.
        const TLoadLog adLoads(ad);
        // The page's script ran to its end: every alert came back at once, the questions answered no.
        QTRY_COMPARE_WITH_TIMEOUT(RunScript(ad, QStringLiteral("document.title")).toString(),
                                  QStringLiteral("dialogs done [false,null]"), browserTimeout);
        QCOMPARE(modals.seen, QStringList());
        // The picture behind a password has given up: nobody was asked for one.
        QTRY_COMPARE_WITH_TIMEOUT(RunScript(ad, QStringLiteral("document.images[0].complete && "
                                                               "document.images[0].naturalWidth === 0")),
                                  QVariant(true), browserTimeout);
        // Asked once, refused at once: the engine does not keep asking with empty credentials.
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/private/picture.gif")), 1);

        // Each permission the page asks for is refused at once, not left waiting for an answer.
        QCOMPARE(RunScript(ad, QStringLiteral(R"(window.refused = [];
            Notification.requestPermission().then(function (p) { refused.push('notifications ' + p); });
            navigator.geolocation.getCurrentPosition(function () { refused.push('location granted'); },
                function (e) { refused.push('location ' + e.code); });
            1)")),
                 QVariant(1));
        QTRY_COMPARE_WITH_TIMEOUT(
            RunScript(ad, QStringLiteral("refused.slice().sort().join(', ')")).toString(),
            QStringLiteral("location 1, notifications denied"), browserTimeout);

        // The file chooser, clicked by the player. A click that reaches the page before it takes input
        // is lost, so the player clicks until the page has seen one.
        QCOMPARE(
            RunScript(ad, QStringLiteral("window.chooserClicks = 0; document.getElementById('chooser')"
                                         ".addEventListener('click', function () { ++chooserClicks; }); 1")),
            QVariant(1));
        const auto chooserClicks = [ad] { return RunScript(ad, QStringLiteral("chooserClicks")).toInt(); };
        for (int click = 0; click < 10 && chooserClicks() == 0; ++click) {
            QTest::mouseClick(ad->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
            if (QTest::qWaitFor([&chooserClicks] { return chooserClicks() > 0; }, 3000))
                break;
        }
        QVERIFY(chooserClicks() > 0);

        // The question before leaving a page the player has clicked: the program leaves anyway.
        const QUrl productPage(ProductPageAddress());
        ad->load(productPage);
        QTRY_COMPARE_WITH_TIMEOUT(adLoads.Ended(productPage), 1, browserTimeout);
        QCOMPARE(adLoads.LastEnd(productPage), QWebEngineLoadingInfo::LoadSucceededStatus);
        QCOMPARE(modals.seen, QStringList());
    }

    // A page cannot move the strip by itself, not even by the routes the engine reports as redirects:
    // a meta refresh (in the page or inserted by a script), a Refresh header, location.href while the
    // page is parsed, location.replace in onload (all to the product page), location.reload() and
    // history.go(0). The advertisement is loaded once and stays.
    void aPageCannotMoveTheStrip_data() {
        QTest::addColumn<QString>("move");
        for (const char* move : {"meta", "script-meta", "header", "parse", "onload", "reload", "history"})
            QTest::newRow(move) << QString::fromLatin1(move);
    }
    void aPageCannotMoveTheStrip() {
        QFETCH(QString, move);
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), move});
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        QVERIFY(rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(rig.banner.dispWeb);
        QVERIFY(ad);
        const TLoadLog loads(ad);
        const QUrl address = ad->url();
        QVERIFY(address.path().endsWith(QLatin1String("/ads.php")));
        // A mark in the document shows that it is still the one shown, not a fresh copy of it.
        QCOMPARE(RunScript(ad, QStringLiteral("window.shown = 'first'; 1")), QVariant(1));
        // Each page tries its move within half a second.
        QTest::qWait(1500);
        QCOMPARE(rig.banner.dispWeb, ad);
        QVERIFY(rig.AdvertisementShown());
        QCOMPARE(ad->url(), address);
        QCOMPARE(RunScript(ad, QStringLiteral("window.shown")), QVariant(QStringLiteral("first")));
        QCOMPARE(loads.Succeeded(QUrl(ProductPageAddress())), 0);
        QCOMPARE(loads.Succeeded(address), 0);
        // Read once by the probe, loaded once by the browser.
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/ads/ads.php")), 2);
    }

    // The server may send the program's load of the advertisement on, up to five times; the sixth
    // redirect is refused and the banner stays.
    void theServerRedirectsTheProgramsLoadAFewTimes_data() {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<bool>("shown");
        QTest::newRow("five") << 5 << true;
        QTest::newRow("six") << 6 << false;
    }
    void theServerRedirectsTheProgramsLoadAFewTimes() {
        QFETCH(int, redirects);
        QFETCH(bool, shown);
        TServedBanner online(advertising("1.2.3"),
                             {QStringLiteral("--redirects"), QString::number(redirects)});
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        rig.watchProbe();
        rig.banner.StartBanner();
        QTRY_COMPARE_WITH_TIMEOUT(rig.probes, 1, browserTimeout);
        if (!shown) {
            QCOMPARE(online.server.Requests(QStringLiteral("/halden/ads/ads.php")), redirects);
            QVERIFY(!rig.banner.dispWeb);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(rig.AdvertisementShown(), browserTimeout);
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/ads/ads.php")), 2 * (redirects + 1));
        QCOMPARE(rig.banner.dispWeb->property("url").toUrl().query(),
                 QStringLiteral("curversion=1.2.3&hop=5"));
    }

    // One click does not let a script reach the desktop later: the empty window it opens at the click
    // is never made, so the address it gives that window a second later goes nowhere.
    void onlyTheAddressKnownAtTheClickLeaves() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("late-open")});
        QVERIFY(!online.server.Url().isEmpty());
        TDesktopRecorder desktop;
        QVERIFY(online.rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(online.rig.banner.dispWeb);
        QVERIFY(ad);
        const QUrl adAddress = ad->url();
        // A click that reaches the page before it takes input is lost: click until the page counts one.
        for (int click = 0; click < 10 && clicksCounted(ad) == 0; ++click) {
            QTest::mouseClick(ad->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
            if (QTest::qWaitFor([ad] { return clicksCounted(ad) > 0; }, 3000))
                break;
        }
        QVERIFY(clicksCounted(ad) > 0);
        QTest::qWait(2500);
        QCOMPARE(desktop.opened, QList<QUrl>());
        QCOMPARE(ad->url(), adAddress);
    }

    // A click on a colour input opens no colour picker: no dialog is shown, none is left open, and
    // the frame's own buttons keep working.
    void aColourInputOpensNoPicker() {
        TModalRecorder modals;
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("color")});
        QVERIFY(!online.server.Url().isEmpty());
        QVERIFY(online.rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(online.rig.banner.dispWeb);
        QVERIFY(ad);
        // A click that reaches the page before it takes input is lost: click until the page counts one.
        for (int click = 0; click < 10 && clicksCounted(ad) == 0; ++click) {
            QTest::mouseClick(ad->focusProxy(), Qt::LeftButton, {}, QPoint(100, 30));
            if (QTest::qWaitFor([ad] { return clicksCounted(ad) > 0; }, 3000))
                break;
        }
        QVERIFY(clicksCounted(ad) > 0);
        QTest::qWait(1500);
        QCOMPARE(modals.seen, QStringList());
        QVERIFY(!QApplication::activeModalWidget());
        const auto dialogs = ad->findChildren<QDialog*>();
        QVERIFY(std::none_of(dialogs.cbegin(), dialogs.cend(),
                             [](QDialog* dialog) { return dialog->isVisible(); }));
    }

    // An advertisement that tries to leave the strip after it is shown stays where it is.
    void anAdvertisementCannotLeaveLater() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("leaves")});
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        QVERIFY(rig.ShowAdvertisement());
        auto* ad = qobject_cast<QWebEngineView*>(rig.banner.dispWeb);
        QVERIFY(ad);
        const TLoadLog loads(ad);
        const QUrl productPage(ProductPageAddress());
        // The page's own timer tries to leave for the product page after half a second: that load is
        // stopped before it starts, and the advertisement stays.
        QTRY_COMPARE_WITH_TIMEOUT(loads.Ended(productPage), 1, browserTimeout);
        QCOMPARE(loads.LastEnd(productPage), QWebEngineLoadingInfo::LoadStoppedStatus);
        QVERIFY(ad->url().path().endsWith(QLatin1String("/ads.php")));
        QCOMPARE(rig.banner.dispWeb, ad);
        QVERIFY(rig.AdvertisementShown());
    }
};

int main(int argc, char* argv[]) {
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    TOnlineBannerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "online_banner_test.moc"
