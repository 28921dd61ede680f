#pragma once
// Errors of the data-access layer. Every one derives from DbError (and so from
// std::exception): EOracleError is the server's own error with its ORA code,
// full message and the offset of the fault in the statement; EDatabaseError is
// everything the layer itself refuses (no connection, unknown field, a data set
// that cannot be updated, ...).

#include "platform/error.h"

#include <QString>

#include <exception>
#include <string>

namespace qzo::db {

class DbError : public qzo::Error {
public:
    explicit DbError(const QString& message) : qzo::Error(message) {}
};

class EDatabaseError : public DbError {
public:
    using DbError::DbError;
};

class EOracleError : public DbError {
public:
    // message is the server's full text, normally starting with "ORA-nnnnn: ".
    // A message without that prefix gets it, so the text always shows the code.
    EOracleError(int code, const QString& message, int errorOffset = -1);
    int ErrorCode() const { return m_code; }
    int ErrorOffset() const { return m_offset; }  // -1 when the server gave none
    QString codeText() const;                     // "ORA-01031"
    // An array execution that failed at an element: the rows the elements before
    // it affected (0 for any other failure).
    qint64 RowsProcessed() const { return m_rowsProcessed; }
    void SetRowsProcessed(qint64 rows) { m_rowsProcessed = rows; }

private:
    int m_code;
    int m_offset;
    qint64 m_rowsProcessed = 0;
};

namespace ora {
constexpr int UniqueConstraint = 1;
constexpr int UserCancel = 1013;
constexpr int InvalidLogon = 1017;
constexpr int InsufficientPrivileges = 1031;
constexpr int NotConnected = 3114;
constexpr int TransactionRolledBack = 2091;
constexpr int TableOrViewMissing = 942;
// A describe or fetch of a statement handle never executed: the REF CURSOR a
// program left unopened.
constexpr int StatementNotExecuted = 24338;
}  // namespace ora

// "ORA-" + the code in five digits.
QString oraCodeText(int code);

// A server's text with every password it may hold masked: the word after
// IDENTIFIED BY and after REPLACE (not CREATE OR REPLACE), and the password of a
// connect string, "CONNECT name/password" or `user`/password. Only those
// positions are touched, so the server's other words stay as they were.
QString MaskPasswords(const QString& text, const QString& user = QString());

// The ORA code of an error, 0 when it is not a server error.
int oraCode(const std::exception& e);
bool isOraError(const std::exception& e, int code);
inline bool isMissingPrivilege(const std::exception& e) {
    return isOraError(e, ora::InsufficientPrivileges);
}

}  // namespace qzo::db
