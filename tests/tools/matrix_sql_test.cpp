// The object matrix's statements, compared whole: both dependency views with
// the dictionary view and the SYS base tables, the materialized-view pieces,
// the key statement by version and the column statements by kind and version.

#include "app/server_release.h"
#include "tools/matrix/matrix_sql.h"

#include "app/object_types.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::tools;

namespace {

const QString kDecode = QStringLiteral(
    "0, 'NEXT OBJECT', 1, 'INDEX', 2, 'TABLE', 3, 'CLUSTER', 4, 'VIEW', 5, 'SYNONYM', 6, 'SEQUENCE', 7, "
    "'PROCEDURE', 8, 'FUNCTION', 9, 'PACKAGE', 10, 'NON-EXISTENT', 11, 'PACKAGE BODY', 12, 'TRIGGER', 13, "
    "'TYPE', 14, 'TYPE BODY', 28, 'JAVA SOURCE', 29, 'JAVA CLASS', 42, 'MATERIALIZED VIEW', 56, 'JAVA DATA', "
    "'UNDEFINED'");

const QString kSysSource =
    QStringLiteral("FROM   (SELECT U1.NAME OWNER, O1.NAME NAME, DECODE(O1.TYPE#, ") + kDecode +
    QStringLiteral(") TYPE, U2.NAME REFERENCED_OWNER, O2.NAME REFERENCED_NAME, DECODE(O2.TYPE#, ") + kDecode +
    QStringLiteral(
        ") REFERENCED_TYPE FROM SYS.DEPENDENCY$ D, SYS.OBJ$ O1, SYS.USER$ U1, SYS.OBJ$ O2, "
        "SYS.USER$ U2 WHERE D.D_OBJ# = O1.OBJ# AND O1.OWNER# = U1.USER# AND D.P_OBJ# = O2.OBJ# AND "
        "O2.OWNER# = U2.USER#)  AD");
const QString kAllSource = QStringLiteral("FROM   ALL_DEPENDENCIES                AD");

QString references(const QString& source, bool mview) {
    return QStringLiteral(
               " SELECT DISTINCT        AD.REFERENCED_OWNER,       AD.REFERENCED_NAME,       CASE "
               "         WHEN (                  (AD.REFERENCED_TYPE = 'TABLE') "
               "             AND (AM.MVIEW_NAME      IS NOT NULL)            ) THEN  'MATERIALIZED VIEW' "
               "         ELSE      AD.REFERENCED_TYPE        END                 RENAME_TYPE,"
               "       AD.REFERENCED_TYPE ") +
           source +
           QStringLiteral(" LEFT JOIN ALL_MVIEWS                   AM  ON  AD.REFERENCED_OWNER   = AM.OWNER "
                          " AND AD.REFERENCED_NAME    = AM.MVIEW_NAME WHERE  AD.OWNER            = :OWNER "
                          "AND    AD.NAME             = :NAME AND    AD.TYPE             = :TYPE") +
           (mview ? QStringLiteral(" AND    AD.REFERENCED_NAME  <>  :NAME") : QString()) +
           QStringLiteral(
               " ORDER BY     AD.REFERENCED_OWNER,       AD.REFERENCED_NAME,       AD.REFERENCED_TYPE");
}

QString referenced(const QString& source, bool mview) {
    return QStringLiteral(" SELECT DISTINCT        AD.OWNER,       AD.NAME,       AD.TYPE     RENAME_TYPE,"
                          "       AD.TYPE ") +
           source +
           QStringLiteral(" LEFT JOIN ALL_MVIEWS                   AM  ON  AD.REFERENCED_OWNER   = AM.OWNER "
                          " AND AD.REFERENCED_NAME    = AM.MVIEW_NAME WHERE  AD.REFERENCED_OWNER = :OWNER "
                          "AND    AD.REFERENCED_NAME  = :NAME AND    AD.REFERENCED_TYPE  = :TYPE") +
           (mview ? QStringLiteral(" AND    AD.NAME           <>  :NAME") : QString()) +
           QStringLiteral(" ORDER BY     AD.OWNER,       AD.NAME,       AD.TYPE");
}

}  // namespace

TEST(MatrixSql, DependencyStatementsPieceByPiece) {
    struct Case {
        TMatrixView view;
        bool sys, mview;
        QString expected;
    };
    const Case cases[] = {
        {TMatrixView::References, false, false, references(kAllSource, false)},
        {TMatrixView::References, false, true, references(kAllSource, true)},
        {TMatrixView::References, true, false, references(kSysSource, false)},
        {TMatrixView::References, true, true, references(kSysSource, true)},
        {TMatrixView::Referenced, false, false, referenced(kAllSource, false)},
        {TMatrixView::Referenced, false, true, referenced(kAllSource, true)},
        {TMatrixView::Referenced, true, false, referenced(kSysSource, false)},
        {TMatrixView::Referenced, true, true, referenced(kSysSource, true)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixDependencySql(c.view, c.sys, c.mview), c.expected)
            << int(c.view) << " sys " << c.sys << " mview " << c.mview;
}

TEST(MatrixSql, AMaterializedViewIsFoundThroughItsTableOnlyByItsReferrers) {
    EXPECT_EQ(MatrixDependencyType(TMatrixView::Referenced, "MATERIALIZED VIEW"), "TABLE");
    EXPECT_EQ(MatrixDependencyType(TMatrixView::References, "MATERIALIZED VIEW"), "MATERIALIZED VIEW");
    EXPECT_EQ(MatrixDependencyType(TMatrixView::Referenced, "PACKAGE BODY"), "PACKAGE BODY");
}

TEST(MatrixSql, TheProbeReadsNoUserRow) {
    EXPECT_EQ(kMatrixProbeSql, "SELECT 1 FROM SYS.USER$ WHERE ROWNUM = 1");
}

TEST(MatrixSql, KeyStatementBindsBelow121AndWritesQuotedLiteralsFrom121) {
    EXPECT_TRUE(MatrixKeySqlBinds(110200));
    EXPECT_EQ(MatrixKeySql(110200, "SCOTT", "EMP"),
              "SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = :OWNER AND "
              "A.TABLE_NAME = :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER AND "
              "A.CONSTRAINT_NAME = B.INDEX_NAME");
    EXPECT_FALSE(MatrixKeySqlBinds(qzo::app::release::kOracle12_1));
    EXPECT_EQ(
        MatrixKeySql(qzo::app::release::kOracle12_1, "HR", "O'BRIEN"),
        "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON col.owner = "
        "con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER = 'HR' AND "
        "con.TABLE_NAME = 'O''BRIEN' AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
}

TEST(MatrixSql, ColumnStatementsByKindAndVersion) {
    const QString head9 =
        "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, CHAR_LENGTH, "
        "CHAR_USED FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ";
    const QString head8 =
        "SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, DATA_LENGTH, "
        "'B' CHAR_USED FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ";
    const QString comments =
        "(SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME) ";
    const QString index =
        "FROM ALL_IND_COLUMNS A, ALL_TAB_COLUMNS B WHERE A.INDEX_OWNER = :OWNER AND A.INDEX_NAME "
        "= :NAME AND A.TABLE_OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = "
        "B.COLUMN_NAME ORDER BY A.COLUMN_NAME";
    struct Case {
        int code, ver;
        QString expected;
    };
    const Case cases[] = {
        {otTable, qzo::app::release::kOracle9,
         head9 + "AND COLUMN_NAME IN " + comments + "ORDER BY COLUMN_NAME"},
        {otCluster, qzo::app::release::kOracle19,
         head9 + "AND COLUMN_NAME NOT IN " + comments + "ORDER BY COLUMN_NAME"},
        {otView, qzo::app::release::kOracle12_1, head9 + "ORDER BY COLUMN_NAME"},
        {otMaterializedView, qzo::app::release::kOracle8_1_7, head8 + "ORDER BY COLUMN_NAME"},
        {otIndex, 110200,
         "SELECT A.COLUMN_NAME, B.DATA_TYPE, B.DATA_LENGTH, B.DATA_PRECISION, B.DATA_SCALE, B.CHAR_LENGTH, "
         "B.CHAR_USED " +
             index},
        {otIndex, qzo::app::release::kOracle8_1_7,
         "SELECT A.COLUMN_NAME, B.DATA_TYPE, B.DATA_LENGTH, B.DATA_PRECISION, B.DATA_SCALE, B.DATA_LENGTH, "
         "'B' CHAR_USED " +
             index},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatrixColumnSql(c.code, c.ver), c.expected) << c.code << " " << c.ver;
}
