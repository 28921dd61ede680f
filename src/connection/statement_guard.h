#pragma once
// What a statement would do to a connection marked as production (本番) or as
// read-only (読み取り専用): the kinds read from the statement's tokens, so that
// a keyword inside a literal, a quoted name or a comment counts for nothing.

#include <QString>
#include <QStringList>

namespace qzo::connection {

struct TStatementGuard {
    // Asked about once per run on a production connection: UPDATE or DELETE
    // without a WHERE clause of its own, MERGE, TRUNCATE, DROP, ALTER ... DROP,
    // and an anonymous PL/SQL block that holds one of them.
    bool destructive = false;
    // Refused on a read-only connection before it is sent: DML (SELECT ... FOR
    // UPDATE locks rows, so it counts), DDL, GRANT and REVOKE, and an anonymous
    // block that holds DML or DDL.
    bool changes = false;
};

TStatementGuard GuardStatement(const QString& sql);

// The statements of a run that the production question shows, each once in
// run order, and whether any of them changes data (for the read-only refusal).
struct TRunGuard {
    QStringList destructive;
    QStringList changing;
};
TRunGuard GuardRun(const QStringList& statements);

// The question of a production connection: the count and the statements.
QString ProductionQuestion(const QString& connection, const QStringList& statements);
// Why a read-only connection refused a statement.
QString ReadOnlyRefusal(const QString& connection, const QString& statement);

}  // namespace qzo::connection
