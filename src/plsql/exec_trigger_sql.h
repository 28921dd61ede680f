#pragma once
// The statement of the trigger runner: an INSERT, UPDATE or DELETE on the
// trigger's table built from the typed column values and the WHERE lines, in a
// block that ends with COMMIT or ROLLBACK. Pure functions over plain values, so
// the window only gathers them.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qzo::plsql {

// The pick-list entry that leaves a column out of the statement.
inline const char* const kNotTargetText = QT_TRANSLATE_NOOP("qzo::plsql", "対象外");
inline const QString kNotTarget = QString::fromUtf8(kNotTargetText);
// The mark in the interface's language; a value holding the mark in either
// language leaves its column out.
QString NotTargetText();
bool IsNotTarget(const QString& value);

extern const char* const kSqlTriggerEvent;
extern const char* const kSqlTableColumns;

// The DML types a TRIGGERING_EVENT offers, in the order INSERT, DELETE, UPDATE;
// all three when the text is empty.
QStringList DmlTypesOf(const QString& triggeringEvent);

// One column of the trigger's table with the value typed for it.
struct TTriggerColumn {
    QString name;
    QString type;  // DATA_TYPE
    QString value;
};

// A value that goes into the statement as typed: one of the keywords
// CURRENT_DATE, CURRENT_TIMESTAMP, SYSDATE, SYSTIMESTAMP, UID and USER, or a
// call of the form name(...), the parenthesis right after the name and closing
// at the end. "Tokyo (HQ)" is text.
bool IsSqlExpression(const QString& value);

// The first value that does not fit its column: the row's index and the message.
struct TValueProblem {
    int row = -1;
    QString message;
};
std::optional<TValueProblem> ValidateValues(const std::vector<TTriggerColumn>& columns);

// How a value stands in the statement: NULL when empty, as typed when it is an
// expression or a number of a NUMBER or FLOAT column, a number of a
// BINARY_FLOAT or BINARY_DOUBLE column as a literal of that type (INF, -INF
// and NaN as the texts the server converts), a date or timestamp through
// TO_DATE or TO_TIMESTAMP, anything else as a string literal.
QString GetValueText(const QString& type, const QString& value);

struct TTriggerDml {
    QString dmlType;  // INSERT, DELETE or UPDATE
    QString tableOwner;
    QString tableName;
    std::vector<TTriggerColumn> columns;
    QStringList whereLines;  // the WHERE condition, one entry per line
    bool useLowerName = false;
};

// An INSERT or UPDATE with every column left out (or a table without
// columns): no statement can be made of it, an INSERT's VALUES taking one
// value at least as an UPDATE's SET takes one column.
bool TriggerDmlHasNoColumn(const TTriggerDml& dml);
// How the test row's statement ends: kept, undone with the whole transaction
// (nothing else was open), or undone back to a savepoint taken before it, so
// that the session's other open changes stay as they were.
enum class TTriggerRunEnd { Commit, Rollback, RollbackToSavepoint };
inline constexpr const char* kTriggerRunSavepoint = "QZ_TRIGGER_RUN";
// The statement's lines and then COMMIT;, ROLLBACK; or, after a SAVEPOINT
// before the statement, ROLLBACK TO SAVEPOINT.
QStringList BuildTriggerDML(const TTriggerDml& dml, TTriggerRunEnd end);
// BEGIN, the statement, with debug the switch-off and the error hand-back, END;.
QStringList BuildTriggerBlock(const TTriggerDml& dml, bool debug, TTriggerRunEnd end);

}  // namespace qzo::plsql
