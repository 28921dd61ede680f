// The object actions of a connected window on the scripted server: editor
// dispatch, open and new, run and recompile, delete with its retry passes, copy
// and paste, grant output.

#include "app/server_release.h"
#include "connection_fixture.h"
#include "support/esc_when_held.h"

#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/services.h"
#include "connection/copied_objects.h"
#include "connection/object_actions.h"
#include "connection/object_actions_sql.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::connection::TObjectNavigator;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
using qzo::app::TOpenRequest;
using qzo::app::TWindowKind;

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads sit in the namespace of
// the Qt types themselves. In another namespace a failed EXPECT_EQ would fall back on GoogleTest's
// generic printing. The quotes make leading and trailing blanks of a string visible.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// The elements are joined without quotes, so an empty list and a list holding one empty string
// both print as nothing.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

// A check-box dialog answered: the boxes named ticked, their captions recorded.
std::function<int(QDialog*)> answerChecks(int result, QStringList* captions, const QStringList& ticked = {}) {
    // The lambda copies its captures. The ticked captions may therefore be a temporary, but
    // captions is copied as a pointer, so the list behind it has to live until the dialog has been
    // answered.
    return [=](QDialog* d) {
        for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
            if (captions)
                *captions << box->text();
            // A box whose caption is not listed is cleared, not left alone. With the default empty
            // list, a tick the dialog took from an option such as G_Option.DelErr is removed
            // before the answer is given.
            box->setChecked(ticked.contains(box->text()));
        }
        return result;
    };
}

// An input prompt answered with a value (and check boxes ticked or not).
std::function<int(QDialog*)> answerInput(const QString& value, QStringList* prompts = nullptr,
                                         QList<bool> checks = {}) {
    // The children are looked up by object name: Prompt, Edit, Check0, Check1 and so on. One that
    // is missing is skipped silently, so a test that depends on the prompt being shown has to
    // compare the recorded prompts.
    return [=](QDialog* d) {
        if (prompts)
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Prompt")))
                *prompts << label->text();
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit")))
            edit->setText(value);
        // The position in the list selects the box: {false, true} clears Check0 and ticks Check1.
        // Boxes beyond the end of the list keep the state the dialog gave them.
        for (int i = 0; i < checks.size(); ++i)
            if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i)))
                box->setChecked(checks[i]);
        return int(QDialog::Accepted);
    };
}

}  // namespace

// The base for the tests of the object list: a connected window whose list is filled by hand
// through add(), a scripted server whose statements are read back with ran(), and an Esc key
// replaced by a counter. A test sets up the list and the server's answers, triggers an action and
// then compares statements, messages and what is left selected.
class ActionsTest : public ConnectionTest {
protected:
    // The base SetUp has to run first, as open() needs what it prepares. The Esc poll in place is
    // saved before it is replaced, so that TearDown can put it back.
    void SetUp() override {
        ConnectionTest::SetUp();
        cw = open();
        ASSERT_NE(cw, nullptr);
        m_savedPoll = TObjectNavigator::EscapePoll();
        // Esc counts as pressed at exactly one poll, the one whose number equals m_escAt. With
        // m_escAt = 2 the first poll answers false, the second true and the third false again.
        TObjectNavigator::EscapePoll() = [this] { return ++m_polls == m_escAt; };
        // Four columns are set up in the order add() fills them: name, owner, type, status. Tests
        // read the name from column 0 and the invalid mark from column 3.
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(4);
        cw->lstObject->setHeaderLabels({"名前", "所有者", "タイプ", "状態"});
    }
    // The replacement poll captures this fixture, so it must be gone before the fixture is. The
    // copied objects are shared state too and would otherwise be offered for pasting in the next
    // test.
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        CopiedObjects().clear();
        ConnectionTest::TearDown();
    }

    // Adds a row as the actions expect it: the type code goes into the data of column 0 under
    // Qt::UserRole + 1, while column 2 only shows the type's name. Rows are selected unless told
    // otherwise, and the list owns the returned item.
    QTreeWidgetItem* add(const QString& name, int code, const QString& schema = QStringLiteral("SCOTT"),
                         const QString& status = QStringLiteral(" "), bool selected = true) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, schema, GetObjectTypeName(code), status});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(selected);
        return item;
    }
    // Names come in list order, from the top-level rows. With selectedOnly this shows which
    // entries an action has not finished, since handled ones are deselected or removed.
    QStringList names(bool selectedOnly) const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            if (!selectedOnly || cw->lstObject->topLevelItem(i)->isSelected())
                out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }
    // Returns the logged statements that begin with head, in the order they were sent. The
    // comparison is case-sensitive and counts from the last clearLog(), which tests use to look at
    // a second run on its own.
    QStringList ran(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    // Answers the status query with the same single row for whatever object is asked about. A test
    // that needs different answers per object adds a conditional rule of its own.
    void statusRows(const QString& status) {
        server->on(QString::fromLatin1(qzo::connection::kSqlObjectStatus))
            .returns({{"STATUS", FieldType::Varchar2}}, {{status}});
    }

    TfrmObject* cw = nullptr;
    // Counts the polls since the start of the test or the last reset. A test that triggers several
    // actions sets it back to 0, because the comparison is for equality and a count already past
    // m_escAt would not match again.
    int m_polls = 0;
    // The count starts at 0 and goes up before it is compared, so -1 stands for a run without Esc.
    int m_escAt = -1;
    std::function<bool()> m_savedPoll;
};

// ---------------------------------------------------------------------------
// Dispatch

class DispatchTest : public ActionsTest {
protected:
    // Registers an invented table editor that records its requests, and a synonym window that is
    // merely planned. Two object names steer the fake: OPEN leaves through Abort() and BROKEN
    // throws a database error; other names give back the editor widget.
    void SetUp() override {
        ActionsTest::SetUp();
        TWindowKind table;
        table.name = QStringLiteral("TfrmTestTable");
        table.objectTypes = {otTable};
        table.open = [this](TqzDBForm* form, const TOpenRequest& r) -> QWidget* {
            EXPECT_EQ(form, cw);
            // The request is recorded before the special names are looked at, so requests also
            // counts the attempts that end in an abort or an error.
            requests << r;
            if (r.objectName == QLatin1String("OPEN"))
                qzo::platform::Abort();  // brought to the front
            if (r.objectName == QLatin1String("BROKEN"))
                throw qzo::db::DbError(QStringLiteral("ORA-00942: table or view does not exist"));
            return &editor;
        };
        // Writes a recognisable one-line script. The new schema and name win over the source's
        // when they are set: SCOTT.EMP with the new name EMP2 gives CREATE TABLE SCOTT.EMP2. The
        // suffix " -- idx" shows whether indexes were asked for.
        table.getScript = [](TqzDBForm*, const qzo::app::TScriptRequest& r) {
            if (r.objectName == QLatin1String("BROKEN"))
                throw qzo::db::DbError(QStringLiteral("ORA-00942"));
            return QStringLiteral("CREATE TABLE %1.%2 (ID NUMBER)%3\r\n/")
                .arg(r.newSchema.isEmpty() ? r.schema : r.newSchema,
                     r.newObjectName.isEmpty() ? r.objectName : r.newObjectName,
                     r.includeIndexes ? QStringLiteral(" -- idx") : QString());
        };
        qzo::app::catalog().AddWindowKind(table);
        qzo::app::catalog().AddPlannedWindowKind(QStringLiteral("TfrmSynonym"), {otSynonym},
                                                 QStringLiteral("シノニム"));
    }
    // As a member it is constructed with the fixture, ahead of SetUp, and so is taken before the
    // test window kinds are added to the catalog.
    qzo::app::CatalogSnapshot snapshot;
    QList<TOpenRequest> requests;
    // The address of this widget is what the fake editor returns. Tests compare the pointer to see
    // that OpenObject passes the editor's result through.
    QWidget editor;
};

// Calls OpenObject directly, without the list, and looks at both what reaches the editor and what
// comes back. A null result has two meanings, told apart by the messages: quiet when there is
// nothing to report, with a box when opening failed.
TEST_F(DispatchTest, OpenObject_RoutesByCodeAndReportsWhatCannotOpen) {
    qzo::test::ScriptedResponder responder;
    EXPECT_EQ(cw->OpenObject(otTable, "HR", "EMP", omData, true, 50), &editor);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].objectType, otTable);
    EXPECT_EQ(requests[0].schema, "HR");
    EXPECT_EQ(requests[0].objectName, "EMP");
    EXPECT_EQ(requests[0].openMode, int(omData));
    EXPECT_EQ(requests[0].defTopRecord, 50);
    EXPECT_FALSE(requests[0].showRefObject);  // only a synonym opens its target
    EXPECT_FALSE(requests[0].newObject);

    // a partition opens its table; without "." a new table
    EXPECT_EQ(cw->OpenObject(otTablePartition, "HR", "SALES.P1", omDefine, false, 0), &editor);
    // The text from the dot on is cut off, so SALES.P1 is requested as the table SALES, with the
    // code changed from partition to table.
    EXPECT_EQ(requests.last().objectName, "SALES");
    EXPECT_EQ(requests.last().objectType, otTable);
    cw->OpenObject(otTablePartition, "HR", "SALES", omDefine, false, 0);
    EXPECT_TRUE(requests.last().newObject);

    // already open: brought up quietly; a code nobody edits: nothing
    EXPECT_EQ(cw->OpenObject(otTable, "HR", "OPEN", omDefine, false, 0), nullptr);
    EXPECT_EQ(cw->OpenObject(999, "HR", "X", omDefine, false, 0), nullptr);
    // Checked before the failing calls follow, so it covers the successful opens, the aborted one
    // and the unknown code 999 together.
    EXPECT_TRUE(responder.messages().isEmpty());

    // a failing editor and one not built yet say so
    responder.answer(mb::IDOK).answer(mb::IDOK);
    // The database error does not escape OpenObject: it becomes a message box with the server's
    // text, and the caller gets null.
    EXPECT_EQ(cw->OpenObject(otTable, "HR", "BROKEN", omDefine, false, 0), nullptr);
    EXPECT_EQ(cw->OpenObject(otSynonym, "HR", "S", omDefine, true, 0), nullptr);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[0].text.contains("ORA-00942"));
    EXPECT_TRUE(responder.messages()[1].text.contains("TfrmSynonym"));
}

// One buffer collects all the calls, so the single comparison at the end also proves that the
// failing table and the five codes after it added nothing.
TEST_F(DispatchTest, OutputScript_WritesTheBuildersTextAndSwallowsItsFailures) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The script options are global. Index is switched on to see it reach the builder as
    // includeIndexes, and switched off again for the tests that follow.
    G_ScriptOption.Index = true;
    cw->OutputScript(otTable, "HR", "EMP", &buffer, "", "");
    cw->OutputScript(otTable, "HR", "BROKEN", &buffer, "", "");
    for (int code :
         std::initializer_list<int>{otJavaClass, otJavaResource, otTablePartition, otIndexPartition, 999})
        cw->OutputScript(code, "HR", "EMP", &buffer, "", "");
    EXPECT_EQ(QString::fromUtf8(buffer.data()), "CREATE TABLE HR.EMP (ID NUMBER) -- idx\r\n/");
    G_ScriptOption.Index = false;

    // A kind that is merely planned is treated differently from a builder that fails: it raises a
    // message naming the window, where the database error above passed without one.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->OutputScript(otSynonym, "HR", "S", &buffer, "", "");
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("TfrmSynonym"));
}

// Runs three actions over one list. The requests add up across them: one from the new table, two
// from the define action, then one more before Esc.
TEST_F(DispatchTest, NewAndOpenActionsWalkTheSelection) {
    cw->Action("actNewTable")->trigger();  // nothing selected: still a new editor
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].schema, "SCOTT");
    EXPECT_TRUE(requests[0].newObject);

    add("EMP", otTable);
    add("C1", otJavaClass);
    add("DEPT", otTable);
    // The default mode is set to differ from the one the define action asks for. The requests show
    // omDefine there, and omSource later, when actOpen follows the option.
    G_Option.OpenMode = omSource;
    const int defBefore = host->defMessages;
    cw->Action("actOpenDefine")->trigger();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].objectName, "EMP");
    EXPECT_EQ(requests[2].objectName, "DEPT");
    EXPECT_EQ(requests[2].openMode, int(omDefine));
    EXPECT_TRUE(names(true).isEmpty());  // the JAVA CLASS entry deselected too
    EXPECT_GT(host->defMessages, defBefore);
    // The closing status counts all three entries as visited, including the JAVA CLASS one that
    // led to no request.
    EXPECT_EQ(host->statusLog.last(), qzo::connection::NavigatorLoopMessage(3, 3));

    // Esc at the second entry: the rest stays selected
    for (int i = 0; i < 3; ++i)
        cw->lstObject->topLevelItem(i)->setSelected(true);
    // The earlier walk has used up polls, so the count restarts here. Poll 1 lets EMP open, poll 2
    // reports Esc, and C1 and DEPT are left selected.
    m_polls = 0;
    m_escAt = 2;
    cw->Action("actOpen")->trigger();
    EXPECT_EQ(requests.size(), 4);
    EXPECT_EQ(requests.last().openMode, int(omSource));
    EXPECT_EQ(names(true), QStringList({"C1", "DEPT"}));
    // The override cursor must be taken back on the Esc path too, or the application would keep
    // showing it after the action ended.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Covers the three ways out of the row limit prompt. The number goes into the request, and with
// the box ticked it also becomes the new default, provided something was typed.
TEST_F(DispatchTest, RowLimitPrompt_CancelEmptyAndDefault) {
    add("EMP", otTable);
    G_Option.DefTopRecord = 100;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(int(QDialog::Rejected));
    cw->Action("actOpenDataTop")->trigger();
    EXPECT_TRUE(requests.isEmpty());
    // A cancelled prompt leaves the entry selected, which is why the next trigger finds it without
    // selecting it again.
    EXPECT_EQ(names(true), QStringList({"EMP"}));

    QStringList prompts;
    // An empty value is accepted and sent as 0 rows, yet the ticked box does not turn that into
    // the default, which stays at 100.
    responder.answerDialog(answerInput("", &prompts, {true}));
    cw->Action("actOpenDataTop")->trigger();
    EXPECT_EQ(prompts, QStringList({"レコード件数"}));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].defTopRecord, 0);
    EXPECT_EQ(requests[0].openMode, int(omData));
    EXPECT_EQ(G_Option.DefTopRecord, 100);  // an empty value is no default

    // The successful open before this deselected the entry, so it is selected again for the third
    // run.
    cw->lstObject->topLevelItem(0)->setSelected(true);
    responder.answerDialog(answerInput("500", nullptr, {true}));
    cw->Action("actOpenDataTop")->trigger();
    EXPECT_EQ(requests.last().defTopRecord, 500);
    EXPECT_EQ(G_Option.DefTopRecord, 500);
}

// ---------------------------------------------------------------------------
// Run and recompile

TEST_F(ActionsTest, Exec_HandsObjectTypesAndTheirBodiesToTheRunnerForTheirMethods) {
    // Four kinds side by side: the view and the trigger are passed over, while the type and its
    // body each reach the runner under their own code, 55 and 56.
    add("V", otView);
    add("SHAPE", otType);
    add("SHAPE", otTypeBody);
    add("TRG", otTrigger);
    qzo::app::CatalogSnapshot snapshot;
    QStringList started;
    qzo::app::catalog().Provide<qzo::app::SvcExecProc>(
        [&](TqzDBForm*, const QString& s, const QString& n, int code) {
            started << s + "." + n + ":" + QString::number(code);
        });
    cw->Action("actExec")->trigger();
    EXPECT_EQ(started, QStringList({"SCOTT.SHAPE:55", "SCOTT.SHAPE:56"}));
}

// The same action with and without a registered runner. With it, the function is handed over and
// the view is skipped; without it, the user gets a message naming the service.
TEST_F(ActionsTest, Exec_HandsProceduresToTheRunnerAndFailsLoudlyWithoutIt) {
    add("V", otView);
    add("F", otFunction);
    {
        qzo::app::CatalogSnapshot snapshot;
        QStringList started;
        qzo::app::catalog().Provide<qzo::app::SvcExecProc>(
            [&](TqzDBForm*, const QString& s, const QString& n, int code) {
                started << s + "." + n + ":" + QString::number(code);
            });
        cw->Action("actExec")->trigger();
        EXPECT_EQ(started, QStringList({"SCOTT.F:52"}));
    }
    // Makes sure no runner is registered for the second half, whatever the catalog holds once the
    // block above has ended.
    qzo::app::catalog().Withdraw<qzo::app::SvcExecProc>();
    // The first run deselected both rows. F, at row 1, is selected again, so that its staying
    // selected can be told from a row that was not handled.
    cw->lstObject->topLevelItem(1)->setSelected(true);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->Action("actExec")->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("ExecProc"));
    EXPECT_EQ(names(true), QStringList({"F"}));  // the entry being handled stays selected
}

// Follows three marked objects through one run. V is found VALID, so its mark goes and no ALTER is
// sent; PB is INVALID and is compiled; TR is INVALID but has no statement on this release. That
// leaves a single ALTER.
TEST_F(ActionsTest, Compile_RunsTheStatementOfInvalidObjectsAndRefreshesTheirMark) {
    cw->DBVer = qzo::app::release::kOracle7_2;
    add("V", otView, "SCOTT", "*");
    add("PB", otPackageBody, "SCOTT", "*");
    add("TR", otTrigger, "SCOTT", "*");
    // the marks as they stand at each status query
    QStringList marks;
    // The list is reloaded before the action returns, so the marks can't be read afterwards. They
    // are copied at each status query, and the last copy is the one compared.
    const auto snapshot = [&] {
        QStringList now;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            now << cw->lstObject->topLevelItem(i)->text(0) + "=" + cw->lstObject->topLevelItem(i)->text(3);
        marks = now;
    };
    statusRows("INVALID");  // PB stays invalid, TR has no statement on this release
    // Adds an answer for V alone, recognised by the bound NAME. For PB and TR the condition
    // returns false and the INVALID row set above applies. The condition also takes the copy of
    // the marks, which is why it does so before it looks at the binds.
    server->on(QString::fromLatin1(qzo::connection::kSqlObjectStatus))
        .when([&](const qzo::test::Call& c) {
            snapshot();
            for (const auto& b : c.binds)
                if (b.name == QLatin1String("NAME"))
                    return !b.values.empty() && b.values[0] == qzo::db::Value(QStringLiteral("V"));
            return false;
        })
        .returns({{"STATUS", FieldType::Varchar2}}, {{"VALID"}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    cw->Action("actCompile")->trigger();
    EXPECT_EQ(ran("ALTER"), QStringList({"ALTER PACKAGE SCOTT.PB COMPILE BODY"}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, "オブジェクトを再コンパイルしますか？");
    EXPECT_EQ(responder.messages()[1].text, "オブジェクトが再コンパイルされました。");
    EXPECT_EQ(marks, QStringList({"V=", "PB=*", "TR=*"}));  // at the last test, of TR
    EXPECT_EQ(cw->lstObject->topLevelItemCount(), 0);       // reloaded (no tree node: empty)
}

// The first of two procedures fails to compile. The two messages are the question and the error;
// no completion message follows, and P and Q both stay selected because neither was finished.
TEST_F(ActionsTest, Compile_ErrorEndsTheWalkWithoutTheCompletionMessage) {
    add("P", otProcedure);
    add("Q", otProcedure);
    statusRows("INVALID");
    server->on("ALTER PROCEDURE SCOTT.P COMPILE").fails(4045, "ORA-04045: errors during recompilation");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    cw->Action("actCompile")->trigger();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages()[1].text.contains("ORA-04045"));
    EXPECT_EQ(names(true), QStringList({"P", "Q"}));
}

// ---------------------------------------------------------------------------
// Delete

TEST_F(ActionsTest, Delete_RetriesFailedEntriesInPassesWhileOneDrops) {
    // Trace: pass one fails on DEPT, finds GONE missing, drops EMP and has no statement for
    // NOTHING. As EMP was dropped, a second pass tries DEPT again and succeeds. GONE leaves the
    // list without a retry, since an object that does not exist needs no drop.
    G_Option.DelErr = true;
    add("DEPT", otTable);
    add("GONE", otView);
    add("EMP", otTable);
    add("NOTHING", otRole);
    add("STUCK", otSequence, "SCOTT", " ", false);
    // The rule answers by call: the first DROP of DEPT fails, the second succeeds. This imitates a
    // table that can be dropped once another one is out of the way.
    server->on("DROP TABLE SCOTT.DEPT CASCADE CONSTRAINTS")
        .fails(2449, "ORA-02449: unique/primary keys in table referenced by foreign keys")
        .then()
        .affects(0);
    server->on("DROP VIEW SCOTT.GONE").fails(4043, "ORA-04043: object GONE does not exist");
    QStringList captions;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(
        answerChecks(mb::IDYES, &captions, {"削除時のエラーを無視する", "CASCADE CONSTRAINTS オプション"}));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    EXPECT_EQ(captions, QStringList({"削除時のエラーを無視する", "CASCADE CONSTRAINTS オプション",
                                     "PURGE オプション"}));
    // The order matters as much as the content: DEPT appears first and again last, after EMP.
    // PURGE was offered but not ticked, so no statement carries it.
    EXPECT_EQ(ran("DROP"), QStringList({"DROP TABLE SCOTT.DEPT CASCADE CONSTRAINTS", "DROP VIEW SCOTT.GONE",
                                        "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                                        "DROP TABLE SCOTT.DEPT CASCADE CONSTRAINTS"}));
    // a role has no drop here: it stays, selected, and is named at the end
    EXPECT_EQ(names(false), QStringList({"NOTHING", "STUCK"}));
    EXPECT_EQ(names(true), QStringList({"NOTHING"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              "オブジェクトが削除されました。\r\n\r\n"
              "次のオブジェクトはエラーのため処理できませんでした。\r\n"
              "SCOTT.NOTHING: この種類のオブジェクトはここでは削除できません。");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// An entry of a kind the list cannot drop (a queue, a job of the all-types
// list) alone: nothing runs, the entry stays and no success is told.
TEST_F(ActionsTest, Delete_AnEntryWithoutADropStaysAndIsNamed) {
    auto* queue = add("Q1", -1);
    queue->setText(2, "QUEUE");
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    EXPECT_TRUE(ran("DROP").isEmpty());
    EXPECT_EQ(names(false), QStringList({"Q1"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, "次のオブジェクトはエラーのため処理できませんでした。\r\n"
                                            "SCOTT.Q1: この種類のオブジェクトはここでは削除できません。");
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
}

// Runs the same failing delete twice, with errors ignored and then not. Both runs leave A and B
// selected, but the first tries each view while the second ends at A.
TEST_F(ActionsTest, Delete_TwoFailuresStaySelectedOrStopWithDelErrOff) {
    add("A", otView);
    add("B", otView);
    server->onFragment("DROP VIEW").fails(1031, "ORA-01031: insufficient privileges");
    G_Option.DelErr = true;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"削除時のエラーを無視する"}));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    EXPECT_EQ(ran("DROP").size(), 2);  // one pass: nothing dropped, no second
    EXPECT_EQ(names(true), QStringList({"A", "B"}));
    // nothing was dropped: the end names both failures and claims no success
    EXPECT_EQ(responder.messages().last().text,
              "次のオブジェクトはエラーのため処理できませんでした。\r\n"
              "SCOTT.A: ORA-01031: insufficient privileges\r\nSCOTT.B: ORA-01031: insufficient privileges");
    EXPECT_EQ(responder.messages().last().icon(), unsigned(mb::ICONWARNING));

    // Empties the statement log, so the count of 1 below belongs to the second run alone.
    server->clearLog();
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {}));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    // The answer given in the dialog is written back to the option: it was true before the delete
    // and the cleared box made it false.
    EXPECT_FALSE(G_Option.DelErr);
    EXPECT_EQ(ran("DROP").size(), 1);
    EXPECT_TRUE(responder.messages().last().text.contains("ORA-01031"));
    EXPECT_EQ(names(true), QStringList({"A", "B"}));
}

// An error passed over is no success: the objects dropped are told as done,
// those still standing are named with their last error.
TEST_F(ActionsTest, Delete_IgnoredFailuresAreNamedAfterTheDroppedOnes) {
    add("A", otView);
    add("B", otSequence);
    add("C", otView);
    // Two different errors for A, one per pass, show that the report keeps the last one and drops
    // the text of the first pass.
    server->on("DROP VIEW SCOTT.A")
        .fails(2449, "ORA-02449: first pass")
        .then()
        .fails(1031, "ORA-01031: insufficient privileges");
    // The error text has a line break inside and one at the end. The report shows it as
    // "ORA-00054: resource busy", so each object takes up one line of the message.
    server->on("DROP SEQUENCE SCOTT.B").fails(54, "ORA-00054:\nresource busy\n");
    G_Option.DelErr = true;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"削除時のエラーを無視する"}));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    // Pass one sends three drops and C succeeds, which earns another pass. Pass two sends two,
    // both fail, and the run ends: 3 + 2 = 5.
    EXPECT_EQ(ran("DROP").size(), 5);  // a second pass over A and B
    EXPECT_EQ(names(false), QStringList({"A", "B"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, "オブジェクトが削除されました。\r\n\r\n"
                                            "次のオブジェクトはエラーのため処理できませんでした。\r\n"
                                            "SCOTT.A: ORA-01031: insufficient privileges\r\n"
                                            "SCOTT.B: ORA-00054: resource busy");
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(mb::ICONWARNING));
}

// Esc during a statement stops it on the server: that is the user ending the
// run, never an error to pass over on the way to the next drop, nor one to
// show in a box: the status bar says the run was stopped.
TEST_F(ActionsTest, Delete_AStatementStoppedByEscEndsTheRunWhateverDelErrSays) {
    add("A", otView);
    add("B", otView);
    // The held rule keeps the first drop from finishing, which gives Esc a running statement to
    // interrupt. The poll counter plays no part here.
    qzo::test::Rule& slow = server->on("DROP VIEW SCOTT.A").hold();
    G_Option.DelErr = true;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr, {"削除時のエラーを無視する"}));
    // Has to exist before the action starts, because trigger() does not return until the run is
    // over, and has to stay alive throughout, hence a named object and not a temporary.
    const qzo::test::EscWhenHeld esc(cw, slow);
    cw->Action("actDelete")->trigger();
    EXPECT_TRUE(esc.pressed());
    // B was not attempted although errors are being ignored, so the stop was not treated as one
    // more failed drop.
    EXPECT_EQ(ran("DROP"), QStringList({"DROP VIEW SCOTT.A"}));
    EXPECT_EQ(names(true), QStringList({"A", "B"}));
    EXPECT_EQ(responder.messages().size(), 0);
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

// Esc between two drops ends the run; the end tells it was stopped and how many
// were dropped, never that the objects were deleted.
TEST_F(ActionsTest, Delete_EscBetweenDropsTellsHowFarItCame) {
    add("A", otView);
    add("B", otView);
    add("C", otView);
    qzo::test::ScriptedResponder responder;
    // Two runs over one list. With 2, A is dropped and the second poll stops the run; with 1, the
    // run stops ahead of its first drop, so B and C remain from then on.
    for (int escAt : {2, 1}) {
        m_polls = 0;
        m_escAt = escAt;
        // Cleared on each round, so the statement list checked after the loop shows the second run
        // only.
        server->clearLog();
        responder.answerDialog(answerChecks(mb::IDYES, nullptr));
        responder.answer(mb::IDOK);
        cw->Action("actDelete")->trigger();
    }
    EXPECT_EQ(ran("DROP"), QStringList());  // the second run: Esc before the first drop
    EXPECT_EQ(names(true), QStringList({"B", "C"}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text,
              "オブジェクトの削除を中断しました。1個のオブジェクトを削除しました。");
    EXPECT_EQ(responder.messages()[1].text,
              "オブジェクトの削除を中断しました。削除したオブジェクトはありません。");

    // The same interruption for recompiling: P is compiled, the second poll stops before Q, and
    // the message reports 1 of 2. The responder is still the one used above, so this message is
    // the fourth, at index 3.
    cw->lstObject->clear();
    add("P", otProcedure, "SCOTT", "*");
    add("Q", otProcedure, "SCOTT", "*");
    statusRows("INVALID");
    m_polls = 0;
    m_escAt = 2;
    server->clearLog();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    cw->Action("actCompile")->trigger();
    EXPECT_EQ(ran("ALTER"), QStringList({"ALTER PROCEDURE SCOTT.P COMPILE"}));
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages()[3].text,
              "オブジェクトの再コンパイルを中断しました。2個中 1個のオブジェクトを処理しました。");
}

// With one object selected there is nothing to go on to: its drop error is shown
// even while "ignore errors" is on from an earlier delete.
TEST_F(ActionsTest, Delete_OneSelectedObjectReportsItsErrorWhateverDelErrSays) {
    add("A", otView);
    server->onFragment("DROP VIEW").fails(1031, "ORA-01031: insufficient privileges");
    G_Option.DelErr = true;
    qzo::test::ScriptedResponder responder;
    QStringList captions;
    responder.answerDialog(answerChecks(mb::IDYES, &captions));
    responder.answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    // The dialog for a single object does not even offer the choice to ignore errors, and the
    // option left over from before has no effect on the report.
    EXPECT_FALSE(captions.contains("削除時のエラーを無視する"));
    EXPECT_EQ(ran("DROP").size(), 1);
    ASSERT_FALSE(responder.messages().isEmpty());
    EXPECT_TRUE(responder.messages().last().text.contains("ORA-01031"));
    EXPECT_EQ(names(true), QStringList({"A"}));
}

// L1 is the user's own link and is dropped by its bare name. L2 belongs to HR and ends the walk,
// so L3 is not tried although it could have been dropped.
TEST_F(ActionsTest, Delete_OtherUsersLinkStopsAndRefreshGroupAsksAboutOpenWork) {
    add("L1", otDatabaseLink);
    add("L2", otDatabaseLink, "HR");
    add("L3", otDatabaseLink);
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerChecks(mb::IDYES, nullptr));
    responder.answer(mb::IDOK).answer(mb::IDOK);
    cw->Action("actDelete")->trigger();
    EXPECT_EQ(ran("DROP"), QStringList({"DROP DATABASE LINK L1"}));
    EXPECT_EQ(responder.messages()[0].text, "他ユーザー所有のデータベースリンクは変更できません。");
    EXPECT_EQ(names(true), QStringList({"L2", "L3"}));

    cw->lstObject->clear();
    add("G", otRefreshGroup);
    // Destroying a refresh group would commit the work opened here, so the action asks first. The
    // answer No means that no call to DBMS_REFRESH is sent.
    cw->dbsMain()->StartTransaction();
    responder.answerDialog(answerChecks(mb::IDYES, nullptr));
    responder.answer(mb::IDNO);
    cw->Action("actDelete")->trigger();
    EXPECT_TRUE(ran("BEGIN SYS.DBMS_REFRESH").isEmpty());
    EXPECT_TRUE(responder.messages().last().text.contains("COMMIT"));
}

// Every action of the list whose statement commits asks first while the session
// holds work the user has not committed: No sends nothing and leaves the list as
// it was, Yes sends the statement, and without open work nothing is asked.
TEST_F(ActionsTest, CommittingActionsAskAboutOpenWorkFirst) {
    // The recompile case needs the object to be reported invalid, as a valid one gets no ALTER and
    // there would be no statement to look for.
    statusRows("INVALID");
    // Each row gives the action, the type code it runs on, the words by which the question names
    // the operation, and the start of the statement expected on the server.
    const struct {
        const char* action;
        int code;
        const char* named;
        const char* sent;
    } cases[] = {
        {"actDelete", otTable, "オブジェクトの削除", "DROP TABLE SCOTT.OBJ"},
        {"actDelete", otRefreshGroup, "リフレッシュグループの削除", "BEGIN SYS.DBMS_REFRESH.DESTROY"},
        {"actCompile", otProcedure, "再コンパイル", "ALTER PROCEDURE SCOTT.OBJ COMPILE"},
    };
    // Open work answered No, open work answered Yes, and no open work. Each of the three cases is
    // run through all of them, nine runs in total.
    enum { OpenNo, OpenYes, Closed };
    for (const auto& c : cases) {
        for (const int scenario : {OpenNo, OpenYes, Closed}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.action).arg(c.code).arg(scenario).toStdString());
            cw->lstObject->clear();
            add("OBJ", c.code);
            // A run answered with No leaves its transaction open, as checked at the end of the
            // loop. It is rolled back here, so each scenario starts from a known state.
            if (cw->dbsMain()->InTransaction())
                cw->dbsMain()->Rollback();
            if (scenario != Closed)
                cw->dbsMain()->StartTransaction();
            server->clearLog();
            qzo::test::ScriptedResponder responder;
            // The answers are queued in the order the boxes appear: the confirmation first, which
            // is a check-box dialog for delete and a plain message for recompile, then the
            // question about open work, then the closing message.
            if (QLatin1String(c.action) == QLatin1String("actDelete"))
                responder.answerDialog(answerChecks(mb::IDYES, nullptr));
            else
                responder.answer(mb::IDYES);
            if (scenario != Closed)
                responder.answer(scenario == OpenYes ? mb::IDYES : mb::IDNO);
            // After a No the action ends at once, so no closing message is expected and none is
            // answered.
            if (scenario != OpenNo)
                responder.answer(mb::IDOK);
            cw->Action(c.action)->trigger();

            const QStringList statements = server->statements();
            // Compares by prefix and searches the whole log, because a run may send other
            // statements too, such as the status query ahead of an ALTER.
            const bool sent = std::any_of(statements.cbegin(), statements.cend(),
                                          [&](const QString& s) { return s.startsWith(c.sent); });
            EXPECT_EQ(sent, scenario != OpenNo);
            QStringList asked;
            // The other boxes are recorded as well. The word COMMIT picks out the question about
            // open work, and comparing whole lists proves that it was asked exactly once.
            for (const auto& m : responder.messages())
                if (m.text.contains("COMMIT"))
                    asked << m.text;
            if (scenario == Closed) {
                EXPECT_TRUE(asked.isEmpty());
                continue;
            }
            EXPECT_EQ(asked,
                      QStringList({QStringLiteral("コミットされていない変更があります。%1はCOMMITを実行す"
                                                  "るため、その変更も確定されます。続行しますか？")
                                       .arg(QString::fromUtf8(c.named))}));
            if (scenario == OpenNo) {
                EXPECT_EQ(names(false), QStringList({"OBJ"}));
                EXPECT_TRUE(cw->dbsMain()->InTransaction());
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Copy and paste

class PasteTest : public DispatchTest {
protected:
    // Replaces the preview and the runner for DDL with recorders, so a paste goes through to its
    // end without a dialog for the script or a statement sent by the runner. DispatchTest comes
    // first, as its fake builder supplies the table script.
    void SetUp() override {
        DispatchTest::SetUp();
        qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
            [this](const qzo::app::TDDLScript& script, const QString& schema, const QString& name) {
                previews << script.ShownLines().join("\n");
                targets << schema + "." + name;
                // Stands for a user who accepts the preview. Returning true lets the paste go on
                // to the runner.
                return true;
            });
        qzo::app::catalog().Provide<qzo::app::SvcRunDDL>([this](TqzDBForm*, qzo::app::TDDLScript& script) {
            // The count has to be read before Clear() empties the script.
            runs += script.Count();
            script.Clear();
            return 0;
        });
        // No constraint rows are returned, only the column, so the pasted tables have no
        // constraints to deal with.
        server->onFragment("FROM ALL_CONSTRAINTS").returns({{"CONSTRAINT_TYPE", FieldType::Varchar2}}, {});
    }
    QStringList previews;
    QStringList targets;
    // Counts statements, not calls of the runner: a script with a CREATE, an INSERT and a COMMIT
    // adds 3.
    int runs = 0;
};

// The whole way from copy to run. The copied index is not pasted by itself: the prompts are for
// the table, refused once and asked again, and for the table's own index.
TEST_F(PasteTest, CopyFillsTheListAndClipboardPasteRenamesIndexesAndCopiesData) {
    add("EMP", otTable);
    add("I1", otIndex);
    cw->Action("actCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "EMP\r\nI1");
    ASSERT_EQ(CopiedObjects().size(), 2);
    EXPECT_EQ(CopiedObjects()[0].FObjectType, otTable);

    // One index on the source table leads to one further prompt for a new index name. The typed
    // PK_EMP2 is not seen in the script, as the fake builder writes just its " -- idx" suffix.
    server->on(QString::fromLatin1(qzo::connection::kSqlTableIndexes))
        .returns({{"INDEX_NAME", FieldType::Varchar2}}, {{"PK_EMP"}});
    // A paste may change the global script options while it builds its text. The value 2 is set
    // beforehand to see that it is still there afterwards.
    G_ScriptOption.Owner = 2;
    QStringList prompts;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerInput("EMP", &prompts));  // same name, same schema: refused
    responder.answer(mb::IDOK);
    responder.answerDialog(answerInput("EMP2", &prompts, {true, true}));
    responder.answerDialog(answerInput("PK_EMP2", &prompts));
    cw->Action("actPaste")->trigger();
    EXPECT_EQ(prompts, QStringList({"新規オブジェクト名", "新規オブジェクト名", "新規インデックス名"}));
    EXPECT_EQ(responder.messages()[0].text, "同じスキーマに同じ名前のオブジェクトは作成できません。");
    // The indexes are looked up for the source table EMP, not for the new name EMP2.
    EXPECT_EQ(server->lastStatement("SELECT INDEX_NAME")->bind("TABLENAME"),
              qzo::db::Value(QStringLiteral("EMP")));
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(
        previews[0],
        "CREATE TABLE SCOTT.EMP2 (ID NUMBER) -- idx\n/\nINSERT INTO SCOTT.EMP2 SELECT * FROM SCOTT.EMP\n/\n"
        "COMMIT\n/");
    EXPECT_EQ(targets, QStringList({"SCOTT.EMP2"}));
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(G_ScriptOption.Owner, 2);  // the script options are put back
}

// The new name is read as the server reads a typed name: blanks around it go
// and it is upper-cased, unless it is written in double quotes.
TEST_F(PasteTest, TypedNamesAreTrimmedAndUpperCasedUnlessQuoted) {
    // Fills the copied list directly, without going through the copy action or the clipboard. The
    // same entry serves both pastes that follow.
    CopiedObjects() = {{QStringLiteral("SCOTT"), QStringLiteral("EMP"), otTable}};
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answerInput(" emp2 ", nullptr, {false, false}));
    responder.answerDialog(answerInput("\"Emp_Copy\"", nullptr, {false, false}));
    cw->Action("actPaste")->trigger();
    cw->Action("actPaste")->trigger();
    // a mixed-case name is offered in quotes, so that taking it keeps it
    CopiedObjects() = {{QStringLiteral("HR"), QStringLiteral("Emp"), otTable}};
    QString offered;
    // Accepts the offered name unchanged, and clears the boxes so that only the CREATE statement
    // is left to compare.
    responder.answerDialog([&](QDialog* d) {
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit")))
            offered = edit->text();
        for (QCheckBox* box : d->findChildren<QCheckBox*>())
            box->setChecked(false);
        return int(QDialog::Accepted);
    });
    cw->Action("actPaste")->trigger();
    EXPECT_EQ(offered, "\"Emp\"");
    // The target names are plain, without quotes, while the scripts below quote the mixed-case
    // ones. HR's Emp keeps its name because it is pasted into another schema, SCOTT.
    EXPECT_EQ(targets, QStringList({"SCOTT.EMP2", "SCOTT.Emp_Copy", "SCOTT.Emp"}));
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[0], "CREATE TABLE SCOTT.EMP2 (ID NUMBER)\n/");
    EXPECT_EQ(previews[1], "CREATE TABLE SCOTT.\"Emp_Copy\" (ID NUMBER)\n/");
    EXPECT_EQ(previews[2], "CREATE TABLE SCOTT.\"Emp\" (ID NUMBER)\n/");
}

// Goes through the ways a paste ends without a script: nothing pastable among the copied objects,
// a No to the question about open work, and a cancelled name prompt.
TEST_F(PasteTest, NothingPastableWarnsAndOpenWorkIsAskedAboutBeforeData) {
    CopiedObjects() = {{QStringLiteral("SCOTT"), QStringLiteral("I1"), otIndex},
                       {QStringLiteral("SCOTT"), QStringLiteral("C1"), otJavaClass}};
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    cw->Action("actPaste")->trigger();
    EXPECT_EQ(responder.messages().last().text, "選択したオブジェクトはコピーできません。");

    CopiedObjects() = {{QStringLiteral("SCOTT"), QStringLiteral("EMP"), otTable}};
    cw->dbsMain()->StartTransaction();
    // The second box asks for the data. Its copy ends in a COMMIT, which would also confirm the
    // transaction opened above, so the user is asked before any preview is shown.
    responder.answerDialog(answerInput("EMP3", nullptr, {false, true}));
    responder.answer(mb::IDNO);
    cw->Action("actPaste")->trigger();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(responder.messages().last().text.contains("COMMIT"));

    // cancelled at the name: nothing runs, no reload message
    responder.answerDialog(int(QDialog::Rejected));
    cw->Action("actPaste")->trigger();
    EXPECT_TRUE(previews.isEmpty());
}

// ---------------------------------------------------------------------------
// Grants

TEST_F(ActionsTest, OutputGrant_BindsNamesAndWritesFullPrivileges) {
    // The first row has a privilege of several words, which must be written whole. The second is
    // grantable, which adds WITH GRANT OPTION to its line.
    server->onFragment("FROM ALL_TAB_PRIVS")
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2},
                  {"TABLE_NAME", FieldType::Varchar2}},
                 {{"HR", "ON COMMIT REFRESH", "NO", "EMP_MV"}, {"PUBLIC", "SELECT", "YES", "EMP_MV"}});
    // The option is global and other tests set it to 2, so the value this test relies on is set
    // here and not assumed.
    G_ScriptOption.Owner = 0;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    cw->OutputGrant("SCOTT", "EMP_MV", &buffer);
    EXPECT_EQ(QString::fromUtf8(buffer.data()),
              "GRANT ON COMMIT REFRESH ON SCOTT.EMP_MV TO HR\r\n/\r\n"
              "GRANT SELECT ON SCOTT.EMP_MV TO PUBLIC WITH GRANT OPTION\r\n/\r\n");
    const auto call = server->lastStatement("SELECT GRANTEE");
    // The result is optional. The assertion stops the test before it is dereferenced when no such
    // query was sent.
    ASSERT_TRUE(call.has_value());
    EXPECT_TRUE(call->sql.contains("TABLE_NAME = :NAME"));
    EXPECT_EQ(call->bind("NAME"), qzo::db::Value(QStringLiteral("EMP_MV")));
}

// The selection cursor visits every selected row once, in list order, also when
// the caller inserts rows above the current one or takes the current one out.
TEST(SelectionCursor, VisitsEachSelectedRowOnceWhileTheListChanges) {
    // Rows whose number leaves remainder 1 when divided by 3 stay unselected, so of R0 to R7 the
    // selected ones are R0, R2, R3, R5 and R6.
    QTreeWidget list;
    for (int row = 0; row < 8; ++row)
        (new QTreeWidgetItem(&list, {QStringLiteral("R%1").arg(row)}))->setSelected(row % 3 != 1);
    QStringList visited;
    // takeTopLevelItem() hands ownership to the caller. Keeping the item here frees it at the end
    // of the test, and not while the loop still has a pointer to it.
    std::vector<std::unique_ptr<QTreeWidgetItem>> taken;
    for (qzo::connection::TSelectionCursor cursor(&list); QTreeWidgetItem* item = cursor.item();
         cursor.next()) {
        visited << item->text(0);
        item->setSelected(false);
        // Two rows go in at the top while R2 is current, moving it from row 2 to row 4. A cursor
        // that merely counted rows would come to R2 or the rows before it again.
        if (item->text(0) == QLatin1String("R2"))
            list.insertTopLevelItems(0, {new QTreeWidgetItem({"N0"}), new QTreeWidgetItem({"N1"})});
        // R5 stands at row 7 by now. Once it is taken out, R6 moves up into row 7, and simply
        // going to the next row number would skip it.
        if (item->text(0) == QLatin1String("R5"))
            taken.emplace_back(list.takeTopLevelItem(list.indexOfTopLevelItem(item)));
    }
    EXPECT_EQ(visited, (QStringList{"R0", "R2", "R3", "R5", "R6"}));
    EXPECT_TRUE(list.selectedItems().isEmpty());
    // The search starts after the given row, so -1 begins at the top, and -1 as a result means
    // there is no selected row.
    EXPECT_EQ(qzo::connection::NextSelectedRow(&list, -1), -1);
    list.topLevelItem(3)->setSelected(true);
    EXPECT_EQ(qzo::connection::NextSelectedRow(&list, -1), 3);
    // The given row itself is not looked at: row 3 is selected, yet searching from 3 finds
    // nothing.
    EXPECT_EQ(qzo::connection::NextSelectedRow(&list, 3), -1);
}
