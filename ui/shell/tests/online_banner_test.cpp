#include "banner.h"
#include "message_boxes.h"
#include "online_fixture.h"
#include "shell_fixture.h"
#include "web_browser.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace {

constexpr int browserTimeout = 30000;

QByteArray advertising(const char* version) {
    return QByteArray(R"({"version": ")") + version + R"(", "groups": []})";
}

QString configFor(const QString& server) {
    return QStringLiteral("[SYSTEM]\nversion=1.2.3\nserver=") + server + QStringLiteral("\n");
}

// The banner in a strip of its own, as the frame holds it.
struct TBannerRig {
    explicit TBannerRig(const QString& programFolder) : banner(&strip, programFolder) {
        strip.setGeometry(0, 0, 468, 60);
        strip.show();
    }
    ~TBannerRig() { strip.close(); }

    // Marks when the probe browser has read the page it was sent to.
    void watchProbe() {
        TWebBrowser::TDocumentComplete probe = banner.operateWeb->OnDocumentComplete;
        banner.operateWeb->OnDocumentComplete = [this, probe](TWebBrowser* sender,
                                                              const ostravo::TDocumentElements& document,
                                                              const QString& address) {
            probe(sender, document, address);
            ++probes;
        };
    }

    QWidget strip;
    TBanner banner;
    int probes = 0;
};

// The banner picture of a browser's document: its address and, once loaded, its width.
QVariantList bannerPicture(TWebBrowser* browser) {
    return RunScript(browser,
                     QStringLiteral("document.images.length ? [document.images[0].getAttribute('src'), "
                                    "document.images[0].naturalWidth] : []"))
        .toList();
}

// Records the addresses handed to the user's browser.
class TDesktopRecorder : public QObject {
    Q_OBJECT
  public:
    TDesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~TDesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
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
    }

    void probeShowsTheAdvertisementAndAsksOnlyAboutANewerVersion() {
        QFETCH(QByteArray, serverVersion);
        QFETCH(bool, asked);
        TStandInServer server(advertising(serverVersion.constData()));
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(configFor(server.Url()));
        QTemporaryDir programFolder;
        const QString localPicture = programFolder.filePath(QStringLiteral("bar.gif"));
        QVERIFY(QFile::copy(QStringLiteral(BANNER_PICTURE), localPicture));
        TBannerRig rig(programFolder.path());

        rig.banner.StartBanner();
        TWebBrowser* first = rig.banner.dispWeb;
        TWebBrowser* second = rig.banner.operateWeb;
        QCOMPARE(first->geometry(), QRect(-2, -2, 500, 100));
        QCOMPARE(second->geometry(), QRect(-2, 114, 65, 65));

        QTRY_COMPARE_WITH_TIMEOUT(rig.banner.dispWeb, second, browserTimeout);
        QCOMPARE(second->url().toString(),
                 server.Url() + QStringLiteral("/halden/ads/ads.php?pid=1001&curversion=1.2.3"));
        QCOMPARE(second->geometry(), QRect(-2, -2, 600, 100));
        QCOMPARE(first->geometry(), QRect(-2, 114, 500, 100));
        QCOMPARE(config.boxes.size(), std::size_t(asked ? 1 : 0));
        if (asked) {
            QCOMPARE(config.boxes[0].text, std::string(UpdateQuestion));
            QCOMPARE(config.boxes[0].flags, ostravo::MB_YESNO | ostravo::MB_ICONINFORMATION);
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
        QCOMPARE(config.boxes.size(), std::size_t(asked ? 1 : 0));
        // The banner came back into what was a server's page, local picture and all.
        QTRY_COMPARE_WITH_TIMEOUT(bannerPicture(second),
                                  (QVariantList{QStringLiteral("file://") + localPicture, 468}),
                                  browserTimeout);
    }

    void withoutServerTheBannerStaysAndNothingIsSaid() {
        TStandInServer server(advertising("9.9.9"));
        const QString gone = server.Url();
        server.Stop();
        TShellFixture config(configFor(gone));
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
        TStandInServer server(advertising("1.2.3"));
        QVERIFY(!server.Url().isEmpty());
        TShellFixture config(configFor(server.Url()));
        QTemporaryDir programFolder;
        const QString localPicture = programFolder.filePath(QStringLiteral("bar.gif"));
        if (local) {
            QVERIFY(QFile::copy(QStringLiteral(BANNER_PICTURE), localPicture));
        }
        TBannerRig rig(programFolder.path());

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
        TShellFixture config(configFor(QStringLiteral("http://127.0.0.1:9")));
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

        // A script of the page, without the player's click, opens nothing.
        RunScript(banner, QStringLiteral("window.open('http://127.0.0.1:9/elsewhere', '_blank'); true"));
        QTest::qWait(500);
        QCOMPARE(desktop.opened.size(), 1);
    }
};

int main(int argc, char* argv[]) {
    PrepareBrowserEngine();
    QApplication app(argc, argv);
    TOnlineBannerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "online_banner_test.moc"
