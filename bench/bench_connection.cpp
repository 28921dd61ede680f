// The connection window's script runner and the parameter-marker scan:
// a 100,000-line script split and run statement by statement on the scripted
// server (target: under 2 s; the cutting alone is measured apart), and the bind names of 1 MB of SQL text
// (target: under 100 ms).

#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "db/query.h"
#include "db/sql_text.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::connection;

namespace {

QApplication* app() {
    static QTemporaryDir home;
    static QApplication* instance = [] {
        // private settings: the window reads and writes its layout
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_connection";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// 100,000 lines: statements of two lines each, every one closed by a "/" line.
QStringList script100k() {
    QStringList lines;
    lines.reserve(100000);
    for (int i = 0; lines.size() + 3 <= 100000; ++i) {
        lines << QStringLiteral("INSERT INTO BENCH_T (ID, NAME)")
              << QStringLiteral("VALUES (%1, '名前 %1: text')").arg(i) << QStringLiteral("/");
    }
    while (lines.size() < 100000)
        lines << QStringLiteral("-- end");
    return lines;
}

void BM_RunScript100kLines(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    server.onFragment("INSERT INTO BENCH_T").affects(1);
    OCIVersion = 1903000000;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    const QStringList script = script100k();
    for (auto _ : state) {
        server.clearLog();
        cw->ExecuteSQL(script, false);
    }
    state.counters["statements"] = double(server.statements().size());
    state.counters["lines"] = double(script.size());
}
BENCHMARK(BM_RunScript100kLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same script cut into its statements alone: the part of the run above that
// is the script reader's, against the round trips of the statements.
void BM_SplitScript100kLines(benchmark::State& state) {
    const QStringList script = script100k();
    qsizetype statements = 0;
    for (auto _ : state) {
        const QStringList pieces = qzo::connection::SplitScript(script);
        statements = pieces.size();
        benchmark::DoNotOptimize(pieces.constData());
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_SplitScript100kLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1 MB of statement text with a marker every few words, full-width digits among them.
QString text1MB() {
    QString sql;
    sql.reserve(1 << 20);
    for (int i = 0; sql.size() < (1 << 20); ++i)
        sql +=
            QStringLiteral("SELECT A, B FROM T WHERE C = :CODE%1 AND D = :名前１２ AND E = 'x:y' -- :note\n")
                .arg(i % 500);
    return sql;
}

void BM_BindNameScan1MB(benchmark::State& state) {
    const QString sql = text1MB();
    size_t markers = 0;
    for (auto _ : state) {
        const auto found = qzo::db::scanParamMarkers(sql);
        markers = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["markers"] = double(markers);
    state.SetBytesProcessed(qint64(state.iterations()) * sql.size() * 2);
}
BENCHMARK(BM_BindNameScan1MB)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same text through the shared query's parameter creation, as OpenSQL does.
void BM_BindNamesOfAQuery1MB(benchmark::State& state) {
    const QString sql = text1MB();
    for (auto _ : state) {
        qzo::db::Query q;
        q.SetParamCreate(true);
        q.SetSQL(sql);
        benchmark::DoNotOptimize(q.ParamCount());
    }
}
BENCHMARK(BM_BindNamesOfAQuery1MB)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
