// The tablespace editor's contents page on the scripted server: the list fills
// in one update, sorted as it goes in (the bar is 1 s for 100,000 segments;
// the argument is the number of segments, the other sizes show whether the
// cost per segment stays flat).
#include "app/base_form.h"
#include "app/options.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "editors/main_stub.h"
#include "editors/tablespace/tablespace_editor.h"
#include "editors/tablespace/tablespace_source.h"
#include "platform/application.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_per_row.h"

using namespace qzo::app;

namespace {

using qzo::test::FieldType;

// One application serves all sizes of the benchmark, as the static instance is built only on the
// first call.
qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_tablespace";
    static char* argv[] = {name, nullptr};
    static QTemporaryDir home;
    static qzo::platform::Application* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Settings and data go to a temporary directory, which keeps the user's own configuration
        // out of the measurement. QTemporaryDir removes it at exit.
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        return new qzo::platform::Application(argc, argv);
    }();
    return instance;
}

class BenchDBForm : public TqzDBForm {
public:
    BenchDBForm() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SYSTEM"));
        m_conn.Open();
        // Must equal the version given to TablespaceQuery below, or the scripted answer would
        // belong to another query text.
        DBVer = 190000;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return QStringLiteral("SYSTEM"); }
    QString DatabaseName() const override { return QStringLiteral("ORCL"); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
};

// Times LoadContents twice over: the library reports its usual time per iteration, while worst
// keeps the slowest single pass for the check against the bar.
void BM_ContentsOfSegments(benchmark::State& state) {
    app();
    const int kSegments = int(state.range(0));
    MainStub host;
    // G_Option is global, so the whole of it is copied here and put back after the window is gone.
    const TqzOption saved = G_Option;
    G_Option.Progress = false;
    double worst = 0;
    {
        qzo::test::ScriptedServer server;
        std::vector<qzo::db::ColumnInfo> columns;
        // 13 columns for the 13 values of the single row that follows.
        for (int c = 0; c < 13; ++c)
            columns.push_back({QStringLiteral("C%1").arg(c), FieldType::Varchar2});
        server.on(qzo::editors::TablespaceQuery(190000))
            .returns(columns, {{"PERMANENT", "ONLINE", "LOGGING", "65536", "1048576", "1", "2147483645", "0",
                                "65536", "8192", "LOCAL", "SYSTEM", "AUTO"}});
        server.on(QString::fromLatin1(qzo::editors::kTablespaceContentsQuery))
            .generates({{"SEGMENT_NAME", FieldType::Varchar2},
                        {"OWNER", FieldType::Varchar2},
                        {"SEGMENT_TYPE", FieldType::Varchar2},
                        {"BYTES", FieldType::Number}},
                       kSegments, [](qint64 i, qzo::test::Row& row) {
                           // Six padded digits make text order equal number order, from SEG000000
                           // to SEG999999, which just covers the largest size. One more row,
                           // SEG1000000, would sort before SEG999999. Sizes rise by 64 KiB, and
                           // tables alternate with indexes.
                           row = {QStringLiteral("SEG%1").arg(i, 6, 10, QLatin1Char('0')), "SCOTT",
                                  i % 2 ? "INDEX" : "TABLE", (i + 1) * 65536};
                       });
        BenchDBForm form;
        auto* w = qzo::editors::TfrmTBS::Open(&form, QStringLiteral("USERS"), omCross);
        for (auto _ : state) {
            QElapsedTimer t;
            t.start();
            w->LoadContents();
            // elapsed() counts whole milliseconds, so 999 becomes 0.999 and stays under the bar,
            // while 1000 becomes 1.0 and misses it.
            worst = std::max(worst, t.elapsed() / 1000.0);
            // Checked after the clock is read, in each pass. The second pass must list kSegments
            // again and not twice as many, so LoadContents has to replace the earlier rows.
            if (w->lstObject->topLevelItemCount() != kSegments)
                state.SkipWithError("not every segment was listed");
        }
        // Deleted inside the block, before its closing brace destroys the form and the server.
        delete w;
    }
    G_Option = saved;
    state.counters["worst_s"] = worst;
    qzo::bench::CountPerRow(state, kSegments);
    // Only the 100,000 size has a bar; the other sizes just report their times.
    if (kSegments == 100000 && worst >= 1.0)
        state.SkipWithError("listing 100,000 segments took a second or more");
}
// With two iterations the second load meets a list that is already filled, so the cost of emptying
// it is measured too.
BENCHMARK(BM_ContentsOfSegments)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
