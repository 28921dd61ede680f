// Feeds arbitrary bytes (as UTF-8, and the first byte choosing options) to the
// statement parser in both modes and to the formatter, and checks that
// formatting neither drops nor adds a non-blank character (ASCII case aside).
// Characters are compared as a multiset: an AND or OR that is followed by a
// comment is placed after the comment on purpose.
#include "sqltext/sql_formatter.h"
#include "sqltext/sql_lex.h"
#include "sqltext/sql_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// The comments of a text in order, white space runs folded to one blank: the
// formatter re-indents them but must neither lose one nor let other text fall
// into one (a line comment followed by text on the same line, or "- -" joined).
static QStringList Comments(const QString& t) {
    QStringList r;
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'\'') {
            if (sqllex::IsQQuoteStart(t, i)) {
                const qsizetype e = sqllex::QQuoteEnd(t, i);
                i = e < 0 ? n : e + 1;
                continue;
            }
            qsizetype e = i + 1;
            while (e < n && t[e] != u'\'')
                ++e;
            i = e + 1;
        } else if (c == u'"') {
            qsizetype e = i + 1;
            while (e < n && t[e] != u'"')
                ++e;
            i = e + 1;
        } else if (c == u'-' && i + 1 < n && t[i + 1] == u'-') {
            qsizetype e = i;
            while (e < n && t[e] != u'\r' && t[e] != u'\n')
                ++e;
            r << sqllex::TrimSql(t.mid(i, e - i)).simplified();  // control characters count as blanks
            i = e;
        } else if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            qsizetype e = t.indexOf(QStringLiteral("*/"), i + 2);
            e = e < 0 ? n : e + 2;
            r << sqllex::TrimSql(t.mid(i, e - i)).simplified();  // control characters count as blanks
            i = e;
        } else {
            ++i;
        }
    }
    return r;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    for (const QString& message : {QString(), QStringLiteral("error")}) {
        TqzParseList sel, tab, ord;
        QStringList where, group, having;
        QString view;
        try {
            ParseSQL(text, sel, tab, ord, where, group, having, message, view);
        } catch (const ESQLParseError&) {
        }
    }

    SqlFormatOptions o;
    o.Indent = flags & 7;
    o.ItemReturn = (flags >> 3) & 1;
    o.ReservePos = (flags >> 4) & 1;
    o.CommaPos = (flags >> 5) & 1;
    o.AndPos = (flags >> 6) & 1;
    o.ReserveTrans = (flags >> 7) & 1;
    const QString out = FormatSQLText(text, o);

    // the formatter only moves white space and changes the case of ASCII letters
    auto squeeze = [](const QString& s) {
        QString r;
        for (QChar c : s)
            if (c.unicode() > ' ')
                r.append(c.unicode() >= 'a' && c.unicode() <= 'z' ? QChar(char16_t(c.unicode() - 32)) : c);
        std::sort(r.begin(), r.end());
        return r;
    };
    if (squeeze(out) != squeeze(text))
        abort();
    if (Comments(out) != Comments(text))
        abort();
    return 0;
}
