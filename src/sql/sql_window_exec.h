#pragma once
// The text side of the SQL window's run: cutting the run text into statements
// (by "/" lines, or by ";" with the script reader), cleaning a statement's
// lines, the final-";" rule of each command kind, the bind-variable types and
// the status texts. Pure functions; the window only calls them.

#include "db/sql_text.h"
#include "db/value.h"
#include "sqltext/sql_lex.h"

#include <QString>
#include <QStringList>

namespace qzo::sql {

// Reads a script statement by statement the way SQL*Plus reads it, and reports
// after each step the position where the next statement starts (0-based line Y
// and column X, in characters).
//
// - A statement ends at a ";" outside string literals ('..', N'..', q'[..]' in
//   all its delimiter forms), quoted names and comments.
// - A PL/SQL unit (CREATE [OR REPLACE] [EDITIONABLE|NONEDITIONABLE] PROCEDURE,
//   FUNCTION, PACKAGE [BODY], TRIGGER, TYPE [BODY], LIBRARY, JAVA) and an
//   anonymous block (DECLARE, BEGIN, a <<label>>) end only at a line holding
//   nothing but "/"; comments before them do not change that.
// - A query with PL/SQL declarations (WITH FUNCTION, WITH PROCEDURE) ends only
//   at a "/" line too, whatever ";" its functions hold.
// - A line holding only "/" also ends any statement written without ";".
// - A line holding only "." ends the entry of a statement without running it,
//   as SQL*Plus's block terminator does; a "/" line right after it (blank lines
//   between) runs it. Neither line is ever part of a statement.
//   A "." line inside a comment or a literal ends nothing.
// - A blank line ends the entry of a SQL statement (not of a PL/SQL unit or
//   block) without running it, as SQL*Plus does while SQLBLANKLINES is off, its
//   default: an unknown command word cannot swallow the statements after it.
//   Where the run text ends after it, or a "/" line follows, the statement runs
//   (a selection without a terminator runs as it always has).
//   A statement left unrun this way is read along with what follows it, and
//   the statement step (TakeSqlPlusCommands) drops it with a notice.
//   A SET SQLBL[ANKLINES] ON command line switches this rule off for the rest
//   of the run (blank lines are then part of the statement), SET SQLBL OFF on.
// - A ";" followed by a "/" line runs the statement once: the "/" line is an
//   empty step. (SQL*Plus runs its buffer a second time at the "/"; a script
//   written that way means one run.)
// - SQL*Plus command lines (the commands of the SQL*Plus command reference, by
//   their full names and documented short forms, SET other than SET
//   TRANSACTION/ROLE/CONSTRAINT(S), @, @@, $, !) at the start of a statement
//   are a statement of their own line (continued by a trailing "-"), whatever
//   ";" or ":" they hold. EXEC[UTE] among them runs: the statement step turns
//   it into the block SQL*Plus runs for it.
// - After a ";" the rest of its line is taken along when it holds only blanks or
//   a "--" comment, so the next statement starts on the next line.
//
// The pieces between consecutive positions, joined, give back the whole text.
class TScriptReader {
public:
    explicit TScriptReader(const QStringList& lines);

    // Moves past one statement; false when the position did not move (the end).
    bool ValidateStep();
    int X() const { return m_x; }
    int Y() const { return m_y; }
    // Whether a blank line ended a SQL statement's entry in the last step (SET
    // SQLBLANKLINES OFF, the default): what TrimStatementBuffer is told.
    bool BlankLinesEnd() const { return m_stepBlankLinesEnd; }

    enum class Mode { Sql, Block, PlusLine };
    // How the statement that starts at line y, column x ends.
    static Mode ModeAt(const QStringList& lines, int y, int x);

private:
    QStringList m_lines;
    int m_x = 0;
    int m_y = 0;
    bool m_blankLinesEnd = true;
    bool m_stepBlankLinesEnd = true;
};

// The text between two reader positions, line by line: on one line the
// characters from the old column to the new; else the first line from the old
// column, the lines between whole, the last line's first new-column characters
// (a position past the last line adds no line).
QStringList CopyBetween(const QStringList& lines, int oldX, int oldY, int newX, int newY);

// Deletes leading lines that are blank after trimming and trailing lines that
// are blank or a terminator line after trimming, but a final "." line that left
// its entry unrun; a blank line that left a statement's entry unrun becomes a
// "." line (only with blankLinesEnd: the reader's BlankLinesEnd for the step).
// Returns how many lines were deleted.
int TrimStatementBuffer(QStringList& buffer, bool blankLinesEnd = true);

// A line that is exactly "/" after trimming blanks and control characters.
bool IsSlashLine(const QString& line);

// The cut of slash mode, fed the run text's lines in order: a "/" line ends
// the statement, and so does a "." line, but not one that stands inside a
// literal, a quoted name or a comment of the statement's lines before it (the
// dot line of a text or of a banner comment in a package is part of it).
class TSlashCut {
public:
    // Whether the line ends the statement (it is then no part of it).
    bool Ends(const QString& line);

private:
    qzo::sqltext::sqllex::SqlTextWalk m_walk;
};
// A line that ends a statement's input: exactly "/" or "." after trimming.
bool IsTerminatorLine(const QString& line);

// Drops leading and trailing lines that are blank, "REM" or "REMARK", or begin
// with "REM"/"REMARK" and a blank, tab, CR or LF. When the first or the last line
// left begins with "select" (any case), every tab outside literals and quoted
// names becomes one blank. Returns whether it did.
bool CleanStatementLines(QStringList& lines);

// A CREATE of a PL/SQL unit: CREATE [OR REPLACE] [EDITIONABLE|NONEDITIONABLE]
// [AND COMPILE|RESOLVE] followed by PROCEDURE, FUNCTION, PACKAGE, TRIGGER, TYPE,
// LIBRARY or JAVA (comments between the words allowed).
bool IsProgramUnitCreate(const QString& sql);

// The statement as it is sent for its command kind: one final ";" is removed
// from the trimmed text of every plain SQL statement (queries, DML, DDL,
// COMMIT, ROLLBACK, SAVEPOINT, TRUNCATE, GRANT, EXPLAIN PLAN, ...), since the
// server refuses it there; PL/SQL keeps it: anonymous blocks and the CREATE of
// a PL/SQL unit. A comment after the ";" goes with it. Text without a final ";"
// comes back unchanged.
QString ApplyFinalSemicolonRule(const QString& sql, qzo::db::CommandKind kind);

// Takes the SQL*Plus command lines (PROMPT, SET, DEFINE, SPOOL, @@file, ...,
// each with its "-" continuation lines, as the script reader tells them) and
// the entries a "." line left unrun off the front of a statement's lines: they
// never go to the server. Returns their output lines, in order. A lone
// EXEC[UTE] statement (its continuation lines joined, each "-" left out) becomes
// the block SQL*Plus runs for it: "BEGIN statement; END;". An EXIT or QUIT
// line ends the script there: with exits given, it is set and the lines after
// the command are dropped too (nothing is committed for it, as SQL*Plus's EXIT
// would; the notice says so).
QStringList TakeSqlPlusCommands(QStringList& lines, bool* exits = nullptr);
// The output line for a skipped SQL*Plus command (comment lines before it left
// out): PROMPT's own text, else a line naming the command.
QString SqlPlusCommandNotice(const QStringList& lines);

// The run text: a selection cut at each line break (the text after the last
// one is the last line), or the editor's lines.
QStringList RunTextLines(const QString& text);

// The size question of semicolon mode: the run text (lines joined by CR LF,
// with a final line break) in UTF-8 is at least alertKB KiB. Never for alertKB <= 0.
bool NeedsSizeQuestion(const QStringList& lines, int alertKB);
QString SizeQuestionText();

// The status text of a run so far: the elapsed time (empty before a statement
// ran), then each notice of its SQL*Plus lines and unrun entries in order, so
// that no later text hides one.
QString RunStatusText(const QString& elapsed, const QStringList& notices);

// Status panel text of an elapsed time: "処理時間(HH:MM:SS.Ms)：" and
// hh:mm:ss.zzz (hours beyond 23 keep counting).
QString ElapsedTimeText(qint64 milliseconds);

// The bind-grid types: the pick list of the type column (an empty entry and
// the four names), and the type a cell binds as: NCHAR and NVARCHAR2 as national
// text, anything else (the empty entry, CHAR, VARCHAR2, or a name not in the
// list) as text.
QStringList BindTypeNames();
qzo::db::FieldType BindFieldType(const QString& typeCell);

// A statement that starts with "CREATE" (any case, after blanks and comments)
// takes no bind variables: a ":" inside a unit is not a marker.
bool StartsWithCreate(const QString& sql);

// A ROLLBACK TO a savepoint (its kind is Other: the transaction goes on).
bool IsRollbackToSavepoint(const QString& sql);
// Whether the first of a run's statements is a ROLLBACK, of the whole
// transaction or to a savepoint: what is posted before it is taken back by it.
bool StartsWithRollback(const QStringList& statements);

// The affected-rows message of a command.
QString AffectedRowsText(qint64 rows);

}  // namespace qzo::sql
