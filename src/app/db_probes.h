#pragma once
// Small questions that several editors put to the database. Each takes a query the
// caller has bound to its connection, replaces the query's SQL text, opens it,
// reads the answer and closes it again (also when an error passes). None of them
// changes data. Database errors pass to the caller unless a routine says
// otherwise.

#include <QString>
#include <QStringList>

#include <vector>

namespace qzo::db {
class Query;
}

namespace qzo::app {

struct TGetStrByte {
    QString sValue;
    int iByte = 0;  // filled by GetWordByteSizes
};

// The first 19 bytes of name as the server counts bytes in the database character
// set, trimmed; "" when the query returns no row. Names of work tables that must
// fit a byte limit are derived with it.
QString GetTempTableName(const QString& name, qzo::db::Query& query);

// The session's NLS_LENGTH_SEMANTICS (BYTE or CHAR); "" when there is no row or the
// statement fails (the error is swallowed).
QString GetNLSParameter(qzo::db::Query& query);

// True when the instance parameter UNDO_MANAGEMENT is AUTO, or when no row comes
// back. With showMessage a True result is explained to the user (rollback segments
// cannot be used).
bool IsUndoAuto(qzo::db::Query& query, bool showMessage);

// Fills iByte of every word with the server's VSIZE of sValue. False (and no
// statement) for no words.
bool GetWordByteSizes(qzo::db::Query& query, std::vector<TGetStrByte>& words);

// list := ("" when addEmpty) + the directory objects the user sees, by name.
void GetDirectoryList(qzo::db::Query& query, bool addEmpty, QStringList& list);

}  // namespace qzo::app
