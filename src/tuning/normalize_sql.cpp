#include "tuning/normalize_sql.h"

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
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (IsAsciiDigit(c) && (i == 0 || !IsAsciiLetterOrDigit(text.at(i - 1)))) {
            out += u'0';
            ++i;
            while (i < n && IsAsciiDigit(text.at(i)))
                ++i;
            continue;
        }
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        qsizetype end = -1;
        if (c == u'/' && next == u'*') {
            end = EndOf(text, i + 2, QLatin1StringView("*/"));
        } else if (c == u'-' && next == u'-') {
            // The line break that ends the comment is the normal text's again.
            qsizetype j = i + 2;
            while (j < n && text.at(j) != u'\r' && text.at(j) != u'\n')
                ++j;
            end = j;
        } else if (c == u'"') {
            end = EndOf(text, i + 1, QLatin1StringView("\""));
        } else if (c == u'\'') {
            const qsizetype close = text.indexOf(u'\'', i + 1);
            if (close >= 0) {
                out += QLatin1StringView("''");
                i = close + 1;
                continue;
            }
            end = -1;
        } else {
            out += c;
            ++i;
            continue;
        }
        // Comments, quoted names and an unclosed string stay as written.
        if (end < 0)
            end = n;
        out += QStringView(text).mid(i, end - i);
        i = end;
    }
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
