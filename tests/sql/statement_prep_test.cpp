// The statement preparation of the SQL window: how a script is cut ("." and
// "/" lines, also inside literals and comments, queries with PL/SQL
// declarations), SQL*Plus command lines kept from the server and what they show,
// an EXIT line, literals kept byte for byte, and the run text's lines.

#include "app/options.h"
#include "connection/connection_fixture.h"
#include "controls/memo.h"
#include "grid/result_frame.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "sql/sql_window_exec.h"
#include "support/dialog_responder.h"

#include <QCheckBox>
#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::sql;

TEST(StatementPrep, DotLinesEndTheInput) {
    EXPECT_TRUE(IsTerminatorLine(QStringLiteral(" .\t")));
    EXPECT_TRUE(IsTerminatorLine(QStringLiteral("/")));
    EXPECT_FALSE(IsTerminatorLine(QStringLiteral("..")));
    EXPECT_FALSE(IsSlashLine(QStringLiteral(".")));
}

TEST(StatementPrep, SqlPlusCommandsAreTakenOffTheFrontWithTheirOutputLine) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList notices;
        QStringList left;
    };
    const std::vector<Case> cases = {
        {"PROMPT prints its text", {"prompt Installing the tables..."}, {"Installing the tables..."}, {}},
        {"PRO without text", {"PRO"}, {""}, {}},
        {"SET names itself", {"set define off"}, {"SQL*Plusのコマンドは実行しません：set define off"}, {}},
        {"a script call", {"@@tables.sql"}, {"SQL*Plusのコマンドは実行しません：@@tables.sql"}, {}},
        {"a continued command is one",
         {"column name -", "format a30", "select name from t"},
         {"SQL*Plusのコマンドは実行しません：column name - format a30"},
         {"select name from t"}},
        {"commands before a statement in slash mode",
         {"spool out.log", "define x = 1", "", "select 1 from dual"},
         {"SQL*Plusのコマンドは実行しません：spool out.log",
          "SQL*Plusのコマンドは実行しません：define x = 1"},
         {"select 1 from dual"}},
        {"SET TRANSACTION is SQL", {"set transaction read only"}, {}, {"set transaction read only"}},
        // a password the line holds is never shown
        {"CONNECT shows no password",
         {"conn scott/tiger@orcl"},
         {"SQL*Plusのコマンドは実行しません：conn"},
         {}},
        {"CONNECT continued",
         {"CONNECT scott/\"ti ger\" -", "@orcl as sysdba"},
         {"SQL*Plusのコマンドは実行しません：CONNECT"},
         {}},
        {"COPY shows no password",
         {"copy from scott/tiger@a to hr/hr2@b -", "create t using select * from t"},
         {"SQL*Plusのコマンドは実行しません：copy"},
         {}},
        {"a command after SQL is part of the statement",
         {"select 1 from dual", "prompt x"},
         {},
         {"select 1 from dual", "prompt x"}},
    };
    for (const Case& c : cases) {
        QStringList lines = c.lines;
        EXPECT_EQ(TakeSqlPlusCommands(lines), c.notices) << c.name;
        EXPECT_EQ(lines, c.left) << c.name;
    }
}

TEST(StatementPrep, CleanStatementLinesKeepsTabsInsideLiteralsAndQuotedNames) {
    QStringList lines = {"select\ta, 'x\ty' b,\t\"c\td\"", "from t where q = q'[it's\t]' and r = 'two",
                         "\tlines\t'\t-- note\t"};
    EXPECT_TRUE(CleanStatementLines(lines));
    EXPECT_EQ(lines, (QStringList{"select a, 'x\ty' b, \"c\td\"", "from t where q = q'[it's\t]' and r = 'two",
                                  "\tlines\t' -- note "}));
}

TEST(StatementPrep, RunTextLinesCutsAtEveryLineBreakForm) {
    EXPECT_EQ(RunTextLines(QString()), QStringList{QString()});
    EXPECT_EQ(RunTextLines(QStringLiteral("a\r\nb\nc\rd\r\n")), (QStringList{"a", "b", "c\rd", ""}));
    EXPECT_EQ(RunTextLines(QStringLiteral("\r\n\r\n")), (QStringList{"", "", ""}));
}

class StatementPrepWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.UsePartial = false;
        G_Option.SQLBuf = 0;
        G_Option.UpdateMode = false;
        G_Option.TempDir = m_dir.path() + QStringLiteral("/temp/");
        cw = open();
        window = TfrmSQL::Open(cw);
        server->clearLog();
    }
    void TearDown() override {
        delete window;
        ConnectionTest::TearDown();
    }
    void run(const QString& text, bool semicolons) {
        window->chkSemikoron->setChecked(semicolons);
        window->chkSemikoronClick();
        window->fraMemo->txtSQL->SetText(text);
        window->actExecExecute();
    }
    QStringList ran() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.contains(QLatin1String("ALL_OBJECTS")))
                out << s;
        return out;
    }
    // Runs the text, answering every result and error box with OK; what was sent.
    QStringList runAnswered(const QString& text, bool semicolons) {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        for (int i = 0; i < 8; ++i)
            responder.answerDialog(QDialog::Accepted);
        responder.allowUnused();
        run(text, semicolons);
        return ran();
    }

    TfrmObject* cw = nullptr;
    TfrmSQL* window = nullptr;
};

TEST_F(StatementPrepWindowTest, AnInstallScriptRunsItsSqlAndSkipsItsSqlPlusLines) {
    server->setStrict(true);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    for (bool semicolons : {true, false}) {
        server->clearLog();
        host->statusLog.clear();
        run(QStringLiteral(
                "prompt Creating; the tables\nset define off\n@@sub.sql\nSELECT 1 FROM DUAL;\n/\n"),
            semicolons);
        EXPECT_EQ(ran(), QStringList{"SELECT 1 FROM DUAL"}) << semicolons;
        // what the status bar is left showing after the run
        EXPECT_TRUE(host->status.contains(QStringLiteral("Creating; the tables"))) << semicolons;
        EXPECT_TRUE(host->status.contains(QStringLiteral("SQL*Plusのコマンドは実行しません：@@sub.sql")))
            << semicolons;
    }
}

TEST_F(StatementPrepWindowTest, ADotLineIsNeverSent) {
    server->setStrict(true);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    server->on(QStringLiteral("SELECT 2 FROM DUAL")).returns({{"2", qzo::db::FieldType::Number}}, {{2}});
    for (bool semicolons : {true, false}) {
        server->clearLog();
        run(QStringLiteral("SELECT 1 FROM DUAL\n.\nSELECT 2 FROM DUAL\n/"), semicolons);
        EXPECT_EQ(ran(), (QStringList{"SELECT 1 FROM DUAL", "SELECT 2 FROM DUAL"})) << semicolons;
    }
}

TEST_F(StatementPrepWindowTest, TerminatorLikeLinesInsideLiteralsAndCommentsEndNothing) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    struct Case {
        const char* name;
        QString unit;  // sent whole, followed in the script by a "/" line and a query
    };
    const std::vector<Case> cases = {
        {"a literal holding a dot line", "BEGIN\n  P('one\n.\ntwo');\nEND;"},
        {"a q-quoted literal holding a dot line and Japanese text",
         "BEGIN\n  P(q'[日本語の文。\n.\n終わり]');\nEND;"},
        {"a banner comment with a dot line in a package body",
         "CREATE OR REPLACE PACKAGE BODY PK AS\n/*\n   .\n*/\nPROCEDURE X IS BEGIN NULL; END;\nEND;"},
        {"a dot line in a comment before the code",
         "/* history:\n.\n*/\nCREATE OR REPLACE PROCEDURE PR AS\nBEGIN\n  NULL;\nEND;"},
    };
    for (const Case& c : cases) {
        server->on(c.unit).affects(0);
        for (const bool semicolons : {false, true}) {
            // the "/" line after the unit has blanks around it
            const QString script = c.unit + QStringLiteral("\n  /  \nSELECT 1 FROM DUAL\n/\n");
            EXPECT_EQ(runAnswered(script, semicolons),
                      (QStringList{c.unit, QStringLiteral("SELECT 1 FROM DUAL")}))
                << c.name << (semicolons ? " (semicolon mode)" : " (slash mode)");
        }
    }
}

TEST_F(StatementPrepWindowTest, WhatTheSqlPlusLinesGaveStaysBesideTheElapsedTime) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    for (const bool semicolons : {false, true}) {
        host->status.clear();
        runAnswered(QStringLiteral("set define off\nprompt Loading the rows\nSELECT 1 FROM DUAL;\n/\n"),
                    semicolons);
        const QString status = host->status;
        EXPECT_TRUE(status.startsWith(QStringLiteral("処理時間(HH:MM:SS.Ms)："))) << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("SQL*Plusのコマンドは実行しません：set define off")))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("Loading the rows"))) << status.toStdString();
    }
}

TEST_F(StatementPrepWindowTest, AnExitLineEndsTheScriptWithoutCommitting) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    struct Script {
        bool semicolons;
        QString text;
    };
    const std::vector<Script> scripts = {
        {true, "SELECT 1 FROM DUAL;\nEXIT\nDELETE FROM T;\n"},
        {false, "SELECT 1 FROM DUAL\n/\nquit\nDELETE FROM T\n/\n"},
        {true, "SELECT 1 FROM DUAL;\nWHENEVER SQLERROR EXIT\nexit sql.sqlcode rollback\nDELETE FROM T;"},
    };
    for (const Script& s : scripts) {
        EXPECT_EQ(runAnswered(s.text, s.semicolons), QStringList{QStringLiteral("SELECT 1 FROM DUAL")})
            << s.text.toStdString();
        EXPECT_TRUE(host->status.contains(QStringLiteral("の行で実行を終えます")))
            << host->status.toStdString();
        // the query before it shows its rows
        EXPECT_TRUE(window->pagData->isVisibleTo(window)) << s.text.toStdString();
    }
}

TEST_F(StatementPrepWindowTest, AnErrorInTheMiddleLeavesTheRowsOfWhatRanBeforeInSight) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    server->on(QStringLiteral("SELECT * FROM MISSING"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    for (const bool semicolons : {false, true}) {
        EXPECT_EQ(
            runAnswered(
                QStringLiteral("SELECT 1 FROM DUAL;\n/\nSELECT * FROM MISSING;\n/\nSELECT 2 FROM DUAL;\n/\n"),
                semicolons),
            (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("SELECT * FROM MISSING")}));
        EXPECT_TRUE(window->pagData->isVisibleTo(window)) << semicolons;
        ASSERT_NE(window->fraData->DataSet(), nullptr) << semicolons;
    }
}
