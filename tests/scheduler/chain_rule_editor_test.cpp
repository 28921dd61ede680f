// The chain rule editor: an existing rule replaced by one definition under its
// name, so a refused change leaves the rule on the server and the typed text
// in the window.
#include "controls/input_controls.h"
#include "job_window_fixture.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QDialog>

using namespace qzo::scheduler;
namespace mb = qzo::platform::mb;

namespace {

const QStringList kRuleFields = {"RULE_OWNER", "RULE_NAME", "OWNER",   "CHAIN_NAME",
                                 "CONDITION",  "ACTION",    "COMMENTS"};

QStringList Define(const QString& condition, const QString& action, const QString& comment) {
    QStringList l = {"DBMS_SCHEDULER.DEFINE_CHAIN_RULE(", "  chain_name          => 'SCOTT.CH1'",
                     ", rule_name           => 'R1'", ", condition           => '" + condition + "'",
                     ", action              => '" + action + "'"};
    if (!comment.isEmpty())
        l << ", comments            => '" + comment + "'";
    return l << ");";
}

class ChainRuleEditorTest : public test::SchedulerEditorTest {
protected:
    TfrmJobRule* Open(const QString& rule) {
        return TfrmJobRule::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), rule);
    }
    qzo::test::Rule& Stored() {
        return server.onFragment(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES"))
            .returns(test::Columns(kRuleFields),
                     {{"SCOTT", "R1", "SCOTT", "CH1", "A.SUCCEEDED", "START B", "old"}});
    }
};

}  // namespace

TEST_F(ChainRuleEditorTest, ExistingRuleIsDefinedAgainUnderItsNameWithoutADrop) {
    Stored();
    TfrmJobRule* w = Open(QStringLiteral("R1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RULE - SCOTT.CH1.R1 @ ORCL"));
    EXPECT_EQ(w->txtCondition->text(), QStringLiteral("A.SUCCEEDED"));
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES"));
    EXPECT_EQ(select->bind(QStringLiteral("CHAIN_NAME")), qzo::db::Value(QStringLiteral("CH1")));
    EXPECT_EQ(select->bind(QStringLiteral("RULE_NAME")), qzo::db::Value(QStringLiteral("R1")));
    server.clearLog();
    w->txtComment->setText(QStringLiteral("new"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(Define("A.SUCCEEDED", "START B", "new")));
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(BlockLines(previews.at(0)), Block(Define("A.SUCCEEDED", "START B", "new")) << "/");
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->IsNew());
}

// A bare rule name is folded to upper case: a rule whose name keeps its case
// is redefined in quotes, or a second rule would be made beside it.
TEST_F(ChainRuleEditorTest, ARuleWhoseNameKeepsItsCaseIsRedefinedInQuotes) {
    Stored();
    TfrmJobRule* w = Open(QStringLiteral("r1"));
    ASSERT_TRUE(w);
    server.clearLog();
    w->txtComment->setText(QStringLiteral("new"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    QStringList define = Define("A.SUCCEEDED", "START B", "new");
    define[2] = QStringLiteral(", rule_name           => '\"r1\"'");
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(define));
}

TEST_F(ChainRuleEditorTest, RefusedDefinitionLeavesTheRuleAndKeepsWhatWasTyped) {
    Stored();
    server.onFragment(QStringLiteral("DEFINE_CHAIN_RULE"))
        .fails(27452, QStringLiteral("ORA-27452: \"A NOT VALID\" is an invalid name for a database object."));
    TfrmJobRule* w = Open(QStringLiteral("R1"));
    ASSERT_TRUE(w);
    server.clearLog();
    w->txtCondition->setText(QStringLiteral("A NOT VALID"));
    w->Compile();
    // Only the refused definition reached the server: nothing dropped, nothing restored.
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(Define("A NOT VALID", "START B", "old")));
    EXPECT_EQ(w->txtCondition->text(), QStringLiteral("A NOT VALID"));
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->IsNew());

    // The next compile sends the corrected text as the same replacing call.
    server.onFragment(QStringLiteral("DEFINE_CHAIN_RULE")).affects(0);
    server.clearLog();
    w->txtCondition->setText(QStringLiteral("A.FAILED"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(Define("A.FAILED", "START B", "old")));
    EXPECT_FALSE(w->Modified());
}

TEST_F(ChainRuleEditorTest, NewRuleIsCheckedAndRestoresNothingWhenItFails) {
    server.onFragment(QStringLiteral("DEFINE_CHAIN_RULE")).fails(24172, QStringLiteral("ORA-24172"));
    TfrmJobRule* w = Open(QString());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RULE - 新規"));
    w->txtName->setText(QStringLiteral("R1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    w->txtCondition->setText(QStringLiteral("TRUE"));
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("条件を入力して下さい。"));
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("アクションを入力して下さい。"));
    w->txtAction->setText(QStringLiteral("START A"));
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_TRUE(w->IsNew());
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES")));
}

TEST_F(ChainRuleEditorTest, DeleteDropsWithForceWhenTicked) {
    Stored();
    TfrmJobRule* w = Open(QStringLiteral("R1"));
    ASSERT_TRUE(w);
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(),
              QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CHAIN_RULE(\r\n  chain_name => "
                                         "'SCOTT.CH1'\r\n, rule_name  => 'R1'\r\n,force       => "
                                         "TRUE\r\n);\r\n END;")});
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ルールが削除されました。"));
}
