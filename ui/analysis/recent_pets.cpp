/*
 * Keeps a list of recent calculation runs in a JSON file, newest first and at most MaxRecentRuns
 * long. Runs reads and checks the whole file: a file that fails the checks is renamed aside and
 * the list starts empty, while a file that cannot be opened or renamed sets keepFile_. While
 * keepFile_ is set, Save writes nothing and returns the stored problem text. Add and Clear call
 * Runs first, so the keepFile_ and problem_ that Save consults come from the read just before the
 * write.
 */
#include "ui/analysis/recent_pets.h"

#include "ui/analysis/result_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// Raised by the stored version of the list; a file of a later version is set aside like a damaged one.
constexpr int FileFormat = 1;

// The time is stored as UTC ISO text, and the species id is widened to qint64 to match the JSON
// integer type.
QJsonObject ToJson(const TRecentRun& run) {
    QJsonObject boxes;
    for (auto it = run.boxes.begin(); it != run.boxes.end(); ++it)
        boxes.insert(it.key(), it.value());
    QJsonObject checks;
    for (auto it = run.checks.begin(); it != run.checks.end(); ++it)
        checks.insert(it.key(), it.value());
    return QJsonObject{
        {"time", run.time.toUTC().toString(Qt::ISODate)},
        {"mode", run.mode},
        {"speciesId", static_cast<qint64>(run.speciesId)},
        {"species", run.speciesName},
        {"boxes", boxes},
        {"checks", checks},
        {"addPoint", run.addPoint},
        {"rows", run.rowCount},
        {"firstRow", QJsonArray::fromStringList(run.firstRow)},
    };
}

// An entry with any required field missing or of the wrong type is rejected as a whole. Only
// addPoint may be absent, and it then defaults to 3.
bool FromJson(const QJsonValue& value, TRecentRun& run) {
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    run.time = QDateTime::fromString(object.value("time").toString(), Qt::ISODate);
    const QJsonValue mode = object.value("mode");
    const QJsonValue species = object.value("speciesId");
    const QJsonValue rows = object.value("rows");
    if (!run.time.isValid() || !mode.isDouble() || !species.isDouble() || !rows.isDouble() ||
        !object.value("species").isString() || !object.value("boxes").isObject() ||
        !object.value("checks").isObject() || !object.value("firstRow").isArray())
        return false;
    // toInt(-1) gives -1 for a fraction such as 1.5, so such a mode or row count fails the range
    // check below.
    run.mode = mode.toInt(-1);
    run.speciesId = static_cast<std::int32_t>(species.toInteger());
    run.rowCount = rows.toInt(-1);
    run.addPoint = object.value("addPoint").toInt(3);
    run.speciesName = object.value("species").toString();
    if ((run.mode != 0 && run.mode != 1) || run.rowCount < 0)
        return false;
    const QJsonObject boxes = object.value("boxes").toObject();
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        if (!it.value().isString())
            return false;
        run.boxes.insert(it.key(), it.value().toString());
    }
    const QJsonObject checks = object.value("checks").toObject();
    for (auto it = checks.begin(); it != checks.end(); ++it) {
        if (!it.value().isBool())
            return false;
        run.checks.insert(it.key(), it.value().toBool());
    }
    for (const QJsonValue cell : object.value("firstRow").toArray()) {
        if (!cell.isString())
            return false;
        run.firstRow.append(cell.toString());
    }
    return true;
}

// The list in the file, or false when the file is not such a list.
bool Parse(const QByteArray& bytes, QList<TRecentRun>& runs) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    // A missing or non-numeric format reads as 0, which never equals FileFormat, so the file
    // counts as damaged.
    if (root.value("format").toInt() != FileFormat || !root.value("runs").isArray())
        return false;
    // One bad entry fails the whole file, so it is set aside rather than partly loaded.
    for (const QJsonValue value : root.value("runs").toArray()) {
        TRecentRun run;
        if (!FromJson(value, run))
            return false;
        runs.append(run);
    }
    return true;
}

} // namespace

// Time, row count and first row are left out, so rerunning the same inputs replaces the older
// entry even when its results differ.
bool TRecentRun::SameInputs(const TRecentRun& other) const {
    return mode == other.mode && speciesId == other.speciesId && speciesName == other.speciesName &&
           boxes == other.boxes && checks == other.checks && addPoint == other.addPoint;
}

QString TRecentPets::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ostravo/recent-pets.json");
}

TRecentPets::TRecentPets(QString path) : path_(std::move(path)) {}

QList<TRecentRun> TRecentPets::Runs() {
    // Cleared on every read, so a problem reported earlier is not repeated once the file reads
    // well.
    problem_.clear();
    QList<TRecentRun> runs;
    QFile file(path_);
    if (!file.exists())
        return runs;
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable but perhaps whole: left as it is, and not overwritten.
        keepFile_ = true;
        problem_ =
            QCoreApplication::translate("RecentPets", "無法讀取最近的寵物記錄 %1, 這次不會記錄新的寵物。")
                .arg(QDir::toNativeSeparators(path_));
        return runs;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (Parse(bytes, runs)) {
        keepFile_ = false;
        // A file holding more runs than the cap is cut to the newest MaxRecentRuns.
        if (runs.size() > MaxRecentRuns)
            runs.resize(MaxRecentRuns);
        return runs;
    }
    runs.clear();
    // The aside name adds the local time to the second, so damage found in different seconds keeps
    // each damaged copy.
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(path_, aside)) {
        // The damaged file is gone from the path, so the next Save may write a fresh list there.
        keepFile_ = false;
        problem_ = QCoreApplication::translate(
                       "RecentPets", "最近的寵物記錄已損壞, 無法讀取。\n原檔已改名保存為 %1, 記錄從頭開始。")
                       .arg(QDir::toNativeSeparators(aside));
    } else {
        keepFile_ = true;
        problem_ = QCoreApplication::translate(
                       "RecentPets", "最近的寵物記錄 %1 已損壞, 而且無法改名保存。\n這次不會記錄新的寵物。")
                       .arg(QDir::toNativeSeparators(path_));
    }
    return runs;
}

QString TRecentPets::Add(const TRecentRun& run) {
    QList<TRecentRun> runs = Runs();
    // For example, with three stored runs of which one matches, that one is removed and the new
    // run is put first, leaving three.
    runs.removeIf([&run](const TRecentRun& old) { return old.SameInputs(run); });
    runs.prepend(run);
    if (runs.size() > MaxRecentRuns)
        runs.resize(MaxRecentRuns);
    return Save(runs);
}

QString TRecentPets::Clear() {
    // The read renames a damaged file aside, or sets keepFile_, before the empty list is written.
    Runs();
    return Save({});
}

QString TRecentPets::Save(const QList<TRecentRun>& runs) {
    if (keepFile_)
        return problem_;
    QJsonArray array;
    for (const TRecentRun& run : runs)
        array.append(ToJson(run));
    const QJsonObject root{{"format", FileFormat}, {"runs", array}};
    // The data folder may not exist on first use, so it is created before the atomic write.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QCoreApplication::translate("RecentPets", "無法建立資料夾 %1。")
            .arg(QDir::toNativeSeparators(QFileInfo(path_).absolutePath()));
    return SaveFileAtomically(path_, QJsonDocument(root).toJson(QJsonDocument::Indented));
}
