// The credential editor seen from its window and its actions: the password
// reaches the server as a bind value and nothing else the user or a log
// reader can see (the statement text, the preview, the log), and a
// refused delete keeps the window, says the server's message and claims
// nothing. The job list's refused drop, clicked on its tool bar, does the same.

#include "connection/connection_fixture.h"

#include "job_window_fixture.h"
#include "scheduler/credential_editor.h"
#include "scheduler/job_list.h"
#include "scheduler/job_sql.h"
#include "scheduler_editor_fixture.h"

#include "controls/input_controls.h"
#include "platform/application.h"
#include "support/message_capture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace qzo::connection;

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QStringList g_dbLog;
void KeepDbLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("qzo.db"))
        g_dbLog << message;
}

class CredentialWindowSideTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        g_dbLog.clear();
        Exists(QStringLiteral("ALL_CREDENTIALS"), QStringLiteral("OSUSER"))
            .returns({{"OWNER", FieldType::Varchar2},
                      {"CREDENTIAL_NAME", FieldType::Varchar2},
                      {"USERNAME", FieldType::Varchar2},
                      {"DATABASE_ROLE", FieldType::Varchar2},
                      {"WINDOWS_DOMAIN", FieldType::Varchar2},
                      {"ENABLED", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"SCOTT", "OSUSER", "oracle", nullptr, nullptr, "TRUE", nullptr}});
    }
    TfrmJobCredentials* Open(const QString& name) {
        return TfrmJobCredentials::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    // Compiles through the window's own action with the database log on.
    void CompileByAction(TfrmJobCredentials* w) {
        qzo::test::CaptureMessages capture(QStringLiteral("qzo.db.debug=true"), KeepDbLog);
        // The tool bar offers 実行 once the window's action update saw the edit.
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->actCompile->isEnabled(); }, 2000));
        w->actCompile->trigger();
    }
};

}  // namespace

TEST_F(CredentialWindowSideTest, ThePasswordReachesTheServerAloneNeverThePreviewOrTheLog) {
    struct Case {
        const char* name;
        QString object;  // empty: a new credential
        QString password;
        QString sentPart;  // the password's place in the text the server gets
        QString shownPart;
    };
    const Case cases[] = {
        {"new", QString(), QStringLiteral("Zq7'kx"), QStringLiteral(",password        => :PASSWORD"),
         QStringLiteral(",password        => '********'")},
        {"changed", QStringLiteral("OSUSER"), QStringLiteral("Wm4'rt"),
         QStringLiteral(",VALUE           =>  :PASSWORD"), QStringLiteral(",VALUE           =>  '********'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearLog();
        previews.clear();
        g_dbLog.clear();
        TfrmJobCredentials* w = Open(c.object);
        if (c.object.isEmpty()) {
            w->txtName->setText(QStringLiteral("OSUSER"));
            w->txtUserName->setText(QStringLiteral("oracle"));
        }
        w->txtPassword->setText(c.password);
        CompileByAction(w);

        const QStringList sent = Changes();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_TRUE(sent[0].split(QLatin1Char('\n')).contains(c.sentPart)) << sent[0].toStdString();
        const auto call = server.lastStatement(QStringLiteral("DBMS_CREDENTIAL."));
        ASSERT_TRUE(call);
        EXPECT_EQ(call->bind(QStringLiteral("PASSWORD")), qzo::db::Value(c.password)) << "as typed, unquoted";
        ASSERT_EQ(previews.size(), 1);
        EXPECT_TRUE(previews[0].split(QLatin1Char('\n')).contains(c.shownPart)) << previews[0].toStdString();

        const QString secret = c.password.left(3);
        EXPECT_FALSE(sent[0].contains(secret)) << sent[0].toStdString();
        EXPECT_FALSE(previews[0].contains(secret));
        const QString log = g_dbLog.join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QLatin1String("DBMS_CREDENTIAL."))) << "the compile was logged";
        EXPECT_FALSE(log.contains(secret)) << log.toStdString();
        // Back to the mask: what the field shows is no password either.
        EXPECT_EQ(w->txtPassword->text(), QStringLiteral("****"));
        EXPECT_FALSE(w->Modified());
        w->actExit->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CredentialWindowSideTest, ARefusedDeleteKeepsTheWindowWithTheServersMessageAndNoClaim) {
    const QString refusal = QStringLiteral("ORA-27476: \"SCOTT.OSUSER\" does not exist");
    server.onFragment(QStringLiteral("DROP_CREDENTIAL")).fails(27476, refusal);
    TfrmJobCredentials* w = Open(QStringLiteral("OSUSER"));
    QPointer<TfrmJobCredentials> frame = w;
    server.clearLog();

    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->actDelete->isEnabled(); }, 2000));
    w->actDelete->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Changes(),
              QStringList{QStringLiteral("BEGIN DBMS_CREDENTIAL.DROP_CREDENTIAL(\r\n credential_name => "
                                         "'SCOTT.OSUSER'\r\n,force           => TRUE\r\n);\r\n END;")});
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(refusal)) << responder.messages()[0].text.toStdString();
    EXPECT_NE(responder.messages()[0].icon(), mb::ICONINFORMATION);
    ASSERT_FALSE(frame.isNull()) << "the window of a credential that still exists stays";
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->txtUserName->text(), QStringLiteral("oracle"));
    w->actExit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class JobListWindowSideTest : public ConnectionTest {};

TEST_F(JobListWindowSideTest, ARefusedDropClickedOnTheToolBarReadsTheListAgainAndSaysTheServersMessage) {
    answerServerFacts(QStringLiteral("19.3.0.0.0"), 55, QStringLiteral("scott"));
    const QStringList fields = {"OWNER",          "JOB_NAME",      "JOB_STYLE",  "PROGRAM_OWNER",
                                "PROGRAM_NAME",   "JOB_TYPE",      "JOB_ACTION", "NUMBER_OF_ARGUMENTS",
                                "SCHEDULE_OWNER", "SCHEDULE_NAME", "START_DATE", "REPEAT_INTERVAL",
                                "END_DATE",       "JOB_CLASS",     "ENABLED",    "AUTO_DROP",
                                "STATE",          "COMMENTS"};
    auto row = [&](const char* name) {
        qzo::test::Row r;
        for (const QString& f : fields)
            r.push_back(f == QLatin1String("JOB_NAME") ? QString::fromLatin1(name)
                                                       : f + QStringLiteral("_V"));
        return r;
    };
    server->on(BuildJobSQL(sqlSelListJob, {}, 19030000))
        .returns(qzo::scheduler::test::Columns(fields), {row("NIGHTLY"), row("CLEANUP")});
    const QString refusal = QStringLiteral("ORA-27478: job \"SCOTT\".\"NIGHTLY\" is running");
    server->onFragment(QStringLiteral("DBMS_SCHEDULER.DROP_JOB(")).fails(27478, refusal);
    TfrmObject* cw = open(QStringLiteral("scott"));
    TfrmJobList* w = TfrmJobList::Open(cw);
    ASSERT_NE(w, nullptr);
    w->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    ASSERT_EQ(w->ActiveList()->ItemCount(), 2);
    for (int i = 0; i < w->ActiveList()->ItemCount(); ++i)
        w->ActiveList()->Items(i)->setSelected(true);
    server->clearLog();

    qzo::test::ScriptedResponder responder;
    responder.answerDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(true);
        return int(mb::IDYES);
    });
    responder.answer(mb::IDOK);
    // The server stops a list at the refused name, the ones before it dropped:
    // the list is read again before the refusal is told.
    bool readBeforeTheBox = false;
    responder.atMessage = [&] {
        readBeforeTheBox = !server->statements().filter(QStringLiteral("ALL_SCHEDULER_JOBS")).isEmpty();
    };
    auto* button = w->findChild<QToolButton*>(QStringLiteral("btnDel"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    const QStringList drops = server->statements().filter(QStringLiteral("DROP_JOB"));
    ASSERT_EQ(drops.size(), 1);
    EXPECT_TRUE(drops[0].contains(QLatin1String("'SCOTT.CLEANUP, SCOTT.NIGHTLY'"))) << drops[0].toStdString();
    EXPECT_TRUE(readBeforeTheBox);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains(refusal)) << responder.messages()[0].text.toStdString();
    EXPECT_NE(responder.messages()[0].icon(), mb::ICONINFORMATION);
    EXPECT_EQ(w->ActiveList()->ItemCount(), 2);
    delete w->parentWidget();
}
