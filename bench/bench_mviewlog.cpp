// The materialized-view log editor's log page over 1,000,000 log rows on the
// scripted server: the time from the page's load to its first painted rows (the
// bar is 1 s), and how many rows that read (only what the screen shows and the
// block around it, never the whole log).
#include "app/base_form.h"
#include "app/options.h"
#include "db/connection.h"
#include "editors/main_stub.h"
#include "editors/mviewlog/mviewlog_editor.h"
#include "editors/mviewlog/mviewlog_source.h"
#include "grid/db_grid_v.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

namespace {

using qzo::test::FieldType;

qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_mviewlog";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
        DBVer = 190000;
        DBVerEx = 19030000;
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

constexpr qint64 kLogRows = 1000000;

void BM_LogPageOfAMillionRows(benchmark::State& state) {
    app();
    MainStub host;
    const TqzOption saved = G_Option;
    G_Option.ShowNull = true;
    double worst = 0;
    int rowsRead = 0;
    {
        qzo::test::ScriptedServer server;
        std::vector<qzo::db::ColumnInfo> columns;
        for (int c = 0; c < 20; ++c)
            columns.push_back({QStringLiteral("C%1").arg(c), FieldType::Varchar2});
        server.on(qzo::editors::MViewLogQuery(190000, 19030000, false))
            .returns(columns,
                     {{"MLOG$_EMP", "NO", "YES",        "NO",    "10",  "40", "1",  "255", "USERS", "65536",
                       "1048576",   "1",  "2147483645", nullptr, "YES", "N",  "NO", "NO",  "NO",    "NO"}});
        server.on(qzo::editors::MViewLogRowsQuery("SCOTT", "MLOG$_EMP", "EMP"))
            .generates({{"EMPNO", FieldType::Number, 22, 4, 0},
                        {"ENAME", FieldType::Varchar2, 10},
                        {"SAL", FieldType::Number, 22, 7, 2},
                        {"DMLTYPE$$", FieldType::Varchar2, 1},
                        {"SNAPTIME$$", FieldType::Date},
                        {"M_ROW$$", FieldType::Varchar2, 255}},
                       kLogRows, [](qint64 i, qzo::test::Row& row) {
                           row = {qzo::db::Value(i % 10000),
                                  QStringLiteral("NAME%1").arg(i % 997),
                                  i % 7 ? qzo::db::Value::number(QStringLiteral("%1.50").arg(i % 5000))
                                        : qzo::db::Value(),
                                  i % 3 ? "U" : "I",
                                  qzo::db::Value(),
                                  QStringLiteral("AAAR3sAAEAAAACX%1").arg(i)};
                       });
        BenchDBForm form;
        auto* w =
            qzo::editors::TfrmMViewlog::Open(&form, QStringLiteral("SCOTT"), QStringLiteral("EMP"), omDefine);
        w->window()->resize(1000, 700);
        w->window()->show();
        w->pagObject->setCurrentWidget(w->tabDefine);
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            w->pagObject->setCurrentWidget(w->tabLog);
            w->grdLog->viewport()->repaint();
            QCoreApplication::processEvents();
            worst = std::max(worst, t.elapsed() / 1000.0);
            rowsRead = w->grdLog->Model()->rowCount();
            if (rowsRead == 0)
                state.SkipWithError("the log page shows no row");
            state.PauseTiming();
            w->pagObject->setCurrentWidget(w->tabDefine);
            state.ResumeTiming();
        }
        delete w;
    }
    G_Option = saved;
    state.counters["worst_s"] = worst;
    state.counters["rows_read"] = rowsRead;
    if (worst >= 1.0)
        state.SkipWithError("the first rows of 1,000,000 took a second or more");
    if (rowsRead >= kLogRows)
        state.SkipWithError("the whole log was read");
}
BENCHMARK(BM_LogPageOfAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
