// The chain editor: create and alter of the definition, the rule and step lists
// (columns by server version, find filter, privilege warning), the run through
// the run chain dialog, drops of rules and steps (Esc included), the attribute
// change through the step attribute dialog, and the rule and step editors it
// opens.
#include "app/catalog_plan.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "job_window_fixture.h"
#include "scheduler/chain_editor.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler/scheduler_registration.h"
#include "scheduler/step_attribute_dialog.h"
#include "scheduler/two_list_chooser.h"
#include "scheduler_editor_fixture.h"
#include "support/esc_when_held.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::controls::TqzListView;
namespace mb = qzo::platform::mb;

namespace {

const QStringList kChainFields = {"OWNER", "CHAIN_NAME", "EVALUATION_INTERVAL", "COMMENTS", "ENABLED"};
const QStringList kRuleFields = {"OWNER", "RULE_NAME", "CONDITION", "ACTION", "COMMENTS"};
const QStringList kStepFields = {"OWNER",
                                 "STEP_NAME",
                                 "PROGRAM_OWNER",
                                 "PROGRAM_NAME",
                                 "EVENT_SCHEDULE_OWNER",
                                 "EVENT_SCHEDULE_NAME",
                                 "CREDENTIAL_OWNER",
                                 "CREDENTIAL_NAME",
                                 "DESTINATION",
                                 "SKIP",
                                 "PAUSE",
                                 "PAUSE_BEFORE",
                                 "RESTART_ON_RECOVERY",
                                 "RESTART_ON_FAILURE"};

QStringList Captions(const TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->ItemCount(); ++i)
        out << list->Items(i)->text(0);
    return out;
}

void Select(TqzListView* list, const QStringList& names) {
    list->clearSelection();
    for (int i = 0; i < list->ItemCount(); ++i)
        list->Items(i)->setSelected(names.contains(list->Items(i)->text(0)));
}

class ChainEditorTest : public test::SchedulerEditorTest {
protected:
    TfrmJobChain* Open(const QString& name) {
        return TfrmJobChain::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    qzo::test::Rule& Stored(const char* interval = "+00 00:10:00.000000", const char* enabled = "TRUE") {
        return server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAINS"))
            .returns(test::Columns(kChainFields), {{"SCOTT", "CH1", interval, "old", enabled}});
    }
    void Rules(const QStringList& names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back({"SCOTT", n, "TRUE", "START S1", ""});
        server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAIN_RULES"))
            .returns(test::Columns(kRuleFields), rows);
    }
    void Steps(const QStringList& names) {
        std::vector<qzo::test::Row> rows;
        for (const QString& n : names)
            rows.push_back(
                {"SCOTT", n, "SCOTT", "P1", "", "", "", "", "", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE"});
        server.onFragment(QStringLiteral("PROGRAM_OWNER")).returns(test::Columns(kStepFields), rows);
        // The dialogs' list of the chain's steps.
        std::vector<qzo::test::Row> names1;
        for (const QString& n : names)
            names1.push_back({n});
        server.onFragment(QStringLiteral("SELECT STEP_NAME FROM"))
            .returns(test::Columns({"STEP_NAME"}), names1);
    }
    // An existing chain with its page in view.
    TfrmJobChain* OpenOn(QWidget* TfrmJobChain::*page) {
        Stored();
        TfrmJobChain* w = Open(QStringLiteral("CH1"));
        if (w)
            w->pagObject->setCurrentWidget(w->*page);
        return w;
    }
    int Sent(const QString& fragment) const {
        int n = 0;
        for (const QString& s : server.statements())
            if (s.contains(fragment))
                ++n;
        return n;
    }
    // Makes the window the active one, so that an Esc press counts.
    void Activate(TfrmJobChain* w) {
        main.area.show();
        QApplication::setActiveWindow(&main.area);
        w->show();
        QApplication::processEvents();
    }
};

// The delete question with its one FORCE box: ticked or not, then the answer.
void AnswerDelete(qzo::test::ScriptedResponder& responder, bool force, int answer,
                  const QString& question = QStringLiteral("オブジェクトを削除しますか？")) {
    responder.answerDialog([force, answer, question](QDialog* d) {
        EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("Message"))->text().startsWith(question));
        const QList<QCheckBox*> boxes = d->findChildren<QCheckBox*>();
        EXPECT_EQ(boxes.size(), 1);
        if (!boxes.isEmpty()) {
            EXPECT_EQ(boxes.at(0)->text(), QStringLiteral("FORCE オプション"));
            EXPECT_FALSE(boxes.at(0)->isChecked());
            boxes.at(0)->setChecked(force);
        }
        return answer;
    });
}

// A statement as sent, the empty lines between its calls left out.
QStringList Squeezed(QStringList statements) {
    for (QString& s : statements)
        while (s.contains(QLatin1String("\r\n\r\n")))
            s.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return statements;
}

QStringList CreateCalls(const QString& interval, const QString& comment, bool enabled) {
    QStringList l = {"DBMS_SCHEDULER.create_chain(", " chain_name          => 'SCOTT.CH1'"};
    if (!interval.isEmpty())
        l << ",evaluation_interval => INTERVAL '" + interval + "' DAY TO SECOND";
    if (!comment.isEmpty())
        l << ",comments            => '" + comment + "'";
    l << ");";
    if (enabled)
        l << "DBMS_SCHEDULER.ENABLE("
          << " name             => 'SCOTT.CH1'"
          << ");";
    return l;
}

}  // namespace

TEST_F(ChainEditorTest, NewChainShowsItsDefinitionAloneAndCreatesWithTheIntervalAndEnableOnlyWhenGiven) {
    const struct {
        const char* interval;
        const char* comment;
        bool enabled;
    } cases[] = {{"0 00:10:00", "nightly", true}, {"", "", false}};
    for (const auto& c : cases) {
        server.clearLog();
        TfrmJobChain* w = Open(QString());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("CHAIN - 新規"));
        EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabDefine)));
        for (QWidget* page : {w->tabRule, w->tabStep, w->tabSource})
            EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(page)));
        EXPECT_FALSE(w->actRunUpdate());
        EXPECT_FALSE(w->actDeleteUpdate());
        EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAINS")));
        w->txtName->setText(QStringLiteral("CH1"));
        w->txtEvaluationInterval->setText(QString::fromLatin1(c.interval));
        w->txtComment->setText(QString::fromLatin1(c.comment));
        w->chkEnabled->setChecked(c.enabled);
        Stored();
        server.clearLog();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.interval;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(CreateCalls(QString::fromLatin1(c.interval),
                                                                 QString::fromLatin1(c.comment), c.enabled)));
        EXPECT_FALSE(w->IsNew());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("CHAIN - SCOTT.CH1 @ ORCL"));
        EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabRule)));
        EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabStep)));
        EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
        w->actExitExecute();
    }
}

TEST_F(ChainEditorTest, ARefusedCreateLeavesTheChainNewWithWhatWasTyped) {
    TfrmJobChain* w = Open(QString());
    ASSERT_TRUE(w);
    w->txtName->setText(QStringLiteral("CH1"));
    w->txtEvaluationInterval->setText(QStringLiteral("0 00:10:00"));
    w->txtComment->setText(QStringLiteral("nightly"));
    server.onFragment(QStringLiteral("create_chain"))
        .fails(27477, QStringLiteral("ORA-27477: \"SCOTT.CH1\" already exists"));
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Sent(QStringLiteral("create_chain")), 1);
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CHAIN - 新規"));
    EXPECT_EQ(w->txtName->text(), QStringLiteral("CH1"));
    EXPECT_EQ(w->txtEvaluationInterval->text(), QStringLiteral("0 00:10:00"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly"));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabRule)));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabStep)));
}

// Each package call commits: a create refused after its first call had made
// the chain drops it again and says so, and only then; what was typed stays.
TEST_F(ChainEditorTest, ACreateRefusedAfterItMadeTheChainDropsItAgainAndKeepsWhatWasTyped) {
    const QString drop =
        QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CHAIN(\r\n chain_name  => 'SCOTT.CH1'\r\n);\r\n END;");
    const struct {
        const char* name;
        bool there;           // the chain was on the server before the compile
        const char* refused;  // the fragment of the refused statement
        bool dropRefused;
        QStringList changes;
        const char* message;  // the start of the box shown, none when empty
    } cases[] = {
        {"enable refused",
         false,
         "DBMS_SCHEDULER.ENABLE(",
         false,
         {"create_chain", "DROP_CHAIN"},
         "作成の途中で失敗したため、作成されたオブジェクトを削除しました。"},
        {"its drop refused too",
         false,
         "DBMS_SCHEDULER.ENABLE(",
         true,
         {"create_chain", "DROP_CHAIN"},
         "作成の途中で失敗しました。"},
        {"the chain was there before", true, "create_chain", false, {"create_chain"}, ""},
    };
    for (const auto& c : cases) {
        server.clearLog();
        qzo::test::Rule& chain = server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAINS"));
        if (!c.there)
            chain.returns(test::Columns(kChainFields), {}).then();
        chain.returns(test::Columns(kChainFields), {{"SCOTT", "CH1", "", "", "FALSE"}});
        server.onFragment(QString::fromUtf8(c.refused)).fails(27477, QStringLiteral("ORA-27477"));
        if (c.dropRefused)
            server.onFragment(QStringLiteral("DROP_CHAIN")).fails(27475, QStringLiteral("ORA-27475"));
        TfrmJobChain* w = Open(QString());
        ASSERT_TRUE(w) << c.name;
        w->txtName->setText(QStringLiteral("CH1"));
        w->txtComment->setText(QStringLiteral("nightly"));
        w->chkEnabled->setChecked(true);
        qzo::test::ScriptedResponder responder;
        if (*c.message)
            responder.answer(mb::IDOK);
        w->Compile();
        const QStringList sent = Changes();
        ASSERT_EQ(sent.size(), c.changes.size()) << c.name << sent.join(u'|').toStdString();
        for (int i = 0; i < sent.size(); ++i)
            EXPECT_TRUE(sent.at(i).contains(c.changes.at(i))) << c.name;
        if (sent.size() > 1) {
            EXPECT_EQ(sent.at(1), drop) << c.name;
        }
        ASSERT_EQ(responder.messages().size(), *c.message ? 1 : 0) << c.name;
        if (*c.message) {
            EXPECT_TRUE(responder.messages().at(0).text.startsWith(QString::fromUtf8(c.message))) << c.name;
        }
        EXPECT_TRUE(w->IsNew()) << c.name;
        EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly")) << c.name;
        EXPECT_TRUE(w->chkEnabled->isChecked()) << c.name;
        w->SetModified(false);
        w->actExitExecute();
    }
}

TEST_F(ChainEditorTest, ExistingChainAltersWhatChangedAndSaysWhenNothingDid) {
    const QStringList nullInterval = {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.CH1'",
                                      ",ATTRIBUTE =>  'EVALUATION_INTERVAL'", ");"};
    const QStringList newInterval = {"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.CH1'",
                                     ",ATTRIBUTE =>  'EVALUATION_INTERVAL'",
                                     ",VALUE     =>  INTERVAL '0 01:00:00' DAY TO SECOND", ");"};
    const QStringList comment = {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.CH1'",
                                 ",ATTRIBUTE =>  'COMMENTS'", ");"};
    const QStringList disable = {"DBMS_SCHEDULER.DISABLE(", " name             => 'SCOTT.CH1'", ");"};
    const struct {
        const char* interval;
        const char* comment;
        bool enabled;
        QStringList calls;
    } cases[] = {
        {"", "old", true, nullInterval},
        {"0 01:00:00", "old", true, newInterval},
        {"+00 00:10:00.000000", "", true, comment},
        {"+00 00:10:00.000000", "old", false, disable},
        {"", "", false, nullInterval + comment + disable},
    };
    Stored();
    TfrmJobChain* w = Open(QStringLiteral("CH1"));
    ASSERT_TRUE(w);
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_CHAINS"));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(select->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("CH1")));
    EXPECT_EQ(w->txtEvaluationInterval->text(), QStringLiteral("+00 00:10:00.000000"));
    EXPECT_TRUE(w->chkEnabled->isChecked());
    EXPECT_FALSE(w->txtName->isEnabled());
    for (const auto& c : cases) {
        w->txtEvaluationInterval->setText(QString::fromLatin1(c.interval));
        w->txtComment->setText(QString::fromLatin1(c.comment));
        w->chkEnabled->setChecked(c.enabled);
        server.clearLog();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.interval << "/" << c.comment;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.interval << "/" << c.comment;
    }
    // Each compile read the stored chain again: nothing differs from it.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->txtComment->setText(QStringLiteral("old"));
    w->Compile();
    EXPECT_TRUE(Changes().isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
}

TEST_F(ChainEditorTest, ChainNotFoundGivesNoWindow) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(Open(QStringLiteral("GONE")), qzo::platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_TRUE(main.area.findChildren<TfrmJobChain*>().isEmpty());
}

TEST_F(ChainEditorTest, ListColumnsFollowTheServerVersion) {
    const QStringList six = {"名前",     "プログラム名", "イベント・スケジュール名",
                             "スキップ", "一時停止",     "リカバリ時に再起動"};
    const QStringList nine = {"名前",     "プログラム名", "イベント・スケジュール名", "資格証明",      "宛先",
                              "スキップ", "一時停止",     "リカバリ時に再起動",       "失敗時に再起動"};
    QStringList ten = nine;
    ten.insert(7, QStringLiteral("一時停止:開始前"));
    const struct {
        int version;
        QStringList headers;
    } cases[] = {{10020005, six},
                 {11010007, six},
                 {qzo::app::release::kOracle11_2Ex, nine},
                 {11020001, nine},
                 {qzo::app::release::kOracle11_2_0_2Ex, ten},
                 {19030000, ten}};
    for (const auto& c : cases) {
        QStringList got;
        for (const TChainListColumn& col : ChainListColumns(true, c.version))
            got << col.caption;
        EXPECT_EQ(got, c.headers) << c.version;
    }
    QStringList rules;
    for (const TChainListColumn& col : ChainListColumns(false, 11010007))
        rules << col.caption;
    EXPECT_EQ(rules, (QStringList{"名前", "条件", "アクション", "コメント"}));

    // The window shows them, with the values of each row.
    form->DBVerEx = qzo::app::release::kOracle11_2Ex;
    server.onFragment(QStringLiteral("PROGRAM_OWNER"))
        .returns(test::Columns(kStepFields), {{"SCOTT", "S2", "", "", "HR", "EV1", "SCOTT", "CRED1", "DEST1",
                                               "TRUE", "FALSE", "FALSE", "TRUE", "FALSE"},
                                              {"SCOTT", "S1", "SCOTT", "P1", "HR", "", "SCOTT", "", "",
                                               "FALSE", "TRUE", "FALSE", "FALSE", "TRUE"}});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabStep);
    ASSERT_TRUE(w);
    EXPECT_EQ(test::Headers(w->lstStep), nine);
    EXPECT_EQ(w->lstStep->columnWidth(2), 200);
    ASSERT_EQ(w->lstStep->ItemCount(), 2);
    // Sorted by the name.
    QStringList first, second;
    for (int col = 0; col < 9; ++col) {
        first << w->lstStep->Items(0)->text(col);
        second << w->lstStep->Items(1)->text(col);
    }
    EXPECT_EQ(first, (QStringList{"S1", "SCOTT.P1", "", "", "", "FALSE", "TRUE", "FALSE", "TRUE"}));
    EXPECT_EQ(second,
              (QStringList{"S2", "", "HR.EV1", "SCOTT.CRED1", "DEST1", "TRUE", "FALSE", "TRUE", "FALSE"}));
    const auto query = server.lastStatement(QStringLiteral("PROGRAM_OWNER"));
    EXPECT_EQ(query->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(query->bind(QStringLiteral("CHAIN_NAME")), qzo::db::Value(QStringLiteral("CH1")));
    EXPECT_EQ(w->actNew->property("ImageIndex").toInt(), 171);
    EXPECT_FALSE(w->actDeleteUpdate());
}

TEST_F(ChainEditorTest, FindKeepsTheRulesWhoseNameHoldsTheTextAndReloadsOnlyForANewText) {
    Rules({"R_A", "R_B", "X1"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabRule);
    ASSERT_TRUE(w);
    EXPECT_EQ(Captions(w->lstRule), (QStringList{"R_A", "R_B", "X1"}));
    EXPECT_EQ(w->actNew->property("ImageIndex").toInt(), 170);
    EXPECT_EQ(test::Headers(w->lstRule), (QStringList{"名前", "条件", "アクション", "コメント"}));
    server.clearLog();
    QTest::keyClicks(w->txtRuleFind, QStringLiteral("r_"));
    QTest::keyClick(w->txtRuleFind, Qt::Key_Return);
    EXPECT_EQ(Captions(w->lstRule), (QStringList{"R_A", "R_B"}));
    EXPECT_EQ(Sent(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES")), 1);
    QTest::keyClick(w->txtRuleFind, Qt::Key_Return);
    QTest::mouseClick(w->btnRuleFind, Qt::LeftButton);
    EXPECT_EQ(Sent(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES")), 1);
    w->txtRuleFind->setText(QStringLiteral("NONE"));
    QTest::mouseClick(w->btnRuleFind, Qt::LeftButton);
    EXPECT_EQ(w->lstRule->ItemCount(), 0);
    EXPECT_EQ(Sent(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES")), 2);
}

TEST_F(ChainEditorTest, MissingPrivilegeOnTheListWarns) {
    server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAIN_RULES"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    Stored();
    TfrmJobChain* w = Open(QStringLiteral("CH1"));
    ASSERT_TRUE(w);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->pagObject->setCurrentWidget(w->tabRule);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_EQ(w->lstRule->ItemCount(), 0);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabRule);
}

// Esc during the rule list's read, the run of the chain or the create's look
// for a chain of the name: no box (no word on rights, no failed run), the
// status bar says the call was stopped, and a stopped create sends nothing and
// keeps what was typed.
TEST_F(ChainEditorTest, EscDuringTheListTheRunOrTheCreatesLookIsNoFailure) {
    const QString stopped = QStringLiteral("text:処理を中断しました。");
    Stored();
    {
        SCOPED_TRACE("the rule list");
        qzo::test::Rule& rules = server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAIN_RULES")).hold();
        TfrmJobChain* w = Open(QStringLiteral("CH1"));
        ASSERT_TRUE(w);
        qzo::test::ScriptedResponder responder;
        qzo::test::EscWhenHeld esc(w, rules);
        main.statusCalls.clear();
        w->pagObject->setCurrentWidget(w->tabRule);
        esc.Stopped();
        EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
        EXPECT_TRUE(main.statusCalls.contains(stopped));
        EXPECT_EQ(w->lstRule->ItemCount(), 0);
        EXPECT_EQ(w->pagObject->currentWidget(), w->tabRule);

        SCOPED_TRACE("the run");
        Rules({"R_A"});  // the page is read again after the run, at once
        qzo::test::Rule& run = server.onFragment(QStringLiteral("RUN_CHAIN")).hold();
        responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg*) { return int(mb::IDYES); });
        qzo::test::EscWhenHeld escRun(w, run);
        main.statusCalls.clear();
        w->actRunExecute();
        escRun.Stopped();
        EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
        EXPECT_TRUE(main.statusCalls.contains(stopped));
    }
    SCOPED_TRACE("the create's look");
    qzo::test::Rule& look = server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_CHAINS")).hold();
    TfrmJobChain* w = Open(QString());
    ASSERT_TRUE(w);
    w->txtName->setText(QStringLiteral("CH2"));
    w->txtComment->setText(QStringLiteral("nightly"));
    w->chkEnabled->setChecked(true);
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    qzo::test::EscWhenHeld esc(w, look);
    main.statusCalls.clear();
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    esc.Stopped();
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_EQ(main.statusCalls.value(0), stopped);
    EXPECT_TRUE(Changes().isEmpty()) << Changes().join(u'|').toStdString();
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->txtName->text(), QStringLiteral("CH2"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly"));
}

TEST_F(ChainEditorTest, RunStartsAtTheChosenStepsOrFromTheMiddleAndReloadsWhateverTheAnswer) {
    Steps({"S1", "S2", "S3", "S4", "S5"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabDefine);
    ASSERT_TRUE(w);
    const auto reads = [this] { return Sent(QStringLiteral("ALL_SCHEDULER_CHAINS")); };
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg* d) {
        EXPECT_EQ(d->L_sOwnerName, QStringLiteral("SCOTT"));
        EXPECT_EQ(d->lblMsg->text(), QStringLiteral("チェーン「CH1」を実行しますか？"));
        Select(d->pnlSpecify->lstAll, {"S3", "S1"});
        QTest::mouseClick(d->pnlSpecify->btnIns, Qt::LeftButton);
        d->txtJobName->setText(QStringLiteral("RUN1"));
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actRunExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.RUN_CHAIN(\r\n"
                                                    " CHAIN_NAME      => 'SCOTT.CH1'\r\n"
                                                    ",START_STEPS     => 'S1, S3'\r\n"
                                                    ",JOB_NAME        => 'RUN1'\r\n"
                                                    ");\r\n END;")});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("ジョブチェーンを実行しました。\r\n実行状況はジョブ実行履歴画面でご確認ください。"));
    EXPECT_EQ(reads(), 1);

    // From the middle: three of the five steps have a state.
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg* d) {
        d->SetRunType(1);
        d->grdSelect->setCells(1, 2, QStringLiteral("SUCCEEDED"));
        d->grdSelect->setCells(1, 3, QStringLiteral("FAILED"));
        d->grdSelect->setCells(2, 3, QStringLiteral("27369"));
        d->grdSelect->setCells(1, 5, QStringLiteral("SUCCEEDED"));
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actRunExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("DECLARE wStepList sys.scheduler$_step_type_list; BEGIN "
                                                    "wStepList := sys.scheduler$_step_type_list(\r\n"
                                                    "sys.scheduler$_step_type('S2', 'SUCCEEDED')\r\n"
                                                    ", sys.scheduler$_step_type('S3', 'FAILED 27369')\r\n"
                                                    ", sys.scheduler$_step_type('S5', 'SUCCEEDED')\r\n"
                                                    ");\r\n"
                                                    "DBMS_SCHEDULER.RUN_CHAIN(\r\n"
                                                    " CHAIN_NAME      => 'SCOTT.CH1'\r\n"
                                                    ",STEP_STATE_LIST => wStepList\r\n"
                                                    ");\r\n END;")});
    EXPECT_EQ(reads(), 1);

    // No runs nothing; the page is read again all the same.
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg*) { return int(mb::IDNO); });
    server.clearLog();
    w->actRunExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(reads(), 1);

    // A refused run says so with the server's message.
    server.onFragment(QStringLiteral("RUN_CHAIN"))
        .fails(27476, QStringLiteral("ORA-27476: \"SCOTT.CH1\" does not exist"));
    responder.answerDialogOf<TfrmJobRunMsg>([](TfrmJobRunMsg*) { return int(mb::IDYES); });
    responder.answer(mb::IDOK);
    server.clearLog();
    const int before = int(responder.messages().size());
    w->actRunExecute();
    ASSERT_EQ(responder.messages().size(), before + 1);
    EXPECT_EQ(
        responder.messages().last().text,
        QStringLiteral("ジョブチェーンの実行に失敗しました。\r\nORA-27476: \"SCOTT.CH1\" does not exist"));
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONINFORMATION));
    EXPECT_EQ(reads(), 1);
}

TEST_F(ChainEditorTest, SelectedRulesAndStepsAreDroppedInOneBlockNamingTheChainByItsOwner) {
    Rules({"R1", "R2", "R3", "R4"});
    Steps({"S1", "S2"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabRule);
    ASSERT_TRUE(w);
    Select(w->lstRule, {"R4", "R1", "R2"});
    qzo::test::ScriptedResponder responder;
    AnswerDelete(responder, true, mb::IDYES);
    responder.answer(mb::IDOK);
    server.clearLog();
    QTest::keyClick(w->lstRule, Qt::Key_Delete);
    QString calls;
    for (const char* rule : {"R1", "R2", "R4"})
        calls += QStringLiteral("DBMS_SCHEDULER.DROP_CHAIN_RULE(\r\n  chain_name => 'SCOTT.CH1'\r\n"
                                ", rule_name  => '%1'\r\n,force       => TRUE\r\n);\r\n")
                     .arg(QLatin1String(rule));
    EXPECT_EQ(Changes(), QStringList{"BEGIN " + calls + " END;"});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("オブジェクトが削除されました。"));
    // Reloaded.
    EXPECT_EQ(Sent(QStringLiteral("ALL_SCHEDULER_CHAIN_RULES")), 1);

    w->pagObject->setCurrentWidget(w->tabStep);
    Select(w->lstStep, {"S2"});
    AnswerDelete(responder, false, mb::IDYES);
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actlstDeleteExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CHAIN_STEP(\r\n"
                                                    "  chain_name => 'SCOTT.CH1'\r\n"
                                                    ", step_name  => 'S2'\r\n);\r\n END;")});

    // No to the question drops nothing.
    Select(w->lstStep, {"S1"});
    AnswerDelete(responder, true, mb::IDNO);
    server.clearLog();
    w->actlstDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
}

// Each call of the drop block commits: when a later one is refused, the list
// shows what the earlier ones left, and the refusal is told.
TEST_F(ChainEditorTest, ADropRefusedMidwayListsWhatIsLeft) {
    Rules({"R1", "R2"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabRule);
    ASSERT_TRUE(w);
    ASSERT_EQ(Captions(w->lstRule), (QStringList{"R1", "R2"}));
    Rules({"R2"});
    server.onFragment(QStringLiteral("DROP_CHAIN_RULE"))
        .fails(24170, QStringLiteral("ORA-24170: SCOTT.R2 is invalid"));
    w->lstRule->selectAll();
    qzo::test::ScriptedResponder responder;
    AnswerDelete(responder, false, mb::IDYES);
    responder.answer(mb::IDOK);
    QTest::keyClick(w->lstRule, Qt::Key_Delete);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.contains(QLatin1String("ORA-24170")));
    EXPECT_EQ(Captions(w->lstRule), QStringList{"R2"});
}

TEST_F(ChainEditorTest, EscWhileTheSelectionIsCollectedDropsNothingAndIsToldAsAStop) {
    Rules({"R1", "R2", "R3"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabRule);
    ASSERT_TRUE(w);
    Activate(w);
    w->lstRule->selectAll();
    qzo::test::ScriptedResponder responder;
    // Esc reaches the list once the question is answered, while the drop
    // walks the selection.
    responder.answerDialog([w](QDialog*) {
        QCoreApplication::postEvent(w->lstRule,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return int(mb::IDYES);
    });
    server.clearLog();
    main.statusCalls.clear();
    w->actlstDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(w->lstRule->selectedItems().size(), 3);
    // Told as a stop once the drop's own status text is gone.
    ASSERT_FALSE(main.statusCalls.isEmpty());
    EXPECT_EQ(main.statusCalls.last(), QStringLiteral("text:処理を中断しました。"));
}

TEST(ChainStepAttribute, EachAttributeIsOneAlterChainForAllStepsWithAnOldValueThatDiffers) {
    const struct {
        TChainStepAttribute change;
        const char* attribute;
        const char* value;
    } cases[] = {
        {{0, true, {}, {}}, "SKIP", ",VALUE           =>  True"},
        {{1, false, {}, {}}, "PAUSE", ",VALUE           =>  False"},
        {{2, true, {}, {}}, "PAUSE_BEFORE", ",VALUE           =>  True"},
        {{3, false, {}, {}}, "RESTART_ON_RECOVERY", ",VALUE           =>  False"},
        {{4, true, {}, {}}, "RESTART_ON_FAILURE", ",VALUE           =>  True"},
        {{5, false, "SCOTT", "CRED1"}, "CREDENTIAL_NAME", ",CHAR_VALUE      =>  'SCOTT.CRED1'"},
        {{6, false, "", ""}, "DESTINATION_NAME", ",CHAR_VALUE      =>  NULL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Squeezed({ChainStepAttributeBlock(QStringLiteral("SCOTT"), QStringLiteral("CH1"),
                                                    {"S1", "S3", "s 4"}, c.change, 19030000)})
                      .at(0),
                  QStringLiteral("BEGIN DBMS_SCHEDULER.ALTER_CHAIN(\r\n"
                                 " CHAIN_NAME      =>  'SCOTT.CH1'\r\n"
                                 ",STEP_NAME       =>  'S1, S3, \"s 4\"'\r\n"
                                 ",ATTRIBUTE       =>  '%1'\r\n"
                                 "%2\r\n);\r\n END;")
                      .arg(QLatin1String(c.attribute), QLatin1String(c.value)))
            << c.attribute;
    // An attribute the server lacks gives nothing to run.
    EXPECT_TRUE(ChainStepAttributeBlock(QStringLiteral("SCOTT"), QStringLiteral("CH1"), {"S1"},
                                        {2, true, {}, {}}, qzo::app::release::kOracle11_2Ex)
                    .isEmpty());
    EXPECT_TRUE(ChainStepAttributeBlock(QStringLiteral("SCOTT"), QStringLiteral("CH1"), {"S1"},
                                        {-1, true, {}, {}}, 19030000)
                    .isEmpty());
}

TEST_F(ChainEditorTest, AttributeChangeNamesTheChosenStepsInOneAlterChainAndReloads) {
    Steps({"S1", "S2", "S3"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabStep);
    ASSERT_TRUE(w);
    Select(w->lstStep, {"S3", "S1"});
    EXPECT_TRUE(w->actlstChangeAttributeUpdate());
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmJobAttributeMsg>([](TfrmJobAttributeMsg* d) {
        EXPECT_EQ(d->L_sChainName, QStringLiteral("CH1"));
        EXPECT_EQ(d->pnlSelect->Chosen(), (QStringList{"S1", "S3"}));
        d->SetAttributeIndex(TfrmJobAttributeMsg::atPause);
        d->cmbAttrValue->setCurrentIndex(d->cmbAttrValue->findText(QStringLiteral("FALSE")));
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actlstChangeAttributeExecute();
    EXPECT_EQ(Squeezed(Changes()), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.ALTER_CHAIN(\r\n"
                                                              " CHAIN_NAME      =>  'SCOTT.CH1'\r\n"
                                                              ",STEP_NAME       =>  'S1, S3'\r\n"
                                                              ",ATTRIBUTE       =>  'PAUSE'\r\n"
                                                              ",VALUE           =>  False\r\n);\r\n END;")});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("属性変更を実行しました。"));
    EXPECT_EQ(Sent(QStringLiteral("PROGRAM_OWNER")), 1);

    // A refused change reaches the error handler after the page was read again.
    server.onFragment(QStringLiteral("ALTER_CHAIN")).fails(27476, QStringLiteral("ORA-27476"));
    Select(w->lstStep, {"S2"});
    responder.answerDialogOf<TfrmJobAttributeMsg>([](TfrmJobAttributeMsg*) { return int(mb::IDYES); });
    server.clearLog();
    EXPECT_THROW(w->actlstChangeAttributeExecute(), qzo::db::EOracleError);
    EXPECT_EQ(Sent(QStringLiteral("PROGRAM_OWNER")), 1);
    EXPECT_EQ(responder.messages().size(), 1);
}

TEST_F(ChainEditorTest, OpenWalksTheSelectedRulesUntilOneIsAlreadyOpen) {
    Rules({"R1", "R2", "R3"});
    server.onFragment(QStringLiteral("SELECT RULE_OWNER"))
        .returns(test::Columns(
                     {"RULE_OWNER", "RULE_NAME", "OWNER", "CHAIN_NAME", "CONDITION", "ACTION", "COMMENTS"}),
                 {{"SCOTT", "R", "SCOTT", "CH1", "TRUE", "START S1", ""}});
    TfrmJobRule* open =
        TfrmJobRule::Open(form.get(), QStringLiteral("SCOTT"), QStringLiteral("CH1"), QStringLiteral("R2"));
    ASSERT_TRUE(open);
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabRule);
    ASSERT_TRUE(w);
    w->lstRule->selectAll();
    QTest::keyClick(w->lstRule, Qt::Key_Return);
    QStringList titles;
    for (TfrmJobRule* r : main.area.findChildren<TfrmJobRule*>())
        titles << r->windowTitle();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"RULE - SCOTT.CH1.R1 @ ORCL", "RULE - SCOTT.CH1.R2 @ ORCL"}));
    EXPECT_FALSE(w->lstRule->Items(0)->isSelected());
    EXPECT_TRUE(w->lstRule->Items(1)->isSelected());
    EXPECT_TRUE(w->lstRule->Items(2)->isSelected());

    // New makes an empty rule of this chain.
    w->actNewExecute();
    bool fresh = false;
    for (TfrmJobRule* r : main.area.findChildren<TfrmJobRule*>())
        if (r->IsNew())
            fresh =
                r->txtChainName->text() == QLatin1String("CH1") && r->SchemaText() == QLatin1String("SCOTT");
    EXPECT_TRUE(fresh);
}

TEST_F(ChainEditorTest, NewAndOpenOnTheStepPageGiveStepEditors) {
    Steps({"S1"});
    server.onFragment(QStringLiteral("STEP_TYPE"))
        .returns(test::Columns({"OWNER", "CHAIN_NAME", "STEP_NAME", "CREDENTIAL_OWNER", "CREDENTIAL_NAME",
                                "DESTINATION", "SKIP", "PAUSE", "PAUSE_BEFORE", "RESTART_ON_RECOVERY",
                                "RESTART_ON_FAILURE", "STEP_TYPE", "PROGRAM_OWNER", "PROGRAM_NAME",
                                "EVENT_SCHEDULE_OWNER", "EVENT_SCHEDULE_NAME"}),
                 {{"SCOTT", "CH1", "S1", "", "", "", "FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "PROGRAM",
                   "SCOTT", "P1", "", ""}});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabStep);
    ASSERT_TRUE(w);
    w->lstStep->selectAll();
    w->actlstOpenExecute();
    w->actNewExecute();
    QStringList titles;
    for (TfrmJobStep* s : main.area.findChildren<TfrmJobStep*>())
        titles << s->windowTitle();
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"STEP - SCOTT.CH1.S1 @ ORCL", "STEP - 新規"}));
    EXPECT_TRUE(w->lstStep->selectedItems().isEmpty());
}

TEST_F(ChainEditorTest, TheCatalogOpensTheChainWhoseDeleteDropsItFromTheDefinitionPage) {
    Stored();
    qzo::app::RegisterPlanned();
    RegisterScheduler();
    qzo::app::TOpenRequest request;
    request.objectType = otChain;
    request.schema = QStringLiteral("SCOTT");
    request.objectName = QStringLiteral("CH1");
    auto* w = qobject_cast<TfrmJobChain*>(qzo::app::catalog().OpenObject(form.get(), request));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->LayoutKey(), QStringLiteral("JOBCHAIN"));
    EXPECT_EQ(w->mnuObject->title(), QStringLiteral("JOB CHAIN(&O)"));
    EXPECT_EQ(w->mnuObject->actions(),
              (QList<QAction*>{w->actNew, w->actlstOpen, w->actlstDelete, w->actlstChangeAttribute}));
    EXPECT_EQ(qzo::app::catalog().WindowKindFor(otChain).helpTopic, 52700);
    EXPECT_TRUE(w->actDeleteUpdate());
    qzo::test::ScriptedResponder responder;
    AnswerDelete(responder, true, mb::IDYES, QStringLiteral("チェーンを削除しますか？"));
    responder.answer(mb::IDOK);
    server.clearLog();
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_CHAIN(\r\n"
                                                    " chain_name  => 'SCOTT.CH1'\r\n"
                                                    ",force       => TRUE\r\n);\r\n END;")});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("チェーンが削除されました。"));
}

TEST_F(ChainEditorTest, LeavingAModifiedDefinitionAsksToCompileFirst) {
    Steps({"S1"});
    TfrmJobChain* w = OpenOn(&TfrmJobChain::tabDefine);
    ASSERT_TRUE(w);
    w->txtComment->setText(QStringLiteral("new"));
    EXPECT_FALSE(w->actRunUpdate());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDCANCEL);
    w->pagObject->setCurrentWidget(w->tabStep);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("new"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("情報が変更されています。コンパイルしますか？"));

    responder.answer(mb::IDYES);
    server.clearLog();
    w->pagObject->setCurrentWidget(w->tabStep);
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_TRUE(Changes().at(0).contains(QLatin1String(",VALUE     =>  'new'")));
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabStep);
    EXPECT_EQ(Captions(w->lstStep), QStringList{"S1"});
    EXPECT_TRUE(w->actRunUpdate());
}
