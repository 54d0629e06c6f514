#include "ui/shell/web_browser.h"

#include "ui/shell/web_addresses.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <unistd.h> // geteuid

namespace {

// Every named element of the document as [name, is an object, value or null], as the `all` collection
// answers the maker's pages for each name: an element whose id is the name, or, for the kinds of
// element that `all` also finds by name, whose name attribute is; several such elements make a
// collection, which has no value. One pass over the document, so that a page of ten thousand elements
// reads as quickly as one of ten. It runs in a world of its own, so the page's own scripts cannot change
// what it sees of the language, and it runs when they are switched off.
constexpr auto ElementTableScript = R"((function () {
    var byName = {a: 1, button: 1, embed: 1, form: 1, frame: 1, frameset: 1, iframe: 1, img: 1, input: 1,
                  map: 1, meta: 1, object: 1, select: 1, textarea: 1};
    var all = document.all, found = new Map();
    for (var i = 0; i < all.length; ++i) {
        var element = all[i], id = element.id, name = element.getAttribute('name');
        var keys = id ? [id] : [];
        if (name && name !== id && byName[element.localName] === 1) keys.push(name);
        for (var k = 0; k < keys.length; ++k) {
            var entry = found.get(keys[k]);
            if (entry) ++entry.count; else found.set(keys[k], {element: element, count: 1});
        }
    }
    var table = [];
    found.forEach(function (entry, name) {
        var value = entry.count === 1 ? entry.element.value : null;
        table.push([name, true, value !== null && value !== undefined ? String(value) : null]);
    });
    return JSON.stringify(table);
})())";

// The table comes as one JSON text: a single string crosses from the page's process far faster than
// tens of thousands of small values do.
ostravo::TDocumentElements ElementsFrom(const QVariant& table) {
    ostravo::TDocumentElements document;
    const QJsonArray rows = QJsonDocument::fromJson(table.toString().toUtf8()).array();
    for (const QJsonValue& row : rows) {
        const QJsonArray fields = row.toArray();
        if (fields.size() != 3)
            continue;
        ostravo::TDocumentElement element;
        element.IsObject = fields[1].toBool();
        if (fields[2].isString())
            element.Value = fields[2].toString().toStdString();
        document.Add(fields[0].toString().toStdString(), std::move(element));
    }
    return document;
}

bool isWebScheme(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Server redirects of one of the program's loads that a page may make before it stays where it is.
constexpr int maxRedirects = 5;

// A server's page may show itself and offer data; it may not move the browser, reach the desktop or
// stop the player with a dialog.
class TBrowserPage : public QWebEnginePage {
  public:
    TBrowserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
        // Every request for a permission (camera, location, notifications, ...) is refused unasked.
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
        connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
                [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
        // A null authenticator cancels the request: no password box. (One merely left unanswered sends
        // empty credentials, and the engine asks again some thirty times.)
        connect(this, &QWebEnginePage::authenticationRequired, this,
                [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
        connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
                [](const QUrl&, QAuthenticator* authenticator, const QString&) {
                    *authenticator = QAuthenticator();
                });
        // A certificate error refuses the page without asking.
        connect(this, &QWebEnginePage::certificateError, this,
                [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    }

    bool dataOnly = false;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        // Only the program loads a document into its browsers (no page can make a load of this type).
        if (type == NavigationTypeTyped) {
            redirects_ = 0;
            loadBegan_ = committed();
            return true;
        }
        if (!isWebScheme(url))
            return false;
        if (!isMainFrame)
            return !dataOnly;
        // A server may send one of the program's loads on to another address, a few times. The engine
        // reports a page's own moves (a meta refresh, a Refresh header, a script changing location
        // while the page loads, a reload) as redirects too; those come once the page has committed its
        // document, the server's before it.
        return type == NavigationTypeRedirect && committed() == loadBegan_ && ++redirects_ <= maxRedirects;
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        // Asked before a page is left: the program always leaves; a page's own question is refused.
        return message == QCoreApplication::translate("QWebEnginePage", "Are you sure you want to leave this "
                                                                        "page? Changes that you made may not "
                                                                        "be saved.");
    }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

  private:
    // What the browser shows: every committed document, even one of the same address, is a history
    // entry of its own time.
    struct TCommitted {
        int entries = 0;
        QUrl address;
        QDateTime time;
        bool operator==(const TCommitted&) const = default;
    };
    TCommitted committed() const {
        const QWebEngineHistoryItem current = history()->currentItem();
        return {history()->count(), current.url(), current.lastVisited()};
    }

    int redirects_ = 0;
    TCommitted loadBegan_;
};

} // namespace

TWebBrowser::TWebBrowser(QWebEngineProfile* profile, QWidget* parent) : QWebEngineView(parent) {
    auto* page = new TBrowserPage(profile, this);
    setPage(page);
    // A new window the player asked for by a click: its address as known at the click (the link's own,
    // or the first address of a script's window.open) goes to the user's browser, if it is a web one.
    // The window itself is never made, so nothing a script later does with it reaches the desktop.
    connect(page, &QWebEnginePage::newWindowRequested, this, [page](QWebEngineNewWindowRequest& request) {
        if (!page->dataOnly)
            OpenWebAddress(request.requestedUrl().toString());
    });
    // No menu: its items would open links and save or print pages on a page's behalf.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(page, &QWebEnginePage::loadFinished, this,
            [this] { reportDocument(this->page()->url().toString()); });
}

void TWebBrowser::Navigate(const QString& address) {
    ++navigations_;
    // The address goes out as it stands: a version text such as "1.0&x" is not escaped.
    load(QUrl(address, QUrl::TolerantMode));
}

void TWebBrowser::SetDataOnly(bool dataOnly) {
    static_cast<TBrowserPage*>(page())->dataOnly = dataOnly;
    page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, !dataOnly);
}

void TWebBrowser::WriteDocument(const QString& html) {
    const QString argument =
        QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact));
    page()->runJavaScript(
        QStringLiteral("document.open(); document.write(%1[0]); document.close();").arg(argument),
        QWebEngineScript::ApplicationWorld);
}

void TWebBrowser::reportDocument(const QString& address) {
    // The engine also answers, with nothing, when the page goes with its browser: by then the browser
    // is only a QWidget in its destructor, so it is watched as a plain QObject (a QPointer to the
    // browser's own class would cast it to what it no longer is). The queued call dies with it.
    QPointer<QObject> alive(this);
    const int navigation = navigations_;
    page()->runJavaScript(QString::fromUtf8(ElementTableScript), QWebEngineScript::ApplicationWorld,
                          [this, alive, address, navigation](const QVariant& table) {
                              if (!alive)
                                  return;
                              // Handlers open modal windows; the engine serves no page while its own callback
                              // waits for one, so the handler runs from the event loop instead.
                              QMetaObject::invokeMethod(
                                  alive,
                                  [this, alive, address, navigation, document = ElementsFrom(table)] {
                                      // Looked up now: the update dialog may have borrowed the handler
                                      // meanwhile. A document the program has since sent the browser
                                      // away from is no answer to anyone's load.
                                      if (alive && navigation == navigations_ && OnDocumentComplete)
                                          OnDocumentComplete(this, document, address);
                                  },
                                  Qt::QueuedConnection);
                          });
}

QWebEngineProfile* NewBrowserProfile(QObject* parent) {
    auto* profile = new QWebEngineProfile(parent); // no storage name: off the record
    // The banner page is the program's own local document; it shows the server's picture when no
    // local one is there.
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // Only the player's click opens a window: a page's own script must not send the user's browser
    // anywhere.
    profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // An address of a scheme the browser does not know itself never goes to the desktop's handlers.
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return profile;
}

void PrepareBrowserEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
