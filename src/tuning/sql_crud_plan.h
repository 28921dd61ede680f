#pragma once
// What the table access matrix reads from one statement's plan: which tables the
// statement creates (inserts into), reads, updates or deletes from. The rows come
// from the plan table in step order, parent before child.

#include "sql/explain_frame.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace qzo::connection {
class TfrmObject;
}

namespace qzo::db {
class Query;
}

namespace qzo::tuning {

// One row of the matrix: the table, its marks in C, R, U and D, the statement.
struct TCrudRow {
    QString table;
    QString c, r, u, d;
    QString sql;
    bool operator==(const TCrudRow&) const = default;
};

// The tables a run reports; empty lets every table through. Names compare
// without regard to letter case.
class TTableFilter {
public:
    TTableFilter() = default;
    explicit TTableFilter(const QStringList& names);
    bool IsEmpty() const { return m_names.isEmpty(); }
    bool Allows(const QString& name) const;

private:
    QSet<QString> m_names;
};

// The target of an INSERT (the name after the first INTO) or a CREATE TABLE (after
// the first TABLE), upper-cased, without owner and without its double quotes.
QString CreatedTableName(const QString& statement, bool createTable);

// The rows one statement gives: a C row for the target of an INSERT or CREATE
// TABLE statement (whatever its owner), R rows for the owner's tables and views
// the plan reads ("F" for a full scan), U and D rows for the owner's tables it
// updates or deletes from. A table that the statement changes gets no R row for
// the reads below the change.
std::vector<TCrudRow> ClassifyPlan(const std::vector<qzo::sql::TPlanRow>& rows, const QString& statement,
                                   const QString& owner, const TTableFilter& filter);

enum class TExplainResult { Explained, NotExplained, PlanTableUnusable };

// Explains one statement into the plan table (PlanTable, PlanTableID of the
// options) on the connection window's main session and appends the rows its plan
// gives. The work sits between the adviser's savepoint and the rollback to it,
// so the plan table and the user's transaction are as before; the statement is
// only explained, never run. A statement the server cannot explain adds nothing;
// a plan table that cannot be cleared ends with PlanTableUnusable, the server's
// reason in unusable. Esc during either call, and a failing savepoint or
// rollback, reach the caller.
TExplainResult ExplainAccess(connection::TfrmObject* cw, qzo::db::Query& planQuery, const QString& statement,
                             const QString& owner, const TTableFilter& filter, bool costColumns,
                             std::vector<TCrudRow>& out, QString* unusable = nullptr);

}  // namespace qzo::tuning
