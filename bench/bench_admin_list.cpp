// An administration list of 12 columns: the fill from the query (one update of
// the list at the end), and its clipboard and Excel outputs. Goals for 100,000
// rows: the fill under 2 s, each output under 3 s. Argument 0: every
// cell a text of its own (the worst case for the workbook's shared texts);
// 1: as administration lists look, a unique name and repeating owners,
// types, states and sizes.

#include "admin/admin_frame.h"
#include "admin/perform.h"
#include "admin/perform_sql.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "support/scripted_server.h"
#include "toolkit/list_output.h"

#include "bench_fixture.h"
#include "bench_per_row.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::toolkit;
using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

QApplication* app() {
    return qzo::bench::BenchApplication("bench_admin_list");
}

constexpr int kColumns = 12;
const QString kSql = QStringLiteral("SELECT * FROM BIG_LIST");

using Connected = qzo::bench::TBenchConnection;

TAdminMember& row() {
    static TAdminMember r{QStringLiteral("TfrmBigList"),
                          QStringLiteral("一覧 - "),
                          45,
                          QString(),
                          {},
                          TRowsOutput::All,
                          TFindStyle::None,
                          false,
                          false,
                          true};
    return r;
}

class BigList : public TfrmAdminBase {
public:
    explicit BigList(TqzDBForm* connection) : TfrmAdminBase(row(), connection) {
        list = new qzo::controls::TqzListView(this);
        Body()->addWidget(list);
    }
    void Reload() override {
        if (!fill)
            return;
        TListFill f{list, nullptr, kSql, {}, QString(), 45};
        for (int c = 0; c < kColumns; ++c)
            f.columns << TListColumn{QStringLiteral("COL%1").arg(c), 80};
        FillList(f);
    }
    qzo::controls::TqzListView* list = nullptr;
    bool fill = false;
};

struct Fixture {
    ScriptedServer server;
    Connected connection;
    std::unique_ptr<BigList> window;

    Fixture(bool typical, int rows) {
        std::vector<qzo::db::ColumnInfo> columns;
        for (int c = 0; c < kColumns; ++c)
            columns.push_back({QStringLiteral("COL%1").arg(c), FieldType::Varchar2, 40});
        server.on(kSql).generates(columns, rows, [typical](qint64 r, Row& out) {
            for (int c = 0; c < kColumns; ++c)
                out[size_t(c)] = typical && c > 0 ? QStringLiteral("V%1_%2").arg(r % (7 * c)).arg(c)
                                                  : QStringLiteral("R%1 C%2").arg(r).arg(c);
        });
        window.reset(CreateForm<BigList>(nullptr, &connection));
        window->fill = true;
    }
};

void BM_AdminListFill(benchmark::State& state) {
    app();
    const int rows = int(state.range(1));
    Fixture f(state.range(0) == 1, rows);
    // One fill before the clock: every size is timed as a refresh of a list
    // already shown, not on whatever heap the benchmark before it left (the
    // I/O page's 200,000 rows made the 100,000-row fill look a fifth cheaper
    // than the million-row one and called that growth).
    f.window->Reload();
    for (auto _ : state) {
        f.window->Reload();
        benchmark::DoNotOptimize(f.window->list->ItemCount());
    }
    qzo::bench::CountPerRow(state, rows);
}

void BM_AdminListClipboardText(benchmark::State& state) {
    app();
    const int rows = int(state.range(1));
    Fixture f(state.range(0) == 1, rows);
    f.window->Reload();
    QList<QTreeWidgetItem*> items;
    items.reserve(f.window->list->ItemCount());
    for (int i = 0; i < f.window->list->ItemCount(); ++i)
        items << f.window->list->Items(i);
    for (auto _ : state) {
        const QString text = ListCopyText(ListRows(f.window->list, items), true, true);
        benchmark::DoNotOptimize(text.size());
    }
    qzo::bench::CountPerRow(state, rows);
}

void BM_AdminListExcel(benchmark::State& state) {
    app();
    const int rows = int(state.range(1));
    Fixture f(state.range(0) == 1, rows);
    f.window->Reload();
    QList<QTreeWidgetItem*> items;
    items.reserve(f.window->list->ItemCount());
    for (int i = 0; i < f.window->list->ItemCount(); ++i)
        items << f.window->list->Items(i);
    QTemporaryDir dir;
    for (auto _ : state)
        WriteListWorkbook(ListRows(f.window->list, items), dir.filePath(QStringLiteral("list.xlsx")));
    qzo::bench::CountPerRow(state, rows);
}

}  // namespace

// The performance window's I/O page per object: 200,000 rows beside 10 snapshot
// files (goal under 3 s), each value finding its row by key; the smaller run
// shows whether the cost per row stays flat.
void BM_PerformIoPage(benchmark::State& state) {
    app();
    const int rows = int(state.range(0));
    constexpr int files = 10;
    QTemporaryDir data;
    const QString saved = G_sDataDir;
    G_sDataDir = data.path() + QLatin1Char('/');
    ScriptedServer server;
    server.onFragment(QStringLiteral("FROM V$SEGMENT_STATISTICS"))
        .generates({{QStringLiteral("NAME"), FieldType::Varchar2, 60},
                    {QStringLiteral("OBJECT_TYPE"), FieldType::Varchar2, 20},
                    {QStringLiteral("TABLESPACE_NAME"), FieldType::Varchar2, 30},
                    {QStringLiteral("STATISTIC_NAME"), FieldType::Varchar2, 40},
                    {QStringLiteral("VALUE"), FieldType::Number}},
                   rows, [names = SegStatColumns()](qint64 r, Row& out) {
                       out[0] = QStringLiteral("HR.T%1").arg(r / 11);
                       out[1] = QStringLiteral("TABLE");
                       out[2] = QStringLiteral("USERS");
                       out[3] = names.at(int(r % 11));
                       out[4] = r * 3;
                   });
    QDir().mkpath(data.filePath(QStringLiteral("stat")));
    for (int f = 0; f < files; ++f) {
        QStringList keys, values;
        // Saved in reverse order: nothing lines up by position.
        for (qint64 r = rows - 1; r >= 0; --r) {
            keys << QStringLiteral("HR.T%1TABLEUSERS").arg(r / 11) + SegStatColumns().at(int(r % 11));
            values << QString::number(r * 2 + f);
        }
        QFile out(data.filePath(
            QStringLiteral("stat/SEGSTOBORCL2024050100%1.log").arg(f, 2, 10, QLatin1Char('0'))));
        out.open(QIODevice::WriteOnly);
        out.write(SnapshotText(keys, values).toUtf8());
    }
    Connected connection;
    connection.DBVer = 190000;
    std::unique_ptr<TfrmPerform> window(CreateForm<TfrmPerform>(nullptr, &connection));
    window->rdoGrouping->button(2)->setChecked(true);
    window->pagStat->setCurrentWidget(window->tabSegStat);
    for (auto _ : state) {
        window->Reload();
        benchmark::DoNotOptimize(window->lstSegStat->ItemCount());
    }
    G_sDataDir = saved;
}

BENCHMARK(BM_PerformIoPage)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);
// Arguments: the kind of cells (above) and the number of rows (the goals are
// for 100,000; the other sizes show whether the cost per row stays flat).
BENCHMARK(BM_AdminListFill)
    ->ArgsProduct({{0}, {10000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_AdminListClipboardText)
    ->ArgsProduct({{0}, {10000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_AdminListExcel)
    ->ArgsProduct({{0, 1}, {10000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
