// The embedded browser of the banner strip and the update dialog. Pages from the maker's server are
// data, not programs to trust: a completed document is handed to its handler as the table of its named
// elements; only the program moves a browser to another document (and the server only by redirecting
// the program's own loads); a new window the player asks for by a click hands its address, as known at
// the click, to the user's own browser, and only when it is an http or https address; and no page
// opens a dialog of any kind.
#pragma once

#include "catalogue/document_elements.h"

#include <QWebEngineView>

#include <functional>

class QWebEngineProfile;

class TWebBrowser : public QWebEngineView {
    Q_OBJECT

  public:
    using TDocumentComplete = std::function<void(
        TWebBrowser* sender, const ostravo::TDocumentElements& document, const QString& address)>;

    TWebBrowser(QWebEngineProfile* profile, QWidget* parent);

    // Runs once for every document that finished loading, also for one that failed to load (it then
    // carries the elements of whatever the browser shows instead). The roles of the banner strip
    // exchange it, and the update dialog borrows it while it is open.
    TDocumentComplete OnDocumentComplete;

    // Sends the browser to `address`. A completion of an earlier document still on its way is then
    // no longer reported.
    void Navigate(const QString& address);

    // While set, the document runs none of its own scripts (the program still reads its elements)
    // and loads no frames: a page that only delivers data, such as the update page.
    void SetDataOnly(bool dataOnly);

    // Replaces the current document's content with `html`, as a page script writing its own document
    // does: the address stays and no completion is reported.
    void WriteDocument(const QString& html);

  private:
    void reportDocument(const QString& address);

    int navigations_ = 0; // Navigate calls so far
};

// A private profile for the program's browsers: nothing of the maker's pages (cookies, cache, history)
// is kept after the program ends.
QWebEngineProfile* NewBrowserProfile(QObject* parent);

// The browser engine cannot sandbox its page processes for root; there it runs without the sandbox.
// Must run before the application object is created.
void PrepareBrowserEngine();
