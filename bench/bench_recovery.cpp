// The cost of keeping recovery copies. Keystroke to paint in the SQL window
// holding a 20 MB script, with recovery on and off (each key typed through a
// real key event and the editor painted before the next); the interface
// thread's share of a copy of that text (what the user could feel once per
// pause); and a whole entry write (encode, check, sync, rename) of 1 KB, 1 MB
// and 20 MB on the writer thread.

#include "bench_recovery_fixture.h"
#include "recovery/recovery_service.h"
#include "recovery/recovery_store.h"
#include "recovery/recovery_tracker.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace qzo::controls;

namespace {

using qzo::recovery::TRecovery;

QString Script(qsizetype bytes) {
    const QString line =
        QStringLiteral("INSERT INTO EMP (ID, NAME) VALUES (1, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ');\n");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

// Keystrokes into the 20 MB script, each painted before the next; recovery on
// (arg 1) or off (arg 0). Pauses of more than the debounce between groups of
// keys let the copies be written as they would be while the user types.
void BM_KeystrokeToPaint20MB(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_recovery", true);
    const bool on = state.range(0) != 0;
    TRecovery::instance().SetEnabled(on);
    qzo::test::ScriptedServer server;
    MainStub host;
    qzo::bench::TBenchConnection cw;
    qzo::bench::TRecoveryWindows windows(host, cw);
    TqzMemo* editor = windows.SqlEditor();
    editor->SetText(Script(20 * 1000 * 1000));
    QApplication::setActiveWindow(editor->window());
    editor->setFocus();
    QTest::qWait(50);
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(editor, Qt::Key_A);
        editor->viewport()->repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        // Every 20th key the user pauses: the copy goes while the events run.
        if (++k % 20 == 0)
            QTest::qWait(qzo::recovery::TRecoveryTracker::kIdleMs + 200);
        else
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    TRecovery::instance().Flush();
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
    editor->SetText(QString());
    editor->setModified(false);
    delete windows.sql->parentWidget();
    delete windows.source->parentWidget();
    TRecovery::instance().Flush();
    TRecovery::instance().SetEnabled(true);
}
BENCHMARK(BM_KeystrokeToPaint20MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(200);

// The interface thread's part of one copy of the 20 MB script: the tracker
// takes the editor's bytes and hands them to the writer.
void BM_CopyOnTheInterfaceThread20MB(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_recovery", true);
    qzo::test::ScriptedServer server;
    MainStub host;
    qzo::bench::TBenchConnection cw;
    qzo::bench::TRecoveryWindows windows(host, cw);
    TqzMemo* editor = windows.SqlEditor();
    editor->SetText(Script(20 * 1000 * 1000));
    auto* tracker = editor->findChild<qzo::recovery::TRecoveryTracker*>();
    for (auto _ : state) {
        tracker->Changed();
        tracker->WriteNow();
        state.PauseTiming();
        TRecovery::instance().Flush();
        state.ResumeTiming();
    }
    editor->SetText(QString());
    delete windows.sql->parentWidget();
    delete windows.source->parentWidget();
    TRecovery::instance().Flush();
}
BENCHMARK(BM_CopyOnTheInterfaceThread20MB)->Unit(benchmark::kMillisecond)->Iterations(10);

// One entry written whole: 1 KB, 1 MB, 20 MB.
void BM_EntryWrite(benchmark::State& state) {
    QTemporaryDir dir;
    qzo::recovery::TRecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    qzo::recovery::TRecoveryEntry entry;
    entry.window.kind = QStringLiteral("SQL 実行");
    entry.text = Script(state.range(0)).toUtf8().left(state.range(0));
    const QString name = store.NewEntryName();
    for (auto _ : state) {
        if (!store.Write(name, entry).ok)
            state.SkipWithError("the entry could not be written");
    }
    state.counters["MB"] = entry.text.size() / 1e6;
}
BENCHMARK(BM_EntryWrite)->Arg(1000)->Arg(1000 * 1000)->Arg(20 * 1000 * 1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
