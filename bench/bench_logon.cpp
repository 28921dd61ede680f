// Logon dialog speed: reading the net service names of a 5 MB tnsnames.ora with
// 20,000 aliases (limit 0.5 s), loading and reconciling a saved connection list
// of 1,000 entries (limit 0.5 s), writing 1,000 entries one by one in one list
// save (limit 1 s), and importing 1,000 connections from an earlier version
// (limit 1 s): each of the last two is one write of the settings file.
#include "app/qz_registry.h"
#include "app/scramble.h"
#include "connection/client_discovery.h"
#include "connection/connection_import.h"
#include "connection/connection_list.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace qzo::app;

using namespace qzo::connection;

namespace {

// 20,000 aliases, two per entry, with comments, padded to about 5 MB.
QByteArray bigTnsNames() {
    QByteArray text;
    for (int i = 0; i < 10000; ++i) {
        text += "# entry " + QByteArray::number(i) + " (comment with 'quotes')\n";
        text += "DB" + QByteArray::number(i) + ".world, ALIAS" + QByteArray::number(i) +
                " =\n  (DESCRIPTION =\n    (ADDRESS = (PROTOCOL = TCP)(HOST = host" + QByteArray::number(i) +
                ".example.com)(PORT = 1521))\n    (CONNECT_DATA = (SERVER = DEDICATED)(SERVICE_NAME = svc" +
                QByteArray::number(i) + ".example.com))\n  )\n";
        text += QByteArray(300, ' ') + "\n";
    }
    return text;
}

void BM_NetServiceNamesOf5MB(benchmark::State& state) {
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/home");
    QDir().mkpath(home + QStringLiteral("/network/admin"));
    QDir().mkpath(home + QStringLiteral("/lib"));
    QFile lib(home + QStringLiteral("/lib/libclntsh.so.19.1"));
    lib.open(QIODevice::WriteOnly);
    lib.write(QByteArray("\x7F"
                         "ELF\x02",
                         5) +
              QByteArray(59, '\0'));
    lib.close();
    const QByteArray text = bigTnsNames();
    QFile f(home + QStringLiteral("/network/admin/tnsnames.ora"));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    TClientEnvironment env;
    env.getenv = [home](const QString& name) {
        return name == QLatin1String("ORACLE_HOME") ? home : QString();
    };
    env.oratabPath.clear();
    env.libraryVersion = ReadLibraryVersion;
    for (auto _ : state) {
        TClientInfo info;
        const QStringList names = GetNetServiceNames(info, env);
        if (names.size() != 20000)
            state.SkipWithError("wrong name count");
        benchmark::DoNotOptimize(names.size());
    }
    state.counters["MB"] = double(text.size()) / (1024 * 1024);
}
BENCHMARK(BM_NetServiceNamesOf5MB)->Unit(benchmark::kMillisecond);

void BM_LoadAndReconcile1000Entries(benchmark::State& state) {
    QTemporaryDir dir;
    qzo::platform::RegistryStore::instance().setLocation(dir.path());
    QStringList sort;
    for (int i = 0; i < 1000; ++i) {
        TSavedConnection c;
        c.UserID = QStringLiteral("user%1").arg(i);
        c.Database = QStringLiteral("DB%1").arg(i);
        c.Password = QStringLiteral("secret%1").arg(i);
        const QString key = QStringLiteral("DB%1").arg(i, 3, 10, QLatin1Char('0'));
        WriteEntryValues(key, c, ScramblePassword(c.Password), true);
        if (i % 3)
            sort.prepend(key);  // a shuffled order that misses a third of the keys
    }
    sort << QStringLiteral("DB9999");  // a stray name
    WriteListState(sort, nullptr);
    for (auto _ : state) {
        const QList<TSavedConnection> list = ReadSavedConnections();
        if (list.size() != 1000)
            state.SkipWithError("wrong entry count");
        benchmark::DoNotOptimize(list.size());
    }
}
BENCHMARK(BM_LoadAndReconcile1000Entries)->Unit(benchmark::kMillisecond);

TSavedConnection benchEntry(int i) {
    TSavedConnection c;
    c.UserID = QStringLiteral("user%1").arg(i);
    c.Database = QStringLiteral("DB%1").arg(i);
    c.Password = QStringLiteral("secret%1").arg(i);
    c.Comment = QStringLiteral("entry %1").arg(i);
    return c;
}

void BM_Write1000EntriesOneByOneInOneListSave(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        qzo::platform::RegistryStore::instance().setLocation(dir.path());
        state.ResumeTiming();
        UpdateSavedConnections([] {
            QStringList order;
            for (int i = 0; i < 1000; ++i) {
                const QString key = QStringLiteral("DB%1").arg(i, 3, 10, QLatin1Char('0'));
                const TSavedConnection c = benchEntry(i);
                WriteEntryValues(key, c, ScramblePassword(c.Password), true);  // a key close each
                order << key;
            }
            WriteListState(order, nullptr);
        });
        state.PauseTiming();
        if (ReadSavedConnections().size() != 1000)
            state.SkipWithError("wrong entry count");
        qzo::platform::RegistryStore::instance().setLocation(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Write1000EntriesOneByOneInOneListSave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Import1000Connections(benchmark::State& state) {
    QList<TEarlierEntry> earlier;
    for (int i = 0; i < 1000; ++i)
        earlier << TEarlierEntry{QStringLiteral("QZO23"), benchEntry(i)};
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        qzo::platform::RegistryStore::instance().setLocation(dir.path());
        QList<TSavedConnection> current;
        state.ResumeTiming();
        const std::optional<QStringList> created = ImportSelected(current, earlier);
        state.PauseTiming();
        if (!created || created->size() != 1000 || ReadSavedConnections().size() != 1000)
            state.SkipWithError("wrong entry count");
        qzo::platform::RegistryStore::instance().setLocation(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Import1000Connections)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
