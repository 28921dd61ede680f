#pragma once
// The savepoint that brackets the index adviser's own work on the user's
// session (plan rows, explained statements). The rollback to it takes back all
// of it; when the session had no transaction before, the transaction the
// savepoint opened is ended as well, so the connection does not report one that
// holds nothing of the user's. A bracket left without Rollback rolls back
// quietly: the error that left it is the one to report.
//
// The bracket is the program's own work: on a connection marked read-only the
// plan statements named with LetPlanThrough pass the mark, and run outside the
// server's read-only transaction, which would refuse the plan table's rows.

#include "connection/statement_guard.h"

#include <QString>

namespace qzo::connection {
class TfrmObject;
}

namespace qzo::tuning {

class TAdviserSavepoint {
public:
    explicit TAdviserSavepoint(connection::TfrmObject* cw);
    ~TAdviserSavepoint();
    TAdviserSavepoint(const TAdviserSavepoint&) = delete;
    TAdviserSavepoint& operator=(const TAdviserSavepoint&) = delete;

    // Errors reach the caller.
    void Rollback();

private:
    // First, so that the own work begins before the savepoint and ends after
    // the rollback to it.
    connection::TOwnWork m_ownWork;
    connection::TfrmObject* m_cw;
    bool m_hadTransaction = false;
    bool m_open = false;
};

// The plan table's statements of one explain (the option's plan table and
// statement id) as the work of the bracket that is open on cw.
void LetPlanThrough(connection::TfrmObject* cw, const QString& planTable, const QString& statement);

// The warning that the option's plan table cannot be used, followed by the
// server's reason for refusing to clear its rows: the remedy differs (a table
// to create, a grant to ask for, another name to set).
QString PlanTableUnusableText(const QString& reason);

}  // namespace qzo::tuning
