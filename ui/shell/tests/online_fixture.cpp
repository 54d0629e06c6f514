#include "ui/shell/tests/online_fixture.h"

#include "ui/shell/page_fetch.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

constexpr qint64 modalTimeoutMs = 60000;
constexpr int advertisementTimeoutMs = 30000;

} // namespace

TStandInServer::TStandInServer(const QByteArray& speciesFile, const QStringList& options) {
    const QString species = dir_.filePath(QStringLiteral("species.json"));
    QFile file(species);
    if (!file.open(QIODevice::WriteOnly) || file.write(speciesFile) != speciesFile.size())
        return;
    file.close();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(PYTHON_EXECUTABLE),
                   QStringList{QStringLiteral(STAND_IN_SERVER), QStringLiteral("--quiet"),
                               QStringLiteral("--species"), species, QStringLiteral("--banner"),
                               QStringLiteral(BANNER_PICTURE)} +
                       options);
    // The first line names the address once the server listens.
    while (process_.waitForReadyRead(10000) && !process_.canReadLine()) {
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    const QString prefix = QStringLiteral("Serving on ");
    if (line.startsWith(prefix))
        url_ = line.mid(prefix.size());
}

void TStandInServer::SetSpeciesFile(const QByteArray& speciesFile) {
    QFile file(dir_.filePath(QStringLiteral("species.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(speciesFile);
}

TStandInServer::~TStandInServer() {
    Stop();
}

void TStandInServer::Stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

int TStandInServer::Requests(const QString& path) const {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(
        network.get(QNetworkRequest(QUrl(url_ + QStringLiteral("/stand-in/requests")))));
    QEventLoop answered;
    QObject::connect(reply.get(), &QNetworkReply::finished, &answered, &QEventLoop::quit);
    QTimer::singleShot(10000, &answered, &QEventLoop::quit);
    answered.exec();
    return QJsonDocument::fromJson(reply->readAll()).object().value(path).toInt();
}

TBannerRig::TBannerRig(const QString& programFolder) : banner(&strip, programFolder) {
    strip.setGeometry(0, 0, 468, 60);
    strip.show();
}

TBannerRig::~TBannerRig() {
    strip.close();
}

void TBannerRig::watchProbe() {
    TPageFetch::TRead probe = banner.Probe->OnRead;
    banner.Probe->OnRead = [this, probe](const std::optional<ostravo::TDocumentElements>& page,
                                         const QUrl& address) {
        probe(page, address);
        ++probes;
    };
}

bool TBannerRig::AdvertisementShown() const {
    return banner.dispWeb && banner.dispWeb->isEnabled() &&
           banner.dispWeb->geometry() == QRect(-2, -2, 600, 100);
}

bool TBannerRig::ShowAdvertisement() {
    banner.StartBanner();
    return QTest::qWaitFor([this] { return AdvertisementShown(); }, advertisementTimeoutMs);
}

int BrowserEngineProcesses() {
    // The engine's helper processes are children of this one, named after their program.
    int count = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        // "pid (name) state ppid ...": the name may hold blanks, the parent follows its ")".
        const QStringList after = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (after.value(1) == self && line.contains(QLatin1String("(QtWebEngineProc")))
            ++count;
    }
    return count;
}

TServedBanner::TServedBanner(const QByteArray& speciesFile, const QStringList& serverOptions)
    : server(speciesFile, serverOptions), config(OnlineConfig(server.Url())), rig(programFolder.path()) {}

QString OnlineConfig(const QString& server, const QString& version) {
    return QStringLiteral("[SYSTEM]\nversion=%1\nserver=%2\n").arg(version, server);
}

QVariant RunScript(QWebEngineView* view, const QString& script) {
    // Shared with the callback, which may come after this function has given up waiting.
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant& result) { *answer = result; });
    QElapsedTimer waited;
    waited.start();
    while (!*answer && waited.elapsed() < 10000)
        QTest::qWait(10);
    return answer->value_or(QVariant());
}

TModalDriver::TModalDriver(std::function<void(QWidget* modal)> act) : timer_(new QTimer) {
    timer_->setInterval(10);
    QElapsedTimer running;
    running.start();
    auto posted = std::make_shared<bool>(false);
    QObject::connect(timer_, &QTimer::timeout, [act = std::move(act), running, posted] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || *posted)
            return;
        // A window nobody answers would hold the test in its event loop for good: close it, so that
        // the test fails instead of hanging.
        if (running.elapsed() > modalTimeoutMs) {
            modal->close();
            return;
        }
        // Acting from the event loop, not from this timer, lets the driver answer the windows that
        // the act itself opens: a timer does not fire again while its own handler runs.
        *posted = true;
        QTimer::singleShot(0, modal, [act, posted, modal] {
            *posted = false;
            // A player acts only on the window on top: by now another (a message box the last act
            // opened) may cover this one.
            if (QApplication::activeModalWidget() == modal)
                act(modal);
        });
    });
    timer_->start();
}

TModalDriver::~TModalDriver() {
    delete timer_;
}
