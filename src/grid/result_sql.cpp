#include "grid/result_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "sqltext/sql_lex.h"

#include <QDir>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::grid {

namespace {

bool isLineBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QString trimLineBlanks(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isLineBlank(s[b]))
        ++b;
    while (e > b && isLineBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

QString trimRight(QString s) {
    while (!s.isEmpty() && s.back().unicode() <= ' ')
        s.chop(1);
    return s;
}

// The state of the walk over the lines: inside a block comment, inside a quote.
struct CleanState {
    bool inBlock = false;
    bool keepBlock = false;  // the open block comment is a hint: the server reads it
    QChar quote;             // '\'' or '"' while inside one, else null
    QChar qClose;            // inside q'[..]': the delimiter before its closing quote

    // At a quote character outside any quote: opens the literal or name.
    // Returns how many characters it takes (q'[ takes the delimiter too).
    int Open(const QString& line, qsizetype i) {
        quote = line[i];
        qClose = QChar();
        if (quote == u'\'' && sqllex::IsQQuoteStart(line, i)) {
            qClose = sqllex::QQuoteCloser(line[i + 1]);
            return 2;
        }
        return 1;
    }
    // Inside a quote: how many characters at i close it (0: none, the
    // character is text). A doubled '' closes and opens again, which keeps
    // the walk right.
    int Close(const QString& line, qsizetype i) const {
        if (!qClose.isNull())
            return line[i] == qClose && i + 1 < line.size() && line[i + 1] == u'\'' ? 2 : 0;
        return line[i] == quote ? 1 : 0;
    }
};

// "/*+" or "--+" at i: a hint, which the server reads.
bool isHintStart(const QString& line, qsizetype i) {
    return i + 2 < line.size() && line[i + 2] == u'+';
}

// A line without "--": the text before each block comment becomes a result line,
// and the text after it is handled the same way.
void stripBlockComment(const QString& line, CleanState& st, QStringList& out) {
    qsizetype segStart = 0;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = line[i];
        if (!st.quote.isNull()) {
            const int close = st.Close(line, i);
            if (close > 0)
                st.quote = QChar();
            i += qMax(close, 1);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            i += st.Open(line, i);
            continue;
        }
        if (c == u'/' && i + 1 < n && line[i + 1] == u'*') {
            if (isHintStart(line, i)) {
                const qsizetype end = line.indexOf(QStringLiteral("*/"), i + 3);
                if (end < 0) {
                    st.inBlock = st.keepBlock = true;
                    break;
                }
                i = end + 2;
                continue;
            }
            out << line.mid(segStart, i - segStart);
            const qsizetype end = line.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0) {
                st.inBlock = true;
                return;
            }
            i = end + 2;
            segStart = i;
            continue;
        }
        ++i;
    }
    out << line.mid(segStart);
}

// A line with "--": comments removed from the trimmed line, cut at "--" and at
// ";" (which ends the statement). Returns true when the statement ended.
bool scanDashLine(QString line, CleanState& st, QStringList& out) {
    // (the blanks at the ends of a line that starts or ends inside a literal are
    // part of its value)
    const bool startsInQuote = !st.quote.isNull();
    if (!startsInQuote) {
        qsizetype b = 0;
        while (b < line.size() && isLineBlank(line[b]))
            ++b;
        line.remove(0, b);
    }
    QString result;
    result.reserve(line.size());
    const qsizetype n = line.size();
    bool inComment = false;
    bool keep = false;  // the comment is a hint, kept as written
    for (qsizetype i = 0; i < n;) {
        const QChar c = line[i];
        const QChar next = i + 1 < n ? line[i + 1] : QChar();
        if (inComment) {
            const int take = c == u'*' && next == u'/' ? 2 : 1;
            if (keep)
                result += line.mid(i, take);
            inComment = take == 1;
            i += take;
            continue;
        }
        if (!st.quote.isNull()) {
            const int close = st.Close(line, i);
            if (close > 0)
                st.quote = QChar();
            result += line.mid(i, qMax(close, 1));
            i += qMax(close, 1);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            const int take = st.Open(line, i);
            result += line.mid(i, take);
            i += take;
            continue;
        }
        if (c == u'/' && next == u'*') {
            inComment = true;
            keep = isHintStart(line, i);
            if (keep)
                result += QStringLiteral("/*");
            i += 2;
            continue;
        }
        if (c == u'-' && next == u'-') {
            if (isHintStart(line, i))
                result += line.mid(i);
            out << result;
            return false;
        }
        if (c == u';') {
            out << result;
            return true;
        }
        result += c;
        ++i;
    }
    if (inComment) {
        st.inBlock = true;
        st.keepBlock = keep;
    }
    if (st.quote.isNull() && !inComment) {
        qsizetype e = result.size();
        while (e > 0 && isLineBlank(result[e - 1]))
            --e;
        result.truncate(e);
    }
    out << result;
    return false;
}

bool handleLine(QString line, CleanState& st, QStringList& out) {
    if (st.inBlock) {
        const qsizetype end = line.indexOf(QStringLiteral("*/"));
        if (end < 0) {
            if (st.keepBlock)
                out << line;
            return false;
        }
        st.inBlock = false;
        if (st.keepBlock) {
            // the hint's end and the blanks after it lead the rest of the line
            st.keepBlock = false;
            qsizetype b = end + 2;
            while (b < line.size() && isLineBlank(line[b]))
                ++b;
            QStringList rest;
            const bool ended = handleLine(line.mid(b), st, rest);
            if (rest.isEmpty())
                rest << QString();
            rest.first().prepend(line.left(b));
            out << rest;
            return ended;
        }
        line = line.mid(end + 2);
    }
    if (line.contains(QStringLiteral("--")))
        return scanDashLine(line, st, out);
    stripBlockComment(line, st, out);
    return false;
}

// Full-width forms of ASCII and the ideographic blank as their half-width forms,
// one character for one, so positions stay.
QChar halfWidth(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(char16_t(u - 0xFEE0));
    if (u == 0x3000)
        return QChar(u' ');
    return c;
}

bool wordCharAt(const QString& text, qsizetype i) {
    return i >= 0 && i < text.size() && sqllex::IsWordChar(halfWidth(text[i]));
}

bool keywordAt(const QString& text, qsizetype pos, QStringView upper) {
    if (pos < 0 || pos + upper.size() > text.size())
        return false;
    for (qsizetype k = 0; k < upper.size(); ++k)
        if (sqllex::AsciiUpper(halfWidth(text[pos + k])) != upper[k])
            return false;
    return !wordCharAt(text, pos - 1) && !wordCharAt(text, pos + upper.size());
}

}  // namespace

bool IsRemarkLine(const QString& line) {
    const QString t = trimLineBlanks(line).toUpper();
    auto word = [&](const QString& w) {
        return t.startsWith(w) && (t.size() == w.size() || isLineBlank(t[w.size()]));
    };
    return word(QStringLiteral("REM")) || word(QStringLiteral("REMARK"));
}

QStringList CleanStatementLines(const QString& sql) {
    QStringList lines = sql.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    bool anyDash = false;
    for (const QString& l : lines)
        anyDash = anyDash || l.contains(QStringLiteral("--"));
    if (anyDash) {
        auto droppable = [](const QString& l) { return trimLineBlanks(l).isEmpty() || IsRemarkLine(l); };
        while (!lines.isEmpty() && droppable(lines.front()))
            lines.removeFirst();
        while (!lines.isEmpty() && droppable(lines.back()))
            lines.removeLast();
    }
    QStringList out;
    CleanState st;
    for (const QString& l : lines)
        if (handleLine(l, st, out))
            break;
    return out;
}

qsizetype FindOrderByPos(const QString& text) {
    const qsizetype n = text.size();
    int depth = 0;
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'\'') {
            if (sqllex::IsQQuoteStart(text, i)) {
                const qsizetype end = sqllex::QQuoteEnd(text, i);
                i = end < 0 ? n : end + 1;
                continue;
            }
            const qsizetype end = text.indexOf(u'\'', i + 1);
            i = end < 0 ? n : end + 1;  // a doubled quote closes and opens again
            continue;
        }
        if (c == u'"') {
            const qsizetype end = text.indexOf(u'"', i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (depth == 0 && keywordAt(text, i, u"ORDER")) {
            qsizetype j = i + 5;
            while (j < n && halfWidth(text[j]).unicode() <= ' ')
                ++j;
            if (keywordAt(text, j, u"BY") && j + 2 < n && halfWidth(text[j + 2]).unicode() <= ' ')
                return i;
            i += 5;
            continue;
        }
        ++i;
    }
    return -1;
}

QString PrepareStatement(const QString& sql, const QString& sortKey, bool desc) {
    const QStringList lines = CleanStatementLines(sql);
    QString text = lines.join(QLatin1Char('\n'));
    if (sortKey.isEmpty())
        return text;
    // one line for the ORDER BY search and the new clause; a line break inside
    // a literal or quoted name is part of its value and stays
    QString joined;
    sqllex::SqlTextWalk walk;
    for (qsizetype li = 0; li < lines.size(); ++li) {
        const QString& line = lines[li];
        if (li > 0) {
            const auto in = walk.State();
            // (a line-comment hint ends at its line break)
            joined += in == sqllex::SqlTextWalk::In::Literal || in == sqllex::SqlTextWalk::In::Quoted ||
                              in == sqllex::SqlTextWalk::In::LineComment
                          ? QLatin1Char('\n')
                          : QLatin1Char(' ');
            walk.LineBreak();
        }
        for (qsizetype k = 0; k < line.size(); ++k)
            walk.Step(line, k);
        joined += line;
    }
    const qsizetype pos = FindOrderByPos(joined);
    if (pos >= 0)
        text = joined.left(pos);
    text = trimRight(text);
    if (text.endsWith(u';'))
        text = trimRight(text.chopped(1));
    sqllex::SqlTextWalk tail;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == u'\n')
            tail.LineBreak();
        else
            tail.Step(text, k);
    }
    if (tail.State() == sqllex::SqlTextWalk::In::LineComment)
        text += QLatin1Char('\n');  // a hint on the last line must not take the clause in
    text += QStringLiteral(" ORDER BY ") + sortKey;
    if (desc)
        text += QStringLiteral(" DESC");
    return text;
}

std::optional<qint64> ParseRowLimit(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 v = t.toLongLong();
    if (v <= 0)
        return std::nullopt;
    return v;
}

QString WrapRowLimit(const QString& text, qint64 limit) {
    QString inner = trimRight(text);
    if (inner.endsWith(u';'))
        inner = trimRight(inner.chopped(1));
    return QStringLiteral("SELECT * FROM (") + inner + QStringLiteral("\n) WHERE ROWNUM <= ") +
           QString::number(limit);
}

std::pair<QString, QString> SplitTableName(const QString& tableName) {
    const qsizetype dot = tableName.indexOf(u'.');
    if (dot < 0)
        return {QString(), tableName};
    return {tableName.left(dot), tableName.mid(dot + 1)};
}

namespace {
QString iniKey(QString k) {
    k.replace(u'=', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return k.trimmed();
}
QString qualified(const QString& tableName) {
    const auto [owner, name] = SplitTableName(tableName);
    return QualifyName(owner, name, 1);
}
}  // namespace

QString ClobEmptyStatement(const QString& tableName, const QString& column) {
    return QStringLiteral("UPDATE ") + qualified(tableName) + QStringLiteral(" SET ") + QuoteName(column) +
           QStringLiteral(" = EMPTY_CLOB() WHERE ROWID = :c");
}

QString ClobAppendBlock(const QString& tableName, const QString& column) {
    const QString type = QStringLiteral("CLOB");
    return QStringLiteral("DECLARE  LEN INTEGER := :a;  BUFFER ") + type + QStringLiteral(" := :b;") +
           QStringLiteral("  CLOB_COL ") + type + QStringLiteral(";") + QStringLiteral("BEGIN") +
           QStringLiteral("  SELECT ") + QuoteName(column) + QStringLiteral(" INTO CLOB_COL FROM ") +
           qualified(tableName) + QStringLiteral("  WHERE ROWID = :c FOR UPDATE NOWAIT;") +
           QStringLiteral("  DBMS_LOB.WRITEAPPEND(CLOB_COL, LEN, BUFFER);") + QStringLiteral("END;");
}

QStringList ClobChunks(const QString& text) {
    QStringList chunks;
    constexpr qsizetype units = kClobChunkBytes / 2;
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype len = std::min(units, text.size() - pos);
        if (pos + len < text.size() && text[pos + len - 1].isHighSurrogate())
            --len;
        chunks << text.mid(pos, len);
        pos += len;
    }
    return chunks;
}

QString ColumnDataTypeSql() {
    return QStringLiteral(
        "SELECT DATA_TYPE FROM ALL_TAB_COLS WHERE OWNER = :OWNER AND TABLE_NAME = :TABLE_NAME AND "
        "COLUMN_NAME = "
        ":COLUMN_NAME AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND "
        "TABLE_NAME = :TABLE_NAME)");
}

QString ShapeJson(const QString& input) {
    const QString text = QString(input).remove(QStringLiteral("\r\n"));
    const QString indent = QStringLiteral("    ");
    QString out;
    out.reserve(text.size() * 2);
    int depth = 0;
    bool inString = false;
    QChar prev;
    for (QChar c : text) {
        if (inString) {
            out += c;
        } else {
            if (c == u' ')
                continue;
            if (prev == u'{' || prev == u'[')
                ++depth;
            if ((c == u'}' || c == u']') && depth > 0)
                --depth;
            if (prev == u'{' || prev == u'[' || prev == u',' || c == u'}' || c == u']') {
                out += QStringLiteral("\r\n");
                for (int k = 0; k < depth; ++k)
                    out += indent;
            }
            out += c;
            if (c == u':')
                out += u' ';
        }
        if (c == u'"')
            inString = !inString;
        prev = c;
    }
    return out;
}

QString HexDump(const QByteArray& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 3 + bytes.size() / 16 + 1);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype len = std::min<qsizetype>(16, bytes.size() - pos);
        for (qsizetype k = 0; k < len; ++k) {
            const auto b = quint8(bytes[pos + k]);
            if (k > 0)
                out += u' ';
            out += QLatin1Char(digits[b >> 4]);
            out += QLatin1Char(digits[b & 15]);
        }
        pos += len;
        if (len < 16)
            break;
        out += u'\n';
    }
    return out;
}

platform::TextEncoding LobTextEncoding(bool isLong, int dbVer, const QString& clientCharSet) {
    if (isLong && dbVer < app::release::kOracle10)
        return platform::TextEncoding::Utf16BE;
    if (clientCharSet == QLatin1String("UTF8"))
        return platform::TextEncoding::Utf16LE;
    return platform::TextEncoding::Ansi;
}

QString ColumnWidthFileName(const QString& tempDir, const QString& tableName) {
    // A folder that is not set (or not a whole path) would be the working folder,
    // wherever the program was started from: no file then.
    if (tempDir.isEmpty() || QDir::isRelativePath(tempDir))
        return QString();
    return QDir(tempDir).filePath(SanitizeFileName(tableName) + QStringLiteral(".ini"));
}

TIniText::TIniText(const QString& text) {
    m_sections.push_back(Section{});
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.push_back(Section{line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        m_sections.back().values.emplace_back(line.left(eq).trimmed(), line.mid(eq + 1));
    }
}

TIniText::Section* TIniText::find(const QString& name) {
    for (size_t i = 1; i < m_sections.size(); ++i)
        if (m_sections[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return &m_sections[i];
    return nullptr;
}

const TIniText::Section* TIniText::find(const QString& name) const {
    return const_cast<TIniText*>(this)->find(name);
}

QString TIniText::ReadString(const QString& section, const QString& key, const QString& def) const {
    if (const Section* s = find(section))
        for (const auto& [k, v] : s->values)
            if (k.compare(iniKey(key), Qt::CaseInsensitive) == 0)
                return v;
    return def;
}

int TIniText::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    const int v = ReadString(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

void TIniText::WriteString(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    // A key with "=" or a line break cannot be stored as one line; such a title is
    // written (and read) with those characters as blanks.
    const QString k = iniKey(key);
    for (auto& [ek, ev] : s->values)
        if (ek.compare(k, Qt::CaseInsensitive) == 0) {
            ev = v;
            return;
        }
    s->values.emplace_back(k, v);
}

QString TIniText::Text() const {
    QString out;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section& s = m_sections[i];
        if (i == 0 && s.values.empty())
            continue;
        if (i > 0)
            out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const auto& [k, v] : s.values)
            out += k + QLatin1Char('=') + v + QLatin1Char('\n');
    }
    return out;
}

}  // namespace qzo::grid
