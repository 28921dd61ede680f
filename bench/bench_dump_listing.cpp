// The Data Pump dump listing: the CREATE TABLE scan of a 2 GB SQL file fed in
// the 32 KB blocks the import window reads (goal: disk speed, well above
// 200 MB/s, with memory flat: the scanner keeps one unfinished line).
#include "transfer/dump_contents.h"

#include <benchmark/benchmark.h>

namespace {

// One 32 KB block of DDL as the tool writes it, one table heading in about 40 lines.
QByteArray ddlBlock() {
    QByteArray block;
    int table = 0;
    while (block.size() < 32768) {
        block += "CREATE TABLE \"SCOTT\".\"TABLE_" + QByteArray::number(table++) +
                 "\" \n   (\t\"ID\" NUMBER(10,0) NOT NULL ENABLE,\n";
        for (int i = 0; i < 38; ++i)
            block += "\t\"COLUMN_" + QByteArray::number(i) + "\" VARCHAR2(100 BYTE),\n";
        block += "   ) SEGMENT CREATION IMMEDIATE TABLESPACE \"USERS\" ;\n";
    }
    return block.left(32768);
}

void BM_ScanSqlFile2GB(benchmark::State& state) {
    const QByteArray block = ddlBlock();
    const qint64 blocks = 2048LL * 1024 * 1024 / block.size();
    for (auto _ : state) {
        qzo::transfer::TDumpListing listing;
        qzo::transfer::TSqlFileScanner scanner(listing, "UTF-8");
        for (qint64 i = 0; i < blocks; ++i)
            scanner.Feed(block);
        scanner.Finish();
        state.counters["tables"] = double(listing.tables.size());
    }
    state.SetBytesProcessed(state.iterations() * blocks * block.size());
}
BENCHMARK(BM_ScanSqlFile2GB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
