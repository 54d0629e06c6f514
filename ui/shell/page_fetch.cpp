#include "ui/shell/page_fetch.h"

#include "catalogue/page_reader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

// Server redirects of one load before it is given up.
constexpr int maxRedirects = 5;

// Only an HTML page is read: an error page, an empty answer or a download is no answer of the server's
// page, whatever it holds.
bool isPage(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299 || status == 204 || status == 205)
        return false;
    if (reply.header(QNetworkRequest::ContentDispositionHeader)
            .toString()
            .trimmed()
            .startsWith(QLatin1String("attachment"), Qt::CaseInsensitive))
        return false;
    const QString type =
        reply.header(QNetworkRequest::ContentTypeHeader).toString().section(u';', 0, 0).trimmed();
    return type.isEmpty() || type.compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0 ||
           type.compare(QLatin1String("application/xhtml+xml"), Qt::CaseInsensitive) == 0;
}

std::string charsetOf(const QNetworkReply& reply) {
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString();
    const qsizetype at = type.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    return type.mid(at + 8).section(u';', 0, 0).remove(u'"').remove(u'\'').trimmed().toStdString();
}

} // namespace

TPageFetch::TPageFetch(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    // Nothing of the maker's server is kept between loads or on disk, and nobody is asked for a
    // password: an unanswered request fails the load.
    network_->setCookieJar(nullptr);
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TPageFetch::~TPageFetch() {
    Cancel();
}

bool TPageFetch::Busy() const {
    return reply_ || cancelled_;
}

void TPageFetch::Fetch(const QString& address) {
    Cancel();
    // The address goes out as it stands: a version text such as "1.0&x" is not escaped.
    address_ = QUrl(address, QUrl::TolerantMode);
    QNetworkRequest request(address_);
    request.setMaximumRedirectsAllowed(maxRedirects);
    request.setTransferTimeout(PageTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    reply_ = network_->get(request);
    QNetworkReply* reply = reply_;
    // The page's size is bounded while it arrives, not once it has all come.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        if (received > qint64(ostravo::MaxPageBytes) || total > qint64(ostravo::MaxPageBytes))
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &TPageFetch::loaded);
}

void TPageFetch::Cancel() {
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (cancelled_)
        cancelled_->store(true);
    cancelled_.reset();
    // The reader stops at its next step; its answer goes nowhere.
    joinReader();
}

void TPageFetch::joinReader() {
    if (reader_.joinable())
        reader_.join();
}

void TPageFetch::loaded() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || !isPage(*reply)) {
        report(std::nullopt);
        return;
    }
    address_ = reply->url();
    const QByteArray body = reply->readAll();
    const std::string charset = charsetOf(*reply);
    joinReader();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    // A thread of its own rather than Qt's pool: it needs no event loop, and it is joined before the
    // fetcher goes, so the answer it posts always finds the fetcher alive.
    reader_ = std::thread([this, body, charset, cancelled] {
        std::optional<ostravo::TDocumentElements> page;
        try {
            page = ostravo::ReadPageElements(std::string_view(body.constData(), size_t(body.size())), charset,
                                             cancelled.get());
        } catch (const std::exception&) {
            page.reset();
        }
        QMetaObject::invokeMethod(
            this,
            [this, page = std::move(page), cancelled] {
                // Cancelled, or another fetch began, after the read ended.
                if (cancelled->load())
                    return;
                joinReader();
                cancelled_.reset();
                report(page);
            },
            Qt::QueuedConnection);
    });
}

void TPageFetch::report(const std::optional<ostravo::TDocumentElements>& page) {
    if (OnRead)
        OnRead(page, address_);
}
