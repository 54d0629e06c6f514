#include "catalogue/message_boxes.h"
#include "ui/shell/banner.h"
#include "ui/shell/face_form.h"
#include "ui/shell/tests/online_fixture.h"
#include "ui/shell/tests/shell_fixture.h"
#include "ui/shell/web_browser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QOpenGLContext>
#include <QPlatformSurfaceEvent>
#include <QTest>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int browserTimeout = 30000;

QByteArray advertising(const char* version) {
    return QByteArray(R"({"version": ")") + version + R"(", "groups": []})";
}

// The banner picture of a browser's document: its address and, once loaded, its width.
QVariantList bannerPicture(TWebBrowser* browser) {
    return RunScript(browser,
                     QStringLiteral("document.images.length ? [document.images[0].getAttribute('src'), "
                                    "document.images[0].naturalWidth] : []"))
        .toList();
}

// Every load a browser ends, and how, from when the log is made: a stopped load is one that was refused
// before it began.
class TLoadLog : public QObject {
  public:
    explicit TLoadLog(TWebBrowser* browser) {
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

int clicksCounted(TWebBrowser* browser) {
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
        const QString localPicture = online.programFolder.filePath(QStringLiteral("bar.gif"));
        QVERIFY(QFile::copy(QStringLiteral(BANNER_PICTURE), localPicture));

        rig.banner.StartBanner();
        TWebBrowser* first = rig.banner.dispWeb;
        TWebBrowser* second = rig.banner.operateWeb;
        QCOMPARE(first->geometry(), QRect(-2, -2, 500, 100));
        QCOMPARE(second->geometry(), QRect(-2, 114, 65, 65));
        // Tab reaches the browser in sight only.
        QVERIFY(first->isEnabled());
        QVERIFY(!second->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(rig.banner.dispWeb, second, browserTimeout);
        QCOMPARE(second->url().toString(),
                 online.server.Url() + QStringLiteral("/halden/ads/ads.php?pid=1001&curversion=1.2.3"));
        QCOMPARE(second->geometry(), QRect(-2, -2, 600, 100));
        QCOMPARE(first->geometry(), QRect(-2, 114, 500, 100));
        QVERIFY(second->isEnabled());
        QVERIFY(!first->isEnabled());
        QCOMPARE(online.config.boxes.size(), std::size_t(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(online.config.boxes[0].text, std::string(UpdateQuestion));
            QCOMPARE(online.config.boxes[0].flags, ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION);
            QVERIFY(rig.banner.UpdateAsked);
        }
        // The banner page went to the browser that now probes.
        QVERIFY(RunScript(first, QStringLiteral("document.body.innerHTML"))
                    .toString()
                    .contains(ProductPageAddress()));

        // A page without a version element in the visible browser brings the banner back and probes
        // again; the roles exchange again, but the question is not repeated.
        second->Navigate(ProductPageAddress());
        QTRY_COMPARE_WITH_TIMEOUT(rig.banner.dispWeb, first, browserTimeout);
        QVERIFY(first->url().toString().contains(QLatin1String("/halden/ads/ads.php")));
        QCOMPARE(online.config.boxes.size(), std::size_t(asked ? 1 : 0));
        // The banner came back into what was a server's page, local picture and all.
        QTRY_COMPARE_WITH_TIMEOUT(bannerPicture(second),
                                  (QVariantList{QStringLiteral("file://") + localPicture, 468}),
                                  browserTimeout);
    }

    void withoutServerTheBannerStaysAndNothingIsSaid() {
        TStandInServer server(advertising("9.9.9"));
        const QString gone = server.Url();
        server.Stop();
        TShellFixture config(OnlineConfig(gone));
        QTemporaryDir programFolder;
        TBannerRig rig(programFolder.path());

        rig.banner.StartBanner();
        TWebBrowser* display = rig.banner.dispWeb;
        rig.watchProbe();
        QTRY_COMPARE_WITH_TIMEOUT(rig.probes, 1, browserTimeout);
        QCOMPARE(rig.banner.dispWeb, display);
        QVERIFY(config.boxes.empty());
        QVERIFY(!rig.banner.UpdateAsked);
        QCOMPARE(bannerPicture(display).value(0).toString(), ServerBannerPictureAddress());
    }

    void bannerPictureIsTheLocalFileWhenThereIsOne_data() {
        QTest::addColumn<bool>("local");
        QTest::newRow("bar.gif beside the program") << true;
        QTest::newRow("none beside the program") << false;
    }

    void bannerPictureIsTheLocalFileWhenThereIsOne() {
        QFETCH(bool, local);
        TServedBanner online(advertising("1.2.3"));
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        const QString localPicture = online.programFolder.filePath(QStringLiteral("bar.gif"));
        if (local)
            QVERIFY(QFile::copy(QStringLiteral(BANNER_PICTURE), localPicture));

        const QString expected =
            local ? QStringLiteral("file://") + localPicture : ServerBannerPictureAddress();
        QCOMPARE(rig.banner.BannerPictureAddress(), expected);
        QVERIFY(expected.startsWith(local ? QLatin1String("file:///") : QLatin1String("http://")));

        rig.banner.StartBanner();
        TWebBrowser* banner = rig.banner.dispWeb;
        // The picture is shown, not only named: the engine refuses local files in pages from elsewhere.
        QTRY_COMPARE_WITH_TIMEOUT(bannerPicture(banner), (QVariantList{expected, 468}), browserTimeout);
    }

    void bannerLinkOpensTheProductPageInTheUsersBrowser() {
        TShellFixture config(OnlineConfig(QStringLiteral("http://127.0.0.1:9")));
        QTemporaryDir programFolder;
        QVERIFY(
            QFile::copy(QStringLiteral(BANNER_PICTURE), programFolder.filePath(QStringLiteral("bar.gif"))));
        TBannerRig rig(programFolder.path());
        TDesktopRecorder desktop;

        rig.banner.StartBanner();
        TWebBrowser* banner = rig.banner.dispWeb;
        QTRY_COMPARE_WITH_TIMEOUT(bannerPicture(banner).value(1).toInt(), 468, browserTimeout);
        const QString shown = banner->url().toString();

        QWidget* surface = banner->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(200, 30));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened, QList<QUrl>{QUrl(ProductPageAddress())}, browserTimeout);
        QCOMPARE(banner->url().toString(), shown);

        // A script of the page, without the player's click, opens nothing: the player's next click
        // is the only thing that reaches the desktop.
        QCOMPARE(
            RunScript(banner, QStringLiteral("window.open('http://127.0.0.1:9/elsewhere', '_blank'); 1")),
            QVariant(1));
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(200, 30));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.opened.size(), 2, browserTimeout);
        QCOMPARE(desktop.opened, (QList<QUrl>{QUrl(ProductPageAddress()), QUrl(ProductPageAddress())}));
    }

    // The banner's browsers join the frame without the frame's window being made anew: its native
    // surface, made for the browsers from the start, is never destroyed while the frame is shown.
    void theFramesWindowIsCreatedOnce() {
        TShellFixture fixture(QStringLiteral("[SYSTEM]\nserver=http://127.0.0.1:9\n"));
        TfaceForm frame;
        InstallOnlineServices(frame);
        frame.show();
        QWindow* window = frame.windowHandle();
        QVERIFY(window);
        const QPlatformWindow* native = window->handle();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && QOpenGLContext::globalShareContext())
            QCOMPARE(window->surfaceType(), QSurface::OpenGLSurface);
        TSurfaceWatch surfaces(window);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* banner = frame.PanelBrowser->findChild<TBanner*>();
        QVERIFY(banner);
        QTRY_VERIFY_WITH_TIMEOUT(banner->dispWeb && banner->ProbeLoads == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!banner->dispWeb->findChildren<QWidget*>().isEmpty(), 30000);
        QTest::qWait(200);
        QCOMPARE(surfaces.destroyed, 0);
        QCOMPARE(frame.windowHandle(), window);
        QCOMPARE(window->handle(), native);
        frame.close();
    }

    // Every scheme by every route a page has: only http and https addresses reach the desktop, and only
    // through a new window the player asked for; the strip itself never leaves the advertisement.
    void onlyWebAddressesLeaveTheProgram() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("schemes")});
        QVERIFY(!online.server.Url().isEmpty());
        TDesktopRecorder desktop;
        QVERIFY(online.rig.ShowAdvertisement());
        TWebBrowser* ad = online.rig.banner.dispWeb;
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
        TWebBrowser* ad = online.rig.banner.dispWeb;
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

        // The question before leaving a page the player has clicked: the program leaves anyway. (The
        // product page is then replaced by the banner at once, so its load is what shows it was left.)
        const QUrl productPage(ProductPageAddress());
        ad->Navigate(productPage.toString());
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
        rig.banner.StartBanner();
        TWebBrowser* second = rig.banner.operateWeb;
        const TLoadLog loads(second);
        QTRY_COMPARE_WITH_TIMEOUT(rig.banner.dispWeb, second, browserTimeout);
        const QUrl ad = second->url();
        QVERIFY(ad.path().endsWith(QLatin1String("/ads.php")));
        // A mark in the document shows that it is still the one shown, not a fresh copy of it.
        QCOMPARE(RunScript(second, QStringLiteral("window.shown = 'first'; 1")), QVariant(1));
        // Each page tries its move within half a second.
        QTest::qWait(1500);
        QCOMPARE(rig.banner.dispWeb, second);
        QCOMPARE(second->url(), ad);
        QCOMPARE(RunScript(second, QStringLiteral("window.shown")), QVariant(QStringLiteral("first")));
        // A move the page tried while it was loading ends its load, not as a success but in place.
        QVERIFY(loads.Succeeded(ad) <= 1);
        QCOMPARE(loads.Succeeded(QUrl(ProductPageAddress())), 0);
        QCOMPARE(rig.banner.ProbeLoads, 1);
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/ads/ads.php")), 1);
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
        rig.banner.StartBanner();
        TWebBrowser* display = rig.banner.dispWeb;
        TWebBrowser* second = rig.banner.operateWeb;
        rig.watchProbe();
        QTRY_COMPARE_WITH_TIMEOUT(rig.probes, 1, browserTimeout);
        QCOMPARE(rig.banner.dispWeb, shown ? second : display);
        QCOMPARE(online.server.Requests(QStringLiteral("/halden/ads/ads.php")),
                 shown ? redirects + 1 : redirects);
        if (shown)
            QCOMPARE(second->url().query(), QStringLiteral("curversion=1.2.3&hop=5"));
    }

    // One click does not let a script reach the desktop later: the empty window it opens at the click
    // is never made, so the address it gives that window a second later goes nowhere.
    void onlyTheAddressKnownAtTheClickLeaves() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("late-open")});
        QVERIFY(!online.server.Url().isEmpty());
        TDesktopRecorder desktop;
        QVERIFY(online.rig.ShowAdvertisement());
        TWebBrowser* ad = online.rig.banner.dispWeb;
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

    // An advertisement that tries to leave the strip stays where it is; a strip that keeps losing its
    // page is probed only a few times, after which the banner stays.
    void theStripCannotBeMovedInALoop() {
        TServedBanner online(advertising("1.2.3"), {QStringLiteral("--ads"), QStringLiteral("leaves")});
        QVERIFY(!online.server.Url().isEmpty());
        TBannerRig& rig = online.rig;
        rig.banner.StartBanner();
        TWebBrowser* second = rig.banner.operateWeb;
        const TLoadLog firstLoads(rig.banner.dispWeb);
        const TLoadLog secondLoads(second);
        const QUrl productPage(ProductPageAddress());

        QTRY_COMPARE_WITH_TIMEOUT(rig.banner.dispWeb, second, browserTimeout);
        // The page's own timer tries to leave for the product page after half a second: that load is
        // stopped before it starts, and the advertisement stays.
        QTRY_COMPARE_WITH_TIMEOUT(secondLoads.Ended(productPage), 1, browserTimeout);
        QCOMPARE(secondLoads.LastEnd(productPage), QWebEngineLoadingInfo::LoadStoppedStatus);
        QVERIFY(second->url().path().endsWith(QLatin1String("/ads.php")));
        QCOMPARE(rig.banner.dispWeb, second);
        QCOMPARE(rig.banner.ProbeLoads, 1);

        // The program itself moves the strip away again and again: the probe runs a bounded number of
        // times, then the banner stays in the strip.
        for (int round = 0; round < MaxProbeLoads + 2; ++round) {
            TWebBrowser* shown = rig.banner.dispWeb;
            const TLoadLog& loads = shown == second ? secondLoads : firstLoads;
            const int probes = rig.banner.ProbeLoads;
            const QUrl blank =
                QUrl::fromLocalFile(QDir(online.programFolder.path()).absolutePath() + QLatin1Char('/'));
            const auto blanksBefore = loads.Ended(blank);
            shown->Navigate(ProductPageAddress());
            if (probes < MaxProbeLoads) {
                QTRY_VERIFY_WITH_TIMEOUT(rig.banner.dispWeb != shown, browserTimeout);
                QCOMPARE(rig.banner.ProbeLoads, probes + 1);
            } else {
                // The banner is written into the blank page that follows the product page; whether the
                // probe starts again is settled in the same step.
                QTRY_VERIFY_WITH_TIMEOUT(loads.Ended(blank) > blanksBefore, browserTimeout);
                QTRY_COMPARE_WITH_TIMEOUT(bannerPicture(shown).value(0).toString(),
                                          ServerBannerPictureAddress(), browserTimeout);
                QCOMPARE(rig.banner.ProbeLoads, probes);
                QVERIFY(!rig.banner.operateWeb->page()->isLoading());
                QCOMPARE(rig.banner.dispWeb, shown);
            }
        }
        QCOMPARE(rig.banner.ProbeLoads, MaxProbeLoads);
    }
};

int main(int argc, char* argv[]) {
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    TOnlineBannerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "online_banner_test.moc"
