#include "controls/memo_lexer.h"

#include "controls/memo.h"

#include <Qsci/qsciscintilla.h>

#include <cstring>

namespace qzo::controls {

TqzMemoLexer::TqzMemoLexer(QObject* parent) : QsciLexerCustom(parent) {}

QString TqzMemoLexer::description(int style) const {
    switch (style) {
    case Default: return QStringLiteral("Default");
    case Comment: return QStringLiteral("Comment");
    case BlockComment: return QStringLiteral("Bracket");
    case Str: return QStringLiteral("String");
    case Symbol: return QStringLiteral("Symbol");
    case Int: return QStringLiteral("Number");
    case Reserve: return QStringLiteral("Reserved word");
    default: return QString();
    }
}

void TqzMemoLexer::setReserveWordList(const QStringList& words) {
    m_words = words;
    m_set.clear();
    for (const QString& w : words)
        m_set.insert(w.toUtf8().toUpper());
    m_phraseMode = !words.isEmpty() && words.first().contains(QLatin1String("QZSTS"));
    if (editor())
        editor()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
}

void TqzMemoLexer::setBracketPair(const QString& left, const QString& right) {
    if (left.isEmpty() || right.isEmpty())
        return;
    m_left = left.toUtf8();
    m_right = right.toUtf8();
    if (editor())
        editor()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
}

namespace {

// The bytes of what stand at s[i].
inline bool bytesAt(const char* s, int n, int i, const QByteArray& what) {
    return i + int(what.size()) <= n && memcmp(s + i, what.constData(), size_t(what.size())) == 0;
}

inline bool isWordByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c == '#' || c >= 0x80;
}

// The line state of a line that ends inside a q-quoted literal: this base plus
// the byte that closes it (before its quote).
constexpr int kQuoteState = 0x100;

// A q-quoted literal (q'[...]', nq'<...>', Q'!...!'): the word before the quote
// is q or nq in either case, and the byte after it is the delimiter, any
// single-byte character but a blank, a tab or a line end. Returns the byte
// that closes it, or 0 when the text at i is no such literal.
inline char qQuoteClose(const char* s, int n, int wordStart, int quote) {
    const int len = quote - wordStart;
    const auto isQ = [](char ch) { return ch == 'q' || ch == 'Q'; };
    const bool word = (len == 1 && isQ(s[wordStart])) ||
                      (len == 2 && (s[wordStart] == 'n' || s[wordStart] == 'N') && isQ(s[wordStart + 1]));
    if (!word || quote + 1 >= n || s[quote] != '\'')
        return 0;
    const unsigned char d = static_cast<unsigned char>(s[quote + 1]);
    if (d == ' ' || d == '\t' || d == '\r' || d == '\n' || d >= 0x80)
        return 0;
    switch (d) {
    case '[': return ']';
    case '{': return '}';
    case '(': return ')';
    case '<': return '>';
    default: return char(d);
    }
}

inline bool isPhraseByte(unsigned char c) {
    return c == '(' || c == ')' || c == '-' || (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           (c >= 'a' && c <= 'z');
}

}  // namespace

void TqzMemoLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed || start >= end)
        return;
    using B = QsciScintillaBase;
    // Whole lines, so a phrase can see its row.
    const int firstLine = int(ed->SendScintilla(B::SCI_LINEFROMPOSITION, start));
    start = int(ed->SendScintilla(B::SCI_POSITIONFROMLINE, firstLine));
    const int lastLine = int(ed->SendScintilla(B::SCI_LINEFROMPOSITION, end - 1));
    end = int(ed->SendScintilla(B::SCI_GETLINEENDPOSITION, lastLine));
    const int length = int(ed->SendScintilla(B::SCI_GETLENGTH));
    // include the line end characters so the next styling starts on a line start
    const int lineEndAfter = lastLine + 1 < int(ed->SendScintilla(B::SCI_GETLINECOUNT))
                                 ? int(ed->SendScintilla(B::SCI_POSITIONFROMLINE, lastLine + 1))
                                 : length;
    if (lineEndAfter > end)
        end = lineEndAfter;
    if (start >= end)
        return;

    QByteArray text(end - start, '\0');
    {
        // SCI_GETTEXTRANGE writes a terminating NUL after the range
        QByteArray buf(end - start + 1, '\0');
        struct {
            struct {
                long cpMin, cpMax;
            } chrg;
            char* lpstrText;
        } tr{{start, end}, buf.data()};
        ed->SendScintilla(B::SCI_GETTEXTRANGE, 0, static_cast<void*>(&tr));
        text = QByteArray(buf.constData(), end - start);
    }

    int line = firstLine;
    int state = line > 0 ? int(ed->SendScintilla(B::SCI_GETLINESTATE, line - 1)) : 0;
    startStyling(start);
    const int n = int(text.size());
    const char* s = text.constData();
    int lineStart = 0;
    int i = 0;
    auto style = [&](int len, int st) {
        if (len > 0)
            setStyling(len, st);
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (state == 1) {  // inside the bracket pair
            int j = i;
            while (j < n && !bytesAt(s, n, j, m_right) && s[j] != '\n')
                ++j;
            if (j < n && s[j] != '\n') {
                style(j + int(m_right.size()) - i, BlockComment);
                i = j + int(m_right.size());
                state = 0;
            } else {
                style(j - i, BlockComment);
                i = j;
                if (i < n) {  // line end
                    style(1, BlockComment);
                    ed->SendScintilla(B::SCI_SETLINESTATE, ulong(line), long(1));
                    ++line;
                    ++i;
                    lineStart = i;
                }
            }
            continue;
        }
        if (state >= kQuoteState) {  // inside a q-quoted literal, up to its closing byte and quote
            const char close = char(state - kQuoteState);
            int j = i;
            while (j < n && s[j] != '\n' && !(s[j] == close && j + 1 < n && s[j + 1] == '\''))
                ++j;
            if (j < n && s[j] != '\n') {
                style(j + 2 - i, Str);
                i = j + 2;
                state = 0;
            } else {
                style(j - i, Str);
                i = j;
                if (i < n) {  // line end
                    style(1, Str);
                    ed->SendScintilla(B::SCI_SETLINESTATE, ulong(line), long(state));
                    ++line;
                    ++i;
                    lineStart = i;
                }
            }
            continue;
        }
        if (c == '\n') {
            style(1, Default);
            ed->SendScintilla(B::SCI_SETLINESTATE, ulong(line), long(0));
            ++line;
            ++i;
            lineStart = i;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            int j = i;
            while (j < n && s[j] != '\n' && s[j] != '\r')
                ++j;
            style(j - i, Comment);
            i = j;
            continue;
        }
        if (bytesAt(s, n, i, m_left)) {
            style(int(m_left.size()), BlockComment);
            i += int(m_left.size());
            state = 1;
            continue;
        }
        if (c == '\'') {
            int j = i + 1;
            while (j < n && s[j] != '\n' && s[j] != '\r') {
                if (s[j] == '\'') {
                    if (j + 1 < n && s[j + 1] == '\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            style(j - i, Str);
            i = j;
            continue;
        }
        if (isWordByte(c)) {
            int j = i;
            while (j < n && isWordByte(static_cast<unsigned char>(s[j])))
                ++j;
            if (const char close = qQuoteClose(s, n, i, j)) {
                // The prefix, the quote and the delimiter; the rest as the state above.
                style(j + 2 - i, Str);
                i = j + 2;
                state = kQuoteState + static_cast<unsigned char>(close);
                continue;
            }
            const QByteArray word(s + i, j - i);
            int st = Default;
            if (c >= '0' && c <= '9') {
                st = Int;
                for (char ch : word)
                    if (!(ch >= '0' && ch <= '9')) {
                        st = Default;
                        break;
                    }
            }
            if (st == Default && !m_set.isEmpty()) {
                if (m_phraseMode) {
                    int k = j;
                    while (k < n) {
                        const unsigned char d = static_cast<unsigned char>(s[k]);
                        if (isPhraseByte(d) ||
                            (d == ' ' && k + 1 < n && isPhraseByte(static_cast<unsigned char>(s[k + 1]))))
                            ++k;
                        else
                            break;
                    }
                    const QByteArray phrase = "QZSTS" + QByteArray(s + lineStart, k - lineStart);
                    if (m_set.contains(phrase.toUpper()))
                        st = Reserve;
                } else if (m_set.contains(word.toUpper())) {
                    st = Reserve;
                }
            }
            style(j - i, st);
            i = j;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            style(1, Default);
            ++i;
            continue;
        }
        style(1, Symbol);
        ++i;
    }
    if (line <= lastLine)
        ed->SendScintilla(B::SCI_SETLINESTATE, ulong(line), long(state));
}

}  // namespace qzo::controls
