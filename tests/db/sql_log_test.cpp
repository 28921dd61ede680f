/*
 * Checks that passwords are masked in statement text meant for the log, first by calling SqlForLog
 * directly on a table of statements, then by running queries and collecting what the "qzo.db"
 * logging category emits. The second test relies on a message handler that appends to a file-level
 * list, which is cleared before the capture starts and read after it ends.
 */
#include "db/sql_log.h"

#include "db/query.h"
#include "support/connected_session.h"
#include "support/message_capture.h"

#include <QLoggingCategory>
#include <QStringList>

#include <gtest/gtest.h>

using qzo::db::SqlForLog;

TEST(SqlForLog, PasswordsWrittenIntoAStatementAreMasked) {
    // Each pair gives the input and the exact text expected. The mask is eight asterisks whatever
    // the password's length, so the length isn't shown either. Quoted passwords go as a whole,
    // including blanks, semicolons and doubled quotes inside them, and keywords match in either
    // case. A VALUE argument is masked when ATTRIBUTE is 'PASSWORD' but kept for 'USERNAME'.
    const struct {
        const char* sql;
        const char* logged;
    } cases[] = {
        {"SELECT * FROM EMP WHERE ENAME = :NAME", "SELECT * FROM EMP WHERE ENAME = :NAME"},
        {"ALTER USER SCOTT IDENTIFIED BY tiger", "ALTER USER SCOTT IDENTIFIED BY ********"},
        {"create user \"A\" identified by \"p a;ss\" default tablespace USERS",
         "create user \"A\" identified by ******** default tablespace USERS"},
        {"ALTER USER X IDENTIFIED BY VALUES 'S:0A1B;T:2C3D'", "ALTER USER X IDENTIFIED BY VALUES ********"},
        {"CREATE DATABASE LINK L CONNECT TO U IDENTIFIED BY pw USING 'ORCL'",
         "CREATE DATABASE LINK L CONNECT TO U IDENTIFIED BY ******** USING 'ORCL'"},
        {"CONNECT scott/tiger@orcl", "CONNECT scott/********@orcl"},
        {"ALTER USER X IDENTIFIED EXTERNALLY", "ALTER USER X IDENTIFIED EXTERNALLY"},
        // the scheduler's credential calls, created and altered
        {"BEGIN\nDBMS_CREDENTIAL.CREATE_CREDENTIAL(\n credential_name => 'S.C'\n,username        => 'u'\n"
         ",password        => 's3cr''et'\n);\nEND;",
         "BEGIN\nDBMS_CREDENTIAL.CREATE_CREDENTIAL(\n credential_name => 'S.C'\n,username        => 'u'\n"
         ",password        => ********\n);\nEND;"},
        {"DBMS_SCHEDULER.SET_ATTRIBUTE(\n NAME      =>  'S.C'\n,ATTRIBUTE =>  'PASSWORD'\n,VALUE     =>  "
         "'n3w'\n);",
         "DBMS_SCHEDULER.SET_ATTRIBUTE(\n NAME      =>  'S.C'\n,ATTRIBUTE =>  'PASSWORD'\n,VALUE     =>  "
         "********\n);"},
        {"DBMS_SCHEDULER.SET_ATTRIBUTE(NAME => 'S.C', ATTRIBUTE => 'USERNAME', VALUE => 'scott')",
         "DBMS_SCHEDULER.SET_ATTRIBUTE(NAME => 'S.C', ATTRIBUTE => 'USERNAME', VALUE => 'scott')"},
        // a named argument's bare value (a variable) ends where the argument does:
        // the rest of the call stays as typed
        {"DBMS_CREDENTIAL.CREATE_CREDENTIAL('S.C', username => l_user, password => l_pwd);",
         "DBMS_CREDENTIAL.CREATE_CREDENTIAL('S.C', username => l_user, password => ********);"},
        {"p(password => l_pwd, enabled => TRUE)", "p(password => ********, enabled => TRUE)"},
        {"p(password=>l_pwd)||x", "p(password=>********)||x"},
    };
    // Comparing the whole text also catches masking that goes too far and swallows a following
    // clause, comma or bracket.
    for (const auto& c : cases)
        EXPECT_EQ(SqlForLog(QString::fromUtf8(c.sql)).toStdString(), std::string(c.logged)) << c.sql;
}

namespace {
// At file level because the handler below is a plain function and can't capture a local list.
QStringList g_logged;
void keepDbMessages(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Keeps other categories out, since the test compares the complete list.
    if (QLatin1String(context.category) == QLatin1String("qzo.db"))
        g_logged << message;
}
}  // namespace

TEST(SqlForLog, TheDataAccessLayerLogsEachStatementAtDebugWithoutBindValues) {
    // Connected before the capture begins, so messages from logging on are not collected.
    qzo::test::ConnectedSession session;
    session.server.on(QStringLiteral("ALTER USER SCOTT IDENTIFIED BY tiger")).affects(0);
    session.server.on(QStringLiteral("UPDATE EMP SET SAL = :SAL")).affects(1);
    g_logged.clear();
    {
        // Debug output is switched on for this category. The inner block ends the capture before
        // the list is read, and since q is declared later it is destroyed first, while messages
        // are still collected.
        qzo::test::CaptureMessages capture(QStringLiteral("qzo.db.debug=true"), keepDbMessages);
        qzo::db::Query q{&session.conn};
        q.SetSQL(QStringLiteral("ALTER USER SCOTT IDENTIFIED BY tiger"));
        q.ExecSQL();
        q.SetSQL(QStringLiteral("UPDATE EMP SET SAL = :SAL"));
        // A number that appears nowhere in the SQL, so finding it in the log could only mean that
        // the bind value was written there.
        q.ParamByName(QStringLiteral("SAL")).SetValue(987654);
        q.ExecSQL();
    }
    // Exactly one line per execution, in order, with the placeholder :SAL left as typed.
    EXPECT_EQ(g_logged, (QStringList{QStringLiteral("execute: ALTER USER SCOTT IDENTIFIED BY ********"),
                                     QStringLiteral("execute: UPDATE EMP SET SAL = :SAL")}));
    EXPECT_FALSE(g_logged.join(u'\n').contains(QStringLiteral("987654")));
}
