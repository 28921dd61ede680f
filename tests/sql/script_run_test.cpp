// How the SQL window reads a script in both of its modes (by "/" lines, and by
// ";" with the script reader): PL/SQL texts whose literals and comments hold
// lines that look like terminators, the texts its SQL*Plus lines give, and an
// EXIT line that ends it.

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

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::sql;

namespace {

class ScriptRunTest : public ConnectionTest {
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
    // Runs the text, answering every result box with OK; the statements sent.
    QStringList run(const QString& text, bool semicolons) {
        server->clearLog();
        window->chkSemikoron->setChecked(semicolons);
        window->chkSemikoronClick();
        window->fraMemo->txtSQL->SetText(text);
        qzo::test::ScriptedResponder responder;
        for (int i = 0; i < 8; ++i)
            responder.answerDialog(QDialog::Accepted);
        responder.allowUnused();
        window->actExecExecute();
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.contains(QLatin1String("ALL_OBJECTS")))
                out << s;
        return out;
    }

    TfrmObject* cw = nullptr;
    TfrmSQL* window = nullptr;
};

struct Case {
    const char* name;
    QString unit;  // sent whole, followed in the script by a "/" line and a query
};

const std::vector<Case>& Units() {
    static const std::vector<Case> cases = {
        {"a literal holding a dot line", "BEGIN\n  P('one\n.\ntwo');\nEND;"},
        {"a q-quoted literal holding a dot line and Japanese text",
         "BEGIN\n  P(q'[日本語の文。\n.\n終わり]');\nEND;"},
        {"a banner comment with a dot line in a package body",
         "CREATE OR REPLACE PACKAGE BODY PK AS\n/*\n   .\n*/\nPROCEDURE X IS BEGIN NULL; END;\nEND;"},
        {"a dot line in a comment before the code",
         "/* history:\n.\n*/\nCREATE OR REPLACE PROCEDURE PR AS\nBEGIN\n  NULL;\nEND;"},
    };
    return cases;
}

}  // namespace

TEST_F(ScriptRunTest, TerminatorLikeLinesInsideLiteralsAndCommentsEndNothing) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    for (const Case& c : Units()) {
        server->on(c.unit).affects(0);
        for (const bool semicolons : {false, true}) {
            // the "/" line after the unit has blanks around it
            const QString script = c.unit + QStringLiteral("\n  /  \nSELECT 1 FROM DUAL\n/\n");
            EXPECT_EQ(run(script, semicolons), (QStringList{c.unit, QStringLiteral("SELECT 1 FROM DUAL")}))
                << c.name << (semicolons ? " (semicolon mode)" : " (slash mode)");
        }
    }
}

TEST_F(ScriptRunTest, WhatTheSqlPlusLinesGaveStaysBesideTheElapsedTime) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    for (const bool semicolons : {false, true}) {
        host->status.clear();
        run(QStringLiteral("set define off\nprompt Loading the rows\nSELECT 1 FROM DUAL;\n/\n"), semicolons);
        const QString status = host->status;
        EXPECT_TRUE(status.startsWith(QStringLiteral("処理時間(HH:MM:SS.Ms)："))) << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("SQL*Plusのコマンドは実行しません：set define off")))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("Loading the rows"))) << status.toStdString();
    }
}

TEST_F(ScriptRunTest, AnExitLineEndsTheScriptWithoutCommitting) {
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
        EXPECT_EQ(run(s.text, s.semicolons), QStringList{QStringLiteral("SELECT 1 FROM DUAL")})
            << s.text.toStdString();
        EXPECT_TRUE(host->status.contains(QStringLiteral("の行で実行を終えます")))
            << host->status.toStdString();
        // the query before it shows its rows
        EXPECT_TRUE(window->pagData->isVisibleTo(window)) << s.text.toStdString();
    }
}

TEST_F(ScriptRunTest, AnErrorInTheMiddleLeavesTheRowsOfWhatRanBeforeInSight) {
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", qzo::db::FieldType::Number}}, {{1}});
    server->on(QStringLiteral("SELECT * FROM MISSING"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    for (const bool semicolons : {false, true}) {
        EXPECT_EQ(
            run(QStringLiteral("SELECT 1 FROM DUAL;\n/\nSELECT * FROM MISSING;\n/\nSELECT 2 FROM DUAL;\n/\n"),
                semicolons),
            (QStringList{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("SELECT * FROM MISSING")}));
        EXPECT_TRUE(window->pagData->isVisibleTo(window)) << semicolons;
        ASSERT_NE(window->fraData->DataSet(), nullptr) << semicolons;
    }
}
