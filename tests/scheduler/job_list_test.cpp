// The job list window on the scripted server.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "app/catalog.h"
#include "app/catalog_plan.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/errors.h"
#include "job_window_fixture.h"
#include "scheduler/chain_run_dialog.h"
#include "scheduler/job_history.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler/scheduler_registration.h"
#include "support/dialog_responder.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
using qzo::scheduler::test::ClickHeader;
using qzo::scheduler::test::Columns;
using qzo::scheduler::test::ColumnTexts;
using qzo::scheduler::test::Headers;

namespace {

// In this and the other field lists below the object's name stands second. Named relies on that
// place, and the scripted rows follow the lists by position.
const QStringList kJobFields = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                                "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                                "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                                "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                                "STATE",          "COMMENTS"};
const QStringList kCredentialFields = {"OWNER",          "CREDENTIAL_NAME", "USERNAME", "DATABASE_ROLE",
                                       "WINDOWS_DOMAIN", "ENABLED",         "COMMENTS"};
const QStringList kJobClassFields = {"OWNER",   "JOB_CLASS_NAME", "RESOURCE_CONSUMER_GROUP",
                                     "SERVICE", "LOGGING_LEVEL",  "LOG_HISTORY",
                                     "COMMENTS"};
const QStringList kDBConnectFields = {"OWNER", "DESTINATION_NAME", "CONNECT_INFO",
                                      "AGENT", "ENABLED",          "COMMENTS"};
const QStringList kChainFields = {
    "OWNER",         "CHAIN_NAME",     "NUMBER_OF_RULES", "NUMBER_OF_STEPS", "EVALUATION_INTERVAL",
    "USER_RULE_SET", "RULE_SET_OWNER", "RULE_SET_NAME",   "ENABLED",         "COMMENTS"};

// A row whose values are the field names with "_V", the name second.
qzo::test::Row Named(const QStringList& fields, const QString& name,
                     const QMap<QString, QString>& values = {}) {
    // The name goes in by its place, so an entry for that field in the map has no effect. A field
    // missing from the map gets its own name with "_V", which shows where a cell's text came from.
    qzo::test::Row r;
    for (const QString& f : fields)
        r.push_back(f == fields[1] ? name : values.value(f, f + QStringLiteral("_V")));
    return r;
}

// BEGIN shares the first line with the call, and the END line follows after a line break. The
// statements are compared whole, so the breaks count as well.
QString Block(const QStringList& lines) {
    return QStringLiteral("BEGIN ") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n END;");
}

// Answers the next check-box question, ticking the boxes given; keeps its text.
std::function<int(QDialog*)> AnswerChecks(int result, QList<bool> ticks, QString* text, QStringList* boxes) {
    // The ticks are copied into the returned function, but the text and the box list are written
    // through pointers. Those two must live until the dialog has been answered.
    return [=](QDialog* d) {
        *text = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
        // The boxes are named Check0, Check1 and so on, and the first missing number ends the
        // search. A box beyond the given ticks is cleared, so an empty list clears them all.
        for (int i = 0;; ++i) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
            if (!box)
                break;
            *boxes << box->text();
            box->setChecked(ticks.value(i));
        }
        return result;
    };
}

}  // namespace

// Opens the job list on a scripted connection with three jobs and switches its tabs, with each
// answer in place before the window asks for it.
class JobListTest : public ConnectionTest {
protected:
    TfrmJobList* openList(const QString& version, int ver, int sid = 55) {
        answerServerFacts(version, sid, QStringLiteral("scott"));
        // The rows are out of name order, so sorting shows: the list must read CLEANUP, MY_JOB_1,
        // NIGHTLY. One job has no argument count and one has a program owner without a program
        // name.
        server->on(BuildJobSQL(sqlSelListJob, {}, ver))
            .returns(Columns(kJobFields),
                     {Named(kJobFields, "NIGHTLY", {{"NUMBER_OF_ARGUMENTS", ""}}),
                      Named(kJobFields, "MY_JOB_1", {{"PROGRAM_NAME", ""}}), Named(kJobFields, "CLEANUP")});
        TfrmObject* cw = open(QStringLiteral("scott"));
        // The scripted statement depends on the version, so a wrongly read version is caught here
        // and not as a missing answer later.
        EXPECT_EQ(cw->DBVerEx, ver);
        return TfrmJobList::Open(cw);
    }
    // Works on the list of the tab in front, and so also serves the chains and destinations.
    static void selectAll(TfrmJobList* w) {
        w->ActiveList()->clearSelection();
        for (int i = 0; i < w->ActiveList()->ItemCount(); ++i)
            w->ActiveList()->Items(i)->setSelected(true);
    }
    // The tab number is used both as the page index and as the distance from the first list
    // statement. The tabs, the pages and the statement numbers must therefore keep the same order.
    void showTab(TfrmJobList* w, TJobTab tab, const QStringList& fields, std::vector<qzo::test::Row> rows) {
        server->on(BuildJobSQL(sqlSelListJob + int(tab), {}, w->OwnerForm()->DBVerEx))
            .returns(Columns(fields), std::move(rows));
        // Changing the page reads its list, which is why the answer is scripted above.
        w->pagJobList->setCurrentIndex(int(tab));
    }
};

TEST_F(JobListTest, TabsAndJobColumnsFollowTheServerVersion) {
    const QStringList head = {"名前",           "タイプ",   "アクション", "引数の数",     "プログラム名",
                              "スケジュール名", "クラス名", "開始日",     "繰り返し間隔", "期限日"};
    const QStringList tail = {"使用可能", "自動削除", "状態", "コメント"};
    for (bool v112 : {false, true}) {
        SCOPED_TRACE(v112);
        // The two windows use different session ids, 60 and 61, so each gets a connection of its
        // own.
        TfrmJobList* w = v112 ? openList("11.2.0.1.0", 11020001, 60) : openList("10.2.0.5.0", 10020005, 61);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ジョブ情報 - scott @ ORCL"));
        // On the older server pages 4 to 7 are hidden but keep their index, so the numbers of the
        // other tabs hold for both versions.
        for (int i = 0; i < kJobTabCount; ++i)
            EXPECT_EQ(w->pagJobList->isTabVisible(i), v112 || !(i >= 4 && i <= 7)) << i;
        // The style column stands between the two halves and not at the end, so every caption
        // after it moves by one.
        EXPECT_EQ(Headers(w->lstJob()), head + (v112 ? QStringList{"スタイル"} : QStringList{}) + tail);
        auto job = server->lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS"));
        ASSERT_TRUE(job);
        EXPECT_EQ(job->bind("OWNER"), qzo::db::Value("SCOTT"));
        ASSERT_EQ(w->lstJob()->ItemCount(), 3);
        const QTreeWidgetItem* cleanup = w->lstJob()->Items(0);
        EXPECT_EQ(cleanup->text(0), "CLEANUP") << "sorted by name";
        EXPECT_EQ(cleanup->text(4), "PROGRAM_OWNER_V.PROGRAM_NAME_V");
        // Ten columns come first, so the enabled flag is at 10 without the style column and at 11
        // with it.
        EXPECT_EQ(cleanup->text(v112 ? 11 : 10), "ENABLED_V") << "every value under its own caption";
        // The scripted row does have a program owner. Joined without a check, the cell would show
        // the owner and a lone dot.
        EXPECT_EQ(w->lstJob()->Items(1)->text(4), "") << "no program: no owner either";
        EXPECT_EQ(w->lstJob()->Items(2)->text(3), "0") << "an empty count shows 0";
        delete w->parentWidget();
    }
}

TEST_F(JobListTest, JobsGoInInOneInsertionAndAShortAnswerNamesTheQuery) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    // Every insertion carries all three rows (the list's sort puts them back in one too).
    QList<int> insertions;
    QObject::connect(
        w->lstJob()->model(), &QAbstractItemModel::rowsInserted, w,
        [&insertions](const QModelIndex&, int first, int last) { insertions << last - first + 1; });
    w->Reload();
    EXPECT_FALSE(insertions.isEmpty());
    for (int rows : insertions)
        EXPECT_EQ(rows, 3);
    EXPECT_EQ(w->lstJob()->ItemCount(), 3);
    EXPECT_EQ(w->lstJob()->Items(0)->text(4), "PROGRAM_OWNER_V.PROGRAM_NAME_V");

    // The name is read by its place: an answer without it is an error naming
    // the query, and the list is left empty.
    const QString sql = BuildJobSQL(sqlSelListJob, {}, 19030000);
    // The answer lacks the name column on purpose, so reading the second field must fail.
    server->on(sql).returns(Columns({"OWNER"}), {{"SCOTT"}});
    // The error is caught by hand because its message is looked at: it has to carry the statement
    // that was sent.
    try {
        w->Reload();
        ADD_FAILURE() << "no error";
    } catch (const qzo::db::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(sql)) << e.what();
    }
    // The rows of the earlier reload must be gone too, so that old jobs do not pass for the
    // current state.
    EXPECT_EQ(w->lstJob()->ItemCount(), 0);
    delete w->parentWidget();
}

TEST_F(JobListTest, JobClassesAndCredentialsByVersion) {
    for (int ver : {11020004, qzo::app::release::kOracle12_1_0_2Ex}) {
        SCOPED_TRACE(ver);
        TfrmJobList* w = ver >= qzo::app::release::kOracle12_1_0_2Ex ? openList("12.1.0.2.0", ver, 62)
                                                                     : openList("11.2.0.4.0", ver, 63);
        ASSERT_TRUE(w);
        showTab(w, TJobTab::JobClass, kJobClassFields, {Named(kJobClassFields, "DEFAULT_JOB_CLASS")});
        auto cls = server->lastStatement(QStringLiteral("ALL_SCHEDULER_JOB_CLASSES"));
        ASSERT_TRUE(cls);
        EXPECT_EQ(cls->bind("OWNER"),
                  ver >= qzo::app::release::kOracle12_1_0_2Ex ? qzo::db::Value("SYS") : qzo::db::Value());
        showTab(w, TJobTab::Credentials, kCredentialFields, {Named(kCredentialFields, "CRED1")});
        const bool enabledColumn = ver >= qzo::app::release::kOracle12_1_0_2Ex;
        EXPECT_EQ(Headers(w->ActiveList()).contains("使用可能"), enabledColumn);
        // Without the enabled column the comments move into its place, so index 4 shows which of
        // the two fields was used.
        EXPECT_EQ(w->ActiveList()->Items(0)->text(4), enabledColumn ? "ENABLED_V" : "COMMENTS_V");
        selectAll(w);
        // The action follows the column: where a credential shows no enabled flag, it cannot be
        // enabled either, even with rows selected.
        EXPECT_EQ(w->actEnable->isEnabled(), enabledColumn);
        if (enabledColumn) {
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDYES);
            w->actEnableExecute();
            // Credentials have a package of their own here; the jobs further down are enabled
            // through DBMS_SCHEDULER.
            EXPECT_EQ(
                server->lastStatement(QStringLiteral("ENABLE_CREDENTIAL"))->sql,
                Block({"DBMS_CREDENTIAL.ENABLE_CREDENTIAL(", " credential_name => 'SCOTT.CRED1'", ");"}));
        }
        delete w->parentWidget();
    }
}

// A click on the header of a count sorts by its value, not by its digits, on
// the job tab (whose columns each reload builds again) as on the others.
TEST_F(JobListTest, CountColumnsSortAsNumbers) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    // As text these counts would sort 10, 2, 9, so the expected 2, 9, 10 cannot come about by
    // comparing digits.
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000))
        .returns(Columns(kJobFields), {Named(kJobFields, "A", {{"NUMBER_OF_ARGUMENTS", "10"}}),
                                       Named(kJobFields, "B", {{"NUMBER_OF_ARGUMENTS", "9"}}),
                                       Named(kJobFields, "C", {{"NUMBER_OF_ARGUMENTS", "2"}})});
    w->Reload();
    w->window()->show();
    w->parentWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    ClickHeader(w->lstJob(), 3);
    EXPECT_EQ(ColumnTexts(w->lstJob(), 3), QStringList({"2", "9", "10"}));
    // The reload builds the columns again, so both the chosen sort and the comparison by number
    // have to be put back.
    w->Reload();
    EXPECT_EQ(ColumnTexts(w->lstJob(), 3), QStringList({"2", "9", "10"})) << "after a reload";
    // The second click reverses the order. It would not if the reload had lost the column the list
    // was sorted by.
    ClickHeader(w->lstJob(), 3);
    EXPECT_EQ(ColumnTexts(w->lstJob(), 3), QStringList({"10", "9", "2"}));

    // Each pair would sort the other way as text: "100" before "20" and "11" before "3".
    showTab(w, TJobTab::Chain, kChainFields,
            {Named(kChainFields, "X", {{"NUMBER_OF_RULES", "100"}, {"NUMBER_OF_STEPS", "3"}}),
             Named(kChainFields, "Y", {{"NUMBER_OF_RULES", "20"}, {"NUMBER_OF_STEPS", "11"}})});
    ClickHeader(w->ActiveList(), 1);
    EXPECT_EQ(ColumnTexts(w->ActiveList(), 1), QStringList({"20", "100"}));
    ClickHeader(w->ActiveList(), 2);
    EXPECT_EQ(ColumnTexts(w->ActiveList(), 2), QStringList({"3", "11"}));
    delete w->parentWidget();
}

TEST_F(JobListTest, FindFoldsOnlyAsciiLetters) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    struct Case {
        QString text;
        QStringList names;
    };
    // The search text may stand anywhere in the name and in either case, so "job" finds MY_JOB_1.
    // The full-width form of the same letters finds nothing, and an empty text brings all jobs
    // back.
    const Case cases[] = {{"job", {"MY_JOB_1"}}, {"ｊｏｂ", {}}, {"", {"CLEANUP", "MY_JOB_1", "NIGHTLY"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        w->txtFind->setText(c.text);
        QTest::keyClick(w->txtFind, Qt::Key_Return);
        QStringList names;
        for (int i = 0; i < w->lstJob()->ItemCount(); ++i)
            names << w->lstJob()->Items(i)->text(0);
        EXPECT_EQ(names, c.names);
    }
    // Full-width letters still match themselves; it is just their upper and lower case that are
    // not treated as equal.
    EXPECT_TRUE(JobNameMatches(QStringLiteral("ＪＯＢ"), QStringLiteral("ＪＯＢ")));
    EXPECT_FALSE(JobNameMatches(QStringLiteral("ＪＯＢ"), QStringLiteral("ｊｏｂ")));
    delete w->parentWidget();
}

TEST_F(JobListTest, ThreeJobsDroppedRunStoppedEnabledDisabledInOneStatementEach) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    // The names follow the order of the sorted list and not the order in which the server sent the
    // rows.
    const QString names = "'SCOTT.CLEANUP, SCOTT.MY_JOB_1, SCOTT.NIGHTLY'";
    // Runs one action over all three jobs. The lines hold the complete call; left empty, as for
    // the run, the check is limited to one statement with all three names in it.
    struct Case {
        void (TfrmJobList::*act)();
        QString question;
        QStringList boxes;
        QList<bool> ticks;
        QString head;
        QStringList lines;
    };
    const Case cases[] = {
        {&TfrmJobList::actDeleteExecute,
         "オブジェクトを削除しますか？",
         {"FORCE オプション", "DEFER オプション"},
         {true, true},
         "DROP_JOB",
         {"DBMS_SCHEDULER.DROP_JOB(", " job_name          => " + names, ",force             => TRUE",
          ",defer             => TRUE", ");"}},
        {&TfrmJobList::actRunExecute,
         "ジョブを実行しますか？",
         {"USE CURRENT SESSION オプション"},
         {false},
         "RUN_JOB",
         {}},
        {&TfrmJobList::actStopExecute,
         "ジョブを停止しますか？",
         {"FORCE オプション"},
         {true},
         "STOP_JOB",
         {"DBMS_SCHEDULER.STOP_JOB(", " job_name          => " + names, ",force             => TRUE", ");"}},
        {&TfrmJobList::actDisableExecute,
         "オブジェクトを使用不可にしますか？",
         {"FORCE オプション"},
         {false},
         "DISABLE",
         {"DBMS_SCHEDULER.DISABLE(", " name             => " + names, ");"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        // Each action reads the list again, so the rows selected for the case before no longer
        // exist.
        selectAll(w);
        QString text;
        QStringList boxes;
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerChecks(mb::IDYES, c.ticks, &text, &boxes));
        // A delete also reports its success in a message, which needs an answer of its own after
        // the question.
        if (c.act == &TfrmJobList::actDeleteExecute)
            responder.answer(mb::IDOK);
        server->clearLog();
        (w->*c.act)();
        EXPECT_EQ(text, c.question);
        EXPECT_EQ(boxes, c.boxes);
        // Three names in one call and not three calls: a second statement would fail the count.
        const QStringList sent = server->statements().filter(c.head);
        ASSERT_EQ(sent.size(), 1);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(sent[0], Block(c.lines));
        }
        EXPECT_TRUE(sent[0].contains(names));
        EXPECT_TRUE(server->lastStatement(QStringLiteral("ALL_SCHEDULER_JOBS"))) << "reloaded";
    }
    // Enable asks a plain question.
    selectAll(w);
    // There is no option to tick when enabling, so the question is a plain message box and takes a
    // plain answer.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->actEnableExecute();
    EXPECT_EQ(responder.messages().value(0).text, QStringLiteral("オブジェクトを使用可能にしますか？"));
    EXPECT_EQ(server->lastStatement(QStringLiteral("DBMS_SCHEDULER.ENABLE("))->sql,
              Block({"DBMS_SCHEDULER.ENABLE(", " name             => " + names, ");"}));
    delete w->parentWidget();
}

// A package call commits the session's open work with it: the user is asked
// first (No by default), and No sends nothing.
TEST_F(JobListTest, CallsThatCommitAskAboutOpenWorkFirst) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    // The connection learns about open work from the server, so the server has to report it before
    // InTransaction can be true.
    server->setReportsTransactions(true);
    // Lets the scripted call end the transaction, as the commit inside the real package would.
    server->onFragment("DBMS_SCHEDULER.ENABLE(").leavesTransaction(false);
    qzo::db::Connection* conn = w->OwnerForm()->dbsMain();
    // Ordinary work by the user on the same session. It is what the commit would make final.
    conn->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    ASSERT_TRUE(conn->InTransaction());
    const QString names = "'SCOTT.CLEANUP, SCOTT.MY_JOB_1, SCOTT.NIGHTLY'";
    {
        selectAll(w);
        qzo::test::ScriptedResponder responder;
        // Yes to enabling the jobs, then No to committing the open work.
        responder.answer(mb::IDYES).answer(mb::IDNO);
        server->clearLog();
        w->actEnableExecute();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(
            responder.messages()[1].text,
            QStringLiteral("コミットされていない変更があります。オブジェクトの有効化はCOMMITを実行するため、"
                           "その変更も確定されます。続行しますか？"));
        // The second button is No, so a hasty Enter does not commit the user's changes.
        EXPECT_EQ(responder.messages()[1].flags, unsigned(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2));
        // Nothing at all may go out after the No: no package call, no commit and no rollback.
        EXPECT_EQ(server->sequence(), QStringList());
        EXPECT_TRUE(conn->InTransaction());
    }
    selectAll(w);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDYES);
    server->clearLog();
    w->actEnableExecute();
    // Agreeing leads to the same single call as without open work.
    EXPECT_EQ(server->sequence().filter("DBMS_SCHEDULER"),
              QStringList{Block({"DBMS_SCHEDULER.ENABLE(", " name             => " + names, ");"})});
    EXPECT_FALSE(conn->InTransaction()) << "the call committed";
    // Nothing open now: the next call asks only its own question.
    selectAll(w);
    // The transaction has ended, so one answer is enough. A second question would raise the
    // message count checked below.
    qzo::test::ScriptedResponder next;
    next.answer(mb::IDYES);
    server->clearLog();
    w->actEnableExecute();
    EXPECT_EQ(next.messages().size(), 1);
    EXPECT_EQ(server->sequence().filter("DBMS_SCHEDULER").size(), 1);
    delete w->parentWidget();
}

// A call given several names stops at the first one the server refuses, after
// the names before it were done and committed: the list shows what the call
// left, and the refusal still reaches the user.
TEST_F(JobListTest, ACallRefusedMidwayListsWhatItLeft) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    const int ver = w->OwnerForm()->DBVerEx;
    // The three actions that can end halfway through their names. They share the same answers and
    // the same expected rest.
    const struct {
        void (TfrmJobList::*act)();
        const char* head;
    } cases[] = {
        {&TfrmJobList::actDeleteExecute, "DBMS_SCHEDULER.DROP_JOB("},
        {&TfrmJobList::actStopExecute, "DBMS_SCHEDULER.STOP_JOB("},
        {&TfrmJobList::actDisableExecute, "DBMS_SCHEDULER.DISABLE("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        // Puts the full list back, because the round before left the answer with two jobs.
        server->on(BuildJobSQL(sqlSelListJob, {}, ver))
            .returns(Columns(kJobFields), {Named(kJobFields, "CLEANUP"), Named(kJobFields, "MY_JOB_1"),
                                           Named(kJobFields, "NIGHTLY")});
        w->Reload();
        ASSERT_EQ(w->lstJob()->ItemCount(), 3);
        selectAll(w);
        // CLEANUP went through before MY_JOB_1 was refused.
        server->on(BuildJobSQL(sqlSelListJob, {}, ver))
            .returns(Columns(kJobFields),
                     {Named(kJobFields, "MY_JOB_1", {{"STATE", "RUNNING"}}), Named(kJobFields, "NIGHTLY")});
        // The refusal hangs on the start of the call, so it holds for whatever names and options
        // follow.
        server->onFragment(QString::fromLatin1(c.head))
            .fails(27478, QStringLiteral("ORA-27478: job \"SCOTT\".\"MY_JOB_1\" is running"));
        QString text;
        QStringList boxes;
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerChecks(mb::IDYES, {}, &text, &boxes));
        // Called directly, so the server's error can be caught here; Qt does not carry exceptions
        // through signals. The list must have been read again before the error leaves.
        EXPECT_THROW((w->*c.act)(), qzo::db::EOracleError);
        EXPECT_EQ(ColumnTexts(w->lstJob(), 0), (QStringList{"MY_JOB_1", "NIGHTLY"}));
        EXPECT_TRUE(responder.messages().isEmpty()) << "no word of success";
    }
    delete w->parentWidget();
}

TEST_F(JobListTest, DestinationsDropAfterAPlainQuestionAndNoRunsNothing) {
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    // A destination has no options for its removal, so its question comes as a message box without
    // check boxes.
    showTab(w, TJobTab::DBConnect, kDBConnectFields, {Named(kDBConnectFields, "REMOTE1")});
    ASSERT_EQ(w->ActiveList()->ItemCount(), 1);
    selectAll(w);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        server->clearLog();
        w->actDeleteExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        // No is the default button, as a dropped destination cannot be brought back by the list.
        EXPECT_EQ(responder.messages()[0].flags, unsigned(mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2));
        EXPECT_TRUE(server->statements().filter("DROP_DATABASE_DESTINATION").isEmpty());
    }
    // The No above left the row selected, so the second try needs no new selection.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(responder.messages().value(1).text, QStringLiteral("オブジェクトが削除されました。"));
    EXPECT_EQ(server->statements().filter("DROP_DATABASE_DESTINATION").size(), 1);
    EXPECT_TRUE(server->lastStatement("DROP_DATABASE_DESTINATION")->sql.contains("'SCOTT.REMOTE1'"));
    delete w->parentWidget();
}

TEST_F(JobListTest, EditorsComeThroughTheCatalogAndAnOpenOneStopsTheWalk) {
    qzo::app::CatalogSnapshot snapshot;
    // Filled by the opener below, which keeps a reference to it. It must stay alive for as long as
    // that opener can be called.
    QList<qzo::app::TOpenRequest> opened;
    qzo::app::TWindowKind job;
    job.name = QStringLiteral("TfrmJob");
    job.objectTypes = {97};
    // Plays the part of the job editor. The request is recorded before the exception, so the
    // refused one counts too; MY_JOB_1 stands for a job whose editor is already open.
    job.open = [&](TqzDBForm*, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened << r;
        if (r.objectName == "MY_JOB_1")
            throw qzo::platform::EAbort();
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(job));
    TfrmJobList* w = openList("19.3.0.0.0", 19030000);
    ASSERT_TRUE(w);
    selectAll(w);
    // EAbort is passed on to the caller, and NIGHTLY, the third row, is not asked for any more.
    EXPECT_THROW(w->actOpenExecute(), qzo::platform::EAbort);
    ASSERT_EQ(opened.size(), 2) << "the walk ends at the open editor";
    EXPECT_EQ(opened[0].objectName, "CLEANUP");
    EXPECT_EQ(opened[0].schema, "SCOTT") << "the login name as the dictionary keeps it";
    // A row loses its selection once its editor was handled, which leaves exactly the rest of the
    // walk selected.
    EXPECT_FALSE(w->lstJob()->Items(0)->isSelected());
    EXPECT_TRUE(w->lstJob()->Items(1)->isSelected()) << "the row of the open editor stays selected";
    EXPECT_TRUE(w->lstJob()->Items(2)->isSelected());
    // A new job goes through the same opener, marked as new and without a name.
    w->actNewExecute();
    EXPECT_TRUE(opened.last().newObject);
    EXPECT_EQ(opened.last().objectName, "");

    // Each chain goes through the run dialog: Yes runs it as chosen, No goes on,
    // Cancel ends the walk; the list is read again.
    showTab(w, TJobTab::Chain, kChainFields,
            {Named(kChainFields, "CH1"), Named(kChainFields, "CH2"), Named(kChainFields, "CH3"),
             Named(kChainFields, "CH4")});
    ASSERT_EQ(w->ActiveList()->ItemCount(), 4);
    EXPECT_EQ(w->ActiveList()->Items(0)->text(5), "RULE_SET_OWNER_V.RULE_SET_NAME_V");
    selectAll(w);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    QStringList asked;
    // Makes an answer for one dialog: it notes the chain asked about, fills in a job name and ends
    // the dialog with the given result.
    const auto answer = [&](int result) {
        return [&asked, result](TfrmJobRunMsg* d) {
            asked << d->L_sOwnerName + "." + d->L_sChainName;
            d->txtJobName->setText("RUN1");
            return result;
        };
    };
    // Four chains are selected but three answers are enough: the Cancel at CH3 ends the walk, so
    // CH4 is not asked about.
    responder.answerDialogOf<TfrmJobRunMsg>(answer(mb::IDYES));
    responder.answerDialogOf<TfrmJobRunMsg>(answer(mb::IDNO));
    responder.answerDialogOf<TfrmJobRunMsg>(answer(mb::IDCANCEL));
    w->actRunExecute();
    EXPECT_EQ(asked, (QStringList{"SCOTT.CH1", "SCOTT.CH2", "SCOTT.CH3"}));
    // CH1 alone was confirmed, so there is one call. With no start steps chosen the parameter is
    // still written, as NULL.
    EXPECT_EQ(server->statements().filter("RUN_CHAIN"),
              QStringList{Block({"DBMS_SCHEDULER.RUN_CHAIN(", " CHAIN_NAME      => 'SCOTT.CH1'",
                                 ",START_STEPS     => NULL", ",JOB_NAME        => 'RUN1'", ");"})});
    EXPECT_TRUE(server->lastStatement(QStringLiteral("ALL_SCHEDULER_CHAINS"))) << "reloaded";
    delete w->parentWidget();
}

TEST_F(JobListTest, Register_OpensTheListOnceAndItsHistory) {
    qzo::app::CatalogSnapshot snapshot;
    // The planned entries go in first and the scheduler's after them; Built is then expected to be
    // true for the window and the command.
    qzo::app::RegisterPlanned();
    RegisterScheduler();
    const qzo::app::Catalog& c = qzo::app::catalog();
    EXPECT_TRUE(c.WindowKind(QStringLiteral("TfrmJobList")).Built());
    EXPECT_TRUE(c.Command(QStringLiteral("actAdminJob")).Built());
    // Without a connection window there is no server to list jobs from, so the command is
    // disabled.
    EXPECT_FALSE(c.Command(QStringLiteral("actAdminJob")).EnabledFor(nullptr));
    answerServerFacts("19.3.0.0.0", 55, QStringLiteral("scott"));
    TfrmObject* cw = open(QStringLiteral("scott"));
    c.RunCommand(QStringLiteral("actAdminJob"), cw);
    // The same command on the same connection: it must find the window from the first run and not
    // open another.
    c.RunCommand(QStringLiteral("actAdminJob"), cw);
    int lists = 0, histories = 0;
    TfrmJobList* w = nullptr;
    for (QMdiSubWindow* child : host->area.subWindowList()) {
        if (auto* l = qobject_cast<TfrmJobList*>(child->widget()))
            ++lists, w = l;
    }
    EXPECT_EQ(lists, 1) << "the second run brings the first up";
    ASSERT_TRUE(w);
    // Triggered twice for the same reason, since the history too is kept to one window per
    // connection.
    w->actShowHist->trigger();
    w->actShowHist->trigger();
    for (QMdiSubWindow* child : host->area.subWindowList())
        if (qobject_cast<TfrmJobHistory*>(child->widget()))
            ++histories;
    EXPECT_EQ(histories, 1);
}
