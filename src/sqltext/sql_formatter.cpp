#include "sqltext/sql_formatter.h"

#include "sqltext/reserved_words.h"
#include "sqltext/sql_lex.h"
#include "sqltext/sqlplus_commands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qzo::sqltext {

using namespace sqllex;

namespace {

// The built-in reserved words, looked up for every word the formatter writes. The
// words are ASCII, so a small open-addressing table hashed over the upper-cased
// characters is far cheaper here than a general string set.
class ReservedTable {
public:
    ReservedTable() : m_slots(kSlots, -1) {
        const QStringList& words = BuiltInReservedWords();
        m_words.reserve(size_t(words.size()));
        for (const QString& w : words) {
            m_words.emplace_back(reinterpret_cast<const char16_t*>(w.utf16()), size_t(w.size()));
            quint32 i = hash(w) & (kSlots - 1);
            while (m_slots[i] >= 0)
                i = (i + 1) & (kSlots - 1);
            m_slots[i] = int(m_words.size() - 1);
        }
    }

    // Whether the word, compared without regard to ASCII case, is a reserved word.
    bool contains(QStringView w) const {
        if (w.isEmpty() || w.size() > 32)
            return false;  // longer than any reserved word
        quint32 i = hash(w) & (kSlots - 1);
        for (; m_slots[i] >= 0; i = (i + 1) & (kSlots - 1)) {
            const std::u16string& cand = m_words[size_t(m_slots[i])];
            if (qsizetype(cand.size()) != w.size())
                continue;
            qsizetype k = 0;
            while (k < w.size() && upper(w[k].unicode()) == cand[size_t(k)])
                ++k;
            if (k == w.size())
                return true;
        }
        return false;
    }

private:
    static constexpr quint32 kSlots = 4096;  // a power of two, over four times the word count

    static char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
    static quint32 hash(QStringView w) {
        quint32 h = 2166136261u;
        for (const QChar c : w)
            h = (h ^ upper(c.unicode())) * 16777619u;
        return h;
    }

    std::vector<std::u16string> m_words;
    std::vector<int> m_slots;
};

const ReservedTable& Reserved() {
    static const ReservedTable table;
    return table;
}

// The characters that end a word: blanks, line breaks, quotes, parentheses and
// the operator characters (a table, since the scan asks for every character).
constexpr std::array<bool, 128> kDelimiters = [] {
    std::array<bool, 128> t{};
    for (char c : {'\t', '\n', '\r', ' ', '"', '\'', '(', ')', '*', ',', '-', '/', ';', '<', '=', '>'})
        t[size_t(c)] = true;
    return t;
}();

inline bool IsDelimiter(QChar c) {
    return c.unicode() < 128 && kDelimiters[c.unicode()];
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Where the blanks that end text[0, e) begin.
template <class Text> Q_ALWAYS_INLINE qsizetype BlanksBefore(const Text& text, qsizetype e) {
    while (e > 0 && text[e - 1] == u' ')
        --e;
    return e;
}

QString AsciiCase(QStringView w, int mode) {
    QString r = w.toString();
    if (mode == 0) {
        for (QChar& c : r)
            c = AsciiUpper(c);
    } else if (mode == 1) {
        for (QChar& c : r)
            if (c.unicode() >= 'A' && c.unicode() <= 'Z')
                c = QChar(char16_t(c.unicode() + 32));
    }
    return r;
}

// Two characters that make one operator and must stay together.
bool Glues(QChar prev, QChar c) {
    const char16_t p = prev.unicode();
    switch (c.unicode()) {
    case '=': return p == '!' || p == '^' || p == '~' || p == ':' || p == '<' || p == '>';
    case '>': return p == '=' || p == '<';
    case '*': return p == '*' || p == '/';
    case '/': return p == '*';
    case '-': return p == '-';
    default: return false;
    }
}

// Every keyword the block rules and the statement rules test a word for (a
// keyword missing here would never be recognised).
constexpr KeywordShapes kBlockKeywords{u"AFTER",     u"AS",   u"BEFORE",  u"BEGIN", u"CASE",      u"CREATE",
                                       u"DECLARE",   u"ELSE", u"ELSIF",   u"END",   u"EXCEPTION", u"FOR",
                                       u"FUNCTION",  u"IF",   u"INSTEAD", u"IS",    u"LOOP",      u"PACKAGE",
                                       u"PROCEDURE", u"THEN", u"TRIGGER", u"TYPE",  u"WHEN",      u"WHILE"};
constexpr KeywordShapes kStatementKeywords{
    u"AND",    u"BY",    u"CASE",   u"DELETE", u"ELSE",  u"END",    u"FOR",    u"FROM", u"GROUP",
    u"HAVING", u"INNER", u"INSERT", u"INTO",   u"JOIN",  u"LEFT",   u"ON",     u"OR",   u"ORDER",
    u"OUTER",  u"RIGHT", u"SELECT", u"SET",    u"UNION", u"UPDATE", u"VALUES", u"WHEN", u"WHERE"};

// The words NextWordIsClauseKeyword looks for.
constexpr KeywordShapes kClauseKeywords{
    u"SELECT", u"FROM",   u"WHERE",  u"GROUP",  u"ORDER", u"HAVING", u"RIGHT", u"LEFT", u"INNER", u"OUTER",
    u"JOIN",   u"INSERT", u"VALUES", u"UPDATE", u"SET",   u"DELETE", u"UNION", u"FOR",  u"AND",   u"OR"};

enum class Kind { None, Select, Insert, Update, Delete };
enum class Clause {
    None,
    SelectList,
    SetList,
    InsertCols,
    Values,
    TableList,
    Condition,
    GroupList,
    Having,
    OrderList
};

// Indentation written at most, so that absurdly deep nesting cannot make the
// output grow with the square of the input.
constexpr int kMaxIndent = 160;

// What a PL/SQL line stands in: each construct knows the indentation of the
// line that opened it, where its END (or ELSE, EXCEPTION, ...) goes back to, so
// a construct the formatter reads wrongly cannot push the rest of the text
// sideways.
enum class FrameKind {
    Unit,      // a subprogram, package or type body after its IS or AS
    Block,     // DECLARE or BEGIN
    If,        // IF ... END IF
    Loop,      // LOOP ... END LOOP
    CaseStmt,  // a CASE statement: its branches are indented like IF's
    CaseExpr,  // a CASE expression: its END closes it wherever it stands
};
struct Frame {
    FrameKind kind;
    int base = 0;            // the indentation of the line that opened it
    bool begun = false;      // Unit, Block: BEGIN was seen
    bool exception = false;  // Unit, Block: in the EXCEPTION section
    bool branch = false;     // CaseStmt: a WHEN or ELSE was seen
    bool top = false;        // Block: a DECLARE at the top, declarations at the margin
    bool compound = false;   // Unit: the body of a compound trigger, its timing points inside
    int restore = -1;        // CaseExpr: the indentation after its END, when not its base
};

// The statement around a subquery, taken up again at the subquery's ")".
struct OuterStatement {
    int kind;
    int clause;
    int indent;
    int parenDepth;
    int caseDepth;
    bool insertParen, betweenAwait, byAwait;
};

// What the last word or delimiter outside comments was, as far as a CASE after
// it cares (a statement or an expression) and a WHEN (a handler or EXIT WHEN).
enum class Prev { Start, Semicolon, Label, StatementKeyword, Exit, Other };

// Text the formatter writes, a character or a few at a time: appends are
// inline, with none of QString's detach and capacity checks per call. The
// storage is a QString kept at its capacity, so the result is handed over
// without a copy. (What is appended never views into the buffer itself.)
class TextBuffer {
public:
    void reserve(qsizetype capacity) {
        if (capacity > m_capacity)
            Grow(capacity);
    }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QChar back() const { return QChar(m_data[m_size - 1]); }
    QChar operator[](qsizetype k) const { return QChar(m_data[k]); }
    char16_t* data() { return m_data; }
    operator QStringView() const { return QStringView(m_data, m_size); }

    void append(QChar c) {
        if (m_size == m_capacity)
            Grow(m_size + 1);
        m_data[m_size++] = c.unicode();
    }
    Q_ALWAYS_INLINE void append(QStringView t) {
        const qsizetype k = t.size();
        if (k > m_capacity - m_size)
            Grow(m_size + k);
        const char16_t* from = reinterpret_cast<const char16_t*>(t.data());
        if (k > 8) {  // (most appends are a word or a few blanks: no call)
            CopyLong(from, k);
            return;
        }
        for (qsizetype j = 0; j < k; ++j)
            m_data[m_size + j] = from[j];
        m_size += k;
    }
    // Makes room for k characters at the end and returns where they go.
    Q_ALWAYS_INLINE char16_t* extend(qsizetype k) {
        if (k > m_capacity - m_size)
            Grow(m_size + k);
        char16_t* at = m_data + m_size;
        m_size += k;
        return at;
    }
    void appendBlanks(qsizetype count) {
        if (count <= 0)
            return;
        if (count > m_capacity - m_size)
            Grow(m_size + count);
        std::fill_n(m_data + m_size, count, u' ');
        m_size += count;
    }
    void prepend(QChar c) {
        append(c);
        std::memmove(m_data + 1, m_data, size_t(m_size - 1) * sizeof(char16_t));
        m_data[0] = c.unicode();
    }
    void truncate(qsizetype size) {
        if (size < m_size)
            m_size = qMax<qsizetype>(size, 0);
    }
    void chop(qsizetype count) { truncate(m_size - count); }
    void clear() { m_size = 0; }
    qsizetype lastIndexOf(QChar c, qsizetype from = -1) const {
        return QStringView(*this).lastIndexOf(c, from);
    }

    // The text written; the buffer is empty afterwards.
    QString take() {
        m_buf.truncate(m_size);
        m_data = nullptr;
        m_size = m_capacity = 0;
        return std::move(m_buf);
    }

private:
    Q_NEVER_INLINE void CopyLong(const char16_t* from, qsizetype k) {
        std::memcpy(m_data + m_size, from, size_t(k) * sizeof(char16_t));
        m_size += k;
    }
    void Grow(qsizetype atLeast) {
        const qsizetype capacity = qMax(atLeast, 2 * m_capacity + 16);
        m_buf.truncate(m_size);  // only what is written is copied when the storage moves
        m_buf.reserve(capacity);
        m_buf.resize(capacity);
        m_data = reinterpret_cast<char16_t*>(m_buf.data());
        m_capacity = capacity;
    }

    QString m_buf;  // m_capacity characters, the first m_size of them written
    char16_t* m_data = nullptr;
    qsizetype m_size = 0, m_capacity = 0;
};

class Formatter {
public:
    Formatter(const QString& text, const SqlFormatOptions& o) : opt(o) {
        // one form of line break throughout: CR LF. A break of another form is
        // remembered, so that literals, quoted names and copied lines keep it.
        const qsizetype n0 = text.size();
        const char16_t* d = reinterpret_cast<const char16_t*>(text.constData());
        // (the searches for each break character are Qt's vectorised ones)
        std::vector<qsizetype> loneLF, loneCR;
        for (qsizetype k = text.indexOf(u'\n'); k >= 0; k = text.indexOf(u'\n', k + 1)) {
            if (k == 0 || d[k - 1] != u'\r')
                loneLF.push_back(k);
            // (whether a line ends in "-": the continuation rule's quick look)
            qsizetype b = k;
            while (b > 0 && (d[b - 1] == u'\r' || d[b - 1] == u' ' || d[b - 1] == u'\t'))
                --b;
            hyphenLineEnd = hyphenLineEnd || (b > 0 && d[b - 1] == u'-');
        }
        for (qsizetype k = text.indexOf(u'\r'); k >= 0; k = text.indexOf(u'\r', k + 1)) {
            if (k + 1 >= n0 || d[k + 1] != u'\n') {
                loneCR.push_back(k);
                hyphenLineEnd = true;  // (a lone CR ends a line too: the full look decides)
            }
        }
        qsizetype extra = 0;  // the characters the lone breaks before add
        for (size_t a = 0, b = 0; a < loneLF.size() || b < loneCR.size();) {
            const bool lf = b >= loneCR.size() || (a < loneLF.size() && loneLF[a] < loneCR[b]);
            const qsizetype k = lf ? loneLF[a++] : loneCR[b++];
            oddBreaks.push_back({k + extra++, lf ? u'\n' : u'\r'});
        }
        buf.resize(n0 + extra + 1);
        char16_t* to = reinterpret_cast<char16_t*>(buf.data());
        qsizetype from = 0;  // the input not copied yet
        for (const OddBreak& b : oddBreaks) {
            const qsizetype at = b.at - (&b - oddBreaks.data());  // its place in the input
            std::memcpy(to, d + from, size_t(at - from) * sizeof(char16_t));
            to += at - from;
            *to++ = u'\r';
            *to++ = u'\n';
            from = at + 1;
        }
        std::memcpy(to, d + from, size_t(n0 - from) * sizeof(char16_t));
        to[n0 - from] = u'\r';  // stands in for the delimiter after a last word
        n = s.size() - 1;
        // the "*/" that closes the last block comment: a comment opened after it never ends
        for (qsizetype k = n - 2; k >= 0; --k)
            if (s[k] == u'*' && s[k + 1] == u'/') {
                lastCommentClose = k;
                break;
            }
        out.reserve(n + n / 2);  // layout adds blanks and line breaks; growing a large buffer costs a copy
        DropContinuationHyphens();
    }

    QString Run();

private:
    struct OddBreak {
        qsizetype at;  // the CR of the CR LF that stands for it
        char16_t c;    // the break as it was: a lone LF or a lone CR
    };
    // The original form of the line break whose CR LF starts at p, or 0 for CR LF.
    char16_t OddBreakAt(qsizetype p) const {
        auto it = std::lower_bound(oddBreaks.begin(), oddBreaks.end(), p,
                                   [](const OddBreak& b, qsizetype v) { return b.at < v; });
        return it != oddBreaks.end() && it->at == p ? it->c : 0;
    }
    // Appends the input character at p as it was written (line breaks in their own form).
    void AppendOriginalChar(qsizetype p) {
        const QChar c = s[p];
        if (c == u'\r') {
            const char16_t odd = OddBreakAt(p);
            if (odd != 0) {
                out.append(QChar(odd));
                return;
            }
        } else if (c == u'\n' && p > 0 && s[p - 1] == u'\r' && OddBreakAt(p - 1) != 0) {
            return;  // written with its CR
        }
        out.append(c);
    }
    // Appends the input text a..b-1 as it was written.
    void AppendOriginal(qsizetype a, qsizetype b) {
        qsizetype run = a;
        for (qsizetype k = a; k < b; ++k) {
            if (s[k] != u'\r' && s[k] != u'\n')
                continue;
            out.append(QStringView(s).mid(run, k - run));
            AppendOriginalChar(k);
            run = k + 1;
        }
        out.append(QStringView(s).mid(run, b - run));
    }

    // ---- output helpers
    // After a line comment whose line break was left to what follows, the next
    // text written must begin a new line, or it would become part of the comment.
    // Blanks alone wait for that text.
    bool LeaveCommentLine(QStringView t) {
        if (!commentOpen)
            return true;
        qsizetype k = 0;
        while (k < t.size() && t[k] == u' ')
            ++k;
        if (k == t.size())
            return false;
        if (t[k] != u'\r' && t[k] != u'\n') {
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent());
        }
        commentOpen = false;
        return true;
    }
    void Put(QStringView t) {
        if (t.isEmpty() || !LeaveCommentLine(t))
            return;
        out.append(t);
        for (qsizetype k = t.size() - 1; k >= 0; --k) {
            if (t[k] == u' ')
                continue;
            lineStart = t[k] == u'\n';
            break;
        }
    }
    void Put(QChar c) { Put(QStringView(&c, 1)); }
    void PutBlanks(int count) {
        if (commentOpen)
            return;
        static const QString blanks(kMaxIndent + 16, u' ');
        count = qMin(count, kMaxIndent + 16);
        if (count > 0)
            out.append(QStringView(blanks).left(count));
    }
    Q_ALWAYS_INLINE void TrimTrailingBlanks() { out.truncate(BlanksBefore(out, out.size())); }
    void LineBreak() {
        commentOpen = false;
        slashBreakDue = false;
        TrimTrailingBlanks();
        // A "/" left alone on its line would end the unit at the next formatting:
        // what follows it in the input stays on its line.
        if (OutEndsWithLoneSlash()) {
            out.append(u' ');
            lineStart = false;
            return;
        }
        out.append(u"\r\n");
        layoutBreakEnd = out.size();
        lineStart = true;
        indentWritten = false;
    }
    // A "/" that is no "/" line must not come out alone on a line, or the next
    // formatting would take it for one: when the layout broke the line before
    // it and nothing follows it on its input line, it goes back on the line before
    // (true when it did).
    bool KeepSlashOffItsOwnLine(qsizetype i) {
        if (commentOpen || !RestOfLineEmpty(i + 1))
            return false;
        const qsizetype b = BlanksBefore(out, out.size());
        if (b == 0 || out[b - 1] != u'\n')
            return false;
        qsizetype e = b - 1;
        if (e > 0 && out[e - 1] == u'\r')
            --e;
        const qsizetype lineFrom = out.lastIndexOf(u'\n', e - 1) + 1;
        if (e == lineFrom || LineMayEndInComment(QStringView(out).mid(lineFrom, e - lineFrom)))
            return false;  // (a line comment would take it in)
        out.truncate(e);
        TrimTrailingBlanks();
        out.append(u' ');
        lineStart = false;
        indentWritten = false;
        return true;
    }
    // The same for a "/" that starts the pending text, on the line the layout
    // just began after a comma or a connector: it is written to the pending
    // text, and so is the line break that keeps the text after it on the next
    // line, where a second formatting finds it.
    Q_NEVER_INLINE void PendingSlash(qsizetype i, bool setList) {
        const bool pulledBack = pending.isEmpty() && !IsSlashLine(i) && KeepSlashOffItsOwnLine(i);
        PendingDelimiter(i, setList);
        if (pulledBack)
            KeepLineBreakAfterSlash(i, true);
    }
    // After a "/" brought back behind the line before: the text after it keeps
    // the input's line break, as it would be broken there when formatted again
    // (a clause keyword starts a line of its own; one that does not act here,
    // as INSERT without INTO, gets the line break when it is written).
    Q_NEVER_INLINE void KeepLineBreakAfterSlash(qsizetype i, bool toPending) {
        const qsizetype next = SkipSpace(i + 1);
        if (next >= n || CommentStartsAt(next))
            return;
        if (!NextWordIsClauseKeyword(i + 1) || ConnectorGoesOnTheLine(i + 1))
            BreakAfterSlash(toPending);
        else
            slashBreakDue = true;
    }
    void BreakAfterSlash(bool toPending) {
        if (toPending) {
            pending.append(u"\r\n");
            pending.appendBlanks(qMax(0, indent) + ContIndent() + (opt.CommaPos == 0 ? 1 : 0));
        } else {
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent() + (opt.CommaPos == 0 ? 1 : 0));
        }
    }
    // The next word is an AND or OR that the layout writes on the line it
    // stands on, not at the start of a line of its own.
    bool ConnectorGoesOnTheLine(qsizetype p) {
        return (opt.AndPos == 1 || opt.ItemReturn == 1 || parenDepth > 0) &&
               (NextWordIs(p, u"AND") || NextWordIs(p, u"OR"));
    }
    // The pending text ends in a "/" that nothing but blanks stands before on
    // its line (in the pending text or the output before it).
    bool PendingEndsInLoneSlash() const {
        const qsizetype e = BlanksBefore(pending, pending.size());
        if (e == 0 || pending[e - 1] != u'/')
            return false;
        if (const qsizetype b = BlanksBefore(pending, e - 1); b > 0)
            return pending[b - 1] == u'\n';
        const qsizetype b = BlanksBefore(out, out.size());
        return b == 0 || out[b - 1] == u'\n';
    }
    // Whether a line of the output may end in a line comment: one outside
    // literals and quoted names ("'--'" is none), or the line ends inside a
    // literal, quoted name or comment and there is no telling.
    static bool LineMayEndInComment(QStringView line) {
        if (!line.contains(u"--"))
            return false;
        SqlTextWalk walk;
        for (qsizetype k = 0; k < line.size(); ++k)
            if (walk.Step(line, k) == SqlTextWalk::In::LineComment)
                return true;
        return walk.State() != SqlTextWalk::In::Code;
    }
    void LineBreakIfNeeded() {
        if (!lineStart)
            LineBreak();
    }
    void WriteIndent() {
        if (kind == Kind::None && header && paramColumn >= 0 && parenDepth > headerParen) {
            // inside a subprogram header's parameter list: under the first parameter
            PutBlanks(qMin(paramColumn, kMaxIndent));
            indentWritten = true;
            indentEnd = out.size();
            return;
        }
        PutBlanks(qMin(indent, kMaxIndent));
        indentWritten = true;
        indentEnd = out.size();
    }
    QString Kw(QStringView w) const { return AsciiCase(w, opt.ReserveTrans); }
    // Two keywords the layout writes as one (GROUP BY, INSERT INTO): with the
    // keyword case left unchanged, both as the user spelled them (the second
    // is the next word after position i).
    QStringView KeywordPair(QStringView first, QStringView upperPair, qsizetype i) {
        if (opt.ReserveTrans != 2)
            return upperPair;
        pairText = first.toString();
        pairText += u' ';
        pairText += NextWord(i).left(upperPair.size() - first.size() - 1);
        return pairText;
    }
    bool IsReserved(QStringView w) { return Reserved().contains(w); }
    // Conditional compilation words ($IF, $$name) keep their case.
    int CaseMode(QStringView w) {
        if (!w.isEmpty() && w[0] == u'$')
            return 2;
        if (opt.ReserveTrans == opt.ItemTrans)
            return opt.ItemTrans;  // (no need to know whether it is reserved)
        return IsReserved(w) ? opt.ReserveTrans : opt.ItemTrans;
    }
    QString WordCase(QStringView w) { return AsciiCase(w, CaseMode(w)); }
    // Appends the word in word case to a text, with no copy of its own.
    void AppendWordCase(TextBuffer& to, QStringView w) { AppendCased(to, w, CaseMode(w)); }
    // Writes a keyword in keyword case, with no copy of its own.
    void PutKw(QStringView w) {
        if (w.isEmpty() || !LeaveCommentLine(w))
            return;
        AppendCased(out, w, opt.ReserveTrans);
        lineStart = false;
    }
    static void AppendCased(TextBuffer& to, QStringView w, int mode) {
        if (mode != 0 && mode != 1) {
            to.append(w);
            return;
        }
        // one pass, no branch per character: the case is changed as it is copied
        const char16_t* from = reinterpret_cast<const char16_t*>(w.data());
        char16_t* d = to.extend(w.size());
        const char16_t first = mode == 0 ? u'a' : u'A';
        const int step = mode == 0 ? -32 : 32;
        for (qsizetype k = 0; k < w.size(); ++k) {
            const char16_t c = from[k];
            d[k] = char16_t(c + (char16_t(c - first) < 26 ? step : 0));
        }
    }
    // Appends the word in word case straight to the output.
    void PutWordCase(QStringView w) {
        if (!LeaveCommentLine(w))
            return;
        AppendWordCase(out, w);
        if (!w.isEmpty())
            lineStart = false;
    }
    // Writes the keyword in its six-character column (right-aligned, or left with
    // ReservePos 1; GROUP BY and ORDER BY stand one blank in), then one blank.
    // With recase the keyword is written in keyword case.
    void PutKeywordColumn(QStringView kw, bool recase) {
        TextBuffer& r = scratch;
        r.clear();
        const int mode = recase ? opt.ReserveTrans : 2;
        if ((clause == Clause::GroupList || clause == Clause::OrderList) && opt.ReservePos == 0) {
            r.append(u' ');
            AppendCased(r, kw, mode);
        } else if (kw.size() < 6) {
            if (opt.ReservePos == 0) {
                r.appendBlanks(6 - kw.size());
                AppendCased(r, kw, mode);
            } else {
                AppendCased(r, kw, mode);
                r.appendBlanks(6 - kw.size());
            }
        } else {
            AppendCased(r, kw, mode);
        }
        if (!TrimSqlView(kw).isEmpty())
            r.append(u' ');
        Put(QStringView(r));
    }
    int ContIndent() const { return ContIndent(clause); }
    int ContIndent(Clause c) const {
        const int comma = opt.CommaPos == 1 ? 1 : 0;
        switch (c) {
        case Clause::SelectList:
        case Clause::SetList:
        case Clause::TableList: return 6 + comma;
        case Clause::Condition:
        case Clause::Having: return 6 + ((opt.CommaPos == 1 || opt.AndPos == 1) ? 1 : 0);
        case Clause::InsertCols:
        case Clause::Values: return 7 + comma;
        case Clause::GroupList:
        case Clause::OrderList: return 8 + comma + (opt.ReservePos == 0 ? 1 : 0);
        default: return comma;
        }
    }
    void WritePending() {
        if (!pending.isEmpty())
            FlushPending();
    }
    Q_NEVER_INLINE void FlushPending() {
        // two words never join (as a BETWEEN's AND collected first after a table,
        // or a name after INNER): what the scan reads as one word is one, a "."
        // or a character outside ASCII as much as a letter
        // (after a line comment the text goes on the next line anyway)
        if (!IsDelimiter(pending[0]) && !out.isEmpty() && !IsDelimiter(out.back()) && !commentOpen)
            pending.prepend(u' ');
        Put(pending);
        pending.clear();
    }
    void NewLine(QStringView kw, bool ifNeeded) {
        WritePending();
        // (never an empty line: a line break was written already, by the layout
        // or, in block mode, by the input)
        (void)ifNeeded;
        if (!lineStart)
            LineBreak();
        else if (OutEndsWith(u' '))
            TrimTrailingBlanks();  // a continuation indent written before the keyword was known
        lineStart = false;
        indentWritten = false;
        WriteIndent();
        PutKeywordColumn(kw, true);
        keywordColumnEnd = out.size();
    }
    bool OutEndsWith(char16_t c) const { return !out.isEmpty() && out.back() == c; }
    // Whether the output's last line holds a "/" and blanks before it alone.
    bool OutEndsWithLoneSlash() const {
        if (!OutEndsWith(u'/'))
            return false;
        const qsizetype b = BlanksBefore(out, out.size() - 1);
        return b == 0 || out[b - 1] == u'\n';
    }
    // The output ends in a blank that stays before what is written next (not
    // one that ends a line comment, whose line the next text leaves).
    bool OutEndsWithBlank() const { return OutEndsWith(u' ') && !commentOpen; }
    // The output without trailing white space ends with this word.
    // (Pending condition text counts as written.)
    bool OutEndsWithWord(QStringView upperWord) const {
        const TextBuffer& o = pending.isEmpty() ? out : pending;
        qsizetype e = o.size();
        while (e > 0 && o[e - 1].unicode() <= ' ')
            --e;
        const qsizetype b = e - upperWord.size();
        if (b < 0 || !MatchesAt(o, b, upperWord))
            return false;
        // (any character outside ASCII continues a name: "😀END" is no END)
        return b == 0 || !(IsNameChar(o[b - 1]) || o[b - 1].unicode() >= 128);
    }

    // ---- look-ahead
    qsizetype SkipSpace(qsizetype p) {  // blanks, tabs and line breaks
        if (p >= spaceFrom && p <= spaceTo)
            return spaceTo;
        qsizetype j = p;
        while (j < n && IsLineSpace(s[j]))
            ++j;
        spaceFrom = p;
        spaceTo = j;
        return j;
    }
    qsizetype SkipBlanks(qsizetype p) {  // blanks and tabs only
        if (p >= blankFrom && p <= blankTo)
            return blankTo;
        qsizetype j = p;
        while (j < n && IsBlank(s[j]))
            ++j;
        blankFrom = p;
        blankTo = j;
        return j;
    }
    void InvalidateLookAhead() { spaceFrom = spaceTo = blankFrom = blankTo = -1; }
    // The start of the next word (up to the next blank or line break), at most 10 characters.
    QStringView NextWord(qsizetype p) {
        const qsizetype j = SkipSpace(p);
        qsizetype e = j;
        while (e < n && e - j < 10 && !IsLineSpace(s[e]))
            ++e;
        return QStringView(s).mid(j, e - j);
    }
    // The next word is the keyword, ended where the scan will end it ("into-" is
    // INTO and a minus, "into+x" one word), so the rule and the word it meets agree.
    bool NextWordIs(qsizetype p, QStringView upper) {
        const QStringView next = NextWord(p);
        return next.size() >= upper.size() && MatchesAt(next, 0, upper) &&
               (next.size() == upper.size() || IsDelimiter(next[upper.size()]));
    }
    bool NextWordIsClauseKeyword(qsizetype p) {
        const QStringView w = NextWord(p);
        if (w.isEmpty())
            return false;
        if (clause == Clause::InsertCols && w.startsWith(u'('))
            return true;  // (however long the word)
        // (the keyword as the word it is: "or)" starts with one too)
        qsizetype e = 0;
        while (e < w.size() && !IsDelimiter(w[e]))
            ++e;
        if (e > 6 || !kClauseKeywords.MayBeOne(w.first(e)))
            return false;
        static const QStringView words[] = {u"SELECT", u"FROM",   u"WHERE",  u"GROUP",  u"ORDER",
                                            u"HAVING", u"RIGHT",  u"LEFT",   u"INNER",  u"OUTER",
                                            u"JOIN",   u"INSERT", u"VALUES", u"UPDATE", u"SET",
                                            u"DELETE", u"UNION",  u"FOR",    u"AND",    u"OR"};
        for (QStringView k : words)
            if (EqualsKeyword(w.first(e), k))
                return !(k == u"UNION" && OutEndsWithWord(u"MULTISET"));
        return clause == Clause::InsertCols && w.startsWith(u'(');
    }
    bool NextStartsWithComma(qsizetype p) {
        const qsizetype j = SkipSpace(p);
        return j < n && s[j] == u',';
    }
    bool RestOfLineEmpty(qsizetype p) {
        const qsizetype j = SkipBlanks(p);
        return j >= n || s[j] == u'\r' || s[j] == u'\n';
    }
    // Whether the output line ends before p: the input's line ends there, or
    // what follows on it is a word that block mode starts a line with (rather
    // more such words than a rule breaks before in every case: a second
    // formatting finds them after the line break, and must read it the same).
    Q_NEVER_INLINE bool LineEndsBefore(qsizetype p) {
        if (RestOfLineEmpty(p))
            return true;
        const QStringView w = NameAt(SkipBlanks(p));
        for (QStringView k :
             {u"BEGIN", u"CREATE", u"DECLARE", u"DELETE", u"ELSE", u"ELSIF", u"END", u"EXCEPTION", u"IF",
              u"INSERT", u"IS", u"LOOP", u"SELECT", u"UNION", u"UPDATE", u"WHEN", u"WHERE"})
            if (EqualsKeyword(w, k))
                return true;
        return false;
    }
    // Past the blanks at p and the line break after them.
    qsizetype PastLineBreak(qsizetype p) {
        qsizetype after = SkipBlanks(p);
        if (after < n && s[after] == u'\r')
            ++after;
        if (after < n && s[after] == u'\n')
            ++after;
        return after;
    }
    bool CommentStartsAt(qsizetype j) const {
        return j + 1 < n && ((s[j] == u'-' && s[j + 1] == u'-') || (s[j] == u'/' && s[j + 1] == u'*'));
    }
    // A block comment starts at j and no "*/" closes it.
    bool UnterminatedCommentAt(qsizetype j) const {
        return j + 1 < n && s[j] == u'/' && s[j + 1] == u'*' && lastCommentClose <= j + 1;
    }
    // The name characters from p on.
    QStringView NameAt(qsizetype p) const {
        qsizetype e = p;
        while (e < n && IsNameChar(s[e]))
            ++e;
        return QStringView(s).mid(p, e - p);
    }
    bool IsPlusLine(qsizetype q) const;
    qsizetype CopyPlusLines(qsizetype p);
    qsizetype DirectiveEnd(qsizetype q, qsizetype e) const;
    void Directive(qsizetype q, qsizetype e);
    bool CreatesPlsqlUnit(qsizetype i, QStringView* unitKind = nullptr);
    bool CreatesTable(qsizetype i);
    bool OpensOpaqueText(QStringView w);
    void DropContinuationHyphens();
    void DotLine(qsizetype i);
    qsizetype CopyOpaqueText();
    // A "/" alone on its line (blanks around it allowed, as the SQL window reads it).
    bool IsSlashLine(qsizetype i) const { return s[i] == u'/' && SlashAloneOnItsLine(i); }
    bool SlashAloneOnItsLine(qsizetype i) const {
        qsizetype b = i - 1;
        while (b >= 0 && IsBlank(s[b]))
            --b;
        if (b >= 0 && s[b] != u'\n')
            return false;  // (the text's first line is a line too: the layout drops empty lines before it)
        qsizetype e = i + 1;
        while (e < n && IsBlank(s[e]))
            ++e;
        return e >= n || s[e] == u'\r';
    }

    // ---- the rules
    // (one test of the four flags, not four branches: it is asked at every delimiter)
    bool PassThrough() const { return blockComment | lineComment | literal | quoted; }
    qsizetype Delimiter(qsizetype i, qsizetype wordStart);
    qsizetype WordAndDelimiter(qsizetype i, qsizetype wordStart);
    qsizetype GluedPieces(qsizetype i, qsizetype wordStart);
    qsizetype CopyCommentBody(qsizetype i);
    void NoteWord(QStringView w);
    void NoteDelimiter(qsizetype i);
    void NoteSemicolon();
    void PutOriginal(qsizetype a, qsizetype b) {
        if (!LeaveCommentLine(QStringView(s).mid(a, b - a)))
            return;
        AppendOriginal(a, b);
        if (b > a)
            lineStart = false;
    }
    // ---- PL/SQL structure
    Frame* Top() { return frames.empty() ? nullptr : &frames.back(); }
    bool TopIs(FrameKind k) const { return !frames.empty() && frames.back().kind == k; }
    // The innermost subprogram or block, or -1.
    qsizetype BlockFrame() const {
        for (qsizetype k = qsizetype(frames.size()) - 1; k >= 0; --k)
            if (frames[size_t(k)].kind == FrameKind::Unit || frames[size_t(k)].kind == FrameKind::Block)
                return k;
        return -1;
    }
    // The innermost frame of this kind inside the innermost block, or -1.
    qsizetype OpenFrame(FrameKind kind) const {
        for (qsizetype k = qsizetype(frames.size()) - 1; k >= 0; --k) {
            const FrameKind f = frames[size_t(k)].kind;
            if (f == kind)
                return k;
            if (f == FrameKind::Unit || f == FrameKind::Block)
                return -1;
        }
        return -1;
    }
    // Closes the frame at k and every frame above it; returns the closed one.
    Frame CloseFrame(qsizetype k) {
        const Frame f = frames[size_t(k)];
        frames.resize(size_t(k));
        return f;
    }
    // At a ";": a CASE expression cannot go on past it.
    void CloseCaseExpressions() {
        while (TopIs(FrameKind::CaseExpr)) {
            indent = frames.back().restore >= 0 ? frames.back().restore : frames.back().base;
            frames.pop_back();
        }
        if (continuedAfterCase >= 0) {
            indent = continuedAfterCase;
            continuedAfterCase = -1;
        }
    }
    void ResetBlocks() {
        unitHead = javaUnit = triggerHead = false;
        indent = 0;
        frames.clear();
        directives.clear();
        continuedAfterCase = -1;
        parenDepth = 0;
        header = false;
        forSeen = whileSeen = false;
    }
    qsizetype OutColumn() const {
        const qsizetype nl = out.lastIndexOf(u'\n');
        return out.size() - (nl + 1);
    }
    void BlockWord(QStringView w, bool verbatim);
    void PassThroughDelimiter(qsizetype i, QStringView w);
    bool BlockKeyword(qsizetype i, QStringView w);
    bool StatementWord(qsizetype i, QStringView w);
    void BlockText(qsizetype i, QStringView w, bool wordDone);
    void ItemWord(QStringView w);
    qsizetype ItemDelimiter(qsizetype i);
    void PendingDelimiter(qsizetype i, bool setList);
    void AndOr(qsizetype& i, QStringView w);
    qsizetype CopyComment(qsizetype j, bool& copied, const QString& pendingAndOr = QString());
    qsizetype CopyCommentAfter(qsizetype i, bool& copied, const QString& pendingAndOr = QString()) {
        const qsizetype j = SkipBlanks(i + 1);
        if (!CommentStartsAt(j) || UnterminatedCommentAt(j)) {
            copied = false;
            return i;
        }
        // The blanks stand between the AND or OR and its comment; the keyword
        // goes behind the comment, which then stands one blank after the text
        // before it, as any comment that follows text does.
        if (pendingAndOr.isEmpty()) {
            Put(QStringView(s).mid(i + 1, j - i - 1));
        } else if (commentOpen) {
            // after a line comment: on the next line, as a comment that follows one
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent(commentClause) + (opt.CommaPos == 0 ? 1 : 0));
        } else if (!lineStart && !OutEndsWith(u' ')) {
            Put(u' ');
        }
        return CopyComment(j, copied, pendingAndOr);
    }
    // Writes an AND or OR on a line of its own, with nothing after it yet: while
    // nothing follows, it is a bare connector, and with the ones right before it
    // one run that a comment after the next connector goes before.
    Q_NEVER_INLINE void PutConnectorLine(const QString& kw, bool afterLineComment) {
        const bool run = bareConnectorEnd == out.size();
        const qsizetype written = out.size();
        TrimTrailingBlanks();  // (as the line break does: its CR LF is what goes)
        if (!run) {
            bareConnectorFrom = out.size();
            bareConnectorBlanks = written - out.size();
            bareConnectorClause = commentClause;
            bareConnectorAfterComment = afterLineComment;
        }
        LineBreak();
        WriteIndent();
        PutKeywordColumn(kw, false);
        bareConnectorEnd = out.size();
    }
    // After comments moved before a connector: the connector, or the run of
    // bare connectors they were moved before, as it was written.
    Q_NEVER_INLINE void PutMovedConnectors(const QString& kw, bool afterLineComment) {
        if (movedConnectors.isEmpty()) {
            PutConnectorLine(kw, afterLineComment);
            return;
        }
        const qsizetype written = out.size();
        TrimTrailingBlanks();
        bareConnectorAfterComment = afterLineComment;
        commentOpen = false;  // (the run starts with its line break)
        bareConnectorFrom = out.size();
        bareConnectorBlanks = written - out.size();
        bareConnectorClause = commentClause;
        out.append(movedConnectors);
        movedConnectors.clear();
        lineStart = false;
        indentWritten = true;
        indentEnd = -1;
        bareConnectorEnd = out.size();
    }
    void AfterDelimiter(qsizetype i);
    void EndStatement() {
        kind = Kind::None;
        lineStart = false;
        indentWritten = false;
        caseDepth = 0;
        parenDepth = 0;
        joinRun = false;
        if (!subqueries.empty()) {  // (a statement that ended inside a subquery)
            indent = subqueries.front().indent;
            subqueries.clear();
        }
    }
    void PlaceListComma(qsizetype& i);
    bool CommentFollowsColumnsParen(qsizetype i);

    const SqlFormatOptions& opt;
    QString buf;             // the input with CR LF line breaks
    const QString& s = buf;  // read through this: a read of buf would check for a detach
    qsizetype n = 0;
    TextBuffer out;
    TextBuffer pending;
    TextBuffer scratch;  // a keyword column being put together
    int indent = 0;
    qsizetype indentEnd = -1;
    qsizetype keywordColumnEnd = -1;  // the output's size after the last keyword column
    Kind kind = Kind::None;
    Clause clause = Clause::None;
    bool lineStart = true;
    bool indentWritten = false;
    bool blockComment = false, lineComment = false, literal = false, quoted = false;
    qsizetype blockCommentStar = -1;  // the "*" that opened the block comment
    qsizetype blockCommentEnd = -1;   // the "/" that closed the last one
    QChar qClose;                     // closing delimiter of an alternative-quoting literal
    QChar qCloseLow;                  // (its low half, for one outside the basic plane)
    QString pairText;                 // GROUP BY or INSERT INTO as the user spelled them
    qsizetype qOpen = -1;
    int parenDepth = 0;
    bool insertInto = false;  // the INTO after INSERT is still to come
    bool insertParen = false, joinRun = false, betweenAwait = false, byAwait = false;
    int caseDepth = 0;
    bool forSeen = false, whileSeen = false;
    std::vector<Frame> frames;
    bool header = false;   // a subprogram or package header waits for its IS or AS
    int headerBase = 0;    // the indentation of the header's line
    int headerParen = 0;   // the parenthesis depth at the header
    int paramColumn = -1;  // the column after the header's "(", or -1
    std::vector<OuterStatement> subqueries;
    bool glued = false;  // the word continues the one before it without a delimiter
    Prev prev = Prev::Start;
    QChar prevChar;                  // the last character of code before the current word
    bool skipLeadingBlanks = false;  // after a re-indented line break inside a comment
    bool commentOpen = false;        // the output's last line ends in a line comment
    qsizetype layoutBreakEnd = -1;   // where the output ended after the layout's last line break
    qsizetype suppressed = -1;       // an input ";" already written
    bool slashBreakDue = false;      // the line break after a "/" brought back waits for the next word
    qsizetype spaceFrom = -1, spaceTo = -1, blankFrom = -1, blankTo = -1;
    std::vector<OddBreak> oddBreaks;
    bool hyphenLineEnd = false;       // a line of the input may end in "-"
    qsizetype lastCommentClose = -1;  // the "*" of the last "*/" of the input
    // The last AND or OR written on a line of its own: where its line break
    // began and where the keyword ended in the output.
    // (several in a row are one run, its text taken up again behind the comments)
    QString movedConnectors;
    qsizetype bareConnectorFrom = -1, bareConnectorEnd = -1;
    qsizetype bareConnectorBlanks = 0;       // the blanks before the run that its line break took
    bool bareConnectorAfterComment = false;  // the run follows a line comment on its line
    // The clause of the text before the AND or OR being placed (the connector
    // may start the condition; None when no rule noted it, the condition's own),
    // before the last bare connector, and the one that the comments moved
    // before a connector stand in.
    Clause connectorClause = Clause::None, bareConnectorClause = Clause::None, commentClause = Clause::None;
    qsizetype verbatimFrom = -1;  // the rest of the input from here is copied as it stands
    bool plsqlUnit = false;       // inside a PL/SQL unit, up to its "/" line
    bool javaUnit = false;        // that unit is a CREATE JAVA
    bool unitHead = false;        // the unit's header is read: no IS, AS or ";" yet
    bool triggerHead = false;     // a trigger's header: its INSERT, UPDATE and DELETE are events
    qsizetype opaqueFrom = -1;    // text no rule knows starts here and runs up to the "/" line
    struct OpenDirective {
        std::vector<Frame> frames;  // the blocks open at its $IF
        int indent;
        bool branches;  // $IF (a $ERROR has none)
    };
    std::vector<OpenDirective> directives;
    int continuedAfterCase = -1;  // the statement's indentation, back at its ";"
    bool createTable = false;     // a CREATE TABLE (or other DDL with a column list) is read
    int ddlParen = 0;             // the parentheses open in that DDL statement
    int groupParenColumn = -1;    // GROUP BY: the column after its list's first "("
};

QString Formatter::Run() {
    qsizetype wordStart = CopyPlusLines(0);
    qsizetype i = wordStart;
    while (i < n) {
        {
            // the characters of a word, in a tight loop over the text (the
            // buffer is never resized while the scan runs)
            const char16_t* d = reinterpret_cast<const char16_t*>(s.constData());
            while (i < n && !(d[i] < 128 && kDelimiters[d[i]]))
                ++i;
            if (i >= n)
                break;
        }
        const QChar c = s[i];
        if (c == u'\t' && !PassThrough())
            buf[i] = u' ';  // a tab inside a literal, quoted name or comment is part of it
        const char16_t blank = s[i].unicode();
        if ((blank == u' ' || blank == u'\r' || blank == u'\n') && i == wordStart && !PassThrough()) {
            // a blank or line break right after a delimiter (an indentation,
            // "a := b", an empty line): no word to place and no state of the
            // scan to change, only whether and how it is written
            skipLeadingBlanks = false;
            glued = false;
            if (kind == Kind::None) {
                BlockText(i, QStringView(), true);
                ++i;
            } else {
                i = ItemDelimiter(i);
            }
            wordStart = i;
            if (blank == u'\n' && i < n)
                wordStart = i = CopyPlusLines(i);
            continue;
        }
        const qsizetype next = Delimiter(i, wordStart);
        wordStart = i = next;
        if (opaqueFrom >= 0) {
            wordStart = i = CopyOpaqueText();
            if (i >= n)
                return out.take();
            continue;
        }
        if (verbatimFrom >= 0) {
            // a block comment that never ends: what follows is no SQL to lay out
            WritePending();
            AppendOriginal(verbatimFrom, n);
            return out.take();
        }
        if (i > 0 && i < n && s[i - 1] == u'\n')
            wordStart = i = CopyPlusLines(i);
    }
    if (wordStart < n)  // a last word: its delimiter is the CR after the text
        Delimiter(n, wordStart);
    WritePending();
    if (!literal && !quoted && !blockComment && !lineComment)
        TrimTrailingBlanks();  // blanks at the very end belong to nothing
    return out.take();
}

// Characters that make operators but are read as part of a word ("||", "+"):
// a keyword glued to them ("end||'x'", "'a'||case") is still a keyword.
bool IsGlueOperator(QChar c) {
    return c == u'|' || c == u'+';
}

qsizetype Formatter::Delimiter(qsizetype i, qsizetype wordStart) {
    const bool wasPass = PassThrough();
    if (!wasPass && i - wordStart > 1)
        wordStart = GluedPieces(i, wordStart);
    const qsizetype next = WordAndDelimiter(i, wordStart);
    glued = false;
    if (wasPass)
        return next;
    if (i > wordStart)
        NoteWord(QStringView(s).mid(wordStart, i - wordStart));
    if (blockComment && blockCommentStar == i)
        return CopyCommentBody(i);
    if (lineComment && i > 0 && s[i - 1] == u'-' && s[i] == u'-')
        return CopyCommentBody(i);
    if (next == i + 1 && !PassThrough())
        NoteDelimiter(i);
    return next;
}

// Comments pass through byte for byte: the rest of one that just opened at i
// (its "/*" or "--" is written) is copied as it stands. A line comment stops
// before its line break, which the layout writes.
qsizetype Formatter::CopyCommentBody(qsizetype i) {
    WritePending();
    qsizetype e;
    if (lineComment) {
        e = i + 1;
        while (e < n && s[e] != u'\r')
            ++e;
        PutOriginal(i + 1, e);
        return e;
    }
    e = i + 1;
    while (e + 1 < n && !(s[e] == u'*' && s[e + 1] == u'/'))
        ++e;
    if (e + 1 >= n)
        return i + 1;  // never closed: Run copies the rest
    PutOriginal(i + 1, e + 2);
    blockComment = false;
    blockCommentEnd = e + 1;
    return e + 2;
}

// A word with "||" or "+" inside: every piece but the last is placed on its
// own, glued to the next; returns where the last piece starts.
qsizetype Formatter::GluedPieces(qsizetype i, qsizetype wordStart) {
    qsizetype k = wordStart;
    for (;;) {
        const bool op = IsGlueOperator(s[k]);
        qsizetype e = k + 1;
        while (e < i && IsGlueOperator(s[e]) == op)
            ++e;
        if (e >= i)
            return k;
        const QStringView w = QStringView(s).mid(k, e - k);
        bool done = false;
        if (kind == Kind::None) {
            if (TopIs(FrameKind::CaseExpr) && EqualsKeyword(w, u"END"))
                done = BlockKeyword(e, w);
            if (!done)
                BlockWord(w, false);
        } else {
            // (what the statement rules do for a word that is none of their
            // keywords: "LEFT +OUTER" is no join, as "LEFT + OUTER" is none)
            joinRun = false;
            insertInto = false;
            if (caseDepth > 0 && EqualsKeyword(w, u"END"))
                StatementWord(e, w);
            if ((clause == Clause::Condition || clause == Clause::Having) &&
                (EqualsKeyword(w, u"AND") || EqualsKeyword(w, u"OR"))) {
                // glued to an operator it joins no conditions: it stays a word
                if (!glued && !pending.isEmpty() && pending.back() != u' ' && pending.back() != u'(')
                    pending.append(u' ');
                AppendWordCase(pending, w);
            } else {
                ItemWord(w);
            }
        }
        NoteWord(w);
        glued = true;
        k = e;
    }
}

void Formatter::NoteWord(QStringView w) {
    prevChar = w.back();
    prev = Prev::Other;
    switch (w.size()) {
    case 4:
        if (EqualsKeyword(w, u"THEN") || EqualsKeyword(w, u"ELSE") || EqualsKeyword(w, u"LOOP"))
            prev = Prev::StatementKeyword;
        else if (EqualsKeyword(w, u"EXIT"))
            prev = Prev::Exit;
        break;
    case 5:
        if (EqualsKeyword(w, u"BEGIN"))
            prev = Prev::StatementKeyword;
        break;
    case 7:
        if (EqualsKeyword(w, u"DECLARE"))
            prev = Prev::StatementKeyword;
        break;
    case 8:
        if (EqualsKeyword(w, u"CONTINUE"))
            prev = Prev::Exit;
        break;
    case 9:
        if (EqualsKeyword(w, u"EXCEPTION"))
            prev = Prev::StatementKeyword;
        break;
    default: break;
    }
}

void Formatter::NoteSemicolon() {
    prev = Prev::Semicolon;
    unitHead = triggerHead = false;
    forSeen = whileSeen = false;
    if (kind == Kind::None) {
        CloseCaseExpressions();
        header = false;  // a declaration without a body ("PROCEDURE p;")
    }
}

void Formatter::NoteDelimiter(qsizetype i) {
    const QChar c = s[i];
    if (IsLineSpace(c) || CommentStartsAt(i))
        return;
    prevChar = c;
    if (IsSlashLine(i)) {
        prev = Prev::Start;  // the next unit starts
        return;
    }
    if (c == u';') {
        NoteSemicolon();
    } else if (c == u'>' && i > 0 && s[i - 1] == u'>') {
        prev = Prev::Label;
    } else {
        prev = Prev::Other;
    }
}

qsizetype Formatter::WordAndDelimiter(qsizetype i, qsizetype wordStart) {
    const QStringView w = QStringView(s).mid(wordStart, i - wordStart);
    if (PassThrough()) {
        PassThroughDelimiter(i, w);
        AfterDelimiter(i);
        return i + 1;
    }
    skipLeadingBlanks = false;
    if (w.size() == 1 && w[0] == u'.' && SlashAloneOnItsLine(wordStart)) {
        DotLine(i);
        AfterDelimiter(i);
        return i + 1;
    }
    if (unitHead && kind == Kind::None && !w.isEmpty() && OpensOpaqueText(w)) {
        BlockWord(w, false);
        opaqueFrom = i;  // (the scan goes on behind it, at the "/" line)
        return i;
    }
    qsizetype next = i + 1;
    bool wordDone = w.isEmpty();
    if (!wordDone && kind == Kind::None)
        wordDone = BlockKeyword(i, w);
    if (!wordDone)
        wordDone = StatementWord(i, w);
    if (kind == Kind::None) {
        BlockText(i, w, wordDone);
    } else {
        if (!wordDone) {
            const bool isAnd = EqualsKeyword(w, u"AND");
            if ((clause == Clause::Condition || clause == Clause::Having) &&
                (isAnd || EqualsKeyword(w, u"OR")) && !(isAnd && betweenAwait)) {
                qsizetype at = i - 1;  // a comment is looked for from the delimiter on
                AndOr(at, w);
                if (at != i - 1)
                    return at + 1;
            } else {
                ItemWord(w);
            }
        }
        if (!PassThrough()) {
            // an AND or OR may have copied a comment and moved the scan
            next = ItemDelimiter(i);
            if (next != i + 1)
                return next;
        }
    }
    AfterDelimiter(i);
    return next;
}

// Inside comments, literals and quoted names.
void Formatter::PassThroughDelimiter(qsizetype i, QStringView w) {
    const QChar c = s[i];
    const bool virtualEnd = i >= n;
    if (literal || quoted) {
        // the text of a literal or quoted name is kept exactly, line breaks included
        WritePending();
        out.append(w);
        if (!virtualEnd)
            AppendOriginalChar(i);
        lineStart = false;
        return;
    }
    if (kind != Kind::None) {
        WritePending();
        if (skipLeadingBlanks && w.isEmpty() && c == u' ')
            return;
        skipLeadingBlanks = false;
        out.append(w);
        if (!w.isEmpty())
            lineStart = false;
        if (c == u'\r' || virtualEnd)
            return;  // the LF that follows writes the line break
        if (c == u'\n') {
            if (lineComment) {
                lineComment = false;
                if (!NextWordIsClauseKeyword(i + 1) && SkipSpace(i + 1) < n) {
                    LineBreak();
                    WriteIndent();
                    PutBlanks((opt.CommaPos == 0 ? 1 : 0) + ContIndent());
                } else {
                    commentOpen = true;
                }
            } else {
                LineBreak();
                WriteIndent();
                PutBlanks(ContIndent());
                skipLeadingBlanks = true;
            }
            return;
        }
        Put(c);
        return;
    }
    BlockText(i, w, false);
}

// Whether the CREATE before the delimiter at i makes a PL/SQL unit, which runs
// up to its "/" line (no SQL*Plus command can stand inside it).
bool Formatter::CreatesPlsqlUnit(qsizetype i, QStringView* unitKind) {
    qsizetype p = i;
    for (int k = 0; k < 6; ++k) {
        p = SkipSpace(p);
        const QStringView w = NameAt(p);
        if (w.isEmpty())
            return false;
        for (QStringView unit :
             {u"PROCEDURE", u"FUNCTION", u"PACKAGE", u"TRIGGER", u"TYPE", u"LIBRARY", u"JAVA"})
            if (EqualsKeyword(w, unit)) {
                if (unitKind)
                    *unitKind = unit;
                return true;
            }
        bool modifier = false;
        for (QStringView m : {u"OR", u"REPLACE", u"EDITIONABLE", u"NONEDITIONABLE", u"AND", u"COMPILE",
                              u"RESOLVE", u"NOFORCE", u"FORCE"})
            modifier = modifier || EqualsKeyword(w, m);
        if (!modifier)
            return false;
        p += w.size();
    }
    return false;
}

// A line holding only ".": it ends the entry of the statement or unit before
// it, as a "/" line runs it, and stays a line of its own.
void Formatter::DotLine(qsizetype i) {
    WritePending();
    if (kind != Kind::None)
        EndStatement();
    while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\r' || out.back() == u'\n'))
        out.chop(1);
    if (OutEndsWithLoneSlash()) {
        // a "/" line before it: the line break keeps a lone "/" off its line
        // ("/ ." would neither run the unit nor end its entry), but this one is
        // a "/" line of its own
        out.append(u"\r\n");
    } else if (!out.isEmpty()) {
        LineBreak();
    }
    out.append(u'.');
    lineStart = false;
    indentWritten = false;
    plsqlUnit = false;
    createTable = false;
    ResetBlocks();
    prev = Prev::Start;
    BlockText(i, QStringView(), true);  // its line break
}

// In a unit's header: whether the word starts text that is no PL/SQL, which
// passes through as it stands up to the unit's "/" line: the source of a
// CREATE JAVA after its AS (or IS), or the USING of a Java class or resource,
// and a wrapped unit. (Java is case-sensitive, and "//" starts its comments.)
bool Formatter::OpensOpaqueText(QStringView w) {
    if (parenDepth > 0 || !frames.empty())
        return false;
    if (javaUnit)
        return EqualsKeyword(w, u"AS") || EqualsKeyword(w, u"IS") || EqualsKeyword(w, u"USING");
    if (EqualsKeyword(w, u"WRAPPED")) {
        // (right after the kind of unit it is the unit's name)
        for (QStringView kind :
             {u"PROCEDURE", u"FUNCTION", u"PACKAGE", u"BODY", u"TYPE", u"TRIGGER", u"LIBRARY"})
            if (OutEndsWithWord(kind))
                return false;
        return true;
    }
    if (EqualsKeyword(w, u"AS") || EqualsKeyword(w, u"IS"))
        unitHead = false;  // the unit's own text begins: a WRAPPED in it is a name
    return false;
}

// Copies the text from opaqueFrom up to the start of the next "/" line (or the
// end) as it stands; returns where the scan goes on.
qsizetype Formatter::CopyOpaqueText() {
    const qsizetype from = opaqueFrom;
    opaqueFrom = -1;
    unitHead = javaUnit = false;
    qsizetype end = n;
    for (qsizetype k = s.indexOf(u'\n', from); k >= 0 && k + 1 < n; k = s.indexOf(u'\n', k + 1)) {
        qsizetype q = k + 1;
        while (q < n && IsBlank(s[q]))
            ++q;
        if (q < n && s[q] == u'/' && SlashAloneOnItsLine(q)) {
            end = k + 1;
            break;
        }
    }
    WritePending();
    AppendOriginal(from, end);
    lineStart = end > from && s[end - 1] == u'\n';
    indentWritten = false;
    commentOpen = false;
    InvalidateLookAhead();
    return end;
}

// Whether a SQL statement starts with the word (SQL*Plus commands and PL/SQL
// blocks are told apart before).
bool StartsSqlStatement(QStringView w) {
    static const QStringView words[] = {u"ADMINISTER",   u"ALTER",    u"ANALYZE",  u"ASSOCIATE", u"AUDIT",
                                        u"CALL",         u"COMMENT",  u"COMMIT",   u"CREATE",    u"DELETE",
                                        u"DISASSOCIATE", u"DROP",     u"EXPLAIN",  u"FLASHBACK", u"GRANT",
                                        u"INSERT",       u"LOCK",     u"MERGE",    u"NOAUDIT",   u"PURGE",
                                        u"RENAME",       u"REVOKE",   u"ROLLBACK", u"SAVEPOINT", u"SELECT",
                                        u"SET",          u"TRUNCATE", u"UPDATE",   u"WITH"};
    for (QStringView k : words)
        if (EqualsKeyword(w, k))
            return true;
    return false;
}

// SQL*Plus joins a statement's first line with the next while it ends in "-"
// (code, not a literal or a comment) and drops each such hyphen before it
// tells a SQL statement from its own commands, and the SQL window sends the
// statement so: those hyphens are no minus signs, and the layout would move
// them off their line ends. They become blanks before the scan. (The lines of
// SQL*Plus commands and of PL/SQL keep theirs.)
void Formatter::DropContinuationHyphens() {
    if (!hyphenLineEnd)
        return;  // (most texts have no line ending in "-", as the constructor saw)
    SqlTextWalk walk;
    bool atStart = true;  // the next code starts a statement
    bool inUnit = false;  // in a PL/SQL unit or block, up to its "/" or "." line
    bool chain = false;   // the line is one of a SQL statement's first lines
    bool plus = false;    // the line is a SQL*Plus command's
    for (qsizetype from = 0; from < n;) {
        qsizetype e = from;
        while (e < n && s[e] != u'\r')
            ++e;
        const QStringView line = QStringView(s).mid(from, e - from);
        const QStringView trimmed = TrimSqlView(line);
        if (walk.State() == SqlTextWalk::In::Code &&
            (trimmed == u"/" || trimmed == u"." || (trimmed.isEmpty() && !inUnit))) {
            inUnit = chain = plus = false;
            atStart = true;
        } else {
            qsizetype last = -1;
            bool lastIsCode = false;
            for (qsizetype k = 0; k < line.size(); ++k) {
                const bool code = walk.Step(line, k) == SqlTextWalk::In::Code;
                const QChar c = line[k];
                if (IsBlank(c))
                    continue;
                last = k;
                lastIsCode = code;
                if (!code || plus)
                    continue;
                if (c == u';' && !inUnit) {
                    atStart = true;
                    chain = false;
                } else if (atStart && !inUnit) {
                    atStart = false;
                    const qsizetype p = from + k;
                    const QStringView w =
                        sqlplus::CommandWord(QStringView(s).mid(p, std::min<qsizetype>(n - p, 16)));
                    const QStringView second = NameAt(SkipSpace(p + w.size()));
                    if (c == u'@' || c == u'$' || c == u'!' || sqlplus::IsCommandStart(w, second)) {
                        plus = true;
                    } else if (c == u'<' || EqualsKeyword(w, u"DECLARE") || EqualsKeyword(w, u"BEGIN") ||
                               (EqualsKeyword(w, u"CREATE") && CreatesPlsqlUnit(p + w.size())) ||
                               (EqualsKeyword(w, u"WITH") && (EqualsKeyword(second, u"FUNCTION") ||
                                                              EqualsKeyword(second, u"PROCEDURE")))) {
                        inUnit = true;
                    } else {
                        // Only a SQL statement's: a line that starts with any
                        // other word (a PL/SQL body's "x := a -", formatted on
                        // its own or as a selection) runs as no statement, and
                        // its hyphen is a minus sign.
                        chain = c == u'(' || StartsSqlStatement(w);
                    }
                }
            }
            walk.LineBreak();
            const bool continued = last >= 0 && lastIsCode && line[last] == u'-';
            if (chain && continued && e < n && (last == 0 || line[last - 1] != u'-'))
                buf[from + last] = u' ';
            else
                chain = false;
            if (plus && !continued) {
                plus = false;
                atStart = true;
            }
        }
        from = e + 2;  // (past the CR LF)
    }
    InvalidateLookAhead();
}

// Whether the CREATE before the delimiter at i makes a table.
bool Formatter::CreatesTable(qsizetype i) {
    qsizetype p = i;
    for (int k = 0; k < 4; ++k) {
        p = SkipSpace(p);
        const QStringView w = NameAt(p);
        if (EqualsKeyword(w, u"TABLE"))
            return true;
        bool modifier = false;
        for (QStringView m :
             {u"GLOBAL", u"PRIVATE", u"TEMPORARY", u"SHARDED", u"DUPLICATED", u"BLOCKCHAIN", u"IMMUTABLE"})
            modifier = modifier || EqualsKeyword(w, m);
        if (!modifier)
            return false;
        p += w.size();
    }
    return false;
}

// Whether the line whose first non-blank character is at q is a SQL*Plus
// command or a conditional compilation directive, which are copied as they stand:
// file names, host commands and prompt texts are case-sensitive, and a remark
// or prompt may hold a lone quote.
bool Formatter::IsPlusLine(qsizetype q) const {
    if (q >= n)
        return false;
    const QChar c = s[q];
    // directives may stand inside a PL/SQL unit or block; commands only outside
    // them ("a := 1" in a block is no APPEND)
    if (c == u'$')
        return true;
    // (nor inside parentheses: "a number," in a column list is no APPEND)
    if (plsqlUnit || !frames.empty() || parenDepth > 0)
        return false;
    // what the script reader takes for a command: block comments before it on
    // its line left out ("/* c */ prompt x"), its word whatever follows it
    // ("PROMPT." is PROMPT)
    while (q + 1 < n && s[q] == u'/' && s[q + 1] == u'*') {
        qsizetype k = q + 2;
        while (k + 1 < n && s[k] != u'\r' && !(s[k] == u'*' && s[k + 1] == u'/'))
            ++k;
        if (k + 1 >= n || s[k] == u'\r')
            return false;
        q = k + 2;
        while (q < n && IsBlank(s[q]))
            ++q;
    }
    if (q >= n)
        return false;
    if (s[q] == u'@' || s[q] == u'!')
        return true;
    const QStringView w = sqlplus::CommandWord(QStringView(s).mid(q, std::min<qsizetype>(n - q, 16)));
    if (w.isEmpty())
        return false;
    qsizetype p = q + w.size();
    while (p < n && IsBlank(s[p]))
        ++p;
    return sqlplus::IsCommandStart(w, NameAt(p));
}

// At the start of a line p: copies the SQL*Plus command lines that begin there,
// each with its line break, and returns where the scan goes on.
qsizetype Formatter::CopyPlusLines(qsizetype p) {
    bool continued = false;
    while (p < n && kind == Kind::None && !PassThrough() && (p == 0 || s[p - 1] == u'\n')) {
        qsizetype q = p;
        while (q < n && IsBlank(s[q]))
            ++q;
        if (!continued && !IsPlusLine(q))
            return p;
        const bool directive = !continued && s[q] == u'$';
        qsizetype e = q;
        while (e < n && s[e] != u'\r')
            ++e;
        if (directive) {
            e = DirectiveEnd(q, e);
            Directive(q, e);
        }
        // a command ended by "-" goes on on the next line: its lines are one
        // command, file names and host arguments as case-sensitive as the first
        continued = !directive && TrimSqlView(QStringView(s).mid(q, e - q)).endsWith(u'-');
        if (!out.isEmpty() && !lineStart)
            LineBreak();
        AppendOriginal(p, e);
        if (e >= n)
            return n;
        out.append(u"\r\n");
        lineStart = true;
        indentWritten = false;
        InvalidateLookAhead();
        p = e + 2;
    }
    return p;
}

// Where the directive whose first line runs from q to e ends: a literal, a
// quoted name or a block comment opened on its line goes on to the line that
// closes it (an $ERROR message over two lines), and those lines are the
// directive's too, copied with it: laid out as code, their part of the
// literal or comment would be re-cased and indented.
qsizetype Formatter::DirectiveEnd(qsizetype q, qsizetype e) const {
    // ("$" and a blank is the host command, which its line ends whatever it holds)
    if (q + 1 >= n || !IsNameChar(s[q + 1]))
        return e;
    const QStringView all(s);
    SqlTextWalk walk;
    for (qsizetype k = q;;) {
        for (; k < e; ++k)
            walk.Step(all, k);
        const SqlTextWalk::In in = walk.State();
        if (e >= n || in == SqlTextWalk::In::Code || in == SqlTextWalk::In::LineComment)
            return e;
        for (; k < e + 2 && k < n; ++k)  // the CR LF, inside what goes on
            walk.Step(all, k);
        e = k;
        while (e < n && s[e] != u'\r')
            ++e;
    }
}

// A conditional compilation directive line from q to e: only one branch of
// $IF ... $ELSIF ... $ELSE ... $END is compiled, so each branch starts with the
// blocks open at its $IF (a branch may open a BEGIN that the shared END closes).
void Formatter::Directive(qsizetype q, qsizetype e) {
    const QStringView line = QStringView(s).mid(q, e - q);
    const QStringView word = NameAt(q);
    auto holds = [&](QStringView upper) {
        for (qsizetype k = 1; k + upper.size() <= line.size(); ++k)
            if (line[k] == u'$' && MatchesAt(line, k, upper) &&
                (k + upper.size() == line.size() || !IsNameChar(line[k + upper.size()])))
                return true;
        return false;
    };
    if (EqualsKeyword(word, u"$IF") || EqualsKeyword(word, u"$ERROR")) {
        if (!holds(u"$END"))
            directives.push_back({frames, indent, EqualsKeyword(word, u"$IF")});
    } else if (EqualsKeyword(word, u"$ELSIF") || EqualsKeyword(word, u"$ELSE")) {
        if (!directives.empty() && directives.back().branches) {
            frames = directives.back().frames;
            indent = directives.back().indent;
        }
    } else if (EqualsKeyword(word, u"$END")) {
        if (!directives.empty())
            directives.pop_back();
    }
}

// Block mode: PL/SQL structure. Returns true when the rule wrote the word.
bool Formatter::BlockKeyword(qsizetype i, QStringView w) {
    if (!kBlockKeywords.MayBeOne(w))
        return false;  // (no rule acts on any other word)
    // (always inlined: the rules test each word against long runs of keywords,
    // and a call for each test costs more than the test)
    auto is = [&](const auto& k) __attribute__((always_inline)) {
        return EqualsKeyword(w, k);
    };
    // (a line break never makes what follows a SQL*Plus line or a directive:
    // the next formatting would copy it as one)
    auto breakAfter = [&]() {
        if (!RestOfLineEmpty(i) && !IsPlusLine(SkipBlanks(i)))
            LineBreak();
    };
    // the keyword on a line of its own (or after what its line holds already)
    // at the indentation given
    auto placeAt = [&](int at, bool ownLine) {
        if (ownLine)
            LineBreakIfNeeded();
        indent = at;
        if (lineStart) {
            if (indentWritten && indentEnd == out.size())
                TrimTrailingBlanks();  // written for another level
            WriteIndent();
        } else if (!OutEndsWith(u' ')) {
            Put(u' ');
        }
        PutKw(w);
    };
    auto nextIs = [&](QStringView upper) { return NextWordIs(i, upper); };
    if (is(u"CREATE") && !(OutEndsWithWord(u"AFTER") || OutEndsWithWord(u"BEFORE") ||
                           OutEndsWithWord(u"OR") || OutEndsWithWord(u"OF"))) {
        // (AFTER CREATE OR DROP ON SCHEMA: an event of a trigger, no statement)
        QStringView unit;
        plsqlUnit = CreatesPlsqlUnit(i, &unit);
        createTable = !plsqlUnit && CreatesTable(i);
        ddlParen = 0;
        LineBreakIfNeeded();
        ResetBlocks();
        unitHead = plsqlUnit;
        javaUnit = unit == u"JAVA";
        triggerHead = unit == u"TRIGGER";
        if (indentWritten && indentEnd == out.size()) {
            TrimTrailingBlanks();  // (written for the block the statement leaves)
            indentWritten = false;
        }
        return false;
    }
    if (is(u"TRIGGER") && triggerHead && OutEndsWithWord(u"COMPOUND")) {
        // COMPOUND TRIGGER ends the header's line and opens the body: its
        // declarations and timing points one level in
        triggerHead = false;
        if (!OutEndsWith(u' '))
            Put(u' ');
        PutKw(w);
        breakAfter();
        Frame f{FrameKind::Unit};
        f.base = indent;
        f.compound = true;
        frames.push_back(f);
        indent = f.base + opt.Indent;
        return true;
    }
    if ((is(u"BEFORE") || is(u"AFTER") || is(u"INSTEAD")) && TopIs(FrameKind::Unit) &&
        frames.back().compound && !frames.back().begun && !header && !OutEndsWithWord(u"END")) {
        // a timing point: a header as a subprogram's, its IS opening the section
        header = true;
        headerBase = indent;
        headerParen = parenDepth;
        paramColumn = -1;
        LineBreakIfNeeded();
        return false;
    }
    if ((is(u"PROCEDURE") || is(u"FUNCTION") || is(u"PACKAGE") || (is(u"TYPE") && nextIs(u"BODY"))) &&
        !(header && parenDepth > headerParen)) {  // (inside a parameter list they are words)
        // a header: its IS or AS opens the declarations; a ";" first makes it a
        // declaration alone
        header = true;
        headerBase = indent;
        headerParen = parenDepth;
        paramColumn = -1;
        return false;
    }
    if ((is(u"IS") || is(u"AS")) && header && parenDepth == headerParen) {
        if (is(u"AS") && nextIs(u"RESULT"))
            return false;  // RETURN SELF AS RESULT: the IS is still to come
        header = false;
        if (nextIs(u"LANGUAGE") || nextIs(u"EXTERNAL"))
            return false;  // LANGUAGE or EXTERNAL: the unit has no body
        // IS on a line of its own, AS at the end of the header
        placeAt(headerBase, is(u"IS"));
        breakAfter();
        Frame f{FrameKind::Unit};
        f.base = headerBase;
        frames.push_back(f);
        indent = headerBase + opt.Indent;
        return true;
    }
    if (is(u"DECLARE")) {
        plsqlUnit = true;
        triggerHead = false;
        forSeen = whileSeen = false;
        Frame f{FrameKind::Block};
        f.top = frames.empty();
        f.base = f.top ? 0 : indent;
        placeAt(f.base, true);
        breakAfter();
        frames.push_back(f);
        // a DECLARE at the top keeps its declarations at the margin
        indent = f.top ? f.base : f.base + opt.Indent;
        return true;
    }
    if (is(u"BEGIN")) {
        plsqlUnit = true;
        triggerHead = false;
        forSeen = whileSeen = false;
        CloseCaseExpressions();
        Frame* f = Top();
        if (f && (f->kind == FrameKind::Unit || f->kind == FrameKind::Block) && !f->begun) {
            f->begun = true;  // the body of the declarations before
        } else {
            Frame b{FrameKind::Block};
            b.base = indent;
            b.begun = true;
            frames.push_back(b);
            f = &frames.back();
        }
        const int base = f->base;
        placeAt(base, true);
        breakAfter();
        indent = base + opt.Indent;
        return true;
    }
    if (is(u"EXCEPTION") && !(SkipSpace(i) < n && s[SkipSpace(i)] == u';')) {
        // (an exception declaration "e_busy exception;" is no section)
        const qsizetype k = BlockFrame();
        int base = indent - opt.Indent;
        if (k >= 0) {
            frames.resize(size_t(k) + 1);  // whatever was left open inside the block
            frames.back().exception = true;
            base = frames.back().base;
        }
        placeAt(base, true);
        breakAfter();
        indent = base + opt.Indent;
        return true;
    }
    if (is(u"END")) {
        const bool endIf = nextIs(u"IF"), endLoop = nextIs(u"LOOP"), endCase = nextIs(u"CASE");
        if (TopIs(FrameKind::CaseExpr)) {
            // the END of a CASE expression closes it wherever it stands
            const Frame f = CloseFrame(qsizetype(frames.size()) - 1);
            indent = f.base;
            if (lineStart && !indentWritten)
                WriteIndent();
            PutKw(w);
            if (f.restore >= 0) {
                // a statement continued after the END ("END ||") goes on at the
                // CASE's column, up to its ";"
                const qsizetype j = SkipBlanks(i + (s[i] == u' ' ? 1 : 0));
                if (j + 1 < n && s[j] == u'|' && s[j + 1] == u'|' && LineEndsBefore(j + 2)) {
                    continuedAfterCase = f.restore;
                    indent = f.base;
                } else {
                    indent = f.restore;
                }
            }
            return true;
        }
        qsizetype k = -1;
        if (endIf)
            k = OpenFrame(FrameKind::If);
        else if (endLoop)
            k = OpenFrame(FrameKind::Loop);
        else if (endCase)
            k = OpenFrame(FrameKind::CaseStmt);
        else
            k = BlockFrame();
        const int base = k >= 0 ? CloseFrame(k).base : qMax(0, indent - opt.Indent);
        placeAt(base, true);
        return true;
    }
    if ((is(u"IF") || is(u"LOOP") || is(u"CASE")) && OutEndsWithWord(u"END")) {
        if (!OutEndsWith(u' '))
            Put(u' ');
        PutKw(w);
        qsizetype j = SkipBlanks(i);
        // Read before the ";" is blanked out of the buffer below.
        const bool semicolon = s[j] == u';';
        if (semicolon) {
            Put(u';');
            if (j != i) {
                buf[j] = u' ';
                InvalidateLookAhead();
            }
            suppressed = j;
            // (blanked out, the ";" meets no delimiter rule: it ends what it ends here)
            prevChar = u';';
            NoteSemicolon();
        }
        // "END LOOP label;" keeps its label; after the ";" the line ends
        // (not before a "/": on a line of its own it would end the unit)
        if (semicolon && !RestOfLineEmpty(j + 1) && s[SkipBlanks(j + 1)] != u'/' &&
            !IsPlusLine(SkipBlanks(j + 1)))
            LineBreak();
        return true;
    }
    if (is(u"IF")) {
        LineBreakIfNeeded();
        if (!indentWritten)
            WriteIndent();
        Frame f{FrameKind::If};
        f.base = indent;
        frames.push_back(f);
        return false;
    }
    if (is(u"LOOP")) {
        if (forSeen || whileSeen) {
            // the LOOP of a FOR or WHILE ends its header's line
            forSeen = whileSeen = false;
            if (lineStart && !indentWritten)
                WriteIndent();
        } else {
            LineBreakIfNeeded();
            if (!indentWritten)
                WriteIndent();
        }
        Frame f{FrameKind::Loop};
        f.base = indent;
        frames.push_back(f);
        indent += opt.Indent;
        if (!RestOfLineEmpty(i) && !IsPlusLine(SkipBlanks(i))) {
            if (!OutEndsWith(u' ') && !lineStart)
                Put(u' ');
            Put(WordCase(w));
            // (the next word writes its own indentation: a statement's is not
            // that of a parameter list's line)
            LineBreak();
            return true;
        }
        return false;
    }
    if (is(u"CASE")) {
        Frame f{TopIs(FrameKind::CaseExpr) || !(prev == Prev::Start || prev == Prev::Semicolon ||
                                                prev == Prev::Label || prev == Prev::StatementKeyword)
                    ? FrameKind::CaseExpr
                    : FrameKind::CaseStmt};
        f.base = indent;
        if (f.kind == FrameKind::CaseExpr) {
            if (lineStart && !indentWritten) {
                // it starts a continuation line of its statement
                f.restore = indent;
                f.base = indent + opt.Indent;
                indent = f.base;
                WriteIndent();
            }
            frames.push_back(f);
            indent = f.base + opt.Indent;  // its lines, one level under it
            return false;
        }
        frames.push_back(f);
        LineBreakIfNeeded();
        if (!indentWritten)
            WriteIndent();
        indent = f.base + opt.Indent;
        PutKw(w);
        return true;
    }
    if (is(u"WHEN")) {
        if (TopIs(FrameKind::CaseStmt)) {
            Frame& f = frames.back();
            f.branch = true;
            indent = f.base + opt.Indent;
            LineBreakIfNeeded();
            return false;
        }
        const qsizetype k = BlockFrame();
        if (k == qsizetype(frames.size()) - 1 && k >= 0 && frames.back().exception && prev != Prev::Exit)
            indent = frames.back().base + opt.Indent;  // a handler
        return false;
    }
    if (is(u"ELSE") || is(u"ELSIF")) {
        if (TopIs(FrameKind::CaseExpr))
            return false;
        int base = indent - opt.Indent;
        if (TopIs(FrameKind::CaseStmt)) {
            frames.back().branch = true;
            base = frames.back().base + opt.Indent;
        } else if (TopIs(FrameKind::If)) {
            base = frames.back().base;
        }
        placeAt(base, true);
        if (is(u"ELSE")) {
            breakAfter();
            indent = base + opt.Indent;
        }
        return true;
    }
    if (is(u"FOR")) {
        forSeen = true;
        return false;
    }
    if (is(u"WHILE")) {
        whileSeen = true;
        return false;
    }
    if (is(u"THEN")) {
        int body;
        if (TopIs(FrameKind::If))
            body = frames.back().base + opt.Indent;
        else if (TopIs(FrameKind::CaseStmt))
            body = frames.back().base + 2 * opt.Indent;
        else if (BlockFrame() >= 0 && BlockFrame() == qsizetype(frames.size()) - 1 && frames.back().exception)
            body = frames.back().base + 2 * opt.Indent;
        else
            return false;  // in a CASE expression, or no construct of ours (MERGE ... THEN)
        if (lineStart && !indentWritten)
            WriteIndent();
        PutKw(w);
        indent = body;
        breakAfter();
        return true;
    }
    return false;
}

// Statement words and clause keywords. Returns true when the word was placed.
bool Formatter::StatementWord(qsizetype i, QStringView w) {
    if (kind == Kind::Insert && clause == Clause::InsertCols && !insertParen && EqualsKeyword(w, u"WITH")) {
        // INSERT INTO t WITH ...: the query's WITH, on a line of its own and
        // laid out as at the top
        WritePending();
        insertInto = false;
        kind = Kind::None;
        clause = Clause::None;
        LineBreakIfNeeded();
        return false;
    }
    if (triggerHead && kind == Kind::None &&
        (EqualsKeyword(w, u"INSERT") || EqualsKeyword(w, u"UPDATE") || EqualsKeyword(w, u"DELETE")))
        return false;  // the events of a trigger's header
    if (!kStatementKeywords.MayBeOne(w)) {
        // what the rules below do for a word that is none of their keywords
        joinRun = false;
        insertInto = false;
        return false;
    }
    // (always inlined, as in the block rules)
    auto is = [&](const auto& k) __attribute__((always_inline)) {
        return EqualsKeyword(w, k);
    };
    const bool sel = kind == Kind::Select;
    if (is(u"SELECT")) {
        WritePending();
        if (prevChar == u'(') {
            // a subquery: indented under where it stands, and its statement
            // goes on after its ")"
            subqueries.push_back(
                {int(kind), int(clause), indent, parenDepth, caseDepth, insertParen, betweenAwait, byAwait});
            indent += kind == Kind::None ? opt.Indent : 7;
            caseDepth = 0;
            betweenAwait = byAwait = false;
        }
        kind = Kind::Select;
        clause = Clause::SelectList;
        if (!lineStart && !out.isEmpty())
            LineBreak();
        if (!indentWritten && !out.isEmpty())
            WriteIndent();
        PutKeywordColumn(w, true);
        parenDepth = 0;
        joinRun = false;
        return true;
    }
    if (is(u"FROM") && (sel || kind == Kind::Delete)) {
        clause = Clause::TableList;
        NewLine(w, false);
        return true;
    }
    if (is(u"WHERE")) {
        clause = Clause::Condition;
        NewLine(w, false);
        betweenAwait = false;
        return true;
    }
    if (is(u"AND") || (is(u"OR") && (sel || kind == Kind::Update || kind == Kind::Delete))) {
        connectorClause = clause;
        if (kind != Kind::None && clause != Clause::Condition && clause != Clause::Having) {
            WritePending();
            clause = Clause::Condition;
            betweenAwait = false;  // (a BETWEEN of a condition left before has no AND to come)
        }
        if (kind == Kind::None)
            clause = Clause::Condition;
        return false;
    }
    if ((is(u"GROUP") || is(u"ORDER")) && sel) {
        clause = is(u"GROUP") ? Clause::GroupList : Clause::OrderList;
        // BY is written with its keyword only when it follows (not in ORDER SIBLINGS BY)
        // (BY as the word it is: "by," and "by(" start with it too)
        const QStringView next = NextWord(i);
        byAwait = next.size() >= 2 && MatchesAt(next, 0, u"BY") && (next.size() == 2 || IsDelimiter(next[2]));
        if (byAwait)
            NewLine(KeywordPair(w, is(u"GROUP") ? u"GROUP BY" : u"ORDER BY", i), false);
        else
            NewLine(w, false);
        return true;
    }
    if (is(u"BY") && (sel || kind == Kind::Update) && byAwait &&
        (clause == Clause::GroupList || clause == Clause::OrderList)) {
        byAwait = false;
        return true;
    }
    if (is(u"HAVING") && sel) {
        clause = Clause::Having;
        NewLine(w, false);
        betweenAwait = false;
        return true;
    }
    if ((is(u"RIGHT") || is(u"LEFT") || is(u"INNER") || is(u"OUTER")) && sel) {
        if (!joinRun) {
            NewLine(w, false);
        } else {
            if (!OutEndsWith(u' '))
                Put(u' ');
            PutKw(w);
        }
        joinRun = true;
        return true;
    }
    if (is(u"JOIN") && sel) {
        if (!joinRun) {
            NewLine(w, false);
        } else {
            if (!OutEndsWith(u' '))
                Put(u' ');
            Put(Kw(w) + u' ');
        }
        joinRun = false;
        return true;
    }
    if (is(u"ON") && joinRun) {
        clause = Clause::Condition;
        NewLine(w, false);
        betweenAwait = false;
        joinRun = false;
        return true;
    }
    joinRun = false;
    if (is(u"INSERT") && NextWordIs(i, u"INTO")) {
        WritePending();
        kind = Kind::Insert;
        clause = Clause::InsertCols;
        LineBreakIfNeeded();
        if (!indentWritten)
            WriteIndent();
        Put(Kw(KeywordPair(w, u"INSERT INTO", i)) + u' ');
        insertParen = false;
        insertInto = true;
        return true;
    }
    // only the INTO of INSERT INTO is dropped (it was written with INSERT)
    const bool intoPending = insertInto;
    insertInto = false;
    if (is(u"INTO") && kind == Kind::Insert && intoPending)
        return true;
    if (is(u"VALUES") && kind == Kind::Insert) {
        clause = Clause::Values;
        NewLine(w, true);
        insertParen = false;
        return true;
    }
    if (is(u"UPDATE") && !OutEndsWithWord(u"FOR")) {
        kind = Kind::Update;
        clause = Clause::TableList;
        NewLine(w, true);
        return true;
    }
    if (is(u"SET") && kind == Kind::Update) {
        clause = Clause::SetList;
        NewLine(w, true);
        return true;
    }
    if (is(u"DELETE")) {
        kind = Kind::Delete;
        clause = Clause::TableList;
        NewLine(w, true);
        return true;
    }
    if (is(u"UNION") && !OutEndsWithWord(u"MULTISET")) {  // MULTISET UNION joins collections
        kind = Kind::Select;
        clause = Clause::SelectList;
        NewLine(w, false);
        return true;
    }
    if (is(u"FOR") && (sel || kind == Kind::Update)) {
        NewLine(w, true);
        return true;
    }
    if (kind != Kind::None) {
        // the branches of a CASE expression
        const bool whenElse = (is(u"WHEN") || is(u"ELSE")) && caseDepth > 0;
        const bool end = is(u"END") && caseDepth > 0;
        if (is(u"CASE"))
            ++caseDepth;
        if (whenElse || end) {
            if (end)
                --caseDepth;
            // (after a comment that ended its line, on the line the comment's
            // line break began: no empty line)
            if (clause == Clause::SetList || clause == Clause::Condition) {
                const int extra = kind == Kind::Update ? 1 : 0;
                if (PendingEndsInLoneSlash()) {
                    pending.append(u' ');  // (alone on its line it would end the statement the next time)
                } else {
                    if (pending.isEmpty() && lineStart && !commentOpen)
                        TrimTrailingBlanks();
                    else
                        pending.append(u"\r\n");
                    pending.append(
                        QString(qMax(0, indent + (end ? 0 : opt.Indent) + extra + ContIndent()), u' '));
                }
            } else {
                if (lineStart && !commentOpen)
                    TrimTrailingBlanks();
                else
                    LineBreak();
                PutBlanks(indent + (end ? 0 : opt.Indent) + 1 + ContIndent());
                lineStart = false;
            }
        }
    }
    return false;
}

// Block mode: a word, re-indented at the start of its line.
void Formatter::BlockWord(QStringView w, bool verbatim) {
    if (lineStart && !indentWritten)
        WriteIndent();
    if (verbatim)
        out.append(w);
    else
        PutWordCase(w);
    lineStart = false;
}

// Block mode: the word and its delimiter, re-indented.
void Formatter::BlockText(qsizetype i, QStringView w, bool wordDone) {
    const QChar c = s[i];
    const bool virtualEnd = i >= n;
    if (createTable && ddlParen == 0 && EqualsKeyword(w, u"AS"))
        createTable = false;  // CREATE TABLE ... AS: a query follows, laid out as in a view
    if (!w.isEmpty() && !wordDone)
        BlockWord(w, blockComment || lineComment);
    if (virtualEnd)
        return;
    if (i == suppressed) {
        // the ";" of "END IF ;", written with it: the last thing read, whatever
        // the word's own note said
        prev = Prev::Semicolon;
        return;
    }
    if (c == u' ') {
        if ((w.isEmpty() || wordDone) && lineStart && !out.isEmpty()) {
            // no rule lays out a table's column list: its lines keep their indentation
            if (createTable && ddlParen > 0 && frames.empty() && !PassThrough() && !indentWritten)
                out.append(c);
            return;  // leading blanks of a line go
        }
        if (out.isEmpty() || (indentWritten && out.size() == indentEnd) || out.size() == keywordColumnEnd)
            return;  // (a keyword column ends in its own blank)
        out.append(c);
        return;
    }
    if (c == u'\r' || c == u'\n') {
        if (out.isEmpty())
            return;
        // The layout broke the line just here (after a clause it closed): the
        // input's own break is that one, not a second, empty line.
        if (lineStart && !indentWritten && out.size() == layoutBreakEnd) {
            if (c == u'\n')
                layoutBreakEnd = -1;
            return;
        }
        if (c == u'\r') {
            TrimTrailingBlanks();
            out.append(c);
        } else {
            out.append(c);
            lineStart = true;
            indentWritten = false;
        }
        return;
    }
    if (createTable && !PassThrough()) {
        if (c == u'(')
            ++ddlParen;
        else if (c == u')' && ddlParen > 0)
            --ddlParen;
        else if (c == u';')
            createTable = false;
    }
    if (IsSlashLine(i) && !blockComment && !lineComment) {
        // the end of a stored program or block: what follows starts at the top again
        plsqlUnit = false;
        createTable = false;
        ResetBlocks();
        prev = Prev::Start;
    } else {
        if ((w.isEmpty() || wordDone) && lineStart && !indentWritten)
            WriteIndent();  // (also after a keyword that ended its line, as "IS--")
        if (c == u'/' && !blockComment && !lineComment)
            KeepSlashOffItsOwnLine(i);
    }
    Put(c);
}

void Formatter::ItemWord(QStringView w) {
    const bool listClause =
        !(clause == Clause::SetList || clause == Clause::Condition || clause == Clause::Having);
    if (slashBreakDue) [[unlikely]] {  // (a keyword that started no line of its own)
        slashBreakDue = false;
        BreakAfterSlash(!listClause);
    }
    if (glued) {  // a piece of one word: no blank inside it
        if (listClause)
            PutWordCase(w);
        else
            AppendWordCase(pending, w);
        return;
    }
    if ((clause == Clause::SetList || clause == Clause::Condition || clause == Clause::Having) &&
        pending.isEmpty() && (OutEndsWith(u'\'') || OutEndsWith(u'"')) && !w.startsWith(u'.'))
        pending.append(u' ');  // a word after a literal or quoted name is set apart
    switch (clause) {
    case Clause::SetList: {
        if (!pending.isEmpty()) {
            const QChar last = pending.back();
            if (!(last == u' ' || last == u'(' || last == u'-' || last == u'/' || last == u'<' ||
                  last == u'>'))
                pending.append(u' ');
        }
        AppendWordCase(pending, w);
        return;
    }
    case Clause::Condition:
    case Clause::Having: {
        const bool isAnd = EqualsKeyword(w, u"AND");
        if ((isAnd || EqualsKeyword(w, u"OR")) && !(isAnd && betweenAwait))
            return;  // placed by AndOr at its delimiter
        if (isAnd && betweenAwait) {
            betweenAwait = false;
            // also inside parentheses: without the blank the AND would run into
            // the bound before it ("1AND", "HIAND")
            if (!pending.isEmpty()) {
                const QChar last = pending.back();
                if (!(last == u'(' || last == u')' || last == u';' || last == u' '))
                    pending.append(u' ');
            }
            AppendWordCase(pending, w);
            return;
        }
        if (!pending.isEmpty()) {
            const QChar last = pending.back();
            const bool noBlank = betweenAwait ? last == u'(' : (last == u'(' || last == u')');
            if (!noBlank && last != u' ')
                pending.append(u' ');
        }
        AppendWordCase(pending, w);
        if (EqualsKeyword(w, u"BETWEEN"))
            betweenAwait = true;
        return;
    }
    default:
        // a blank also where the input's was dropped before a clause keyword
        // that does not act in this statement ("E SET" in a query), so that
        // two words never join
        if ((OutEndsWith(u')') && !w.startsWith(u'.')) ||
            (!lineStart && !out.isEmpty() && out.back() != u' ' && !IsDelimiter(out.back())))
            Put(u' ');
        PutWordCase(w);
        return;
    }
}

// Comments right after a separator are copied behind it; returns the position
// of the last character consumed.
qsizetype Formatter::CopyComment(qsizetype j, bool& copied, const QString& pendingAndOr) {
    copied = true;
    qsizetype e;
    const bool line = s[j] == u'-';
    if (line && (OutEndsWith(u'-') || (!pendingAndOr.isEmpty() && !lineStart && !OutEndsWith(u' '))))
        Put(u' ');  // a minus sign before it stays outside the comment; so does a condition
    if (line) {
        e = j;
        while (e < n && s[e] != u'\r' && s[e] != u'\n')
            ++e;
        PutOriginal(j, e);
        // the comment's line break
        qsizetype after = e;
        if (after < n && s[after] == u'\r')
            ++after;
        if (after < n && s[after] == u'\n')
            ++after;
        const bool clauseNext = NextWordIsClauseKeyword(after);
        const bool commaNext = NextStartsWithComma(after) && opt.CommaPos == 0 && opt.ItemReturn == 0;
        const bool textEnds = SkipSpace(after) >= n;
        if (!pendingAndOr.isEmpty()) {
            // A comment on the next line goes before the connector as well: a
            // second formatting would move it there.
            if (const qsizetype next = SkipBlanks(after);
                CommentStartsAt(next) && !UnterminatedCommentAt(next)) {
                LineBreak();
                WriteIndent();
                // (under the clause the comments stand in, before the connector)
                PutBlanks(ContIndent(commentClause) + (opt.CommaPos == 0 ? 1 : 0));
                return CopyComment(next, copied, pendingAndOr);
            }
            PutMovedConnectors(pendingAndOr, true);
        } else if (!(clauseNext || commaNext || textEnds)) {
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent() + (opt.CommaPos == 0 ? 1 : 0));
        } else {
            commentOpen = true;
        }
        return after - 1;
    }
    if (UnterminatedCommentAt(j)) {
        verbatimFrom = j;  // the scan ends here; the rest is copied as it stands
        return n - 1;
    }
    e = j + 2;
    while (e + 1 < n && !(s[e] == u'*' && s[e + 1] == u'/'))
        ++e;
    e = e + 1 < n ? e + 2 : n;
    blockCommentEnd = e - 1;
    PutOriginal(j, e);
    if (!pendingAndOr.isEmpty()) {
        // A comment right after this one goes before the connector too.
        if (const qsizetype next = SkipBlanks(e); CommentStartsAt(next) && !UnterminatedCommentAt(next)) {
            if (s[next] == u'/')
                Put(QStringView(s).mid(e, next - e));
            return CopyComment(next, copied, pendingAndOr);
        }
        if (!RestOfLineEmpty(e)) {
            // The condition starts its own line after the comment, as it does
            // when the input already has the comment before it.
            PutMovedConnectors(pendingAndOr, false);
            return SkipBlanks(e) - 1;
        }
        const qsizetype after = PastLineBreak(e);
        // So does one on the next line, on a line of its own as the clause
        // before the connector puts it
        if (const qsizetype next = SkipBlanks(after); CommentStartsAt(next) && !UnterminatedCommentAt(next)) {
            const bool condition = commentClause == Clause::Condition || commentClause == Clause::Having;
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent(commentClause) + (condition && opt.CommaPos == 0 ? 1 : 0));
            return CopyComment(next, copied, pendingAndOr);
        }
        PutMovedConnectors(pendingAndOr, false);
        return after - 1;
    }
    if (RestOfLineEmpty(e)) {
        const qsizetype after = PastLineBreak(e);
        const qsizetype k = SkipSpace(after);
        // (a comment on the next line gets a line of its own too: joined to this
        // one it would lose the line break, and an empty line between them would
        // keep it only until the next formatting)
        const bool skip = k >= n || NextWordIsClauseKeyword(after) || (opt.CommaPos == 0 && s[k] == u',');
        if (!skip) {
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent());
        }
        return after - 1;
    }
    return e - 1;
}

// Whether a comment follows the "(" at i on its line: right after it, or after
// the ANDs and ORs the layout moves behind their comment (so that it stands
// right after the "(" the next time).
bool Formatter::CommentFollowsColumnsParen(qsizetype i) {
    qsizetype p = SkipBlanks(i + 1);
    if (CommentStartsAt(p))
        return true;
    if (opt.AndPos == 1 || opt.ItemReturn == 1)
        return false;
    if (const qsizetype w = SkipSpace(p); w >= n || (s[w] != u'a' && s[w] != u'A'))
        return false;  // (no AND: the usual case, told at once)
    // (the first connector is an AND: only AND makes the column list a condition)
    for (bool first = true;; first = false) {
        const qsizetype w = SkipSpace(p);
        const int size = NextWordIs(w, u"AND") ? 3 : !first && NextWordIs(w, u"OR") ? 2 : 0;
        if (size == 0)
            return false;
        p = SkipBlanks(w + size);
        if (CommentStartsAt(p))
            return !UnterminatedCommentAt(p);
    }
}

void Formatter::PlaceListComma(qsizetype& i) {
    bool copied = false;
    if (opt.ItemReturn == 1) {
        Put(u", ");
    } else if (opt.CommaPos == 1) {
        Put(u',');
        i = CopyCommentAfter(i, copied);
        if (!copied) {  // the input's own line break would be dropped, so always break here
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent());
        }
    } else {
        LineBreakIfNeeded();
        WriteIndent();
        PutBlanks(ContIndent());
        Put(u',');
        i = CopyCommentAfter(i, copied);
    }
}

void Formatter::PendingDelimiter(qsizetype i, bool setList) {
    const QChar c = s[i];
    if (c == u' ' || c == u'\r' || c == u'\n' || c == u';' || (setList && c == u',') || IsSlashLine(i))
        return;
    // A comment keeps the blank the input has before it, after a literal or an
    // operator as after a word.
    const bool blankBeforeComment = i > 0 && IsLineSpace(s[i - 1]) && CommentStartsAt(i);
    if (pending.isEmpty()) {
        if (blankBeforeComment && !lineStart && !OutEndsWith(u' '))
            pending.append(u' ');
        // A literal or quoted name after one keeps the blank between them:
        // joined, 'p' 'q' would be the one literal p'q.
        else if ((c == u'\'' || c == u'"') && i > 0 && IsLineSpace(s[i - 1]) &&
                 (OutEndsWith(u'\'') || OutEndsWith(u'"')))
            pending.append(u' ');
    }
    // "IN (" keeps the blank the input has before its parenthesis
    if (c == u'(' && !pending.isEmpty() && i > 0 && IsLineSpace(s[i - 1]) && pending.back() != u' ' &&
        pending.back() != u'(')
        pending.append(u' ');
    if (!pending.isEmpty() && c != u'(' && c != u')') {
        const QChar last = pending.back();
        // N'..', Q'..' and the like keep their prefix
        bool noBlank = last == u' ' || Glues(last, c) || (c == u'\'' && LiteralPrefixLength(s, i) > 0);
        const bool operatorChar = c == u'<' || c == u'>' || c == u'=' || c == u'-' || c == u'/' || c == u'*';
        if (!setList)
            noBlank = noBlank || last == u'(' ||
                      (operatorChar && (last == u'-' || last == u'/' || last == u'<' || last == u'>'));
        // a quoted name right after "schema." stays attached, and so does one
        // right after the colon of a bind variable (":" and a blank name none)
        noBlank = noBlank || (c == u'"' && (last == u'.' || (last == u':' && s[i - 1] == u':')));
        // "a - -1" or "a / *b" must not come out as the start of a comment
        if ((last == u'-' && c == u'-') || (last == u'/' && c == u'*'))
            noBlank = i > 0 && s[i - 1] == last;
        else if (blankBeforeComment && last != u' ')
            noBlank = false;
        if (!noBlank)
            pending.append(u' ');
    }
    pending.append(c);
}

void Formatter::AndOr(qsizetype& i, QStringView w) {
    // (an OR that only a condition before makes a connector passes no rule that notes the clause)
    const Clause ownClause = connectorClause == Clause::None ? clause : connectorClause;
    connectorClause = Clause::None;
    WritePending();
    const QString kw = Kw(w);
    if (parenDepth > 0) {
        if (!OutEndsWith(u' '))
            Put(u' ');
        Put(kw + u' ');
    } else if (opt.ItemReturn == 1) {
        Put((OutEndsWithBlank() ? QString() : QStringLiteral(" ")) + kw + u' ');
    } else if (opt.AndPos == 1) {
        Put((OutEndsWithBlank() ? QString() : QStringLiteral(" ")) + kw);
        bool copied = false;
        i = CopyCommentAfter(i, copied);
        if (!copied) {
            LineBreak();
            WriteIndent();
            PutBlanks(ContIndent());
        }
    } else {
        bool copied = false;
        // A comment after a connector goes before its condition's line. When
        // the line before is a connector with nothing after it (two in a row),
        // the comment goes before that one as well: a second formatting would
        // move it there.
        const qsizetype c = SkipBlanks(i + 1);
        if (bareConnectorEnd == out.size() && out[bareConnectorFrom] == u'\r' && CommentStartsAt(c) &&
            !UnterminatedCommentAt(c)) {
            movedConnectors = QStringView(out).mid(bareConnectorFrom).toString();
            out.truncate(bareConnectorFrom);
            lineStart = out.isEmpty() || out.back() == u'\n';
            // the text before the run as it was: a keyword column keeps its blanks,
            // as it does before the comment of a connector that starts no run
            out.appendBlanks(bareConnectorBlanks);
            commentOpen = bareConnectorAfterComment;
            commentClause = bareConnectorClause;
            i = CopyCommentAfter(i, copied, kw);
            PutConnectorLine(kw, false);  // (after the run just written)
            return;
        }
        commentClause = ownClause;
        i = CopyCommentAfter(i, copied, kw);
        if (!copied)
            PutConnectorLine(kw, commentOpen);
    }
}

// Statement mode: the delimiter, placed by the clause. Returns the next position.
qsizetype Formatter::ItemDelimiter(qsizetype i) {
    const QChar c = s[i];
    qsizetype at = i;
    switch (clause) {
    case Clause::SetList:
        if (c == u',') {
            WritePending();
            if (parenDepth == 0)
                PlaceListComma(at);
            else
                Put(u", ");
        } else if (c == u'/') {
            PendingSlash(i, true);
        } else {
            PendingDelimiter(i, true);
        }
        break;
    case Clause::Condition:
    case Clause::Having:
        if (c == u'/') {
            PendingSlash(i, false);
            break;
        }
        if (c == u'\n' && !lineStart) {
            const qsizetype j = SkipBlanks(i + 1);
            if (CommentStartsAt(j)) {
                pending.append(u"\r\n");
                pending.append(QString(qMax(0, indent) + (opt.CommaPos == 0 ? 1 : 0) + ContIndent(), u' '));
                break;
            }
        }
        PendingDelimiter(i, false);
        break;
    default: {
        const bool listComma =
            parenDepth == 0 || ((clause == Clause::InsertCols || clause == Clause::Values) && !insertParen);
        switch (c.unicode()) {
        case ',':
            if (listComma)
                PlaceListComma(at);
            else
                Put(u", ");
            break;
        case '(':
            if (clause == Clause::InsertCols && !insertParen && !CommentFollowsColumnsParen(i)) {
                LineBreak();
                WriteIndent();
                PutBlanks(7);
            }
            if (clause == Clause::GroupList && parenDepth == 0) {  // (counted after this)
                const bool list =
                    OutEndsWithWord(u"SETS") || OutEndsWithWord(u"CUBE") || OutEndsWithWord(u"ROLLUP");
                Put(u'(');
                groupParenColumn = list ? int(OutColumn()) : -1;
            } else {
                Put(u'(');
            }
            break;
        case ')':
            Put(u')');
            if (clause == Clause::InsertCols && parenDepth == 0) {
                // a comment after the column list stays behind it
                bool copied = false;
                at = CopyCommentAfter(i, copied);
                // (always: the input's own line break would be dropped, and a second
                // formatting would join what follows; but never one that makes
                // the rest of the line a directive or SQL*Plus line)
                if (!copied && SkipSpace(i + 1) < n && !IsPlusLine(SkipBlanks(i + 1)))
                    LineBreak();
            }
            break;
        case ' ':
            if (!OutEndsWith(u' ') && !OutEndsWith(u',') && !lineStart &&
                (parenDepth > 0 || (!NextWordIsClauseKeyword(i + 1) && !NextStartsWithComma(i + 1))))
                Put(u' ');
            break;
        case '\n':
            if (!lineStart && CommentStartsAt(SkipBlanks(i + 1))) {
                LineBreak();
                WriteIndent();
                PutBlanks((opt.CommaPos == 0 ? 1 : 0) + ContIndent());
            } else if (clause == Clause::GroupList && parenDepth > 0 && groupParenColumn >= 0 && !lineStart &&
                       opt.ItemReturn == 0 && !OutEndsWith(u'(') && SkipSpace(i + 1) < n) {
                // a GROUPING SETS, CUBE or ROLLUP list written over lines keeps
                // them, each under the list's first item
                TrimTrailingBlanks();
                LineBreak();
                PutBlanks(groupParenColumn);
            } else if (!OutEndsWith(u' ') && !OutEndsWith(u',') && !lineStart &&
                       !NextStartsWithComma(i + 1) && !NextWordIsClauseKeyword(i + 1) &&
                       SkipSpace(i + 1) < n) {
                Put(u' ');
            }
            break;
        case '\r':
        case ';': break;
        default:
            if (CommentStartsAt(i)) {
                bool copied = false;
                at = CopyComment(i, copied);
            } else if (!IsSlashLine(i)) {
                const bool pulledBack = c == u'/' && KeepSlashOffItsOwnLine(i);
                Put(c);
                if (pulledBack)
                    KeepLineBreakAfterSlash(i, false);
            }
            break;
        }
    }
    }
    if (at != i) {
        // a comment was copied: the scan goes on behind it, with no flags changed
        return at + 1;
    }
    return i + 1;
}

void Formatter::AfterDelimiter(qsizetype i) {
    const QChar c = s[i];
    const QChar prev = i > 0 ? s[i - 1] : QChar();
    // 1. comments
    if (!blockComment && !literal && !quoted) {
        if (c == u'-' && prev == u'-' && !lineComment)
            lineComment = true;
    }
    if (!lineComment && !literal && !quoted) {
        // the "/" of a "*/" cannot open the next comment; any other "/*" does,
        // also after a multiplication sign ("2*/*c*/3")
        if (!blockComment && c == u'*' && prev == u'/' && i - 1 != blockCommentEnd) {
            blockComment = true;
            blockCommentStar = i;
            if (lastCommentClose <= i)
                verbatimFrom = i + 1;
        } else if (blockComment && c == u'/' && prev == u'*' && i - 1 != blockCommentStar) {
            blockComment = false;
            blockCommentEnd = i;
        }
    }
    if (c == u'\n' && lineComment)
        lineComment = false;
    const bool outside = !PassThrough();
    // 2. parentheses
    if (outside && c == u'(') {
        if (header && kind == Kind::None && parenDepth == headerParen && paramColumn < 0)
            paramColumn = int(OutColumn());  // the continuation lines of the parameters go under the first
        if ((clause == Clause::InsertCols || clause == Clause::Values) && !insertParen && kind != Kind::None)
            insertParen = true;
        else
            ++parenDepth;
    } else if (outside && c == u')') {
        if (parenDepth > 0) {
            --parenDepth;
        } else if (!subqueries.empty() && kind != Kind::None) {
            // the end of a subquery: its statement goes on
            WritePending();
            const OuterStatement o = subqueries.back();
            subqueries.pop_back();
            kind = Kind(o.kind);
            clause = Clause(o.clause);
            indent = o.indent;
            parenDepth = o.parenDepth;
            caseDepth = o.caseDepth;
            insertParen = o.insertParen;
            betweenAwait = o.betweenAwait;
            byAwait = o.byAwait;
            joinRun = false;
            if (parenDepth > 0)
                --parenDepth;
        }
    }
    // 3. literals and quoted names
    if (c == u'\'' && !blockComment && !lineComment && !quoted) {
        if (!literal) {
            literal = true;
            qOpen = i;
            qClose = IsQQuoteStart(s, i) ? QQuoteCloser(s[i + 1]) : QChar();
            qCloseLow = !qClose.isNull() && QQuoteDelimiterSize(s, i) == 2 ? s[i + 2] : QChar();
        } else if (qClose.isNull() ||
                   (qCloseLow.isNull() ? prev == qClose && i - 1 > qOpen + 1
                                       : prev == qCloseLow && s[i - 2] == qClose && i - 2 > qOpen + 2)) {
            literal = false;
            qClose = QChar();
        }
    } else if (c == u'"' && !blockComment && !lineComment && !literal) {
        quoted = !quoted;
    }
    // 4. the end of a statement
    if (kind != Kind::None && outside) {
        if (c == u';' && i != suppressed) {
            WritePending();
            Put(u';');
            EndStatement();
        } else if (IsSlashLine(i)) {
            WritePending();
            // Only the layout's own blanks and line breaks go: a control character
            // at the end of a line comment is part of the comment.
            while (!out.isEmpty() && (out.back() == u' ' || out.back() == u'\r' || out.back() == u'\n'))
                out.chop(1);
            LineBreak();
            Put(u'/');
            EndStatement();
            // the end of the unit too: what follows starts at the top again
            plsqlUnit = false;
            createTable = false;
            ResetBlocks();
        }
    }
}

}  // namespace

QString FormatSQLText(const QString& Text, const SqlFormatOptions& Options) {
    if (Text.isEmpty())
        return QString();
    Formatter f(Text, Options);
    return f.Run();
}

}  // namespace qzo::sqltext
