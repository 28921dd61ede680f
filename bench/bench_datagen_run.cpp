// The generator's normal run on the scripted server: 1,000,000 rows of 10
// columns sent in batches of DataGenCommit 500, each batch committed, through
// the generator window on a connection window. Goal: under 10 s.

#include "tools/data_generate_fixture.h"  // tests/tools

#include "tools/testdata/data_gen_sql.h"
#include "tools/testdata/data_generate_window.h"

#include "controls/input_controls.h"
#include "platform/clock.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

// Used both for the count typed into the window and for the items-per-second figure, so the two
// cannot drift apart.
constexpr int kRows = 1000000;

// The application keeps references to argc and argv, so both are static and outlive this call. The
// environment is set before the constructor runs because Qt picks its platform plugin there. The
// instance is built on the first call and never deleted.
qzo::platform::Application* app() {
    static int argc = 1;
    static char name[] = "bench_datagen_run";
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

// The connection window and main-window stand-in of the tests, outside a test.
class Env : public ConnectionTest {
public:
    // Empty, but needed so that the class can be instantiated directly; the benchmark drives Up
    // and Down itself in place of a test runner.
    void TestBody() override {}
    void Up() { SetUp(); }
    void Down() { TearDown(); }
    using ConnectionTest::open;
    using ConnectionTest::server;
};

using datagen_test::Col;
using datagen_test::kColumnCols;

void BM_NormalRun(benchmark::State& state) {
    app();
    Env env;
    env.Up();
    // The options are global: the whole set is copied here and put back after the run.
    TqzOption saved = G_Option;
    // 1,000,000 rows at 500 a batch make 2,000 batches.
    G_Option.DataGenCommit = 500;
    // Ten columns, every rule kind that needs no database per row.
    env.server->on(qzo::tools::DataGenColumnQuery(120100))
        .returns(kColumnCols, {Col("ID", "NUMBER", 22, true, 10, 0), Col("CODE", "VARCHAR2", 10, true),
                               Col("PRICE", "NUMBER", 22, true, 7, 2), Col("QTY", "NUMBER", 22, true, 10, 0),
                               Col("NAME", "VARCHAR2", 20, true), Col("MAIL", "VARCHAR2", 40, true),
                               Col("CREATED", "DATE", 7, true), Col("DAY", "DATE", 7, true),
                               Col("STATUS", "CHAR", 1, true), Col("KANA", "NVARCHAR2", 10, true)});
    env.server->onFragment("INSERT INTO").affectsEach(1);
    // Keeps the bind values of 1,000,000 rows of ten columns out of the log; the statements and
    // their iteration counts, summed below, are still logged.
    env.server->setLogBinds(false);
    TfrmObject* cw = env.open();
    qzo::test::ScriptedResponder responder;
    // Registered before ShowWindow, since the handler runs while that call has the dialog open.
    // The timed loop sits inside it, so only GenerateRows is measured, not the opening or the rule
    // setup.
    responder.answerDialog([&state](QDialog* d) {
        auto* f = d->findChild<qzo::tools::TfrmDataGenerate*>();
        f->FormActivate();
        // Indexes follow the column order scripted above: 0 is ID, 5 is MAIL, 9 is KANA.
        auto& cols = f->Rules().ColParams;
        cols[0].SetType = cols[1].SetType = qzo::tools::stSeqNum;
        cols[0].NumFrom = cols[1].NumFrom = cols[0].Marume = cols[1].Marume = 1;
        cols[1].StrFull = true;
        cols[5].StrType = qzo::tools::strMail;
        cols[6].DateFrom = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        cols[6].DateTo = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
        cols[7].SetType = qzo::tools::stSeqDate;
        cols[7].DateFrom = cols[6].DateFrom;
        cols[8].SetType = qzo::tools::stIn;
        cols[8].Variable = QStringList{"A", "B", "C", "D"};
        cols[9].StrType = qzo::tools::strFullWidth;
        f->txtCount->setText(QString::number(kRows));
        for (auto _ : state)
            f->GenerateRows();
        return int(QDialog::Rejected);
    });
    qzo::tools::TfrmDataGenerate::ShowWindow(cw, "SCOTT", "T");
    state.SetItemsProcessed(state.iterations() * kRows);
    // One logged INSERT can stand for many rows, so iterations are added up, not entries: 2,000
    // entries of 500 give 1,000,000. Nothing here clears the log between passes, so more passes
    // would raise the sum.
    int executions = 0;
    for (const auto& e : env.server->log())
        if (e.sql.startsWith(QLatin1String("INSERT")))
            executions += e.iterations;
    state.counters["rows_sent"] = executions;
    G_Option = saved;
    env.Down();
}

}  // namespace

BENCHMARK(BM_NormalRun)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
