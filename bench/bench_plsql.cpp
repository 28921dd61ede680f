// The stored-program runner: a direct run whose program wrote 100,000
// DBMS_OUTPUT lines, read back line by line on the scripted server and listed
// with one update of the output memo (target: under 5 s).

#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "plsql/exec_proc.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static QTemporaryDir home;
    static QApplication* instance = [] {
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("QT_LOGGING_RULES", "qzo.*.debug=false");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_plsql";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// OK to the completion message.
class OkResponder : public qzo::platform::DialogResponder {
public:
    OkResponder() { qzo::platform::setDialogResponder(this); }
    ~OkResponder() override { qzo::platform::setDialogResponder(nullptr); }
    int answerMessage(qzo::platform::MessageRequest&) override { return qzo::platform::mb::IDOK; }
    int answerDialog(QDialog*) override { return QDialog::Accepted; }
};

constexpr int kLines = 100000;

void BM_Run100000OutputLines(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    G_Option.OutputBuf = 1000000;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    std::unique_ptr<qzo::plsql::TfrmExecProc> runner(qzo::plsql::TfrmExecProc::Create(
        cw.get(), QStringLiteral("SCOTT"), QStringLiteral("P"), otProcedure));
    OkResponder responder;
    int updates = 0;
    QObject::connect(runner->txtOutput, &QsciScintilla::textChanged, [&updates] { ++updates; });
    const QString getLine = QStringLiteral("BEGIN\n  DBMS_OUTPUT.GET_LINE(:LINE, :STATUS);\nEND;");
    for (auto _ : state) {
        state.PauseTiming();
        server.clearLog();
        qzo::test::Rule& rule = server.on(getLine);
        for (int i = 0; i < kLines; ++i)
            rule.setsOut(QStringLiteral("LINE"), qzo::test::Value(QStringLiteral("output line %1").arg(i)))
                .setsOut(QStringLiteral("STATUS"), qzo::test::Value(0))
                .then();
        rule.setsOut(QStringLiteral("STATUS"), qzo::test::Value(1));
        updates = 0;
        state.ResumeTiming();
        runner->btnExecClick();
        state.PauseTiming();
        // setText clears the memo and then inserts: two changes for one update
        if (runner->txtOutput->lines() < kLines || updates > 2) {
            state.SkipWithError("the output was not listed in one update");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Run100000OutputLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
