// Pieces of the online services tests: the stand-in web server on a loopback port, the banner in its
// strip, and waiting on what the browser engine answers.
#pragma once

#include "ui/shell/banner.h"
#include "ui/shell/tests/shell_fixture.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>

#include <functional>

class QTimer;
class QWebEngineView;

// tools/stand_in_server.py on a port the system chooses, serving the given species file (JSON), with
// further options of the server (a hostile page, say). It is stopped when the object goes.
class TStandInServer {
  public:
    explicit TStandInServer(const QByteArray& speciesFile, const QStringList& options = {});
    ~TStandInServer();

    // "http://127.0.0.1:PORT"; empty when the server did not start.
    QString Url() const { return url_; }
    // Replaces the species file, which the server reads again for every request.
    void SetSpeciesFile(const QByteArray& speciesFile);
    // How many requests for `path` the server has had so far.
    int Requests(const QString& path) const;
    void Stop();

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QString url_;
};

// A config.ini that records `version` and sends the online services to the stand-in server at `server`.
QString OnlineConfig(const QString& server, const QString& version = QStringLiteral("1.2.3"));

// The banner in a strip of its own, as the frame holds it.
struct TBannerRig {
    explicit TBannerRig(const QString& programFolder);
    ~TBannerRig();

    // Marks when the probe has read, or failed to read, the advertisement page.
    void watchProbe();
    // Starts the banner and waits until the advertisement has taken the strip. False when it is not
    // shown within 30 s.
    bool ShowAdvertisement();
    // Whether the advertisement is what the strip shows.
    bool AdvertisementShown() const;

    QWidget strip;
    TBanner banner;
    int probes = 0;
};

// A banner whose online services go to a stand-in server: the server, a config.ini naming it, an
// empty program folder and the banner in its strip. Tests check that the server started.
struct TServedBanner {
    explicit TServedBanner(const QByteArray& speciesFile, const QStringList& serverOptions = {});

    TStandInServer server;
    TShellFixture config;
    QTemporaryDir programFolder;
    TBannerRig rig;
};

// How many browser-engine processes this process has started and still runs.
int BrowserEngineProcesses();

// The browser's answer to `script` on its current document; invalid after 10 s without one.
QVariant RunScript(QWebEngineView* view, const QString& script);

// While it lives, calls `act` with the active modal window every 10 ms. Runs inside the nested event
// loops of modal windows, so it can answer a dialog and then the boxes the dialog opens.
class TModalDriver {
  public:
    explicit TModalDriver(std::function<void(QWidget* modal)> act);
    ~TModalDriver();

  private:
    QTimer* timer_;
};
