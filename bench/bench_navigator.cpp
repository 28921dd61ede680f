// The object navigator's list fill: a schema of 50,000 objects listed from the
// scripted server into the connection window's object list (target: under
// 2 s, the list filled in one insertion), with the memory the list holds.

#include "app/options.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static QTemporaryDir home;
    static QApplication* instance = [] {
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_navigator";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// Resident memory in KiB (Linux).
double residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

constexpr int kObjects = 50000;

void BM_ListFill50kObjects(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    using qzo::db::FieldType;
    const char* const types[] = {"TABLE", "INDEX", "VIEW", "PACKAGE", "PACKAGE BODY", "TRIGGER", "SEQUENCE"};
    // the all-types list of the database root: nine fields per row
    std::vector<qzo::db::ColumnInfo> cols;
    for (int i = 0; i < 9; ++i)
        cols.push_back({QStringLiteral("F%1").arg(i), FieldType::Varchar2});
    server.onFragment("FROM ALL_OBJECTS A LEFT JOIN ALL_TAB_COMMENTS B")
        .generates(cols, kObjects, [&](qint64 i, qzo::test::Row& r) {
            const QString type = QString::fromLatin1(types[i % 7]);
            r = {type,
                 QStringLiteral("OBJECT_%1").arg((i * 7919) % kObjects, 6, 10, QLatin1Char('0')),
                 QStringLiteral("SCOTT"),
                 type,
                 QStringLiteral(" "),
                 QStringLiteral("2026/01/01 10:00:00"),
                 QStringLiteral("2026/02/01 10:00:00"),
                 QStringLiteral("comment"),
                 QString()};
        });
    OCIVersion = 1903000000;
    G_Option.ShowLevel0 = true;
    G_Option.Progress = false;
    G_Option.Find = false;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    cw->resize(1000, 700);
    cw->show();
    cw->lstTree->setCurrentItem(cw->lstTree->topLevelItem(0));
    int insertions = 0;
    QObject::connect(cw->lstObject->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    const double before = residentKiB();
    for (auto _ : state) {
        insertions = 0;
        cw->ShowObject(false);
        QApplication::processEvents();  // the window paints the filled list
    }
    state.counters["rows"] = double(cw->lstObject->topLevelItemCount());
    state.counters["insertions"] = double(insertions);
    state.counters["rss_delta_MiB"] = (residentKiB() - before) / 1024.0;
}
BENCHMARK(BM_ListFill50kObjects)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
