// The table unload of the SQL*Loader window: 1,000,000 rows of 10 columns from
// the scripted server into a data file and its control file, in UTF-8 and in
// the ANSI code page. Reports rows and bytes per second and the most heap the
// run held beyond what was in use before it, sampled every 10,000 rows, which
// is to stay the same whatever the number of rows: the rows are fetched in
// blocks and the file is written piece by piece.

#include "db/connection.h"
#include "support/scripted_server.h"
#include "transfer/unload.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>

using namespace qzo::transfer;
using qzo::db::FieldType;
using qzo::db::Value;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

constexpr qint64 kRows = 1000000;
// The scripted answer is registered under the text UnloadColumnSql gives for this version, and the
// settings carry the same number, so both must come from this constant.
constexpr int kDbVer = 190000;

// Registers two answers: the column list of the table, and the rows themselves. The ten names
// stand in the same order in both and in the slots out[0] to out[9], so a column added to one has
// to be added to all three.
void answerSalesItems(ScriptedServer& server) {
    server.on(UnloadColumnSql(kDbVer))
        .returns({{"COLUMN_NAME", FieldType::Varchar2},
                  {"DATA_TYPE", FieldType::Varchar2},
                  {"VIRTUAL_COLUMN", FieldType::Varchar2},
                  {"COLUMN_ID", FieldType::Number}},
                 {{"ID", "NUMBER", "NO", 1},
                  {"CODE", "VARCHAR2", "NO", 2},
                  {"NAME", "VARCHAR2", "NO", 3},
                  {"PRICE", "NUMBER", "NO", 4},
                  {"QTY", "NUMBER", "NO", 5},
                  {"CREATED", "DATE", "NO", 6},
                  {"UPDATED", "TIMESTAMP(6)", "NO", 7},
                  {"NOTE", "VARCHAR2", "NO", 8},
                  {"STATUS", "CHAR", "NO", 9},
                  {"TAG", "RAW", "NO", 10}});
    // Texts made once and reused, so that the row generator, which runs inside the measured
    // unload, spends little time on formatting.
    struct Pool {
        std::vector<QString> codes, names, prices, notes;
        Pool() {
            for (int i = 0; i < 97; ++i) {
                // Padded with zeros to six digits: 5 gives C000005.
                codes.push_back(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
                // Holds double quotes and characters outside ASCII, so quoting and the chosen
                // encoding both have something to work on.
                names.push_back(QStringLiteral("製品名 %1 \"Standard\" Edition").arg(i));
                // The whole part grows by 37 and the fraction is the index in two digits: 5 gives
                // 1185.05, 96 gives 4552.96.
                prices.push_back(
                    QStringLiteral("%1.%2").arg(1000 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0')));
                notes.push_back(QStringLiteral("remark number %1").arg(i));
            }
        }
    };
    // Static because the generator below reads it long after this function has returned; a plain
    // local would be gone by then. It is also built before the first heap reading, so it doesn't
    // count towards the peak.
    static const Pool pool;
    // Matched as a piece of the statement's text, so the three blanks after FROM and the quoted
    // names must be just what the unload writes. CREATED, UPDATED and TAG are a date, a timestamp
    // and a RAW in the column list, but arrive here as ready text.
    server.onFragment("FROM   \"BENCH\".\"SALES_ITEMS\"")
        .generates({{"ID", FieldType::Number},
                    {"CODE", FieldType::Varchar2},
                    {"NAME", FieldType::Varchar2},
                    {"PRICE", FieldType::Number},
                    {"QTY", FieldType::Number},
                    {"CREATED", FieldType::Varchar2},
                    {"UPDATED", FieldType::Varchar2},
                    {"NOTE", FieldType::Varchar2},
                    {"STATUS", FieldType::Char},
                    {"TAG", FieldType::Varchar2}},
                   kRows, [](qint64 r, Row& out) {
                       // Cycles through the 97 pooled texts: row 96 takes the last, row 97 the
                       // first, row 100 the one at index 3.
                       const size_t k = size_t(r % 97);
                       out[0] = Value::number(QString::number(r));
                       out[1] = Value(pool.codes[k]);
                       out[2] = Value(pool.names[k]);
                       out[3] = Value::number(pool.prices[k]);
                       out[4] = Value(qint64(r % 50));
                       out[5] = Value(QStringLiteral("2024/04/01 09:30:00"));
                       out[6] = Value(QStringLiteral("2024/04/01 09:30:00.123456"));
                       // Every odd row has a null NOTE, so both null and filled values are
                       // written.
                       out[7] = r % 2 ? Value() : Value(pool.notes[k]);
                       // Keeps trailing blanks, as a padded CHAR value does.
                       out[8] = Value(QStringLiteral("A   "));
                       out[9] = Value(QStringLiteral("0AFF10"));
                   });
}

void BM_UnloadTable(benchmark::State& state) {
    ScriptedServer server;
    answerSalesItems(server);
    qzo::db::Connection conn(QStringLiteral("dbsMain"));
    conn.Params().SetUserName(QStringLiteral("BENCH"));
    conn.Open();
    QTemporaryDir dir;
    TUnloadSettings settings;
    settings.saveDir = dir.path() + QLatin1Char('/');
    settings.encoding = int(state.range(0));
    settings.dbVer = kDbVer;
    double peakHeap = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // Read afresh in each iteration, so memory still held from an earlier one is not counted
        // as this run's.
        const double before = double(mallinfo2().uordblks);
        double most = before;
        TUnloadHooks hooks;
        // The peak is seen only at the moments progress is called. Starting from the first reading
        // keeps the difference from going below zero.
        hooks.progress = [&most](int, int, qint64) { most = std::max(most, double(mallinfo2().uordblks)); };
        const TUnloadResult r = UnloadTables(conn, {{"BENCH", "SALES_ITEMS"}}, settings, hooks);
        if (!r.ok())
            state.SkipWithError(r.error.toStdString().c_str());
        peakHeap = std::max(peakHeap, most - before);
        bytes += QFileInfo(dir.filePath(QStringLiteral("BENCH.SALES_ITEMS.DAT"))).size();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // The sum already covers all iterations, so unlike the row count above it is not multiplied.
    state.SetBytesProcessed(bytes);
    state.counters["peak_heap_bytes"] = peakHeap;
}

}  // namespace

// 2: UTF-8, 0: the ANSI code page.
BENCHMARK(BM_UnloadTable)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
