// Script runner: one script file of 50,000 statements, one in a hundred
// refused by the server, run and logged by the runner window on the scripted
// server (the bar is ten seconds).
#include "connection/connection_fixture.h"

#include "controls/memo.h"
#include "platform/text_file.h"
#include "tools/batch/exec_script.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_script_runner";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

void BM_FiftyThousandStatementScript(benchmark::State& state) {
    using qzo::db::FieldType;
    app();
    QTemporaryDir dir;
    qzo::platform::RegistryStore::instance().setLocation(dir.path());
    qzConectionMgr = new TqzConectionMgr();
    MainStub host(MainStubOptions().Unregistered().MainSize({}).AreaSize({1000, 700}));
    SetQzMain(&host);
    const TqzOption saved = G_Option;
    G_Option.Encoding = 2;
    G_Option.ScriptErrStop = false;
    G_Option.ScriptCompDel = false;
    {
        qzo::test::ScriptedServer server;
        server.on(qzo::connection::kSqlInstanceName)
            .returns({{"INSTANCE_NAME", FieldType::Varchar2}}, {{"orcl1"}});
        server.on(qzo::connection::kSqlVersion).returns({{"V", FieldType::Varchar2}}, {{"19.3.0.0.0"}});
        server.on(qzo::connection::kSqlDBARole).returns({{"C", FieldType::Number}}, {{0}});
        server.on(qzo::connection::kSqlSessionId).returns({{"USER_ID", FieldType::Varchar2}}, {{"55"}});
        server.on(qzo::connection::kSqlUserName).returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server.on(qzo::connection::kSqlDBType)
            .returns({{"CDB", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}}, {{"NO", nullptr}});
        server.onFragment(QStringLiteral("INSERT INTO T")).affects(1);
        server.onRegex(QStringLiteral("^INSERT INTO T VALUES \\((0|\\d*00),"))
            .fails(1, QStringLiteral("ORA-00001: unique constraint (SCOTT.PK) violated"));

        QString script;
        for (int i = 0; i < 50000; ++i)
            script += QStringLiteral("INSERT INTO T VALUES (%1, 'row; %1');\r\n").arg(i);
        const QString path = dir.filePath(QStringLiteral("big.sql"));
        qzo::platform::writeTextFile(path, script, qzo::platform::TextEncoding::Utf8);

        TfrmObject* cw =
            TfrmObject::Create(&host.main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                               QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        auto* window = qzo::tools::TfrmExecScript::ShowWindow(cw);
        window->DropFiles({path});
        double worst = 0;
        for (auto _ : state) {
            qzo::test::ScriptedResponder responder;
            responder.answerDialog(int(qzo::platform::mb::IDYES));
            responder.answer(qzo::platform::mb::IDOK);
            server.clearLog();
            QElapsedTimer t;
            t.start();
            window->actExec->trigger();
            worst = std::max(worst, t.elapsed() / 1000.0);
            if (server.statements().size() != 50000)
                state.SkipWithError("not every statement ran");
            if (!window->txtLog->text().contains(QStringLiteral("　　総エラー数　：500")))
                state.SkipWithError("the log does not count the 500 failed statements");
        }
        state.counters["worst_s"] = worst;
        if (worst >= 10.0)
            state.SkipWithError("50,000 statements took ten seconds or more");
        delete window;
        if (QWidget* child = cw->parentWidget())
            delete child;
        else
            delete cw;
    }
    G_Option = saved;
    SetQzMain(nullptr);
    delete qzConectionMgr;
    qzConectionMgr = nullptr;
}
BENCHMARK(BM_FiftyThousandStatementScript)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
