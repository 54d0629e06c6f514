// The embedded browser that shows the maker's advertisement in the banner strip. A server's page is
// not a program to trust: only the program moves the browser to another document (and the server only
// by redirecting the program's own loads); a new window the player asks for by a click hands its
// address, as known at the click, to the user's own browser, and only when it is an http or https
// address; and no page opens a dialog of any kind.
//
// It lives in a library of its own, the browser plugin, which the program loads only when an
// advertisement is to be shown: the browser engine's library is large, and loaded with the program it
// would set up OpenGL at every start.
#pragma once

#include "ui/shell/browser_plugin.h"

#include <QWebEngineView>

class QWebEngineProfile;

class TWebBrowser : public QWebEngineView {
    Q_OBJECT

  public:
    TWebBrowser(TOpenWebAddress openWebAddress, QWidget* parent);
    ~TWebBrowser() override;

  signals:
    // A load ended: shown, or failed (no server, an error page). A load a page's own move ended
    // early still shows the page it had.
    void documentShown(bool shown);

  protected:
    void childEvent(QChildEvent* event) override;

  private:
    QWebEngineProfile* profile_;
};

// The plugin's one entry (NewBrowserEntry, a TNewBrowser): a new browser in `parent`, on a private profile of
// its own that keeps nothing of the maker's pages (cookies, cache, history) after the program ends. Load
// addresses through its "url" property; it reports through QWebEngineView's signals.
extern "C" Q_DECL_EXPORT QWidget* OstravoNewBrowser(QWidget* parent, TOpenWebAddress openWebAddress);
