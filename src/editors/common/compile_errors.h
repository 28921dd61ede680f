#pragma once
// The compile errors of stored code as the editors list them: one entry per
// ALL_ERRORS row, "LINE,POSITION:TEXT", and where an entry puts the caret in
// the editor that holds the unit's text.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// The columns of the editors' ALL_ERRORS queries: SEQUENCE, LINE, POSITION, TEXT.
enum TCompileErrorCol { cecSequence, cecLine, cecPosition, cecText, cecCount };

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
