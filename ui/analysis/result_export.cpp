/*
 * Turns tables into CSV bytes, writes them with the catalogue's whole-file replacement, and keeps
 * the export folder from one program run to the next in an INI file under the player's data
 * folder. GridTable reads a QTableWidget into a TTextTable, CsvBytes turns it into bytes,
 * AskCsvPath picks the target, and SaveExport writes it. Only a successful SaveExport records the
 * folder, which the next AskCsvPath reads back. ExportFailureText turns a failure reason into the
 * message the player sees.
 */
#include "ui/analysis/result_export.h"

#include "catalogue/csv_field.h"
#include "catalogue/ini_file.h"
#include "ui/common/chinese_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// Joins the cells with commas, each one passed through CsvField for quoting, and ends the line
// with CR LF; an empty cell list still gives a bare CR LF line.
void AppendLine(QByteArray& out, const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        // toStdString gives UTF-8, so every cell's bytes match the byte-order mark that CsvBytes
        // puts first.
        out += QByteArray::fromStdString(ostravo::CsvField(cells[i].toStdString()));
    }
    out += "\r\n";
}

// The export folder outlives the program: it is kept with the player's other data of this program.
QString SettingsPath() {
    // GenericDataLocation is the shared data root (XDG_DATA_HOME on Linux), so moving that root
    // also moves this settings file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ostravo/settings.ini");
}

const char* const ExportFolderKey = "export/folder";

} // namespace

// The three-byte mark comes first, then the title line, then one line per row; a table with no
// rows gives only the mark and the title line.
QByteArray CsvBytes(const TTextTable& table) {
    QByteArray out("\xEF\xBB\xBF");
    AppendLine(out, table.columns);
    for (const QStringList& row : table.rows)
        AppendLine(out, row);
    return out;
}

QString SaveFileAtomically(const QString& path, const QByteArray& bytes) {
    // The writer takes a narrow path, so the path goes through QFile::encodeName, the file
    // system's local encoding.
    const ostravo::TWriteOutcome outcome =
        ostravo::ReplaceFileContents(QFile::encodeName(path).toStdString(),
                                     std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // An outcome that converts to true means the file was written; otherwise the reason text is
    // turned into a QString.
    return outcome ? QString() : QString::fromStdString(ostravo::WriteFailureReason(outcome));
}

TTextTable GridTable(const QTableWidget& grid) {
    TTextTable table;
    // A column without a header item gets an empty title and a missing item an empty text, so
    // every row has exactly columnCount cells, taken in the grid's current row order.
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QTableWidgetItem* title = grid.horizontalHeaderItem(column);
        table.columns.append(title ? title->text() : QString());
    }
    for (int row = 0; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            cells.append(item ? item->text() : QString());
        }
        table.rows.append(cells);
    }
    return table;
}

QString AskCsvPath(QWidget* parent, const QString& suggestedName) {
    // A remembered folder that is missing or is no longer a directory falls back to Documents,
    // which is also where the first export starts.
    QString folder = QSettings(SettingsPath(), QSettings::IniFormat).value(ExportFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString caption = QCoreApplication::translate("ResultExport", "匯出");
    QFileDialog dialog(parent, caption, folder,
                       QCoreApplication::translate("ResultExport", "CSV 檔案 (*.csv);;所有檔案 (*)"));
    dialog.setObjectName(QStringLiteral("ExportDialog"));
    // Qt's own dialog speaks the program's language through Qt's translations; the desktop's may not.
    // The question before replacing a file is ours, so that it answers 是 or 否 like every other box.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggestedName);
    QString path;
    // Repeats until a name is accepted: answering No to the replace question clears path and shows
    // the same dialog again. Cancel or an empty selection returns an empty text at once.
    while (path.isEmpty()) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        path = dialog.selectedFiles().first();
        if (QFileInfo::exists(path) &&
            ShowChineseBox(parent, QMessageBox::Warning, caption,
                           QCoreApplication::translate("ResultExport", "%1 已經存在。\n要取代它嗎?")
                               .arg(QDir::toNativeSeparators(path)),
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            path.clear(); // the player picks another name
    }
    return path;
}

QString SaveExport(const QString& path, const QByteArray& bytes) {
    // A failed write leaves the remembered folder as it was, so the next dialog opens where the
    // last written export went.
    QString reason = SaveFileAtomically(path, bytes);
    // Only a folder an export went into is where the next one starts.
    if (reason.isEmpty())
        QSettings(SettingsPath(), QSettings::IniFormat)
            .setValue(ExportFolderKey, QFileInfo(path).absolutePath());
    return reason;
}

QString ExportFailureText(const QString& path, const QString& reason) {
    // Native separators show the path the way the platform writes it, and the reason follows on a
    // line of its own.
    return QCoreApplication::translate("ResultExport", "無法匯出到 %1\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}
