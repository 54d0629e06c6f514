/*
 * Checks the about box against the [SYSTEM] settings that the shell fixture writes. It covers the
 * version shown, the site and product page addresses, eliding a long address, and which addresses
 * a click may open. TBrowserRecorder takes over the desktop's URL handlers for the duration of a
 * test, so every open request is recorded and no real browser starts. Every test must end with no
 * top-level window visible.
 */
#include "catalogue/config.h"
#include "ui/shell/about_box.h"
#include "ui/shell/tests/shell_fixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QUrl>

#include <vector>

// Stands in for the player's browser: records every address the desktop is asked to open.
class TBrowserRecorder : public QObject {
    Q_OBJECT

  public:
    // Each scheme gets a handler, so requests for file:, javascript: or ftp: addresses are
    // recorded too, and a test can check that none is made.
    TBrowserRecorder() {
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Unsetting the handlers lets a later test install its own recorder without seeing this one's
    // requests.
    ~TBrowserRecorder() override {
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;

  public slots:
    // Addresses are kept in the order the clicks asked for them.
    void open(const QUrl& url) { opened << url.toString(); }

  private:
    static constexpr const char* schemes[] = {"http", "https", "file", "javascript", "ftp"};
};

class TAboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, so a box left open fails the test that left it.
    void cleanup() { QCOMPARE(VisibleTopLevelCount(), 0); }

    void showsVersionAndProductPage_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("productPage");
        // The expected built-in page is taken from the same constant the program uses, so this row
        // follows that constant if it changes.
        const QString builtInPage = QString::fromUtf8(ostravo::DefaultProductPageUrl);
        const QString builtInSite = QStringLiteral("http://www.quillard.example/");
        QTest::newRow("defaults") << ""
                                  << "Version 1.00.000" << builtInSite << builtInPage;
        // Each row's first column is one line placed under [SYSTEM] in config.ini. The row
        // "defaults" leaves the section empty.
        QTest::newRow("stored version") << "version=1.02.005"
                                        << "Version 1.02.005" << builtInSite << builtInPage;
        QTest::newRow("stored product page")
            << "update=https://pets.example.org/quillard/index.htm"
            << "Version 1.00.000" << builtInSite << "https://pets.example.org/quillard/index.htm";
        // A server setting moves both addresses: the site becomes the server itself, and the
        // product page becomes the server followed by "halden/product/pet/ostravo.htm".
        QTest::newRow("mirror server") << "server=http://127.0.0.1:8080/"
                                       << "Version 1.00.000"
                                       << "http://127.0.0.1:8080/"
                                       << "http://127.0.0.1:8080/halden/product/pet/ostravo.htm";
        // The markup must come back as literal characters, not as formatting.
        QTest::newRow("version with markup")
            << "version=1.00.003.<b><font color=red size=6>HTML</font></b>"
            << "Version 1.00.003.<b><font color=red size=6>HTML</font></b>" << builtInSite << builtInPage;
        // A file: server is not taken, and both addresses keep their built-in values.
        QTest::newRow("server that is no web address") << "server=file:///etc"
                                                       << "Version 1.00.000" << builtInSite << builtInPage;
    }

    void showsVersionAndProductPage() {
        QFETCH(QString, system);
        QFETCH(QString, version);
        QFETCH(QString, site);
        QFETCH(QString, productPage);
        // The fixture has to exist before the box is made, since the box reads config.ini when it
        // is constructed.
        TShellFixture fixture(QStringLiteral("[SYSTEM]\n") + system + QStringLiteral("\n"));
        TAboutBox box;
        QCOMPARE(box.Version->text(), version);
        QCOMPARE(box.ProductName->text(), QStringLiteral("Quillard"));
        QCOMPARE(box.Edit1->text(), site);
        // The whole address, or as much of it as the panel has room for.
        QCOMPARE(LinkAddress(box.Edit2), productPage);
        // Either the whole address shows, or a leading part of it followed by "…" (U+2026).
        QVERIFY(box.Edit2->text() == productPage || (box.Edit2->text().endsWith(QChar(0x2026)) &&
                                                     productPage.startsWith(box.Edit2->text().chopped(1))));
        // 6 pixels a character at least, more where the font needs it, never past the panel's edge.
        QVERIFY(box.Edit2->width() >= std::min(6 * static_cast<int>(productPage.size()), 312));
        QVERIFY(box.Edit2->geometry().right() < box.Panel1->contentsRect().right());
        QVERIFY(box.Edit3->text().endsWith(QStringLiteral("/main.aspx?litterno=33")));
        // The version came from config.ini, where an update page may have written it: shown as it stands.
        QVERIFY(ShownAsPlainText(*box.Version));
    }

    // An address longer than the panel is shortened visibly; the tool tip and a click give all of it.
    void longAddressesAreElidedVisibly() {
        // The address is 24 + 120 + 18 = 162 characters, far past the cap, so it must be elided.
        const QString longPage = QStringLiteral("http://pets.example.org/") + QString(120, u'x') +
                                 QStringLiteral("/index.htm?a=1&b=2");
        TShellFixture fixture(QStringLiteral("[SYSTEM]\nupdate=") + longPage + QStringLiteral("\n"));
        TBrowserRecorder browser;
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.Edit2->geometry().right() < box.Panel1->contentsRect().right());
        QVERIFY(box.Edit2->text().endsWith(QChar(0x2026)));
        // The elided text must fit inside the field's contents, not only end with an ellipsis.
        QVERIFY(box.Edit2->fontMetrics().horizontalAdvance(box.Edit2->text()) <=
                box.Edit2->contentsRect().width());
        // The tool tip is rich text, so "&" comes back escaped. fromHtml turns it into plain text
        // for the comparison.
        QCOMPARE(QTextDocumentFragment::fromHtml(box.Edit2->toolTip()).toPlainText(), longPage);
        QTest::mouseClick(box.Edit2, Qt::LeftButton);
        QCOMPARE(browser.opened, QStringList{longPage});
        box.close();
    }

    void linksOpenOnlyWebAddresses_data() {
        QTest::addColumn<QString>("productPage");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://www.quillard.example/halden/product/pet/ostravo.htm" << true;
        QTest::newRow("https") << "https://pets.example.org/p.htm" << true;
        // Only http and https with a host may open. Every other address must reach no handler at
        // all.
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "calc.exe" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ftp://pets.example.org/p.htm" << false;
        QTest::newRow("no host") << "http:///p.htm" << false;
    }

    void linksOpenOnlyWebAddresses() {
        QFETCH(QString, productPage);
        QFETCH(bool, opens);
        TShellFixture fixture(QStringLiteral("[SYSTEM]\nupdate=") + productPage + QStringLiteral("\n"));
        TBrowserRecorder browser;
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.Edit2, Qt::LeftButton);
        QCOMPARE(browser.opened, opens ? QStringList{productPage} : QStringList{});
        box.close();
    }

    void everyLinkOpensItsAddressAndNothingElseDoes() {
        TShellFixture fixture;
        TBrowserRecorder browser;
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The labels, the icon and the memo must not open anything when clicked.
        const std::vector<QWidget*> elsewhere = {box.Label2, box.Label3, box.ProgramIcon, box.Memo1};
        for (QWidget* widget : elsewhere)
            QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(browser.opened, QStringList{});
        for (QLineEdit* link : {box.Edit1, box.Edit2, box.Edit3})
            QTest::mouseClick(link, Qt::LeftButton);
        // Each link opens exactly its own address, once, and in click order.
        QCOMPARE(browser.opened,
                 QStringList({LinkAddress(box.Edit1), LinkAddress(box.Edit2), LinkAddress(box.Edit3)}));
        box.close();
    }

    void okCloses() {
        TShellFixture fixture;
        TAboutBox box;
        TWhenModal<QWidget> confirm([&box](QWidget& modal) {
            QCOMPARE(&modal, &box);
            // The callback is handed the modal window, checks that it is this box, and presses OK,
            // which makes exec return Accepted.
            box.OKButton->click();
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
    }
};

// The Q_OBJECT classes live in this .cpp, so its moc output is included at the end.
QTEST_MAIN(TAboutBoxTest)
#include "about_box_test.moc"
