// The run of the load-test window: start, the two timers, the status report, the
// cancel, the first error and the closing system statistics.

#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/status_text.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/line_chart.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "tuning/db_test.h"
#include "tuning/db_test_commands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

qint64 NowTick() {
    return qzo::platform::now().toMSecsSinceEpoch();
}

QString GatherQuestion() {
    return QCoreApplication::translate(
        "qzo::tuning::TfrmDBTest",
        "負荷テストの間、サーバーのシステム統計を収集します。\r\n"
        "インスタンスのオプティマイザが使うシステム統計が書き換えられます。収集しますか？\r\n"
        "(「いいえ」では統計を収集せずに実行します。)");
}

// Warns, brings the settings page up with the field focused, and ends the start.
[[noreturn]] void Refuse(QTabWidget* pages, QWidget* page, QWidget* field, const QString& message) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    pages->setCurrentWidget(page);
    field->setFocus();
    qzo::platform::Abort();
}

void AppendPoint(qzo::controls::TLineChart* chart, int series, qreal x, qreal y) {
    chart->Append(series, QPointF(x, y));
    // The axes follow the samples: the value axes of the chart do not scale by themselves.
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        const qreal v = o == Qt::Horizontal ? x : y;
        if (v > chart->AxisRange(o).max) {
            const TIntegerAxis fit = IntegerAxis(v);
            chart->SetAxisRange(o, 0, qreal(fit.max), fit.ticks);
        }
    }
}

}  // namespace

void TfrmDBTest::actExecExecute() {
    if (!actExecUpdate())
        return;
    if (txtSesCount->ValueInt() < 1)
        Refuse(pagDBTest, tabSetting, txtSesCount, tr("接続数は0以上の整数で入力してください。"));
    const bool specify = rdoUserSpecify->isChecked();
    if (specify && txtUserID->text().trimmed().isEmpty())
        Refuse(pagDBTest, tabSetting, txtUserID, tr("ユーザーを入力して下さい。"));
    if (specify && txtPassword->text().isEmpty())
        Refuse(pagDBTest, tabSetting, txtPassword, tr("パスワードを入力して下さい。"));
    TfrmObject* cw = Connection();
    if (!cw || !cw->dbsMain())
        return;

    // Whatever happens from here on, the settings are kept for the next time.
    const auto keep = qScopeGuard([this] {
        G_DBTestOption.UserId = txtUserID->text();
        G_DBTestOption.Password = txtPassword->text();
        G_DBTestOption.Session = txtSesCount->ValueInt();
        G_DBTestOption.SpanTime = spnTime->value();
        G_DBTestOption.Error = chkError->isChecked();
    });
    const qzo::platform::WaitCursor wait;
    chtPerform->Clear(serDone);
    chtPerform->Clear(serLock);
    for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
        chtPerform->SetAxisRange(o, 0, 1, IntegerAxis(1).ticks);

    // Gathering system statistics rewrites what the optimizer of the whole
    // instance works with, so the user decides; without it the run lists none.
    bool gathers = false;
    if (StatsAvailable() &&
        ShowMessageBox(GatherQuestion(), mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES &&
        qzo::app::ConfirmCommit(cw->dbsMain(), tr("システム統計の収集"))) {
        try {
            cw->ExecuteSQL(kDBTestGatherStartSQL);
            cw->dbsMain()->CommittedByCall();
            gathers = true;
        } catch (...) {
            pnlStat->hide();
            spl2->handle(1)->setEnabled(false);
        }
    }
    if (!gathers)
        lstStat->clear();

    TDBTestSnapshot snapshot;
    snapshot.commands = Commands();
    const qzo::db::ConnectionParams& main = cw->dbsMain()->Params();
    snapshot.userName = specify ? txtUserID->text() : main.UserName();
    snapshot.password = specify ? txtPassword->text() : main.Password();
    snapshot.driverId = main.DriverID();
    snapshot.database = main.Database();
    snapshot.authMode = main.GetAuthMode();
    auto run = std::make_shared<TDBTestRun>(std::move(snapshot), txtSesCount->ValueInt());
    run->GathersStats = gathers;
    try {
        run->BaseWaits = GetTotalWait();
    } catch (...) {
        StopGathering(*run);
        throw;
    }
    run->OnFirstError = [this](TDBTestRun& r) { ReportError(r); };
    m_runs.push_back(run);
    ReleaseEndedRuns();

    pnlExec->show();
    spl1->handle(1)->setEnabled(true);
    ShowRunStatus();
    SetAllEnabled(this, false);
    // The settings page stays readable, the run panel and its cancel usable, and
    // the pages can still be switched to look at the chart.
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnCancel, spl1->handle(1), pagDBTest->tabBar(), chtPerform})
        for (QWidget* up = w; up && up != this; up = up->parentWidget())
            up->setEnabled(true);
    // Esc reaches the window from the stop button, the one control that keeps the focus.
    btnCancel->setFocus();
    AppendPoint(chtPerform, serDone, 0, 0);
    AppendPoint(chtPerform, serLock, 0, 0);
    TimerSession->setInterval(std::max(1, int(std::lround(spnTime->value() * 1000.0))));
    TimerSession->start();
    UpdateActions();
}

void TfrmDBTest::TimerSessionTimer() {
    TDBTestRun* run = CurrentRun();
    if (!run || run->IsFinished) {
        TimerSession->stop();
        return;
    }
    if (int(run->Workers.size()) < run->SessionCount()) {
        try {
            run->StartWorker();
        } catch (...) {
            // the next tick tries again
            return;
        }
        if (TimerSession->interval() > 1 && !run->StartTick && run->Workers.size() == 1) {
            TimerStat->start();
            run->StartTick = NowTick();
        }
        return;
    }
    if (!run->StartTick)
        run->StartTick = NowTick();
    if (!TimerStat->isActive())
        TimerStat->start();
    TimerSession->stop();
}

void TfrmDBTest::TimerStatTimer() {
    const std::shared_ptr<TDBTestRun> run = m_runs.empty() ? nullptr : m_runs.back();
    if (!run || run->IsFinished) {
        TimerStat->stop();
        return;
    }
    run->EndTick = NowTick();
    const qint64 x = (run->EndTick - run->StartTick.value_or(run->EndTick)) / 1000;
    AppendPoint(chtPerform, serDone, qreal(x), qreal(run->DoneCount.load()));
    // The lock point shows the waits of the previous sample.
    AppendPoint(chtPerform, serLock, qreal(x), qreal(run->LockWaits / 1000));
    if (!run->LockSamplesFailed) {
        const QPointer<TfrmDBTest> self(this);
        qint64 total = 0;
        try {
            total = GetTotalWait();
        } catch (...) {
            // It would fail again with every tick (a lost session stays lost),
            // each tick's message on top of the last one's while it is read:
            // told once, and the run goes on counting its completed sessions.
            run->LockSamplesFailed = true;
            throw;
        }
        // The query let events through: the run may have ended meanwhile (its
        // first error cancelled it) or the window may have gone.
        if (!self || run.get() != CurrentRun() || run->IsFinished)
            return;
        run->LockWaits = total - run->BaseWaits;
    }
    ShowRunStatus();
    if (run->DoneCount.load() < run->SessionCount())
        return;
    TimerStat->stop();
    run->IsFinished = true;
    m_hasEnded = true;
    SetAllEnabled(this, true);
    ShowRunStatus();
    UpdateActions();
    ShowSystemStats();
}

qint64 TfrmDBTest::GetTotalWait() {
    if (!DbaMode())
        return 0;
    db::QueryCloser close{*qryStat};
    qryStat->Close();
    qryStat->SetSQL(kDBTestTotalWaitSQL);
    qryStat->Open();
    if (qryStat->Eof() || qryStat->Fields(0).IsNull())
        return 0;
    return qryStat->Fields(0).AsInteger();
}

void TfrmDBTest::ShowRunStatus() {
    TDBTestRun* run = CurrentRun();
    if (!run)
        return;
    const int count = run->SessionCount();
    pgsProc->setValue(count > 0 ? run->DoneCount.load() * 100 / count : 0);
    pgsProc->repaint();
    TDBTestStatus status;
    status.finished = run->IsFinished;
    status.aborted = run->IsAborted;
    status.sampling = TimerStat->isActive();
    if (status.finished || status.sampling)
        run->EndTick = NowTick();
    if (run->StartTick)
        status.elapsedMs = run->EndTick - *run->StartTick;
    status.sessionCountText = txtSesCount->text();
    status.doneCount = run->DoneCount.load();
    status.logonFailures = run->LogonFailures;
    status.sessionCount = count;
    status.dbaMode = DbaMode();
    status.lockWaits = run->LockWaits;
    txtLog->BeginUpdate();
    txtLog->SetText(DBTestStatusLines(status).join(QStringLiteral("\n")));
    txtLog->EndUpdate();
}

void TfrmDBTest::btnCancelClick() {
    TDBTestRun* run = CurrentRun();
    if (!run || run->IsFinished)
        return;
    TimerStat->stop();
    TimerSession->stop();
    // Every session's running statement is broken and the stop waits, in the
    // busy state, until each session has ended: only then is the run over.
    const std::shared_ptr<TDBTestRun> keep = m_runs.back();
    const QPointer<TfrmDBTest> self(this);
    keep->Join();
    if (!self || keep.get() != CurrentRun())
        return;
    for (const auto& worker : run->Workers)
        worker->SetDone();
    run->IsFinished = true;
    run->IsAborted = true;
    m_hasEnded = true;
    // A stopped run leaves no gathering running on the server; it lists nothing.
    StopGathering(*run);
    SetAllEnabled(this, true);
    ShowRunStatus();
    UpdateActions();
}

void TfrmDBTest::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && RunActive()) {
        e->accept();
        platform::Guard([this] { btnCancelClick(); });
        return;
    }
    TqzForm::keyPressEvent(e);
}

void TfrmDBTest::StopGathering(TDBTestRun& run) {
    if (!run.GathersStats)
        return;
    run.GathersStats = false;
    SendGatheringStop();
}

bool TfrmDBTest::SendGatheringStop() {
    TfrmObject* cw = Connection();
    if (!cw)
        return false;
    // The STOP commits as the START did, and the shared session may hold work
    // the user began in another window while the run lasted.
    if (!qzo::app::ConfirmCommit(cw->dbsMain(), tr("システム統計の収集の停止"))) {
        ShowMessageBox(tr("システム統計の収集を停止しませんでした。収集はサーバーで続いています。"),
                       mb::OK | mb::ICONWARNING);
        return false;
    }
    try {
        cw->ExecuteSQL(kDBTestGatherStopSQL);
    } catch (const std::exception& e) {
        ReportGatheringStillRunning(e);
        return false;
    }
    cw->dbsMain()->CommittedByCall();
    return true;
}

void TfrmDBTest::ReportGatheringStillRunning(const std::exception& e) {
    // The statistics gathering goes on until its time limit: the user may stop
    // it with GATHER_SYSTEM_STATS('STOP') once the server takes it.
    ShowMessageBox(tr("システム統計の収集を停止できませんでした。収集はサーバーで続いています。\r\n%1")
                       .arg(MessageOf(e)),
                   mb::OK | mb::ICONWARNING);
}

void TfrmDBTest::ShowSystemStats() {
    TDBTestRun* run = CurrentRun();
    TfrmObject* cw = Connection();
    if (!run || !cw || !StatsAvailable() || !run->GathersStats)
        return;
    run->GathersStats = false;
    if (!SendGatheringStop())
        return;  // the list keeps what it held
    lstStat->clear();
    lstStat->setUpdatesEnabled(false);
    const auto end = qScopeGuard([this] {
        try {
            qryStat->Close();
        } catch (...) {
            // nothing is left to read
        }
        lstStat->setUpdatesEnabled(true);
    });
    try {
        qryStat->Close();
        qryStat->SetSQL(kDBTestAuxStatsSQL);
        qryStat->Open();
        while (!qryStat->Eof()) {
            const auto text = [this](const char* name) {
                const qzo::db::Field& f = qryStat->FieldByName(QString::fromLatin1(name));
                return f.IsNull() ? QString() : f.AsString();
            };
            if (const auto item = SystemStatItem(text("PNAME"), text("PVAL1"), text("PVAL2")))
                lstStat->AddItem(item->name, {item->value, item->description});
            qryStat->Next();
        }
    } catch (const std::exception& e) {
        // No statistics from part of the rows; Esc says so in the status bar.
        lstStat->clear();
        qzo::app::TellIfCancelled(e);
    } catch (...) {
        lstStat->clear();
    }
}

void TfrmDBTest::ReportError(TDBTestRun& run) {
    if (chkError->isChecked() || run.FirstError.isEmpty() || &run != CurrentRun() || run.IsFinished)
        return;
    const QPointer<TfrmDBTest> self(this);
    const std::shared_ptr<TDBTestRun> keep = m_runs.back();
    ShowMessageBox(run.FirstError, mb::OK);
    // The box let the run go on: it may have completed, or the window closed.
    // The stop waits for every session, the one whose report this is among
    // them, so it runs once this report has returned.
    if (self && &run == CurrentRun() && !run.IsFinished)
        QMetaObject::invokeMethod(
            this,
            [this, weak = std::weak_ptr<TDBTestRun>(keep)] {
                const std::shared_ptr<TDBTestRun> r = weak.lock();
                if (r && r.get() == CurrentRun() && !r->IsFinished)
                    platform::Guard([this] { btnCancelClick(); });
            },
            Qt::QueuedConnection);
}

void TfrmDBTest::JoinRuns() {
    TimerSession->stop();
    TimerStat->stop();
    if (TDBTestRun* run = CurrentRun(); run && !run->IsFinished) {
        run->IsFinished = true;
        run->IsAborted = true;
        StopGathering(*run);
    }
    for (const auto& run : m_runs)
        run->Join();
}

void TfrmDBTest::ReleaseEndedRuns() {
    if (m_runs.size() < 2)
        return;
    const auto current = m_runs.back();
    std::erase_if(m_runs, [&current](const std::shared_ptr<TDBTestRun>& run) {
        return run != current && !run->HasLiveWorkers();
    });
}

}  // namespace qzo::tuning
