// The classic export file scan: users and tables of a 4 GB export file read in
// 32 KB blocks (goal: disk speed, well above 200 MB/s, with memory flat: the scan
// keeps one unfinished line and the names it found).
#include "transfer/exp_contents.h"

#include <QIODevice>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// A read-only device of the given size repeating one block of export records:
// a user and its tables with their rows, binary data between the records.
class SyntheticExport : public QIODevice {
public:
    explicit SyntheticExport(qint64 size) : m_size(size) {
        int table = 0;
        m_block = "\x03\x01EXPORT:V10.02.01\nDSCOTT\nRUSERS\n";
        while (m_block.size() < 32768) {
            m_block += "CONNECT USER_" + QByteArray::number(table % 50) + "\nTABLE \"TABLE_" +
                       QByteArray::number(table) + "\"\nINSERT INTO \"T\" (\"A\", \"B\") VALUES (:1, :2)\n";
            ++table;
            m_block += QByteArray(900, '\x01') + "\n";
        }
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 n = std::min(maxSize, m_size - m_pos);
        for (qint64 done = 0; done < n;) {
            const qint64 at = (m_pos + done) % m_block.size();
            const qint64 part = std::min(n - done, qint64(m_block.size()) - at);
            std::memcpy(data + done, m_block.constData() + at, size_t(part));
            done += part;
        }
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_block;
    qint64 m_size;
    qint64 m_pos = 0;
};

void BM_ScanExportFile4GB(benchmark::State& state) {
    const qint64 size = 4096LL * 1024 * 1024;
    for (auto _ : state) {
        SyntheticExport file(size);
        qzo::transfer::TExpFileScan result;
        qzo::transfer::ScanExportFile(file, QStringLiteral("EXPDAT.DMP"), result, {});
        state.counters["users"] = double(result.users.size());
        state.counters["tables"] = double(result.tables.size());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ScanExportFile4GB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
