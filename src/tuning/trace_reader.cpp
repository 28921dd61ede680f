#include "tuning/trace_reader.h"

#include "app/message_boxes.h"
#include "app/text_services.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QSet>

namespace qzo::tuning {

namespace {

[[noreturn]] void indexError(int index) {
    throw platform::Exception(QStringLiteral("リストのインデックスが範囲を超えています (%1)").arg(index));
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
const QLatin1StringView kCrLf("\r\n");

std::vector<QStringView> splitLines(const QString& text) {
    std::vector<QStringView> lines;
    lines.reserve(size_t(text.size() / 48 + 16));
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = data[i].unicode();
        if (ch != u'\r' && ch != u'\n')
            continue;
        lines.emplace_back(data + start, i - start);
        if (ch == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.emplace_back(data + start, n - start);
    return lines;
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

bool isSessionLine(QStringView line) {
    return line.startsWith(kSessionLine);
}

QString sessionId(QStringView line) {
    const QStringView rest = line.mid(kSessionLine.size());
    const qsizetype dot = rest.indexOf(u'.');
    return dot < 0 ? QString() : rest.left(dot).toString();
}

bool digitsAt(QStringView s, qsizetype from, qsizetype count, int& value) {
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t ch = s[i].unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        value = value * 10 + int(ch - u'0');
    }
    return true;
}

// The statement text from line `from` up to the end line; `end` becomes the
// index of the end line, or the line count when there is none.
QString statementText(const std::vector<QStringView>& lines, size_t from, size_t& end) {
    QString text;
    size_t i = from;
    for (; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line == kEndLine)
            break;
        if (!text.isEmpty())
            text += kCrLf;
        text += line;
    }
    end = i;
    return text;
}

// Whether line i, while capturing, is a separator with a cursor line after it.
// Otherwise i moves on: to the next line, past the line after a separator
// (which is never looked at), or to the end after a last separator.
bool opensBlock(const std::vector<QStringView>& lines, size_t& i, bool capture) {
    if (!capture || lines[i] != kSeparator) {
        ++i;
        return false;
    }
    if (i + 1 >= lines.size()) {
        i = lines.size();
        return false;
    }
    if (!lines[i + 1].startsWith(kCursorLine)) {
        i += 2;
        return false;
    }
    return true;
}

// The capture switch after a time line; unchanged when the line carries no
// readable stamp.
void applyTimeLine(QStringView line, const QDateTime& bound, bool& capture) {
    if (const std::optional<QDateTime> at = TraceLineTime(line))
        capture = *at >= bound;
}

void checkEscape(const TTraceReadContext& context) {
    const bool pressed = context.escapePressed ? context.escapePressed() : IsEscapePressed();
    if (!pressed)
        return;
    ShowMessageBox(QStringLiteral("処理を中断します。"), platform::mb::OK | platform::mb::ICONWARNING);
    throw platform::EAbort();
}

struct FileText {
    TTraceReadResult result;
    QString text;
};

FileText readTrace(const QString& fileName, const TTraceReadContext& context) {
    checkEscape(context);
    FileText out;
    platform::TextFileContent content = platform::readTextFile(fileName, context.encoding);
    out.result.ok = content.ok;
    out.result.error = content.error;
    if (content.ok)
        out.text = std::move(content.text);
    return out;
}

}  // namespace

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
    if (!line.startsWith(kTimeLine) || line.size() < 23)
        return std::nullopt;
    // Exactly "yyyy-MM-dd hh:mm:ss": a stamp written another way ("T" between
    // date and time) is not one.
    const QStringView s = line.mid(4, 19);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    if (s[4] != u'-' || s[7] != u'-' || s[10] != u' ' || s[13] != u':' || s[16] != u':')
        return std::nullopt;
    if (!digitsAt(s, 0, 4, y) || !digitsAt(s, 5, 2, mo) || !digitsAt(s, 8, 2, d) || !digitsAt(s, 11, 2, h) ||
        !digitsAt(s, 14, 2, mi) || !digitsAt(s, 17, 2, se))
        return std::nullopt;
    const QDate date(y, mo, d);
    const QTime time(h, mi, se);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

void ParseTraceText(const QString& text, TTraceList& list, const TTraceReadContext& context) {
    const std::vector<QStringView> lines = splitLines(text);
    bool capture = false;
    QString session;
    size_t i = 0;
    while (i < lines.size()) {
        const QStringView line = lines[i];
        if (i == 0 && line.startsWith(u'/') && line.contains(QLatin1StringView(".trc")))
            capture = true;
        if (isSessionLine(line))
            session = sessionId(line);
        applyTimeLine(line, context.fromTime, capture);
        if (!opensBlock(lines, i, capture))
            continue;
        const QStringView cursor = cursorNumber(lines[i + 1]);
        size_t end = 0;
        const QString sql = statementText(lines, i + 2, end);
        int index = context.merge ? list.IndexOf(sql) : -1;
        if (index < 0)
            index = list.Add(sql);
        TTraceItem& item = list.At(index);
        // The statistics of the block run to the next separator; lines of other
        // cursors, waits, binds and even time and session lines there are passed
        // over.
        size_t k = end + 1;
        for (; k < lines.size(); ++k) {
            const QStringView stat = lines[k];
            if (stat == kSeparator)
                break;
            if (!isStatLine(stat) || cursorNumber(stat) != cursor)
                continue;
            const TTraceStat v = ParseTraceStatLine(stat);
            if (stat.startsWith(QLatin1StringView("EXEC ")))
                ++item.FExecCount;
            if (item.FSID.isEmpty())
                item.FSID = session;
            else if (item.FSID != session)
                item.FSID = QStringLiteral("*");
            item.FCPU += v.c;
            item.FElapsed += v.e;
            item.FDisk += v.p;
            item.FQuery += v.cr;
            item.FCurrent += v.cu;
            item.FRows += v.r;
        }
        i = k;
    }
}

TTraceReadResult ParseTraceFile(const QString& fileName, TTraceList& list, const TTraceReadContext& context) {
    const FileText file = readTrace(fileName, context);
    if (file.result.ok)
        ParseTraceText(file.text, list, context);
    return file.result;
}

void CollectStatementsText(const QString& text, QStringList& statements, const TTraceReadContext& context) {
    const std::vector<QStringView> lines = splitLines(text);
    QSet<QString> known;
    known.reserve(statements.size());
    for (const QString& s : std::as_const(statements))
        known.insert(s.toCaseFolded());
    bool capture = false;
    size_t i = 0;
    while (i < lines.size()) {
        const QStringView line = lines[i];
        applyTimeLine(line, context.fromTime, capture);
        if (!opensBlock(lines, i, capture))
            continue;
        size_t end = 0;
        QString sql = statementText(lines, i + 2, end);
        if (context.normalize)
            context.normalize(sql);
        QString key = sql.toCaseFolded();
        if (!known.contains(key)) {
            known.insert(std::move(key));
            statements.append(sql);
        }
        // The lines after the block are read like any other: a time line there
        // still sets the switch.
        i = end;
    }
}

TTraceReadResult CollectStatements(const QString& fileName, QStringList& statements,
                                   const TTraceReadContext& context) {
    const FileText file = readTrace(fileName, context);
    if (file.result.ok)
        CollectStatementsText(file.text, statements, context);
    return file.result;
}

}  // namespace qzo::tuning
