#pragma once
// What a classic export file holds, read straight from the file: the exporting
// user of its head, the users of its CONNECT records and the tables of its TABLE
// records. Free of widgets so that tests scan synthetic files directly.

#include <QStringList>

#include <functional>

class QIODevice;

namespace qzo::transfer {

struct TExpFileScan {
    QStringList users;   // in the order found, without duplicates in any case
    QStringList tables;  // user "." table, likewise
};

// The bytes read at once; the escape key is polled between blocks.
inline constexpr qint64 kExpScanBlock = 32768;
// The head that may name the exporting user (a line starting with "D").
inline constexpr qint64 kExpScanHead = 128;

// Scans the file from its start into result (emptied first). Records are lines
// ending in a line feed, in the character set of the converter codec (the tool's
// NLS_LANG, see ToolCharset; empty: UTF-8); a record cut by a block
// boundary is carried whole into the next block, so no name is lost there. A line
// longer than any record is passed over with flat memory. escapePressed is asked
// after every block and ends the scan with what was found. A read error throws
// qzo::platform::Exception naming the file; the names found so far stay.
void ScanExportFile(QIODevice& file, const QString& fileName, TExpFileScan& result,
                    const std::function<bool()>& escapePressed, const QByteArray& codec = "UTF-8");

}  // namespace qzo::transfer
