// Load-test runs on the scripted server: the statements of each session, the
// start checks, the five-open rule, failures and failed logons, the stop that
// breaks every running statement, closing during a run, the system statistics
// and the workbook of a finished run.

#include "tuning/db_test_fixture.h"

#include "platform/application.h"
#include "platform/excel/excel.h"
#include "platform/module_loader.h"
#include "support/esc_when_held.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using namespace qzo::app;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
namespace mb = qzo::platform::mb;
using qzo::test::LogEntry;

namespace {

// Drives the load-test window against a scripted server, then checks the statements that arrived,
// the result memo, the chart points and the message boxes. A test opens the window, scripts
// answers, fills in commands and a session count, and calls actExecExecute; completeRun then takes
// the run to its end. To catch a run midway, a rule is held, waitFor polls heldCount until the
// statements are in flight, and the test then releases, stops or closes. Sessions are created by a
// timer of the interface thread, so waiting has to keep its event loop going. Answers for message
// boxes are queued before the action that raises them.
const QString kTotalWaitsColumn = QStringLiteral("SUM(TOTAL_WAITS)");

}  // namespace

// The chart control keeps its points and its axis range itself, apart from the view that draws
// them. A run therefore counts its sessions as usual when there is no view, and the page shows a
// label with the path that was searched.
TEST_F(DBTestWindowTest, WithoutTheChartModuleTheResultPageSaysWhyAndARunStillCounts) {
    QTemporaryDir empty;
    {
        // The override lasts for this block alone, so the module lookup under test is the one made
        // while the window opens. The label is read after the folder is back to normal and must
        // still name the empty one.
        const qzo::platform::ModuleFolderOverride missing(empty.path());
        openWindow();
    }
    auto* label = window->chtPerform->findChild<QLabel*>(QStringLiteral("lblChartError"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              QStringLiteral("グラフ表示機能のモジュール（%1/libqzo_charts.so）が見つかりません。\n"
                             "プログラムをインストールし直してください。")
                  .arg(empty.path()));
    EXPECT_EQ(window->chtPerform->View(), nullptr);

    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(2);
    window->actExecExecute();
    completeRun();
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));
    // The first point is the origin set at the start and the second is the sample that found both
    // sessions done, hence y = 2 and an axis that ends at 2.
    const QList<QPointF> done = window->chtPerform->Points(window->serDone);
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[1].y(), 2);
    EXPECT_EQ(window->chtPerform->AxisRange(Qt::Vertical).max, 2);
}

// Follows four grid rows to the server. "SELECT 1 FROM DUAL;" with a slash line loses both
// endings, the row of blanks sends nothing, and the UPDATE loses its semicolon. The PL/SQL block
// loses just the slash, because the semicolon after END belongs to the block. So four rows give
// three statements, in grid order, for each of the three sessions.
TEST_F(DBTestWindowTest, EachSessionRunsEveryCommandOnceWithoutClosingSlashAndSemicolon) {
    openWindow();
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    server->on(QStringLiteral("UPDATE T SET A = ':X'")).affects(1);
    server->on(QStringLiteral("BEGIN P; END;")).affects(0);
    server->setStrict(true);
    setCommands({QStringLiteral("SELECT 1 FROM DUAL;\r\n/"), QStringLiteral("  "),
                 QStringLiteral("UPDATE T SET A = ':X';"), QStringLiteral("BEGIN P; END;\r\n/")});
    setSessions(3);
    window->chkError->setChecked(true);
    window->actExecExecute();
    // with no interval sampling begins only once every session is made
    EXPECT_EQ(memoLines(), QStringList{QStringLiteral("セッション作成中…")});
    EXPECT_FALSE(window->TimerStat->isActive());
    // With no interval given the session timer still runs, at 1 ms, so the sessions are made from
    // the event loop and not inside actExecExecute. That is why the state checked here, before
    // completeRun, is the one of a run still creating its sessions.
    EXPECT_EQ(window->TimerSession->interval(), 1);
    EXPECT_FALSE(window->actExec->isEnabled());
    EXPECT_TRUE(window->btnCancel->isEnabled());
    EXPECT_FALSE(window->grdCommand->isEnabled());
    // isHidden tells whether the panel itself was hidden, while isVisible also depends on its
    // parents being on screen. The second half lets the check hold in a test that has not shown
    // the frame.
    EXPECT_TRUE(window->pnlExec->isVisible() || !window->pnlExec->isHidden());
    completeRun();

    const QStringList expected{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("UPDATE T SET A = ':X'"),
                               QStringLiteral("BEGIN P; END;")};
    // Session names count from 0, so three sessions are SESSION0 to SESSION2.
    for (const char* name : {"SESSION0", "SESSION1", "SESSION2"})
        EXPECT_EQ(sessionStatements(QString::fromLatin1(name)), expected) << name;
    EXPECT_EQ(sessionsNamed(QStringLiteral("SESSION")), 3);
    for (const qzo::test::SessionInfo& s : server->sessions()) {
        // The server's list also holds the connection of the main window, which stays open and did
        // not take part in the load.
        if (!s.params.name.startsWith(QLatin1String("SESSION")))
            continue;
        // the main connection's logon; every change committed as it is made
        EXPECT_EQ(s.params.userName, QStringLiteral("SCOTT"));
        EXPECT_EQ(s.params.database, QStringLiteral("ORCL"));
        EXPECT_FALSE(s.connected);
        // after the UPDATE and after the block
        EXPECT_EQ(server->transactionCalls(s.id),
                  (QStringList{QStringLiteral("commit"), QStringLiteral("commit")}));
        // colons inside the statement were sent as they were: nothing bound
        for (const LogEntry& e : server->log()) {
            // The log is shared by all sessions, so entries are picked by session id as well as by
            // kind.
            if (e.session == s.id && e.kind == LogEntry::Kind::Execute) {
                EXPECT_TRUE(e.binds.empty());
            }
        }
    }

    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));
    EXPECT_TRUE(memoLines().contains(QStringLiteral("  うち処理完了数 : 3")));
    EXPECT_EQ(window->pgsProc->value(), 100);
    EXPECT_TRUE(window->actExec->isEnabled());
    EXPECT_FALSE(window->btnCancel->isEnabled());
    EXPECT_TRUE(window->mnuOutputExcel->isEnabled());
    EXPECT_TRUE(window->grdCommand->isEnabled());
    const QList<QPointF> done = window->chtPerform->Points(window->serDone);
    // Asserted first because the next lines index into the list. The two points are the origin and
    // the closing sample, whose y is the number of finished sessions.
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0], QPointF(0, 0));
    EXPECT_EQ(done[1].y(), 3);
    EXPECT_EQ(window->chtPerform->Points(window->serLock).size(), 2);
    // The labels printed with %d are 0, 1, 2, 3: none repeated; the drawn axis
    // of the chart module says the same.
    EXPECT_EQ(window->chtPerform->AxisRange(Qt::Vertical).max, 3);
    EXPECT_EQ(window->chtPerform->AxisRange(Qt::Vertical).ticks, 4);
    auto* view = window->chtPerform->findChild<QChartView*>();
    ASSERT_NE(view, nullptr) << window->chtPerform->LoadError().toStdString();
    // The size is asserted before first() is called, since taking the first element of an empty
    // list is not allowed in Qt. The cast below gives null for another kind of axis and is checked
    // for the same reason.
    ASSERT_EQ(view->chart()->axes(Qt::Vertical).size(), 1);
    auto* axisY = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).first());
    ASSERT_NE(axisY, nullptr);
    EXPECT_EQ(axisY->objectName(), QStringLiteral("axisY"));
    EXPECT_EQ(axisY->max(), 3);
    EXPECT_EQ(axisY->tickCount(), 4);
    // the settings of the run are kept
    EXPECT_EQ(G_DBTestOption.Session, 3);
    EXPECT_TRUE(G_DBTestOption.Error);
}

// With an interval, sampling cannot wait for the last session as it does without one: the first
// sessions would have run unobserved by then. The first tick therefore makes one session, sets the
// start time and starts the sampling timer.
TEST_F(DBTestWindowTest, SessionsSecondsApartStartSamplingWithTheFirstSession) {
    openWindow();
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    // The second argument is the gap between sessions in seconds; the timer takes milliseconds, so
    // 2 becomes 2000.
    setSessions(2, 2);
    window->actExecExecute();
    EXPECT_EQ(window->TimerSession->interval(), 2000);
    // The real timer is stopped so that no tick of its own mixes with the direct calls below,
    // which stand in for the ticks and make the number of workers after each step predictable.
    window->TimerSession->stop();
    TDBTestRun* run = window->CurrentRun();
    window->TimerSessionTimer();
    EXPECT_EQ(run->Workers.size(), 1u);
    EXPECT_TRUE(window->TimerStat->isActive());
    EXPECT_TRUE(run->StartTick.has_value());
    window->TimerSessionTimer();
    // One call more than there are sessions to make: the number of workers has to stay at 2.
    window->TimerSessionTimer();
    EXPECT_EQ(run->Workers.size(), 2u);
    EXPECT_FALSE(window->TimerSession->isActive());
    completeRun();
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));
}

// A failed check shows a warning, returns to the settings page, focuses the field at fault and
// leaves by EAbort before a run or a session exists. The window must be shown and active, because
// Qt reports no focus widget for an application without an active window.
TEST_F(DBTestWindowTest, StartChecksWarnAndFocusTheField) {
    openWindow();
    frame()->show();
    QApplication::setActiveWindow(frame());
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    // Each row is wrong in one respect, so the expected message can come from one check. The user
    // name of a single blank counts as missing although a password is given, and the last row has
    // a user but no password.
    const struct {
        int sessions;
        bool specify;
        QString user, password, message;
        QWidget* field;
    } cases[] = {
        {0, false, {}, {}, QStringLiteral("接続数は0以上の整数で入力してください。"), window->txtSesCount},
        {2, true, QStringLiteral(" "), QStringLiteral("pw"), QStringLiteral("ユーザーを入力して下さい。"),
         window->txtUserID},
        {2,
         true,
         QStringLiteral("LOAD"),
         {},
         QStringLiteral("パスワードを入力して下さい。"),
         window->txtPassword},
    };
    for (const auto& c : cases) {
        setSessions(c.sessions);
        (c.specify ? window->rdoUserSpecify : window->rdoUserCurrent)->setChecked(true);
        // setChecked does not emit clicked, so the click handler of the radio buttons is called by
        // hand, as a user's click would do.
        window->rdoUserIDClick();
        window->txtUserID->setText(c.user);
        window->txtPassword->setText(c.password);
        // The result page is brought to the front first; otherwise the settings page would be
        // current anyway and the check below would prove nothing.
        window->pagDBTest->setCurrentWidget(window->tabResult);
        // A new responder for each row starts with an empty message list, so exactly one message
        // is expected every time.
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(window->actExecExecute(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.message);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_EQ(window->pagDBTest->currentWidget(), window->tabSetting);
        EXPECT_EQ(QApplication::focusWidget(), c.field) << c.message.toStdString();
        EXPECT_EQ(window->CurrentRun(), nullptr);
    }
    // The one session is the main connection: none of the refused starts logged on.
    EXPECT_TRUE(server->sessions().size() == 1);
}

// A session opens its connection on its own thread while few are alive and hands the open to the
// interface thread beyond that. The held statement keeps all seven alive together, so the limit is
// certain to be passed.
TEST_F(DBTestWindowTest, SessionsBeyondFiveAliveOpenOneByOneOnTheInterfaceThread) {
    openWindow();
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    setSessions(7);
    window->actExecExecute();
    // Seven held statements mean that seven sessions are logged on and running. No further open
    // can follow, which makes UiOpens final before it is read. The wait has to process events, or
    // the opens handed to the interface thread would not take place.
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 7; }));
    // The sixth and seventh always find six alive; earlier ones may too when
    // the timer made more sessions before they decided.
    TDBTestRun* run = window->CurrentRun();
    EXPECT_GE(run->UiOpens, 2);
    EXPECT_LE(run->UiOpens, 7);
    // The expected answers follow the difference of the two arguments: 5 - 0 = 5 and 7 - 2 = 5 may
    // open on their own thread, 6 - 0 = 6 may not.
    EXPECT_TRUE(TDBTestRun::OpensOnOwnThread(5, 0));
    EXPECT_FALSE(TDBTestRun::OpensOnOwnThread(6, 0));
    EXPECT_TRUE(TDBTestRun::OpensOnOwnThread(7, 2));
    EXPECT_EQ(sessionsNamed(QStringLiteral("SESSION")), 7);
    // One release for each held statement; with fewer, some sessions would stay blocked and the
    // run could not complete.
    slow.release(7);
    completeRun();
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));
}

// Both sessions reach the failing statement before either gets its answer, so the two errors race
// for the place of the first one. One of them wins and is shown; the other must bring no second
// box.
TEST_F(DBTestWindowTest, TwoSessionsFailingAtOnceShowOneFirstErrorAndAbortTheRun) {
    openWindow();
    qzo::test::Rule& failing =
        server->on(QStringLiteral("UPDATE T SET A = 1"))
            .fails(1, QStringLiteral("ORA-00001: unique constraint (SCOTT.PK) violated"))
            .hold();
    server->on(QStringLiteral("SELECT 2 FROM DUAL")).returns({{"2", FieldType::Number}}, {{2}});
    setCommands({QStringLiteral("UPDATE T SET A = 1;"), QStringLiteral("SELECT 2 FROM DUAL")});
    setSessions(2);
    // Unchecked means that errors are not ignored: the first one ends the run as aborted.
    window->chkError->setChecked(false);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return failing.heldCount() == 2; }));
    failing.release(2);
    TDBTestRun* run = window->CurrentRun();
    ASSERT_TRUE(waitFor([run] { return !run->HasLiveWorkers(); }));
    // The workers have ended, but what they queued for the interface thread may still wait there.
    // It is delivered here, so that a second message box would show up in the count below.
    QCoreApplication::processEvents();

    ASSERT_EQ(responder.messages().size(), 1);
    // The text is the number of the failing command, counted from 1, followed by the server's
    // message on a new line.
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("コマンドNO:1\r\nORA-00001: unique constraint (SCOTT.PK) violated"));
    EXPECT_EQ(responder.messages()[0].icon(), 0u);
    EXPECT_TRUE(run->IsAborted);
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストを中断しました。"));
    EXPECT_FALSE(window->TimerStat->isActive());
    EXPECT_TRUE(window->mnuOutputExcel->isEnabled());
}

// Runs the same refused logon under both settings of the error option. Ignored, the two failures
// are counted and told in the memo; not ignored, the first one is shown with its own heading,
// without a command number, since no command had been reached.
TEST_F(DBTestWindowTest, FailedLogonsAreCountedAndTheFirstOneIsTheFirstError) {
    openWindow();
    server->onLogon(QStringLiteral("LOAD"))
        .fails(1017, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(2);
    window->rdoUserSpecify->setChecked(true);
    window->rdoUserIDClick();
    window->txtUserID->setText(QStringLiteral("LOAD"));
    window->txtPassword->setText(QStringLiteral("wrong-secret"));

    // errors ignored: the run ends without a message, saying the logons failed
    window->chkError->setChecked(true);
    window->actExecExecute();
    completeRun();
    EXPECT_EQ(window->CurrentRun()->LogonFailures, 2);
    EXPECT_EQ(memoLines().first(),
              QStringLiteral("負荷テストを実行できませんでした。(ログオンに失敗したセッション: 2)"));
    EXPECT_TRUE(memoLines().contains(QStringLiteral("  うちログオン失敗数 : 2")));
    // The user name is kept in the options, but the password must not turn up in the log text.
    EXPECT_FALSE(window->txtLog->Text().contains(QStringLiteral("wrong-secret")));
    EXPECT_EQ(G_DBTestOption.UserId, QStringLiteral("LOAD"));

    // errors not ignored: the first failed logon is shown once and ends the run
    window->chkError->setChecked(false);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    window->actExecExecute();
    TDBTestRun* run = window->CurrentRun();
    // Waits for the workers and for the finished flag, because the run is closed on the interface
    // thread and may lag behind the end of its threads.
    ASSERT_TRUE(waitFor([run] { return !run->HasLiveWorkers() && run->IsFinished; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages()[0].text,
        QStringLiteral("ログオンに失敗しました。\r\nORA-01017: invalid username/password; logon denied"));
    EXPECT_TRUE(run->IsAborted);
}

// The stop returns after the sessions have ended, so the state can be checked directly after the
// click without waiting. The same window then has to be fit for a complete run and for a stop by
// the Esc key.
TEST_F(DBTestWindowTest, StopBreaksEveryRunningStatementAndSaysSoOnlyOnceTheSessionsEnded) {
    openWindow();
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    server->on(QStringLiteral("SELECT 2 FROM DUAL")).returns({{"2", FieldType::Number}}, {{2}});
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL"), QStringLiteral("SELECT 2 FROM DUAL")});
    setSessions(2);
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 2; }));
    TDBTestRun* first = window->CurrentRun();
    // No answer is queued, so a message box raised from here to the end of the test would fail it.
    qzo::test::ScriptedResponder responder;  // a broken statement is no error to show
    QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    // Back from the stop, every session has ended: its statement was broken, the rest skipped.
    EXPECT_EQ(slow.heldCount(), 0);
    EXPECT_FALSE(first->HasLiveWorkers());
    // At least one cancel per running session is required. More are accepted, since the count
    // depends on how often the stop repeats them before the statements give way.
    int cancels = 0;
    for (const LogEntry& e : server->log())
        cancels += e.kind == LogEntry::Kind::Cancel;
    EXPECT_GE(cancels, 2);
    EXPECT_TRUE(first->IsAborted);
    // The error that the server reports for a broken statement belongs to the stop and must not be
    // recorded as the first error of the run.
    EXPECT_TRUE(first->FirstError.isEmpty());
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストを中断しました。"));
    EXPECT_TRUE(window->mnuOutputExcel->isEnabled());
    EXPECT_TRUE(window->actExec->isEnabled());
    // Both sessions had a second command waiting. It was scripted and would have succeeded, so a
    // count of 0 shows that it was skipped and not refused.
    for (const char* name : {"SESSION0", "SESSION1"})
        EXPECT_EQ(sessionStatements(QString::fromLatin1(name)).count(QStringLiteral("SELECT 2 FROM DUAL")),
                  0);

    // The next run starts again from (0, 0) and completes; Esc stops a run as 中止 does.
    setCommands({QStringLiteral("SELECT 2 FROM DUAL")});
    setSessions(1);
    window->actExecExecute();
    TDBTestRun* second = window->CurrentRun();
    ASSERT_NE(first, second);
    // Read before the event loop runs again: the points of the stopped run are gone and just the
    // origin of the new one is there.
    EXPECT_EQ(window->chtPerform->Points(window->serDone), QList<QPointF>{QPointF(0, 0)});
    completeRun();
    EXPECT_FALSE(second->IsAborted);
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));

    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 1; }));
    // The key goes to the stop button, and as with the click the sessions are gone by the time the
    // call returns.
    QTest::keyClick(window->btnCancel, Qt::Key_Escape);
    EXPECT_EQ(slow.heldCount(), 0);
    EXPECT_TRUE(window->CurrentRun()->IsAborted);
    EXPECT_FALSE(window->CurrentRun()->HasLiveWorkers());
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストを中断しました。"));
}

// A session may be in the middle of its logon when the stop comes. Its refusal then arrives in a
// run that is already aborted, and must neither count as a failed logon nor become the first
// error.
TEST_F(DBTestWindowTest, LogonsRefusedAfterTheStopAreNoFailedLogons) {
    openWindow();
    qzo::test::LogonRule& logon = server->onLogon(QStringLiteral("LOAD"))
                                      .hold()
                                      .fails(1017, QStringLiteral("ORA-01017: invalid username/password"));
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(2);
    window->rdoUserSpecify->setChecked(true);
    window->rdoUserIDClick();
    window->txtUserID->setText(QStringLiteral("LOAD"));
    window->txtPassword->setText(QStringLiteral("pw"));
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return logon.heldCount() == 2; }));
    // The logons answer (refused) while the stop waits for the sessions.
    QObject context;
    // btnCancelClick returns after the sessions have ended, so the release has to come from a
    // timer that fires while it waits; this also shows that the stop keeps processing events. The
    // 50 ms let the stop begin before the refusals arrive. The context object cancels the timer if
    // the test leaves early, so the lambda cannot use a dead reference.
    QTimer::singleShot(50, &context, [&logon] { logon.release(2); });
    qzo::test::ScriptedResponder responder;
    window->btnCancelClick();
    TDBTestRun* run = window->CurrentRun();
    EXPECT_FALSE(run->HasLiveWorkers());
    EXPECT_EQ(run->LogonFailures, 0);
    EXPECT_TRUE(run->FirstError.isEmpty());
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストを中断しました。"));
    EXPECT_TRUE(responder.messages().isEmpty());

    // The same refusal before any stop is counted.
    logon.release(2);
    window->chkError->setChecked(true);
    window->actExecExecute();
    completeRun();
    EXPECT_EQ(window->CurrentRun()->LogonFailures, 2);
}

// Closing the frame has to break the statements, wait for the threads and discard what they queued
// for the window, all before the window is destroyed. A session waiting for the interface thread
// to open its connection is the delicate case: the closing itself occupies that thread, so waiting
// for it without serving or cancelling its request would block both.
TEST_F(DBTestWindowTest, ClosingDuringARunBreaksTheStatementsAndJoinsTheSessions) {
    openWindow();
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL"), QStringLiteral("SELECT NEVER FROM DUAL")});
    setSessions(7);
    window->actExecExecute();
    // five sessions run their statement; the sixth waits for its open on the interface thread
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() >= 5; }));
    // A guarded pointer turns null when the frame is destroyed, which is how the test learns of
    // the deletion.
    QPointer<QWidget> child = frame();
    ASSERT_TRUE(child->close());
    // Qt does not deliver deferred deletions from a plain processEvents call at this level, so
    // they are sent explicitly; otherwise the window would still exist at the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(child);
    EXPECT_EQ(slow.heldCount(), 0);
    int cancels = 0;
    for (const LogEntry& e : server->log())
        cancels += e.kind == LogEntry::Kind::Cancel;
    // Five statements were certainly running at the close, so there are at least five cancels.
    // Sessions six and seven may or may not have got that far.
    EXPECT_GE(cancels, 5);
    for (const qzo::test::SessionInfo& s : server->sessions()) {
        if (s.params.name.startsWith(QLatin1String("SESSION"))) {
            EXPECT_FALSE(s.connected);
        }
    }
    // The second command has no scripted answer. It must not reach the server from a session whose
    // first statement was broken.
    EXPECT_TRUE(server->statements().filter(QStringLiteral("NEVER")).isEmpty());
    // nothing queued for the window is left to reach it
    QCoreApplication::processEvents();
}

// Deleting the frame sends no close event, so the destruction alone has to break the statements
// and join the threads. A thread left running would go on using a run that no longer exists.
TEST_F(DBTestWindowTest, DeletingTheWindowDuringARunWaitsForItsSessions) {
    openWindow();
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    setSessions(2);
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 2; }));
    delete frame();
    EXPECT_FALSE(window);
    EXPECT_EQ(slow.heldCount(), 0);
    QCoreApplication::processEvents();
}

namespace {

// The dictionary and statistics answers of a DBA-mode run.
void answerStatistics(qzo::test::ScriptedServer& server) {
    server.on(kDBTestGatherStartSQL).affects(0);
    server.on(kDBTestGatherStopSQL).affects(0);
    // The first read is the level before the run and the next one the level after it: 2600 - 100
    // gives the 2500 that a completed run reports as its lock waits.
    server.on(kDBTestTotalWaitSQL)
        .returns({{"SUM(TOTAL_WAITS)", FieldType::Number}}, {{100}})
        .then()
        .returns({{"SUM(TOTAL_WAITS)", FieldType::Number}}, {{2600}});
    server.on(kDBTestAuxStatsSQL)
        .returns(
            {{"PNAME", FieldType::Varchar2}, {"PVAL1", FieldType::Number}, {"PVAL2", FieldType::Varchar2}},
            {{"CPUSPEEDNW", 1733.6, nullptr},
             {"MBRC", 8, nullptr},
             {"SREADTIM", 0.25, nullptr},
             {"STATUS", nullptr, "COMPLETED"}});
}

// Joins the first two columns of each item as "name|value", so that a whole list can be compared
// at once. The description in the third column is left out.
QStringList statItems(qzo::controls::TqzListView* list) {
    QStringList out;
    for (int i = 0; i < list->ItemCount(); ++i)
        out << list->Items(i)->text(0) + u'|' + list->Items(i)->text(1);
    return out;
}

}  // namespace

// The question comes up at the start of a DBA-mode run. No still runs the test, but sends nothing
// that gathers. Yes sends the start, and a stopped run must send the matching stop, or the server
// would go on gathering.
TEST_F(DBTestWindowTest, DbaRunGathersSystemStatisticsOnlyWhenTheUserAgrees) {
    openWindow(true);
    EXPECT_FALSE(window->pnlStat->isHidden());
    answerStatistics(*server);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    server->setStrict(true);
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);

    // No: a run without statistics
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    window->actExecExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].buttons(), mb::YESNO);
    // The second button, No, is the default, so pressing Enter by habit does not start the
    // gathering.
    EXPECT_EQ(responder.messages()[0].defaultButton(), mb::DEFBUTTON2);
    completeRun();
    EXPECT_TRUE(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")).isEmpty());
    EXPECT_EQ(window->lstStat->ItemCount(), 0);

    // Yes, then cancelled: the gathering is stopped and nothing listed
    server->clearLog();
    responder.answer(mb::IDYES);
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 1; }));
    window->btnCancelClick();
    // Compared as an ordered list: one start, then one stop. The statistics themselves are not
    // listed for a run that was cut short.
    EXPECT_EQ(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")),
              (QStringList{kDBTestGatherStartSQL, kDBTestGatherStopSQL}));
    EXPECT_EQ(window->lstStat->ItemCount(), 0);
    slow.release();
}

// Gathering system statistics commits the session's open work with it: the
// user is asked first, and No runs the test without the gathering.
TEST_F(DBTestWindowTest, AGatherWithOpenWorkAsksFirst) {
    openWindow(true);
    answerStatistics(*server);
    // The start is scripted to end the open transaction, as its commit does on a real server.
    // InTransaction can then tell at the end whether the gathering took the user's work with it.
    server->on(kDBTestGatherStartSQL).leavesTransaction(false);
    server->setReportsTransactions(true);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);
    qzo::db::Connection* conn = cw->dbsMain();
    // Leaves work open on the main connection, which is also the one that gathers. The load
    // sessions have connections of their own and do not touch it.
    conn->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
    const QString question = QStringLiteral("コミットされていない変更があります。システム統計の収集はCOMMITを"
                                            "実行するため、その変更も確定されます。"
                                            "続行しますか？");

    qzo::test::ScriptedResponder responder;
    // Two boxes in a row: Yes to the gathering, then No to committing the open work. The run goes
    // ahead without statistics and the work stays open.
    responder.answer(mb::IDYES).answer(mb::IDNO);
    server->clearLog();
    window->actExecExecute();
    completeRun();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, question);
    EXPECT_EQ(responder.messages()[1].defaultButton(), mb::DEFBUTTON2);
    EXPECT_TRUE(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")).isEmpty());
    EXPECT_TRUE(conn->InTransaction());

    responder.answer(mb::IDYES).answer(mb::IDYES);
    server->clearLog();
    window->actExecExecute();
    completeRun();
    // The responder is kept from the first run, so its two messages are still counted and the new
    // question about the commit is at index 3.
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages()[3].text, question);
    EXPECT_EQ(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")),
              (QStringList{kDBTestGatherStartSQL, kDBTestGatherStopSQL}));
    EXPECT_FALSE(conn->InTransaction());
}

// The gathering's STOP commits as its START does: work begun on the shared
// session while the run lasted is not committed with it unasked, however the
// run ends. No leaves the work open and says the gathering goes on; Yes stops
// it, and the work is committed with it.
TEST_F(DBTestWindowTest, StoppingTheGatheringWithWorkBegunDuringTheRunAsksFirst) {
    // The three ways a run can end while the server is gathering. Each is tried with both answers,
    // which makes six passes of the loop.
    enum class End { Completes, Stopped, Closed };
    const QString question = QStringLiteral("コミットされていない変更があります。システム統計の収集の停止は"
                                            "COMMITを実行するため、その変更も確定されます。"
                                            "続行しますか？");
    answerStatistics(*server);
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    for (const End end : {End::Completes, End::Stopped, End::Closed}) {
        for (const int answer : {mb::IDNO, mb::IDYES}) {
            SCOPED_TRACE(testing::Message() << "end " << int(end) << ", answer " << answer);
            // The window of the pass before goes first and the log is cleared after it, so
            // statements sent during its destruction are not counted for this pass. In the first
            // pass there is no window, and deleting null does nothing.
            delete window.data();
            server->clearLog();
            openWindow(true);
            setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
            setSessions(1);
            qzo::db::Connection* conn = cw->dbsMain();
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDYES);  // gather, with nothing open yet
            window->actExecExecute();
            ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 1; }));
            // Executed after the start of the gathering, whose commit can therefore not cover it.
            // The stop is the one statement left that would commit it.
            conn->ExecSQL(QStringLiteral("UPDATE T SET A = 1"));
            ASSERT_TRUE(conn->InTransaction());

            responder.answer(answer);
            // No brings a third box, the warning that the gathering goes on, and that needs an OK
            // of its own. Yes brings none.
            if (answer == mb::IDNO)
                responder.answer(mb::IDOK);
            switch (end) {
            case End::Completes:
                slow.release();
                completeRun();
                break;
            case End::Stopped: window->btnCancelClick(); break;
            // close must succeed with either answer: No keeps the work open but does not keep the
            // window open.
            case End::Closed: ASSERT_TRUE(frame()->close()); break;
            }
            ASSERT_GE(responder.messages().size(), 2);
            EXPECT_EQ(responder.messages()[1].text, question);
            EXPECT_EQ(responder.messages()[1].defaultButton(), mb::DEFBUTTON2);
            const QStringList gathers = server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS"));
            if (answer == mb::IDNO) {
                ASSERT_EQ(responder.messages().size(), 3);
                EXPECT_EQ(
                    responder.messages()[2].text,
                    QStringLiteral("システム統計の収集を停止しませんでした。収集はサーバーで続いています。"));
                EXPECT_EQ(responder.messages()[2].icon(), mb::ICONWARNING);
                EXPECT_EQ(gathers, QStringList{kDBTestGatherStartSQL});
                EXPECT_TRUE(conn->InTransaction());
                // Ends the work that No left open, so that no pass hands it on to the next, which
                // expects to start its gathering with nothing open.
                conn->Rollback();
            } else {
                EXPECT_EQ(responder.messages().size(), 2);
                EXPECT_EQ(gathers, (QStringList{kDBTestGatherStartSQL, kDBTestGatherStopSQL}));
                EXPECT_FALSE(conn->InTransaction());
            }
            // The pointer is null if closing has already destroyed the window. Two items are
            // listed when the run completed and the gathering was stopped; a run that was stopped
            // or closed, or a No, leaves the list empty.
            if (window) {
                EXPECT_EQ(window->lstStat->ItemCount(), end == End::Completes && answer == mb::IDYES ? 2 : 0);
            }
            EXPECT_EQ(slow.heldCount(), 0);
        }
    }
}

namespace {

// Answers like its base, but holds the second box open for a while, as a user
// reads it: the sampling timer goes on ticking meanwhile.
class SlowReader : public qzo::test::ScriptedResponder {
public:
    int answerMessage(qzo::platform::MessageRequest& request) override {
        // The first box is the question about the statistics, the second the lost connection.
        // qWait runs the event loop, so with the sampling timer at 10 ms many ticks arrive while
        // the second box is still open.
        if (++m_shown == 2)
            QTest::qWait(150);
        return ScriptedResponder::answerMessage(request);
    }

private:
    // Boxes shown during the life of the object; it is not reset between runs.
    int m_shown = 0;
};

}  // namespace

// A lock sample that fails (the session of the connection window gone) is
// told once: the samples after it, some while its box is still open, stop
// asking the server, and the run goes on counting its completed sessions.
TEST_F(DBTestWindowTest, AFailingLockSampleIsToldOnceAndTheRunStillCompletes) {
    openWindow(true);
    // The level before the run is read without trouble. The failure comes with the first sample
    // after it, when the run is already under way.
    server->on(kDBTestTotalWaitSQL)
        .returns({{"SUM(TOTAL_WAITS)", FieldType::Number}}, {{100}})
        .then()
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    setSessions(1);
    window->TimerStat->setInterval(10);
    SlowReader responder;
    responder.answer(mb::IDNO);  // no statistics gathering
    responder.answer(mb::IDNO);  // no new logon
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return responder.messages().size() >= 2; }));
    // Leaves room for several more ticks after the box is closed, so that a repeated message would
    // appear before the count is checked.
    QTest::qWait(50);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(
        responder.messages()[1].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));
    // One read for the starting level and one that failed. A third would mean that a later sample
    // had asked the server again.
    EXPECT_EQ(server->statements().count(kDBTestTotalWaitSQL), 2);
    slow.release();
    // The sampling timer is still running at 10 ms and finishes the run by itself once the held
    // statement is released, which shows that the failed lock read did not stop it.
    ASSERT_TRUE(waitFor([this] { return window->CurrentRun()->IsFinished; }));
    EXPECT_EQ(memoLines().first(), QStringLiteral("負荷テストが完了しました。"));
    EXPECT_EQ(responder.messages().size(), 2);
}

// Follows the figures of one run from the server to the memo, the chart, the list and at last the
// workbook, which is opened again and read cell by cell.
TEST_F(DBTestWindowTest, CompletedDbaRunListsStatisticsAndWritesTheWorkbook) {
    openWindow(true);
    answerStatistics(*server);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    server->setStrict(true);
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(2);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    window->actExecExecute();
    completeRun();

    EXPECT_EQ(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")).size(), 2);
    EXPECT_EQ(window->CurrentRun()->LockWaits, 2500);
    EXPECT_TRUE(memoLines().contains(QStringLiteral("ロック待ち時間 : 2500ミリ秒")));
    // Four rows were scripted and two are listed: 1733.6 appears as 1734 and 0.25 keeps its
    // decimals, while MBRC and STATUS are left out.
    EXPECT_EQ(statItems(window->lstStat),
              (QStringList{QStringLiteral("CPUSPEEDNW|1734"), QStringLiteral("SREADTIM|0.25")}));
    // the lock point of a sample shows the waits of the sample before it
    ASSERT_EQ(window->chtPerform->Points(window->serLock).size(), 2);
    // The waits grew by 2500, but that is found by the closing sample, and no later point follows
    // to show it. The chart therefore ends at 0 although the memo reports 2500.
    EXPECT_EQ(window->chtPerform->Points(window->serLock)[1].y(), 0);

    // Chosen without an extension, and opened below with .xlsx added: the output has to complete
    // the name itself.
    const QString file = m_dir.path() + QStringLiteral("/excel/result");
    // The dialog is inspected before it is answered, since its proposed file name is gone once
    // another file has been chosen.
    responder.answerDialogOf<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(QFileInfo(d->selectedFiles().value(0)).fileName(), QStringLiteral("DBTEST.xlsx"));
        return chooseFile(file)(d);
    });
    responder.answer(mb::IDOK);
    window->mnuOutputExcelClick();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイルに出力しました。"));

    qzo::platform::excel::Application excel;
    auto book = excel.WorkBooks().Open(file + QStringLiteral(".xlsx"));
    auto sheet = book.ActiveSheet();
    const auto cell = [&sheet](int r, int c) { return sheet.Cells(r, c).Value(); };
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("時間"));
    EXPECT_EQ(cell(1, 2).toString(), QStringLiteral("処理数"));
    EXPECT_EQ(cell(1, 3).toString(), QStringLiteral("ロック発生"));
    // Rows and columns count from 1. Row 1 holds the captions, so the two chart points are in rows
    // 2 and 3: the origin with 0 and the closing sample with 2 finished sessions.
    EXPECT_EQ(cell(2, 2).toDouble(), 0);
    EXPECT_EQ(cell(3, 2).toDouble(), 2);
    EXPECT_EQ(cell(3, 3).toDouble(), 0);
    // two points, then a gap row, the list's captions and its items
    EXPECT_EQ(cell(5, 1).toString(), QStringLiteral("統計情報"));
    EXPECT_EQ(cell(5, 3).toString(), QStringLiteral("説明"));
    EXPECT_EQ(cell(6, 1).toString(), QStringLiteral("CPUSPEEDNW"));
    // The workbook takes the rounded value of the list, not the 1733.6 that the server returned.
    EXPECT_EQ(cell(6, 2).toDouble(), 1734);
    EXPECT_EQ(cell(7, 1).toString(), QStringLiteral("SREADTIM"));
    // The folder of the chosen file is remembered for the next output, with its closing slash.
    EXPECT_EQ(G_Option.ExcelDir, m_dir.path() + QStringLiteral("/excel/"));
}

// Esc while the closing statistics are read lists none of them, asks nothing,
// and says in the status bar that the read was stopped.
TEST_F(DBTestWindowTest, EscDuringTheClosingStatisticsListsNoneAndSaysSo) {
    openWindow(true);
    answerStatistics(*server);
    // Scripts the statistics query anew so that it blocks during the fetch, after the statement
    // itself was accepted. Esc thus meets a read in progress and not one that has yet to start.
    qzo::test::Rule& slow = server->on(kDBTestAuxStatsSQL)
                                .returns({{"PNAME", FieldType::Varchar2},
                                          {"PVAL1", FieldType::Number},
                                          {"PVAL2", FieldType::Varchar2}},
                                         {{"CPUSPEEDNW", 1733.6, nullptr}, {"SREADTIM", 0.25, nullptr}})
                                .holdsFetchAt(1);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);
    qzo::test::ScriptedResponder responder;  // any box not answered here fails the test
    responder.answer(mb::IDYES);
    window->actExecExecute();
    TDBTestRun* run = window->CurrentRun();
    // A sample reads the closing statistics when it finds every session done, so the count is
    // awaited first. Sampling must have begun too before a tick is made by hand.
    ASSERT_TRUE(waitFor([run] { return run->DoneCount.load() == run->SessionCount(); }));
    ASSERT_TRUE(waitFor([this] { return window->TimerStat->isActive(); }));
    {
        // The helper presses Esc when it finds the rule held. It has to exist before the tick,
        // because the tick does not return until the read ends.
        const qzo::test::EscWhenHeld esc(window, slow);
        window->TimerStatTimer();
        EXPECT_TRUE(esc.pressed());
    }
    // Stopping the read affects the list and not the run, which still counts as finished.
    EXPECT_TRUE(run->IsFinished);
    EXPECT_EQ(slow.heldCount(), 0);
    EXPECT_EQ(window->lstStat->ItemCount(), 0);
    // The one message is the question about the gathering at the start; the interruption is told
    // in the status bar alone.
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
}

// Without DBA mode the waits are not queried at all, so the workbook has two columns. An invalid
// QVariant is an empty cell, which tells a missing column from one filled with zeros.
TEST_F(DBTestWindowTest, WorkbookOutsideDbaModeHasNoLockColumn) {
    openWindow(false);
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);
    EXPECT_FALSE(window->mnuOutputExcel->isEnabled());
    window->actExecExecute();
    completeRun();
    EXPECT_TRUE(server->statements().filter(QStringLiteral("V$SYSTEM_EVENT")).isEmpty());
    // Given with its extension this time and opened under the same name: .xlsx must not be added
    // twice.
    const QString file = m_dir.path() + QStringLiteral("/excel/plain.xlsx");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>(chooseFile(file));
    responder.answer(mb::IDOK);
    window->mnuOutputExcelClick();
    qzo::platform::excel::Application excel;
    auto sheet = excel.WorkBooks().Open(file).ActiveSheet();
    EXPECT_EQ(sheet.Cells(1, 2).Value().toString(), QStringLiteral("処理数"));
    EXPECT_FALSE(sheet.Cells(1, 3).Value().isValid());
    EXPECT_FALSE(sheet.Cells(2, 3).Value().isValid());
}

// The gathering runs on the server and would outlive the window, so closing sends the stop as
// well. Nothing is open on the shared connection, so the one queued answer suffices and no
// question about a commit follows.
TEST_F(DBTestWindowTest, ClosingARunThatGathersStatisticsStopsTheGathering) {
    openWindow(true);
    answerStatistics(*server);
    qzo::test::Rule& slow =
        server->on(QStringLiteral("SELECT SLOW FROM DUAL")).returns({{"A", FieldType::Number}}, {{1}}).hold();
    setCommands({QStringLiteral("SELECT SLOW FROM DUAL")});
    setSessions(1);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    window->actExecExecute();
    ASSERT_TRUE(waitFor([&] { return slow.heldCount() == 1; }));
    ASSERT_TRUE(frame()->close());
    EXPECT_EQ(server->statements().filter(QStringLiteral("GATHER_SYSTEM_STATS")),
              (QStringList{kDBTestGatherStartSQL, kDBTestGatherStopSQL}));
    EXPECT_EQ(slow.heldCount(), 0);
}

// A failing stop does not make the run fail: it ends normally, and a warning with the server's
// text says that the gathering continues. No statistics are listed, as the gathering they would
// come from was not brought to an end.
TEST_F(DBTestWindowTest, AGatheringThatCannotBeStoppedIsSaidToGoOn) {
    openWindow(true);
    answerStatistics(*server);
    // Set after answerStatistics, because it replaces the successful answer scripted there for the
    // same statement.
    server->on(kDBTestGatherStopSQL)
        .fails(20000, QStringLiteral("ORA-20000: Unable to gather system statistics"));
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    window->actExecExecute();
    completeRun();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text,
              QStringLiteral("システム統計の収集を停止できませんでした。収集はサーバーで続いています。\r\n"
                             "ORA-20000: Unable to gather system statistics"));
    EXPECT_EQ(responder.messages()[1].icon(), mb::ICONWARNING);
    EXPECT_EQ(window->lstStat->ItemCount(), 0);
}

TEST_F(DBTestWindowTest, OutputsThatCannotBeWrittenNameTheFile) {
    openWindow();
    server->on(QStringLiteral("SELECT 1 FROM DUAL")).returns({{"1", FieldType::Number}}, {{1}});
    setCommands({QStringLiteral("SELECT 1 FROM DUAL")});
    setSessions(1);
    window->actExecExecute();
    completeRun();
    // a file where the folder should be
    const QString blocker = m_dir.path() + QStringLiteral("/blocker");
    // Opening for writing creates the file. A plain file cannot contain others, so a path below it
    // fails whatever rights the user running the tests has.
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QString workbook = blocker + QStringLiteral("/result.xlsx");
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<QFileDialog>(chooseFile(workbook));
    responder.answer(mb::IDOK);
    window->mnuOutputExcelClick();
    ASSERT_EQ(responder.messages().size(), 1);
    // Only the start is compared: the message names the file in the platform's own notation, and
    // what follows it is left open.
    EXPECT_TRUE(responder.messages()[0].text.startsWith(
        QStringLiteral("ファイルを書き込めませんでした。\r\n") + QDir::toNativeSeparators(workbook)));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    // The remembered folder is still the excel one. A folder that could not be written to is not
    // taken over.
    EXPECT_EQ(G_Option.ExcelDir, m_dir.path() + QStringLiteral("/excel/"));

    responder.answerDialogOf<QFileDialog>(chooseFile(blocker + QStringLiteral("/run.sql")));
    // The script output reports the same obstacle by an exception that leaves the handler, where
    // the workbook output showed a warning itself, so no box is answered for it here.
    EXPECT_THROW(window->mnuOutputScriptClick(), qzo::platform::Exception);
}
