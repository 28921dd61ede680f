// Feeds arbitrary bytes (as UTF-8, and the first byte choosing options) to the
// statement parser in both modes and to the formatter, and checks:
// - the parser: tolerant mode never raises where strict mode reads the text;
// - the formatter neither drops nor adds a non-blank character (ASCII case
//   aside). Characters are compared as a multiset: an AND or OR that is followed
//   by a comment is placed after the comment on purpose;
// - comments, literals and quoted names come out in order and byte for byte,
//   and so do SQL*Plus lines before and after the text;
// - the words outside comments, literals and quoted names come out in order,
//   none joined to the next and none split (ASCII case aside);
// - formatting the output again changes nothing;
// - the formatter writes CR LF line breaks only: a lone CR or LF comes from a
//   literal, quoted name, comment or copied line of the input.
#include "sqltext/sql_formatter.h"
#include "sqltext/sql_lex.h"
#include "sqltext/sql_parser.h"
#include "sqltext/sqlplus_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

using namespace qzo::sqltext;

// The comments of a text in order, as written: the formatter may move a
// comment's first line with its statement, but passes the comment itself
// through byte for byte (only the blanks that end a line comment's line may
// go), and must neither lose one nor let other text fall into one (a line
// comment followed by text on the same line, or "- -" joined).
static QStringList Comments(const QString& t, bool* open = nullptr) {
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
            qsizetype b = e;
            while (b > i && t[b - 1] == u' ')
                --b;
            r << t.mid(i, b - i);
            i = e;
        } else if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            qsizetype e = t.indexOf(QStringLiteral("*/"), i + 2);
            if (e < 0 && open)
                *open = true;
            e = e < 0 ? n : e + 2;
            r << t.mid(i, e - i);
            i = e;
        } else {
            ++i;
        }
    }
    return r;
}

// The literals and quoted names of a text in order, exactly as written, and
// its words outside comments, literals and quoted names, in order: runs of
// name characters and of any characters outside ASCII (Japanese names
// unquoted, full-width characters, emoji), ASCII letters upper-cased. Two words
// the formatter joined are one here, a word it split two.
static void Scan(const QString& t, QStringList* literals, QStringList* words, bool* open = nullptr) {
    const qsizetype n = t.size();
    auto isWord = [](QChar c) { return c.unicode() >= 128 || sqllex::IsNameChar(c); };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        if (c == u'\'' || c == u'"') {
            qsizetype e = i + 1;
            if (c == u'\'' && sqllex::IsQQuoteStart(t, i)) {
                e = sqllex::QQuoteEnd(t, i);
                if (e < 0 && open)
                    *open = true;
                e = e < 0 ? n : e + 1;
            } else {
                while (e < n && t[e] != c)
                    ++e;
                if (e >= n && open)
                    *open = true;
                e = qMin(e + 1, n);
            }
            if (literals)
                *literals << t.mid(i, e - i);
            i = e;
        } else if (c == u'-' && i + 1 < n && t[i + 1] == u'-') {
            while (i < n && t[i] != u'\r' && t[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && t[i + 1] == u'*') {
            const qsizetype e = t.indexOf(QStringLiteral("*/"), i + 2);
            i = e < 0 ? n : e + 2;
        } else if (words && isWord(c)) {
            qsizetype e = i;
            while (e < n && isWord(t[e]))
                ++e;
            QString w = t.mid(i, e - i);
            for (QChar& k : w)
                k = sqllex::AsciiUpper(k);
            *words << w;
            i = e;
        } else {
            ++i;
        }
    }
}

static QStringList Literals(const QString& t, bool* open = nullptr) {
    QStringList r;
    Scan(t, &r, nullptr, open);
    return r;
}

static QStringList Words(const QString& t) {
    QStringList r;
    Scan(t, nullptr, &r);
    return r;
}

// Whether a line of the text may be taken for a SQL*Plus command or a
// directive (copied as it stands, so the simple lexers above may read it
// differently from the formatter).
static bool MayHoldPlusLines(const QString& t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        qsizetype q = i;
        while (q < n && (t[q] == u' ' || t[q] == u'\t'))
            ++q;
        if (q < n && (t[q] == u'@' || t[q] == u'!' || t[q] == u'$'))
            return true;
        qsizetype e = q;
        while (e < n && sqllex::IsNameChar(t[e]))
            ++e;
        if (!sqlplus::CommandName(QStringView(t).mid(q, e - q)).isEmpty())
            return true;
        while (i < n && t[i] != u'\r' && t[i] != u'\n')
            ++i;
        ++i;
    }
    return false;
}

// The lone CRs and the lone LFs of a text.
static std::pair<qsizetype, qsizetype> LoneBreaks(const QString& t) {
    qsizetype cr = 0, lf = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
        if (t[k] == u'\r' && (k + 1 == t.size() || t[k + 1] != u'\n'))
            ++cr;
        else if (t[k] == u'\n' && (k == 0 || t[k - 1] != u'\r'))
            ++lf;
    }
    return {cr, lf};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    bool raised[2] = {false, false};
    int mode = 0;
    for (const QString& message : {QString(), QStringLiteral("error")}) {
        TqzParseList sel, tab, ord;
        QStringList where, group, having;
        QString view;
        try {
            ParseSQL(text, sel, tab, ord, where, group, having, message, view);
        } catch (const ESQLParseError&) {
            raised[mode] = true;
        }
        ++mode;
    }
    if (raised[0] && !raised[1])
        abort();  // tolerant mode raised where strict mode read the text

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
    const bool plusLines = MayHoldPlusLines(text);
    if (!plusLines && Comments(out) != Comments(text))
        abort();
    if (!plusLines && Literals(out) != Literals(text))
        abort();
    if (!plusLines && Words(out) != Words(text))
        abort();  // two words joined, or one split
    const auto [inCr, inLf] = LoneBreaks(text);
    const auto [outCr, outLf] = LoneBreaks(out);
    if (outCr > inCr || outLf > inLf)
        abort();  // a line break of the layout's own that is no CR LF
    if (FormatSQLText(out, o) != out)
        abort();  // not idempotent

    // SQL*Plus lines before and after the text (after a "/" line) come out as they stand
    static const QString plus[] = {
        QStringLiteral("@@Types.sql\r\nprompt Don't \"x\r\n"),
        QStringLiteral("host rm Params.tmp\r\nREM it's /* open\r\nset define off\r\n"),
        QStringLiteral("spool Out.LOG\r\n  define x = 'Y'\r\n!ls -l\r\nexit\r\n"),
    };
    const QString& lines = plus[flags % 3];
    const QString framed = FormatSQLText(lines + text + QStringLiteral("\r\n/\r\n") + lines, o);
    if (!framed.startsWith(lines))
        abort();
    // after the text only when it closes its literals, quoted names and comments
    // (else the lines belong to them)
    bool open = false;
    Literals(text, &open);
    Comments(text, &open);
    const bool closed = !open && !MayHoldPlusLines(text);
    if (closed && !framed.endsWith(lines))
        abort();
    return 0;
}
