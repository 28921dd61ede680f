// The SQL services and dictionary lists of the connection window, on the
// scripted server.

#include "app/server_release.h"
#include "connection_fixture.h"
#include "support/esc_when_held.h"

#include "db/errors.h"

using namespace qzo::connection;

using qzo::db::FieldType;
using qzo::db::Value;

class ServicesTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        server->clearLog();
    }
    TfrmObject* cw = nullptr;
};

TEST_F(ServicesTest, ExecuteSQL_opensQueriesAndExecutesTheRestThenCloses) {
    server->on("SELECT X FROM T").returns({{"X", FieldType::Number}}, {{1}, {2}});
    server->on("UPDATE T SET X = 1").affects(2);
    cw->ExecuteSQL(QStringLiteral("SELECT X FROM T"));
    EXPECT_FALSE(cw->qryExec.Active());
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET X = 1"));
    EXPECT_TRUE(cw->dbsMain()->InTransaction());
    // a colon inside a literal is no parameter without values
    cw->ExecuteSQL(QStringLiteral("INSERT INTO T VALUES ('a:b')"));
    EXPECT_EQ(server->statements(),
              QStringList({"SELECT X FROM T", "UPDATE T SET X = 1", "INSERT INTO T VALUES ('a:b')"}));
    EXPECT_TRUE(server->lastStatement("INSERT")->binds.empty());

    server->on("DELETE FROM T").fails(2292, "ORA-02292: integrity constraint violated");
    EXPECT_THROW(cw->ExecuteSQL(QStringLiteral("DELETE FROM T")), qzo::db::EOracleError);
    EXPECT_FALSE(cw->qryExec.Active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the wait cursor is gone again
}

TEST_F(ServicesTest, ValuesAreBoundByPositionAsStringsOfTheClientsWidth) {
    server->on("UPDATE T SET A = :A WHERE B = :B AND C = :A").affects(1);
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = :A WHERE B = :B AND C = :A"),
                   QStringList{QStringLiteral("一"), QStringLiteral("한"), QStringLiteral("extra")});
    auto call = server->lastStatement("UPDATE");
    ASSERT_TRUE(call);
    ASSERT_EQ(call->binds.size(), 2u);  // by first appearance; the extra value is ignored
    EXPECT_EQ(call->binds[0].name, QStringLiteral("A"));
    EXPECT_EQ(call->bind("A"), Value(QStringLiteral("一")));
    EXPECT_EQ(call->bind("B"), Value(QStringLiteral("한")));

    // a client before 9.0 binds through the code page, which has no Hangul
    OCIVersion = 817000000;
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = :A WHERE B = :B AND C = :A"),
                   QStringList{QStringLiteral("一"), QStringLiteral("한")});
    call = server->lastStatement("UPDATE");
    EXPECT_EQ(call->bind("A"), Value(QStringLiteral("一")));
    EXPECT_NE(call->bind("B"), Value(QStringLiteral("한")));

    // fewer values than markers: the rest are NULL, not the values of the call before
    OCIVersion = 1903000000;
    cw->ExecuteSQL(QStringLiteral("UPDATE T SET A = :A WHERE B = :B AND C = :A"),
                   QStringList{QStringLiteral("x")});
    call = server->lastStatement("UPDATE");
    EXPECT_EQ(call->bind("A"), Value(QStringLiteral("x")));
    EXPECT_TRUE(call->bind("B").isNull());
}

TEST_F(ServicesTest, BindNamesTakeFullWidthDigitsAndStopAtOtherCharacters) {
    struct Case {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE C = :CODE１２", {"CODE１２"}},
        {"SELECT * FROM T WHERE C = :code１２ ", {"CODE１２"}},
        {"SELECT * FROM T WHERE C IN (:A、:B)", {"A", "B"}},  // the ideographic comma ends the name
        {"SELECT * FROM T WHERE C = :名前 AND D = :X$#_1", {"名前", "X$#_1"}},
        {"SELECT * FROM T WHERE C = :A٣", {"A"}},  // other digits end it
    };
    for (const Case& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        SCOPED_TRACE(sql.toStdString());
        server->on(sql).returns({{"C", FieldType::Varchar2}}, {});
        QStringList values;
        for (int i = 0; i < c.names.size(); ++i)
            values << QString::number(i);
        cw->OpenSQL(sql, values)->Close();
        const auto call = server->lastStatement(QStringLiteral("FROM T"));
        ASSERT_TRUE(call);
        QStringList names;
        for (const auto& b : call->binds)
            names << b.name;
        EXPECT_EQ(names, c.names);
    }
    const QString longest(255, QLatin1Char('N'));
    server->onFragment("FROM U").returns({{"C", FieldType::Varchar2}}, {});
    EXPECT_NO_THROW(cw->OpenSQL("SELECT * FROM U WHERE C = :" + longest, QStringList{"1"})->Close());
    EXPECT_THROW(cw->OpenSQL("SELECT * FROM U WHERE C = :" + longest + "N", QStringList{"1"}),
                 qzo::db::DbError);
}

TEST_F(ServicesTest, ScriptsRunStatementBetweenSlashLines) {
    server->onFragment("BAD").fails(900, "ORA-00900: invalid SQL statement");
    const QStringList script = {
        "SELECT 1 FROM DUAL",
        "/",
        "  /  ",  // the empty buffer runs nothing
        "-- comment",
        "UPDATE T SET A = 1;",
        "/ -- not a separator",
        "/",
        "BAD ONE",
        "/",
        "\t",
        "/",
        "INSERT INTO T VALUES (1)",  // the last needs no "/"
    };
    cw->ExecuteSQL(script, true);
    EXPECT_EQ(server->statements(),
              QStringList({"SELECT 1 FROM DUAL\r\n",
                           "-- comment\r\nUPDATE T SET A = 1;\r\n/ -- not a separator\r\n", "BAD ONE\r\n",
                           "INSERT INTO T VALUES (1)\r\n"}));

    server->clearLog();
    EXPECT_THROW(cw->ExecuteSQL(script, false), qzo::db::EOracleError);
    EXPECT_EQ(server->statements().size(), 3);  // stopped at the failing one

    // a statement cancelled by the user stops the script even when errors are skipped
    server->clearLog();
    qzo::test::Rule& slow = server->onFragment("UPDATE T").hold();
    {
        const qzo::test::EscWhenHeld esc(cw, slow);
        EXPECT_THROW(cw->ExecuteSQL(script, true), qzo::db::EOracleError);
    }
    EXPECT_EQ(server->statements().size(), 2);

    server->clearLog();
    cw->ExecuteSQL(QStringList(), false);
    cw->ExecuteSQL(QStringList{"  ", "/", ""}, false);
    EXPECT_TRUE(server->statements().isEmpty());
}

TEST_F(ServicesTest, OpenSQLResetsTheSharedQuerysFetchSettings) {
    server->on("SELECT X FROM T").returns({{"X", FieldType::Number}}, {{1}, {2}});
    cw->qryExec.SetRowsetSize(1000);  // what the loader leaves behind
    qzo::db::Query* q = cw->OpenSQL(QStringLiteral("SELECT X FROM T"));
    EXPECT_EQ(q, &cw->qryExec);
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->RowsetSize(), qzo::db::Query().RowsetSize());
    EXPECT_EQ(q->Fields(0).AsInteger(), 1);

    // an error while opening leaves the query closed and reaches the caller
    server->on("SELECT Y FROM T").fails(942, "ORA-00942: table or view does not exist");
    EXPECT_THROW(cw->OpenSQL(QStringLiteral("SELECT Y FROM T")), qzo::db::EOracleError);
    EXPECT_FALSE(cw->qryExec.Active());
}

TEST_F(ServicesTest, GetMyUserNameIsEmptyWithoutARow) {
    EXPECT_EQ(cw->GetMyUserName(), QStringLiteral("SCOTT"));
    server->on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {});
    EXPECT_EQ(cw->GetMyUserName(), QString());
    EXPECT_FALSE(cw->qryExec.Active());
}

TEST_F(ServicesTest, ListFillersByRole) {
    server->onRegex(".*").returns({{"N", FieldType::Varchar2}}, {{"B1"}, {"A2"}});
    server->on(qzo::connection::kSqlUserTypes)
        .returns({{"OWNER", FieldType::Varchar2}, {"TYPE_NAME", FieldType::Varchar2}},
                 {{"SCOTT", "ADDR_T"}, {nullptr, "XMLTYPE"}});
    struct Case {
        bool dba;
        std::function<void(QStringList&)> fill;
        const char* sql;  // nullptr: no round trip
    } cases[] = {
        {false, [&](QStringList& l) { cw->GetDBLink(l); }, "SELECT DB_LINK FROM ALL_DB_LINKS ORDER BY 1"},
        {true, [&](QStringList& l) { cw->GetDBLink(l); }, "SELECT DB_LINK FROM DBA_DB_LINKS ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetTBS(l); },
         "SELECT TABLESPACE_NAME FROM USER_TABLESPACES ORDER BY 1"},
        {true, [&](QStringList& l) { cw->GetTBS(l); },
         "SELECT TABLESPACE_NAME FROM DBA_TABLESPACES ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetRBS(l); }, nullptr},
        {true, [&](QStringList& l) { cw->GetRBS(l); },
         "SELECT SEGMENT_NAME FROM DBA_ROLLBACK_SEGS ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetProfile(l); }, nullptr},
        {true, [&](QStringList& l) { cw->GetProfile(l); },
         "SELECT DISTINCT PROFILE FROM DBA_PROFILES ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetRole(l); }, nullptr},
        {true, [&](QStringList& l) { cw->GetRole(l); }, "SELECT ROLE FROM DBA_ROLES ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetDirectory(l); },
         "SELECT DIRECTORY_NAME FROM ALL_DIRECTORIES ORDER BY 1"},
        {false, [&](QStringList& l) { cw->GetUser(l, false); }, "SELECT USERNAME FROM ALL_USERS ORDER BY 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql ? c.sql : "no query");
        cw->DBAMODE = c.dba;
        server->clearLog();
        QStringList list = {"OLD"};
        c.fill(list);
        if (c.sql) {
            EXPECT_EQ(server->statements(), QStringList{QString::fromLatin1(c.sql)});
            EXPECT_EQ(list, QStringList({"B1", "A2"}));  // in the server's order
        } else {
            EXPECT_TRUE(server->statements().isEmpty());
            EXPECT_TRUE(list.isEmpty());
        }
        EXPECT_FALSE(cw->qryExec.Active());
    }
    QStringList users;
    cw->GetUser(users, true);
    EXPECT_EQ(users, QStringList({"B1", "A2", "PUBLIC"}));

    // the data types of a table on 21c: all fixed names, then the user types
    cw->DBVer = qzo::app::release::kOracle21;
    QStringList types;
    cw->GetDataType(types, 45);
    EXPECT_EQ(types.mid(types.size() - 4),
              QStringList({"BINARY_FLOAT", "BINARY_DOUBLE", "SCOTT.ADDR_T", "XMLTYPE"}));
    EXPECT_TRUE(types.contains("JSON"));
    // a cluster asks nothing
    server->clearLog();
    cw->GetDataType(types, 59);
    EXPECT_EQ(types.size(), 9);
    EXPECT_TRUE(server->statements().isEmpty());
}

TEST_F(ServicesTest, ObjectListsBindSchemaAndType) {
    server->onRegex("ALL_OBJECTS").returns({{"OBJECT_NAME", FieldType::Varchar2}}, {{"EMP"}});
    cw->DBVer = qzo::app::release::kOracle19;
    cw->DBAMODE = false;
    QStringList list;
    cw->GetObject(list, QStringLiteral(" "), QString());
    auto call = server->lastStatement("ALL_OBJECTS");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->sql,
              QStringLiteral("SELECT OBJECT_NAME FROM ALL_OBJECTS  WHERE OWNER LIKE :OWNER AND OBJECT_TYPE "
                             "LIKE :TYPENAME AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM "
                             "USER_RECYCLEBIN) ORDER BY 1"));
    EXPECT_EQ(call->bind("OWNER"), Value("%"));
    EXPECT_EQ(call->bind("TYPENAME"), Value("%"));
    EXPECT_EQ(list, QStringList{"EMP"});

    cw->DBAMODE = true;
    cw->GetObject(list, QStringLiteral("SCOTT'--"), QStringLiteral("TABLE"));
    call = server->lastStatement("ALL_OBJECTS");
    EXPECT_EQ(call->sql,
              QStringLiteral(
                  "SELECT OBJECT_NAME FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE A.OWNER LIKE :OWNER AND "
                  "OBJECT_TYPE LIKE :TYPENAME AND A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME AND "
                  "OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN) ORDER BY 1"));
    EXPECT_EQ(call->bind("OWNER"), Value("SCOTT'--"));  // a value, never SQL

    server->clearLog();
    list = {"OLD"};
    cw->GetObjectSchemaRequired(list, QStringLiteral("  "), QStringLiteral("VIEW"));
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(server->statements().isEmpty());
    cw->DBVer = qzo::app::release::kOracle9_2;
    cw->GetObjectSchemaRequired(list, QStringLiteral("HR"), QStringLiteral("VIEW"));
    EXPECT_EQ(
        server->lastStatement("ALL_OBJECTS")->sql,
        QStringLiteral("SELECT OBJECT_NAME FROM ALL_OBJECTS WHERE OWNER LIKE :OWNER AND OBJECT_TYPE LIKE "
                       ":TYPENAME ORDER BY 1"));
}

TEST_F(ServicesTest, ListErrorsReachTheCallerWithWhatWasRead) {
    server->on("SELECT DIRECTORY_NAME FROM ALL_DIRECTORIES ORDER BY 1").fails(942, "ORA-00942: no view");
    QStringList list = {"OLD"};
    EXPECT_THROW(cw->GetDirectory(list), qzo::db::EOracleError);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ServicesTest, DirectoryGrantProbe) {
    const QString sql = QStringLiteral("SELECT DIRECTORY_NAME FROM DBA_DIRECTORIES");
    server->on(sql).returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
    EXPECT_TRUE(cw->chkDirObjGrant());
    server->on(sql).returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {});
    EXPECT_FALSE(cw->chkDirObjGrant());
    server->on(sql).fails(942, "ORA-00942: table or view does not exist");
    EXPECT_FALSE(cw->chkDirObjGrant());
    // a failure of the layer itself is no answer
    cw->dbsMain()->Close();
    EXPECT_THROW(cw->chkDirObjGrant(), qzo::db::EDatabaseError);
}
