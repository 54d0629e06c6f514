// The recent pets: what the player typed for the last runs, kept in a file of the player's own so
// that a pet need not be typed again after the program restarts.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// One run as the player started it and what it found.
struct TRecentRun {
    QDateTime time; // when the run ended
    int mode = 0;   // 0 prediction, 1 analysis
    std::int32_t speciesId = 0;
    QString speciesName;
    QMap<QString, QString> boxes; // the text of every typed box the run reads, by control name
    QMap<QString, bool> checks;   // every check box the run reads, by control name
    int addPoint = 3;             // the item of the add-point list; -1 where the mode has none
    int rowCount = 0;
    QStringList firstRow; // the cells of the first result row; empty without rows

    // Same mode, species and everything typed: running it again gives the same rows.
    bool SameInputs(const TRecentRun& other) const;
};

// How many runs the list keeps; the oldest gives way.
inline constexpr int MaxRecentRuns = 50;

// The list in a JSON file, rewritten whole and atomically at every change. Every call reads the file
// afresh, so two programs running side by side both add to it.
class TRecentPets {
  public:
    // recent-pets.json in the program's folder of the player's data (XDG: ~/.local/share/ostravo).
    static QString DefaultPath();
    explicit TRecentPets(QString path = DefaultPath());

    const QString& path() const { return path_; }

    // Newest first. A file that cannot be read as the list is set aside under another name so that
    // nothing is lost, and the list starts empty; Problem() then says so.
    QList<TRecentRun> Runs();
    // Records `run` as the newest; an older run with the same inputs gives way to it. Answers why the
    // file was not written, empty when it was.
    QString Add(const TRecentRun& run);
    // Forgets every run. Answers why the file was not written, empty when it was.
    QString Clear();

    // What the last reading found wrong with the file, in the player's words; empty when nothing.
    const QString& Problem() const { return problem_; }

  private:
    QString Save(const QList<TRecentRun>& runs);

    QString path_;
    QString problem_;
    // The file was damaged and could not be set aside: it is not overwritten.
    bool keepFile_ = false;
};
