#include "tuning/normalize_sql.h"

#include <algorithm>

namespace qzo::tuning {

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetterOrDigit(QChar c) {
    return IsAsciiDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The index just after the first occurrence of `close` at or after from, or -1.
qsizetype EndOf(const QString& text, qsizetype from, QLatin1StringView close) {
    const qsizetype at = text.indexOf(close, from);
    return at < 0 ? -1 : at + close.size();
}

}  // namespace

QString NormalizeSQL(const QString& text) {
    const qsizetype n = text.size();
    const QChar* src = text.constData();
    // The result is never longer than the text: numbers and strings only shrink.
    QString out(n, Qt::Uninitialized);
    QChar* dst = out.data();
    qsizetype w = 0;
    auto copy = [&](qsizetype from, qsizetype to) {
        std::copy(src + from, src + to, dst + w);
        w += to - from;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = src[i];
        if (IsAsciiDigit(c) && (i == 0 || !IsAsciiLetterOrDigit(src[i - 1]))) {
            dst[w++] = u'0';
            ++i;
            while (i < n && IsAsciiDigit(src[i]))
                ++i;
            continue;
        }
        const QChar next = i + 1 < n ? src[i + 1] : QChar();
        qsizetype end = -1;
        if (c == u'/' && next == u'*') {
            end = EndOf(text, i + 2, QLatin1StringView("*/"));
        } else if (c == u'-' && next == u'-') {
            // The line break that ends the comment is the normal text's again.
            qsizetype j = i + 2;
            while (j < n && src[j] != u'\r' && src[j] != u'\n')
                ++j;
            end = j;
        } else if (c == u'"') {
            end = EndOf(text, i + 1, QLatin1StringView("\""));
        } else if (c == u'\'') {
            const qsizetype close = text.indexOf(u'\'', i + 1);
            if (close >= 0) {
                dst[w++] = u'\'';
                dst[w++] = u'\'';
                i = close + 1;
                continue;
            }
        } else {
            dst[w++] = c;
            ++i;
            continue;
        }
        // Comments, quoted names and an unclosed string stay as written.
        if (end < 0)
            end = n;
        copy(i, end);
        i = end;
    }
    out.truncate(w);
    return out;
}

bool TStatementSet::Add(const QString& text) {
    const QString key = text.toCaseFolded();
    if (m_keys.contains(key))
        return false;
    m_keys.insert(key);
    m_texts << text;
    return true;
}

bool TStatementSet::Contains(const QString& text) const {
    return m_keys.contains(text.toCaseFolded());
}

void TStatementSet::Clear() {
    m_texts.clear();
    m_keys.clear();
}

}  // namespace qzo::tuning
