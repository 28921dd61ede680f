// Fetch speed and memory: 1,000,000 rows of 10 columns from the scripted server
// through a query into a data set. Reports rows per second, the heap the data
// set holds per row, the part of it that is the values themselves, the
// overhead beyond them, and the growth of the peak resident size per row while
// the rows were read.

#include "db/connection.h"
#include "db/data_set.h"
#include "db/query.h"
#include "support/scripted_server.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace qzo::db;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

constexpr qint64 kRows = 1000000;

const std::vector<ColumnInfo> kColumns = {
    {"ID", FieldType::Number, 22, 10, 0, false}, {"CODE", FieldType::Varchar2, 10},
    {"NAME", FieldType::Varchar2, 40},           {"PRICE", FieldType::Number, 22, 12, 2},
    {"QTY", FieldType::Number, 22, 6, 0},        {"CREATED", FieldType::Date, 7},
    {"UPDATED", FieldType::Timestamp, 11, 0, 6}, {"NOTE", FieldType::Varchar2, 100},
    {"RATIO", FieldType::BinaryDouble, 8},       {"STATUS", FieldType::Char, 1},
};

struct Pool {
    std::vector<QString> codes, names, prices, notes;
    Pool() {
        for (int i = 0; i < 97; ++i) {
            codes.push_back(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
            names.push_back(QStringLiteral("製品名 %1 Standard Edition").arg(i));
            prices.push_back(
                QStringLiteral("%1.%2").arg(1000 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0')));
            notes.push_back(QStringLiteral("remark number %1").arg(i));
        }
    }
};

// A field of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 when unknown.
double procStatusBytes(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    double bytes = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
            bytes = std::atof(line + n + 1) * 1024.0;
            break;
        }
    std::fclose(f);
    return bytes;
}

// Starts a new measurement of the peak resident size (VmHWM) from the current
// size, with freed heap handed back first. False where the system cannot.
bool resetPeakResident() {
    malloc_trim(0);
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// Bytes of the values themselves, counted over every cell: characters at two
// bytes, eight for an integer, float or date, twelve for a timestamp with its
// fraction, nothing for NULL.
double valueBytesPerRow(const DataSet& ds) {
    double total = 0;
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (int c = 0; c < int(kColumns.size()); ++c) {
            Value v = ds.value(r, c);
            switch (v.kind()) {
            case Value::Kind::Null: break;
            case Value::Kind::Number:
            case Value::Kind::String:
            case Value::Kind::RowId: total += 2.0 * double(v.textView().size()); break;
            case Value::Kind::DateTime: total += v.toOraDateTime().nanos ? 12 : 8; break;
            default: total += 8;
            }
        }
    return total / double(ds.RecordCount());
}

// The server's answer: kRows rows of repeated names, codes and prices.
void answerSalesItems(ScriptedServer& server) {
    static const Pool pool;
    static const OraDateTime created = OraDateTime::fromParts(QDate(2024, 4, 1), QTime(9, 30));
    server.on("SELECT * FROM SALES_ITEMS").generates(kColumns, kRows, [&](qint64 r, Row& out) {
        size_t k = size_t(r % 97);
        out[0] = Value(r);
        out[1] = Value(pool.codes[k]);
        out[2] = Value(pool.names[k]);
        out[3] = Value::number(pool.prices[k]);
        out[4] = Value(qint64(r % 50));
        OraDateTime d = created;
        d.seconds += r;
        out[5] = Value(d);
        d.nanos = quint32(r % 1000) * 1000;
        out[6] = Value(d);
        out[7] = r % 2 ? Value() : Value(pool.notes[k]);
        out[8] = Value(double(r) / 7.0);
        out[9] = Value(QStringLiteral("A"));
    });
}

void BM_FetchIntoDataSet(benchmark::State& state) {
    const int rowsetSize = int(state.range(0));
    ScriptedServer server;
    answerSalesItems(server);
    Connection conn(QStringLiteral("dbsMain"));
    conn.Params().SetUserName(QStringLiteral("BENCH"));
    conn.Open();

    double heapPerRow = 0, heldPerRow = 0, values = 0, peakPerRow = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const double residentBefore = resetPeakResident() ? procStatusBytes("VmRSS") : -1;
        state.ResumeTiming();
        size_t before = mallinfo2().uordblks;
        Query q(&conn);
        q.SetRowsetSize(rowsetSize);
        q.SetSQL(QStringLiteral("SELECT * FROM SALES_ITEMS"));
        q.Open();
        DataSet ds(q);
        ds.FetchAll();
        if (ds.RecordCount() != kRows)
            state.SkipWithError("wrong row count");
        size_t after = mallinfo2().uordblks;
        heapPerRow = double(after - before) / double(kRows);
        heldPerRow = double(ds.memoryUsage()) / double(kRows);
        if (residentBefore >= 0)
            peakPerRow = (procStatusBytes("VmHWM") - residentBefore) / double(kRows);
        benchmark::DoNotOptimize(ds.value(int(kRows) - 1, 2));
        if (values == 0) {
            state.PauseTiming();
            values = valueBytesPerRow(ds);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["heap_bytes_per_row"] = heapPerRow;
    state.counters["held_bytes_per_row"] = heldPerRow;
    state.counters["value_bytes_per_row"] = values;
    state.counters["overhead_bytes_per_row"] = heapPerRow - values;
    state.counters["peak_rss_bytes_per_row"] = peakPerRow;
}

// The first screen of the same result: the query opened, its first block in a
// data set, and the values of the rows a grid shows first.
void BM_FirstScreen(benchmark::State& state) {
    ScriptedServer server;
    answerSalesItems(server);
    Connection conn(QStringLiteral("dbsMain"));
    conn.Params().SetUserName(QStringLiteral("BENCH"));
    conn.Open();
    for (auto _ : state) {
        Query q(&conn);
        q.SetSQL(QStringLiteral("SELECT * FROM SALES_ITEMS"));
        q.Open();
        DataSet ds(q);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < int(kColumns.size()); ++c)
                benchmark::DoNotOptimize(ds.value(r, c));
    }
}

}  // namespace

BENCHMARK(BM_FirstScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FetchIntoDataSet)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
