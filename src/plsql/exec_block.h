#pragma once
// The statement that runs a stored program with the values of the runner's
// parameter tree: an anonymous block that declares what cannot be bound
// (booleans, records, tables, VARRAYs, objects), fills it, calls the program and
// copies the results back into binds; or, for a function returning a nested
// table with plain IN arguments, a query over its rows. Pure functions over a
// plain copy of the tree, so the runner's window only gathers the values.

#include "db/driver.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::plsql {

// Images of the parameter tree's nodes (pictures of the main image list).
inline constexpr int kImageResult = 79;
inline constexpr int kImageIn = 80;
inline constexpr int kImageOut = 81;
inline constexpr int kImageInOut = 82;

// One node of the parameter tree. The nodes of a tree are kept in depth-first
// order; a node's index in that order is its identity (its bind is named by it).
struct TExecNode {
    QString text;      // the argument, field, element or attribute name
    int parent = -1;   // index of the parent node; -1 at the top level
    int image = -1;    // kImageResult .. kImageInOut; -1 when the direction is unknown
    QString type;      // the type column (DATA_TYPE, OWNER.TYPE of an object, ...)
    QString value;     // the typed value
    QString declType;  // how a variable of the node is declared ("OBJECT" for objects)
    QString sqlType;   // an object type as the statement writes it; empty: type
    // An IN argument with a default of its own: without a typed value it is
    // left out of the call, so that the program takes its default, not NULL.
    bool defaulted = false;
};

// The program the block calls.
struct TExecProgram {
    QString schema;
    QString name;
    QString subprogram;          // the package or type subprogram
    bool hasSubprogram = false;  // the subprogram panel is shown
    QString userName;            // the logon user as typed: its own schema is not written
    bool useLowerName = false;
    // A method of an object type: a member method, whose first argument is
    // SELF, is called on that object rather than by the type's name.
    bool typeMethod = false;
    // One of several subprograms of its name: overloads may tell their
    // arguments apart by their names alone, so the call names every argument.
    bool overloaded = false;
};

// One bind of the statement, by the marker name without the colon.
struct TExecBind {
    QString name;
    db::ParamDirection direction = db::ParamDirection::In;
    db::FieldType type = db::FieldType::Varchar2;
    db::Value value;
    bool operator==(const TExecBind&) const = default;
};

struct TExecBlock {
    QStringList lines;
    bool canOpen = false;  // a query: open it and read its rows; else execute the block
    std::vector<TExecBind> binds;
    QString sql() const { return lines.join(QLatin1Char('\n')); }
};

// Runs "SELECT <text> FROM DUAL" and gives the first column as text, or the text
// unchanged when that fails. Used for date values typed as expressions.
using TEvaluateExpression = std::function<QString(const QString& text)>;

// The binary floating-point types, whose values are no NUMBER: neither a
// text nor a NUMBER stands for one beyond NUMBER's range.
bool IsBinaryFloatType(const QString& type);
// The texts the server converts to infinity and not-a-number as a value of a
// BINARY_FLOAT or BINARY_DOUBLE, in any case: INF, -INF and NaN.
bool IsFloatSpecialText(const QString& value);

// A date or timestamp as a literal that reads the same whatever date format
// the session has: TO_DATE or TO_TIMESTAMP of its digits with their format,
// TO_TIMESTAMP_TZ for a value that carries its zone.
QString DateTimeLiteral(const db::OraDateTime& value, bool timestamp);

// The statement for the tree. Throws qzo::platform::Exception naming the
// parameter when a typed value is not a value of its type (a number, a 32-bit
// integer, a date); nothing should run then.
TExecBlock BuildExecBlock(const std::vector<TExecNode>& nodes, const TExecProgram& program, bool debug,
                          const TEvaluateExpression& evaluate);

// The lines a debug block ends with before END;: debug mode off, and an error
// handed back through the output bind QZ_DEBUG_ERROR with debug mode off too.
// With undoSavepoint the error first rolls back to that savepoint, which the
// block set at its start.
QStringList DebugHandlerLines(const QString& undoSavepoint = QString());

// The node's variable path inside the block ("3", "0.F1", "1(2)", "0(i).F1").
QString GetVariablePath(const std::vector<TExecNode>& nodes, int index);
// The node's path as the output shows it ("P_REC.F1", "P_TAB(i).F1", "P_ARR.3").
QString GetDisplayPath(const std::vector<TExecNode>& nodes, int index);

// The program's name in the call: schema (unless it is the logon user), name and
// subprogram, each through QuoteName.
QString ProgramCallName(const TExecProgram& program);

}  // namespace qzo::plsql
