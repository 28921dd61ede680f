#pragma once
// A table's rows as INSERT statements for the script output: the literal of
// each value, the statement's lines and the place of the data files.

#include "db/value.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors::table {

// The SQL literal of one value. Line breaks in text go as CHR(10) and CHR(13)
// joined with "||", so no statement holds a raw break inside quotes. Dates and
// timestamps use fixed formats with a four-digit year, so the script reads back
// whatever the display options are;
// CLOB text goes in literals of at most 4,000 bytes joined by TO_CLOB; a
// non-null BLOB cannot be written and gives null with *lostBlob set.
QString InsertValue(qzo::db::FieldType type, const qzo::db::Value& value, bool* lostBlob = nullptr);
// The same literal appended to `out`, without a string of its own.
void AppendInsertValue(QString& out, qzo::db::FieldType type, const qzo::db::Value& value,
                       bool* lostBlob = nullptr);

// The literal pieces of a long text: each at most maxBytes in UTF-8, never
// splitting a character.
QStringList SplitTextBytes(const QString& text, int maxBytes);

// One row's statement appended to `out` value by value: "INSERT INTO " + target +
// columnList + " VALUES(", the values separated by "," with a new line once a
// line passes 70 characters, ")" and the line "/", each line ended by CR LF.
class TInsertRow {
public:
    TInsertRow(QString& out, const QString& target, const QString& columnList);
    void add(qzo::db::FieldType type, const qzo::db::Value& value, bool* lostBlob = nullptr);
    void end();

private:
    QString& m_out;
    qsizetype m_lineStart;
    bool m_first = true;
};

// Where the rows of a table go outside the script (insert mode 1: a file per
// table, 2: one shared file); every name part made safe and kept inside path.
struct TDataFile {
    QString file;
    QStringList folders;  // to create, outermost first
};
TDataFile DataFilePath(const QString& path, const QString& schema, const QString& name, int insertMode,
                       bool subDir, bool userFirst);

}  // namespace qzo::editors::table
