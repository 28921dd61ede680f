// The table and column browser's statements and clipboard skeletons.
#include "app/server_release.h"
#include "tools/browser/field_sql.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

TEST(FieldSql, TableListStatementPerButtonSet) {
    const QString first = QStringLiteral(
        "SELECT A.OBJECT_NAME, A.OBJECT_TYPE, B.COMMENTS FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE "
        "A.OBJECT_TYPE IN (%1) AND A.OWNER = :OWNER AND A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME");
    const QString second = QStringLiteral(
        "SELECT A.OBJECT_NAME, A.OBJECT_TYPE, '' FROM ALL_OBJECTS A WHERE A.OBJECT_TYPE IN (%1) "
        "AND A.OWNER = :OWNER");
    struct Case {
        TFieldKinds kinds;
        QString sql;
    };
    const Case cases[] = {
        {{true, true, true, true},
         first.arg(QStringLiteral("'TABLE','VIEW'")) + QStringLiteral("\n UNION \n") +
             second.arg(QStringLiteral(" 'MATERIALIZED VIEW', 'SYNONYM'"))},
        {{true, true, false, false}, first.arg(QStringLiteral("'TABLE','VIEW'"))},
        {{false, true, false, false}, first.arg(QStringLiteral("'VIEW'"))},
        {{false, false, true, true}, second.arg(QStringLiteral(" 'MATERIALIZED VIEW', 'SYNONYM'"))},
        {{true, false, false, true},
         first.arg(QStringLiteral("'TABLE'")) + QStringLiteral("\n UNION \n") +
             second.arg(QStringLiteral(" 'SYNONYM'"))},
        {{false, false, false, false}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldTableListSQL(c.kinds).toStdString(), c.sql.toStdString());
}

TEST(FieldSql, ColumnKeyAndSynonymStatementsByVersion) {
    EXPECT_EQ(
        FieldColumnSQL(qzo::app::release::kOracle8_1).toStdString(),
        "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, A.DATA_LENGTH, "
        "'B' CHAR_USED, 'NO' VIRTUAL_COLUMN, B.COMMENTS FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B WHERE "
        "A.OWNER = :OWNER AND A.TABLE_NAME = :NAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND "
        "A.COLUMN_NAME = B.COLUMN_NAME ORDER BY A.COLUMN_ID");
    EXPECT_EQ(
        FieldColumnSQL(100200).toStdString(),
        "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, A.CHAR_LENGTH, "
        "A.CHAR_USED, 'NO' VIRTUAL_COLUMN, B.COMMENTS FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B WHERE "
        "A.OWNER = :OWNER AND A.TABLE_NAME = :NAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME AND "
        "A.COLUMN_NAME = B.COLUMN_NAME ORDER BY A.COLUMN_ID");
    EXPECT_EQ(
        FieldColumnSQL(qzo::app::release::kOracle11).toStdString(),
        "SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, A.CHAR_LENGTH, "
        "A.CHAR_USED, A.VIRTUAL_COLUMN, B.COMMENTS FROM ALL_TAB_COLS A, ALL_COL_COMMENTS B WHERE A.OWNER = "
        ":OWNER AND A.TABLE_NAME = :NAME AND A.HIDDEN_COLUMN = 'NO' AND A.OWNER = B.OWNER AND A.TABLE_NAME = "
        "B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ORDER BY A.COLUMN_ID");
    EXPECT_EQ(
        FieldKeyLiteralSQL(QStringLiteral("HR"), QStringLiteral("O'K")).toStdString(),
        "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON col.owner = "
        "con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER = 'HR' AND con.TABLE_NAME = "
        "'O''K' AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
    EXPECT_EQ(
        FieldSynonymLiteralSQL(QStringLiteral("PUBLIC"), QStringLiteral("EMP")).toStdString(),
        "SELECT TABLE_OWNER, TABLE_NAME FROM ALL_SYNONYMS WHERE OWNER = 'PUBLIC' AND SYNONYM_NAME = 'EMP'");
    EXPECT_FALSE(FieldUsesLiterals(899999999, qzo::app::release::kOracle19));
    EXPECT_FALSE(FieldUsesLiterals(1100000000, qzo::app::release::kOracle12));
    EXPECT_TRUE(FieldUsesLiterals(1100000000, qzo::app::release::kOracle12_1));
}

TEST(FieldSql, SkeletonsWithOwnerPrefixAliasesAndEmptyColumnLists) {
    const QString p = FieldOwnerPrefix(QStringLiteral("HR"), QStringLiteral("SCOTT"));
    EXPECT_EQ(p, QStringLiteral("HR."));
    EXPECT_EQ(FieldOwnerPrefix(QStringLiteral("SCOTT"), QStringLiteral("SCOTT")), QString());
    EXPECT_EQ(FieldOwnerPrefix(QStringLiteral("app"), QStringLiteral("SCOTT")), QStringLiteral("\"app\"."));

    const QStringList one = {QStringLiteral("EMP")};
    EXPECT_EQ(FieldSelectText(p, one, {}, {}), QStringLiteral("SELECT * FROM HR.EMP"));
    EXPECT_EQ(FieldSelectText(QString(), one, {},
                              {{QString(), QStringLiteral("EMPNO")}, {QString(), QStringLiteral("date")}}),
              QStringLiteral("SELECT EMPNO,\"date\" FROM EMP"));

    const QStringList two = {QStringLiteral("EMP"), QStringLiteral("DEPT")};
    const QStringList aliases = {QStringLiteral("E"), QString()};
    const QList<TFieldColumn> cols = {{QStringLiteral("EMP"), QStringLiteral("EMPNO")},
                                      {QStringLiteral("DEPT"), QStringLiteral("ENAME")}};
    EXPECT_EQ(FieldSelectText(p, two, aliases, cols),
              QStringLiteral("SELECT E.EMPNO,ENAME FROM HR.EMP E,HR.DEPT "));

    EXPECT_EQ(FieldInsertText(p, QStringLiteral("EMP"), {}), QStringLiteral("INSERT INTO HR.EMP VALUES()"));
    EXPECT_EQ(
        FieldInsertText(QString(), QStringLiteral("EMP"), {QStringLiteral("EMPNO"), QStringLiteral("ENAME")}),
        QStringLiteral("INSERT INTO EMP (EMPNO,ENAME) VALUES()"));
    EXPECT_EQ(FieldUpdateText(p, QStringLiteral("EMP"), {}), QStringLiteral("UPDATE HR.EMP SET\r\n"));
    EXPECT_EQ(
        FieldUpdateText(QString(), QStringLiteral("EMP"), {QStringLiteral("EMPNO"), QStringLiteral("ENAME")}),
        QStringLiteral("UPDATE EMP SET\r\nEMPNO= ,\r\nENAME= "));
}
