// The record-per-row grid over 100 and over 1,000,000 rows already read into
// the data set: the time from an opened data set to the first painted screen,
// and the time to go to the last record and paint it, and to scroll the view
// through the result page by page. The fetch of the rows is measured on its
// own (BM_FetchRows) so it does not hide in the grid's numbers. The grid costs
// the same for both sizes when it only touches the rows it shows.

#include "db/connection.h"
#include "db/data_set.h"
#include "db/query.h"
#include "grid/db_grid_h.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

QApplication* app() {
    static int argc = 1;
    static char arg0[] = "bench_grid";
    static char* argv[] = {arg0, nullptr};
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

const std::vector<ColumnInfo> kColumns = {
    {"ID", FieldType::Number, 22, 10, 0, false},
    {"CODE", FieldType::Varchar2, 10},
    {"NAME", FieldType::Varchar2, 40},
    {"PRICE", FieldType::Number, 22, 12, 2},
    {"CREATED", FieldType::Date, 7},
    {"NOTE", FieldType::Varchar2, 100},
};

// A server with the result, a connection, and a data set holding every row.
struct Result {
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    Query query{&conn};
    std::unique_ptr<DataSet> ds;

    explicit Result(qint64 rows) {
        const OraDateTime created = OraDateTime::fromParts(QDate(2024, 4, 1), QTime(9, 30));
        server.on("SELECT * FROM ITEMS").generates(kColumns, rows, [created](qint64 r, Row& out) {
            out[0] = Value(r);
            out[1] = Value(QStringLiteral("C%1").arg(r % 1000, 6, 10, QLatin1Char('0')));
            out[2] = Value(QStringLiteral("品名 %1").arg(r % 97));
            out[3] = Value::number(QStringLiteral("%1.25").arg(r % 5000));
            OraDateTime d = created;
            d.seconds += r;
            out[4] = Value(d);
            out[5] = r % 3 ? Value() : Value(QStringLiteral("remark"));
        });
        conn.Params().SetUserName(QStringLiteral("BENCH"));
        conn.Open();
        query.SetRowsetSize(1000);
        query.SetSQL(QStringLiteral("SELECT * FROM ITEMS"));
        query.Open();
        ds = std::make_unique<DataSet>(query);
        ds->FetchAll();
    }
};

void paint(QWidget* w) {
    w->repaint();
    QApplication::processEvents();
}

void BM_FetchRows(benchmark::State& state) {
    app();
    for (auto _ : state) {
        Result r(state.range(0));
        benchmark::DoNotOptimize(r.ds->RecordCount());
    }
}

void BM_FirstPaint(benchmark::State& state) {
    app();
    Result r(state.range(0));
    for (auto _ : state) {
        TqzDBGridV grid;
        grid.resize(1000, 700);
        grid.SetDataSet(r.ds.get(), &r.conn);
        grid.show();
        paint(grid.viewport());
        benchmark::DoNotOptimize(grid.Model()->rowCount());
        state.PauseTiming();
        grid.hide();
        r.ds->First();
        state.ResumeTiming();
    }
}

void BM_CtrlEndAndPaint(benchmark::State& state) {
    app();
    Result r(state.range(0));
    TqzDBGridV grid;
    grid.resize(1000, 700);
    grid.SetDataSet(r.ds.get(), &r.conn);
    grid.show();
    paint(grid.viewport());
    for (auto _ : state) {
        grid.KeyDown(Qt::Key_End, Qt::ControlModifier);
        paint(grid.viewport());
        state.PauseTiming();
        if (r.ds->RecNo() != r.ds->RecordCount() - 1)
            state.SkipWithError("not at the last record");
        grid.KeyDown(Qt::Key_Home, Qt::ControlModifier);
        paint(grid.viewport());
        state.ResumeTiming();
    }
}

// Fifty pages of scrolling with the scroll bar, spread over the whole result,
// each painted: the same work whatever the size of the result.
void BM_ScrollPagesAndPaint(benchmark::State& state) {
    app();
    Result r(state.range(0));
    TqzDBGridV grid;
    grid.resize(1000, 700);
    grid.SetDataSet(r.ds.get(), &r.conn);
    grid.show();
    paint(grid.viewport());
    QScrollBar* bar = grid.verticalScrollBar();
    for (auto _ : state) {
        for (int i = 0; i <= 50; ++i) {
            bar->setValue(int(qint64(bar->maximum()) * i / 50));
            paint(grid.viewport());
        }
    }
    state.counters["pages"] = 51;
}

void BM_FieldPerRowFirstPaint(benchmark::State& state) {
    app();
    Result r(state.range(0));
    for (auto _ : state) {
        TqzDBGridH grid;
        grid.resize(1000, 700);
        grid.SetDataSet(r.ds.get(), &r.conn);
        grid.show();
        paint(grid.viewport());
        benchmark::DoNotOptimize(grid.Model()->columnCount());
        state.PauseTiming();
        grid.hide();
        r.ds->First();
        state.ResumeTiming();
    }
}

void BM_FieldPerRowCtrlEndAndScroll(benchmark::State& state) {
    app();
    Result r(state.range(0));
    TqzDBGridH grid;
    grid.resize(1000, 700);
    grid.SetDataSet(r.ds.get(), &r.conn);
    grid.show();
    paint(grid.viewport());
    QScrollBar* bar = grid.horizontalScrollBar();
    for (auto _ : state) {
        grid.KeyDown(Qt::Key_End, Qt::ControlModifier);
        paint(grid.viewport());
        for (int i = 0; i <= 50; ++i) {
            bar->setValue(int(qint64(bar->maximum()) * i / 50));
            paint(grid.viewport());
        }
        state.PauseTiming();
        if (r.ds->RecNo() != r.ds->RecordCount() - 1)
            state.SkipWithError("not at the last record");
        grid.KeyDown(Qt::Key_Home, Qt::ControlModifier);
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FetchRows)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FirstPaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CtrlEndAndPaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollPagesAndPaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FieldPerRowFirstPaint)->Arg(100)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FieldPerRowCtrlEndAndScroll)
    ->Arg(100)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

BENCHMARK_MAIN();
