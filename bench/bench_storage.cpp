// The storage frame with 10,000 partitions (none in memory) and 100,000
// subpartitions on the scripted server: loading (the bar is 1 s) and the
// CREATE and ALTER text (1 s).
#include "app/base_form.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

using qzo::test::FieldType;

// Makes the application on the first call and returns the same object afterwards. Qt refers to
// argc and argv for as long as the application lives, so they are static rather than locals of one
// call.
qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_storage";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        // Qt chooses its platform plugin while the application is constructed, so the variables
        // must be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

// A connection window cut down to one open connection and fixed answers. The constructor opens the
// connection, so the benchmarks make the ScriptedServer first; destruction in reverse order then
// ends the connection before the server.
class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
        // Script passes the same two numbers to StorageQueries, and the answers are tied to the
        // resulting query texts, so change both places together.
        DBVer = 210000;
        DBVerEx = 21030000;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return QStringLiteral("SCOTT"); }
    QString DatabaseName() const override { return QStringLiteral("ORCL"); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

constexpr int kPartitions = 10000;
constexpr int kSubsPerPartition = 10;

void Script(qzo::test::ScriptedServer& server) {
    const qzo::editors::TStorageQueries q = qzo::editors::StorageQueries(otTable, 210000, 21030000);
    // RANGE with HASH in the header answer is what lets the loading benchmark expect ptRangeHash.
    server.on(q.partHeader)
        .returns({{"P", FieldType::Varchar2}, {"S", FieldType::Varchar2}}, {{"RANGE", "HASH"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"ID"}});
    server.on(q.subPartItem).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"CODE"}});
    std::vector<qzo::db::ColumnInfo> cols;
    // 17 columns for the 17 values of each row below; the two counts must stay equal.
    for (int c = 0; c < 17; ++c)
        cols.push_back({QStringLiteral("C%1").arg(c), FieldType::Varchar2});
    server.on(q.partition).generates(cols, kPartitions, [](qint64 i, qzo::test::Row& row) {
        // P0 gets 100, P1 gets 200 and P9999 gets 1000000: the second value rises with i, as the
        // upper bounds of range partitions must.
        row = {QStringLiteral("P%1").arg(i),
               QString::number((i + 1) * 100),
               "10",
               "40",
               "1",
               "255",
               "NO",
               "DISABLED",
               "USERS",
               "64",
               "",
               "1",
               "",
               "",
               "",
               "",
               "DEFAULT"};
    });
    std::vector<qzo::db::ColumnInfo> subCols;
    for (int c = 0; c < 5; ++c)
        subCols.push_back({QStringLiteral("S%1").arg(c), FieldType::Varchar2});
    server.on(q.subPartition)
        .generates(subCols, qint64(kPartitions) * kSubsPerPartition, [](qint64 i, qzo::test::Row& row) {
            // Integer division groups the rows by partition: rows 0 to 9 belong to P0 and row
            // 99,999 to P9999. The subpartition names run on across partitions, so none repeats.
            row = {QStringLiteral("P%1").arg(i / kSubsPerPartition), QStringLiteral("S%1").arg(i), "",
                   "DISABLED", "USERS"};
        });
}

struct Host : TqzForm {};

void BM_ShowDefine10000Partitions(benchmark::State& state) {
    app();
    OCIVersion = 1903000000;
    qzo::test::ScriptedServer server;
    Script(server);
    BenchDBForm form;
    for (auto _ : state) {
        // A new host and frame in each pass, so that loading never starts from a filled grid.
        // Making them and destroying the host fall within the measured time.
        Host host;
        host.SetOwnerForm(&form);
        host.SetObjType(otTable);
        auto* frame = new qzo::editors::TfraStorage(&host);
        frame->Init(QStringLiteral("HR"), QStringLiteral("BIG"), false);
        frame->cmbTBS->setText(QStringLiteral("USERS"));
        frame->ShowDefine();
        // Reports an error when the scripted answers did not arrive, so that a load of nothing
        // cannot pass for a fast one.
        if (frame->ActiveStorageType() != qzo::editors::TStorageType::ptRangeHash)
            state.SkipWithError("not loaded as range-hash");
        server.clearLog();
    }
}
BENCHMARK(BM_ShowDefine10000Partitions)->Unit(benchmark::kMillisecond)->Iterations(1);

// Loading, Save and the edits come before the loop, which leaves only the two text generators in
// the measured time.
void BM_Generate10000Partitions(benchmark::State& state) {
    app();
    OCIVersion = 1903000000;
    G_Option.ShowStorageSource = true;
    qzo::test::ScriptedServer server;
    Script(server);
    BenchDBForm form;
    Host host;
    host.SetOwnerForm(&form);
    host.SetObjType(otTable);
    auto* frame = new qzo::editors::TfraStorage(&host);
    frame->Init(QStringLiteral("HR"), QStringLiteral("BIG"), false);
    frame->cmbTBS->setText(QStringLiteral("USERS"));
    frame->ShowDefine();
    frame->Save();
    // Changes every second partition after Save, so that the ALTER text has differences to write.
    // Row 0 and the last row are left out: with a RowCount of 10,002, r takes 1, 3 and so on to
    // 9,999, which is 5,000 rows.
    for (int r = 1; r < frame->grdPartition->RowCount() - 1; r += 2)
        frame->grdPartition->setCells(2, r, QStringLiteral("20"));
    for (auto _ : state) {
        QStringList create, alter;
        frame->GetSourceCreate(create);
        frame->GetSourceAlterP(alter);
        if (create.size() < kPartitions || alter.size() < kPartitions)
            state.SkipWithError("too few lines");
    }
}
BENCHMARK(BM_Generate10000Partitions)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The application is created inside the benchmarks, so merely listing them starts none.
BENCHMARK_MAIN();
