// Settings and text-file speed: loading a settings file with many values in one
// key (the time must grow in step with the count, not with its square), saving one
// change into it, reading the options of one open key, and encoding text that
// holds one character the code page cannot.
#include "platform/registry.h"
#include "platform/text_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::platform;

namespace {

// The settings file as the program writes it: one key of `values` strings.
void writeSettings(const QString& folder, int values) {
    RegistryStore store(folder);
    for (int i = 0; i < values; ++i)
        store.setValue(RegRoot::CurrentUser, QStringLiteral("Big"), QStringLiteral("Value%1").arg(i),
                       RegValue{RegDataType::String, 0, QStringLiteral("text %1").arg(i), {}});
    store.flush();
}

void BM_LoadValuesInOneKey(benchmark::State& state) {
    QTemporaryDir dir;
    writeSettings(dir.path(), int(state.range(0)));
    for (auto _ : state) {
        RegistryStore store(dir.path());
        benchmark::DoNotOptimize(store.valueNames(RegRoot::CurrentUser, QStringLiteral("Big")).size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadValuesInOneKey)
    ->RangeMultiplier(4)
    ->Range(2500, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SaveOneChange(benchmark::State& state) {
    QTemporaryDir dir;
    writeSettings(dir.path(), int(state.range(0)));
    RegistryStore store(dir.path());
    benchmark::DoNotOptimize(store.valueNames(RegRoot::CurrentUser, QStringLiteral("Big")).size());  // loaded
    RegValue v;
    v.type = RegDataType::Integer;
    for (auto _ : state) {
        ++v.dword;
        store.setValue(RegRoot::CurrentUser, QStringLiteral("Big"), QStringLiteral("Counter"), v);
        benchmark::DoNotOptimize(store.flush());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveOneChange)
    ->RangeMultiplier(4)
    ->Range(2500, 160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The first save of a run, right after the file was read (start, change one
// option, save): no save of this run has written the file's text yet.
void BM_FirstSaveAfterLoad(benchmark::State& state) {
    QTemporaryDir dir;
    writeSettings(dir.path(), int(state.range(0)));
    RegValue v;
    v.type = RegDataType::Integer;
    for (auto _ : state) {
        state.PauseTiming();
        {
            RegistryStore store(dir.path());
            benchmark::DoNotOptimize(store.valueNames(RegRoot::CurrentUser, QStringLiteral("Big")).size());
            state.ResumeTiming();
            ++v.dword;
            store.setValue(RegRoot::CurrentUser, QStringLiteral("Big"), QStringLiteral("Counter"), v);
            benchmark::DoNotOptimize(store.flush());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstSaveAfterLoad)->Arg(160000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EncodeWithOneUnencodableCharacter(benchmark::State& state) {
    QString text;
    while (text.size() < state.range(0))
        text += QStringLiteral("SELECT 社員番号, 氏名 FROM 社員 WHERE 部署 = 10;\r\n");
    text += QStringLiteral("€");
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeText(text, TextEncoding::Ansi).bytes.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EncodeWithOneUnencodableCharacter)
    ->RangeMultiplier(4)
    ->Range(1 << 16, 1 << 22)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// An options load: one key open, every option read from it in turn, half of them
// there and half missing (as on a first start, where nearly all are missing).
void BM_ReadOptionsOfAnOpenKey(benchmark::State& state) {
    QTemporaryDir dir;
    RegistryStore& shared = RegistryStore::instance();
    const QString before = shared.location();
    shared.setLocation(dir.path());
    constexpr int kOptions = 200;
    QStringList names;
    {
        Registry reg;
        reg.OpenKey(QStringLiteral("\\Software\\Brakmoor\\QZO24\\OPTION"), true);
        for (int i = 0; i < kOptions; ++i) {
            names << QStringLiteral("OptionName%1").arg(i);
            if (i % 2 == 0)
                reg.WriteString(names.last(), QStringLiteral("value %1").arg(i));
        }
    }
    Registry reg;
    reg.OpenKey(QStringLiteral("\\Software\\Brakmoor\\QZO24\\OPTION"), false);
    for (auto _ : state)
        for (const QString& name : names)
            benchmark::DoNotOptimize(reg.ReadString(name).size());
    state.SetItemsProcessed(state.iterations() * kOptions);
    reg.CloseKey();
    shared.setLocation(before);
}
BENCHMARK(BM_ReadOptionsOfAnOpenKey)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
