#pragma once
// The lines a session's programs wrote with DBMS_OUTPUT, read back with
// GET_LINE: one call per line until the status says the buffer is empty.

#include <QStringList>

namespace qzo::db {
class Query;
}

namespace qzo::sql {

extern const char* const kSqlGetLine;

// Switches DBMS_OUTPUT on for the session with a buffer of bufferSize bytes
// (the option's output buffer); 0 or less: no limit.
QString DbmsOutputEnableSQL(int bufferSize);

// Runs GET_LINE on the query (its text and binds are replaced) until the status
// is not 0 and returns the lines. An error ends the reading; the lines read until
// then are kept and *failed is set. Esc stops a long listing with what it has.
QStringList ReadDbmsOutput(qzo::db::Query& query, bool* failed = nullptr);

}  // namespace qzo::sql
