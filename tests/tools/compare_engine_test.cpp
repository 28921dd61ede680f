// The schema comparison's object-list statements, pairing, schema-name removal
// and the comparison walk, with the DDL of each side stubbed.
#include "tools/compare/compare_engine.h"

#include "app/object_types.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace qzo::app;

using namespace qzo::tools;

namespace {
const QString kAll = QStringLiteral("(全て)");
}

TEST(CompareSql, ObjectListStatementPerKindsSchemaAndDbaMode) {
    struct Case {
        QList<int> kinds;
        QString schema;
        bool dba;
        QString sql;
    };
    const Case cases[] = {
        {{otTable, otIndex},
         QStringLiteral("HR"),
         false,
         QStringLiteral(
             "SELECT OBJECT_TYPE, OBJECT_NAME, OWNER FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'\n"
             " AND OWNER = 'HR'\n"
             "UNION ALL\n"
             "SELECT OBJECT_TYPE, OBJECT_NAME, OWNER FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'INDEX'\n"
             " AND OWNER = 'HR'\n"
             "ORDER BY 1, 2, 3")},
        {{otPackageBody},
         kAll,
         false,
         QStringLiteral(
             "SELECT OBJECT_TYPE, OBJECT_NAME, OWNER FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'PACKAGE "
             "BODY'\nORDER BY 1, 2, 3")},
        {{otMaterializedView, otMaterializedViewLog, otRefreshGroup, otDatabaseLink},
         QStringLiteral("O'K"),
         false,
         QStringLiteral("SELECT 'MATERIALIZED VIEW', MVIEW_NAME, OWNER FROM ALL_MVIEWS \n"
                        "WHERE OWNER = 'O''K'\n"
                        "UNION ALL\n"
                        "SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER FROM USER_MVIEW_LOGS \n"
                        "WHERE LOG_OWNER = 'O''K'\n"
                        "UNION ALL\n"
                        "SELECT 'REFRESH GROUP', RNAME, ROWNER FROM ALL_REFRESH \n"
                        "WHERE ROWNER = 'O''K'\n"
                        "UNION ALL\n"
                        "SELECT 'DATABASE LINK', DB_LINK, OWNER FROM ALL_DB_LINKS \n"
                        "WHERE OWNER = 'O''K'\n"
                        "ORDER BY 1, 2, 3")},
        {{otMaterializedViewLog, otDatabaseLink},
         kAll,
         true,
         QStringLiteral("SELECT 'MATERIALIZED VIEW LOG', MASTER, LOG_OWNER FROM DBA_MVIEW_LOGS \n"
                        "UNION ALL\n"
                        "SELECT 'DATABASE LINK', DB_LINK, OWNER FROM DBA_DB_LINKS \n"
                        "ORDER BY 1, 2, 3")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildObjectListSQL(c.kinds, c.schema, c.dba).toStdString(), c.sql.toStdString());
}

TEST(CompareSql, NoKindDownListsAllTwentyOneKinds) {
    const QString sql = BuildObjectListSQL({}, kAll, false);
    EXPECT_EQ(sql, BuildObjectListSQL(CompAllKinds(), kAll, false));
    EXPECT_EQ(sql.count(QStringLiteral("UNION ALL")), 20);
    EXPECT_TRUE(sql.contains(QStringLiteral("OBJECT_TYPE = 'LIBRARY'")));
    EXPECT_TRUE(sql.contains(QStringLiteral("OBJECT_TYPE = 'JAVA RESOURCE'")));
}

TEST(CompareSql, RemoveSchemaPrefixOnlyAsWholeName) {
    struct Case {
        const char* schema;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"HR", "CREATE VIEW HR.V AS SELECT CHR(65) X FROM HR.T", "CREATE VIEW V AS SELECT CHR(65) X FROM T"},
        {"HR", "create view hr.v as select hr_id from Hr.t", "create view v as select hr_id from t"},
        {"HR", "GRANT SELECT ON T TO HR", "GRANT SELECT ON T TO HR"},  // a grantee, no qualifier
        {"HR", "CREATE TABLE \"HR\".\"T\" (ID NUMBER)", "CREATE TABLE \"T\" (ID NUMBER)"},
        {"HR", "SELECT HR$X, X#HR, THR FROM DUAL", "SELECT HR$X, X#HR, THR FROM DUAL"},
        {"hr", "CREATE TABLE \"hr\".T (HR NUMBER)", "CREATE TABLE T (HR NUMBER)"},
        {"hr", "CREATE TABLE \"HR\".T", "CREATE TABLE \"HR\".T"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveSchemaPrefix(QString::fromUtf8(c.schema), QString::fromUtf8(c.text)).toStdString(),
                  c.expected)
            << c.text;
}

namespace {

TCompEntry entry(const char* owner, const char* type, const char* name) {
    return {QString::fromUtf8(owner), QString::fromUtf8(name), QString::fromUtf8(type)};
}

// DDL per side keyed "OWNER.NAME"; missing objects give an empty text.
struct Harness {
    QMap<QString, QString> ddl1, ddl2;
    QList<TCompRow> rows;
    int escapeAfter = -1;
    int polls = 0;

    TCompRun run(TCompPlace s1, TCompPlace s2, QList<TCompEntry> l1, QList<TCompEntry> l2) {
        TCompRun r;
        r.side1 = std::move(s1);
        r.side2 = std::move(s2);
        r.list1 = std::move(l1);
        r.list2 = std::move(l2);
        r.filter = {true, true, true, true};
        r.ddl1 = [this](int, const QString& o, const QString& n) { return ddl1.value(o + '.' + n); };
        r.ddl2 = [this](int, const QString& o, const QString& n) { return ddl2.value(o + '.' + n); };
        r.escape = [this] { return escapeAfter >= 0 && polls++ >= escapeAfter; };
        r.addRow = [this](const TCompRow& row) { rows << row; };
        return r;
    }
    QStringList texts() const {
        QStringList out;
        for (const TCompRow& r : rows)
            out << r.owner + '.' + r.name + ' ' + r.result;
        return out;
    }
};

}  // namespace

TEST(CompareRun, TwoDatabasesAllSchemasPairOnOwnerTypeAndName) {
    Harness h;
    h.ddl1[QStringLiteral("A.T")] = h.ddl2[QStringLiteral("A.T")] =
        QStringLiteral("CREATE TABLE A.T (X NUMBER)");
    TCompRun r = h.run({QStringLiteral("u @ db1"), kAll}, {QStringLiteral("u @ db2"), kAll},
                       {entry("A", "TABLE", "T"), entry("A", "TABLE", "U")},
                       {entry("A", "TABLE", "T"), entry("B", "TABLE", "U")});
    ASSERT_TRUE(RunComparison(r));
    EXPECT_EQ(h.texts(),
              QStringList({QStringLiteral("A.T 内容一致"), QStringLiteral("A.U 比較先１にのみ存在"),
                           QStringLiteral("B.U 比較先２にのみ存在")}));
}

TEST(CompareRun, AllSchemasAgainstOneSchemaOfTheSameDatabase) {
    Harness h;
    h.ddl1[QStringLiteral("S.P")] = h.ddl2[QStringLiteral("S.P")] = QStringLiteral("CREATE PROCEDURE S.P");
    TCompRun r =
        h.run({QStringLiteral("u @ db"), kAll}, {QStringLiteral("u @ db"), QStringLiteral("S")},
              {entry("S", "PROCEDURE", "P"), entry("X", "PROCEDURE", "P")}, {entry("S", "PROCEDURE", "P")});
    ASSERT_TRUE(RunComparison(r));
    EXPECT_EQ(h.texts(),
              QStringList({QStringLiteral("S.P 内容一致"), QStringLiteral("X.P 比較先１にのみ存在")}));
}

TEST(CompareRun, TwoNamedSchemasPairByTypeAndNameAndCompareIndexBeforeRemoval) {
    Harness h;
    h.ddl1[QStringLiteral("A.T")] = QStringLiteral("CREATE TABLE A.T (X NUMBER)");
    h.ddl2[QStringLiteral("B.T")] = QStringLiteral("CREATE TABLE B.T (X NUMBER)");
    h.ddl1[QStringLiteral("A.I")] = QStringLiteral("CREATE INDEX A.I ON A.T (X)");
    h.ddl2[QStringLiteral("B.I")] = QStringLiteral("CREATE INDEX B.I ON B.T (X)");
    h.ddl1[QStringLiteral("A.Q")] = h.ddl2[QStringLiteral("B.Q")] = QStringLiteral("CREATE SEQUENCE Q");
    h.ddl1[QStringLiteral("A.F")] = QStringLiteral("CREATE FUNCTION A.F RETURN CHR(1)");
    h.ddl2[QStringLiteral("B.F")] = QStringLiteral("CREATE FUNCTION B.F RETURN CHR(1)");
    TCompRun r = h.run({QStringLiteral("u @ db"), QStringLiteral("A")},
                       {QStringLiteral("u @ db"), QStringLiteral("B")},
                       {entry("A", "TABLE", "T"), entry("A", "INDEX", "I"), entry("A", "SEQUENCE", "Q"),
                        entry("A", "FUNCTION", "F"), entry("A", "VIEW", "V")},
                       {entry("B", "TABLE", "T"), entry("B", "INDEX", "I"), entry("B", "SEQUENCE", "Q"),
                        entry("B", "FUNCTION", "F"), entry("B", "VIEW", "W")});
    ASSERT_TRUE(RunComparison(r));
    EXPECT_EQ(h.texts(), QStringList({QStringLiteral("A.F 内容一致"), QStringLiteral("A.Q 内容一致"),
                                      QStringLiteral("A.I 内容不一致"), QStringLiteral("A.T 内容一致"),
                                      QStringLiteral("A.V 比較先１にのみ存在"),
                                      QStringLiteral("B.W 比較先２にのみ存在")}));
}

TEST(CompareRun, EmptyDdlOnEitherSideIsNotComparableAndShownWithTheDifferences) {
    Harness h;
    h.ddl1[QStringLiteral("A.P")] = QStringLiteral("CREATE PROCEDURE P");
    TCompRun r =
        h.run({QStringLiteral("db"), kAll}, {QStringLiteral("db2"), kAll},
              {entry("A", "JAVA CLASS", "J"), entry("A", "PROCEDURE", "P"), entry("A", "VIEW", "V")},
              {entry("A", "JAVA CLASS", "J"), entry("A", "PROCEDURE", "P"), entry("A", "VIEW", "V")});
    r.filter = {true, false, true, true};
    ASSERT_TRUE(RunComparison(r));
    EXPECT_TRUE(h.rows.isEmpty()) << h.texts().join(',').toStdString();

    Harness shown;
    TCompRun r2 = shown.run({QStringLiteral("db"), kAll}, {QStringLiteral("db2"), kAll},
                            {entry("A", "JAVA CLASS", "J")}, {entry("A", "JAVA CLASS", "J")});
    ASSERT_TRUE(RunComparison(r2));
    ASSERT_EQ(shown.rows.size(), 1);
    EXPECT_EQ(shown.rows[0].result, kCompNotComparable);
    EXPECT_EQ(shown.rows[0].code, otJavaClass);
    EXPECT_TRUE(CompOpensSide1(kCompNotComparable));
    EXPECT_TRUE(CompOpensSide2(kCompNotComparable));
    EXPECT_FALSE(CompOpensSide1(kCompOnly2));
    EXPECT_FALSE(CompOpensSide2(kCompOnly1));
}

TEST(CompareRun, EqualPairsLeftOutStillLeaveTheOneSidedLists) {
    Harness h;
    h.ddl1[QStringLiteral("A.T")] = h.ddl2[QStringLiteral("A.T")] = QStringLiteral("X");
    TCompRun r = h.run({QStringLiteral("db"), kAll}, {QStringLiteral("db2"), kAll},
                       {entry("A", "TABLE", "T")}, {entry("A", "TABLE", "T")});
    r.filter = {false, true, true, true};
    ASSERT_TRUE(RunComparison(r));
    EXPECT_TRUE(h.rows.isEmpty());
}

TEST(CompareRun, DuplicateKeysPairWithTheLastCandidateAndEscapeStops) {
    QList<TCompEntry> two = {entry("A", "TABLE", "T"), entry("B", "TABLE", "T")};
    TCompPairIndex index(two, false);
    EXPECT_EQ(index.FindMatch(entry("C", "TABLE", "T")), 1);
    index.Remove(1);
    EXPECT_EQ(index.FindMatch(entry("C", "TABLE", "T")), 0);
    EXPECT_EQ(index.FindMatch(entry("C", "VIEW", "T")), -1);
    TCompPairIndex byOwner(two, true);
    EXPECT_EQ(byOwner.FindMatch(entry("A", "TABLE", "T")), 0);
    EXPECT_EQ(byOwner.FindMatch(entry("a", "TABLE", "T")), -1);

    Harness h;
    h.escapeAfter = 4;
    TCompRun stopped = h.run({QStringLiteral("db"), kAll}, {QStringLiteral("db2"), kAll},
                             {entry("A", "VIEW", "V1"), entry("A", "VIEW", "V2")}, {});
    EXPECT_FALSE(RunComparison(stopped));
    EXPECT_EQ(h.texts(), QStringList({QStringLiteral("A.V2 比較先１にのみ存在")}));
}

TEST(CompareRun, ScriptOptionsAreSetForTheRunAndRestoredOnEveryWayOut) {
    TScriptOption options;
    options.Owner = 1;
    options.Index = true;
    options.Insert = true;
    try {
        TCompScriptOptionGuard guard(options, true);
        EXPECT_EQ(options.Owner, 2);
        EXPECT_FALSE(options.Index);
        EXPECT_FALSE(options.Insert);
        throw std::runtime_error("ORA-00942");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(options.Owner, 1);
    EXPECT_TRUE(options.Index);
    EXPECT_TRUE(options.Insert);
    {
        TCompScriptOptionGuard guard(options, false);
        EXPECT_EQ(options.Owner, 1);
        EXPECT_FALSE(options.Index);
    }
    EXPECT_TRUE(options.Index);
}

// A table's DDL leaves out the length unit its session takes by default. With
// sessions of two defaults the bare lengths mean two things: the unit is
// written in on each side before comparing, so columns of one unit pair and
// columns of two never do. Lengths in literals and comments stay as they are.
TEST(CompareRun, TablesOfSessionsWithOtherLengthSemanticsCompareByTheUnitMeant) {
    EXPECT_EQ(
        WithLengthUnits(QStringLiteral("CREATE TABLE T (A VARCHAR2(10), B CHAR ( 1 ), C NVARCHAR2(5), "
                                       "D VARCHAR2(4 CHAR), E VARCHAR2(9) DEFAULT 'CHAR(2)' -- CHAR(3)\n)"),
                        QStringLiteral("CHAR")),
        QStringLiteral("CREATE TABLE T (A VARCHAR2(10 CHAR), B CHAR(1 CHAR), C NVARCHAR2(5), "
                       "D VARCHAR2(4 CHAR), E VARCHAR2(9 CHAR) DEFAULT 'CHAR(2)' -- CHAR(3)\n)"));

    Harness h;
    // Side 1's session counts in bytes, side 2's in characters.
    h.ddl1[QStringLiteral("A.SAME")] = QStringLiteral("CREATE TABLE SAME (X VARCHAR2(10 CHAR))");
    h.ddl2[QStringLiteral("A.SAME")] = QStringLiteral("CREATE TABLE SAME (X VARCHAR2(10))");
    h.ddl1[QStringLiteral("A.OTHER")] = h.ddl2[QStringLiteral("A.OTHER")] =
        QStringLiteral("CREATE TABLE OTHER (X VARCHAR2(10))");
    h.ddl1[QStringLiteral("A.P")] = h.ddl2[QStringLiteral("A.P")] =
        QStringLiteral("PROCEDURE P IS X VARCHAR2(10); BEGIN NULL; END;");
    TCompRun r =
        h.run({QStringLiteral("db1"), kAll}, {QStringLiteral("db2"), kAll},
              {entry("A", "TABLE", "SAME"), entry("A", "TABLE", "OTHER"), entry("A", "PROCEDURE", "P")},
              {entry("A", "TABLE", "SAME"), entry("A", "TABLE", "OTHER"), entry("A", "PROCEDURE", "P")});
    r.semantics1 = QStringLiteral("BYTE");
    r.semantics2 = QStringLiteral("CHAR");
    ASSERT_TRUE(RunComparison(r));
    // The source text is stored as written: it is compared as it is.
    EXPECT_EQ(h.texts(), QStringList({QStringLiteral("A.P 内容一致"), QStringLiteral("A.OTHER 内容不一致"),
                                      QStringLiteral("A.SAME 内容一致")}));
}
