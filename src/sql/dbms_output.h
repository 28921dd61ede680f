#pragma once
// The lines a session's programs wrote with DBMS_OUTPUT, read back with
// GET_LINE: one call per line until the status says the buffer is empty.

#include <QStringList>

#include <exception>

namespace qzo::db {
class Query;
}

namespace qzo::sql {

extern const char* const kSqlGetLine;

// Switches DBMS_OUTPUT on for the session with a buffer of bufferSize bytes
// (the option's output buffer); 0 or less: no limit.
QString DbmsOutputEnableSQL(int bufferSize);

// How a listing ended when it did not reach the empty buffer: GET_LINE failed,
// or the user's Esc stopped it.
struct TDbmsOutputEnd {
    std::exception_ptr error;
    bool stopped = false;
    bool Complete() const { return !error && !stopped; }
};

struct TDbmsOutput {
    QStringList lines;
    TDbmsOutputEnd end;
};

// Runs GET_LINE on the query (its text and binds are replaced) until the status
// is not 0. An error ends the reading, and Esc stops a long listing; the lines
// read until then are kept, and the end says which.
TDbmsOutput ReadDbmsOutputLines(qzo::db::Query& query);

// Tells, once the lines read are shown, that they are not all: the error through
// the application's error display (the user's own cancel, and an Esc stop, as
// "処理を中断しました。"; a lost session is the connection window's to tell).
// Nothing after a complete listing.
void TellDbmsOutputEnd(const TDbmsOutputEnd& end);

// The lines of ReadDbmsOutputLines. With failed, *failed says whether the
// listing ended early and the caller tells it; without, an early end is told
// here, before the caller shows the lines.
QStringList ReadDbmsOutput(qzo::db::Query& query, bool* failed = nullptr);

}  // namespace qzo::sql
