#pragma once
// Re-lays out SQL and PL/SQL text in the house style: clause keywords in a
// six-character column, one item or condition per line, PL/SQL blocks indented,
// words re-cased. Literals, quoted names and comments pass through. A single
// left-to-right pass; any text gives some output.

#include <QString>

namespace qzo::sqltext {

// The seven format options (the FORMAT settings), with their defaults.
struct SqlFormatOptions {
    int Indent = 4;        // blanks per PL/SQL block level, also the extra indent of CASE branches
    int ItemReturn = 0;    // 0: one item or condition per line; 1: no line breaks inside a clause
    int ReservePos = 0;    // 0: clause keywords right-aligned in their column; 1: left-aligned
    int CommaPos = 0;      // 0: the comma starts the continuation line; 1: it ends the line
    int AndPos = 0;        // 0: AND/OR start the continuation line; 1: they end the line
    int ReserveTrans = 0;  // keywords: 0 upper, 1 lower, 2 unchanged
    int ItemTrans = 0;     // other words: 0 upper, 1 lower, 2 unchanged
};

// Returns the formatted text; the line breaks it writes are CR LF (line breaks
// of the input are taken as CR LF whatever their form). Literals, quoted names
// and comments come out byte for byte (tabs and line breaks included; a
// comment's first line moves with its statement, a line comment loses the
// blanks that end its line), and so do SQL*Plus command lines, conditional
// compilation directives and the text after a block comment that never ends.
// PL/SQL is indented by what each line stands in: declarations one level under
// their subprogram's header, BEGIN, EXCEPTION and END at the header's level, a
// parameter list's lines under its first parameter, a CASE expression's END
// closing it wherever it stands; a subquery is indented under the clause it
// stands in. Formatting the result again changes nothing.
QString FormatSQLText(const QString& Text, const SqlFormatOptions& Options);

}  // namespace qzo::sqltext
