#include "db/sql_log.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace qzo::db {

namespace {

const QString kMask = QStringLiteral("********");

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Blanks, line breaks and comments between two words.
qsizetype skipGap(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    for (;;) {
        while (i < n && s[i].isSpace())
            ++i;
        if (i + 1 < n && s[i] == u'-' && s[i + 1] == u'-') {
            const qsizetype eol = s.indexOf(u'\n', i);
            i = eol < 0 ? n : eol + 1;
        } else if (i + 1 < n && s[i] == u'/' && s[i + 1] == u'*') {
            const qsizetype close = s.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else {
            return i;
        }
    }
}

// The end of a quoted name or literal starting at i ("" and '' stay inside).
qsizetype quotedEnd(const QString& s, qsizetype i) {
    const QChar quote = s[i];
    const qsizetype n = s.size();
    for (qsizetype j = i + 1; j < n; ++j) {
        if (s[j] != quote)
            continue;
        if (j + 1 < n && s[j + 1] == quote) {
            ++j;
            continue;
        }
        return j + 1;
    }
    return n;
}

qsizetype wordEnd(const QString& s, qsizetype i) {
    while (i < s.size() && isWordChar(s[i]))
        ++i;
    return i;
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

bool wordAt(const QString& s, qsizetype i, QLatin1String word, qsizetype* end) {
    if (i >= s.size() || !isWordChar(s[i]))
        return false;
    const qsizetype e = wordEnd(s, i);
    if (QStringView(s).mid(i, e - i).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    *end = e;
    return true;
}

// A password as written: quoted, or bare up to a blank, a ';' or a character
// that ends it in that place ('@' on a CONNECT line; ',' and ')' after a named
// argument's "=>", where the bare value is a variable and the call goes on).
qsizetype passwordEnd(const QString& s, qsizetype i, QStringView enders = {}) {
    if (i < s.size() && isQuote(s[i]))
        return quotedEnd(s, i);
    while (i < s.size() && !s[i].isSpace() && s[i] != u';' && !enders.contains(s[i]))
        ++i;
    return i;
}

using Ranges = QList<std::pair<qsizetype, qsizetype>>;

void addMask(Ranges& ranges, qsizetype from, qsizetype to) {
    if (to > from)
        ranges.append({from, to});
}

// IDENTIFIED BY [VALUES] <password> [REPLACE <old password>], from the word after
// IDENTIFIED; returns where the scan goes on.
qsizetype maskIdentifiedBy(const QString& s, qsizetype i, Ranges& ranges) {
    qsizetype e = 0;
    i = skipGap(s, i);
    if (!wordAt(s, i, QLatin1String("BY"), &e))
        return i;
    i = skipGap(s, e);
    if (wordAt(s, i, QLatin1String("VALUES"), &e))
        i = skipGap(s, e);
    qsizetype end = passwordEnd(s, i);
    addMask(ranges, i, end);
    i = skipGap(s, end);
    if (wordAt(s, i, QLatin1String("REPLACE"), &e)) {
        i = skipGap(s, e);
        end = passwordEnd(s, i);
        addMask(ranges, i, end);
        return end;
    }
    return i;
}

// The SQL*Plus logon line: CONNECT or CONN, then user/password[@database].
qsizetype maskConnectLine(const QString& s, qsizetype i, Ranges& ranges) {
    i = skipGap(s, i);
    qsizetype userEnd = i;
    if (userEnd < s.size() && isQuote(s[userEnd]))
        userEnd = quotedEnd(s, userEnd);
    else
        while (userEnd < s.size() && !s[userEnd].isSpace() && s[userEnd] != u'/' && s[userEnd] != u'@' &&
               s[userEnd] != u';' && s[userEnd] != u',')
            ++userEnd;
    if (userEnd >= s.size() || s[userEnd] != u'/')
        return userEnd;
    const qsizetype end = passwordEnd(s, userEnd + 1, u"@");
    addMask(ranges, userEnd + 1, end);
    return end;
}

// A named argument's value: "=>" after the name, then the value as written.
qsizetype maskArrowValue(const QString& s, qsizetype i, Ranges& ranges) {
    i = skipGap(s, i);
    if (i + 1 >= s.size() || s[i] != u'=' || s[i + 1] != u'>')
        return i;
    i = skipGap(s, i + 2);
    const qsizetype end = passwordEnd(s, i, u",)");
    addMask(ranges, i, end);
    return end;
}

// The scheduler's credential calls: "password => '...'", and an attribute named
// 'PASSWORD' whose new value follows as ", VALUE => '...'".
qsizetype maskPasswordAttribute(const QString& s, qsizetype i, Ranges& ranges) {
    qsizetype j = skipGap(s, i);
    if (j >= s.size() || s[j] != u',')
        return i;
    qsizetype e = 0;
    j = skipGap(s, j + 1);
    if (!wordAt(s, j, QLatin1String("VALUE"), &e) && !wordAt(s, j, QLatin1String("CHAR_VALUE"), &e))
        return i;
    return std::max(i, maskArrowValue(s, e, ranges));
}

QString mask(const QString& sql) {
    Ranges ranges;
    QList<std::pair<std::pair<qsizetype, qsizetype>, QString>> literals;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        i = skipGap(sql, i);
        if (i >= n)
            break;
        const QChar c = sql[i];
        if (c == u'\'') {
            // A statement run from a literal (EXECUTE IMMEDIATE '...') carries its
            // password inside it.
            const qsizetype end = quotedEnd(sql, i);
            const qsizetype innerEnd = end > i + 1 && sql[end - 1] == u'\'' ? end - 1 : end;
            const QString inner = sql.mid(i + 1, innerEnd - i - 1);
            const QString masked = mask(inner);
            if (masked != inner)
                literals.append({{i + 1, innerEnd}, masked});
            i = inner.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0
                    ? maskPasswordAttribute(sql, end, ranges)
                    : end;
        } else if (c == u'"') {
            // A quote that never closes hides nothing after it from the scan.
            const qsizetype end = quotedEnd(sql, i);
            i = end < n || (end > i + 1 && sql[n - 1] == u'"') ? end : i + 1;
        } else if (isWordChar(c)) {
            const qsizetype end = wordEnd(sql, i);
            const QStringView word = QStringView(sql).mid(i, end - i);
            if (word.compare(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive) == 0)
                i = maskIdentifiedBy(sql, end, ranges);
            else if (word.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0)
                i = std::max(end, maskArrowValue(sql, end, ranges));
            else if (word.compare(QLatin1String("CONNECT"), Qt::CaseInsensitive) == 0 ||
                     word.compare(QLatin1String("CONN"), Qt::CaseInsensitive) == 0)
                i = std::max(end, maskConnectLine(sql, end, ranges));
            else
                i = end;
        } else {
            ++i;
        }
    }
    if (ranges.isEmpty() && literals.isEmpty())
        return sql;
    QList<std::pair<std::pair<qsizetype, qsizetype>, QString>> edits = literals;
    for (const auto& r : ranges)
        edits.append({r, kMask});
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QString text = sql;
    for (const auto& [range, replacement] : edits)
        text.replace(range.first, range.second - range.first, replacement);
    return text;
}

}  // namespace

QString SqlForLog(const QString& sql) {
    return mask(sql);
}

}  // namespace qzo::db
