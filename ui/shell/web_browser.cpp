#include "ui/shell/web_browser.h"

#include <QAuthenticator>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>

// Qt's own hold on the application's shared GL context, which the engine reads.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {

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
            return true;
        // A server may send one of the program's loads on to another address, a few times. The engine
        // reports a page's own moves (a meta refresh, a Refresh header, a script changing location
        // while the page loads, a reload) as redirects too; those come once the page has committed its
        // document, the server's before it.
        return type == NavigationTypeRedirect && committed() == loadBegan_ && ++redirects_ <= maxRedirects;
    }

    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString& message) override {
        // Asked before a page is left: the program always leaves; a page's own question is refused.
        // The engine's own question, in whatever language the engine's translations give it; ours
        // leave it alone (named through constants, our translation files never hold it).
        static constexpr const char* engine = "QWebEnginePage";
        static constexpr const char* leaving =
            "Are you sure you want to leave this page? Changes that you made may not be saved.";
        return message == QCoreApplication::translate(engine, leaving);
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

QWebEngineProfile* newBrowserProfile(QObject* parent) {
    auto* profile = new QWebEngineProfile(parent); // no storage name: off the record
    // Only the player's click opens a window: a page's own script must not send the user's browser
    // anywhere.
    profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // An address of a scheme the browser does not know itself never goes to the desktop's handlers.
    profile->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return profile;
}

} // namespace

TWebBrowser::TWebBrowser(TOpenWebAddress openWebAddress, QWidget* parent)
    : QWebEngineView(parent), profile_(newBrowserProfile(this)) {
    auto* page = new TBrowserPage(profile_, this);
    setPage(page);
    // A new window the player asked for by a click: its address as known at the click (the link's own,
    // or the first address of a script's window.open) goes to the user's browser, if it is a web one.
    // The window itself is never made, so nothing a script later does with it reaches the desktop.
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [openWebAddress](QWebEngineNewWindowRequest& request) {
                openWebAddress(request.requestedUrl().toString());
            });
    // No menu: its items would open links and save or print pages on a page's behalf.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        if (load.status() != QWebEngineLoadingInfo::LoadStartedStatus)
            emit documentShown(load.status() != QWebEngineLoadingInfo::LoadFailedStatus);
    });
}

void TWebBrowser::childEvent(QChildEvent* event) {
    // The engine opens a page's colour picker (an <input type=color>, or its showPicker()) as a dialog
    // of this view, with no hook to refuse it: it is closed before it is ever shown, as if the player
    // had cancelled it.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* dialog = qobject_cast<QDialog*>(event->child())) {
            dialog->setAttribute(Qt::WA_DontShowOnScreen);
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
    }
    QWebEngineView::childEvent(event);
}

TWebBrowser::~TWebBrowser() {
    // The page must go before the profile it was made from.
    delete page();
}

QWidget* OstravoNewBrowser(QWidget* parent, TOpenWebAddress openWebAddress) {
    // The engine shares its textures through the application's shared GL context, which Qt makes at
    // start only when asked before the application exists. The program does not ask, so that a start
    // without an advertisement loads no GL driver: the context is made here, with the first browser.
    // Its settings, printed at its start, are no news to a player in a terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (!qt_gl_global_share_context()) {
        auto* context = new QOpenGLContext(QCoreApplication::instance());
        context->create();
        qt_gl_set_global_share_context(context);
    }
    return new TWebBrowser(openWebAddress, parent);
}
