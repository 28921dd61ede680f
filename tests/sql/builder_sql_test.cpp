// The builder's dictionary reads on the scripted server and the picker's list
// query.

#include "app/server_release.h"
#include "sql/builder/builder_sql.h"

#include "connection/client_info.h"
#include "support/connected_session.h"

#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::sql;
using qzo::db::FieldType;
using qzo::test::Call;

namespace {

std::function<bool(const Call&)> binds(const QString& owner, const QString& name) {
    return [owner, name](const Call& call) {
        QString o, n;
        for (const auto& b : call.binds) {
            if (b.name == QLatin1String("OWNER"))
                o = b.values.at(0).toString();
            if (b.name == QLatin1String("NAME"))
                n = b.values.at(0).toString();
        }
        return o == owner && n == name;
    };
}

class BuilderSql : public ::testing::Test {
protected:
    void SetUp() override {
        saved = OCIVersion;
        OCIVersion = 1903000000;
        s.server.setStrict(false);
    }
    void TearDown() override { OCIVersion = saved; }

    void columns(const QString& owner, const QString& name, std::vector<qzo::test::Row> rows) {
        s.server.on(kBuilderColumnSql)
            .when(binds(owner, name))
            .returns({{"COLUMN_NAME", FieldType::Varchar2, 30}}, rows);
    }
    void synonym(const QString& owner, const QString& name, const QString& tOwner, const QString& tName) {
        s.server.on(kBuilderSynonymSql)
            .when(binds(owner, name))
            .returns({{"TABLE_OWNER", FieldType::Varchar2, 30}, {"TABLE_NAME", FieldType::Varchar2, 30}},
                     {{tOwner, tName}});
    }
    void keys(const QString& sql, const QString& owner, const QString& name,
              std::vector<qzo::test::Row> rows) {
        s.server.on(sql).when(binds(owner, name)).returns({{"COLUMN_NAME", FieldType::Varchar2, 30}}, rows);
    }
    QStringList names(const QVector<TqzSQLBuildColumn>& list) {
        QStringList out;
        for (const auto& c : list)
            out << c.name + (c.key ? QStringLiteral("*") : QString());
        return out;
    }

    qint64 saved = 0;
    qzo::test::ConnectedSession s;
};

}  // namespace

TEST_F(BuilderSql, ColumnsOfATableOfAnySchemaWithTheirKeys) {
    columns(QStringLiteral("HR"), QStringLiteral("DEPT"), {{"DEPTNO"}, {"DNAME"}});
    keys(kBuilderKeySql, QStringLiteral("HR"), QStringLiteral("DEPT"), {{"DEPTNO"}});
    EXPECT_EQ(names(ReadTableColumns(&s.conn, QStringLiteral("HR"), QStringLiteral("DEPT"))),
              (QStringList{QStringLiteral("DEPTNO*"), QStringLiteral("DNAME")}));
    EXPECT_EQ(s.server.statements(), (QStringList{kBuilderColumnSql, kBuilderKeySql, kBuilderColumnSql}));
    EXPECT_EQ(s.server.lastStatement(QStringLiteral("ALL_CONS_COLUMNS"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("HR")));
}

TEST_F(BuilderSql, SynonymsResolvePrivateBeforePublic) {
    columns(QStringLiteral("SCOTT"), QStringLiteral("E"), {});
    columns(QStringLiteral("HR"), QStringLiteral("EMPLOYEES"), {{"EMPLOYEE_ID"}});
    columns(QStringLiteral("SYS"), QStringLiteral("DUAL"), {{"DUMMY"}});
    keys(kBuilderKeySql, QStringLiteral("HR"), QStringLiteral("EMPLOYEES"), {{"EMPLOYEE_ID"}});
    keys(kBuilderKeySql, QStringLiteral("SYS"), QStringLiteral("DUAL"), {});
    synonym(QStringLiteral("SCOTT"), QStringLiteral("E"), QStringLiteral("HR"), QStringLiteral("EMPLOYEES"));
    synonym(QStringLiteral("PUBLIC"), QStringLiteral("E"), QStringLiteral("SYS"), QStringLiteral("DUAL"));
    EXPECT_EQ(names(ReadTableColumns(&s.conn, QStringLiteral("SCOTT"), QStringLiteral("E"))),
              QStringList{QStringLiteral("EMPLOYEE_ID*")});
    EXPECT_EQ(s.server.statements().count(kBuilderSynonymSql), 1);

    s.server.clearLog();
    columns(QStringLiteral("SCOTT"), QStringLiteral("D"), {});
    synonym(QStringLiteral("PUBLIC"), QStringLiteral("D"), QStringLiteral("SYS"), QStringLiteral("DUAL"));
    s.server.on(kBuilderSynonymSql)
        .when(binds(QStringLiteral("SCOTT"), QStringLiteral("D")))
        .returns({{"TABLE_OWNER", FieldType::Varchar2, 30}, {"TABLE_NAME", FieldType::Varchar2, 30}});
    EXPECT_EQ(names(ReadTableColumns(&s.conn, QStringLiteral("SCOTT"), QStringLiteral("D"))),
              QStringList{QStringLiteral("DUMMY")});
    EXPECT_EQ(s.server.statements().count(kBuilderSynonymSql), 2);
}

TEST_F(BuilderSql, OldClientsReadKeysThroughTheIndexColumns) {
    OCIVersion = 817000000;
    columns(QStringLiteral("SCOTT"), QStringLiteral("EMP"), {{"EMPNO"}});
    keys(kBuilderKeySqlOld, QStringLiteral("SCOTT"), QStringLiteral("EMP"), {{"EMPNO"}});
    EXPECT_EQ(names(ReadTableColumns(&s.conn, QStringLiteral("SCOTT"), QStringLiteral("EMP"))),
              QStringList{QStringLiteral("EMPNO*")});
    EXPECT_TRUE(s.server.statements().contains(kBuilderKeySqlOld));
}

TEST_F(BuilderSql, InlineViewsRunOnlyWhenTheyAreQueries) {
    s.server.on(QStringLiteral("SELECT 1 N, 2 M FROM DUAL"))
        .returns({{"N", FieldType::Number}, {"M", FieldType::Number}}, {{1, 2}});
    EXPECT_EQ(ReadInlineViewColumns(&s.conn, QStringLiteral("SELECT 1 N, 2 M FROM DUAL")),
              (QStringList{QStringLiteral("N"), QStringLiteral("M")}));
    s.server.clearLog();
    for (const char* text : {"DELETE FROM EMP", "BEGIN NULL; END;", "UPDATE EMP SET SAL = 0"})
        EXPECT_TRUE(ReadInlineViewColumns(&s.conn, QString::fromLatin1(text)).isEmpty());
    EXPECT_TRUE(s.server.statements().isEmpty());
    s.server.on(QStringLiteral("SELECT * FROM NOWHERE"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_TRUE(ReadInlineViewColumns(&s.conn, QStringLiteral("SELECT * FROM NOWHERE")).isEmpty());
    EXPECT_TRUE(IsQueryText(QStringLiteral("  with q as (select 1 from dual) select * from q")));
}

TEST(BuilderPickerSql, ListQueryByKindsVersionAndDbaMode) {
    const QString table =
        QStringLiteral("SELECT A.OBJECT_NAME, A.OBJECT_TYPE FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE "
                       "OBJECT_TYPE = 'TABLE' "
                       "AND A.OWNER = :OWNER AND A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME");
    const QString others =
        QStringLiteral("SELECT OBJECT_NAME, OBJECT_TYPE FROM ALL_OBJECTS WHERE OBJECT_TYPE IN (");
    const QString owner = QStringLiteral(") AND OWNER = :OWNER");
    const QString usr = QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    const QString dba = QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)");
    struct Case {
        bool t, v, m, s;
        int ver;
        bool dba;
        QString expected;
    } cases[] = {
        {true, false, false, false, qzo::app::release::kOracle9_2, false, table},
        {true, true, true, true, qzo::app::release::kOracle9_2, true,
         table + " UNION " + others + "'VIEW','MATERIALIZED VIEW','SYNONYM'" + owner},
        {false, true, false, true, 102000, false, others + "'VIEW','SYNONYM'" + owner + usr},
        {true, false, true, false, 190300, true,
         table + dba + " UNION " + others + "'MATERIALIZED VIEW'" + owner + dba},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableListSql(c.t, c.v, c.m, c.s, c.ver, c.dba), c.expected) << c.ver;
}

TEST(BuilderPickerSql, VersionNumbers) {
    EXPECT_EQ(VersionNumber(QStringLiteral("19.3.0.0.0")), 190300);
    EXPECT_EQ(VersionNumber(QStringLiteral("9.2.0.8.0")), 90200);
    EXPECT_EQ(VersionNumber(QStringLiteral("23.4")), 999999);
    EXPECT_EQ(VersionNumber(QStringLiteral("x.1.2")), 999999);
}
