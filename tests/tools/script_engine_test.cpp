// The script component: how a script is cut into statements, what reaches the
// server, and what the spool and progress events report, against the scripted
// server.

#include "tools/batch/script_engine.h"

#include "db/errors.h"
#include "platform/text_file.h"
#include "support/connected_session.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qzo::tools;
using qzo::db::CommandKind;
using qzo::platform::TextEncoding;

namespace {

struct SplitCase {
    const char* name;
    QString script;
    QStringList sql;           // the statements as sent, in order
    QStringList plusCommands;  // every SQL*Plus notice, in order
};

QStringList Sent(const std::vector<TScriptStatement>& statements) {
    QStringList out;
    for (const TScriptStatement& s : statements)
        if (!s.sql.isEmpty())
            out << s.sql;
    return out;
}

QStringList Notices(const std::vector<TScriptStatement>& statements) {
    QStringList out;
    for (const TScriptStatement& s : statements)
        out << s.plusCommands;
    return out;
}

TEST(ScriptSplit, StatementsReachTheServerAsWritten) {
    const SplitCase cases[] = {
        {"semicolons and a slash line",
         "CREATE TABLE T (ID NUMBER);\r\nINSERT INTO T VALUES (1);\r\nUPDATE T SET ID = 2\r\n/\r\n",
         {"CREATE TABLE T (ID NUMBER)", "INSERT INTO T VALUES (1)", "UPDATE T SET ID = 2"},
         {}},
        {"a PL/SQL unit keeps its semicolons up to its slash line",
         "CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NULL;\nEND;\n/\nCOMMIT;\n",
         {"CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NULL;\nEND;", "COMMIT"},
         {}},
        {"an anonymous block keeps its final semicolon",
         "BEGIN\n  DELETE FROM T;\nEND;\n/\n",
         {"BEGIN\n  DELETE FROM T;\nEND;"},
         {}},
        {"no substitution: ampersands and colons stay",
         "INSERT INTO T VALUES ('&X', ':Y');\nSELECT :B FROM DUAL;\n",
         {"INSERT INTO T VALUES ('&X', ':Y')", "SELECT :B FROM DUAL"},
         {}},
        {"SQL*Plus lines are not sent",
         "SET ECHO ON\nPROMPT loading\nREM a remark\nDELETE FROM T;\n",
         {"DELETE FROM T"},
         {"SET ECHO ON", "loading", "REM a remark"}},
        {"comments alone are nothing to send", "-- only a comment;\n/* and another */\n", {}, {}},
        {"a semicolon inside a literal does not end the statement",
         "INSERT INTO T VALUES ('a;b');\n",
         {"INSERT INTO T VALUES ('a;b')"},
         {}},
        {"a dot line inside a comment does not end a package body",
         "create or replace package body p as\n/*\n   .\n*/\nprocedure x is begin null; end;\nend;\n/\n",
         {"create or replace package body p as\n/*\n   .\n*/\nprocedure x is begin null; end;\nend;"},
         {}},
        {"continuation hyphens of a statement's first lines do not reach the server",
         "INSERT INTO T VALUES(1726-\n,'E -'-\n);\n",
         {"INSERT INTO T VALUES(1726\n,'E -'\n)"},
         {}},
        {"an EXIT line ends the script: nothing after it is sent",
         "DELETE FROM T;\nWHENEVER SQLERROR EXIT\nexit sql.sqlcode rollback\nDROP TABLE T;\nSELECT 1 FROM "
         "DUAL;\n",
         {"DELETE FROM T"},
         {"WHENEVER SQLERROR EXIT", "exit"}},
        {"so does QUIT", "QUIT\nDROP TABLE T;\n", {}, {"QUIT"}},
        {"SET SQLBLANKLINES switches the blank-line rule for the rest of the run",
         "SET SQLBLANKLINES ON\nSELECT *\n\nFROM DUAL;\nSET SQLBL OFF\nSELECT *\n\nFROM DUAL;\n",
         {"SELECT *\n\nFROM DUAL"},
         {"SELECT *", "FROM DUAL"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TScriptStatement> statements = SplitScript(c.script);
        EXPECT_EQ(Sent(statements), c.sql);
        // SQL*Plus notices name the command; PROMPT gives its own text.
        const QStringList notices = Notices(statements);
        ASSERT_EQ(notices.size(), c.plusCommands.size());
        for (int i = 0; i < notices.size(); ++i)
            EXPECT_TRUE(notices[i].contains(c.plusCommands[i])) << notices[i].toStdString();
    }
}

TEST(ScriptSplit, EndOffsetsGrowToTheWholeText) {
    const QString script = QStringLiteral("SELECT 1 FROM DUAL;\nSELECT 2 FROM DUAL;\n");
    const std::vector<TScriptStatement> statements = SplitScript(script);
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0].kind, CommandKind::Select);
    EXPECT_GT(statements[0].endOffset, 0);
    EXPECT_LT(statements[0].endOffset, statements[1].endOffset);
    EXPECT_EQ(statements[1].endOffset, script.size());
}

TEST(ScriptSplit, EchoIsOneLineCutToTheTrim) {
    EXPECT_EQ(EchoText(QStringLiteral("SELECT *\r\nFROM T\nWHERE 1 = 1"), 80),
              QStringLiteral("SELECT * FROM T WHERE 1 = 1"));
    EXPECT_EQ(EchoText(QString(100, QLatin1Char('x')), 80), QString(80, QLatin1Char('x')));
    EXPECT_EQ(EchoText(QStringLiteral("abc"), 0), QStringLiteral("abc"));
}

struct Spooled {
    TScriptSpoolKind kind;
    QString message;
};

class ScriptEngineTest : public ::testing::Test {
protected:
    ScriptEngineTest() {
        engine.SetConnection(&s.conn);
        engine.OnSpoolPut = [this](const QString& message, TScriptSpoolKind kind) {
            spooled.push_back({kind, message});
        };
        engine.OnProgress = [this] { progress << engine.TotalPct10Done(); };
    }

    QStringList spooledOf(TScriptSpoolKind kind) const {
        QStringList out;
        for (const Spooled& e : spooled)
            if (e.kind == kind)
                out << e.message;
        return out;
    }

    qzo::test::ConnectedSession s;
    TScriptEngine engine;
    std::vector<Spooled> spooled;
    QList<int> progress;
};

TEST_F(ScriptEngineTest, FailedStatementsAreCountedAndSpooledWithoutStoppingTheFile) {
    s.server.on("INSERT INTO T VALUES (1)").affects(1);
    s.server.on("INSERT INTO T VALUES (2)").fails(1, "ORA-00001: unique constraint (SCOTT.PK) violated");
    s.server.on("SELECT ID FROM T").returns({{"ID", qzo::db::FieldType::Number}}, {{1}});
    s.server.on("COMMIT").affects(0);

    engine.ExecuteText(
        QStringLiteral("INSERT INTO T VALUES (1);\nINSERT INTO T VALUES (2);\nSELECT ID FROM T;\nCOMMIT;\n"));

    EXPECT_EQ(s.server.statements(), (QStringList{"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)",
                                                  "SELECT ID FROM T", "COMMIT"}));
    EXPECT_EQ(engine.TotalErrors(), 1);
    EXPECT_EQ(spooledOf(TScriptSpoolKind::Error),
              QStringList{"ORA-00001: unique constraint (SCOTT.PK) violated"});
    EXPECT_EQ(spooledOf(TScriptSpoolKind::Echo).size(), 4);
    const QStringList commands = spooledOf(TScriptSpoolKind::Command);
    ASSERT_EQ(commands.size(), 3);
    for (const QString& c : commands)
        EXPECT_TRUE(c.contains(QLatin1Char('['))) << c.toStdString();
    // The echo of the failing statement comes right before its error.
    const auto error = std::find_if(spooled.begin(), spooled.end(),
                                    [](const Spooled& e) { return e.kind == TScriptSpoolKind::Error; });
    ASSERT_NE(error, spooled.begin());
    EXPECT_EQ(std::prev(error)->message, QStringLiteral("INSERT INTO T VALUES (2)"));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 1000);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST(ScriptUnit, CreatedUnitIsNamedAsTheCompilerListsIt) {
    struct Case {
        const char* sql;
        const char *owner, *name, *type;
    };
    const Case cases[] = {
        {"CREATE OR REPLACE PACKAGE BODY scott.pkg IS\nEND;", "SCOTT", "PKG", "PACKAGE BODY"},
        {"create procedure \"My Proc\" is begin null; end;", "", "My Proc", "PROCEDURE"},
        {"-- made by hand\n/* v2 */ CREATE OR REPLACE EDITIONABLE TYPE  BODY T AS END;", "", "T",
         "TYPE BODY"},
        {"CREATE OR REPLACE FORCE VIEW HR.\"v\" AS SELECT 1 X FROM DUAL", "HR", "v", "VIEW"},
        {"CREATE OR REPLACE TRIGGER APP . TRG BEFORE INSERT ON T BEGIN NULL; END;", "APP", "TRG", "TRIGGER"},
        // Unquoted names take the letters of the database character set, not only ASCII.
        {"create or replace procedure 日本語処理 is begin null; end;", "", "日本語処理", "PROCEDURE"},
        {"CREATE PACKAGE 販売.P_売上 IS END;", "販売", "P_売上", "PACKAGE"},
        {"CREATE OR REPLACE FUNCTION app.f$1# RETURN NUMBER IS BEGIN RETURN 1; END;", "APP", "F$1#",
         "FUNCTION"},
        {"CREATE PROCEDURE IF NOT EXISTS hello AS BEGIN NULL; END;", "", "HELLO", "PROCEDURE"},
        // As the dictionary's own DDL writes views.
        {"CREATE OR REPLACE FORCE EDITIONABLE VIEW \"HR\".\"V\" AS SELECT 1 X FROM DUAL", "HR", "V", "VIEW"},
        {"CREATE EDITIONABLE EDITIONING VIEW v AS SELECT 1 X FROM DUAL", "", "V", "VIEW"},
        {"CREATE TABLE T (ID NUMBER)", "", "", ""},
        {"INSERT INTO T VALUES (1)", "", "", ""},
    };
    for (const Case& c : cases) {
        const TCreatedUnit unit = CreatedUnit(QString::fromUtf8(c.sql));
        EXPECT_EQ(unit.owner, QString::fromUtf8(c.owner)) << c.sql;
        EXPECT_EQ(unit.name, QString::fromUtf8(c.name)) << c.sql;
        EXPECT_EQ(unit.type, QString::fromUtf8(c.type)) << c.sql;
    }
}

TEST_F(ScriptEngineTest, AUnitCreatedWithCompilationErrorsIsAnErrorWithTheCompilersMessages) {
    const QString bad = QStringLiteral("CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NUL;\nEND;");
    const QString good = QStringLiteral("CREATE OR REPLACE PACKAGE HR.K IS\nEND;");
    s.server.on(bad).succeedsWithInfo(24344, "ORA-24344: success with compilation error");
    s.server.on(good).affects(0);
    s.server.on("SELECT SYS_CONTEXT('USERENV', 'CURRENT_SCHEMA') FROM DUAL")
        .returns({{"SCHEMA", qzo::db::FieldType::Varchar2}}, {{"APP"}});
    s.server.onFragment("FROM ALL_ERRORS")
        .returns({{"SEQUENCE", qzo::db::FieldType::Number},
                  {"LINE", qzo::db::FieldType::Number},
                  {"POSITION", qzo::db::FieldType::Number},
                  {"TEXT", qzo::db::FieldType::Varchar2}},
                 {{1, 3, 3, "PLS-00201: identifier 'NUL' must be declared"},
                  {2, 3, 3, "PL/SQL: Statement ignored"}});

    engine.ExecuteText(bad + QStringLiteral("\n/\n") + good + QStringLiteral("\n/\n"));

    EXPECT_EQ(engine.TotalErrors(), 1);
    EXPECT_EQ(spooledOf(TScriptSpoolKind::Error),
              QStringList{"ORA-24344: success with compilation error\r\n"
                          "3,3:PLS-00201: identifier 'NUL' must be declared"});
    EXPECT_EQ(spooledOf(TScriptSpoolKind::Command).size(), 1) << "the good unit only";
    const auto errors = s.server.lastStatement(QStringLiteral("FROM ALL_ERRORS"));
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("APP")));
    EXPECT_EQ(errors->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("P")));
    EXPECT_EQ(errors->bind(QStringLiteral("TYPE")), qzo::db::Value(QStringLiteral("PROCEDURE")));
    EXPECT_TRUE(errors->sql.contains(QLatin1String("ATTRIBUTE"))) << "warnings told apart from 10g";

    // A server before 10g has no ATTRIBUTE in its error view: it is not asked for.
    engine.SetServerRelease(92000);
    engine.ExecuteText(bad + QStringLiteral("\n/\n"));
    const auto old = s.server.lastStatement(QStringLiteral("FROM ALL_ERRORS"));
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->sql.contains(QLatin1String("ATTRIBUTE"))) << old->sql.toStdString();
    EXPECT_EQ(engine.TotalErrors(), 1);
}

TEST_F(ScriptEngineTest, BreakOnErrorStopsTheFileAtItsFirstError) {
    s.server.on("DROP TABLE A").fails(942, "ORA-00942: table or view does not exist");
    engine.BreakOnError = true;
    engine.ExecuteText(QStringLiteral("DROP TABLE A;\nDROP TABLE B;\n"));
    EXPECT_EQ(s.server.statements(), QStringList{"DROP TABLE A"});
    EXPECT_EQ(engine.TotalErrors(), 1);
}

TEST_F(ScriptEngineTest, ALostSessionEndsTheRunWithItsError) {
    s.server.on("DELETE FROM A").affects(1);
    s.server.on("DELETE FROM B").fails(3113, "ORA-03113: end-of-file on communication channel");
    s.server.on("DELETE FROM C").affects(1);
    try {
        engine.ExecuteText(QStringLiteral("DELETE FROM A;\nDELETE FROM B;\nDELETE FROM C;\n"));
        FAIL() << "the lost session must end the run";
    } catch (const qzo::db::EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), 3113);
    }
    EXPECT_EQ(s.server.statements(), (QStringList{"DELETE FROM A", "DELETE FROM B"}));
    EXPECT_EQ(engine.TotalErrors(), 0);
    EXPECT_TRUE(spooledOf(TScriptSpoolKind::Error).isEmpty());
}

TEST_F(ScriptEngineTest, AbortJobEndsTheRunAfterTheRunningStatement) {
    s.server.onFragment("DELETE FROM").affects(1);
    engine.OnProgress = [this] { engine.AbortJob(); };
    engine.ExecuteText(QStringLiteral("DELETE FROM A;\nDELETE FROM B;\n"));
    EXPECT_EQ(s.server.statements(), QStringList{"DELETE FROM A"});
    EXPECT_TRUE(engine.Aborted());
    EXPECT_LT(engine.TotalPct10Done(), 1000);

    // The next run starts afresh.
    engine.OnProgress = nullptr;
    s.server.clearLog();
    engine.ExecuteText(QStringLiteral("DELETE FROM C;\n"));
    EXPECT_EQ(s.server.statements(), QStringList{"DELETE FROM C"});
    EXPECT_FALSE(engine.Aborted());
}

TEST_F(ScriptEngineTest, WithoutAConnectionNothingRuns) {
    engine.SetConnection(nullptr);
    EXPECT_THROW(engine.ExecuteText(QStringLiteral("DELETE FROM A;")), qzo::db::DbError);
}

TEST_F(ScriptEngineTest, FilesAreReadInEachOfTheFiveEncodings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sql = QStringLiteral("INSERT INTO T VALUES ('日本語')");
    s.server.on(sql).affects(1);
    for (TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf7, TextEncoding::Utf8,
                                  TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        SCOPED_TRACE(int(encoding));
        const QString path = dir.filePath(QStringLiteral("f%1.sql").arg(int(encoding)));
        ASSERT_TRUE(qzo::platform::writeTextFile(path, sql + QStringLiteral(";\r\n"), encoding).ok);
        s.server.clearLog();
        engine.FileEncoding = encoding;
        engine.ExecuteFile(path);
        EXPECT_EQ(s.server.statements(), QStringList{sql});
        EXPECT_EQ(engine.TotalErrors(), 0);
    }
}

TEST_F(ScriptEngineTest, AFileNotValidInItsEncodingIsNotRun) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sjis.sql"));
    ASSERT_TRUE(
        qzo::platform::writeTextFile(path, QStringLiteral("SELECT '日本語' FROM DUAL;"), TextEncoding::Ansi)
            .ok);
    engine.FileEncoding = TextEncoding::Utf8;
    EXPECT_ANY_THROW(engine.ExecuteFile(path));
    EXPECT_ANY_THROW(engine.ExecuteFile(dir.filePath(QStringLiteral("missing.sql"))));
    EXPECT_TRUE(s.server.statements().isEmpty());
}

}  // namespace
