#pragma once
// Reading Oracle SQL trace files: the statement blocks ("=====================",
// "PARSING IN CURSOR #n", the text, "END OF STMT") with their PARSE, EXEC and
// FETCH statistics, taken only while the time lines say the trace was written
// at or after a bound. Both layouts of the server are read: the one up to 12.1
// (a bare path as first line, "*** 2026-12-19 09:10:11.123") and the one from
// 12.2 on ("Trace file /...", "*** 2026-12-19T09:10:11.123456+09:00", also in
// the SESSION ID and other named lines). A file is read in blocks, a line at a
// time: memory stays bounded whatever its size. Two readers: the statistics
// reader, which sums the statistics of each statement into a TTraceList, and
// the statement reader, which only gathers the distinct statement texts.
// Nothing here has a widget; the windows give the bound, the switches and the
// encoding, and show what comes back.

#include "platform/oracle_charset.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qzo::tuning {

// A trace line is cut here: far beyond any line a server writes, and it keeps a
// broken file from filling memory.
constexpr qsizetype kMaxTraceLineBytes = 8 * 1024 * 1024;

// One statement with the sums of its statistics.
struct TTraceItem {
    QString FSQL;
    // The session that ran it: "*" once its statistics came from several.
    QString FSID;
    std::int64_t FExecCount = 0;
    std::int64_t FCount = 0;    // kept for the record's layout; nothing uses it
    std::int64_t FCPU = 0;      // microseconds
    std::int64_t FElapsed = 0;  // microseconds
    std::int64_t FDisk = 0;
    std::int64_t FQuery = 0;
    std::int64_t FCurrent = 0;
    std::int64_t FRows = 0;
};

// The statements of one display run, in the order they were first read.
// Indexes are 0-based; one outside 0 to Count() - 1 throws
// platform::Exception "リストのインデックスが範囲を超えています (n)".
class TTraceList {
public:
    int Add(const QString& sql);
    void Insert(int index, const QString& sql);  // index 0 to Count()
    void Delete(int index);
    void Clear();
    // The first item whose text equals sql exactly (letter case counts), or -1.
    // Looked up by hash: a trace of many statements is merged in one pass.
    int IndexOf(const QString& sql) const;

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    // Never below Count().
    void SetCapacity(int capacity);

    const TTraceItem& Item(int index) const;

    QString SQL(int index) const { return Item(index).FSQL; }
    QString SID(int index) const { return Item(index).FSID; }
    std::int64_t ExecCount(int index) const { return Item(index).FExecCount; }
    std::int64_t CPU(int index) const { return Item(index).FCPU; }
    std::int64_t Query(int index) const { return Item(index).FQuery; }
    std::int64_t Current(int index) const { return Item(index).FCurrent; }
    std::int64_t Rows(int index) const { return Item(index).FRows; }

    void SetSQL(int index, const QString& value);

    // For the reader that sums into the item it found.
    TTraceItem& At(int index);

private:
    void Grow();
    void RebuildIndex() const;

    std::vector<TTraceItem> m_list;
    int m_count = 0;
    int m_capacity = 0;
    // Text -> its first index. Rebuilt after anything but Add moved or renamed
    // items.
    mutable QHash<QString, int> m_index;
    mutable bool m_indexValid = true;
};

// The ten values of a statistics line ("EXEC #140:c=0,e=95,p=0,...,tim=...").
struct TTraceStat {
    std::int64_t c = 0, e = 0, p = 0, cr = 0, cu = 0, mis = 0, r = 0, dep = 0, og = 0, tim = 0;
};

// Each value runs from just after its key to the next "," or the end of the
// line; a missing key or a value that is not a whole number reads 0.
TTraceStat ParseTraceStatLine(QStringView line);

// The time stamp of a time line: "*** " then a date, a blank or "T", a time,
// optional fraction digits and an optional offset from UTC ("+09:00"), perhaps
// followed by a blank and more; or a named line ("*** SESSION ID:(12.345) ")
// ending in such a stamp. A stamp with an offset is that instant; one without
// is local time. Nothing when the line carries no readable stamp.
std::optional<QDateTime> TraceLineTime(QStringView line);

// What a run gives the readers.
struct TTraceReadContext {
    // Statement blocks are taken only after a time line at or after this.
    QDateTime fromTime;
    // Statistics reader: blocks of equal text sum into one item.
    bool merge = true;
    // Files without a byte-order mark are read in the database character set
    // when it is known (bytes that are valid UTF-8 beyond ASCII winning), else
    // in this encoding.
    std::optional<platform::OracleCharset> databaseCharset;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    // Polled before each file and after each megabyte of it; true stops the
    // run with "処理を中断します。". Empty: the Esc key of the active window.
    std::function<bool()> escapePressed;
    // Statement reader: changes a statement text in place before it is
    // compared and kept (may leave it as it is).
    std::function<void(QString&)> normalize;
};

// How reading one file went. A file that cannot be read contributes nothing;
// error says why, so the run can name it afterwards.
struct TTraceReadResult {
    bool ok = false;
    QString error;
    // Something of the trace format was found (a header path, a time stamp or
    // a statement block): a folder none of whose files gives this holds no
    // trace the readers understand.
    bool traceLike = false;
};

// The folder the trace files of a chosen folder are in: the folder itself when
// it holds ".trc" files; for an ADR home (diag/rdbms/<db>/<instance>) its
// "trace" folder; for the database folder above it (diag/rdbms/<db>) the trace
// folder of its only instance. Otherwise the folder as it is.
QString TraceFolderToRead(const QString& folder);

// The message for a run in which no file of the folder read as a trace.
QString NoTraceFilesMessage(const QString& folder);

// Statistics reader: every statement block of the file into list, with its
// statistics summed.
// Throws platform::EAbort after the Esc message.
TTraceReadResult ParseTraceFile(const QString& fileName, TTraceList& list, const TTraceReadContext& context);
// The same over a file's text.
void ParseTraceText(const QString& text, TTraceList& list, const TTraceReadContext& context);

// Statement reader: the statement texts of the file, each passed through the
// normaliser, appended to statements unless it holds the same text already
// (letter case aside; the first one read stays).
// Throws platform::EAbort after the Esc message.
TTraceReadResult CollectStatements(const QString& fileName, QStringList& statements,
                                   const TTraceReadContext& context);
void CollectStatementsText(const QString& text, QStringList& statements, const TTraceReadContext& context);

}  // namespace qzo::tuning
