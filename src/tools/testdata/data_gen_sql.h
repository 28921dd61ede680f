#pragma once
// The generator's texts without a window: the dictionary queries by server
// version, the INSERT and UPDATE statements of a column list, the statements of
// the update and test runs, the parameter texts the column list shows, the rule
// kinds a column is offered and the input check of the rules. The window only
// gathers values for these and shows what they give.

#include "tools/testdata/data_gen_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qzo::tools {

// --- Dictionary -------------------------------------------------------------------

// The column query (binds :OWNER and :TABLENAME) as the server version allows:
// fields name, type, type owner, data length, precision, scale, NOT NULL flag,
// default, comment, character length, length unit, virtual flag, identity flag.
QString DataGenColumnQuery(int dbVer);
enum TDataGenColumnCol {
    dgcName,
    dgcType,
    dgcTypeOwner,
    dgcLength,
    dgcPrecision,
    dgcScale,
    dgcNotNull,
    dgcDefault,
    dgcComment,
    dgcCharLength,
    dgcCharUsed,
    dgcVirtual,
    dgcIdentity,
    dgcCount
};
// The table's constraints by name. From 12.1 the owner and name are written as
// literals (*bind false), below they are bound as :OWNER and :TABLENAME.
QString DataGenConstraintQuery(int dbVer, const QString& schema, const QString& name, bool* bind);
enum TDataGenConstraintCol {
    dgkName,
    dgkType,
    dgkSearchCondition,
    dgkRefOwner,
    dgkRefName,
    dgkDeleteRule,
    dgkStatus,
    dgkCount
};
// A constraint's own columns in key order (binds :OWNER, :NAME, :CONST).
extern const QString kDataGenConsColumnsSQL;
// The columns a foreign key references, with their owner and table (binds
// :OWNER, :NAME: the referenced owner and constraint).
extern const QString kDataGenRefColumnsSQL;
enum TDataGenRefColumnCol { dgrOwner, dgrTable, dgrColumn, dgrCount };
// The database character set.
extern const QString kDataGenCharsetSQL;
// The character set is a Shift-JIS one: "SJIS" from its second character on.
bool IsSJISCharset(const QString& charset);

// --- Statements -------------------------------------------------------------------

// A name in double quotes, inner double quotes doubled: the target table, its
// columns and keys are always written so.
QString DoubleQuoted(const QString& name);
// dq(schema) "." dq(name).
QString DataGenTarget(const QString& schema, const QString& name);

// One item of the column list in display order.
struct TListColumn {
    QString ColumnName;
    TSetType SetType = stNone;
    QString ParamText;  // for stVar the SQL text written into the statement
};

// INSERT INTO target(dq(col), ...) VALUES (:COLn or the fixed text, ...); n is
// the item's position in the list, counting every item.
QString BuildInsertSQL(const QString& target, const QList<TListColumn>& columns);
// UPDATE target SET dq(col) = :COLn, ... for the columns with a rule that are
// not keys; the caller appends its WHERE line.
QString BuildUpdateSQL(const QString& target, const QList<TListColumn>& columns, const QStringList& keys);
// SELECT dq(key),... FROM from, with "WHERE " + where as a second line when the
// condition holds text.
QString DataGenKeyQuery(const QStringList& keys, const QString& from, const QString& where);
// WHERE dq(key1) = :K0 AND dq(key2) = :K1 ...: the key values are bound with the
// key query's own types.
QString DataGenKeyWhere(const QStringList& keys);
// The bind name of key i.
QString DataGenKeyParam(int i);

// The statements of the test run on the work table tmp (already quoted).
QStringList TestTableCreate(int dbVer, const QString& tmp, const QString& target);
// Lets the work table take rows without a column the server fills in the
// table itself (an identity column, whose NOT NULL the copy keeps).
QString TestTableColumnNullable(const QString& tmp, const QString& column);
QString TestTableUpdateFill(const QString& tmp, const QString& schema, const QString& name,
                            const QString& records);

// The probe of a fixed value, run between "SAVEPOINT SV1" and "ROLLBACK WORK TO SV1".
QString FixedValueProbe(const QStringList& lines);
inline const QString kProbeSavepoint = QStringLiteral("SAVEPOINT SV1");
inline const QString kProbeRollback = QStringLiteral("ROLLBACK WORK TO SV1");

// --- Column-list texts ------------------------------------------------------------

// "連番" and "乱数値(数値)": prefix + " + " when one is on, from～to when either is
// not zero, "(" + step + ")" when the step is not zero.
QString NumberParamText(bool prefixOn, const QString& prefix, const QString& fromText, double from,
                        const QString& toText, double to, const QString& stepText, double step);
// "選択値": the lines joined by "," with blanks, tabs and line breaks trimmed
// from both ends and every trailing "," removed.
QString InListParamText(const QStringList& lines);
// "固定値": line breaks to blanks, trimmed, one trailing "," removed. The runs
// write this text into the statement.
QString FixedParamText(const QString& text);
// "リンクテーブル値": owner.table.column, each qualifier only when given.
QString LinkParamText(const QString& owner, const QString& table, const QString& column);
// The grid's lines without the trailing empty ones.
QStringList InListValues(const QStringList& lines);

// --- Offered kinds and the input check ---------------------------------------------

// The rule kinds the rule editor offers a column, in the order of its box.
QList<TSetType> OfferedSetTypes(const TColParams& c, TGenerateMode mode, bool primary, bool uniqueOrPrimary);

// What the input check found: the message, and where the focus goes.
struct TInputProblem {
    enum class Focus { None, Count, MasterSchema, MasterTable, CountFrom, CountTo, Column, StrDigit };
    QString message;
    Focus focus = Focus::None;
    int listRow = -1;  // the failing row of the column list
};

// The values of the mode inputs the check reads.
struct TInputCounts {
    int count = 0;
    QString masterSchema;
    QString masterTable;
    int countFrom = 0;
    int countTo = 0;
};

// Checks the mode inputs and every column of the list (display order) and gives
// the first problem, or none. probe runs a fixed value and says whether the
// database took it.
std::optional<TInputProblem> CheckDataGenInput(const TDataGenRules& rules, const TInputCounts& counts,
                                               const std::function<bool(const QStringList&)>& probe);

}  // namespace qzo::tools
