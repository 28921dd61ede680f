#pragma once
// Small character tests shared by the SQL text services. Everything here works
// on UTF-16 code units, so positions stay those of the caller's text.

#include <QString>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <string_view>

namespace qzo::sqltext {

namespace sqllex {

inline bool IsAsciiLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// The ASCII characters of a keyword or name (a table: the scans ask for every character).
inline constexpr std::array<bool, 128> kNameChars = [] {
    std::array<bool, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[size_t(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '$' || c == '#';
    return t;
}();

// The characters of a keyword or name as the parser reads them.
inline bool IsNameChar(QChar c) {
    const char16_t u = c.unicode();
    return u < 128 && kNameChars[u];
}

// A character that continues an identifier for word-boundary tests: the name
// characters and any letter or digit outside ASCII (Oracle allows them in names).
inline bool IsWordChar(QChar c) {
    const char16_t u = c.unicode();
    return u < 128 ? kNameChars[u] : c.isLetterOrNumber();
}

// The characters that end a word for the editor's word selection, and for the
// search of a name that an error message reports.
inline bool IsEditorWordDelimiter(QChar c) {
    switch (c.unicode()) {
    case ' ':
    case '(':
    case ')':
    case '%':
    case ';':
    case '.':
    case ',':
    case '+':
    case '-':
    case '<':
    case '>':
    case '{':
    case '}':
    case '[':
    case ']':
    case '"':
    case '\'':
    case '\r':
    case '\n':
    case '\t': return true;
    default: return false;
    }
}

inline bool IsLineSpace(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}

inline QChar AsciiUpper(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') ? QChar(char16_t(u - 32)) : c;
}

// Case-insensitive comparison of an ASCII keyword with the text at pos.
inline bool MatchesAt(QStringView text, qsizetype pos, QStringView upperKeyword) {
    if (pos < 0 || pos + upperKeyword.size() > text.size())
        return false;
    for (qsizetype k = 0; k < upperKeyword.size(); ++k)
        if (AsciiUpper(text[pos + k]) != upperKeyword[k])
            return false;
    return true;
}

inline bool EqualsKeyword(QStringView word, QStringView upperKeyword) {
    return word.size() == upperKeyword.size() && MatchesAt(word, 0, upperKeyword);
}

// The same for a literal keyword, with its length known at compile time. Always
// inlined: the rules test a word against long runs of keywords, and most tests
// end at the length.
template <size_t N> Q_ALWAYS_INLINE bool EqualsKeyword(QStringView word, const char16_t (&upperKeyword)[N]) {
    if (word.size() != qsizetype(N - 1))
        return false;
    for (size_t k = 0; k + 1 < N; ++k)
        if (AsciiUpper(word[k]).unicode() != upperKeyword[k])
            return false;
    return true;
}

// The lengths and first letters of a set of ASCII keywords: a word of another
// length or first letter is none of them, which most words show with one
// look-up (the rules test every word against long runs of keywords).
class KeywordShapes {
public:
    constexpr KeywordShapes(std::initializer_list<std::u16string_view> words) {
        for (std::u16string_view w : words)
            m_letters[w.size()] |= 1u << (w[0] - u'A');
    }
    bool MayBeOne(QStringView w) const {
        if (w.isEmpty() || w.size() >= qsizetype(m_letters.size()))
            return false;
        const char16_t c = char16_t(w[0].unicode() | 0x20);  // (ASCII lower case)
        return c >= u'a' && c <= u'z' && ((m_letters[size_t(w.size())] >> (c - u'a')) & 1u);
    }

private:
    std::array<quint32, 16> m_letters{};  // by length: a bit for each first letter
};

// Trims every character up to and including the blank (tab, CR, LF, control
// characters) at both ends.
inline QStringView TrimSqlView(QStringView text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b].unicode() <= ' ')
        ++b;
    while (e > b && text[e - 1].unicode() <= ' ')
        --e;
    return text.mid(b, e - b);
}

inline QString TrimSql(QStringView text) {
    return TrimSqlView(text).toString();
}

// The closing delimiter of an alternative-quoting literal q'<open> ... <close>'.
inline QChar QQuoteCloser(QChar open) {
    switch (open.unicode()) {
    case '[': return QChar(u']');
    case '{': return QChar(u'}');
    case '(': return QChar(u')');
    case '<': return QChar(u'>');
    default: return open;
    }
}

// Whether the single quote at quotePos opens an alternative-quoting literal:
// it follows q or Q (optionally after n or N) that starts a word.
inline bool IsQQuoteStart(QStringView text, qsizetype quotePos) {
    if (quotePos < 1 || quotePos + 1 >= text.size())
        return false;
    const QChar q = text[quotePos - 1];
    if (q != u'q' && q != u'Q')
        return false;
    qsizetype before = quotePos - 2;
    if (before >= 0 && (text[before] == u'n' || text[before] == u'N'))
        --before;
    if (before >= 0 && IsWordChar(text[before]))
        return false;
    const QChar open = text[quotePos + 1];
    return !(open.unicode() <= ' ');
}

// The UTF-16 units of the delimiter that opens the alternative-quoting literal
// at quotePos: 2 for a character outside the basic plane (any character but a
// blank may delimit), else 1.
inline int QQuoteDelimiterSize(QStringView text, qsizetype quotePos) {
    return text[quotePos + 1].isHighSurrogate() && quotePos + 2 < text.size() &&
                   text[quotePos + 2].isLowSurrogate()
               ? 2
               : 1;
}

// Position of the quote that ends the alternative-quoting literal opened at
// quotePos, or -1 when the text ends first.
inline qsizetype QQuoteEnd(QStringView text, qsizetype quotePos) {
    const QChar close = QQuoteCloser(text[quotePos + 1]);
    if (QQuoteDelimiterSize(text, quotePos) == 2) {
        const QChar low = text[quotePos + 2];
        for (qsizetype k = quotePos + 3; k + 2 < text.size(); ++k)
            if (text[k] == close && text[k + 1] == low && text[k + 2] == u'\'')
                return k + 2;
        return -1;
    }
    for (qsizetype k = quotePos + 2; k + 1 < text.size(); ++k)
        if (text[k] == close && text[k + 1] == u'\'')
            return k + 1;
    return -1;
}

// Length of a literal prefix (N, Q, NQ, X, U, in any case) directly before the
// quote at quotePos that starts a word, else 0.
inline int LiteralPrefixLength(QStringView text, qsizetype quotePos) {
    auto isPrefix = [](QChar c) {
        const char16_t u = AsciiUpper(c).unicode();
        return u == 'N' || u == 'Q' || u == 'X' || u == 'U';
    };
    int len = 0;
    while (len < 2 && quotePos - len - 1 >= 0 && isPrefix(text[quotePos - len - 1]))
        ++len;
    if (len == 0)
        return 0;
    if (quotePos - len - 1 >= 0 && IsWordChar(text[quotePos - len - 1]))
        return 0;
    if (len == 2) {  // only NQ is a two-letter prefix
        if (AsciiUpper(text[quotePos - 2]) != u'N' || AsciiUpper(text[quotePos - 1]) != u'Q')
            return 0;
    }
    return len;
}

// What a character of SQL text belongs to, walking the text from its start:
// code, a string literal ('..' with doubled quotes, q'[..]' in every delimiter
// form), a quoted name, or a comment. Lines may be fed one after the other
// (call LineBreak between them): literals, names and block comments go on
// over line breaks, a line comment ends there.
class SqlTextWalk {
public:
    enum class In { Code, Literal, Quoted, LineComment, BlockComment };

    // The state inside which the text of the next Step starts.
    In State() const { return m_in; }

    // Classifies text[pos] (positions must come in order, each once) and moves on.
    In Step(QStringView text, qsizetype pos) {
        const QChar c = text[pos];
        if (m_skip > 0) {  // the rest of a pair already classified
            --m_skip;
            const In was = m_pairOf;
            if (m_skip == 0) {
                if (m_endAfterPair)
                    m_in = In::Code;
                m_endAfterPair = false;
            }
            return was;
        }
        switch (m_in) {
        case In::Code:
            if (c == u'-' && pos + 1 < text.size() && text[pos + 1] == u'-') {
                m_in = In::LineComment;
            } else if (c == u'/' && pos + 1 < text.size() && text[pos + 1] == u'*') {
                m_in = In::BlockComment;
                Pair(In::BlockComment, false);
            } else if (c == u'\'') {
                m_in = In::Literal;
                m_qClose = m_qCloseLow = QChar();
                if (IsQQuoteStart(text, pos)) {
                    m_qClose = QQuoteCloser(text[pos + 1]);
                    const int size = QQuoteDelimiterSize(text, pos);
                    if (size == 2)
                        m_qCloseLow = text[pos + 2];
                    Pair(In::Literal, false, size);  // the opening delimiter is no closing one
                }
            } else if (c == u'"') {
                m_in = In::Quoted;
            } else {
                return In::Code;
            }
            return m_in;
        case In::Literal:
            if (m_qClose.isNull()) {
                if (c == u'\'') {
                    if (pos + 1 < text.size() && text[pos + 1] == u'\'')
                        Pair(In::Literal, false);  // a doubled quote
                    else
                        m_in = In::Code;
                }
            } else if (c == m_qClose) {
                if (m_qCloseLow.isNull()) {
                    if (pos + 1 < text.size() && text[pos + 1] == u'\'')
                        Pair(In::Literal, true);
                } else if (pos + 2 < text.size() && text[pos + 1] == m_qCloseLow && text[pos + 2] == u'\'') {
                    Pair(In::Literal, true, 2);
                }
            }
            return In::Literal;
        case In::Quoted:
            if (c == u'"')
                m_in = In::Code;
            return In::Quoted;
        case In::LineComment:
            if (c == u'\n')
                m_in = In::Code;
            return In::LineComment;
        case In::BlockComment:
            if (c == u'*' && pos + 1 < text.size() && text[pos + 1] == u'/')
                Pair(In::BlockComment, true);
            return In::BlockComment;
        }
        return m_in;
    }

    // Between two lines fed one by one.
    void LineBreak() {
        m_skip = 0;
        m_endAfterPair = false;
        if (m_in == In::LineComment)
            m_in = In::Code;
    }

private:
    void Pair(In of, bool endAfter, int skip = 1) {
        m_skip = skip;
        m_pairOf = of;
        m_endAfterPair = endAfter;
    }

    In m_in = In::Code;
    QChar m_qClose, m_qCloseLow;  // (the low half of a delimiter outside the basic plane)
    int m_skip = 0;
    In m_pairOf = In::Code;
    bool m_endAfterPair = false;
};

// Whether the character at pos is code (not part of a literal, a quoted name or
// a comment; the closing "/" of "*/" belongs to its comment).
inline bool IsCodeAt(QStringView text, qsizetype pos) {
    SqlTextWalk walk;
    for (qsizetype k = 0; k < pos; ++k)
        walk.Step(text, k);
    return walk.Step(text, pos) == SqlTextWalk::In::Code;
}

}  // namespace sqllex

}  // namespace qzo::sqltext
