#pragma once
// The SQL*Plus commands a script line may start with, as SQL*Plus spells them:
// each full name and the shortest form it accepts (DESC for DESCRIBE, and every
// length between them). The formatter copies such lines as they stand and the
// script reader keeps them from the server; both ask here.

#include <QStringView>

namespace qzo::sqltext {

namespace sqlplus {

// The full name of the command the word names (any case), or an empty view when
// the word is no SQL*Plus command. "SET" names the command whatever follows;
// IsCommandStart tells SET TRANSACTION and its kind apart.
QStringView CommandName(QStringView word);

// The word a SQL*Plus command line starts with: the letters, digits, "_", "$"
// and "#" at the start of text (the line from its first character of code,
// blanks and comments before it left out). What follows them does not matter:
// "PROMPT." and "REM;" are PROMPT and REM. The script reader and the formatter
// both tell a command line by it.
QStringView CommandWord(QStringView text);

// Whether a line whose first word is first and whose next word is second (empty
// when there is none) is a SQL*Plus command: SET TRANSACTION, SET ROLE and SET
// CONSTRAINT(S) are SQL.
bool IsCommandStart(QStringView first, QStringView second);

// EXEC and EXECUTE: a PL/SQL statement SQL*Plus runs as a block of its own.
bool IsExecute(QStringView word);

}  // namespace sqlplus

}  // namespace qzo::sqltext
