/*
 * Builds the program's web addresses and hands the desktop only http or https addresses with a
 * host. MakerServer takes the SYSTEM server key when it passes that check, else the server of the
 * built-in product page, and the other maker addresses are built on it.
 */
#include "ui/shell/web_addresses.h"

#include "catalogue/config.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Drops path, query and fragment, leaving scheme, host and port with no trailing slash.
QString builtInServer() {
    return QUrl(QString::fromUtf8(ostravo::DefaultProductPageUrl))
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

QString MakerServer() {
    const auto& ini = ostravo::ConfigInfo().IniFile;
    QString server =
        ini ? QString::fromStdString(ini->ReadString("SYSTEM", "server", "")).trimmed() : QString();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    // Only a plain web server replaces the built-in one: the addresses built on it are opened by the
    // desktop, which must never be handed a local file or a program.
    const QUrl url(server, QUrl::StrictMode);
    if (!isWebAddress(url) || url.hasQuery() || url.hasFragment())
        return builtInServer();
    return server;
}

QString OnMakerServer(const QString& address) {
    const QString builtIn = builtInServer();
    // Requiring "/" after the prefix keeps a longer host that merely starts with the built-in one
    // from being moved.
    if (address == builtIn || address.startsWith(builtIn + QLatin1Char('/')))
        return MakerServer() + address.mid(builtIn.size());
    return address;
}

QString MakerSiteAddress() {
    return MakerServer() + QStringLiteral("/");
}

QString HelpPageAddress() {
    return MakerServer() + QStringLiteral("/showthread.php?t=106");
}

QString TheoryForumAddress() {
    return QStringLiteral("http://forum.petlore.example/main.aspx?litterno=33");
}

bool OpenWebAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!isWebAddress(url))
        return false;
    return QDesktopServices::openUrl(url);
}
