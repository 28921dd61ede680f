// The job class editor and the frame every scheduler editor shares: loading,
// the create and alter blocks at the server, the compile's outcomes, the checks,
// delete and the one-window-per-object rule.
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "platform/application.h"
#include "scheduler/job_class_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace qzo::app;

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// Drives the real editor window against a scripted server that knows the class BATCH. Tests edit
// the widgets, call Compile, and then compare what reached the server (Changes) with what was
// shown beforehand (previews).
class JobClassEditorTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        // The values follow the order of Columns. The server's level is FULL, while the editor's
        // list shows it as LOGGING_FULL.
        Exists(QStringLiteral("BATCH"), {"SYS", "BATCH", "RG", "SV", "FULL", 30, "nightly"});
    }
    // The row is returned just for a query that binds this name, so several classes can be set up
    // side by side, and a name that was never set up finds no row.
    void Exists(const QString& name, qzo::test::Row row) {
        server.onFragment(QStringLiteral("FROM   ALL_SCHEDULER_JOB_CLASSES"))
            .when([name](const qzo::test::Call& c) {
                // The bind is looked up by its name, so its place in the list does not matter. The
                // check for an empty value list must come before front is read.
                for (const auto& b : c.binds)
                    if (b.name == QLatin1String("NAME") && !b.values.empty() &&
                        b.values.front().toString() == name)
                        return true;
                return false;
            })
            .returns(Columns(), {row});
    }
    static std::vector<qzo::test::ColumnInfo> Columns() {
        return {{"OWNER", FieldType::Varchar2},
                {"JOB_CLASS_NAME", FieldType::Varchar2},
                {"RESOURCE_CONSUMER_GROUP", FieldType::Varchar2},
                {"SERVICE", FieldType::Varchar2},
                {"LOGGING_LEVEL", FieldType::Varchar2},
                {"LOG_HISTORY", FieldType::Number},
                {"COMMENTS", FieldType::Varchar2}};
    }
    // An empty name opens a window for a new class. A name loads that class, or brings up the
    // window that already shows it.
    TfrmJobClass* Open(const QString& name) {
        return TfrmJobClass::Open(form.get(), QStringLiteral("SYS"), name);
    }
    // The alter's calls are parted by an empty line.
    static QString Block(QStringList calls) {
        // Set and SetNull end with an empty entry, so joined calls are parted by themselves. The
        // last one is taken off here, as END follows directly. A create call has no such entry and
        // stays as it is.
        if (!calls.isEmpty() && calls.last().isEmpty())
            calls.removeLast();
        return (QStringList{"BEGIN"} + calls + QStringList{"END;"}).join(QLatin1Char('\n'));
    }
    // The value is put in as it stands: the caller gives quotes for a text, and none for a number
    // or a package constant.
    static QStringList Set(const char* attribute, const QString& value) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE(",
                " NAME      =>  '\"SYS\".BATCH'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)),
                QStringLiteral(",VALUE     =>  ") + value,
                ");",
                ""};
    }
    static QStringList SetNull(const char* attribute) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  '\"SYS\".BATCH'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)), ");", ""};
    }
};

}  // namespace

TEST_F(JobClassEditorTest, ExistingClassLoadsAndEachChangeIsOneAttributeCall) {
    TfrmJobClass* w = Open(QStringLiteral("BATCH"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JOB CLASS - SYS.BATCH @ ORCL"));
    EXPECT_EQ(w->ObjType(), otJobClass);
    // The name and the owner identify the class in each alter call, so they are locked once it
    // exists.
    EXPECT_FALSE(w->pnlName->isEnabled());
    EXPECT_FALSE(w->cmbSchema->isEnabled());
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_EQ(w->txtResource->text(), QStringLiteral("RG"));
    EXPECT_EQ(w->txtService->text(), QStringLiteral("SV"));
    EXPECT_EQ(w->cmbLogLevel->Text(), QStringLiteral("LOGGING_FULL"));
    EXPECT_EQ(w->txtLogHistory->text(), QStringLiteral("30"));
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("nightly"));
    // Loading fills the same fields a user edits, so it must not leave the window marked as
    // modified.
    EXPECT_FALSE(w->Modified());
    // The class is read by owner and name from 12.1.0.2 on.
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOB_CLASSES"));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("SYS")));

    struct Case {
        const char* name;
        std::function<void()> edit;
        QStringList calls;
    };
    // The cases run one after another in the same window. This works because the scripted server
    // answers each reload with the same row, so every edit starts again from RG, SV, FULL, 30 and
    // nightly. A text has its quote doubled, O'SV becoming 'O''SV', and the level is sent as a
    // constant without quotes.
    const std::vector<Case> cases = {
        {"cleared resource group", [&] { w->txtResource->clear(); }, SetNull("RESOURCE_CONSUMER_GROUP")},
        {"new service", [&] { w->txtService->setText(QStringLiteral("O'SV")); }, Set("SERVICE", "'O''SV'")},
        {"failed runs level", [&] { w->cmbLogLevel->setText(QStringLiteral("LOGGING_FAILED_RUNS")); },
         Set("LOGGING_LEVEL", "DBMS_SCHEDULER.LOGGING_FAILED_RUNS")},
        {"log history", [&] { w->txtLogHistory->setText(QStringLiteral("1000000")); },
         Set("LOG_HISTORY", "1000000")},
        {"cleared comment", [&] { w->txtComment->clear(); }, SetNull("COMMENTS")},
        {"everything",
         [&] {
             w->txtService->clear();
             w->cmbLogLevel->setText(QStringLiteral("LOGGING_OFF"));
             w->txtLogHistory->setText(QStringLiteral("0"));
         },
         SetNull("SERVICE") + Set("LOGGING_LEVEL", "DBMS_SCHEDULER.LOGGING_OFF") + Set("LOG_HISTORY", "0")},
    };
    for (const Case& c : cases) {
        // Both logs are emptied first, so the comparisons below see this case's block alone.
        server.clearLog();
        previews.clear();
        c.edit();
        EXPECT_TRUE(w->Modified()) << c.name;
        w->Compile();
        EXPECT_EQ(Changes(), QStringList{Block(c.calls)}) << c.name;
        // The preview is the very block that is run, with a slash on a line of its own after it.
        EXPECT_EQ(previews, QStringList{Block(c.calls) + QStringLiteral("\n/")}) << c.name;
        // The reload puts the server's values back as the new baselines.
        EXPECT_FALSE(w->Modified()) << c.name;
        EXPECT_EQ(w->txtResource->text(), QStringLiteral("RG")) << c.name;
    }
}

TEST_F(JobClassEditorTest, NewClassIsCreatedAndTheWindowBecomesTheExistingOne) {
    TfrmJobClass* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JOB CLASS - 新規"));
    EXPECT_TRUE(w->pnlName->isEnabled());
    EXPECT_FALSE(w->actDeleteUpdate());
    EXPECT_EQ(w->cmbLogLevel->Text(), QStringLiteral("LOGGING_RUNS"));
    EXPECT_EQ(w->txtLogHistory->text(), QStringLiteral("1"));
    // The full list has four levels; an older server gets three.
    EXPECT_EQ(w->cmbLogLevel->count(), 4);
    // Real key events are sent, so that the field's handling of typed letters takes part: batch
    // has to arrive as BATCH.
    QTest::keyClicks(w->txtName, QStringLiteral("batch"));
    EXPECT_EQ(w->txtName->text(), QStringLiteral("BATCH"));
    w->txtComment->setText(QStringLiteral("nightly"));
    w->Compile();
    // The create names the class without its owner, unlike the alter calls. The empty resource
    // group and service give no line, while level and history are sent with their defaults.
    EXPECT_EQ(
        Changes(),
        QStringList{Block({"DBMS_SCHEDULER.CREATE_JOB_CLASS(", " job_class_name          => 'BATCH'",
                           ",logging_level           => DBMS_SCHEDULER.LOGGING_RUNS",
                           ",log_history             => 1", ",comments                => 'nightly'", ");"})});
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JOB CLASS - SYS.BATCH @ ORCL"));
    EXPECT_FALSE(w->pnlName->isEnabled());
    EXPECT_TRUE(w->actDeleteUpdate());
    // The resource group was never typed, so RG can come just from reading the class again after
    // the create.
    EXPECT_EQ(w->txtResource->text(), QStringLiteral("RG"));
    // The open class is brought up, not opened twice; new windows never match.
    EXPECT_EQ(Open(QStringLiteral("BATCH")), w);
    // Two windows for new classes may be open at once, as neither has a name to match yet.
    EXPECT_NE(Open(QString()), w);
}

// An alter of several calls refused at its third: the first two have
// committed. The window reads the class again, says what went through and
// what did not, and keeps the refused edit over the server's baseline, so the
// next compile sends that one alone.
TEST_F(JobClassEditorTest, AlterRefusedMidwayTellsWhatWentThroughAndShowsTheServer) {
    server.onFragment(QStringLiteral("FROM   ALL_SCHEDULER_JOB_CLASSES"))
        .returns(Columns(), {{"SYS", "BATCH", "RG", "SV", "FULL", 30, "nightly"}})
        .then()
        .returns(Columns(), {{"SYS", "BATCH", "RG", "SV2", "FULL", 40, "nightly"}});
    // The rule matches a block that contains the COMMENTS attribute and fails it once; the next
    // such block goes through. Whether the first two calls took effect can be seen just from the
    // second row set up above, which has SV2 and 40 but the old comment.
    server.onFragment(QStringLiteral("'COMMENTS'"))
        .fails(27452, QStringLiteral("ORA-27452: invalid parameter"))
        .then()
        .affects(0);
    TfrmJobClass* w = Open(QStringLiteral("BATCH"));
    w->txtService->setText(QStringLiteral("SV2"));
    w->txtLogHistory->setText(QStringLiteral("40"));
    w->txtComment->setText(QStringLiteral("夜間"));
    qzo::test::ScriptedResponder responder;
    // The answer is set before Compile because the message box opens inside that call.
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("変更の一部だけが反映されました。スケジューラの呼び出しはそれぞれコミットされるため、"
                       "拒否された呼び出しより前の変更はサーバーに残っています。\n"
                       "反映された項目: データベースサービス、ログ保持日数\n"
                       "反映されなかった項目: コメント\n"
                       "反映されなかった項目は入力した値のまま残っています。"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_EQ(w->txtService->text(), QStringLiteral("SV2"));
    EXPECT_EQ(w->txtLogHistory->text(), QStringLiteral("40"));
    // The server still says nightly, but the field keeps the refused text. This difference is what
    // leaves the window modified and gives the next compile its one call.
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("夜間"));
    EXPECT_TRUE(w->Modified());
    server.clearLog();
    w->Compile();
    // Service and log history now equal the new baseline, so they must not be sent a second time.
    EXPECT_EQ(Changes(), QStringList{Block(Set("COMMENTS", "'夜間'"))});
    EXPECT_FALSE(w->Modified());
}

// The create went through but its re-read found nothing or failed: the window
// says so and keeps what was typed, still marked modified, never the blank defaults.
TEST_F(JobClassEditorTest, CreateWhoseReReadFailsKeepsTheTypedValues) {
    // The first pass uses a name for which the server has no row, so the read finds nothing. The
    // second makes the read itself fail.
    for (const bool refused : {false, true}) {
        const QString name = refused ? QStringLiteral("REFUSED") : QStringLiteral("UNSEEN");
        if (refused)
            server.onFragment(QStringLiteral("FROM   ALL_SCHEDULER_JOB_CLASSES"))
                .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
        TfrmJobClass* w = Open(QString());
        w->txtName->setText(name);
        w->txtService->setText(QStringLiteral("SV2"));
        // The level and the 7 days differ from the defaults of a new window, LOGGING_RUNS and 1,
        // so a reset to blank defaults would be noticed.
        w->cmbLogLevel->setText(QStringLiteral("LOGGING_FULL"));
        w->txtLogHistory->setText(QStringLiteral("7"));
        w->txtComment->setText(QStringLiteral("夜間"));
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 1) << name.toStdString();
        // The two passes tell their messages apart: an empty result gets the editor's own text, a
        // refused read shows the server's error.
        EXPECT_EQ(
            responder.messages().at(0).text.startsWith(QStringLiteral("定義情報を読み込めませんでした。")),
            !refused);
        EXPECT_EQ(responder.messages().at(0).text.contains(QStringLiteral("ORA-01031")), refused);
        // The create did succeed, so the window counts as an existing class even though it could
        // not be read.
        EXPECT_FALSE(w->IsNew());
        EXPECT_EQ(w->txtService->text(), QStringLiteral("SV2"));
        EXPECT_EQ(w->cmbLogLevel->Text(), QStringLiteral("LOGGING_FULL"));
        EXPECT_EQ(w->txtLogHistory->text(), QStringLiteral("7"));
        EXPECT_EQ(w->txtComment->text(), QStringLiteral("夜間"));
        EXPECT_TRUE(w->Modified());
        // The mark is taken off first, so the window closes as one without pending edits.
        w->SetModified(false);
        w->actExitExecute();
    }
}

TEST_F(JobClassEditorTest, OlderServersLoseFailedRunsAndReadTheClassByNameAlone) {
    // The version has to be set before the window opens, since both the list of levels and the
    // query depend on it.
    form->DBVerEx = 11010007;
    TfrmJobClass* w = Open(QStringLiteral("BATCH"));
    EXPECT_EQ(w->cmbLogLevel->count(), 3);
    EXPECT_EQ(w->cmbLogLevel->findText(QStringLiteral("LOGGING_FAILED_RUNS")), -1);
    const auto select = server.lastStatement(QStringLiteral("ALL_SCHEDULER_JOB_CLASSES"));
    ASSERT_TRUE(select);
    // The owner is a constant in this query, so the result has the same columns as the newer one,
    // and no owner is bound.
    EXPECT_TRUE(select->sql.contains(QLatin1String("SELECT 'SYS'     AS OWNER")));
    EXPECT_FALSE(select->sql.contains(QLatin1String(":OWNER")));
    // A level the list does not know shows the default.
    Exists(QStringLiteral("ODD"), {"SYS", "ODD", "", "", "FAILED RUNS", 5, ""});
    // The row's level is FAILED RUNS, which this older list does not offer.
    TfrmJobClass* odd = Open(QStringLiteral("ODD"));
    EXPECT_EQ(odd->cmbLogLevel->Text(), QStringLiteral("LOGGING_RUNS"));
}

TEST_F(JobClassEditorTest, ChecksRefuseWithTheirMessageAndFocus) {
    TfrmJobClass* w = Open(QString());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // A refused check shows its message and then leaves Compile by throwing EAbort, so nothing
    // after the check is run.
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("名前を入力して下さい。"));
    w->txtName->setText(QStringLiteral("BATCH"));
    // The values are one below the range, one above it, empty, and a number too large for 32 bits,
    // which must be refused like the others. The limits 0 and 1000000 themselves are compiled in
    // the test of attribute calls.
    for (const char* bad : {"-1", "1000001", "", "99999999999"}) {
        w->txtLogHistory->setText(QLatin1String(bad));
        // Each pass shows one box, so each needs an answer of its own.
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort) << bad;
        EXPECT_EQ(responder.messages().last().text,
                  QStringLiteral("ログ保持日数は 0～1000000 の整数で設定してください。"))
            << bad;
        EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
    }
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(JobClassEditorTest, CompileOutcomesKeepOrReplaceTheEdits) {
    TfrmJobClass* w = Open(QStringLiteral("BATCH"));
    // The steps below share one window and build on each other: the text typed for the cancelled
    // preview is still the edit in the later steps, and each switch is put back before the next
    // step.
    qzo::test::ScriptedResponder responder;

    // Nothing changed: told, loaded again, nothing shown or run.
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_EQ(responder.messages().last().icon(), mb::ICONWARNING);
    // With no calls to send, the compile ends before the preview.
    EXPECT_TRUE(previews.isEmpty());

    // Preview cancelled: nothing runs, the edit stays.
    w->txtComment->setText(QStringLiteral("typed"));
    previewAnswer = false;
    w->Compile();
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());
    previewAnswer = true;

    // The run stopped at an error: the edit stays.
    stopRun = true;
    w->Compile();
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("typed"));
    stopRun = false;

    // The run logged an error and went on: no reload, the edit stays.
    server.onFragment(QStringLiteral("SET_ATTRIBUTE"))
        .fails(27476, QStringLiteral("ORA-27476: does not exist"));
    w->Compile();
    // The log is not emptied in this test, so this one block is all that the compiles so far have
    // sent. The cancelled and the stopped one added nothing.
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtComment->text(), QStringLiteral("typed"));
}

TEST_F(JobClassEditorTest, FailedCreateLeavesTheWindowNewWithItsValues) {
    // Matches the create block alone; reading the class is not affected.
    server.onFragment(QStringLiteral("CREATE_JOB_CLASS"))
        .fails(27477, QStringLiteral("ORA-27477: already exists"));
    TfrmJobClass* w = Open(QString());
    w->txtName->setText(QStringLiteral("BATCH"));
    w->txtService->setText(QStringLiteral("SV2"));
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    // No class came into being, so the window has to stay a new one; otherwise its next compile
    // would try to alter something that does not exist.
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JOB CLASS - 新規"));
    EXPECT_EQ(w->txtService->text(), QStringLiteral("SV2"));
}

TEST_F(JobClassEditorTest, DeleteAsksWithTheForceBox) {
    struct Case {
        const char* name;
        int answer;
        bool force;
        QStringList sent;
    };
    // The drop text has carriage returns and is compared character by character, unlike the
    // compiled blocks, which are joined by plain line feeds. In the last case the box is ticked
    // but the answer is No: the tick alone must send nothing.
    const std::vector<Case> cases = {
        {"force",
         mb::IDYES,
         true,
         {"BEGIN DBMS_SCHEDULER.DROP_JOB_CLASS(\r\n job_class_name => '\"SYS\".BATCH'\r\n,force          => "
          "TRUE\r\n);\r\n END;"}},
        {"plain",
         mb::IDYES,
         false,
         {"BEGIN DBMS_SCHEDULER.DROP_JOB_CLASS(\r\n job_class_name => '\"SYS\".BATCH'\r\n);\r\n END;"}},
        {"no", mb::IDNO, true, {}},
    };
    for (const Case& c : cases) {
        server.clearLog();
        TfrmJobClass* w = Open(QStringLiteral("BATCH"));
        // The window may be destroyed by the delete. This pointer then becomes null, whereas w
        // would still hold the old address.
        QPointer<TfrmJobClass> frame = w;
        qzo::test::ScriptedResponder responder;
        QString asked, box;
        // The callback runs while the dialog is open: it reads the question, sets the box and
        // returns the button to press. The widgets are found by their object names.
        responder.answerDialog([&](QDialog* d) {
            asked = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
            auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
            box = check->text();
            // The box starts empty each time, also after the first pass has ticked it, so force is
            // not carried over from one delete to the next.
            EXPECT_FALSE(check->isChecked());
            check->setChecked(c.force);
            return c.answer;
        });
        // Yes leads to a second box that confirms the deletion; No ends without one.
        if (c.answer == mb::IDYES)
            responder.answer(mb::IDOK);
        w->actDeleteExecute();
        EXPECT_EQ(Changes(), c.sent) << c.name;
        EXPECT_EQ(asked, QStringLiteral("ジョブクラスを削除しますか？")) << c.name;
        EXPECT_EQ(box, QStringLiteral("FORCE オプション")) << c.name;
        if (c.answer == mb::IDYES) {
            EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("ジョブクラスが削除されました。"));
            // Deferred deletes are not handled while the test runs outside an event loop, so they
            // are sent by hand. The window may then be gone or just hidden; both count as closed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(frame.isNull() || !frame->isVisible()) << c.name;
        } else {
            EXPECT_FALSE(frame.isNull()) << c.name;
            w->actExit->trigger();
        }
    }
}

TEST_F(JobClassEditorTest, ClassNotFoundOpensNoWindow) {
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    // No row was set up for this name, so the read comes back empty and opening ends with EAbort
    // after its message.
    EXPECT_THROW(Open(QStringLiteral("GONE")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONERROR);
    // The failed load must not leave an empty window behind in the main area.
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}
