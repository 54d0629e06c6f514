#include "web_browser.h"

#include "web_addresses.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <unistd.h> // geteuid

namespace {

// Every named element of the document as [name, is an object, value or null], each looked up through
// the `all` collection as the maker's pages expect. It runs in a world of its own, so the page's own
// scripts cannot change what it sees of the language.
constexpr auto ElementTableScript = R"((function () {
    var all = document.all, seen = Object.create(null), names = [];
    for (var i = 0; i < all.length; ++i) {
        [all[i].id, all[i].getAttribute('name')].forEach(function (name) {
            if (name && !seen[name]) { seen[name] = true; names.push(name); }
        });
    }
    return names.map(function (name) {
        var item = all.item(name), isObject = item !== null && typeof item === 'object';
        var value = isObject && item.value !== null && item.value !== undefined ? String(item.value) : null;
        return [name, isObject, value];
    });
})())";

ostravo::TDocumentElements ElementsFrom(const QVariant& table) {
    ostravo::TDocumentElements document;
    for (const QVariant& row : table.toList()) {
        const QVariantList fields = row.toList();
        if (fields.size() != 3) {
            continue;
        }
        ostravo::TDocumentElement element;
        element.IsObject = fields[1].toBool();
        if (fields[2].typeId() == QMetaType::QString) {
            element.Value = fields[2].toString().toStdString();
        }
        document.Add(fields[0].toString().toStdString(), std::move(element));
    }
    return document;
}

// A window a page asks for (a link with target "_blank"): its address goes to the user's browser,
// and the window itself never loads anything.
class TExternalWindowPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        OpenWebAddress(url.toString());
        deleteLater();
        return false;
    }
};

class TBrowserPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    QWebEnginePage* createWindow(WebWindowType) override { return new TExternalWindowPage(profile(), this); }
};

} // namespace

TWebBrowser::TWebBrowser(QWebEngineProfile* profile, QWidget* parent) : QWebEngineView(parent) {
    setPage(new TBrowserPage(profile, this));
    connect(page(), &QWebEnginePage::loadFinished, this,
            [this] { reportDocument(page()->url().toString()); });
}

void TWebBrowser::Navigate(const QString& address) {
    // The address goes out as it stands: a version text such as "1.0&x" is not escaped.
    load(QUrl(address, QUrl::TolerantMode));
}

void TWebBrowser::WriteDocument(const QString& html) {
    const QString argument =
        QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact));
    page()->runJavaScript(
        QStringLiteral("document.open(); document.write(%1[0]); document.close();").arg(argument),
        QWebEngineScript::ApplicationWorld);
}

void TWebBrowser::reportDocument(const QString& address) {
    QPointer<TWebBrowser> self(this);
    page()->runJavaScript(QString::fromUtf8(ElementTableScript), QWebEngineScript::ApplicationWorld,
                          [self, address](const QVariant& table) {
                              if (!self) {
                                  return;
                              }
                              // Handlers open modal windows; the engine serves no page while its own callback
                              // waits for one, so the handler runs from the event loop instead.
                              QMetaObject::invokeMethod(
                                  self,
                                  [self, address, document = ElementsFrom(table)] {
                                      // Looked up now: the update dialog may have borrowed the handler
                                      // meanwhile.
                                      if (self && self->OnDocumentComplete) {
                                          self->OnDocumentComplete(self, document, address);
                                      }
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
    return profile;
}

void PrepareBrowserEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}
