// What the client driver must not let through: a describe attribute the client
// refuses, a value the client cut, an empty string sent as a value, a password
// in a server's text, a logon warning lost. (Breaks that leave the session out
// of step with the server: oci_cancel_test.cpp.)
#include "db/fake_oci/oci_test_fixture.h"

using namespace qzo::db;
using namespace qzo::test;

TEST_F(OciTest, ADescribeAttributeTheClientRefusesFailsWithTheClientsError) {
    if (real())
        GTEST_SKIP() << "only the fake client can refuse an attribute";
    const QString sql = QStringLiteral("SELECT ENAME, SAL FROM EMP");
    server.on(sql).returns({{"ENAME", FieldType::Varchar2, 10}, {"SAL", FieldType::Number, 22, 7, 2}},
                           {{"KING", Value::number("5000")}});
    auto c = logon();
    // data type, name, size, size in characters, precision, scale, nullable, charset form
    for (std::uint32_t attribute : {2u, 4u, 1u, 286u, 5u, 6u, 7u, 32u}) {
        backend->refuseAttribute(attribute);
        Query q(c.get());
        q.SetSQL(sql);
        try {
            q.Open();
            ADD_FAILURE() << "the describe read past a refused attribute " << attribute;
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), 24315) << attribute;
        }
    }
    backend->refuseAttribute(0);
    Query q(c.get());
    q.SetSQL(sql);
    q.Open();
    EXPECT_EQ(q.Fields(0).Size(), 10);
    EXPECT_EQ(q.Fields(1).Precision(), 7);
    EXPECT_EQ(q.Fields(1).Scale(), 2);
}

TEST_F(OciTest, AValueTheClientCutFailsInsteadOfPassingForTheWholeValue) {
    if (real())
        GTEST_SKIP() << "a server describes its columns truthfully";
    // The server describes one character but sends more than the four bytes the
    // driver makes room for.
    const QString sql = QStringLiteral("SELECT FLAG FROM ODD_VIEW");
    server.on(sql).returns({{"FLAG", FieldType::Varchar2, 1}}, {{"Y"}, {"abcdefghij"}});
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    try {
        q.Open();
        FAIL() << "the cut value " << q.Fields(0).AsString().toStdString() << " passed";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("FLAG"))) << e.message().toStdString();
    }
}

TEST_F(OciTest, AnEmptyStringReachesTheServerAsNull) {
    const QString sql = QStringLiteral("UPDATE EMP SET COMM = :C, JOB = :J WHERE EMPNO = :N");
    server.on(sql).affects(1);
    auto c = logon();
    Query q(c.get());
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("C")).SetAsString(QString());
    q.ParamByName(QStringLiteral("J")).SetValue(Value(QStringLiteral("")));
    q.ParamByName(QStringLiteral("N")).SetValue(7839);
    q.ExecSQL();
    if (real())
        return;
    const auto call = server.lastStatement(QStringLiteral("UPDATE EMP"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind(QStringLiteral("C")).kind(), Value::Kind::Null);
    EXPECT_EQ(call->bind(QStringLiteral("J")).kind(), Value::Kind::Null);
    EXPECT_EQ(call->bind(QStringLiteral("N")), Value::number("7839"));
}

TEST_F(OciTest, ARefusedLogonShowsTheServersWordsButNeverThePassword) {
    if (real())
        GTEST_SKIP() << "the fake server chooses the refusal's text";
    const struct {
        int code;
        const char* text;
        const char* shown;
    } cases[] = {
        {1017, "ORA-01017: invalid username/password; logon denied for SCOTT/tiger@ORCL",
         "ORA-01017: invalid username/password; logon denied for SCOTT/********@ORCL"},
        {28003, "ORA-28003: password verification failed: ALTER USER SCOTT IDENTIFIED BY tiger REPLACE tiger",
         "ORA-28003: password verification failed: ALTER USER SCOTT IDENTIFIED BY ******** REPLACE ********"},
        // A password that is a piece of the server's words leaves them whole.
        {28001, "ORA-28001: the password has expired", "ORA-28001: the password has expired"},
    };
    for (const auto& k : cases) {
        server.onLogon(QStringLiteral("SCOTT")).fails(k.code, QString::fromUtf8(k.text));
        auto c = connection();
        try {
            c->Open();
            ADD_FAILURE() << "the logon was not refused: " << k.text;
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), k.code);
            EXPECT_EQ(e.message(), QString::fromUtf8(k.shown));
        }
    }
    // "x" is in "expired": the refusal keeps its text.
    backend->setPassword(QStringLiteral("SCOTT"), QStringLiteral("x"));
    auto c = connection();
    c->Params().SetPassword(QStringLiteral("x"));
    try {
        c->Open();
        FAIL() << "the logon was not refused";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ORA-28001: the password has expired"));
    }
}

TEST(MaskPasswords, OnlyWhereAPasswordCanStand) {
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"ALTER USER u IDENTIFIED BY new REPLACE old",
         "ALTER USER u IDENTIFIED BY ******** REPLACE ********"},
        {"alter user u identified by \"n e\"\nreplace 'o''d';",
         "alter user u identified by ********\nreplace ********;"},
        {"CREATE DATABASE LINK l CONNECT TO u IDENTIFIED BY pw USING 'db'",
         "CREATE DATABASE LINK l CONNECT TO u IDENTIFIED BY ******** USING 'db'"},
        {"conn u/pw@orcl", "conn u/********@orcl"},
        {"CONNECT u/\"p w\"", "CONNECT u/********"},
        {"CREATE OR REPLACE VIEW V AS SELECT 1 FROM DUAL", "CREATE OR REPLACE VIEW V AS SELECT 1 FROM DUAL"},
        {"SELECT REPLACE(NAME, 'a') FROM T", "SELECT REPLACE(NAME, 'a') FROM T"},
        {"ORA-01017: invalid username/password; logon denied",
         "ORA-01017: invalid username/password; logon denied"},
        {"ORA-28001: the password has expired", "ORA-28001: the password has expired"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskPasswords(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
    // The user's own connect string, the name in any case or quoted.
    EXPECT_EQ(
        MaskPasswords(QStringLiteral("denied: scott/tiger@orcl, \"SCOTT\"/tiger"), QStringLiteral("SCOTT")),
        QStringLiteral("denied: scott/********@orcl, \"SCOTT\"/********"));
    EXPECT_EQ(MaskPasswords(QStringLiteral("MYSCOTT/EMP"), QStringLiteral("SCOTT")),
              QStringLiteral("MYSCOTT/EMP"));
}

TEST_F(OciTest, ALogonInThePasswordsGracePeriodSucceedsWithTheServersWarning) {
    if (real())
        GTEST_SKIP() << "needs an account in its grace period";
    const QString warning = QStringLiteral("ORA-28002: the password will expire within 7 days");
    backend->setLogonWarning(QStringLiteral("SCOTT"), 28002, warning);
    auto c = logon();
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(c->LogonWarning(), warning);
    backend->setLogonWarning(QStringLiteral("SCOTT"), 0, QString());
    auto plain = logon(QStringLiteral("second"));
    EXPECT_EQ(plain->LogonWarning(), QString());
}
