// Fetch speed through the Oracle client driver: 1,000,000 rows of 10 columns
// from the fake client library, through a query into a data set. The fake's
// server hands out ready-made values in the server's forms, so the time is the
// driver's (binds, defines, conversions) plus the data set's. A second run
// fetches into row blocks only, without the data set, to show the driver's part,
// and a third reads the rows through the client library's own calls alone.

#include "db/connection.h"
#include "db/data_set.h"
#include "db/fake_oci/fake_oci_backend.h"
#include "db/oci/oci_codec.h"
#include "db/oci/oci_driver.h"
#include "db/oci/oci_library.h"
#include "db/query.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstring>

using namespace qzo::db;

namespace {

// Rows of every query: 1,000,000, or QZO_BENCH_ROWS (fewer rows keep an
// instruction count under a simulator short).
const qint64 kRows = [] {
    const qint64 n = qEnvironmentVariableIntValue("QZO_BENCH_ROWS");
    return n > 0 ? n : qint64(1000000);
}();

std::string numberBytes(const QString& text) {
    return oci::numberFromText(text).toStdString();
}

fakeoci::Cell cell(std::string bytes) {
    return {false, std::move(bytes)};
}

// A non-negative integer's NUMBER bytes, written in place.
void integerBytes(qint64 v, fakeoci::Cell& out) {
    out.null = false;
    out.bytes.clear();
    if (v == 0) {
        out.bytes.push_back(char(0x80));
        return;
    }
    std::uint8_t pairs[10];
    int n = 0;
    for (qint64 x = v; x; x /= 100)
        pairs[n++] = std::uint8_t(x % 100);
    int last = 0;  // trailing zero pairs are not stored
    while (pairs[last] == 0)
        ++last;
    out.bytes.push_back(char(193 + n - 1));
    for (int i = n - 1; i >= last; --i)
        out.bytes.push_back(char(pairs[i] + 1));
}

// Answers every query with kRows generated rows.
class GeneratingServer : public fakeoci::Backend {
public:
    GeneratingServer() {
        for (int i = 0; i < 97; ++i) {
            codes.push_back(
                cell(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')).toUtf8().toStdString()));
            names.push_back(cell(QStringLiteral("製品名 %1 Standard Edition").arg(i).toUtf8().toStdString()));
            prices.push_back(cell(numberBytes(
                QStringLiteral("%1.%2").arg(1000 + i * 37).arg(i % 100, 2, 10, QLatin1Char('0')))));
            notes.push_back(cell(QStringLiteral("remark number %1").arg(i).toUtf8().toStdString()));
        }
        for (int i = 0; i < 50; ++i)
            qtys.push_back(cell(numberBytes(QString::number(i))));
        std::uint8_t d[7];
        oci::dateToBytes(OraDateTime::fromParts(QDate(2024, 4, 1), QTime(9, 30)), d);
        date = cell(std::string(reinterpret_cast<char*>(d), 7));
    }
    fakeoci::Error logon(int, const std::string&, const std::string&, const std::string&, bool,
                         std::uint32_t) override {
        return {};
    }
    void logoff(int) override {}
    fakeoci::Result execute(int, int, const std::string&, std::vector<fakeoci::BindData>&, int) override {
        fakeoci::Result r;
        r.query = true;
        r.columns = {
            {"ID", 2, 22, 10, 0, false}, {"CODE", 1, 10},    {"NAME", 1, 40},      {"PRICE", 2, 22, 12, 2},
            {"QTY", 2, 22, 6, 0},        {"CREATED", 12, 7}, {"UPDATED", 180, 11}, {"NOTE", 1, 100},
            {"RATIO", 101, 8},           {"STATUS", 96, 1}};
        row = 0;
        return r;
    }
    bool fetch(int, std::vector<fakeoci::Cell>& out, fakeoci::Error&) override {
        if (row >= kRows)
            return false;
        const size_t k = size_t(row % 97);
        out.resize(10);
        integerBytes(row, out[0]);
        if (unique) {
            // Every text of the row its own, as in a result of keys and names.
            const std::string n = std::to_string(row);
            out[1] = cell("C" + std::string(8 - std::min<size_t>(8, n.size()), '0') + n);
            out[2] = cell("製品名 " + n + " Standard Edition");
        } else {
            out[1] = codes[k];
            out[2] = names[k];
        }
        out[3] = prices[k];
        out[4] = qtys[size_t(row % 50)];
        out[5] = date;
        const quint32 nanos = quint32(row % 1000) * 1000;
        out[6].null = false;
        out[6].bytes.assign(date.bytes);
        for (int i = 0; i < 4; ++i)
            out[6].bytes.push_back(char((nanos >> (24 - 8 * i)) & 0xff));
        out[7] = row % 2 ? fakeoci::Cell() : unique ? cell("remark number " + std::to_string(row)) : notes[k];
        const double ratio = double(row) / 7.0;
        out[8].null = false;
        out[8].bytes.assign(reinterpret_cast<const char*>(&ratio), sizeof ratio);
        out[9].null = false;
        out[9].bytes.assign("A");
        ++row;
        return true;
    }
    void release(int) override {}
    fakeoci::Error commit(int) override { return {}; }
    fakeoci::Error rollback(int) override { return {}; }
    void cancel(int) override {}

    bool unique = false;  // every text unique instead of drawn from a pool of 97

private:
    std::vector<fakeoci::Cell> codes, names, prices, notes, qtys;
    fakeoci::Cell date;
    qint64 row = 0;
};

struct Setup {
    GeneratingServer server;
    std::unique_ptr<Connection> conn;
    Setup() {
        void* lib = dlopen(QZO_FAKE_OCI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        auto install =
            reinterpret_cast<void (*)(fakeoci::Backend*)>(lib ? dlsym(lib, "fakeoci_set_backend") : nullptr);
        if (install)
            install(&server);
        oci::OciDriver::instance()->setClientLibrary(QStringLiteral(QZO_FAKE_OCI_LIBRARY));
        conn = std::make_unique<Connection>(QStringLiteral("dbsMain"));
        conn->Params().SetDriverID(QStringLiteral("Ora"));
        conn->Params().SetUserName(QStringLiteral("BENCH"));
        conn->Open();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// Benchmarks take the rows' kind as their second argument: 0 a pool of 97
// texts, 1 every text unique.
Setup& setup(const benchmark::State& state) {
    Setup& s = setup();
    s.server.unique = state.range(1) != 0;
    return s;
}

// Reports the bytes the data set holds per row beside the speed.
void BM_OciFetchIntoDataSet(benchmark::State& state) {
    Connection& conn = *setup(state).conn;
    double heldPerRow = 0;
    for (auto _ : state) {
        Query q(&conn);
        q.SetRowsetSize(int(state.range(0)));
        q.SetSQL(QStringLiteral("SELECT * FROM SALES_ITEMS"));
        q.Open();
        DataSet ds(q);
        ds.FetchAll();
        if (ds.RecordCount() != kRows)
            state.SkipWithError("wrong row count");
        heldPerRow = double(ds.memoryUsage()) / double(kRows);
        benchmark::DoNotOptimize(ds.value(int(kRows) - 1, 2));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["held_bytes_per_row"] = heldPerRow;
}

void BM_OciFetchBlocksOnly(benchmark::State& state) {
    Connection& conn = *setup(state).conn;
    for (auto _ : state) {
        auto stmt = conn.session().prepare(QStringLiteral("SELECT * FROM SALES_ITEMS"));
        std::vector<Bind> binds;
        stmt->execute(binds, 1);
        qint64 rows = 0;
        bool more = true;
        while (more) {
            RowBlock block(10);
            more = stmt->fetch(block, int(state.range(0)));
            rows += block.rowCount();
        }
        stmt->close();
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The floor: the same rows through the client library's own calls into the
// buffers the driver defines, with the same array size, and nothing kept.
void BM_BareFetchLoop(benchmark::State& state) {
    setup(state);
    using namespace oci;
    std::shared_ptr<Library> lib = Library::load(QStringLiteral(QZO_FAKE_OCI_LIBRARY));
    void* env = lib->environment();
    void *err = nullptr, *srv = nullptr, *svc = nullptr, *usr = nullptr;
    lib->HandleAlloc(env, &err, HTYPE_ERROR, 0, nullptr);
    lib->HandleAlloc(env, &srv, HTYPE_SERVER, 0, nullptr);
    lib->HandleAlloc(env, &svc, HTYPE_SVCCTX, 0, nullptr);
    lib->HandleAlloc(env, &usr, HTYPE_SESSION, 0, nullptr);
    lib->ServerAttach(srv, err, reinterpret_cast<const OraText*>(""), 0, DEFAULT);
    lib->AttrSet(svc, HTYPE_SVCCTX, srv, 0, ATTR_SERVER, err);
    char user[] = "BENCH";
    lib->AttrSet(usr, HTYPE_SESSION, user, 5, ATTR_USERNAME, err);
    lib->SessionBegin(svc, err, usr, CRED_RDBMS, DEFAULT);
    lib->AttrSet(svc, HTYPE_SVCCTX, usr, 0, ATTR_SESSION, err);
    const int batch = int(state.range(0));
    // clang-format off
    struct Def { ub2 dty; sb4 size; };
    const Def defs[10] = {{SQLT_VNU, 22}, {SQLT_CHR, 40}, {SQLT_CHR, 160}, {SQLT_VNU, 22}, {SQLT_VNU, 22},
                          {SQLT_DAT, 7}, {SQLT_TIMESTAMP, sizeof(void*)}, {SQLT_CHR, 400},
                          {SQLT_BDOUBLE, 8}, {SQLT_CHR, 4}};
    // clang-format on
    std::vector<std::vector<char>> data(10);
    std::vector<std::vector<sb2>> ind(10, std::vector<sb2>(size_t(batch)));
    std::vector<std::vector<ub2>> len(10, std::vector<ub2>(size_t(batch))), rcode = len;
    std::vector<void*> stamps(static_cast<size_t>(batch), nullptr);
    for (int c = 0; c < 10; ++c)
        data[size_t(c)].resize(size_t(defs[c].size) * size_t(batch));
    for (int r = 0; r < batch; ++r) {
        lib->DescriptorAlloc(env, &stamps[size_t(r)], DTYPE_TIMESTAMP, 0, nullptr);
        std::memcpy(data[6].data() + size_t(r) * sizeof(void*), &stamps[size_t(r)], sizeof(void*));
    }
    const QByteArray sql("SELECT * FROM SALES_ITEMS");
    for (auto _ : state) {
        void* stmt = nullptr;
        lib->StmtPrepare2(svc, &stmt, err, reinterpret_cast<const OraText*>(sql.constData()), ub4(sql.size()),
                          nullptr, 0, NTV_SYNTAX, DEFAULT);
        lib->StmtExecute(svc, stmt, err, 0, 0, nullptr, nullptr, DEFAULT);
        for (int c = 0; c < 10; ++c) {
            void* define = nullptr;
            lib->DefineByPos(stmt, &define, err, ub4(c + 1), data[size_t(c)].data(), defs[c].size,
                             defs[c].dty, ind[size_t(c)].data(), len[size_t(c)].data(),
                             rcode[size_t(c)].data(), DEFAULT);
        }
        qint64 rows = 0;
        for (;;) {
            const sword rc = lib->StmtFetch2(stmt, err, ub4(batch), FETCH_NEXT, 0, DEFAULT);
            ub4 got = 0;
            lib->AttrGet(stmt, HTYPE_STMT, &got, nullptr, ATTR_ROWS_FETCHED, err);
            // A TIMESTAMP is of no use inside its descriptor: its fields are read
            // out with the client's calls, as any reader of the rows must.
            for (ub4 r = 0; r < got; ++r) {
                if (ind[6][r] != 0)
                    continue;
                sb2 year = 0;
                ub1 month = 0, day = 0, hour = 0, minute = 0, second = 0;
                ub4 nanos = 0;
                lib->DateTimeGetDate(env, err, stamps[r], &year, &month, &day);
                lib->DateTimeGetTime(env, err, stamps[r], &hour, &minute, &second, &nanos);
                benchmark::DoNotOptimize(year + month + day + hour + minute + second + nanos);
            }
            rows += got;
            if (rc != SUCCESS)
                break;
        }
        lib->StmtRelease(stmt, err, nullptr, 0, DEFAULT);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    for (void* d : stamps)
        lib->DescriptorFree(d, DTYPE_TIMESTAMP);
    lib->SessionEnd(svc, err, usr, DEFAULT);
    lib->ServerDetach(srv, err, DEFAULT);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The first screen through the client driver: the query opened, its first block
// in a data set, and the values of the rows a grid shows first.
void BM_OciFirstScreen(benchmark::State& state) {
    Setup& s = setup();
    s.server.unique = false;
    Connection& conn = *s.conn;
    for (auto _ : state) {
        Query q(&conn);
        q.SetSQL(QStringLiteral("SELECT * FROM SALES_ITEMS"));
        q.Open();
        DataSet ds(q);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 10; ++c)
                benchmark::DoNotOptimize(ds.value(r, c));
    }
}

// Two seconds of repeats for a timing, or a single run when the rows were
// chosen for an instruction count.
void timing(benchmark::internal::Benchmark* b) {
    if (qEnvironmentVariableIsSet("QZO_BENCH_ROWS"))
        b->Iterations(1);
    else
        b->MinTime(2.0);
}

}  // namespace

BENCHMARK(BM_OciFirstScreen)->Unit(benchmark::kMicrosecond);

// Array sizes of the grid (50) and of a full fetch (1000), over pooled and unique
// texts. A case's fetches run right after its bare loop: the goal is their ratio,
// and on a shared machine the load drifts in the minute that all bare loops
// first and all fetches after would put between the two.
[[maybe_unused]] const bool kFetchCases = [] {
    for (const int rows : {50, 1000})
        for (const int unique : {0, 1}) {
            benchmark::RegisterBenchmark("BM_BareFetchLoop", BM_BareFetchLoop)
                ->Args({rows, unique})
                ->Unit(benchmark::kMillisecond)
                ->Apply(timing);
            benchmark::RegisterBenchmark("BM_OciFetchIntoDataSet", BM_OciFetchIntoDataSet)
                ->Args({rows, unique})
                ->Unit(benchmark::kMillisecond)
                ->Apply(timing);
            benchmark::RegisterBenchmark("BM_OciFetchBlocksOnly", BM_OciFetchBlocksOnly)
                ->Args({rows, unique})
                ->Unit(benchmark::kMillisecond)
                ->Apply(timing);
        }
    return true;
}();

BENCHMARK_MAIN();
