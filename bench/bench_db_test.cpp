// The load test on the scripted server with 100 sessions of 1,000 one-line
// commands each.
//  - BM_SamplingTick: one tick of the sampling timer on the interface thread
//    (the enqueue-wait query of DBA mode, the chart points, the status report)
//    while every session is alive. Goal: under 20 ms.
//  - BM_RunPerCommand: a whole run until every session has ended, against the
//    same statements run by 100 plain threads with a connection each; the
//    counter "added_ms" is what the run adds per command. Goal: under 0.1 ms.

#include "app/options.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "db/query.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "tuning/db_test.h"
#include "tuning/db_test_commands.h"

#include "bench_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <thread>

using namespace qzo::connection;

using qzo::db::FieldType;
using qzo::tuning::TDBTestRun;
using qzo::tuning::TfrmDBTest;

namespace {

QApplication* app() {
    return qzo::bench::BenchApplication("bench_db_test", true);
}

constexpr int kSessions = 100, kCommands = 1000;
const QString kCommand = QStringLiteral("UPDATE T SET A = A + 1 WHERE ID = 1");
const QString kHold = QStringLiteral("SELECT HOLD FROM DUAL");

// A DBA-mode connection window of release 12.1 on the scripted server.
std::unique_ptr<TfrmObject> connectionWindow() {
    OCIVersion = 1903000000;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    cw->DBAMODE = true;
    cw->DBVer = 120100;
    return cw;
}

TfrmDBTest* loadTest(TfrmObject* cw, const QStringList& commands) {
    TfrmDBTest* w = TfrmDBTest::Open(cw);
    qzo::controls::TqzStringGrid* grid = w->grdCommand;
    grid->setRowCount(int(commands.size()) + 2);
    for (int i = 0; i < commands.size(); ++i)
        grid->setCells(1, i + 1, commands[i]);
    w->grdCommandSetEditText(1, commands.value(0));
    w->txtSesCount->setValueInt(kSessions);
    w->spnTime->setValue(0);
    return w;
}

void pumpUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void answerServer(qzo::test::ScriptedServer& server) {
    server.setLogBinds(false);
    server.on(kCommand).affects(1);
    server.on(qzo::tuning::kDBTestTotalWaitSQL).returns({{"SUM(TOTAL_WAITS)", FieldType::Number}}, {{1234}});
}

void BM_SamplingTick(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    answerServer(server);
    qzo::test::Rule& hold = server.on(kHold).returns({{"A", FieldType::Number}}, {{1}}).hold();
    auto cw = connectionWindow();
    QStringList commands(kCommands - 1, kCommand);
    commands << kHold;
    TfrmDBTest* w = loadTest(cw.get(), commands);
    {
        // the statistics question: a run without gathering
        qzo::test::ScriptedResponder responder;
        responder.answer(7);
        w->actExecExecute();
    }
    pumpUntil([&] { return hold.heldCount() == kSessions; });
    w->TimerStat->stop();
    for (auto _ : state)
        w->TimerStatTimer();
    hold.release(kSessions);
    TDBTestRun* run = w->CurrentRun();
    pumpUntil([run] { return !run->HasLiveWorkers(); });
    delete w;
}
BENCHMARK(BM_SamplingTick)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same statements without the load test: a thread and a connection per session.
double plainThreadsMs() {
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int s = 0; s < kSessions; ++s)
        threads.emplace_back([s] {
            qzo::db::Connection c(QStringLiteral("PLAIN") + QString::number(s));
            c.Params().SetUserName(QStringLiteral("SCOTT"));
            c.Params().SetPassword(QStringLiteral("tiger"));
            c.SetAutoCommit(true);
            c.Open();
            qzo::db::Query q(&c);
            q.SetParamCreate(false);
            for (int i = 0; i < kCommands; ++i) {
                q.SetSQL(kCommand);
                q.Prepare();
                q.ExecSQL();
                q.Close();
            }
            c.Close();
        });
    for (std::thread& t : threads)
        t.join();
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_RunPerCommand(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    answerServer(server);
    auto cw = connectionWindow();
    TfrmDBTest* w = loadTest(cw.get(), QStringList(kCommands, kCommand));
    const double plain = plainThreadsMs();
    double runMs = 0;
    for (auto _ : state) {
        server.clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(7);
        QElapsedTimer timer;
        timer.start();
        w->actExecExecute();
        TDBTestRun* run = w->CurrentRun();
        pumpUntil([run] { return run->DoneCount.load() == kSessions; });
        runMs = double(timer.nsecsElapsed()) / 1e6;
        w->TimerStatTimer();
    }
    const double commands = double(kSessions) * kCommands;
    state.counters["run_ms_per_command"] = runMs / commands;
    state.counters["added_ms"] = (runMs - plain) / commands;
    state.counters["sent"] = double(server.statements().size());
    delete w;
}
BENCHMARK(BM_RunPerCommand)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
