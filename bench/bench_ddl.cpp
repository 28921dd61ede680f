// The DDL execution window on the scripted server: 10,000 one-line statements
// run and logged (the bar is 5 s for the whole run).
#include "app/ddl_services.h"
#include "app/options.h"
#include "db/connection.h"
#include "editors/ddl/ddl_exec.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

namespace {

qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_ddl";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    // Runs once, on the first call. The platform and the private settings folders must be in the
    // environment before the application is constructed, and the static home keeps those folders
    // in place until the process exits.
    static qzo::platform::Application* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

// The least a connection window must offer the DDL window: one open connection and fixed names,
// with the object list reported as empty.
class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Open();
    }
    // The interface hands out a changeable connection from a const method, hence the cast. The
    // form keeps ownership, so the pointer is valid only while the form lives.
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

void BM_Run10000Statements(benchmark::State& state) {
    app();
    // Declared before the form, whose constructor already opens its connection, and therefore also
    // destroyed after it.
    qzo::test::ScriptedServer server;
    BenchDBForm form;
    G_Option.CloseDDL = true;
    for (auto _ : state) {
        qzo::app::TDDLScript script;
        QStringList lines;
        // Each statement is followed by its own "/" line, so 10,000 statements make 20,000 lines.
        // Building them is inside the timed loop and counts towards the result.
        for (int i = 0; i < 10000; ++i)
            lines << QStringLiteral("INSERT INTO T VALUES (%1)").arg(i) << QStringLiteral("/");
        script.AppendLines(lines);
        qzo::editors::TfrmDDLExec::ShowWindow(&form, script);
        // Waits for the run to end; the checks below and the script's destruction at the end of
        // the pass depend on it.
        qzo::editors::TfrmDDLExec::WaitProc();
        // The script was filled just above, so finding it empty shows that the run consumed every
        // statement.
        if (!script.IsEmpty() || qzo::editors::TfrmDDLExec::ErrorCount() != 0)
            state.SkipWithError("the run did not end cleanly");
        server.clearLog();
    }
}
BENCHMARK(BM_Run10000Statements)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
