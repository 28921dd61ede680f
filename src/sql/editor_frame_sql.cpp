#include "sql/editor_frame_sql.h"

#include "app/server_release.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::sql {

QString ObjectListSql(const QString& typeName, int dbVer, bool dbaMode) {
    QString sql;
    auto piece = [&sql](const char* text) { sql += QLatin1Char(' ') + QString::fromLatin1(text); };
    piece("SELECT A.OBJECT_NAME");
    piece("FROM   ALL_OBJECTS           A");
    if (typeName == QLatin1String("TABLE")) {
        piece("INNER JOIN ALL_TAB_COMMENTS  B");
        piece(" ON  A.OWNER       = B.OWNER");
        piece(" AND A.OBJECT_NAME = B.TABLE_NAME");
    }
    // An exact comparison: with LIKE a "_" in a schema name would list other schemas.
    piece("WHERE  A.OWNER       = :OWNER");
    piece("AND    A.OBJECT_TYPE LIKE  :TYPENAME");
    if (dbVer >= app::release::kOracle10)
        sql += dbaMode ? QStringLiteral(" AND A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)")
                       : QStringLiteral(" AND A.OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    piece("ORDER");
    piece("BY     A.OBJECT_NAME");
    return sql;
}

QString ColumnListSql(int dbVer) {
    const bool v11 = dbVer >= app::release::kOracle11;
    return QStringLiteral(" SELECT A.COLUMN_NAME FROM") +
           (v11 ? QStringLiteral(" ALL_TAB_COLS A") : QStringLiteral(" ALL_TAB_COLUMNS A")) +
           QStringLiteral(" WHERE 0 = 0") + QStringLiteral(" AND A.OWNER = :OWNER") +
           QStringLiteral(" AND A.TABLE_NAME = :TABLENAME") +
           (v11 ? QStringLiteral(" AND A.HIDDEN_COLUMN = 'NO' ") : QString()) +
           QStringLiteral(
               " AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND "
               "TABLE_NAME = :TABLENAME) ") +
           QStringLiteral(" ORDER BY") + QStringLiteral(" A.COLUMN_ID");
}

namespace {

QString selectList(const std::initializer_list<std::pair<const char*, const char*>>& items) {
    QString s;
    for (const auto& [text, alias] : items)
        s += QString::fromLatin1(text) + QLatin1Char('"') + QString::fromLatin1(alias) + QLatin1Char('"');
    return s;
}

}  // namespace

QString ReferenceSearchSql(const QStringList& owners, const QString& fragment, int dbVer) {
    QStringList quoted;
    for (const QString& owner : owners)
        quoted << QuoteStr(owner);
    const QString o = quoted.join(QLatin1Char(','));
    const QString t = QuoteStr((QStringLiteral("%") + fragment + QStringLiteral("%")).toUpper());
    const QString s = dbVer >= app::release::kOracle11 ? QStringLiteral(" ALL_TAB_COLS COL")
                                                       : QStringLiteral(" ALL_TAB_COLUMNS COL");

    QString sql;
    // 1. dependencies
    sql += QStringLiteral(" SELECT");
    sql += selectList({{" a.type                 AS ", "OBJ_TYPE"},
                       {" , a.owner                AS ", "OBJ_SCHEMA"},
                       {" , a.name                 AS ", "OBJ_NAME"},
                       {" , a.referenced_type      AS ", "REF_OBJ_TYPE"},
                       {" , a.referenced_owner     AS ", "REF_OBJ_SCHEMA"},
                       {" , a.referenced_name      AS ", "REF_OBJ_NAME"},
                       {" , a.referenced_link_name AS ", "REF_DB_LINK"}});
    sql += QStringLiteral(" FROM") + QStringLiteral(" all_dependencies a") +
           QStringLiteral(" INNER JOIN all_users us ON us.username = owner") +
           QStringLiteral(
               " LEFT JOIN all_tab_comments b ON a.owner = b.owner AND a.referenced_name = b.table_name") +
           QStringLiteral(" WHERE") + QStringLiteral(" a.owner IN (") + o + QStringLiteral(")") +
           QStringLiteral(" AND UPPER(a.name) LIKE ") + t +
           QStringLiteral(" AND (a.referenced_type NOT LIKE 'TABLE' OR b.owner IS NOT NULL)");
    // 2. columns of views and other objects that are not tables
    sql += QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT");
    sql += selectList({{" 'COLUMN'             AS ", "OBJ_TYPE"},
                       {" , col.owner            AS ", "OBJ_SCHEMA"},
                       {" , col.column_name      AS ", "OBJ_NAME"},
                       {" , obj.object_type      AS ", "REF_OBJ_TYPE"},
                       {" , col.owner            AS ", "REF_OBJ_SCHEMA"},
                       {" , col.table_name       AS ", "REF_OBJ_NAME"},
                       {" , ''                 AS ", "REF_DB_LINK"}});
    sql += QStringLiteral(" FROM") + s + QStringLiteral(" INNER JOIN all_users us ON us.username = owner") +
           QStringLiteral(" INNER JOIN all_objects obj ON obj.owner = col.owner AND obj.object_name = "
                          "col.table_name AND obj.object_type <> 'TABLE'") +
           QStringLiteral(" WHERE") + QStringLiteral(" col.owner IN (") + o + QStringLiteral(")") +
           QStringLiteral(" AND UPPER(column_name) LIKE ") + t;
    // 3. columns of tables
    sql += QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT");
    sql += selectList({{" 'COLUMN'             AS ", "OBJ_TYPE"},
                       {" , col.owner            AS ", "OBJ_SCHEMA"},
                       {" , col.column_name      AS ", "OBJ_NAME"},
                       {" , 'TABLE'            AS ", "REF_OBJ_TYPE"},
                       {" , col.owner            AS ", "REF_OBJ_SCHEMA"},
                       {" , col.table_name       AS ", "REF_OBJ_NAME"},
                       {" , ''                 AS ", "REF_DB_LINK"}});
    sql += QStringLiteral(" FROM") + s + QStringLiteral(" INNER JOIN all_users us ON us.username = owner") +
           QStringLiteral(
               " INNER JOIN all_tables tbl ON tbl.owner = col.owner AND tbl.table_name = col.table_name") +
           QStringLiteral(" WHERE") +
           QStringLiteral(" col.table_name NOT IN (SELECT mview_name FROM all_mviews)") +
           QStringLiteral(" AND col.owner IN (") + o + QStringLiteral(")") +
           QStringLiteral(" AND UPPER(column_name) LIKE ") + t;
    // 4. synonyms
    sql += QStringLiteral(" UNION ALL") + QStringLiteral(" SELECT");
    sql += selectList({{" 'SYNONYM'            AS ", "OBJ_TYPE"},
                       {" , syn.owner            AS ", "OBJ_SCHEMA"},
                       {" , syn.synonym_name     AS ", "OBJ_NAME"},
                       {" , obj.object_type      AS ", "REF_OBJ_TYPE"},
                       {" , syn.table_owner      AS ", "REF_OBJ_SCHEMA"},
                       {" , syn.table_name       AS ", "REF_OBJ_NAME"},
                       {" , syn.db_link          AS ", "REF_DB_LINK"}});
    sql += QStringLiteral(" FROM") + QStringLiteral(" all_synonyms syn") +
           QStringLiteral(" INNER JOIN all_users us ON us.username = table_owner") +
           QStringLiteral(
               " INNER JOIN all_objects obj ON obj.owner = table_owner AND obj.object_name = table_name ") +
           QStringLiteral(" WHERE") + QStringLiteral(" syn.owner IN (") + o + QStringLiteral(")") +
           QStringLiteral(" AND UPPER(synonym_name) LIKE ") + t + QStringLiteral(" ORDER BY 6");
    return sql;
}

QString NodeText(QList<TNodeSelInfo> nodes) {
    // A stable exchange sort by level, parent index, index.
    auto less = [](const TNodeSelInfo& a, const TNodeSelInfo& b) {
        if (a.nLevel != b.nLevel)
            return a.nLevel < b.nLevel;
        if (a.nParentIndex != b.nParentIndex)
            return a.nParentIndex < b.nParentIndex;
        return a.nIndex < b.nIndex;
    };
    std::stable_sort(nodes.begin(), nodes.end(), less);

    QList<TNodeSelInfo> records;
    for (const TNodeSelInfo& n : std::as_const(nodes))
        if (n.bParentExpanded)
            records << n;

    QString text;
    QString prefix;
    for (int i = 0; i < records.size(); ++i) {
        const TNodeSelInfo& r = records.at(i);
        if (i > 0 && !text.isEmpty()) {
            const TNodeSelInfo& q = records.at(i - 1);
            if (r.nLevel == q.nLevel && r.nLevel >= 3 && r.nObjType == q.nObjType)
                text += QStringLiteral(", ");
            else if (q.nObjType != kImgLoginUser)
                text += QLatin1Char(' ');
        }
        const bool objectKind = r.nObjType == kImgTable || r.nObjType == kImgView ||
                                r.nObjType == kImgProcedure || r.nObjType == kImgFunction ||
                                r.nObjType == kImgSynonym || r.nObjType == kImgMView;
        if (!r.sSchema.isEmpty()) {
            text += QuoteName(r.sSchema) + QLatin1Char('.') + QuoteName(r.sText);
        } else if (r.nLevel == 3 && objectKind) {
            text += prefix.isEmpty() ? QuoteName(r.sText) : prefix + QLatin1Char('.') + QuoteName(r.sText);
        } else if (r.nObjType == kImgLoginUser && i + 1 < records.size()) {
            prefix = QuoteName(r.sText);
            if (records.at(i + 1).nObjType == kImgOtherUser)
                text += prefix + QLatin1Char(' ');
        } else {
            text += QuoteName(r.sText);
        }
    }
    return text;
}

QString ListText(const QList<TRefRow>& rows, const QString& loginUser) {
    QStringList parts;
    for (const TRefRow& r : rows) {
        QString s = !r.refSchema.isEmpty() && r.refSchema != loginUser
                        ? QuoteName(r.refSchema) + QLatin1Char('.') + QuoteName(r.refName)
                        : QuoteName(r.refName);
        if (!r.dbLink.isEmpty())
            s += QLatin1Char('@') + QuoteName(r.dbLink);
        parts << s;
    }
    return parts.join(QLatin1Char(' '));
}

QString DefaultFileName(int objType, const QString& schema, const QString& name) {
    QString s, n;
    if (objType >= 45 && objType <= 66) {
        s = schema;
        n = name;
    } else if (objType == 3 || objType == 67 || objType == 68 || objType == 69 || objType == 70 ||
               objType == 72 || objType == 127) {
        n = name;
    }
    if (n.isEmpty())
        return QStringLiteral("Script.sql");
    if (!s.isEmpty())
        return s + QLatin1Char('.') + n + QStringLiteral(".sql");
    return n + QStringLiteral(".sql");
}

QStringList FileDialogFilters() {
    return {QCoreApplication::translate("qzo::sql::TfraMemo", "SQLファイル(*.sql)"),
            QCoreApplication::translate("qzo::sql::TfraMemo", "テキストファイル(*.txt)"),
            QCoreApplication::translate("qzo::sql::TfraMemo", "すべてのファイル(*.*)")};
}

QString SaveAsFileName(const QString& chosen, int filterIndex) {
    if (HasKnownFileExt(chosen))
        return chosen;
    return chosen + (filterIndex == 1 ? QStringLiteral(".txt") : QStringLiteral(".sql"));
}

int StrByteLength(const QString& text, int tabWidth) {
    int n = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            n += tabWidth;
        else if (c.unicode() < 0x80)
            n += 1;
        else if (c.isLowSurrogate())
            continue;  // the pair was counted at its first half
        else
            n += 2;
    }
    return n;
}

bool DropInsideSelection(int startRow, int startCol, int endRow, int endCol, int row, int col) {
    if (startRow == endRow)
        return row == startRow && startCol < col && col < endCol;
    return (row == startRow && col > startCol) || (row > startRow && row < endRow) ||
           (row == endRow && col < endCol);
}

QStringList SplitFileLines(const QString& text) {
    if (text.isEmpty())
        return {};
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString EditorFileRefusal(const QString& path, const qzo::platform::TextFileContent& content) {
    const QString file = QFileInfo(path).absoluteFilePath();
    if (content.malformed)
        return QCoreApplication::translate("qzo::sql::TfraMemo",
                                           "ファイルの文字コードが一致していません。\r\n%1")
            .arg(file);
    if (content.text.contains(QChar(u'\0')))
        return QCoreApplication::translate("qzo::sql::TfraMemo", "NUL 文字を含むファイルは開けません。\r\n%1")
            .arg(file);
    return {};
}

std::optional<qzo::platform::TextEncoding> MarkedEncoding(const qzo::platform::TextFileContent& content) {
    if (!content.hadBom)
        return std::nullopt;
    return content.encoding;
}

qzo::platform::TextEncoding SaveEncoding(const std::optional<qzo::platform::TextEncoding>& markedEncoding,
                                         qzo::platform::TextWriteOptions& options) {
    options.utf8Bom = markedEncoding.has_value();
    return markedEncoding.value_or(qzo::app::GetFileEncoding());
}

}  // namespace qzo::sql
