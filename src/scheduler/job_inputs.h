#pragma once
// The job editor's inputs as plain values, and what the compile and the
// argument page make of them without any widget: the job record for the
// statement builder, the four change flags of an alter, the argument grid's
// layouts, its rows from the dictionary, the rows that count as arguments and
// whether their values changed.

#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qzo::scheduler {

// How a STORED_PROCEDURE job names its work.
enum class TJobOption { Procedure, Remote, Program, Package };

// The inputs of the definition page, as typed or as their baselines.
struct TJobInputs {
    QString type;  // the type list's text, "PLSQL_BLOCK" ...
    TJobOption option = TJobOption::Procedure;
    QString clsSchema;
    QString clsObject;
    QString sql;  // the block or script text
    QString objSchema;
    QString objPackage;
    QString objObject;
    QString remote;
    QString file;
    QString runTimeType;  // the kind list's text, "即時" ...
    QString repeat;
    QString stDate;
    QString edDate;
    QString cond;
    QString queSchema;
    QString queObject;
    QString queAgent;
    QString fwSchema;
    QString fwObject;
    QString schSchema;
    QString schObject;
    QString style;
    bool enabled = false;
    bool autoDrop = false;
    QString comment;
};

// The type list, in the order of TJobType.
const QStringList& JobTypeTexts();
TJobType JobTypeOf(const QString& text);
// The types whose action is a text of its own: a block or a script.
bool IsBlockType(TJobType type);
TJobStyle JobStyleOf(const QString& text);

// The record of a job: type, class, action (by type and option), the run-time
// kind with the inputs of that kind only, the flags and the comment. Change
// flags, arguments and style are the caller's.
TJobInf JobRecordOf(const TJobInputs& in, const QString& schema, const QString& name);

struct TJobChangeFlags {
    bool typeChange = false;    // another type, or inline action against named program
    bool actionChange = false;  // the action changed
    bool argInit = false;       // the argument values start afresh
    bool argUpd = false;        // the argument values were edited
};
// now against the baselines; argumentRows is the number of counted rows,
// oldCount the job's stored count, valueChanged whether a counted value changed.
TJobChangeFlags JobChangeFlags(const TJobInputs& now, const TJobInputs& old, int argumentRows, int oldCount,
                               bool valueChanged);

// --- the argument grid

enum class TArgLayout { Procedure, Program, Remote, Executable, Other };
TArgLayout ArgLayoutOf(const QString& type, TJobOption option);

struct TArgLayoutInfo {
    QStringList headers;
    int colName = -1;
    int colType = -1;
    int colDefault = -1;
    int colValue = -1;
    int fixedCols = 0;
    bool toolBar = false;  // the row actions are offered
};
TArgLayoutInfo ArgLayoutInfoOf(TArgLayout layout);

// One row of the grid. pos is the position the job stores the value under;
// 0 numbers the row by its place among the counted rows.
struct TArgRow {
    QString name;
    QString type;
    QString def;
    QString value;
    int pos = 0;
};

// A row of the job's stored arguments (the columns of the stored-argument query).
struct TStoredArg {
    QString jobType;            // 4
    QString jobAction;          // 5
    QString argName;            // 6
    std::optional<int> argPos;  // 7
    QString argType;            // 8
    QString value;              // 9
    QString prgArgName;         // 10
    QString prgArgType;         // 12
    QString prgDefault;         // 13
};
// A declared parameter of a procedure.
struct TDeclaredParam {
    QString name;
    std::optional<int> position;
    QString dataType;
};
// An argument of a scheduler program.
struct TProgramArg {
    QString name;
    QString type;
    QString def;
};

// The job holds a stored value: some row carries an argument position.
bool HasStoredValues(const QVector<TStoredArg>& stored);
// A fresh list of a procedure's parameters, with empty values.
QVector<TArgRow> DeclaredRows(const QVector<TDeclaredParam>& declared);
// The stored values walked in step with the declared parameters until either
// list ends; name and type come from the parameter at the same position.
QVector<TArgRow> MergedRows(const QVector<TStoredArg>& stored, const QVector<TDeclaredParam>& declared);
// A fresh list of a program's arguments, with their defaults and empty values.
QVector<TArgRow> ProgramRows(const QVector<TProgramArg>& arguments);
// The stored values whose program argument has a name.
QVector<TArgRow> StoredProgramRows(const QVector<TStoredArg>& stored);
// The stored values of the rows accept takes (remote procedures, executables).
QVector<TArgRow> StoredValueRows(const QVector<TStoredArg>& stored,
                                 const std::function<bool(const TStoredArg&)>& accept);

// A data row counts as an argument of the layout.
bool CountsAsArgument(TArgLayout layout, const TArgRow& row);
// The counted rows as the job's arguments.
TArgumentInf CountedArguments(TArgLayout layout, const QVector<TArgRow>& rows);
// Some counted row's value differs from the baseline: every one does when the
// row count changed, else each against the baseline row at its place.
bool CountedValueChanged(TArgLayout layout, const QVector<TArgRow>& rows, const QVector<TArgRow>& baseline);

}  // namespace qzo::scheduler
