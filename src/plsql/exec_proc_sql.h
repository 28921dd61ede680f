#pragma once
// The runner's dictionary queries, by server version, and the walk that turns
// the rows of ALL_ARGUMENTS into the parameter tree. No widgets: the runner
// window runs the queries and shows the nodes.

#include "plsql/exec_block.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace qzo::plsql {

// The subprograms of a package or the methods of a type, one row per overload:
// the name, then the OVERLOAD number (NULL for a name that is not overloaded).
// Below 12.1 the owner is the bind :OWNER.
QString SubprogramListSQL(int dbVer, int objectType, const QString& schema, const QString& name);
enum TSubprogramCol { spcName, spcOverload, spcCount };

// The top-level arguments of every overloaded subprogram of a package or type,
// in their order, which tell the overloads of one name apart in the list.
// Below 12.1 the owner and the unit are the binds :OWNER and :NAME.
QString OverloadArgumentsSQL(int dbVer, const QString& schema, const QString& name);
enum TOverloadArgumentCol {
    oacName,
    oacOverload,
    oacArgumentName,
    oacDataType,
    oacInOut,
    oacTypeName,
    oacTypeSubname,
    oacCount
};
struct TSignatureArgument {
    QString name;
    QString dataType;
    QString inOut;
    QString typeName;
    QString typeSubname;
};
// The list entry of a subprogram: its name alone when it is not overloaded,
// else the name, the OVERLOAD number and the argument list, as in
// "FOO (2) (P_ID NUMBER, P_ROW OUT EMP_REC)".
QString SubprogramEntryText(const QString& name, const QString& overload,
                            const std::vector<TSignatureArgument>& arguments);

// What the argument query selects.
struct TArgumentQuery {
    int dbVer = 0;
    bool hasSubprogram = false;  // a package or type: the subprogram's arguments
    QString schema;
    QString name;
    QString subprogram;
    QString overload;  // the OVERLOAD value of the subprogram's list row; empty: no condition
};
// The argument rows in SEQUENCE order. Below 12.1 the values are binds, in the
// order :OWNER, :SUBNAME or :NAME, :OVERLOAD (ArgumentBindValues).
QString ArgumentSQL(const TArgumentQuery& q);
// Its columns; before 8.0 the type's owner, name and subname are blanks, before
// 9.0 CHAR_USED is, and before 11.2, which says in DEFAULTED whether an argument
// has a default, that column reads 'N'. From 18c, where a record argument is one
// row, TYPE_OBJECT_TYPE follows: what kind of object names its type (a package
// for a record the package declares, a table or view for a row type).
enum TArgumentCol {
    arcPosition,
    arcSequence,
    arcArgumentName,
    arcDataType,
    arcDefaultValue,
    arcInOut,
    arcDataLevel,
    arcDataLength,
    arcDataPrecision,
    arcDataScale,
    arcTypeOwner,
    arcTypeName,
    arcTypeSubname,
    arcCharUsed,
    arcDefaulted,
    arcTypeObjectType,
    arcCount
};
// From 18c ALL_ARGUMENTS lists a record argument in one row, without its
// fields: they are read from the record's type.
bool RecordFieldsApart(int dbVer);
QStringList ArgumentBindValues(const TArgumentQuery& q);

// A VARRAY type's bound and element type (binds :OWNER, :NAME).
extern const char* const kSqlVarray;
enum TVarrayCol { vacUpperBound, vacElementType, vacCount };

// The attributes of an object argument's type. Below 12.1 the values are binds
// :POWNER, :PNAME, :TOWNER, :TNAME, :ANAME (none for the result) and :OVERLOAD.
struct TAttributeQuery {
    TArgumentQuery program;
    QString typeOwner;
    QString typeName;
    bool result = false;  // the function result, which has no argument name
    QString argumentName;
};
QString ObjectTypeSQL(const TAttributeQuery& q);
enum TTypeAttributeCol { tacName, tacTypeName, tacLength, tacPrecision, tacScale, tacCharUsed, tacCount };

// One row of the argument query.
struct TArgumentRow {
    int position = 0;
    int dataLevel = 0;
    QString argumentName;
    QString dataType;
    QString defaultValue;
    QString inOut;
    QVariant dataLength, dataPrecision, dataScale;
    QString typeOwner, typeName, typeSubname, charUsed;
    bool defaulted = false;  // the argument has a default value
    QString typeObjectType;  // from 18c: TABLE, VIEW, PACKAGE ...
};
// The most elements of a VARRAY the tree lists.
inline constexpr int kMaxVarrayElements = 1000;
struct TVarrayInfo {
    int upperBound = 0;
    QString elemTypeName;
};
struct TAttributeRow {
    QString name;
    QString typeName;
    QVariant length, precision, scale;
    QString charUsed;
    // a column's length in characters; invalid: the length is that
    QVariant charLength = {};
    // a field whose type a package declares: that type's owner and package
    QString typeOwner = {}, typePackage = {};
};

// The fields of a record type a package declares, in their order (binds
// :OWNER, :PACKAGE, :TYPE).
extern const char* const kSqlPackageRecordFields;
enum TRecordFieldCol {
    rfcName,
    rfcTypeName,
    rfcLength,
    rfcPrecision,
    rfcScale,
    rfcCharUsed,
    rfcTypeOwner,
    rfcTypePackage,
    rfcCount
};
// The columns of a table or view, the fields of its row type (binds :OWNER, :NAME).
extern const char* const kSqlRowTypeFields;
enum TRowFieldCol {
    rwcName,
    rwcDataType,
    rwcLength,
    rwcPrecision,
    rwcScale,
    rwcCharUsed,
    rwcCharLength,
    rwcCount
};

// The record type whose fields the walk asks for.
struct TRecordType {
    bool rowType = false;  // a table's or view's row: owner and name are the table's
    QString owner;
    QString package;  // the declaring package of a record type
    QString name;
};
// The element type of a collection a package declares (binds :OWNER, :PACKAGE,
// :TYPE); from 18c, where the argument rows list no element below an index-by
// table.
extern const char* const kSqlPackageCollElement;
enum TCollElementCol {
    cecTypeOwner,
    cecTypeName,
    cecTypePackage,
    cecLength,
    cecPrecision,
    cecScale,
    cecCharUsed,
    cecCount
};
// The record type of a record argument's row on a server that lists no fields
// below it; nullopt when the row names none the runner can read.
std::optional<TRecordType> RecordTypeOf(const TArgumentRow& row);

// Where the walk gets what ALL_ARGUMENTS does not hold.
struct TTreeLookups {
    std::function<std::optional<TVarrayInfo>(const TArgumentRow& row)> varray;
    std::function<std::vector<TAttributeRow>(const TArgumentRow& row, bool result)> attributes;
    // Set where ALL_ARGUMENTS lists no record fields (RecordFieldsApart): the
    // fields of a record type.
    std::function<std::vector<TAttributeRow>(const TRecordType& type)> recordFields;
    // Set there too: the element type of an index-by table a package declares
    // (owner, package and name of the table type), its name left empty;
    // nullopt when the dictionary knows no such type.
    std::function<std::optional<TAttributeRow>(const TRecordType& collection)> collectionElement;
};

// The parameter tree of the rows (DATA_LEVEL walk) into nodes. userName: the
// logon user, whose own type owner is not written; lengthSemantics: the
// session's. When a lookup fails, nodes holds the tree as far as it was built.
void BuildParameterNodes(const std::vector<TArgumentRow>& rows, const QString& userName,
                         const QString& lengthSemantics, const TTreeLookups& lookups,
                         std::vector<TExecNode>& nodes);

}  // namespace qzo::plsql
