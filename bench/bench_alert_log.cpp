// Alert logs: the dead-lock scan over 500 MB of logs holding 1,000 dead-locks
// (goal: under 5 s, memory flat: the scan keeps one block and one line), and an
// alert log read for its page (goal: 100 MB under 3 s).
#include "admin/alert_log.h"
#include "admin/db_info.h"
#include "app/options.h"
#include "controls/memo.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_fixture.h"
#include "bench_per_row.h"

#include <sys/resource.h>

using namespace qzo::controls;

namespace {

// Peak resident memory of the process so far, in MB (run one benchmark per
// process to read it for that benchmark alone).
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

const QByteArray kLogRow("Thread 1 advanced to log sequence 4711 (LGWR switch)  Current log# 2 seq# 4711\n");

// A log of rows lines with deadLocks dead-lock messages spread through it.
void writeLogRows(const QString& path, qint64 rows, int deadLocks) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    const QByteArray& row = kLogRow;
    const qint64 every = deadLocks > 0 ? rows / deadLocks : rows + 1;
    QByteArray block;
    for (qint64 i = 0; i < rows; ++i) {
        block += row;
        if (i % every == every - 1)
            block += "Mon Dec 14 10:00:00 2026\nORA-00060: Deadlock detected. More info in file "
                     "/u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc.\n";
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
}

// A log of about megabytes MB.
void writeLog(const QString& path, int megabytes, int deadLocks) {
    writeLogRows(path, qint64(megabytes) * 1024 * 1024 / kLogRow.size(), deadLocks);
}

void BM_ScanDeadLocks500MB(benchmark::State& state) {
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i)
        writeLog(dir.filePath(QStringLiteral("alert_%1.log").arg(i)), 100, 200);
    for (auto _ : state) {
        int found = 0;
        for (const QString& file : qzo::admin::AlertLogFiles(dir.path()))
            qzo::admin::ScanDeadLocks(file, [&found](const qzo::admin::TDeadLockEntry&) { ++found; });
        benchmark::DoNotOptimize(found);
        state.counters["deadlocks"] = found;
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(state.iterations() * 500LL * 1024 * 1024);
}
BENCHMARK(BM_ScanDeadLocks500MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// A log that holds no line feed at all (a file written with bare carriage
// returns, or binary junk): the scan must stay linear and keep only a bounded
// piece of the one long line. Goal: 300 MB in under 3 s, memory flat.
void BM_ScanDeadLocksNoLineFeeds300MB(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alert_junk.log"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 300; ++i)
            f.write(block);
    }
    for (auto _ : state) {
        int found = 0;
        qzo::admin::ScanDeadLocks(path, [&found](const qzo::admin::TDeadLockEntry&) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(state.iterations() * 300LL * 1024 * 1024);
}
BENCHMARK(BM_ScanDeadLocksNoLineFeeds300MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// The alert log's page of the database information window, from the reading
// of the file to the page painted: what the user waits for on opening the page
// or refreshing it. The argument is the number of lines (1,327,311 lines are
// the goal's 100 MB; the others show whether the cost per line stays flat).
void BM_ShowAlertLog(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_alert_log", true);
    QTemporaryDir dir;
    const qint64 rows = state.range(0);
    writeLogRows(dir.filePath(QStringLiteral("alert_orcl.log")), rows, 10);
    qzo::test::ScriptedServer server;
    qzo::bench::TBenchConnection connection;
    qzo::app::G_Option.AlertLogPas = {QStringLiteral("ORCL=") + dir.path() + QLatin1Char('/')};
    std::unique_ptr<qzo::admin::TfrmDB> window(CreateForm<qzo::admin::TfrmDB>(nullptr, &connection));
    window->resize(800, 600);
    window->show();
    window->pagDB->setCurrentWidget(window->tabAlertLog);
    QApplication::processEvents();
    for (auto _ : state) {
        window->GetAlertLog();
        window->txtLog->repaint();
    }
    if (window->txtLog->lines() < rows)
        state.SkipWithError("the page does not show the whole log");
    state.SetBytesProcessed(state.iterations() * rows * kLogRow.size());
    qzo::bench::CountPerRow(state, double(rows));
    window.reset();
    qzo::app::G_Option.AlertLogPas.clear();
}
BENCHMARK(BM_ShowAlertLog)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(100 * 1024 * 1024 / 79)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
