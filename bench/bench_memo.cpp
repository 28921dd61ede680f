// Editor speed on large scripts: loading 20 MB, searching it, replacing a
// common word everywhere and toggling comments on 100,000 lines.
#include "controls/memo.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace qzo::controls;

namespace {

QApplication* app() {
    static int argc = 1;
    static char name[] = "bench_memo";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

QString script(int bytes) {
    const QString row =
        QStringLiteral("SELECT EMPNO, ENAME, SAL FROM SCOTT.EMP WHERE DEPTNO = 10 AND SAL > 1000;\r\n");
    QString text;
    text.reserve(bytes + row.size());
    while (text.size() < bytes)
        text += row;
    return text;
}

QString lines(int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("  select col%1 from t where x = %1\r\n").arg(i);
    return text;
}

void BM_Load20MB(benchmark::State& state) {
    app();
    const QString text = script(20 * 1024 * 1024);
    TqzMemo memo;
    memo.resize(800, 600);
    memo.show();
    for (auto _ : state) {
        memo.setText(text);
        memo.Jump(memo.LineNumberCount() / 2);
        QApplication::processEvents();  // paint and colour what is on screen
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Load20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Search20MB(benchmark::State& state) {
    app();
    QString text = script(20 * 1024 * 1024);
    text += QStringLiteral("NEEDLE\r\n");
    TqzMemo memo;
    memo.setText(text);
    memo.SearchValue = QStringLiteral("needle");
    for (auto _ : state) {
        memo.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
        benchmark::DoNotOptimize(memo.NextSearch());
    }
}
BENCHMARK(BM_Search20MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReplaceAllCommonWord20MB(benchmark::State& state) {
    app();
    const QString text = script(20 * 1024 * 1024);
    TqzMemo memo;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memo.setText(text);
        state.ResumeTiming();
        count = memo.ReplaceAll(QStringLiteral("SAL"), QStringLiteral("SALARY"),
                                TSearchOptions{sfrDown, sfrWholeWord});
    }
    state.counters["replacements"] = count;
}
BENCHMARK(BM_ReplaceAllCommonWord20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// Line ends and blanks ignored: the word pair may be split over rows.
void BM_ReplaceAllIgnoringBlanks20MB(benchmark::State& state) {
    app();
    const QString text = script(20 * 1024 * 1024);
    TqzMemo memo;
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        memo.setText(text);
        state.ResumeTiming();
        count = memo.ReplaceAll(QStringLiteral("FROM SCOTT"), QStringLiteral("FROM HR"),
                                TSearchOptions{sfrDown, sfrIncludeCRLF, sfrIncludeSpace});
    }
    state.counters["replacements"] = count;
}
BENCHMARK(BM_ReplaceAllIgnoringBlanks20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CommentToggle100kLines(benchmark::State& state) {
    app();
    TqzMemo memo;
    memo.setText(lines(100000));
    for (auto _ : state) {
        memo.selectAll();
        memo.SelCommentOut();
    }
}
BENCHMARK(BM_CommentToggle100kLines)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
