// SQL window: cutting a 5 MB script of 50,000 statements in semicolon mode (the
// bar is one second), the run text's lines of 800,000 CR LF lines against a
// plain split (the bar is twice its time), and a run of 10,000 INSERTs after a query on the scripted
// server (the bar is five seconds; no result widget is made for a non-query).
#include "connection/connection_fixture.h"

#include "controls/memo.h"
#include "grid/result_frame.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "sql/sql_window_exec.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_sql_window";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

// The window's semicolon loop without the server: reader, piece, trim, clean.
int CutScript(const QStringList& lines) {
    qzo::sql::TScriptReader reader(lines);
    int statements = 0;
    for (;;) {
        const int x = reader.X(), y = reader.Y();
        if (!reader.ValidateStep())
            break;
        QStringList buffer = qzo::sql::CopyBetween(lines, x, y, reader.X(), reader.Y());
        qzo::sql::TrimStatementBuffer(buffer);
        qzo::sql::CleanStatementLines(buffer);
        if (!buffer.isEmpty())
            ++statements;
    }
    return statements;
}

void BM_SemicolonSplitOf5MB(benchmark::State& state) {
    QString script;
    for (int i = 0; i < 50000; ++i) {
        script += QStringLiteral("INSERT INTO EMPLOYEES (ID, NAME, NOTE) VALUES (%1, 'name;%1', ").arg(i);
        script +=
            QStringLiteral("q'[it's; %1]') -- a comment; with a semicolon\n").arg(i, 8, 10, QLatin1Char('0'));
        script += (i % 100 == 0) ? QStringLiteral("/* block; */ ;\n") : QStringLiteral(";\n");
    }
    const QStringList lines = qzo::sql::RunTextLines(script);
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const int n = CutScript(lines);
        worst = std::max(worst, t.elapsed() / 1000.0);
        if (n != 50000)
            state.SkipWithError("the script was not cut into 50,000 statements");
    }
    state.counters["MB"] = script.toUtf8().size() / 1e6;
    state.counters["worst_s"] = worst;
    if (worst >= 1.0)
        state.SkipWithError("cutting the script took a second or more");
}
BENCHMARK(BM_SemicolonSplitOf5MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The run text of 800,000 lines with the editor's CR LF breaks, cut into lines
// by RunTextLines and, for the bar, by a plain split at LF: the cut must stay
// linear and within twice the plain split.
QString CrLfText800k() {
    QString text;
    text.reserve(800000 * 24);
    for (int i = 0; i < 800000; ++i)
        text += QStringLiteral("SELECT %1 FROM DUAL\r\n").arg(i % 1000);
    return text;
}

void BM_RunTextLines800kCrLf(benchmark::State& state) {
    const QString text = CrLfText800k();
    for (auto _ : state) {
        const QStringList lines = qzo::sql::RunTextLines(text);
        benchmark::DoNotOptimize(lines.constData());
    }
}
BENCHMARK(BM_RunTextLines800kCrLf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainSplit800kCrLf(benchmark::State& state) {
    const QString text = CrLfText800k();
    for (auto _ : state) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        benchmark::DoNotOptimize(lines.constData());
    }
}
BENCHMARK(BM_PlainSplit800kCrLf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TenThousandInsertsAfterAQuery(benchmark::State& state) {
    using qzo::db::FieldType;
    app();
    QTemporaryDir dir;
    qzo::platform::RegistryStore::instance().setLocation(dir.path());
    qzConectionMgr = new TqzConectionMgr();
    MainStub host(MainStubOptions().Unregistered().MainSize({}).AreaSize({1000, 700}));
    SetQzMain(&host);
    const TqzOption saved = G_Option;
    G_Option.SQLBuf = 0;
    G_Option.UsePartial = false;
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
        server.on(QStringLiteral("SELECT A FROM T")).returns({{"A", FieldType::Number}}, {{1}});
        server.onFragment(QStringLiteral("INSERT INTO T")).affects(1);
        TfrmObject* cw =
            TfrmObject::Create(&host.main, QStringLiteral("ORCL"), QStringLiteral("SCOTT"),
                               QStringLiteral("tiger"), 0, QStringLiteral("AL32UTF8"), 0, 0x00C0E0FF);
        auto* window = qzo::sql::TfrmSQL::Open(cw);
        QString text = QStringLiteral("SELECT A FROM T\n/\n");
        for (int i = 0; i < 10000; ++i)
            text += QStringLiteral("INSERT INTO T VALUES (%1)\n/\n").arg(i);
        window->fraMemo->txtSQL->SetText(text);
        double worst = 0;
        for (auto _ : state) {
            qzo::test::ScriptedResponder responder;
            // the first result box: no further ones in this run
            responder.answerDialog([](QDialog* d) {
                if (auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check0")))
                    check->setChecked(true);
                return int(qzo::platform::mb::IDOK);
            });
            server.clearLog();
            QElapsedTimer t;
            t.start();
            window->actExecExecute();
            worst = std::max(worst, t.elapsed() / 1000.0);
            if (window->SQLCount() != 10001)
                state.SkipWithError("not every statement ran");
            if (window->findChildren<qzo::grid::TfraData*>().size() != 1)
                state.SkipWithError("a non-query made a result widget");
        }
        state.counters["worst_s"] = worst;
        if (worst >= 5.0)
            state.SkipWithError("10,000 INSERTs took five seconds or more");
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
BENCHMARK(BM_TenThousandInsertsAfterAQuery)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
