// The storage window's data-file page on the scripted server: the fill from
// the query with every cell and usage worked out and the rows added to the
// list in one update. Goal: 50,000 files under 2 s. The argument is the number
// of files; the other sizes show whether the cost per file stays flat.

#include "admin/storage.h"
#include "admin/storage_sql.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "support/scripted_server.h"

#include "bench_per_row.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace qzo::app;

using namespace qzo::admin;
using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

// Created on the first call and kept until the process ends; argc and argv are static because Qt
// goes on referring to them.
QApplication* app() {
    static int argc = 1;
    static char arg0[] = "bench_storage_window";
    static char* argv[] = {arg0, nullptr};
    static QApplication* instance = [] {
        // Offscreen is only the default: a platform already set in the environment wins, so the
        // window can also be run on a real display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

// Shared by the connection window and both query builders, so the scripted texts follow the
// version the window reports.
constexpr int kDbVer = 190300;

// A connection window as far as the storage window asks of it.
class Server19 : public TqzDBForm {
public:
    Server19() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SYSTEM"));
        // DatabaseName() and UserName() read these parameters back, so they have to be filled in
        // here.
        m_conn.Params().SetDatabase(QStringLiteral("ORCL"));
        m_conn.Open();
        DBVer = kDbVer;
        DBVerEx = 19030000;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return m_conn.Params().UserName(); }
    QString DatabaseName() const override { return m_conn.Params().Database(); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

void BM_StorageDataFileFill(benchmark::State& state) {
    app();
    const int kFiles = int(state.range(0));
    ScriptedServer server;
    // A column and no rows: this benchmark needs only the file list filled.
    server.on(TablespaceListQuery(kDbVer, 19030000)).returns({{"TABLESPACE_NAME", FieldType::Varchar2}});
    server.on(DataFileListQuery(kDbVer))
        .generates({{"FILE_NAME", FieldType::Varchar2, 200},
                    {"TABLESPACE_NAME", FieldType::Varchar2, 30},
                    {"BYTES", FieldType::Number},
                    {"MAXBYTES", FieldType::Number},
                    {"FREE", FieldType::Number},
                    {"STATUS", FieldType::Varchar2, 10},
                    {"CONTENTS", FieldType::Varchar2, 10}},
                   kFiles, [](qint64 r, Row& out) {
                       // The row number makes each path unique: row 12 gives
                       // /u3/oradata/ORCL/data_12.dbf.
                       out[0] = QStringLiteral("/u%1/oradata/ORCL/data_%2.dbf").arg(r % 9).arg(r);
                       out[1] = QStringLiteral("TS_%1").arg(r % 400);
                       // Sizes start at 1 GiB and grow by 8 KiB a row. Row 999,999 reaches
                       // 9,265,733,632 bytes, past 32 bits but still below the MAXBYTES value.
                       out[2] = double(1073741824.0 + r * 8192);
                       out[3] = 34359721984.0;
                       // Free space runs from 0 to 999 MiB, always less than the smallest file of
                       // 1,024 MiB, so the used part never turns negative.
                       out[4] = double(r % 1000) * 1048576.0;
                       out[5] = QStringLiteral("ONLINE");
                       out[6] = QStringLiteral("PERMANENT");
                   });
    Server19 connection;
    auto* window = CreateForm<TfrmStorage>(nullptr, &connection);
    // The file page is made current before the loop, since the check below counts data files in
    // the list.
    window->pagStorage->setCurrentWidget(window->tabFile);
    for (auto _ : state) {
        window->Reload();
        benchmark::DoNotOptimize(window->lstObject->ItemCount());
    }
    // The exact count also shows that a reload replaces the old rows: if two passes appended,
    // 10,000 files would be listed as 20,000.
    if (window->lstObject->ItemCount() != kFiles)
        state.SkipWithError("not every file was listed");
    qzo::bench::CountPerRow(state, kFiles);
    // The window was created with a null first argument and is deleted here, while the connection
    // and the server it uses still exist.
    delete window;
}

}  // namespace

BENCHMARK(BM_StorageDataFileFill)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
