#include "ui/shell/program_paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// File names as the system spells them, which need not be UTF-8.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

ostravo::TConfigSearch WindowsConfigSearch(const QString& programFolder) {
    ostravo::TConfigSearch search;
    search.programFolder = LocalPath(programFolder);
    // Qt 6.4 takes a relative $XDG_CONFIG_HOME as it is; the base directory rules ignore it.
    QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    search.userConfigFolder = LocalPath(QDir::cleanPath(configHome));
    const QString ownData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (folder != ownData)
            search.dataFolders.push_back(LocalPath(folder));
    return search;
}

QString LocalBannerPicture(const QString& programFolder) {
    const std::string picture = ostravo::LocateDataFile(WindowsConfigSearch(programFolder), "bar.gif");
    return QFile::decodeName(QByteArray::fromStdString(picture));
}
