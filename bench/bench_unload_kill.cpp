// Kills during the table unload: a child process unloads one table again and
// again into the same folder, its values long (300 characters, which the control
// file must name as CHAR(300)) and short by turns; the parent kills it at a
// random moment, then reads the pair the folder holds. Counts the kills, the
// pairs whose control file does not fit their data file (the reload would reject
// every long row or read the short ones with a needless length) and the files
// left half-written. No file is ever half-written; a mismatched pair can only
// come from a kill between the two renames that put the pair in place, which
// follow each other with nothing in between that waits for the disk.

#include "db/connection.h"
#include "support/scripted_server.h"
#include "transfer/unload.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace qzo::transfer;
using qzo::db::FieldType;
using qzo::db::Value;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

constexpr qint64 kRows = 20000;
constexpr int kDbVer = 190000;

[[noreturn]] void unloadForever(const QString& folder) {
    ScriptedServer server;
    bool longValues = false;
    server.on(UnloadColumnSql(kDbVer))
        .returns({{"COLUMN_NAME", FieldType::Varchar2},
                  {"DATA_TYPE", FieldType::Varchar2},
                  {"VIRTUAL_COLUMN", FieldType::Varchar2},
                  {"COLUMN_ID", FieldType::Number}},
                 {{"ID", "NUMBER", "NO", 1}, {"BODY", "VARCHAR2", "NO", 2}});
    server.onFragment("FROM   \"BENCH\".\"PAIR\"")
        .generates({{"ID", FieldType::Number}, {"BODY", FieldType::Varchar2}}, kRows,
                   [&longValues](qint64 r, Row& out) {
                       out = {Value(r), Value(longValues ? QString(300, u'x') : QStringLiteral("short"))};
                   });
    qzo::db::Connection conn(QStringLiteral("dbsMain"));
    conn.Params().SetUserName(QStringLiteral("BENCH"));
    conn.Open();
    TUnloadSettings settings;
    settings.saveDir = folder + QLatin1Char('/');
    settings.encoding = 2;
    settings.dbVer = kDbVer;
    for (;;) {
        UnloadTables(conn, {{"BENCH", "PAIR"}}, settings);
        longValues = !longValues;
    }
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file a control file's "INFILE '<name>'" line names; empty without one.
QString infileOf(const QByteArray& control) {
    static const QRegularExpression infile(QStringLiteral("^INFILE '([^']*)'"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = infile.match(QString::fromUtf8(control));
    return m.hasMatch() ? QFileInfo(m.captured(1)).fileName() : QString();
}

void BM_UnloadKilled(benchmark::State& state) {
    QTemporaryDir dir;
    qint64 kills = 0, mismatched = 0, halfWritten = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0)
            unloadForever(dir.path());
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(5000, 400000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ++kills;
        // The pair is the control file and the data file its INFILE names (each run
        // writes a data file of its own), as SQL*Loader reads it.
        const QByteArray control = readAll(dir.filePath(QStringLiteral("BENCH.PAIR.CTL")));
        const QByteArray data = readAll(dir.filePath(infileOf(control)));
        if (data.isEmpty() && control.isEmpty())
            continue;  // killed before the first pair was in place
        if (data.count("\r\n") != kRows - 1 || !control.endsWith(")\r\n"))
            ++halfWritten;
        const bool longData = data.contains(QByteArray(300, 'x'));
        if (longData != control.contains("CHAR(300)")) {
            if (qEnvironmentVariableIsSet("QZO_BENCH_VERBOSE"))
                fprintf(stderr, "long data %d, control:\n%s\n", int(longData), control.constData());
            ++mismatched;
        }
    }
    state.counters["kills"] = double(kills);
    state.counters["mismatched_pairs"] = double(mismatched);
    state.counters["half_written"] = double(halfWritten);
}

}  // namespace

BENCHMARK(BM_UnloadKilled)->Iterations(80)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
