#pragma once
// The outputs of the real-time SQL monitor's statement list and plan tree: the
// clipboard text (the list with a title row, cells on one line) and the workbook
// (a title row, the first two columns 50 characters wide). Widget-free, so the
// texts are checked directly.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::tuning {

// One line of a cell: tabs, CR LF, CR and LF each become one blank.
QString OneLineCell(QString text);

// The list as clipboard text: the title row, then one line per row, the cells on
// one line each; a cell holding the separator or a double quote is quoted so the
// columns stay where they are. stop is asked before each row (0-based) and ends
// the walk with the rows so far.
QString SQLListCopyText(const QStringList& titles, const QList<QStringList>& rows, bool comma,
                        const std::function<bool(int row)>& stop = {});

// Writes titles (row 1) and rows into a new workbook, every cell's CR LF as a
// blank, columns A and B 50 characters wide, and saves it under file (its
// folder made when missing); an old file is replaced only once the new one is
// complete. Throws
// platform::excel::ExcelError.
void WriteMonitorWorkbook(const QStringList& titles, const QList<QStringList>& rows, const QString& file);

// The name proposed in the save dialog: the first free dir + base + ext (lower-cased).
QString ProposeMonitorExcelFile(const QString& dir, const QString& base, const QString& ext);

}  // namespace qzo::tuning
