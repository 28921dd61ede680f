// The statement log: quiet unless asked for, and never a password in it.
#include "app/log.h"
#include "db/log.h"
#include "db/sql_log.h"
#include "platform/log.h"
#include "sqltext/log.h"

#include "db/query.h"
#include "support/connected_session.h"
#include "support/message_capture.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

using qzo::db::SqlForLog;

namespace {

// clang-format off
const struct {
    const char* sql;
    const char* logged;
} kPasswordForms[] = {
    {"ALTER USER SCOTT IDENTIFIED BY tiger", "ALTER USER SCOTT IDENTIFIED BY ********"},
    {"ALTER USER SCOTT IDENTIFIED BY newpw REPLACE oldpw", "ALTER USER SCOTT IDENTIFIED BY ******** REPLACE ********"},
    {"alter user scott identified by \"new pw\" replace \"old\"\"pw\"", "alter user scott identified by ******** replace ********"},
    {"ALTER USER SCOTT IDENTIFIED BY 'lit;pw' ACCOUNT UNLOCK", "ALTER USER SCOTT IDENTIFIED BY ******** ACCOUNT UNLOCK"},
    {"CREATE USER \"A\" IDENTIFIED\n  BY\tpw1 DEFAULT TABLESPACE USERS", "CREATE USER \"A\" IDENTIFIED\n  BY\t******** DEFAULT TABLESPACE USERS"},
    {"CREATE USER A IDENTIFIED /* why */ BY -- note\n pw2;", "CREATE USER A IDENTIFIED /* why */ BY -- note\n ********;"},
    {"ALTER USER X IDENTIFIED BY VALUES 'S:0A1B;T:2C3D'", "ALTER USER X IDENTIFIED BY VALUES ********"},
    {"ALTER USER X IDENTIFIED BY pw3 /* c */ REPLACE\n-- old one\npw4", "ALTER USER X IDENTIFIED BY ******** /* c */ REPLACE\n-- old one\n********"},
    {"CREATE DATABASE LINK L CONNECT TO U IDENTIFIED BY pw5 USING 'ORCL'", "CREATE DATABASE LINK L CONNECT TO U IDENTIFIED BY ******** USING 'ORCL'"},
    {"create shared public database link l connect to \"U\" identified by \"p w6\" authenticated by v identified by pw7 using 'x'",
     "create shared public database link l connect to \"U\" identified by ******** authenticated by v identified by ******** using 'x'"},
    {"CONNECT scott/tiger@orcl", "CONNECT scott/********@orcl"},
    {"conn scott/pw8", "conn scott/********"},
    {"CONN\n  system/\"p@ss9\"@//host:1521/svc AS SYSDBA", "CONN\n  system/********@//host:1521/svc AS SYSDBA"},
    {"CONNECT /* who */ sys/pw10 as sysdba", "CONNECT /* who */ sys/******** as sysdba"},
    {"BEGIN EXECUTE IMMEDIATE 'ALTER USER B IDENTIFIED BY pw11'; END;", "BEGIN EXECUTE IMMEDIATE 'ALTER USER B IDENTIFIED BY ********'; END;"},
    {"SELECT \"A FROM T; ALTER USER B IDENTIFIED BY pw12", "SELECT \"A FROM T; ALTER USER B IDENTIFIED BY ********"},
    // No password: nothing changes.
    {"SELECT * FROM EMP WHERE ENAME = :NAME", "SELECT * FROM EMP WHERE ENAME = :NAME"},
    {"ALTER USER X IDENTIFIED EXTERNALLY", "ALTER USER X IDENTIFIED EXTERNALLY"},
    {"CREATE OR REPLACE VIEW V AS SELECT 1 X FROM DUAL", "CREATE OR REPLACE VIEW V AS SELECT 1 X FROM DUAL"},
    {"SELECT LEVEL FROM DUAL CONNECT BY LEVEL/2 < 3", "SELECT LEVEL FROM DUAL CONNECT BY LEVEL/2 < 3"},
    {"GRANT CONNECT, RESOURCE TO U", "GRANT CONNECT, RESOURCE TO U"},
    {"CONNECT / AS SYSDBA", "CONNECT / AS SYSDBA"},
    {"SELECT 'IDENTIFIED' FROM DUAL", "SELECT 'IDENTIFIED' FROM DUAL"},
};
// clang-format on

const QStringList kTestPasswords = {"tiger", "newpw", "oldpw", "new pw", "old\"\"pw", "lit;pw", "pw1",
                                    "pw2",   "pw3",   "pw4",   "pw5",    "p w6",      "pw7",    "pw8",
                                    "p@ss9", "pw10",  "pw11",  "pw12",   "0A1B"};

QStringList g_log;
void keepEverything(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_log << message;
}

}  // namespace

TEST(StatementLog, EveryPasswordPositionIsMasked) {
    for (const auto& c : kPasswordForms)
        EXPECT_EQ(SqlForLog(QString::fromUtf8(c.sql)), QString::fromUtf8(c.logged)) << c.sql;
}

TEST(StatementLog, CategoriesAreQuietBelowInformationUntilDebugIsAskedFor) {
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        GTEST_SKIP() << "the run asks for its own logging rules";
    for (const QLoggingCategory* c :
         {&qzo::platform::lc(), &qzo::sqltext::lc(), &qzo::db::lc(), &qzo::app::lc()}) {
        EXPECT_FALSE(c->isDebugEnabled()) << c->categoryName();
        EXPECT_TRUE(c->isInfoEnabled()) << c->categoryName();
        EXPECT_TRUE(c->isWarningEnabled()) << c->categoryName();
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qzo.db.debug=true"));
    EXPECT_TRUE(qzo::db::lc().isDebugEnabled());
    EXPECT_FALSE(qzo::app::lc().isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
    EXPECT_FALSE(qzo::db::lc().isDebugEnabled());
}

// Every statement of the table sent to the server with all debug output on: the
// whole log is scanned for the passwords.
TEST(StatementLog, AWholeRunWithDebugOutputHoldsNoTestPassword) {
    qzo::test::ConnectedSession session;
    session.server.setStrict(false);
    g_log.clear();
    {
        qzo::test::CaptureMessages capture(QStringLiteral("qzo.*.debug=true"), keepEverything);
        qzo::test::ConnectedSession another;  // a logon with its password
        for (const auto& c : kPasswordForms) {
            qzo::db::Query q{&session.conn};
            q.SetSQL(QString::fromUtf8(c.sql));
            try {
                q.ExecSQL();
            } catch (const qzo::Error&) {
                // the scripted server may refuse a form: only the log matters here
            }
        }
    }

    const QString log = g_log.join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("IDENTIFIED BY ******** REPLACE ********")))
        << "the statements were not logged:\n"
        << log.toStdString();
    for (const QString& password : kTestPasswords)
        EXPECT_FALSE(log.contains(password)) << password.toStdString() << " in:\n" << log.toStdString();
}
