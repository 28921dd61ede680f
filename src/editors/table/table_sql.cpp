#include "editors/table/table_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::editors::table {

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

const QString kTableHead = S(
    "SELECT B.COMMENTS, A.CLUSTER_NAME, A.PCT_FREE, A.PCT_USED, A.INI_TRANS, A.MAX_TRANS, A.TABLESPACE_NAME, "
    "A.INITIAL_EXTENT, A.NEXT_EXTENT, A.MIN_EXTENTS, A.MAX_EXTENTS, A.PCT_INCREASE, ");

QString TableSelectList(int dbVer, int dbVerEx) {
    return kTableHead +
           VerPiece(app::release::kOracle7_2, dbVer, dbVerEx, S("A.FREELISTS, A.FREELIST_GROUPS, "),
                    S("' ' FREELISTS, ' ' FREELIST_GROUPS, ")) +
           VerPiece(app::release::kOracle8, dbVer, dbVerEx, S("A.BUFFER_POOL, A.LOGGING, "),
                    S("' ' BUFFER_POOL, ' ' LOGGING, ")) +
           S("A.CACHE, ") +
           VerPiece(app::release::kOracle8_1, dbVer, dbVerEx,
                    S("A.DURATION, A.TEMPORARY, A.ROW_MOVEMENT, A.IOT_TYPE "),
                    S("' ' DURATION, ' ' TEMPORARY, ' ' ROW_MOVEMENT, A.IOT_TYPE ")) +
           VerPiece(app::release::kOracle9_2_0_3Ex, dbVer, dbVerEx, S(", A.COMPRESSION "), S(", ''"));
}

QString ObjectTableSelectList(int dbVerEx) {
    return kTableHead +
           S("A.FREELISTS, A.FREELIST_GROUPS, A.BUFFER_POOL, A.LOGGING, A.CACHE, A.TABLE_TYPE_OWNER, "
             "A.TABLE_TYPE, A.ROW_MOVEMENT, A.IOT_TYPE ") +
           (dbVerEx >= app::release::kOracle9_2_0_3Ex ? S(", A.COMPRESSION ") : S(", ''"));
}

QString LiteralFilter(const QString& view, const QString& schema, const QString& name) {
    return S("FROM ") + view + S(" A, ALL_TAB_COMMENTS B WHERE A.OWNER = ") + QuoteStr(schema) +
           S(" AND A.TABLE_NAME = ") + QuoteStr(name) +
           S(" AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");
}

}  // namespace

const QString kConstColumnsSql =
    S("SELECT CONSTRAINT_NAME, COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = "
      ":TABLENAME ORDER BY CONSTRAINT_NAME, POSITION");
const QString kIndexColumnsSql =
    S("SELECT INDEX_OWNER, INDEX_NAME, COLUMN_NAME FROM ALL_IND_COLUMNS WHERE TABLE_OWNER = :OWNER AND "
      "TABLE_NAME = :TABLENAME ORDER BY INDEX_OWNER, INDEX_NAME, COLUMN_POSITION");
const QString kIndexExpressionsSql =
    S("SELECT A.INDEX_OWNER, A.INDEX_NAME, B.COLUMN_NAME, A.COLUMN_EXPRESSION, B.DESCEND FROM "
      "ALL_IND_EXPRESSIONS A, ALL_IND_COLUMNS B WHERE A.TABLE_OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME "
      "AND B.INDEX_OWNER = A.INDEX_OWNER AND B.INDEX_NAME = A.INDEX_NAME AND B.COLUMN_POSITION = "
      "A.COLUMN_POSITION ORDER BY A.INDEX_OWNER, A.INDEX_NAME, A.COLUMN_POSITION");

QString TableCompressForQuery(bool objectTable) {
    return S("SELECT COMPRESS_FOR FROM ") + (objectTable ? S("ALL_OBJECT_TABLES") : S("ALL_TABLES")) +
           S(" WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
}

QString TableCompressionClause(const QString& compressFor, int dbVer) {
    const QString kind = compressFor.trimmed();
    if (kind == QLatin1String("OLTP"))
        return S("COMPRESS FOR OLTP");
    if (kind == QLatin1String("FOR ALL OPERATIONS"))
        return S("COMPRESS FOR ALL OPERATIONS");
    if (kind == QLatin1String("ADVANCED"))
        return S("ROW STORE COMPRESS ADVANCED");
    // Hybrid columnar compression, with its row-level locking from 12.2.
    static const QRegularExpression columnar(S("^(QUERY|ARCHIVE) (LOW|HIGH)( (NO )?ROW LEVEL LOCKING)?$"));
    if (columnar.match(kind).hasMatch())
        return (dbVer >= app::release::kOracle12 ? S("COLUMN STORE COMPRESS FOR ") : S("COMPRESS FOR ")) +
               kind;
    return {};
}

QString ReferencedKeysQuery(int dbVer, const QString& schema, const QString& name) {
    // ALL_CONSTRAINTS is read with literals from 12.1 on, as the constraint text is.
    const bool literal = dbVer >= app::release::kOracle12_1;
    return S("SELECT A.CONSTRAINT_NAME, B.OWNER, B.TABLE_NAME, B.COLUMN_NAME FROM ALL_CONSTRAINTS A, "
             "ALL_CONS_COLUMNS B WHERE A.OWNER = ") +
           (literal ? QuoteStr(schema) : S(":OWNER")) + S(" AND A.TABLE_NAME = ") +
           (literal ? QuoteStr(name) : S(":TABLENAME")) +
           S(" AND A.CONSTRAINT_TYPE = 'R' AND B.OWNER = A.R_OWNER AND B.CONSTRAINT_NAME = "
             "A.R_CONSTRAINT_NAME ORDER BY A.CONSTRAINT_NAME, B.POSITION");
}

QString VerPiece(int version, int dbVer, int dbVerEx, const QString& s1, const QString& s2) {
    const bool ex = QString::number(version).size() >= 7;
    return (ex ? dbVerEx : dbVer) >= version ? s1 : s2;
}

TTableQueryTexts TableQueryTexts(int dbVer, int dbVerEx, bool dbaMode) {
    auto v = [&](int version, const char* s1, const char* s2) {
        return VerPiece(version, dbVer, dbVerEx, S(s1), S(s2));
    };
    TTableQueryTexts t;
    t.table = TableSelectList(dbVer, dbVerEx) +
              S("FROM ALL_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :NAME AND "
                "A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");

    t.column =
        S("SELECT A.COLUMN_NAME, A.DATA_TYPE, ") +
        v(app::release::kOracle8, "A.DATA_TYPE_OWNER, ", "' ' DATA_TYPE_OWNER, ") +
        S("A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, ") +
        S("DECODE(A.NULLABLE, 'Y', '', '1'), A.DATA_DEFAULT, B.COMMENTS, ") +
        v(app::release::kOracle9, "A.CHAR_LENGTH,", "A.DATA_LENGTH, ") +
        v(app::release::kOracle9, "A.CHAR_USED, ", "'B' CHAR_USED, ") +
        v(app::release::kOracle11, "A.VIRTUAL_COLUMN, ", "'NO' VIRTUAL_COLUMN, ") +
        v(app::release::kOracle12, "A.DEFAULT_ON_NULL, C.GENERATION_TYPE, C.IDENTITY_OPTIONS ",
          "'NO' DEFAULT_ON_NULL, NULL GENERATION_TYPE, NULL IDENTITY_OPTIONS ") +
        S("FROM ") + v(app::release::kOracle11, "ALL_TAB_COLS A, ", "ALL_TAB_COLUMNS A, ") +
        v(app::release::kOracle12, "ALL_COL_COMMENTS B, ALL_TAB_IDENTITY_COLS C ", "ALL_COL_COMMENTS B ") +
        S("WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND "
          "A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ") +
        v(app::release::kOracle12,
          "AND A.OWNER = C.OWNER(+) AND A.TABLE_NAME = C.TABLE_NAME(+) AND A.COLUMN_NAME = C.COLUMN_NAME(+) ",
          "") +
        v(app::release::kOracle11, "AND A.HIDDEN_COLUMN = 'NO' ", "") + S("ORDER BY A.COLUMN_ID");

    t.const1 =
        S("SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
          "DELETE_RULE, STATUS, ") +
        v(app::release::kOracle8, "GENERATED ", "' ' GENERATED ") +
        S("FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY CONSTRAINT_NAME");

    t.const2 =
        S("SELECT OWNER, INDEX_NAME, UNIQUENESS, ") +
        v(app::release::kOracle8, "INDEX_TYPE ", "' ' INDEX_TYPE ") + S(",") +
        v(app::release::kOracle11, "VISIBILITY ", "' ' VISIBILITY ") +
        S("FROM ALL_INDEXES WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY INDEX_NAME");

    t.const3 =
        S("SELECT OWNER, TRIGGER_NAME, STATUS FROM ALL_TRIGGERS WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = "
          ":TABLENAME ORDER BY TRIGGER_NAME");
    t.nested = S("SELECT PARENT_TABLE_COLUMN, TABLE_NAME FROM ALL_NESTED_TABLES WHERE OWNER = :OWNER AND "
                 "PARENT_TABLE_NAME = "
                 ":NAME");
    t.constRef = S(
        "SELECT A.OWNER, A.CONSTRAINT_NAME FROM ALL_CONSTRAINTS A, ALL_CONSTRAINTS B WHERE A.R_OWNER = "
        "B.OWNER AND A.R_CONSTRAINT_NAME = B.CONSTRAINT_NAME AND B.OWNER = :OWNER AND B.TABLE_NAME = :NAME");

    const bool json = dbVer >= app::release::kOracle21;
    QStringList lob;
    lob << S("SELECT A.COLUMN_NAME, A.SEGMENT_NAME, B.TABLESPACE_NAME,  A.IN_ROW, A.CHUNK, A.PCTVERSION, "
             "A.CACHE, "
             "A.LOGGING, B.INITIAL_EXTENT / 1024, B.NEXT_EXTENT / 1024, B.MIN_EXTENTS, B.MAX_EXTENTS, "
             "B.PCT_INCREASE, B.FREELISTS, B.FREELIST_GROUPS, B.BUFFER_POOL, A.INDEX_NAME ") +
               (json ? S(", J.DATA_TYPE ") : QString()) +
               (dbVer >= app::release::kOracle11 ? S(", A.SECUREFILE ") : QString()) + S("FROM ALL_LOBS A, ");
    lob << (dbaMode ? S("DBA_SEGMENTS B ") : S("USER_SEGMENTS B "));
    if (json)
        lob << (dbaMode ? S(", DBA_JSON_COLUMNS J ") : S(", USER_JSON_COLUMNS J "));
    lob << S("WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :NAME AND A.SEGMENT_NAME = B.SEGMENT_NAME AND "
             "B.SEGMENT_TYPE = 'LOBSEGMENT'");
    if (dbaMode)
        lob << S(" AND A.OWNER = B.OWNER");
    if (json) {
        lob << S(" AND A.TABLE_NAME = J.TABLE_NAME(+) AND A.COLUMN_NAME = J.COLUMN_NAME(+)");
        if (dbaMode)
            lob.last() += S(" AND A.OWNER = J.OWNER(+)");
    }
    t.lobStorage = lob.join(QLatin1Char('\n'));

    t.lenSem = S("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");
    return t;
}

QString TableLiteralQuery(int dbVer, int dbVerEx, const QString& schema, const QString& name) {
    return TableSelectList(dbVer, dbVerEx) + LiteralFilter(S("ALL_TABLES"), schema, name);
}

QString ObjectTableQuery(int dbVerEx) {
    return ObjectTableSelectList(dbVerEx) + S("FROM ALL_OBJECT_TABLES A, ALL_TAB_COMMENTS B WHERE A.OWNER = "
                                              ":OWNER AND A.TABLE_NAME = :NAME AND "
                                              "A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME");
}

QString ObjectTableLiteralQuery(int dbVerEx, const QString& schema, const QString& name) {
    return ObjectTableSelectList(dbVerEx) + LiteralFilter(S("ALL_OBJECT_TABLES"), schema, name);
}

QString ConstraintLiteralQuery(int dbVer, const QString& schema, const QString& name) {
    return S("SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
             "DELETE_RULE, "
             "STATUS, ") +
           (dbVer >= app::release::kOracle8 ? S("GENERATED ") : S("' ' GENERATED ")) +
           S("FROM ALL_CONSTRAINTS ") + S("WHERE OWNER = ") + QuoteStr(schema) + S(" ") +
           S("AND TABLE_NAME = ") + QuoteStr(name) + S(" ") + S("ORDER BY CONSTRAINT_NAME");
}

QString IdentityClause(const QString& generationType, bool defaultOnNull, const QString& options,
                       int dbVerEx) {
    QString text = S("GENERATED ") + generationType;
    // A BY DEFAULT ON NULL column says so: without the words a rebuild would make
    // a plain BY DEFAULT column.
    if (defaultOnNull && !generationType.contains(S("ON NULL")))
        text += S(" ON NULL");
    text += S(" AS IDENTITY");
    const QStringList items = options.split(QLatin1Char(','));
    QStringList values;
    for (const QString& item : items) {
        const int colon = item.indexOf(QLatin1Char(':'));
        values << (colon < 0 ? QString() : item.mid(colon + 2));
    }
    auto at = [&](int i) { return i < values.size() ? values.at(i) : QString(); };
    if (options.trimmed().isEmpty())
        return text;
    const bool v18 = dbVerEx >= app::release::kOracle18Ex;
    for (int i = 0; i < values.size(); ++i) {
        const QString value = values.at(i);
        switch (i) {
        case 0: text += S(" START WITH ") + value; break;
        case 1: text += S(" INCREMENT BY ") + value; break;
        case 2: text += S(" MAXVALUE ") + value; break;
        case 3: text += S(" MINVALUE ") + value; break;
        case 4: text += value == S("Y") ? S(" CYCLE") : S(" NOCYCLE"); break;
        case 5: text += value == S("0") ? S(" NOCACHE") : S(" CACHE ") + value; break;
        case 6: text += value == S("Y") ? S(" ORDER") : S(" NOORDER"); break;
        case 7:
            if (v18)
                text += value == S("Y") ? (at(8) == S("Y") ? S(" SCALE EXTEND") : S(" SCALE NOEXTEND"))
                                        : S(" NOSCALE");
            break;
        case 10:
            if (v18)
                text += value == S("Y") ? S(" KEEP") : S(" NOKEEP");
            break;
        default: break;
        }
    }
    return text;
}

QString ColumnDefaultCell(const QString& dataDefault, bool defaultOnNull, const QString& generationType,
                          const QString& identityOptions, int dbVerEx) {
    QString text = (defaultOnNull ? S("ON NULL ") : QString()) + dataDefault.trimmed();
    if (dbVerEx >= app::release::kOracle12Ex && !generationType.isEmpty())
        text = IdentityClause(generationType, defaultOnNull, identityOptions, dbVerEx);
    return text == S("NULL") ? QString() : text;
}

bool IsHiddenNotNullCheck(const QString& condition, const QString& generated, int dbVer) {
    static const QRegularExpression notNull(S("^\"[^\"]+\" IS NOT NULL$"));
    if (dbVer >= app::release::kOracle8 && generated.contains(S("USER")))
        return false;
    return notNull.match(condition.trimmed()).hasMatch();
}

bool IsSizedType(const QString& type) {
    static const QStringList sized = {S("CHAR"),      S("FLOAT"), S("NCHAR"),   S("NUMBER"),
                                      S("NVARCHAR2"), S("RAW"),   S("VARCHAR2")};
    return sized.contains(type);
}

QString WhereAutoQuote(const QString& type, const QString& cell) {
    static const QStringList text = {S("CHAR"),      S("VARCHAR"), S("VARCHAR2"), S("NCHAR"),
                                     S("NVARCHAR2"), S("RAW"),     S("VIRTUAL")};
    if (cell.isEmpty() || cell.startsWith(QLatin1Char('\'')))
        return cell;
    if (text.contains(type))
        return QuoteStr(cell);
    if (type.contains(S("DATE")) || type.contains(S("TIMESTAMP"))) {
        const QString upper = cell.toUpper();
        if (!upper.contains(S("TO_DATE")) && !upper.contains(S("TO_TIMESTAMP")))
            return QuoteStr(cell);
    }
    return cell;
}

QVector<QStringList> MergeWhereRows(const QVector<QStringList>& keptRows,
                                    const QVector<TWhereColumn>& columns, bool autoQuote) {
    QVector<QStringList> rows;
    rows.reserve(columns.size());
    for (const TWhereColumn& c : columns) {
        QStringList row(8);
        row[0] = c.name;
        row[1] = c.comment;
        for (const QStringList& kept : keptRows)
            if (!kept.isEmpty() && kept.at(0) == c.name) {
                for (int i = 2; i < 8 && i < kept.size(); ++i)
                    row[i] = kept.at(i);
                break;
            }
        if (autoQuote)
            for (int i = 2; i <= 6; ++i)
                row[i] = WhereAutoQuote(c.type, row[i]);
        rows << row;
    }
    return rows;
}

QStringList KeepShownFields(const QStringList& shown, const QStringList& columns) {
    QStringList kept;
    for (const QString& name : shown)
        if (columns.contains(name))
            kept << name;
    return kept.isEmpty() ? columns : kept;
}

QString ForeignKeyTarget(const QString& prefix, const QString& refTable, const QStringList& refColumns,
                         const QString& deleteRule) {
    QString text;
    if (!refTable.isEmpty()) {
        text = prefix + QuoteName(refTable);
        if (!refColumns.isEmpty() && !refColumns.first().isEmpty()) {
            QStringList quoted;
            for (const QString& c : refColumns)
                quoted << QuoteName(c);
            text += S(" (") + quoted.join(S(", ")) + S(")");
        }
    }
    if (deleteRule == S("CASCADE"))
        text += S(" ON DELETE CASCADE");
    else if (deleteRule == S("SET NULL"))
        text += S(" ON DELETE SET NULL");
    return text;
}

QString DecodeLongBytes(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size() / 2);
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
    return out;
}

}  // namespace qzo::editors::table

namespace qzo::editors::table {

bool IsIdentityDefault(const QString& dataType, const QString& defaultText) {
    if (dataType != QLatin1String("NUMBER") && dataType != QLatin1String("FLOAT"))
        return false;
    const QString upper = defaultText.toUpper();
    return upper.contains(QLatin1String("GENERATED")) && upper.contains(QLatin1String("AS IDENTITY"));
}

bool HasDefaultKeyword(const QString& defaultText, const QString& keyword) {
    const QString text = TrimBlank(defaultText).toUpper();
    auto isBlank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t');
    };
    if (keyword == QLatin1String("ON")) {
        for (int i = text.indexOf(QLatin1String("ON")); i >= 0; i = text.indexOf(QLatin1String("ON"), i + 1))
            if (i + 2 < text.size() && isBlank(text.at(i + 2)))
                return true;
        return false;
    }
    if (keyword == QLatin1String("NULL")) {
        for (int i = text.indexOf(QLatin1String("NULL"), 2); i >= 0;
             i = text.indexOf(QLatin1String("NULL"), i + 1))
            if (i >= 3 && isBlank(text.at(i - 1)))
                return true;
        return false;
    }
    return false;
}

}  // namespace qzo::editors::table
