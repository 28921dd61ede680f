#pragma once
// The compile errors of stored code as the editors list them: one entry per
// ALL_ERRORS row, "LINE,POSITION:TEXT", and where an entry puts the caret in
// the editor that holds the unit's text.

#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

namespace qzo::db {
class Query;
}

namespace qzo::editors {

// The columns of the editors' ALL_ERRORS queries: SEQUENCE, LINE, POSITION, TEXT,
// and from 10g ATTRIBUTE.
enum TCompileErrorCol { cecSequence, cecLine, cecPosition, cecText, cecAttribute, cecCount };

// From 10g the server lists a compile's warnings (PLSQL_WARNINGS) beside its
// errors, told apart by ATTRIBUTE. A warning leaves the unit valid: it is
// listed, yet the compile has no error for it. (A warning the session raises
// to an error is listed as ERROR.) Servers before 10g have no such column.
// "SELECT ... FROM ALL_ERRORS WHERE OWNER = :OWNER AND NAME = :NAME AND ",
// for the editor to end with its TYPE condition.
QString CompileErrorSelect(int dbVer);
// Whether the error query's current row is a warning: an ATTRIBUTE of
// WARNING; a row of a query without the column is an error.
bool IsCompileWarning(db::Query& errors);
// Lists an entry, marked when it is a warning.
QListWidgetItem* AddCompileEntry(QListWidget* list, const QString& text, bool warning);
// The entries of the list that are errors, not warnings.
int CompileErrorCount(const QListWidget* list);

// "LINE,POSITION:TEXT"; the server's "PL/SQL: Statement ignored" gives nothing,
// since it only follows another error of the same statement.
bool CompileErrorLine(const QString& line, const QString& position, const QString& text, QString* out);

struct TCaret {
    int row = 0;
    int col = 0;
    bool operator==(const TCaret&) const = default;
};
// Where an error entry puts the caret in an editor holding lines, when the
// unit's line 1 stands after headerCount lines of the editor; rows and columns
// from 0. A line past the end goes to the start of the last line, a position
// past the end of its line to that end; an unreadable number counts as 0.
TCaret CompileErrorCaret(const QString& errorLine, int headerCount, const QStringList& lines);

}  // namespace qzo::editors
