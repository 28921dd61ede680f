#pragma once
// The comment check's reading of stored program text: which source lines hold
// comments (line comments, block comments and the lines inside them, but not
// markers inside string literals or quoted identifiers), the statement that
// reads a program's lines, and the colours a listed line is drawn in.

#include <QList>
#include <QString>

namespace qzo::tools {

// The scanner's states, carried from line to line within one program.
enum TCommentState : int {
    csCode = 0,
    csBlock = 1,   // inside a block comment
    csLine = 2,    // inside a line comment
    csString = 3,  // inside a string literal
    csQuoted = 4,  // inside a quoted identifier
    // Inside an alternative-quoting literal (q'[...]'): the closing delimiter's
    // character code is held in the bits above the low byte.
    csQString = 5,
};

// The text of the row of a program without comments, as source text and as
// the interface's language shows it.
extern const QString kNoComment;
QString NoCommentText();

// Scans one line from state (a line comment ends with its line, so csLine
// starts as csCode) and leaves the state at its end. True when the line holds a
// comment marker or lies inside a block comment that goes on.
bool ScanCommentLine(const QString& line, int& state);

// The source lines of one program, by server version: bound below 12.1, the
// values written as literals from 12.1 on.
QString CommentSourceSql(int dbVer, const QString& owner, const QString& name, const QString& type);
bool CommentSourceSqlBinds(int dbVer);

enum class TCommentColor { Black, Green, Red };

struct TCommentRun {
    QString text;
    TCommentColor color = TCommentColor::Black;
    bool operator==(const TCommentRun&) const = default;
};

// A listed line as drawn: runs of one colour each, TABs expanded to the next
// stop of tabSize characters, the text ending at a CR or LF. startState: the
// scanner's state at the line's start (inside a block comment, a literal, a
// quoted name). The row of a program without comments is red.
QList<TCommentRun> CommentRuns(const QString& text, int startState, int tabSize);

}  // namespace qzo::tools
