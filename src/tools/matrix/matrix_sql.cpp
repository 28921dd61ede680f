#include "tools/matrix/matrix_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"

#include <utility>
#include <vector>

using namespace qzo::app;

namespace qzo::tools {

namespace {

// A statement written as one line: every piece follows its separator.
using TPieces = std::vector<std::pair<char, QString>>;

QString joined(const TPieces& pieces) {
    QString out;
    for (const auto& [separator, piece] : pieces) {
        out += QLatin1Char(separator);
        out += piece;
    }
    return out;
}

const QString kTypeDecode = QStringLiteral(
    "0, 'NEXT OBJECT', 1, 'INDEX', 2, 'TABLE', 3, 'CLUSTER', 4, 'VIEW', 5, 'SYNONYM', 6, 'SEQUENCE', "
    "7, 'PROCEDURE', 8, 'FUNCTION', 9, 'PACKAGE', 10, 'NON-EXISTENT', 11, 'PACKAGE BODY', 12, 'TRIGGER', "
    "13, 'TYPE', 14, 'TYPE BODY', 28, 'JAVA SOURCE', 29, 'JAVA CLASS', 42, 'MATERIALIZED VIEW', "
    "56, 'JAVA DATA', 'UNDEFINED'");

QString source(bool sysTables) {
    if (!sysTables)
        return QStringLiteral("FROM   ALL_DEPENDENCIES                AD");
    const QString inner =
        QStringLiteral("SELECT U1.NAME OWNER, O1.NAME NAME, DECODE(O1.TYPE#, ") + kTypeDecode +
        QStringLiteral(") TYPE, U2.NAME REFERENCED_OWNER, O2.NAME REFERENCED_NAME, "
                       "DECODE(O2.TYPE#, ") +
        kTypeDecode +
        QStringLiteral(") REFERENCED_TYPE FROM SYS.DEPENDENCY$ D, SYS.OBJ$ O1, SYS.USER$ U1, "
                       "SYS.OBJ$ O2, SYS.USER$ U2 WHERE D.D_OBJ# = O1.OBJ# AND "
                       "O1.OWNER# = U1.USER# AND D.P_OBJ# = O2.OBJ# AND O2.OWNER# = U2.USER#");
    return QStringLiteral("FROM   (") + inner + QStringLiteral(")  AD");
}

}  // namespace

const QString kMatrixProbeSql = QStringLiteral("SELECT 1 FROM SYS.USER$ WHERE ROWNUM = 1");

QString MatrixViewName(TMatrixView view) {
    switch (view) {
    case TMatrixView::Referenced:
        return QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::TfrmMatrix", "OBJECT＼被参照"));
    case TMatrixView::References:
        return QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::TfrmMatrix", "OBJECT＼参照"));
    case TMatrixView::Columns: break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::TfrmMatrix", "項目＼表"));
}

QString MatrixDependencySql(TMatrixView view, bool sysTables, bool materializedView) {
    const QString table = GetObjectTypeName(otTable);
    const QString mview = GetObjectTypeName(otMaterializedView);
    TPieces p;
    if (view == TMatrixView::References) {
        p = {
            {' ', QStringLiteral("SELECT DISTINCT")},
            {' ', QStringLiteral("       AD.REFERENCED_OWNER")},
            {',', QStringLiteral("       AD.REFERENCED_NAME")},
            {',', QStringLiteral("       CASE")},
            {' ', QStringLiteral("         WHEN (")},
            {' ', QStringLiteral("                 (AD.REFERENCED_TYPE = '") + table + QStringLiteral("')")},
            {' ', QStringLiteral("             AND (AM.MVIEW_NAME      IS NOT NULL)")},
            {' ', QStringLiteral("           ) THEN  '") + mview + QStringLiteral("'")},
            {' ', QStringLiteral("         ELSE      AD.REFERENCED_TYPE")},
            {' ', QStringLiteral("       END                 RENAME_TYPE")},
            {',', QStringLiteral("       AD.REFERENCED_TYPE")},
            {' ', source(sysTables)},
            {' ', QStringLiteral("LEFT JOIN ALL_MVIEWS                   AM")},
            {' ', QStringLiteral(" ON  AD.REFERENCED_OWNER   = AM.OWNER")},
            {' ', QStringLiteral(" AND AD.REFERENCED_NAME    = AM.MVIEW_NAME")},
            {' ', QStringLiteral("WHERE  AD.OWNER            = :OWNER")},
            {' ', QStringLiteral("AND    AD.NAME             = :NAME")},
            {' ', QStringLiteral("AND    AD.TYPE             = :TYPE")},
        };
        if (materializedView)
            p.push_back({' ', QStringLiteral("AND    AD.REFERENCED_NAME  <>  :NAME")});
        p.insert(p.end(), {
                              {' ', QStringLiteral("ORDER")},
                              {' ', QStringLiteral("BY     AD.REFERENCED_OWNER")},
                              {',', QStringLiteral("       AD.REFERENCED_NAME")},
                              {',', QStringLiteral("       AD.REFERENCED_TYPE")},
                          });
        return joined(p);
    }
    p = {
        {' ', QStringLiteral("SELECT DISTINCT")},
        {' ', QStringLiteral("       AD.OWNER")},
        {',', QStringLiteral("       AD.NAME")},
        {',', QStringLiteral("       AD.TYPE     RENAME_TYPE")},
        {',', QStringLiteral("       AD.TYPE")},
        {' ', source(sysTables)},
        {' ', QStringLiteral("LEFT JOIN ALL_MVIEWS                   AM")},
        {' ', QStringLiteral(" ON  AD.REFERENCED_OWNER   = AM.OWNER")},
        {' ', QStringLiteral(" AND AD.REFERENCED_NAME    = AM.MVIEW_NAME")},
        {' ', QStringLiteral("WHERE  AD.REFERENCED_OWNER = :OWNER")},
        {' ', QStringLiteral("AND    AD.REFERENCED_NAME  = :NAME")},
        {' ', QStringLiteral("AND    AD.REFERENCED_TYPE  = :TYPE")},
    };
    if (materializedView)
        p.push_back({' ', QStringLiteral("AND    AD.NAME           <>  :NAME")});
    p.insert(p.end(), {
                          {' ', QStringLiteral("ORDER")},
                          {' ', QStringLiteral("BY     AD.OWNER")},
                          {',', QStringLiteral("       AD.NAME")},
                          {',', QStringLiteral("       AD.TYPE")},
                      });
    return joined(p);
}

QString MatrixDependencyType(TMatrixView view, const QString& typeName) {
    if (view == TMatrixView::Referenced && typeName == GetObjectTypeName(otMaterializedView))
        return GetObjectTypeName(otTable);
    return typeName;
}

bool MatrixKeySqlBinds(int dbVer) {
    return dbVer < app::release::kOracle12_1;
}

QString MatrixKeySql(int dbVer, const QString& owner, const QString& name) {
    if (MatrixKeySqlBinds(dbVer))
        return QStringLiteral(
            "SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = :OWNER "
            "AND A.TABLE_NAME = :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER "
            "AND A.CONSTRAINT_NAME = B.INDEX_NAME");
    // The ALL_ views, joined on owner and name, so that the keys of the other
    // schemas' tables are marked as well as the login user's.
    return QStringLiteral("SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con "
                          "ON col.owner = con.owner AND col.constraint_name = con.constraint_name "
                          "WHERE con.OWNER = ") +
           QuoteStr(owner) + QStringLiteral(" AND con.TABLE_NAME = ") + QuoteStr(name) +
           QStringLiteral(" AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
}

QString MatrixColumnSql(int code, int dbVer) {
    const bool v9 = dbVer >= app::release::kOracle9;
    if (code == otIndex)
        return QStringLiteral(
                   "SELECT A.COLUMN_NAME, B.DATA_TYPE, B.DATA_LENGTH, B.DATA_PRECISION, B.DATA_SCALE, ") +
               (v9 ? QStringLiteral("B.CHAR_LENGTH, ") : QStringLiteral("B.DATA_LENGTH, ")) +
               (v9 ? QStringLiteral("B.CHAR_USED ") : QStringLiteral("'B' CHAR_USED ")) +
               QStringLiteral(
                   "FROM ALL_IND_COLUMNS A, ALL_TAB_COLUMNS B WHERE A.INDEX_OWNER = :OWNER AND "
                   "A.INDEX_NAME = :NAME AND A.TABLE_OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME "
                   "AND A.COLUMN_NAME = B.COLUMN_NAME ORDER BY A.COLUMN_NAME");
    QString sql = QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, ") +
                  (v9 ? QStringLiteral("CHAR_LENGTH, ") : QStringLiteral("DATA_LENGTH, ")) +
                  (v9 ? QStringLiteral("CHAR_USED ") : QStringLiteral("'B' CHAR_USED ")) +
                  QStringLiteral("FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ");
    if (code == otTable)
        sql += QStringLiteral(
            "AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER "
            "AND TABLE_NAME = :NAME) ");
    else if (code == otCluster)
        sql +=
            QStringLiteral("AND COLUMN_NAME NOT IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = "
                           ":OWNER AND TABLE_NAME = :NAME) ");
    return sql + QStringLiteral("ORDER BY COLUMN_NAME");
}

}  // namespace qzo::tools
