// The trace window's report: a TKPROF report holding NUL bytes cleaned (in the
// file too) and shown in the report editor, as the window does it when the
// server does not say its character set. Goal: 100 MB under 3 s. The
// argument is the number of 80-byte lines; the sizes beside 100 MB show
// whether the cost per line stays flat.
#include "admin/trace_sql.h"
#include "admin/trace_window.h"
#include "app/server_text.h"
#include "controls/memo.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_per_row.h"

using namespace qzo::controls;

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_trace";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

QByteArray report(qint64 bytes) {
    const QByteArray row("SELECT EMPNO, ENAME FROM EMP WHERE DEPTNO = :B1\0\0 call count cpu elapsed disk\n",
                         80);
    QByteArray text;
    text.reserve(bytes + row.size());
    while (text.size() < bytes)
        text += row;
    return text;
}

void BM_CleanAndShowReport(benchmark::State& state) {
    app();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orcl_ora_1.prf"));
    const QByteArray content = report(state.range(0) * 80);
    qzo::app::ServerTextEncoding encoding;
    encoding.fallback = qzo::platform::TextEncoding::Ansi;
    TqzMemo memo;
    memo.SetReadOnly(true);
    memo.resize(800, 600);
    memo.show();
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile f(path);
            f.open(QIODevice::WriteOnly);
            f.write(content);
        }
        state.ResumeTiming();
        const qzo::admin::TCleanReport clean = qzo::admin::ReadCleanReport(
            path, [&](const QByteArray& bytes) { qzo::admin::ShowTraceReport(&memo, bytes, encoding); });
        if (!clean.ok || !clean.rewriteError.isEmpty())
            state.SkipWithError("the report was not cleaned");
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * content.size());
    qzo::bench::CountPerRow(state, double(content.size() / 80));
}
BENCHMARK(BM_CleanAndShowReport)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(100 * 1024 * 1024 / 80)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
