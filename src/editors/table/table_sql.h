#pragma once
// The dictionary texts of the table editor and the small text rules of its
// loading, as pure functions of the server version, the dictionary mode and the
// loaded values, so that tests call them without a window.

#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors::table {

// The texts the editor's queries hold, chosen by DBVer, DBVerEx and DBA mode.
struct TTableQueryTexts {
    QString table;       // qryTable: attributes and comment of a relational table
    QString column;      // qryColumn
    QString const1;      // qryConst1: constraints
    QString const2;      // qryConst2: indexes
    QString const3;      // qryConst3: triggers
    QString nested;      // qryNested
    QString constRef;    // qryConstRef: foreign keys of other tables on this one
    QString lobStorage;  // qryLobStrage
    QString lenSem;      // qryLenSem
};

// A version piece: s1 when the server is at least version (six digits compare
// with dbVer, longer numbers with dbVerEx), else s2.
QString VerPiece(int version, int dbVer, int dbVerEx, const QString& s1, const QString& s2);

TTableQueryTexts TableQueryTexts(int dbVer, int dbVerEx, bool dbaMode);
// The columns of the column, constraint, index and trigger texts; blanks or
// NULLs stand for what the release does not have.
enum TTableColumnCol {
    tccName,
    tccType,
    tccTypeOwner,
    tccLength,
    tccPrecision,
    tccScale,
    tccNotNull,
    tccDefault,
    tccComment,
    tccCharLength,
    tccCharUsed,
    tccVirtual,
    tccDefaultOnNull,
    tccGenerationType,
    tccIdentityOptions,
    tccCount
};
enum TTableConstraintCol {
    tkcName,
    tkcType,
    tkcSearchCondition,
    tkcRefOwner,
    tkcRefName,
    tkcDeleteRule,
    tkcStatus,
    tkcGenerated,
    tkcCount
};
enum TTableIndexCol { ticOwner, ticName, ticUniqueness, ticType, ticVisibility, ticCount };
enum TTableTriggerCol { ttcOwner, ttcName, ttcStatus, ttcCount };

// The kind of compression of a compressed table (bound :OWNER and :NAME), read
// from servers that tell more than basic compression (11.1 on).
QString TableCompressForQuery(bool objectTable);
// The clause that makes a table compressed as COMPRESS_FOR says on a server
// of release dbVer; empty for basic compression and for a kind not known.
QString TableCompressionClause(const QString& compressFor, int dbVer);

// The attribute texts tried after the bound one found no row: the same select
// list with string literals, then the object-table text (bound) and its literal
// form.
QString TableLiteralQuery(int dbVer, int dbVerEx, const QString& schema, const QString& name);
QString ObjectTableQuery(int dbVerEx);
QString ObjectTableLiteralQuery(int dbVerEx, const QString& schema, const QString& name);
// The columns of the attribute texts, the same in the relational and the
// object-table texts but for the two after CACHE.
enum TTableAttributeCol {
    tacComment,
    tacCluster,
    tacPctFree,
    tacPctUsed,
    tacIniTrans,
    tacMaxTrans,
    tacTablespace,
    tacInitialExtent,
    tacNextExtent,
    tacMinExtents,
    tacMaxExtents,
    tacPctIncrease,
    tacFreelists,
    tacFreelistGroups,
    tacBufferPool,
    tacLogging,
    tacCache,
    tacRowMovement = tacCache + 3,
    tacIotType,
    tacCompression,
    tacCount
};
// The two columns after CACHE: a relational table's temporary duration and
// flag, an object table's type.
enum TRelationalTableCol { rtcDuration = tacCache + 1, rtcTemporary };
enum TObjectTableCol { otcTypeOwner = tacCache + 1, otcTypeName };

// The constraint text from server 12.1 on: owner and table as string literals.
QString ConstraintLiteralQuery(int dbVer, const QString& schema, const QString& name);

// The statements the constraint tree sends through the connection window.
// The key columns of all the table's constraints, and the columns of all its
// indexes, each read in one round trip (owner and table bound as :OWNER and
// :TABLENAME), in each constraint's or index's column order.
extern const QString kConstColumnsSql;
enum TConstColumnCol { cccConstraint, cccColumn };
extern const QString kIndexColumnsSql;
enum TIndexColumnCol { iccOwner, iccIndex, iccColumn };
// The referenced key of every foreign key of the table in one round trip: the
// foreign key's name, then the referenced key's owner, table and columns in
// order. Bound as :OWNER and :TABLENAME below server 12.1; from 12.1 on, as the
// constraint text, with owner and table as string literals.
QString ReferencedKeysQuery(int dbVer, const QString& schema, const QString& name);
enum TRefKeyCol { rkcConstraint, rkcOwner, rkcTable, rkcColumn, rkcCount };
// The expressions of the hidden columns of all the table's function-based
// indexes in one round trip (owner and table bound as :OWNER and :TABLENAME):
// index owner, index name, hidden column, its expression (LONG) and DESCEND.
extern const QString kIndexExpressionsSql;
enum TIndexExpressionCol { iecOwner, iecIndex, iecColumn, iecExpression, iecDescend, iecCount };

// The identity clause of a column: "GENERATED " + generation type
// (+ " ON NULL" for a BY DEFAULT ON NULL column) + " AS IDENTITY" + the options
// of ALL_TAB_IDENTITY_COLS.IDENTITY_OPTIONS ("START WITH: 1, INCREMENT BY: 1, ...").
QString IdentityClause(const QString& generationType, bool defaultOnNull, const QString& options,
                       int dbVerEx);

// The default cell of a loaded column: "ON NULL " before an ON NULL default,
// the identity clause for an identity column, nothing for the single word NULL.
QString ColumnDefaultCell(const QString& dataDefault, bool defaultOnNull, const QString& generationType,
                          const QString& identityOptions, int dbVerEx);

// Whether a check constraint is the server's record of a NOT NULL column and so
// stays out of the tree: only a system-named check whose whole condition is one
// quoted column followed by IS NOT NULL. Any larger condition is shown, so a
// rebuild carries it over.
bool IsHiddenNotNullCheck(const QString& condition, const QString& generated, int dbVer);

// The types whose size cell can be edited.
bool IsSizedType(const QString& type);

// A condition cell as the load leaves it with automatic quoting on: a string
// literal for the character types, and for date and time types unless it
// already calls TO_DATE or TO_TIMESTAMP; blank and quoted cells stay.
QString WhereAutoQuote(const QString& type, const QString& cell);

// The condition grid after a load: one row per column (name, comment), with
// the condition and sort cells (2 .. 7) of the kept row of the same name.
struct TWhereColumn {
    QString name, type, comment;
};
QVector<QStringList> MergeWhereRows(const QVector<QStringList>& keptRows,
                                    const QVector<TWhereColumn>& columns, bool autoQuote);

// The shown-columns list after a load: names no longer columns leave it; an
// emptied list takes every column in grid order.
QStringList KeepShownFields(const QStringList& shown, const QStringList& columns);

// The REFERENCES part of a foreign key's parameter: prefix + quoted table and
// " (" + the quoted columns + ")" when the key's columns are known, then the
// delete rule.
QString ForeignKeyTarget(const QString& prefix, const QString& refTable, const QStringList& refColumns,
                         const QString& deleteRule);

// A LONG text read as raw bytes by an old client library: UTF-16 big-endian.
QString DecodeLongBytes(const QByteArray& bytes);

}  // namespace qzo::editors::table

namespace qzo::editors::table {

// True when the type is exactly NUMBER or FLOAT and the default reads
// GENERATED ... AS IDENTITY (any case).
bool IsIdentityDefault(const QString& dataType, const QString& defaultText);
// "ON": the trimmed, upper-cased text holds ON followed by a blank, a
// full-width blank or a tab; "NULL": it holds one of those followed by NULL,
// from its third character on. Any other keyword: false.
bool HasDefaultKeyword(const QString& defaultText, const QString& keyword);
// An ON NULL default: both keywords.
inline bool IsOnNullDefault(const QString& defaultText) {
    return HasDefaultKeyword(defaultText, QStringLiteral("ON")) &&
           HasDefaultKeyword(defaultText, QStringLiteral("NULL"));
}

}  // namespace qzo::editors::table
