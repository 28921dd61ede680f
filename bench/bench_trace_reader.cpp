// Trace files: a trace of statement blocks read by the statistics reader with
// equal texts merged (goal: 100 MB, 250,000 blocks, under 3 s), and the same
// file through the statement reader of the table access matrix. The argument
// is the number of blocks; the other sizes show whether the cost per block
// stays flat.
#include "tuning/trace_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_per_row.h"

#include <memory>

#include <sys/resource.h>

namespace {

constexpr int kDistinct = 20000;  // statements repeat, so merging has work to do

// About 400 bytes a block (250,000 blocks are 100 MB): each block with its
// parse, execute and fetch lines.
void writeTrace(const QString& path, int blocks) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray out("/u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc\n"
                   "*** SESSION ID:(12.345) 2026-01-10 12:00:00.000\n"
                   "*** 2026-01-10 12:00:00.000\n");
    for (int i = 0; i < blocks; ++i) {
        const QByteArray n = QByteArray::number(i % kDistinct);
        const QByteArray cursor = QByteArray::number(140 + i % 7);
        out += "=====================\nPARSING IN CURSOR #" + cursor +
               " len=96 dep=0 uid=107 oct=3 lid=107 tim=1234567890 hv=2345678901 ad='7ff1234'\n"
               "SELECT E.EMPNO, E.ENAME, D.DNAME\n  FROM EMP E, DEPT D\n WHERE E.DEPTNO = D.DEPTNO\n"
               "   AND E.EMPNO = " +
               n + "\nEND OF STMT\n";
        out += "PARSE #" + cursor + ":c=10,e=20,p=0,cr=0,cu=0,mis=1,r=0,dep=0,og=1,tim=1234567890\n";
        out += "EXEC #" + cursor + ":c=30,e=40,p=1,cr=2,cu=0,mis=0,r=0,dep=0,og=1,tim=1234567891\n";
        out += "FETCH #" + cursor + ":c=50,e=60,p=3,cr=4,cu=0,mis=0,r=1,dep=0,og=1,tim=1234567893\n";
        if (out.size() > (1 << 20)) {
            f.write(out);
            out.clear();
        }
    }
    f.write(out);
}

// Peak resident memory of the process so far, in MB: run one benchmark per
// process (--benchmark_filter) to read it for that benchmark alone. The file
// is written before the run, so the writer's own buffer (1 MB) is all it adds.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

qzo::tuning::TTraceReadContext context() {
    qzo::tuning::TTraceReadContext c;
    c.fromTime = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
    c.merge = true;
    c.encoding = qzo::platform::TextEncoding::Utf8;
    c.escapePressed = [] { return false; };
    return c;
}

struct TraceFile {
    explicit TraceFile(int blocks) : path(dir.filePath(QStringLiteral("orcl_ora_4711.trc"))) {
        writeTrace(path, blocks);
    }
    QTemporaryDir dir;
    QString path;
};

// The trace of that many blocks, written once for the benches that read it.
const QString& traceFile(int blocks) {
    static int written = 0;
    static std::unique_ptr<TraceFile> file;
    if (written != blocks) {
        file.reset();
        file = std::make_unique<TraceFile>(blocks);
        written = blocks;
    }
    return file->path;
}

// The sizes each reader runs at: 250,000 blocks are the goal's 100 MB.
void BlockCounts(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_ParseTraceFileMerged(benchmark::State& state) {
    const QString path = traceFile(int(state.range(0)));
    for (auto _ : state) {
        qzo::tuning::TTraceList list;
        qzo::tuning::ParseTraceFile(path, list, context());
        state.counters["items"] = list.Count();
        benchmark::DoNotOptimize(list.Count());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    qzo::bench::CountPerRow(state, double(state.range(0)));
}
BENCHMARK(BM_ParseTraceFileMerged)->Apply(BlockCounts);

void BM_CollectStatements(benchmark::State& state) {
    const QString path = traceFile(int(state.range(0)));
    for (auto _ : state) {
        QStringList statements;
        qzo::tuning::CollectStatements(path, statements, context());
        state.counters["statements"] = statements.size();
        benchmark::DoNotOptimize(statements.size());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    qzo::bench::CountPerRow(state, double(state.range(0)));
}
BENCHMARK(BM_CollectStatements)->Apply(BlockCounts);

}  // namespace

BENCHMARK_MAIN();
