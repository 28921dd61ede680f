#pragma once
// The workbook of the real-time SQL monitor's statement list and plan tree (a
// title row, the first two columns 50 characters wide). Widget-free, so the
// cells are checked directly.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::tuning {

// Writes titles (row 1) and rows into a new workbook, every cell's CR LF as a
// blank, columns A and B 50 characters wide, and saves it under file (its
// folder made when missing); an old file is replaced only once the new one is
// complete. Throws
// platform::excel::ExcelError.
void WriteMonitorWorkbook(const QStringList& titles, const QList<QStringList>& rows, const QString& file);

}  // namespace qzo::tuning
