// Fetches a page of the maker's web server over http and reads its named elements as data, off the
// GUI thread: the version probe and the update page. No browser is involved, so no script of the page
// ever runs and the page cannot change after it was read. The server may redirect the load up to five
// times (never from https to http); a password request, a certificate error, an answer that is no HTML
// page (an error status, 204, a download) and a page past the reader's limits all end as a failed
// read.
#pragma once

#include "catalogue/document_elements.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QNetworkAccessManager;
class QNetworkReply;

// A load that stalls this long (no byte in either direction) has failed.
inline constexpr int PageTransferTimeoutMs = 30000;

class TPageFetch : public QObject {
    Q_OBJECT

  public:
    explicit TPageFetch(QObject* parent = nullptr);
    ~TPageFetch() override;

    // The page's elements and the address it was finally read from, or nothing when it could not be
    // read. Reported once per Fetch, from the event loop, unless Cancel or another Fetch came first.
    using TRead =
        std::function<void(const std::optional<ostravo::TDocumentElements>& page, const QUrl& address)>;
    TRead OnRead;

    // Starts loading `address`; a load or read still on its way is cancelled.
    void Fetch(const QString& address);
    // Stops the load or the read on its way; it reports nothing.
    void Cancel();
    bool Busy() const;

  private:
    void loaded();
    void report(const std::optional<ostravo::TDocumentElements>& page);
    void joinReader();

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;

    // The page read on its way, and its stop flag (set while a read runs).
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QUrl address_;
};
