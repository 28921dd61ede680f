#include "plsql/exec_proc_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/text_services.h"

#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::plsql {

namespace rel = qzo::app::release;

namespace {

bool literals(int dbVer) {
    return rel::AtLeast(dbVer, rel::kOracle12_1);
}

}  // namespace

bool RecordFieldsApart(int dbVer) {
    return rel::AtLeast(dbVer, rel::kOracle18);
}

const char* const kSqlPackageRecordFields =
    "SELECT ATTR_NAME, ATTR_TYPE_NAME, LENGTH, PRECISION, SCALE, CHAR_USED, ATTR_TYPE_OWNER, "
    "ATTR_TYPE_PACKAGE FROM ALL_PLSQL_TYPE_ATTRS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE AND "
    "TYPE_NAME = :TYPE ORDER BY ATTR_NO";

const char* const kSqlRowTypeFields =
    "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, CHAR_USED, CHAR_LENGTH FROM "
    "ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ORDER BY COLUMN_ID";

const char* const kSqlPackageCollElement =
    "SELECT ELEM_TYPE_OWNER, ELEM_TYPE_NAME, ELEM_TYPE_PACKAGE, LENGTH, PRECISION, SCALE, CHAR_USED FROM "
    "ALL_PLSQL_COLL_TYPES WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE AND TYPE_NAME = :TYPE";

std::optional<TRecordType> RecordTypeOf(const TArgumentRow& row) {
    if (row.dataType != QLatin1String("PL/SQL RECORD") || row.typeName.isEmpty())
        return std::nullopt;
    // A record a package declares is named by the package and, as its
    // subname, the type; a table's or view's row type by that table or view.
    if (!row.typeSubname.isEmpty())
        return TRecordType{false, row.typeOwner, row.typeName, row.typeSubname};
    if (row.typeObjectType == QLatin1String("TABLE") || row.typeObjectType == QLatin1String("VIEW"))
        return TRecordType{true, row.typeOwner, {}, row.typeName};
    return std::nullopt;
}

const char* const kSqlVarray =
    "SELECT UPPER_BOUND, ELEM_TYPE_NAME FROM ALL_COLL_TYPES WHERE OWNER = :OWNER AND TYPE_NAME = :NAME";

QString SubprogramListSQL(int dbVer, int objectType, const QString& schema, const QString& name) {
    if (!literals(dbVer))
        return QStringLiteral("SELECT OBJECT_NAME, OVERLOAD FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND "
                              "PACKAGE_NAME = ") +
               QuoteStr(name) + QStringLiteral(" GROUP BY OBJECT_NAME, OVERLOAD ORDER BY OBJECT_NAME");
    // The dictionary keeps the subprograms of a package, and the methods of a
    // type, under the declared unit (not its body), one row per subprogram; the
    // row of the unit itself has no procedure name. Overloads come in the order of the
    // source, as their OVERLOAD numbers do.
    const bool type = objectType == otType || objectType == otTypeBody;
    return QStringLiteral(" SELECT PROCEDURE_NAME,       OVERLOAD FROM   ALL_PROCEDURES"
                          " WHERE  OWNER           = ") +
           QuoteStr(schema) + QStringLiteral(" AND    OBJECT_NAME     = ") + QuoteStr(name) +
           QStringLiteral(" AND    OBJECT_TYPE     = ") +
           QuoteStr(type ? QStringLiteral("TYPE") : QStringLiteral("PACKAGE")) +
           QStringLiteral(
               " AND    PROCEDURE_NAME  IS NOT NULL ORDER BY     PROCEDURE_NAME,       SUBPROGRAM_ID");
}

QString OverloadArgumentsSQL(int dbVer, const QString& schema, const QString& name) {
    const bool lit = literals(dbVer);
    QString sql = QStringLiteral("SELECT OBJECT_NAME, OVERLOAD, ARGUMENT_NAME, DATA_TYPE, IN_OUT, ");
    sql += rel::AtLeast(dbVer, rel::kOracle8) ? QStringLiteral("TYPE_NAME, TYPE_SUBNAME ")
                                              : QStringLiteral("' ', ' ' ");
    // A named row of level 0 is an argument of the list; the function result
    // has no name, and deeper rows are the fields of composite arguments.
    return sql + QStringLiteral("FROM ALL_ARGUMENTS WHERE OWNER = ") +
           (lit ? QuoteStr(schema) : QStringLiteral(":OWNER")) + QStringLiteral(" AND PACKAGE_NAME = ") +
           (lit ? QuoteStr(name) : QStringLiteral(":NAME")) +
           QStringLiteral(" AND OVERLOAD IS NOT NULL AND DATA_LEVEL = 0 AND ARGUMENT_NAME IS NOT NULL "
                          "ORDER BY OBJECT_NAME, OVERLOAD, POSITION");
}

QString SubprogramEntryText(const QString& name, const QString& overload,
                            const std::vector<TSignatureArgument>& arguments) {
    if (overload.trimmed().isEmpty())
        return name;
    QStringList list;
    for (const TSignatureArgument& a : arguments) {
        QString text = a.name + QLatin1Char(' ');
        if (a.inOut == QLatin1String("OUT"))
            text += QStringLiteral("OUT ");
        else if (a.inOut == QLatin1String("IN/OUT"))
            text += QStringLiteral("IN OUT ");
        // A composite or object argument reads best by its declared type; a
        // type declared in a package is its subname there.
        if (!a.typeSubname.trimmed().isEmpty())
            text += a.typeSubname.trimmed();
        else if (!a.typeName.trimmed().isEmpty())
            text += a.typeName.trimmed();
        else
            text += a.dataType;
        list << text;
    }
    return name + QStringLiteral(" (") + overload.trimmed() + QStringLiteral(") (") +
           list.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString ArgumentSQL(const TArgumentQuery& q) {
    QString sql =
        QStringLiteral("SELECT POSITION, SEQUENCE, ARGUMENT_NAME, DATA_TYPE, DEFAULT_VALUE, IN_OUT, "
                       "DATA_LEVEL, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, ");
    sql += rel::AtLeast(q.dbVer, rel::kOracle8) ? QStringLiteral("TYPE_OWNER, TYPE_NAME, TYPE_SUBNAME, ")
                                                : QStringLiteral("' ', ' ', ' ', ");
    sql += rel::AtLeast(q.dbVer, rel::kOracle9) ? QStringLiteral("CHAR_USED, ") : QStringLiteral("' ', ");
    // DEFAULT_VALUE stays empty on the servers that know DEFAULTED.
    sql += rel::AtLeast(q.dbVer, rel::kOracle11_2) ? QStringLiteral("DEFAULTED") : QStringLiteral("'N'");
    if (RecordFieldsApart(q.dbVer))
        sql += QStringLiteral(", TYPE_OBJECT_TYPE");
    sql += QStringLiteral(" FROM ALL_ARGUMENTS ");
    const bool lit = literals(q.dbVer);
    const QString owner = lit ? QuoteStr(q.schema) : QStringLiteral(":OWNER");
    if (q.hasSubprogram) {
        sql += QStringLiteral("WHERE OWNER = ") + owner + QStringLiteral(" AND PACKAGE_NAME = ") +
               QuoteStr(q.name) + QStringLiteral(" AND OBJECT_NAME = ") +
               (lit ? QuoteStr(q.subprogram) : QStringLiteral(":SUBNAME")) +
               QStringLiteral(" AND SEQUENCE > 0 ");
        if (!q.overload.isEmpty())
            sql += QStringLiteral("AND OVERLOAD = ") +
                   (lit ? QuoteStr(q.overload) : QStringLiteral(":OVERLOAD")) + QLatin1Char(' ');
    } else {
        sql +=
            QStringLiteral("WHERE OWNER = ") + owner +
            QStringLiteral(" AND (PACKAGE_NAME IS NULL OR PACKAGE_NAME = OBJECT_NAME) AND OBJECT_NAME = ") +
            (lit ? QuoteStr(q.name) : QStringLiteral(":NAME")) + QStringLiteral(" AND SEQUENCE > 0 ");
    }
    return sql + QStringLiteral("ORDER BY SEQUENCE");
}

QStringList ArgumentBindValues(const TArgumentQuery& q) {
    if (literals(q.dbVer))
        return {};
    if (!q.hasSubprogram)
        return {q.schema, q.name};
    QStringList values{q.schema, q.subprogram};
    if (!q.overload.isEmpty())
        values << q.overload;
    return values;
}

QString ObjectTypeSQL(const TAttributeQuery& q) {
    const bool lit = literals(q.program.dbVer);
    const QString subprogram = q.program.hasSubprogram ? q.program.subprogram : q.program.name;
    auto value = [&](const QString& v, const char* bind) {
        return lit ? QuoteStr(v) : QString::fromLatin1(bind);
    };
    QString sql =
        QStringLiteral("SELECT C.ATTR_NAME, C.ATTR_TYPE_NAME, C.LENGTH, C.PRECISION, C.SCALE, C.CHAR_USED "
                       "FROM ALL_ARGUMENTS A "
                       "INNER JOIN ALL_TYPES B ON A.TYPE_OWNER = B.OWNER AND A.TYPE_NAME = B.TYPE_NAME "
                       "INNER JOIN ALL_TYPE_ATTRS C ON B.OWNER = C.OWNER AND B.TYPE_NAME = C.TYPE_NAME ");
    sql += QStringLiteral("WHERE  A.OWNER       = ") + value(q.program.schema, ":POWNER") +
           QStringLiteral(" AND    A.OBJECT_NAME = ") + value(subprogram, ":PNAME") +
           QStringLiteral(" AND    B.OWNER       = ") + value(q.typeOwner, ":TOWNER") +
           QStringLiteral(" AND    B.TYPE_NAME   = ") + value(q.typeName, ":TNAME") + QLatin1Char(' ');
    if (q.result)
        sql += QStringLiteral("AND A.ARGUMENT_NAME IS NULL ");
    else
        sql += QStringLiteral("AND A.ARGUMENT_NAME = ") + value(q.argumentName, ":ANAME") + QLatin1Char(' ');
    if (q.program.hasSubprogram)
        sql += QStringLiteral("AND A.PACKAGE_NAME = ") + QuoteStr(q.program.name) + QLatin1Char(' ');
    // An overloaded subprogram lists its arguments once per overload.
    if (!q.program.overload.isEmpty())
        sql +=
            QStringLiteral("AND A.OVERLOAD = ") + value(q.program.overload, ":OVERLOAD") + QLatin1Char(' ');
    return sql + QStringLiteral("ORDER BY C.ATTR_NO");
}

namespace {

const QString kRecord = QStringLiteral("PL/SQL RECORD");

QString lengthText(const QString& type, const QVariant& length, const QVariant& precision,
                   const QVariant& scale, const QString& charUsed, const QString& semantics,
                   const QVariant& charLength = {}) {
    const QString len = GetColumnLengthText(type, length, precision, scale,
                                            charLength.isValid() ? charLength : length, charUsed, semantics);
    return len.isEmpty() ? type : type + QLatin1Char('(') + len + QLatin1Char(')');
}

// A column's type as the argument rows name it: ALL_TAB_COLUMNS writes a
// timestamp's or interval's precision into it ("TIMESTAMP(6) WITH TIME ZONE"),
// by which the block would not know it for a date.
QString rowFieldType(const QString& type) {
    static const QRegularExpression precision(QStringLiteral("\\(\\d+\\)"));
    return QString(type).remove(precision);
}

QString declarationType(const TArgumentRow& row, const QString& userName, const QString& semantics) {
    const QString& t = row.dataType;
    // A VARRAY is declared as a record or table is: a type of another schema
    // by its owner, and one a package declares (the dictionary names the
    // package as the type, the type as its subname) as the package's.
    if (t == QLatin1String("PL/SQL RECORD") || t == QLatin1String("PL/SQL TABLE") ||
        t == QLatin1String("TABLE") || t == QLatin1String("VARRAY")) {
        if (row.typeName.trimmed().isEmpty())
            return {};
        QString d;
        if (!row.typeOwner.trimmed().isEmpty() && row.typeOwner != userName)
            d = QuoteName(row.typeOwner) + QLatin1Char('.');
        d += QuoteName(row.typeName);
        if (!row.typeSubname.trimmed().isEmpty())
            d += QLatin1Char('.') + QuoteName(row.typeSubname);
        return d;
    }
    return lengthText(t, row.dataLength, row.dataPrecision, row.dataScale, row.charUsed, semantics);
}

int imageOf(const TArgumentRow& row) {
    if (row.position == 0)
        return kImageResult;
    if (row.inOut == QLatin1String("IN"))
        return kImageIn;
    if (row.inOut == QLatin1String("OUT"))
        return kImageOut;
    if (row.inOut == QLatin1String("IN/OUT"))
        return kImageInOut;
    return -1;
}

}  // namespace

void BuildParameterNodes(const std::vector<TArgumentRow>& rows, const QString& userName,
                         const QString& lengthSemantics, const TTreeLookups& lookups,
                         std::vector<TExecNode>& nodes) {
    nodes.clear();
    int parent = -1, last = -1, depth = 0;
    auto add = [&](TExecNode node) {
        node.parent = parent;
        nodes.push_back(std::move(node));
        last = int(nodes.size()) - 1;
        return last;
    };
    // How the block declares a record: a package's record type by its name, a
    // table's or view's row as its %ROWTYPE (the server refuses the table's
    // name alone).
    const auto recordDeclType = [&](const TRecordType& type) {
        if (type.rowType)
            return QualifyName(type.owner, type.name, 1) + QStringLiteral("%ROWTYPE");
        TArgumentRow named;
        named.dataType = kRecord;
        named.typeOwner = type.owner;
        named.typeName = type.package;
        named.typeSubname = type.name;
        return declarationType(named, userName, lengthSemantics);
    };
    // The fields of a record below its node, and those of a field that is a
    // record a package declares below the field's, as deep as they go (a
    // record cannot hold itself but through a collection, whose elements the
    // tree does not list).
    std::function<void(const TRecordType&, int, int)> addRecordFields = [&](const TRecordType& type,
                                                                            int record, int image) {
        for (const TAttributeRow& f : lookups.recordFields(type)) {
            parent = record;
            TExecNode field{f.name, record, image, rowFieldType(f.typeName), {}, {}, {}};
            if (f.typePackage.isEmpty()) {
                field.declType = lengthText(field.type, f.length, f.precision, f.scale, f.charUsed,
                                            lengthSemantics, f.charLength);
                add(std::move(field));
                continue;
            }
            const TRecordType inner{false, f.typeOwner, f.typePackage, f.typeName};
            field.declType = recordDeclType(inner);
            field.type = kRecord;
            const int at = add(std::move(field));
            const size_t before = nodes.size();
            addRecordFields(inner, at, image);
            // A type of the package with no fields is one of its collections:
            // the call passes it empty, as it does a nested table field.
            if (nodes.size() == before)
                nodes[size_t(at)].type = QStringLiteral("PL/SQL TABLE");
        }
        parent = -1;
    };
    // The element of an index-by table, the one node the rows before 18c gave
    // below it: a record the package declares with its fields, a table's or
    // view's row with its columns, or a scalar. An element of any other type
    // (an object type's) makes no node, as a nested table's element makes none.
    const auto addCollectionElement = [&](const TAttributeRow& e, int table, int image) {
        parent = table;
        TExecNode element{{}, table, image, rowFieldType(e.typeName), {}, {}, {}};
        if (e.typeOwner.isEmpty() && e.typePackage.isEmpty()) {
            element.declType =
                lengthText(element.type, e.length, e.precision, e.scale, e.charUsed, lengthSemantics);
            add(std::move(element));
            parent = -1;
            return;
        }
        const TRecordType record = e.typePackage.isEmpty()
                                       ? TRecordType{true, e.typeOwner, {}, e.typeName}
                                       : TRecordType{false, e.typeOwner, e.typePackage, e.typeName};
        element.type = kRecord;
        element.declType = recordDeclType(record);
        const int at = add(std::move(element));
        const size_t before = nodes.size();
        addRecordFields(record, at, image);
        if (nodes.size() == before) {
            if (record.rowType)
                nodes.pop_back(), last = table;  // no table's row: an object type's element
            else
                nodes[size_t(at)].type = QStringLiteral("PL/SQL TABLE");  // a collection of collections
        }
        parent = -1;
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        const TArgumentRow& row = rows[r];
        const int level = row.dataLevel;
        if (level > depth) {
            parent = last;
            depth = level;
        } else if (level < depth) {
            for (int k = 0; k < depth - level + 1 && last >= 0; ++k)
                last = nodes[size_t(last)].parent;
            parent = last;
            depth = level;
        }
        TExecNode node;
        if (row.position == 0) {
            node.text = QStringLiteral("RESULT");
        } else {
            if (last >= 0 && nodes[size_t(last)].parent >= 0 && row.argumentName.isEmpty() &&
                nodes[size_t(nodes[size_t(last)].parent)].type == QLatin1String("VARRAY")) {
                // the element row of a VARRAY whose elements are listed already
                parent = -1;
                continue;
            }
            node.text = row.argumentName;
        }
        node.image = imageOf(row);
        if (row.dataType == QLatin1String("OBJECT")) {
            node.type =
                row.typeOwner.isEmpty() ? row.typeName : row.typeOwner + QLatin1Char('.') + row.typeName;
            node.sqlType = row.typeOwner.isEmpty() ? QuoteName(row.typeName)
                                                   : QualifyName(row.typeOwner, row.typeName, 1);
        } else {
            node.type = row.dataType;
        }
        node.value = row.defaultValue.trimmed();
        node.defaulted = row.defaulted && row.dataLevel == 0 && row.inOut == QLatin1String("IN");
        node.declType = declarationType(row, userName, lengthSemantics);
        const int index = add(node);

        if (row.dataType == QLatin1String("TABLE") || row.dataType == QLatin1String("REF CURSOR")) {
            // a nested table's element rows make no nodes, nor does the row
            // type of a strongly typed cursor, which comes back as rows
            while (r + 1 < rows.size() && rows[r + 1].dataLevel != 0)
                ++r;
        } else if (row.dataType == QLatin1String("VARRAY")) {
            if (const std::optional<TVarrayInfo> info = lookups.varray ? lookups.varray(row) : std::nullopt) {
                parent = index;
                // A limit may be as large as 2147483647, far more elements than
                // anyone types by hand: the first ones are listed, and the call
                // passes that many.
                const int elements = std::min(info->upperBound, kMaxVarrayElements);
                for (int e = 1; e <= elements; ++e)
                    add({QString::number(e), index, node.image, info->elemTypeName, {}, {}, {}});
                parent = -1;
            }
        } else if (row.dataType == QLatin1String("PL/SQL TABLE") && lookups.collectionElement &&
                   !row.typeSubname.isEmpty()) {
            if (const std::optional<TAttributeRow> element = lookups.collectionElement(
                    TRecordType{false, row.typeOwner, row.typeName, row.typeSubname}))
                addCollectionElement(*element, index, node.image);
        } else if (const std::optional<TRecordType> record =
                       lookups.recordFields ? RecordTypeOf(row) : std::nullopt) {
            if (record->rowType)
                nodes[size_t(index)].declType = recordDeclType(*record);
            addRecordFields(*record, index, node.image);
        } else if (row.dataType == QLatin1String("OBJECT")) {
            parent = index;
            if (lookups.attributes)
                for (const TAttributeRow& a : lookups.attributes(row, row.position == 0))
                    add({a.name,
                         index,
                         node.image,
                         lengthText(a.typeName, a.length, a.precision, a.scale, a.charUsed, lengthSemantics),
                         {},
                         {},
                         {}});
            parent = -1;
        }
    }
}

}  // namespace qzo::plsql
