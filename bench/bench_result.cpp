// The result frame: opening a 1,000,000-row result and painting its first screen
// (only the first block is fetched), Prepare of a 20,000-line statement with
// comments, and the hexadecimal dump of a 5 MB value.

#include "db/connection.h"
#include "grid/result_frame.h"
#include "grid/result_sql.h"
#include "support/scripted_server.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

QApplication* app() {
    static int argc = 1;
    static char arg0[] = "bench_result";
    static char* argv[] = {arg0, nullptr};
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

void BM_OpenFirstScreenOfAMillionRows(benchmark::State& state) {
    app();
    ScriptedServer server;
    const std::vector<ColumnInfo> cols = {{"ID", FieldType::Number, 22, 10, 0},
                                          {"NAME", FieldType::Varchar2, 40}};
    server.on("SELECT ID, NAME FROM BIG").generates(cols, 1000000, [](qint64 r, Row& out) {
        out[0] = Value(r);
        out[1] = Value(QStringLiteral("name %1").arg(r));
    });
    Connection conn{QStringLiteral("dbsMain")};
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();
    QWidget host;
    host.setObjectName(QStringLiteral("frmSQL1"));
    TfraData frame(&host);
    frame.SetConnection(&conn);
    frame.resize(800, 600);
    frame.show();
    for (auto _ : state) {
        frame.SetSQL(QStringLiteral("SELECT ID, NAME FROM BIG"));
        frame.Prepare();
        frame.Open();
        frame.grdData1->viewport()->repaint();
        if (frame.DataSet()->RecordCount() >= 1000000)
            state.SkipWithError("the whole result was fetched");
    }
}
BENCHMARK(BM_OpenFirstScreenOfAMillionRows)->Unit(benchmark::kMillisecond);

void BM_PrepareTwentyThousandLines(benchmark::State& state) {
    QString sql = QStringLiteral("SELECT\n");
    for (int i = 0; i < 20000; ++i)
        sql += (i % 2) ? QStringLiteral("  A%1, /* c */ 'x--y', -- note\n").arg(i)
                       : QStringLiteral("  B%1, /* block\n */ C%1,\n").arg(i);
    sql += QStringLiteral("1 FROM DUAL ORDER BY 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(PrepareStatement(sql, QStringLiteral("2"), true));
}
BENCHMARK(BM_PrepareTwentyThousandLines)->Unit(benchmark::kMillisecond);

void BM_HexDumpFiveMegabytes(benchmark::State& state) {
    QByteArray bytes(5 * 1024 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(HexDump(bytes));
}
BENCHMARK(BM_HexDumpFiveMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
