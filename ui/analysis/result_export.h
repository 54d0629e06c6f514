// Saving results as CSV files that spreadsheet programs open directly: the main window's rows and the
// growth record. One table format for both, one atomic write, one remembered folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// Column titles and rows of texts, as the player sees them.
struct TTextTable {
    QStringList columns;
    QList<QStringList> rows;
};

// The table as CSV: a UTF-8 byte-order mark (spreadsheet programs need it to read the Chinese titles),
// the titles, then one line per row, every line ended by CR LF. A cell holding a comma, a quote or a
// line break is quoted, its quotes doubled.
QByteArray CsvBytes(const TTextTable& table);

// Writes `bytes` to `path` as config.ini is written (ReplaceFileContents), so the file is at every
// moment wholly old or wholly new. Answers the reason in the players' words, the same as config.ini's
// (WriteFailureReason), when the file was not written, an empty text when it was.
QString SaveFileAtomically(const QString& path, const QByteArray& bytes);

// The texts of every row of a grid, under its column titles.
TTextTable GridTable(const QTableWidget& grid);

// Asks for the file through Qt's save dialog, starting in the folder of the last export written, and
// asks before a file is replaced; answers an empty text when the player cancelled.
QString AskCsvPath(QWidget* parent, const QString& suggestedName);

// Saves an export the player chose as SaveFileAtomically does and, once it is written, keeps its
// folder for the next export's dialog.
QString SaveExport(const QString& path, const QByteArray& bytes);

// The text that tells the player why the file at `path` was not saved.
QString ExportFailureText(const QString& path, const QString& reason);
