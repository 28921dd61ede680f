#pragma once
// What a statement would do to a connection marked as production (本番) or as
// read-only (読み取り専用): the kinds read from the statement's tokens, so that
// a keyword inside a literal, a quoted name or a comment counts for nothing.

#include "app/db_form.h"

#include <QPointer>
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

// The check every statement of a marked connection window's sessions passes
// before it is sent (installed by the connection window on its sessions). A
// statement that changes data on a read-only connection is refused with the
// reason; on a production connection a destructive one is asked about, unless
// it belongs to a run asked about as a whole. Refused or declined: the silent
// abort, nothing sent. Off the interface thread, where nobody can be asked, a
// statement that would be asked about is refused with the reason as an error.
void CheckMarkedStatement(const app::TqzDBForm* cw, const QString& sql);

// A run of statements the user started as a whole (a script, a compile, the
// rows of a grid): Confirm asks about them once, with the count, or refuses
// them, before the first is sent; while the run lives, its statements are not
// asked about one by one. Unmarked connections pass without a word.
class TGuardedRun {
public:
    explicit TGuardedRun(app::TqzDBForm* cw) : m_cw(cw) {}
    ~TGuardedRun();
    TGuardedRun(const TGuardedRun&) = delete;
    TGuardedRun& operator=(const TGuardedRun&) = delete;
    // False when the run was refused or the question declined: send nothing.
    bool Confirm(const QStringList& statements);

private:
    QPointer<app::TqzDBForm> m_cw;
    bool m_counted = false;
};

// The program's own work on the connection window's main session that writes
// only what it rolls back at once (an execution plan in the plan table): while
// it lives, these statements pass the read-only mark and run outside the
// server's read-only transaction, and its end rolls back all it wrote.
class TOwnWork {
public:
    TOwnWork(app::TqzDBForm* cw, const QStringList& statements);
    ~TOwnWork();
    TOwnWork(const TOwnWork&) = delete;
    TOwnWork& operator=(const TOwnWork&) = delete;

private:
    QPointer<app::TqzDBForm> m_cw;
};

}  // namespace qzo::connection
