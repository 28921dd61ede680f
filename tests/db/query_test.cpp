#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <gtest/gtest.h>

using namespace qzo::db;
using qzo::test::LogEntry;
using qzo::test::ScriptedServer;

namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("SCOTT"));
        conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("tiger"));
        conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("ORCL"));
        conn.Open();
    }
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
};

}  // namespace

TEST_F(QueryTest, OpenFetchesTypedValuesAcrossBlocksIncludingNull) {
    OraDateTime ts = OraDateTime::fromParts(QDate(2024, 2, 29), QTime(23, 59, 58), 123456789);
    std::vector<qzo::test::Row> rows;
    for (int i = 0; i < 7; ++i)
        rows.push_back({i, i % 2 ? Value() : Value(QStringLiteral("名前%1").arg(i)),
                        Value(QDate(2024, 1, 1 + i)), ts, QByteArray("\x00\xff", 2),
                        Value::rowId(QStringLiteral("AAAR3sAAEAAAACXAA%1").arg(i)),
                        Value::number(QStringLiteral("12345678901234567890.123456789"))});
    server.on("SELECT * FROM T")
        .returns({{"ID", FieldType::Number, 22, 10, 0, false},
                  {"NAME", FieldType::Varchar2, 30},
                  {"D", FieldType::Date},
                  {"TS", FieldType::Timestamp, 11, 0, 9},
                  {"R", FieldType::Raw, 2},
                  {"RID", FieldType::RowId},
                  {"BIG", FieldType::Number}},
                 rows);
    Query q(&conn);
    q.SetRowsetSize(3);
    q.SetSQL(QStringLiteral("SELECT * FROM T"));
    q.Open();
    ASSERT_EQ(q.FieldCount(), 7);
    EXPECT_EQ(q.Fields(0).DataType(), FieldType::Number);
    EXPECT_EQ(q.Fields(0).Precision(), 10);
    EXPECT_TRUE(q.Fields(0).Required());
    EXPECT_EQ(q.FieldByName(QStringLiteral("name")).Size(), 30);
    EXPECT_EQ(q.Fields(3).Scale(), 9);
    int n = 0;
    while (!q.Eof()) {
        EXPECT_EQ(q.Fields(0).AsInteger(), n);
        EXPECT_EQ(q.Fields(0).Value().kind(), Value::Kind::Number);
        EXPECT_EQ(q.Fields(1).IsNull(), n % 2 == 1);
        if (n % 2 == 0) {
            EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("名前%1").arg(n));
        }
        EXPECT_EQ(q.Fields(2).AsDateTime().date(), QDate(2024, 1, 1 + n));
        EXPECT_EQ(q.Fields(3).AsOraDateTime(), ts);
        EXPECT_EQ(q.Fields(3).AsString(), QStringLiteral("2024-02-29 23:59:58.123456789"));
        EXPECT_EQ(q.Fields(4).AsBytes(), QByteArray("\x00\xff", 2));
        EXPECT_EQ(q.Fields(5).Value().kind(), Value::Kind::RowId);
        EXPECT_EQ(q.Fields(6).AsString(), QStringLiteral("12345678901234567890.123456789"));
        q.Next();
        ++n;
    }
    EXPECT_EQ(n, 7);
    EXPECT_EQ(q.Fields(0).AsInteger(), 6) << "Eof stays on the last row";
    q.Close();
    EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, ParametersAreBoundByNameAndTextReachesServerUnchanged) {
    const QString sql = QStringLiteral("SELECT * FROM T WHERE A = :a AND B = :b AND C = ':c' AND A2 = :A");
    server.on(sql).returns({{"X", FieldType::Varchar2}}, {});
    Query q(&conn);
    q.SetSQL(sql);
    ASSERT_EQ(q.ParamCount(), 2);
    q.Params(0).SetAsString(QStringLiteral("O'Brien"));
    q.ParamByName(QStringLiteral(":B")).SetAsInteger(42);
    q.Open();
    auto e = server.lastStatement();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sql, sql);
    EXPECT_EQ(e->bind(QStringLiteral("A")), Value(QStringLiteral("O'Brien")));
    EXPECT_EQ(e->bind(QStringLiteral("B")), Value(42));
    EXPECT_THROW(q.ParamByName(QStringLiteral("C")), EDatabaseError);
}

TEST_F(QueryTest, ParamCreateOffLeavesColonsAlone) {
    Query q(&conn);
    q.SetParamCreate(false);
    q.SetSQL(QStringLiteral("CREATE TRIGGER X BEFORE INSERT ON T FOR EACH ROW BEGIN :new.A := 1; END;"));
    EXPECT_EQ(q.ParamCount(), 0);
    q.ExecSQL();
    EXPECT_EQ(server.lastStatement()->binds.size(), 0u);
}

TEST_F(QueryTest, OutAndInOutParametersComeBack) {
    server.on("BEGIN :r := F(:x); END;")
        .setsOut("R", Value::number("3.14"))
        .setsOut("X", QStringLiteral("changed"));
    Query q(&conn);
    q.SetSQL(QStringLiteral("BEGIN :r := F(:x); END;"));
    q.ParamByName(QStringLiteral("R")).SetParamType(ParamDirection::Out);
    q.ParamByName(QStringLiteral("R")).SetDataType(FieldType::Number);
    q.ParamByName(QStringLiteral("X")).SetParamType(ParamDirection::InOut);
    q.ParamByName(QStringLiteral("X")).SetAsString(QStringLiteral("in"));
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName(QStringLiteral("R")).AsString(), QStringLiteral("3.14"));
    EXPECT_DOUBLE_EQ(q.ParamByName(QStringLiteral("R")).AsFloat(), 3.14);
    EXPECT_EQ(q.ParamByName(QStringLiteral("X")).AsString(), QStringLiteral("changed"));
    EXPECT_EQ(server.lastStatement()->bind(QStringLiteral("X")), Value(QStringLiteral("in")));
}

TEST_F(QueryTest, ArrayDmlSendsEveryRowAndReportsRowsAffected) {
    server.on("INSERT INTO T (A, B) VALUES (:A, :B)").affects(3);
    Query q(&conn);
    q.SetSQL(QStringLiteral("INSERT INTO T (A, B) VALUES (:A, :B)"));
    q.SetArraySize(3);
    for (int i = 0; i < 3; ++i) {
        q.ParamByName(QStringLiteral("A")).SetValues(i, i + 1);
        q.ParamByName(QStringLiteral("B"))
            .SetValues(i, i == 1 ? Value() : Value(QStringLiteral("v%1").arg(i)));
    }
    q.Execute(3);
    EXPECT_EQ(q.RowsAffected(), 3);
    auto e = server.lastStatement();
    EXPECT_EQ(e->iterations, 3);
    EXPECT_EQ(e->bind(QStringLiteral("A"), 2), Value(3));
    EXPECT_TRUE(e->bind(QStringLiteral("B"), 1).isNull());
}

TEST_F(QueryTest, ExecSqlRefusesQueryAndOpenRefusesDmlBeforeRunning) {
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);
    q.SetSQL(QStringLiteral("DELETE FROM T"));
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(QueryTest, OracleErrorCarriesCodeMessageAndOffset) {
    server.on("DROP TABLE T").fails(1031, "ORA-01031: insufficient privileges", 5);
    Query q(&conn);
    q.SetSQL(QStringLiteral("DROP TABLE T"));
    try {
        q.ExecSQL();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_TRUE(isMissingPrivilege(e));
        EXPECT_EQ(oraCode(e), 1031);
        auto& o = dynamic_cast<const EOracleError&>(e);
        EXPECT_EQ(o.ErrorOffset(), 5);
        EXPECT_EQ(o.message(), QStringLiteral("ORA-01031: insufficient privileges"));
        EXPECT_STREQ(e.what(), "ORA-01031: insufficient privileges");
    }
    EXPECT_EQ(EOracleError(942, QStringLiteral("table or view does not exist")).message(),
              QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_FALSE(isMissingPrivilege(EDatabaseError(QStringLiteral("ORA-01031 in text only"))));
}

// A COMMIT the server refuses with ORA-02091 (a deferred constraint violated)
// has rolled the transaction back: nothing is left to commit or to ask about.
// Any other refusal leaves the transaction as it was.
TEST_F(QueryTest, ACommitRefusedWithTheTransactionRolledBackEndsIt) {
    server.on(QStringLiteral("COMMIT")).fails(2091, QStringLiteral("ORA-02091: transaction rolled back"));
    server.on(QStringLiteral("UPDATE U SET A = 1"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    ASSERT_TRUE(conn.InTransaction());
    EXPECT_THROW(conn.ExecSQL(QStringLiteral("UPDATE U SET A = 1")), EOracleError);
    EXPECT_TRUE(conn.InTransaction()) << "a refused statement ends nothing";
    EXPECT_THROW(conn.ExecSQL(QStringLiteral("COMMIT")), EOracleError);
    EXPECT_FALSE(conn.InTransaction());
}

TEST_F(QueryTest, ClosedConnectionIsAGenericError) {
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT 1 FROM DUAL"));
    conn.Close();
    EXPECT_THROW(q.Open(), EDatabaseError);
}

TEST_F(QueryTest, TransactionsAreTrackedAndAutoCommitCommitsDml) {
    EXPECT_FALSE(conn.InTransaction());
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    EXPECT_TRUE(conn.InTransaction()) << "DML leaves an open transaction";
    // Session and instance settings leave it open: a disconnect would commit it
    // unasked.
    for (const char* setting : {"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'",
                                "alter  session set current_schema = HR", "ALTER SYSTEM FLUSH SHARED_POOL"}) {
        conn.ExecSQL(QString::fromLatin1(setting));
        EXPECT_TRUE(conn.InTransaction()) << setting;
    }
    // Every DDL commits it, also the statements of no kind of their own.
    for (const char* ddl :
         {"ALTER TABLE T ADD (B NUMBER)", "TRUNCATE TABLE T", "grant select on T to HR",
          "COMMENT ON TABLE T IS 'x'", "RENAME T TO U", "ANALYZE TABLE T COMPUTE STATISTICS",
          "PURGE RECYCLEBIN", "FLASHBACK TABLE T TO BEFORE DROP", "REVOKE SELECT ON T FROM HR",
          "AUDIT SELECT ON T", "NOAUDIT SELECT ON T"}) {
        conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
        conn.ExecSQL(QString::fromLatin1(ddl));
        EXPECT_FALSE(conn.InTransaction()) << ddl;
    }
    // A lock is no change: it leaves the transaction as it is.
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    conn.ExecSQL(QStringLiteral("LOCK TABLE T IN EXCLUSIVE MODE"));
    EXPECT_TRUE(conn.InTransaction());
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    conn.Commit();
    EXPECT_FALSE(conn.InTransaction());
    conn.ExecSQL(QStringLiteral("DELETE FROM T"));
    conn.ExecSQL(QStringLiteral("ROLLBACK"));
    EXPECT_FALSE(conn.InTransaction()) << "a ROLLBACK statement ends it too";
    conn.SetAutoCommit(true);
    conn.ExecSQL(QStringLiteral("DELETE FROM T"));
    EXPECT_FALSE(conn.InTransaction());
    conn.StartTransaction();
    conn.ExecSQL(QStringLiteral("DELETE FROM T"));
    EXPECT_TRUE(conn.InTransaction()) << "no auto-commit inside an explicit transaction";
    conn.Rollback();
    EXPECT_EQ(server.transactionCalls(), (QStringList{"commit", "commit", "start", "rollback"}));
}

// An array DML that fails at an element keeps the rows of the elements before
// it: they are changes to settle, never committed by auto-commit (which commits
// a statement that succeeded) nor by the disconnect that would follow unasked.
TEST_F(QueryTest, AnArrayDmlFailingAtAnElementLeavesTheRowsBeforeItInTheTransaction) {
    const QString insert = QStringLiteral("INSERT INTO T (A) VALUES (:A)");
    for (const bool autoCommit : {false, true}) {
        server.on(insert).failsAt(2, 1, QStringLiteral("ORA-00001: unique constraint (X.PK) violated"));
        conn.SetAutoCommit(autoCommit);
        const int commits = int(server.transactionCalls().size());
        Query q(&conn);
        q.SetSQL(insert);
        q.SetArraySize(4);
        for (int i = 0; i < 4; ++i)
            q.ParamByName(QStringLiteral("A")).SetValues(i, i);
        EXPECT_THROW(q.Execute(4), EOracleError);
        EXPECT_TRUE(conn.InTransaction()) << autoCommit;
        EXPECT_EQ(int(server.transactionCalls().size()), commits) << autoCommit;
        conn.Rollback();
        // An element failing first writes nothing: there is nothing to settle.
        server.on(insert).failsAt(0, 1, QStringLiteral("ORA-00001: unique constraint (X.PK) violated"));
        EXPECT_THROW(q.Execute(4), EOracleError);
        EXPECT_FALSE(conn.InTransaction()) << autoCommit;
    }
}

// The program's own calls leave the user's transaction as it is: no open
// transaction to ask about, no commit under auto-commit. A session whose
// transactions the server keeps read-only holds no change either, and after an
// auto-commit the next statement begins read-only again.
TEST_F(QueryTest, OwnCallsAndReadOnlyTransactionsLeaveTheTransactionAlone) {
    Query own(&conn);
    own.SetOwnCall(true);
    own.SetSQL(QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(NULL); END;"));
    own.ExecSQL();
    EXPECT_FALSE(conn.InTransaction());
    conn.ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    own.ExecSQL();
    EXPECT_TRUE(conn.InTransaction()) << "the user's change is still open";
    conn.Rollback();
    conn.SetAutoCommit(true);
    own.ExecSQL();
    EXPECT_EQ(server.transactionCalls(), (QStringList{"rollback"})) << "nothing committed for an own call";
    conn.SetAutoCommit(false);

    conn.SetReadOnlyTransactions(true);
    server.clearLog();
    conn.ExecSQL(QStringLiteral("BEGIN P; END;"));
    EXPECT_FALSE(conn.InTransaction());
    conn.SetAutoCommit(true);
    conn.ExecSQL(QStringLiteral("BEGIN P; END;"));
    conn.ExecSQL(QStringLiteral("BEGIN P; END;"));
    EXPECT_EQ(server.statements(), (QStringList{"SET TRANSACTION READ ONLY", "BEGIN P; END;", "BEGIN P; END;",
                                                "SET TRANSACTION READ ONLY", "BEGIN P; END;"}));
}

TEST_F(QueryTest, RefusedLogonDoesNotShowThePassword) {
    server.onLogon(QStringLiteral("hr"))
        .fails(1017, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    Connection c;
    c.Params().SetValue(QStringLiteral("user_name"), QStringLiteral("HR"));
    c.Params().SetValue(QStringLiteral("PASSWORD"), QStringLiteral("s3cret"));
    try {
        c.Open();
        FAIL();
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 1017);
        EXPECT_FALSE(e.message().contains(QStringLiteral("s3cret")));
    }
    EXPECT_FALSE(c.Connected());
    c.Params().SetValue(QStringLiteral("DriverID"), QStringLiteral("NoSuchDriver"));
    try {
        c.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("s3cret")));
    }
}

TEST(ConnectionParams, NamedValuesMapToTypedFields) {
    ConnectionParams p;
    p.SetValue(QStringLiteral("AuthMode"), QStringLiteral("SysDBA"));
    p.SetValue(QStringLiteral("OSAuthent"), QStringLiteral("Yes"));
    p.SetValue(QStringLiteral("CharacterSet"), QStringLiteral("AL32UTF8"));
    EXPECT_EQ(p.GetAuthMode(), AuthMode::SysDba);
    EXPECT_TRUE(p.OSAuthent());
    EXPECT_EQ(p.Values(QStringLiteral("authmode")), QStringLiteral("SysDBA"));
    EXPECT_EQ(p.Values(QStringLiteral("CHARACTERSET")), QStringLiteral("AL32UTF8"));
}

TEST_F(QueryTest, LobColumnsGiveTheirContentThroughHandles) {
    server.on("SELECT DOC, IMG FROM FILES")
        .returns({{"DOC", FieldType::Clob}, {"IMG", FieldType::Blob}},
                 {{makeMemoryLob(QStringLiteral("長い本文")), makeMemoryLob(QByteArray("\x89PNG", 4))},
                  {nullptr, nullptr}});
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT DOC, IMG FROM FILES"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("長い本文"));
    ASSERT_TRUE(q.Fields(1).AsLob());
    EXPECT_TRUE(q.Fields(1).AsLob()->isBinary());
    EXPECT_EQ(q.Fields(1).AsLob()->length(), 4);
    EXPECT_EQ(q.Fields(1).AsBytes(), QByteArray("\x89PNG", 4));
    q.Next();
    EXPECT_TRUE(q.Fields(0).IsNull());
    EXPECT_FALSE(q.Fields(1).AsLob());
    q.Unprepare();
    EXPECT_FALSE(q.Prepared());
    EXPECT_EQ(q.FieldCount(), 0);
}

// A server of another release may answer with fewer columns than a reader takes
// by position: that is an error naming the query, never a read past the end.
TEST_F(QueryTest, AColumnTheAnswerLacksIsAnErrorNamingTheQuery) {
    server.on("SELECT A, B FROM T")
        .returns({{"A", FieldType::Number}, {"B", FieldType::Varchar2, 10}}, {{1, "x"}});
    Query q(&conn);
    q.SetSQL(QStringLiteral("SELECT A, B FROM T"));
    q.Open();
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("x"));
    EXPECT_NO_THROW(q.RequireFields(2));
    for (const int i : {2, 5, -1}) {
        try {
            q.Fields(i);
            ADD_FAILURE() << "column " << i << " was read";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(
                e.message(),
                QStringLiteral("問合せの列が足りません（2 列、%1 列必要）: SELECT A, B FROM T").arg(i + 1));
        }
    }
    EXPECT_THROW(q.RequireFields(3), EDatabaseError);
}
