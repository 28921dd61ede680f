#pragma once
// The statements of the index adviser. Dictionary values go in as binds; names
// the statements carry go through the name quoting; the plan table is the
// option's name as the plan frame writes it (PlanTableSQLName).

#include <QString>
#include <QStringList>

namespace qzo::tuning {

// The savepoint that brackets the adviser's own work on the user's session: a
// name of the program's own, so that a user's savepoint is never moved.
extern const QString kAdviserSavepoint;
QString SavepointSQL();
QString RollbackToSavepointSQL();

// The INDEX operations of the explained plan. The literal's closing quote ends
// the last word before ORDER BY.
QString PlanIndexSQL(const QString& planTable, const QString& statementId);
enum TPlanIndexCol { picOwner, picName, picCount };
// The highest cost of the explained plan.
QString PlanCostSQL(const QString& planTable, const QString& statementId);

// :OWNER, :NAME
extern const QString kTableExistsSQL;
// :OWNER, :TABLENAME; INDEX_TYPE from 8.0, VISIBILITY from 11.1 (blanks before)
QString IndexListSQL(int dbVer, int dbVerEx);
enum TIndexListCol { ilcOwner, ilcName, ilcUniqueness, ilcType, ilcVisibility, ilcCount };
// :OWNER, :NAME
extern const QString kIndexColumnsSQL;
// :OWNER, :NAME, :COLUMN_NAME
extern const QString kIndexExpressionSQL;
enum TIndexExpressionCol { iecExpression, iecDescend, iecCount };
// :OWNER, :NAME, :COLUMN_NAME
extern const QString kTableColumnSQL;

// owner.index as the server takes it.
QString QualifiedIndexName(const QString& owner, const QString& name);
QString DropIndexSQL(const QString& owner, const QString& name);
QString IndexVisibilitySQL(const QString& owner, const QString& name, bool visible);

// The table of a proposal (owner empty: the login user's) and its columns, each
// name through the name quoting.
QString ProposalTablePath(const QString& owner, const QString& table);
QString ProposalColumnPath(const QStringList& columns);

// The create action's statement list: the statement on two lines, then "/".
// The proposal's CREATE INDEX: the index named in its owner's schema (where
// the adviser looks for it afterwards), ONLINE when DML on the table may go on
// while it builds.
QStringList CreateIndexScript(const QString& owner, const QString& name, const QString& tablePath,
                              const QString& columnPath, bool online);
// The cost test's statements. Both name the index in the login user's schema:
// unqualified, it would go to the session's current schema, which the user may
// have changed, and the drop would name another index.
QString CostTestCreateSQL(const QString& userName, const QString& name, const QString& tablePath,
                          const QString& columnPath);
QString CostTestDropSQL(const QString& userName, const QString& name);

}  // namespace qzo::tuning
