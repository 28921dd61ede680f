// The PL/SQL runners and the debugger in English: no Japanese text left in the
// stored program runner, the trigger runner and the debug window, and their
// titles, questions and marks read in English.

#include "exec_proc_fixture.h"

#include "app/object_types.h"
#include "controls/string_grid.h"
#include "plsql/debug_sql.h"
#include "plsql/debug_window.h"
#include "plsql/exec_trigger.h"
#include "plsql/exec_trigger_sql.h"
#include "plsql/runner_kit.h"
#include "support/english_interface.h"
#include "support/screenshot.h"

#include <QPointer>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::plsql;
using qzo::test::EnglishInterface;
namespace mb = qzo::platform::mb;

namespace {

struct DebugOwner : IDebugRunOwner {
    double DebugVersion() const override { return 2.2; }
    void DebugAborted() override {}
};

}  // namespace

class PlsqlEnglishTest : public ExecProcTest {};

TEST_F(PlsqlEnglishTest, StoredProgramRunnerShowsNoJapanese) {
    answerArgs(procArgsSql("P"), {{1, "A", "NUMBER", "IN", 0, {}, 10}});
    EnglishInterface english;
    openRunner("P", otProcedure);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(qzo::test::JapaneseLeftIn(runner), "");
    EXPECT_EQ(runner->windowTitle().toStdString(), "Execute Stored Program - SCOTT.P @ ORCL");
    qzo::test::KeepShot(runner->window()->grab(), QStringLiteral("plsql_english_runner"));
    EXPECT_EQ(ElapsedStatus(61001).toStdString(), "Elapsed (HH:MM:SS.Ms): 00:01:01.001");
}

TEST_F(PlsqlEnglishTest, TriggerRunnerShowsNoJapaneseAndAsksInEnglish) {
    answerTrigger("UPDATE");
    const TqzOption saved = G_Option;
    G_Option.DebugDialog = false;
    G_Option.DebugCompile = false;
    {
        EnglishInterface english;
        TfrmExecTrigger* trigger =
            TfrmExecTrigger::Create(cw, QStringLiteral("SCOTT"), QStringLiteral("TRG"), otTrigger,
                                    QStringLiteral("S"), QStringLiteral("T"));
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(trigger), "");
        EXPECT_EQ(trigger->windowTitle().toStdString(), "Run Trigger - SCOTT.TRG @ ORCL");
        qzo::test::KeepShot(trigger->window()->grab(), QStringLiteral("plsql_english_trigger"));

        // The column left out in English is left out of the statement as in Japanese.
        EXPECT_EQ(NotTargetText(), QStringLiteral("(Not used)"));
        EXPECT_TRUE(IsNotTarget(QStringLiteral("(Not used)")));
        EXPECT_TRUE(IsNotTarget(kNotTarget));
        EXPECT_FALSE(IsNotTarget(QStringLiteral("1")));
        trigger->grdColumn->setCells(2, 1, NotTargetText());
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        QTest::mouseClick(trigger->btnExec, Qt::LeftButton);
        EXPECT_TRUE(ran().isEmpty());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text.toStdString(),
                  "No column to change. Enter at least one value other than (Not used).");
    }
    G_Option.DebugDialog = saved.DebugDialog;
    G_Option.DebugCompile = saved.DebugCompile;
}

class PlsqlEnglishDebugTest : public ConnectionTest {};

TEST_F(PlsqlEnglishDebugTest, DebugWindowShowsNoJapanese) {
    namespace sql = qzo::plsql::debug_sql;
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    server->on(sql::EnableOutput(G_Option.OutputBuf));
    server->on(sql::DefaultTimeout10());
    server->on(QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION('S1'); END;"));
    server->on(sql::Synchronize()).setsOut("RET", 31);
    server->setStrict(true);
    DebugOwner owner;
    EnglishInterface english;
    QPointer<TfrmDebug> form = TfrmDebug::Create(&owner, cw, QStringLiteral("S1"), QString());
    ASSERT_TRUE(form);
    QTest::qWait(20);
    EXPECT_EQ(qzo::test::JapaneseLeftIn(form), "");
    EXPECT_EQ(form->windowTitle().toStdString(), "Debug");
    qzo::test::KeepShot(form->grab(), QStringLiteral("plsql_english_debug"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        form->close();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text.toStdString(), "End debugging?");
    }
    form->AllowClose();
    server->on(sql::DetachSession());
    form->close();
}
