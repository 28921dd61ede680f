#include "tuning/trace_reader.h"

#include "app/message_boxes.h"
#include "app/server_text.h"
#include "app/text_services.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

using namespace qzo::app;

namespace qzo::tuning {

namespace {

[[noreturn]] void indexError(int index) {
    throw platform::Exception(QCoreApplication::translate("qzo::tuning::TTraceList",
                                                          "リストのインデックスが範囲を超えています (%1)")
                                  .arg(index));
}

}  // namespace

// ---------------------------------------------------------------------------
// TTraceList

int TTraceList::Add(const QString& sql) {
    const int index = m_count;
    if (m_count == m_capacity)
        Grow();
    m_list.push_back(TTraceItem{});
    m_list.back().FSQL = sql;
    ++m_count;
    if (m_indexValid && !m_index.contains(sql))
        m_index.insert(sql, index);
    return index;
}

void TTraceList::Insert(int index, const QString& sql) {
    if (index < 0 || index > m_count)
        indexError(index);
    if (index == m_count) {
        Add(sql);
        return;
    }
    if (m_count == m_capacity)
        Grow();
    TTraceItem item;
    item.FSQL = sql;
    m_list.insert(m_list.begin() + index, std::move(item));
    ++m_count;
    m_indexValid = false;
}

void TTraceList::Delete(int index) {
    if (index < 0 || index >= m_count)
        indexError(index);
    m_list.erase(m_list.begin() + index);
    --m_count;
    m_indexValid = false;
}

void TTraceList::Clear() {
    m_list.clear();
    m_list.shrink_to_fit();
    m_count = 0;
    m_capacity = 0;
    m_index.clear();
    m_indexValid = true;
}

int TTraceList::IndexOf(const QString& sql) const {
    if (!m_indexValid)
        RebuildIndex();
    return m_index.value(sql, -1);
}

void TTraceList::SetCapacity(int capacity) {
    if (capacity < m_count)
        capacity = m_count;
    m_capacity = capacity;
    if (size_t(capacity) > m_list.capacity())
        m_list.reserve(size_t(capacity));
}

const TTraceItem& TTraceList::Item(int index) const {
    if (index < 0 || index >= m_count)
        indexError(index);
    return m_list[size_t(index)];
}

TTraceItem& TTraceList::At(int index) {
    if (index < 0 || index >= m_count)
        indexError(index);
    return m_list[size_t(index)];
}

void TTraceList::SetSQL(int index, const QString& value) {
    At(index).FSQL = value;
    m_indexValid = false;
}

void TTraceList::Grow() {
    const int delta = m_capacity > 64 ? m_capacity / 4 : (m_capacity > 8 ? 16 : 4);
    SetCapacity(m_capacity + delta);
}

void TTraceList::RebuildIndex() const {
    m_index.clear();
    m_index.reserve(m_count);
    for (int i = m_count - 1; i >= 0; --i)
        m_index.insert(m_list[size_t(i)].FSQL, i);
    m_indexValid = true;
}

// ---------------------------------------------------------------------------
// Lines

namespace {

const QLatin1StringView kSeparator("=====================");
const QLatin1StringView kCursorLine("PARSING IN CURSOR ");
const QLatin1StringView kEndLine("END OF STMT");
const QLatin1StringView kSessionLine("*** SESSION ID:(");
const QLatin1StringView kTimeLine("*** ");
const QLatin1StringView kTraceFileLine("Trace file /");
const QLatin1StringView kCrLf("\r\n");

// A statement text stops growing here: far beyond any statement a server runs,
// and it keeps a broken file from filling memory.
constexpr qsizetype kMaxStatementChars = 8 * 1024 * 1024;
// Esc is asked again after each megabyte read: a trace of gigabytes takes many
// seconds, and the answer must come well within one.
constexpr qsizetype kEscapePollBytes = 1024 * 1024;

// Calls onLine for each line of a text split at CR LF, CR or LF.
template <class F> void forEachLine(const QString& text, F&& onLine) {
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = data[i].unicode();
        if (ch != u'\r' && ch != u'\n')
            continue;
        onLine(QStringView(data + start, i - start));
        if (ch == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        onLine(QStringView(data + start, n - start));
}

// The digits right after the first "#".
QStringView cursorNumber(QStringView line) {
    const qsizetype hash = line.indexOf(u'#');
    if (hash < 0)
        return {};
    qsizetype end = hash + 1;
    while (end < line.size() && line[end].unicode() >= u'0' && line[end].unicode() <= u'9')
        ++end;
    return line.mid(hash + 1, end - hash - 1);
}

bool isStatLine(QStringView line) {
    return line.startsWith(QLatin1StringView("PARSE ")) || line.startsWith(QLatin1StringView("EXEC ")) ||
           line.startsWith(QLatin1StringView("FETCH "));
}

QString sessionId(QStringView line) {
    const QStringView rest = line.mid(kSessionLine.size());
    const qsizetype dot = rest.indexOf(u'.');
    return dot < 0 ? QString() : rest.left(dot).toString();
}

// The path line a trace file starts with: the bare path of the releases up to
// 12.1 ("/u01/.../orcl_ora_4711.trc"), "Trace file /..." from 12.2 on.
bool isHeaderPath(QStringView line) {
    return (line.startsWith(u'/') || line.startsWith(kTraceFileLine)) &&
           line.contains(QLatin1StringView(".trc"));
}

bool digitsAt(QStringView s, qsizetype from, qsizetype count, int& value) {
    value = 0;
    if (from + count > s.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t ch = s[i].unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        value = value * 10 + int(ch - u'0');
    }
    return true;
}

// A stamp at the start of s: "yyyy-MM-dd hh:mm:ss" with a blank or "T" between
// date and time, then optional fraction digits and an optional offset
// ("+09:00", "-05:30", "Z"). `rest` is what follows it. A stamp without offset
// is local time, as the server wrote it.
std::optional<QDateTime> stampAt(QStringView s, QStringView& rest) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (s.size() < 19 || s[4] != u'-' || s[7] != u'-' || (s[10] != u' ' && s[10] != u'T') || s[13] != u':' ||
        s[16] != u':')
        return std::nullopt;
    if (!digitsAt(s, 0, 4, y) || !digitsAt(s, 5, 2, mo) || !digitsAt(s, 8, 2, d) || !digitsAt(s, 11, 2, h) ||
        !digitsAt(s, 14, 2, mi) || !digitsAt(s, 17, 2, se))
        return std::nullopt;
    qsizetype at = 19;
    int msec = 0;
    if (at < s.size() && s[at] == u'.') {
        qsizetype digits = 0;
        ++at;
        while (at < s.size() && s[at].isDigit() && s[at].unicode() < 0x80) {
            if (digits < 3)
                msec = msec * 10 + int(s[at].unicode() - u'0');
            ++digits;
            ++at;
        }
        if (digits == 0)
            return std::nullopt;
        for (qsizetype k = digits; k < 3; ++k)
            msec *= 10;
    }
    std::optional<int> offset;
    if (at < s.size() && s[at] == u'Z') {
        offset = 0;
        ++at;
    } else if (at < s.size() && (s[at] == u'+' || s[at] == u'-')) {
        int oh = 0, om = 0;
        if (!digitsAt(s, at + 1, 2, oh) || at + 3 >= s.size() || s[at + 3] != u':' ||
            !digitsAt(s, at + 4, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        offset = (oh * 3600 + om * 60) * (s[at] == u'-' ? -1 : 1);
        at += 6;
    }
    if (at < s.size() && s[at] != u' ')
        return std::nullopt;
    const QDate date(y, mo, d);
    const QTime time(h, mi, se, msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    rest = s.mid(at);
    if (offset)
        return QDateTime(date, time, Qt::OffsetFromUTC, *offset);
    return QDateTime(date, time);
}

void checkEscape(const TTraceReadContext& context) {
    const bool pressed = context.escapePressed ? context.escapePressed() : IsEscapePressed();
    if (!pressed)
        return;
    ShowMessageBox(QCoreApplication::translate("qzo::tuning::TTraceList", "処理を中断します。"),
                   platform::mb::OK | platform::mb::ICONWARNING);
    throw platform::EAbort();
}

// The walk over one file's lines shared by both readers, fed a line at a
// time, so that a file is read in blocks and never held whole.
//
// Scan: every line is examined (header path, session, time, separator).
// AfterSeparator: the line after a separator opens a block or is passed over.
// InText: statement text up to the end line.
// InStatistics: the statistics window of a block, up to the next separator
// (statistics reader only).
class TraceWalk {
public:
    TraceWalk(const TTraceReadContext& context, bool statistics, TTraceList* list, QStringList* statements)
        : m_context(context), m_statistics(statistics), m_list(list), m_statements(statements) {
        if (m_statements) {
            m_known.reserve(m_statements->size());
            for (const QString& s : std::as_const(*m_statements))
                m_known.insert(s.toCaseFolded());
        }
    }

    void line(QStringView line) {
        const bool first = m_first;
        m_first = false;
        switch (m_state) {
        case State::Scan: scan(line, first); return;
        case State::AfterSeparator:
            if (line.startsWith(kCursorLine)) {
                m_traceLike = true;
                m_cursor = cursorNumber(line).toString();
                m_text.clear();
                m_state = State::InText;
            } else {
                m_state = State::Scan;
            }
            return;
        case State::InText:
            if (line == kEndLine) {
                endText();
                return;
            }
            if (m_text.size() >= kMaxStatementChars)
                return;
            if (!m_text.isEmpty())
                m_text += kCrLf;
            m_text += line;
            return;
        case State::InStatistics:
            if (line == kSeparator) {
                m_state = State::Scan;
                scan(line, false);
                return;
            }
            statistics(line);
            return;
        }
    }

    // The end of the file: a block without end line takes the rest as its text.
    void finish() {
        if (m_state == State::InText)
            endText();
    }

    // Whether anything of the trace format was seen: a header path, a time
    // stamp or a statement block.
    bool traceLike() const { return m_traceLike; }

private:
    enum class State { Scan, AfterSeparator, InText, InStatistics };

    void scan(QStringView line, bool first) {
        if (m_statistics && first && isHeaderPath(line)) {
            m_capture = true;
            m_traceLike = true;
        }
        if (m_statistics && line.startsWith(kSessionLine))
            m_session = sessionId(line);
        if (const std::optional<QDateTime> at = TraceLineTime(line)) {
            m_capture = *at >= m_context.fromTime;
            m_traceLike = true;
        }
        if (m_capture && line == kSeparator)
            m_state = State::AfterSeparator;
    }

    void endText() {
        if (m_statistics) {
            int index = m_context.merge ? m_list->IndexOf(m_text) : -1;
            if (index < 0)
                index = m_list->Add(m_text);
            m_item = index;
            m_state = State::InStatistics;
            return;
        }
        if (m_context.normalize)
            m_context.normalize(m_text);
        QString key = m_text.toCaseFolded();
        if (!m_known.contains(key)) {
            m_known.insert(std::move(key));
            m_statements->append(m_text);
        }
        // The lines after the block are read like any other: a time line there
        // still sets the switch.
        m_state = State::Scan;
    }

    void statistics(QStringView stat) {
        if (!isStatLine(stat) || cursorNumber(stat) != m_cursor)
            return;
        TTraceItem& item = m_list->At(m_item);
        const TTraceStat v = ParseTraceStatLine(stat);
        if (stat.startsWith(QLatin1StringView("EXEC ")))
            ++item.FExecCount;
        if (item.FSID.isEmpty())
            item.FSID = m_session;
        else if (item.FSID != m_session)
            item.FSID = QStringLiteral("*");
        item.FCPU += v.c;
        item.FElapsed += v.e;
        item.FDisk += v.p;
        item.FQuery += v.cr;
        item.FCurrent += v.cu;
        item.FRows += v.r;
    }

    const TTraceReadContext& m_context;
    const bool m_statistics;
    TTraceList* m_list;
    QStringList* m_statements;
    QSet<QString> m_known;
    State m_state = State::Scan;
    bool m_first = true;
    bool m_capture = false;
    bool m_traceLike = false;
    QString m_session;
    QString m_cursor;
    QString m_text;
    int m_item = -1;
};

app::ServerTextEncoding encodingOf(const TTraceReadContext& context) {
    app::ServerTextEncoding e;
    e.database = context.databaseCharset;
    e.fallback = context.encoding;
    return e;
}

TTraceReadResult walkFile(const QString& fileName, TraceWalk& walk, const TTraceReadContext& context) {
    checkEscape(context);
    TTraceReadResult result;
    app::ServerTextReader reader(encodingOf(context), kMaxTraceLineBytes);
    if (!reader.open(fileName)) {
        result.error = reader.error();
        return result;
    }
    QByteArrayView bytes;
    qsizetype sincePoll = 0;
    while (true) {
        const app::ServerTextReader::Next next = reader.next(bytes);
        if (next == app::ServerTextReader::Next::Unreadable) {
            result.error = reader.error();
            if (result.error.isEmpty())
                result.error = QCoreApplication::translate("qzo::tuning::TTraceList", "読み込みエラー");
            return result;
        }
        if (next != app::ServerTextReader::Next::Line)
            break;
        sincePoll += bytes.size() + 1;
        if (sincePoll >= kEscapePollBytes) {
            sincePoll = 0;
            checkEscape(context);
        }
        walk.line(reader.decode(bytes));
    }
    walk.finish();
    result.ok = true;
    result.traceLike = walk.traceLike();
    return result;
}

}  // namespace

namespace {

bool holdsTraceFiles(const QDir& dir) {
    return !dir.entryList({QStringLiteral("*.trc")}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

}  // namespace

QString TraceFolderToRead(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || holdsTraceFiles(dir))
        return folder;
    const QDir trace(dir.filePath(QStringLiteral("trace")));
    if (trace.exists() && holdsTraceFiles(trace))
        return trace.path();
    QStringList found;
    for (const QString& instance : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir sub(dir.filePath(instance + QStringLiteral("/trace")));
        if (sub.exists() && holdsTraceFiles(sub))
            found << sub.path();
    }
    return found.size() == 1 ? found.first() : folder;
}

QString NoTraceFilesMessage(const QString& folder) {
    return QCoreApplication::translate(
               "qzo::tuning::TTraceList",
               "次のフォルダにはトレースファイルとして読めるファイルがありませんでした。\r\n%1")
        .arg(QDir::toNativeSeparators(folder));
}

TTraceStat ParseTraceStatLine(QStringView line) {
    const auto value = [line](QLatin1StringView key) -> std::int64_t {
        const qsizetype at = line.indexOf(key);
        if (at < 0)
            return 0;
        const qsizetype from = at + key.size();
        const qsizetype comma = line.indexOf(u',', from);
        const QStringView text = comma < 0 ? line.mid(from) : line.mid(from, comma - from);
        bool ok = false;
        const qlonglong v = text.toLongLong(&ok);
        return ok ? std::int64_t(v) : 0;
    };
    TTraceStat s;
    s.c = value(QLatin1StringView(":c="));
    s.e = value(QLatin1StringView(",e="));
    s.p = value(QLatin1StringView(",p="));
    s.cr = value(QLatin1StringView(",cr="));
    s.cu = value(QLatin1StringView(",cu="));
    s.mis = value(QLatin1StringView(",mis="));
    s.r = value(QLatin1StringView(",r="));
    s.dep = value(QLatin1StringView(",dep="));
    s.og = value(QLatin1StringView(",og="));
    s.tim = value(QLatin1StringView(",tim="));
    return s;
}

std::optional<QDateTime> TraceLineTime(QStringView line) {
    if (!line.startsWith(kTimeLine))
        return std::nullopt;
    QStringView rest;
    // "*** 2026-12-19 09:10:11.123" and "*** 2026-12-19T09:10:11.123456+09:00",
    // either perhaps followed by the container ("(CDB$ROOT(1))").
    if (const std::optional<QDateTime> at = stampAt(line.mid(kTimeLine.size()), rest))
        return at;
    // "*** SESSION ID:(123.45678) 2026-12-19T09:10:11.123500+09:00" and the
    // other named lines (CLIENT ID, SERVICE NAME, MODULE NAME, ...): the stamp
    // after the last ") ", up to the end of the line.
    const qsizetype close = line.lastIndexOf(QLatin1StringView(") "));
    if (close < 0 || line.indexOf(QLatin1StringView(":(")) < 0)
        return std::nullopt;
    const std::optional<QDateTime> at = stampAt(line.mid(close + 2), rest);
    if (!at || !rest.trimmed().isEmpty())
        return std::nullopt;
    return at;
}

void ParseTraceText(const QString& text, TTraceList& list, const TTraceReadContext& context) {
    TraceWalk walk(context, true, &list, nullptr);
    forEachLine(text, [&walk](QStringView line) { walk.line(line); });
    walk.finish();
}

TTraceReadResult ParseTraceFile(const QString& fileName, TTraceList& list, const TTraceReadContext& context) {
    TraceWalk walk(context, true, &list, nullptr);
    return walkFile(fileName, walk, context);
}

void CollectStatementsText(const QString& text, QStringList& statements, const TTraceReadContext& context) {
    TraceWalk walk(context, false, nullptr, &statements);
    forEachLine(text, [&walk](QStringView line) { walk.line(line); });
    walk.finish();
}

TTraceReadResult CollectStatements(const QString& fileName, QStringList& statements,
                                   const TTraceReadContext& context) {
    TraceWalk walk(context, false, nullptr, &statements);
    return walkFile(fileName, walk, context);
}

}  // namespace qzo::tuning
