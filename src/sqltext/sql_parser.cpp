#include "sqltext/sql_parser.h"

#include "sqltext/sql_lex.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace qzo::sqltext {

using namespace sqllex;

// ---------------------------------------------------------------------------
// TqzParseList

EListError::EListError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

namespace {

// The thread's reserve of free 64 KB blocks for parse lists. It keeps up to
// 32 MB (the lists of a script of about 40 M characters); a block beyond that
// goes back to the allocator.
constexpr size_t kBlockBytes = 65536;

class BlockReserve {
public:
    ~BlockReserve() {
        for (void* block : m_free)
            ::operator delete(block);
        m_free.clear();
        gone = true;
    }
    void* Take() {
        if (m_free.empty())
            return ::operator new(kBlockBytes);
        void* block = m_free.back();
        m_free.pop_back();
        return block;
    }
    void GiveBack(void* block) {
        if (m_free.size() < kKept)
            m_free.push_back(block);
        else
            ::operator delete(block);
    }
    // Set once the thread's reserve is destroyed: a list freed after that (a
    // static one at exit) gives its blocks to the allocator.
    static thread_local bool gone;

private:
    static constexpr size_t kKept = 512;
    std::vector<void*> m_free;
};

thread_local bool BlockReserve::gone = false;
thread_local BlockReserve tReserve;

void* TakeBlock() {
    return BlockReserve::gone ? ::operator new(kBlockBytes) : tReserve.Take();
}

void GiveBackBlock(void* block) {
    if (BlockReserve::gone)
        ::operator delete(block);
    else
        tReserve.GiveBack(block);
}

}  // namespace

TqzParseList::~TqzParseList() {
    ReleaseBlocks();
}

void TqzParseList::ReleaseBlocks() {
    static_assert(sizeof(Item) * kItemsPerBlock == kBlockBytes);
    static_assert(sizeof(char16_t) * kCharsPerBlock == kBlockBytes);
    for (Item* block : FItems)
        GiveBackBlock(block);
    for (char16_t* block : FTextBlocks)
        GiveBackBlock(block);
    FItems.clear();
    FTextBlocks.clear();
    FLongTexts.clear();
    FTextEnd = nullptr;
    FTextLeft = 0;
}

void TqzParseList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= FCount)
        throw EListError(Index);
}

void TqzParseList::Grow() {
    int delta = 4;
    if (FCapacity > 64)
        delta = FCapacity / 4;
    else if (FCapacity > 8)
        delta = 16;
    SetCapacity(FCapacity + delta);
}

// The capacity is the list's own growth step; the blocks are taken as the items
// arrive.
void TqzParseList::SetCapacity(int Value) {
    FCapacity = std::max(Value, FCount);
}

QStringView TqzParseList::Name(const Item& item) {
    // an empty text reads as an empty string, not a null one
    return QStringView(item.text ? item.text : u"", qsizetype(item.nameSize));
}

QStringView TqzParseList::AliasOf(const Item& item) {
    return QStringView(item.text ? item.text + item.nameSize : u"", qsizetype(item.aliasSize));
}

TqzParseList::Item TqzParseList::Store(QStringView AObjectName, QStringView AAlias) {
    constexpr qsizetype kMaxText = std::numeric_limits<quint32>::max();
    if (AObjectName.size() > kMaxText || AAlias.size() > kMaxText)
        throw std::length_error("parse list text too long");
    Item item;
    item.nameSize = quint32(AObjectName.size());
    item.aliasSize = quint32(AAlias.size());
    const qsizetype size = AObjectName.size() + AAlias.size();
    if (size == 0)
        return item;
    char16_t* to;
    if (size > kCharsPerBlock) {
        FLongTexts.emplace_back(new char16_t[size_t(size)]);
        to = FLongTexts.back().get();
    } else {
        if (size > FTextLeft) {
            FTextBlocks.reserve(FTextBlocks.size() + 1);
            FTextEnd = static_cast<char16_t*>(TakeBlock());
            FTextBlocks.push_back(FTextEnd);
            FTextLeft = kCharsPerBlock;
        }
        to = FTextEnd;
        FTextEnd += size;
        FTextLeft -= size;
    }
    std::copy_n(AObjectName.utf16(), AObjectName.size(), to);
    std::copy_n(AAlias.utf16(), AAlias.size(), to + AObjectName.size());
    item.text = to;
    return item;
}

int TqzParseList::Add(QStringView AObjectName, QStringView AAlias) {
    const int index = FCount;
    InsertView(index, AObjectName, AAlias);
    return index;
}

void TqzParseList::InsertView(int Index, QStringView AObjectName, QStringView AAlias) {
    if (Index < 0 || Index > FCount)
        throw EListError(Index);
    if (size_t(FCount) == FItems.size() * kItemsPerBlock) {
        FItems.reserve(FItems.size() + 1);
        FItems.push_back(static_cast<Item*>(TakeBlock()));
    }
    const Item item = Store(AObjectName, AAlias);
    if (FCount == FCapacity)
        Grow();
    for (int k = FCount; k > Index; --k)
        At(k) = At(k - 1);
    At(Index) = item;
    ++FCount;
}

void TqzParseList::Delete(int Index) {
    CheckIndex(Index);
    for (int k = Index; k + 1 < FCount; ++k)
        At(k) = At(k + 1);
    --FCount;
}

void TqzParseList::Clear() {
    if (FCount == 0)
        return;  // an empty list keeps its capacity
    ReleaseBlocks();
    FCount = 0;
    FCapacity = 0;
}

int TqzParseList::IndexOf(const QString& AObjectName, const QString& AAlias) const {
    for (int k = 0; k < FCount; ++k) {
        const Item& item = At(k);
        if (Name(item) == AObjectName && AliasOf(item) == AAlias)
            return k;
    }
    return -1;
}

QString TqzParseList::GetObjectName(int Index) const {
    CheckIndex(Index);
    return Name(At(Index)).toString();
}

QString TqzParseList::GetAlias(int Index) const {
    CheckIndex(Index);
    return AliasOf(At(Index)).toString();
}

// A changed pair is written anew (its old text stays in its block until the
// list is cleared); the other text is copied from where it stands, which no
// new text overwrites.
void TqzParseList::SetObjectName(int Index, const QString& Value) {
    CheckIndex(Index);
    At(Index) = Store(Value, AliasOf(At(Index)));
}

void TqzParseList::SetAlias(int Index, const QString& Value) {
    CheckIndex(Index);
    At(Index) = Store(Name(At(Index)), Value);
}

// ---------------------------------------------------------------------------
// ParseSQL

namespace {

// The next character from a position on that may open a literal, a quoted
// name or a comment. Each of the four is found with Qt's vectorised search and
// remembered until the scan passes it, so the text between them is never read
// character by character. A search looks no further than a window ahead: one
// for a character the script lacks (a quoted name, say) would otherwise read
// the whole rest of a long script from memory, once more than the scan itself.
class NextOpener {
public:
    explicit NextOpener(QStringView text) : m_text(text) {}
    // A position from i on (the positions asked for never decrease) with no
    // opener before it: the next opener, or the end of a window searched in
    // vain, where the scan asks again.
    qsizetype From(qsizetype i) {
        qsizetype first = m_text.size();
        for (size_t k = 0; k < std::size(kChars); ++k) {
            if (m_at[k] < i) {
                const qsizetype end = std::min(m_text.size(), i + kWindow);
                const qsizetype p = m_text.sliced(i, end - i).indexOf(QChar(kChars[k]));
                m_at[k] = p >= 0 ? i + p : end;
            }
            first = std::min(first, m_at[k]);
        }
        return first;
    }

private:
    static constexpr char16_t kChars[] = {u'\'', u'"', u'-', u'/'};
    static constexpr qsizetype kWindow = 4096;
    QStringView m_text;
    // The next of each, or the end of the window searched for it in vain.
    qsizetype m_at[std::size(kChars)] = {-1, -1, -1, -1};
};

// A copy of the text with every comment (hints included) turned into blanks, line
// breaks kept, so positions are unchanged and no word of a comment is read as SQL.
//
// The copy is written into scratch, whose memory the next call reuses: a copy
// made afresh each time is, for a long script (from about 16 M characters),
// memory the allocator maps anew and the system hands over page by page on
// every call, which costs about as much as reading the script. Scratch keeps
// the largest recent text's size; a text far smaller lets that memory go. A
// text without comments is not copied at all, and the copy is written as the
// search passes, while what it copies is still in the cache.
const QString& BlankComments(const QString& text, QString& scratch) {
    const qsizetype n = text.size();
    const QChar* d = text.constData();
    QChar* w = nullptr;    // the copy, once a comment is found
    qsizetype copied = 0;  // the copy holds the text (comments blanked) up to here
    auto copyTo = [&](qsizetype to) {
        if (!w) {
            if (scratch.capacity() > 4 * (n + 4096))
                scratch = QString();
            scratch.resize(n);
            w = scratch.data();
        }
        std::copy(d + copied, d + to, w + copied);
        copied = to;
    };
    // A comment from..to-1 (line breaks kept). The search reads the text itself:
    // what differs in the copy lies behind it, and a blank stands in the copy
    // only where the text has a comment's character, none of which continues a
    // word or a literal's prefix.
    auto blank = [&](qsizetype from, qsizetype to) {
        copyTo(from);
        for (qsizetype k = from; k < to; ++k)
            w[k] = d[k] == u'\n' || d[k] == u'\r' ? d[k] : QChar(u' ');
        copied = to;
    };
    NextOpener next(QStringView(d, n));
    qsizetype i = 0;
    while (i < n) {
        const QChar c = d[i];
        if (c == u'\'') {
            if (IsQQuoteStart(text, i)) {
                const qsizetype e = QQuoteEnd(text, i);
                if (e < 0)
                    break;
                i = e + 1;
                continue;
            }
            qsizetype k = i + 1;
            while (k < n) {
                if (d[k] == u'\'') {
                    if (k + 1 < n && d[k + 1] == u'\'') {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            i = k + 1;
        } else if (c == u'"') {
            qsizetype k = i + 1;
            while (k < n && d[k] != u'"')
                ++k;
            i = k + 1;
        } else if (c == u'-' && i + 1 < n && d[i + 1] == u'-') {
            qsizetype k = i;
            while (k < n && d[k] != u'\n' && d[k] != u'\r')
                ++k;
            blank(i, k);
            i = k;
        } else if (c == u'/' && i + 1 < n && d[i + 1] == u'*') {
            qsizetype k = i + 2;
            while (k < n && !(d[k] == u'*' && k + 1 < n && d[k + 1] == u'/'))
                ++k;
            if (k < n)
                k += 2;
            blank(i, k);
            i = k;
        } else {
            i = next.From(i + 1);
        }
    }
    if (!w)
        return text;
    copyTo(n);
    return scratch;
}

struct StatementWord {
    TqzSQLType kind = TqzSQLType::sqltNone;
    qsizetype scanPos = 0;
};

// The first statement word at a word boundary outside literals and quoted names.
StatementWord FindStatementWord(QStringView s, qsizetype from) {
    const qsizetype n = s.size();
    qsizetype i = from;
    auto wordEnd = [&](qsizetype p) {
        while (p < n && IsWordChar(s[p]))
            ++p;
        return p;
    };
    auto skipSpace = [&](qsizetype p) {
        while (p < n && s[p].unicode() <= ' ')
            ++p;
        return p;
    };
    QStringView previous;     // the word before, when nothing but blanks follows it
    bool afterComma = false;  // a comma before
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\'') {
            previous = {};
            afterComma = false;
            if (IsQQuoteStart(s, i)) {
                const qsizetype e = QQuoteEnd(s, i);
                if (e < 0)
                    break;
                i = e + 1;
                continue;
            }
            qsizetype k = i + 1;
            while (k < n && s[k] != u'\'')
                ++k;
            i = k + 1;  // a doubled quote simply reopens: nothing inside is read
            continue;
        }
        if (c == u'"') {
            previous = {};
            afterComma = false;
            qsizetype k = i + 1;
            while (k < n && s[k] != u'"')
                ++k;
            i = k + 1;
            continue;
        }
        if (!IsWordChar(c)) {
            if (c.unicode() > ' ') {
                afterComma = c == u',';
                previous = {};
            }
            ++i;
            continue;
        }
        const qsizetype e = wordEnd(i);
        const QStringView w = s.mid(i, e - i);
        // A privilege (GRANT SELECT, INSERT), a trigger event (BEFORE INSERT OR
        // UPDATE OF), a referential action (ON DELETE) or FOR UPDATE is no statement.
        const QStringView before = previous;
        const bool commaBefore = afterComma;
        afterComma = false;
        previous = w;
        if (w.size() != 6) {  // (every statement word has six letters)
            i = e;
            continue;
        }
        static const QStringView notAfter[] = {u"GRANT", u"REVOKE", u"ON",    u"OR",     u"BEFORE",
                                               u"AFTER", u"OF",     u"AUDIT", u"NOAUDIT"};
        bool notAStatement = commaBefore;
        if (!before.isEmpty() && before.size() <= 7)
            for (QStringView k : notAfter)
                notAStatement = notAStatement || EqualsKeyword(before, k);
        notAStatement = notAStatement || (EqualsKeyword(before, u"FOR") && EqualsKeyword(w, u"UPDATE"));
        if (notAStatement) {
            i = e;
            continue;
        }
        if (EqualsKeyword(w, u"SELECT"))
            return {TqzSQLType::sqltSelect, e};
        if (EqualsKeyword(w, u"INSERT"))
            return {TqzSQLType::sqltInsert, e};
        if (EqualsKeyword(w, u"UPDATE"))
            return {TqzSQLType::sqltUpdate, e};
        if (EqualsKeyword(w, u"DELETE"))
            return {TqzSQLType::sqltDelete, e};
        if (EqualsKeyword(w, u"CREATE")) {
            // CREATE [OR REPLACE] [[NO] FORCE] [EDITIONING | EDITIONABLE | NONEDITIONABLE] VIEW
            qsizetype p = skipSpace(e);
            for (int guard = 0; guard < 8 && p < n && IsWordChar(s[p]); ++guard) {
                const qsizetype pe = wordEnd(p);
                const QStringView nw = s.mid(p, pe - p);
                if (EqualsKeyword(nw, u"VIEW"))
                    return {TqzSQLType::sqltCreateView, qMin(pe + 1, n)};
                if (!(EqualsKeyword(nw, u"OR") || EqualsKeyword(nw, u"REPLACE") ||
                      EqualsKeyword(nw, u"FORCE") || EqualsKeyword(nw, u"NO") ||
                      EqualsKeyword(nw, u"NOFORCE") || EqualsKeyword(nw, u"EDITIONING") ||
                      EqualsKeyword(nw, u"EDITIONABLE") || EqualsKeyword(nw, u"NONEDITIONABLE")))
                    break;
                p = skipSpace(pe);
            }
        }
        i = e;
    }
    return {};
}

// The statement kind from the text's own leading keywords (after blanks and
// opening parentheses): SELECT, INSERT, UPDATE, DELETE, WITH (a query) or
// CREATE ... VIEW. Any other statement (PL/SQL, other DDL, GRANT) has no kind.
StatementWord LeadingStatement(QStringView s) {
    const qsizetype n = s.size();
    qsizetype p = 0;
    while (p < n && (s[p].unicode() <= ' ' || s[p] == u'('))
        ++p;
    qsizetype e = p;
    while (e < n && IsWordChar(s[e]))
        ++e;
    const QStringView w = s.mid(p, e - p);
    if (EqualsKeyword(w, u"SELECT") || EqualsKeyword(w, u"INSERT") || EqualsKeyword(w, u"UPDATE") ||
        EqualsKeyword(w, u"DELETE") || EqualsKeyword(w, u"CREATE")) {
        const StatementWord found = FindStatementWord(s, p);
        if (EqualsKeyword(w, u"CREATE") && found.kind != TqzSQLType::sqltCreateView)
            return {};
        return found;
    }
    if (!EqualsKeyword(w, u"WITH"))
        return {};
    // the query after the WITH clause: its SELECT outside the parentheses
    int depth = 0;
    for (qsizetype i = e; i < n;) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            qsizetype k = i + 1;
            if (c == u'\'' && IsQQuoteStart(s, i)) {
                k = QQuoteEnd(s, i);
                if (k < 0)
                    break;
            } else {
                while (k < n && s[k] != c)
                    ++k;
            }
            i = k + 1;
        } else if (c == u'(' || c == u')') {
            depth += c == u'(' ? 1 : -1;
            ++i;
        } else if (IsWordChar(c)) {
            qsizetype k = i;
            while (k < n && IsWordChar(s[k]))
                ++k;
            if (depth == 0 && EqualsKeyword(s.mid(i, k - i), u"SELECT"))
                return {TqzSQLType::sqltSelect, k};
            i = k;
        } else {
            ++i;
        }
    }
    return {TqzSQLType::sqltSelect, n};
}

// A statement word (SELECT, INSERT, UPDATE, DELETE) at p, or none.
StatementWord StatementWordAt(QStringView s, qsizetype p) {
    qsizetype e = p;
    while (e < s.size() && IsWordChar(s[e]))
        ++e;
    const QStringView w = s.mid(p, e - p);
    if (EqualsKeyword(w, u"SELECT"))
        return {TqzSQLType::sqltSelect, e};
    if (EqualsKeyword(w, u"INSERT"))
        return {TqzSQLType::sqltInsert, e};
    if (EqualsKeyword(w, u"UPDATE"))
        return {TqzSQLType::sqltUpdate, e};
    if (EqualsKeyword(w, u"DELETE"))
        return {TqzSQLType::sqltDelete, e};
    return {};
}

// Subqueries read for their items nest at most this deep.
constexpr int kMaxNesting = 32;

enum class Clause {
    None,
    SelectList,
    SetList,
    ColumnList,
    ValuesList,
    TableList,
    Condition,
    GroupList,
    Having,
    OrderList
};

class StatementScanner {
public:
    StatementScanner(QStringView s, TqzParseList& selectList, TqzParseList& tableList,
                     TqzParseList& orderList, QStringList& whereList, QStringList& groupList,
                     QStringList& havingList, const QString& errorMessage, QString& viewName, int nesting = 0)
        : s(s), n(s.size()), SelectList(selectList), TableList(tableList), OrderList(orderList),
          WhereList(whereList), GroupList(groupList), HavingList(havingList), msg(errorMessage),
          ViewName(viewName), tolerant(errorMessage.isEmpty()), nesting(nesting) {}

    // Parses the statement found at 'word'; returns where a following statement
    // may start (restart) or -1.
    qsizetype Run(const StatementWord& word);
    // Where the scan stopped.
    qsizetype Stop() const { return stop; }
    // The statement began with this many opening parentheses, as "(SELECT ...)".
    int leadingParens = 0;

private:
    [[noreturn]] void Fail() { throw ESQLParseError(msg); }
    QStringView Text(qsizetype a, qsizetype b) const {  // inclusive, empty when b < a
        if (b < a || a >= n)
            return {};
        if (b >= n)
            b = n - 1;
        return s.mid(a, b - a + 1);
    }
    void AddItem(TqzParseList& list, QStringView nameText, QStringView aliasText);
    void Pair(TqzParseList& list, qsizetype cur, bool adjust) {
        if (adjust && ws == is)
            ws = cur;
        AddItem(list, Text(is, ws - 1), Text(ws, cur - 1));
    }
    void Assignment(qsizetype cur) { AddItem(SelectList, Text(is, eq - 1), Text(eq + 1, cur - 1)); }
    void Column(qsizetype cur) {
        const int before = SelectList.Count();
        AddItem(SelectList, Text(is, cur - 1), QStringView());
        columnCount += SelectList.Count() - before;
    }
    void TextTo(QStringList& list, qsizetype from, qsizetype cur) {
        const QStringView t = TrimSqlView(Text(from, cur - 1));
        if (!t.isEmpty())
            list.append(t.toString());
    }
    QStringList* TokenList() {
        if (state == Clause::Condition)
            return &WhereList;
        if (state == Clause::Having)
            return &HavingList;
        return nullptr;
    }
    void CloseAtClauseKeyword(qsizetype cur, bool having);
    void CloseAtEnd(qsizetype cur);
    void SetMarks(qsizetype p) { is = ws = eq = p; }
    // Returns false when the scan stops at the returned position.
    bool WordEvent(qsizetype i, qsizetype& next);
    bool IsSlashLine(qsizetype j) const;
    qsizetype ReadSubqueries(qsizetype p);
    bool NextWordIs(qsizetype p, QStringView upperWord) const {
        while (p < n && IsLineSpace(s[p]))
            ++p;
        qsizetype e = p;
        while (e < n && IsNameChar(s[e]))
            ++e;
        return EqualsKeyword(s.mid(p, e - p), upperWord);
    }
    bool PreviousWordIs(qsizetype p, QStringView upperWord) const {
        while (p > 0 && IsLineSpace(s[p - 1]))
            --p;
        qsizetype b = p;
        while (b > 0 && IsNameChar(s[b - 1]))
            --b;
        return EqualsKeyword(s.mid(b, p - b), upperWord);
    }

    QStringView s;
    qsizetype n;
    TqzParseList& SelectList;
    TqzParseList& TableList;
    TqzParseList& OrderList;
    QStringList& WhereList;
    QStringList& GroupList;
    QStringList& HavingList;
    const QString& msg;
    QString& ViewName;
    const bool tolerant;
    const int nesting;  // 0 for the statement itself, more for a subquery read on its own

    bool valuesSeen = false, valuesClosed = false, stoppedAtWord = false;
    int columnCount = 0;  // columns this INSERT's column list added
    bool subqueryFailed = false;
    TqzSQLType kind = TqzSQLType::sqltNone;
    Clause state = Clause::None;
    qsizetype is = 0, ws = 0, eq = 0;
    int depth = 0;
    QStringList values;
    bool leftRight = false, inner = false, outer = false, join = false;
    bool restart = false;
    qsizetype stop = 0;
    int firstColumn = 0;  // SelectList count when this statement began
};

void StatementScanner::AddItem(TqzParseList& list, QStringView nameText, QStringView aliasText) {
    QStringView name = TrimSqlView(nameText);
    QStringView alias = TrimSqlView(aliasText);
    if (state == Clause::TableList && alias.isEmpty()) {
        // "name alias" written as one piece: split at the first blank outside quotes
        bool quoted = false;
        for (qsizetype k = 0; k < name.size(); ++k) {
            const QChar c = name[k];
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c.unicode() <= ' ') {
                alias = TrimSqlView(name.mid(k));
                name = name.left(k);
                break;
            }
        }
    }
    if (name.isEmpty() && alias.isEmpty())
        return;
    if (name.isEmpty())
        list.Add(alias, QStringView());
    else
        list.Add(name, alias);
}

void StatementScanner::CloseAtClauseKeyword(qsizetype cur, bool having) {
    if (ws == is)
        ws = cur;
    switch (state) {
    case Clause::Condition: TextTo(WhereList, ws, cur); break;
    case Clause::Having: TextTo(HavingList, ws, cur); break;
    case Clause::SelectList: Fail();
    case Clause::SetList: Assignment(cur); break;
    case Clause::TableList: Pair(TableList, cur, false); break;
    case Clause::GroupList: TextTo(GroupList, is, cur); break;
    case Clause::OrderList:
        if (having)
            Fail();
        Pair(OrderList, cur, false);
        break;
    default: break;
    }
}

void StatementScanner::CloseAtEnd(qsizetype cur) {
    switch (state) {
    case Clause::Condition: TextTo(WhereList, ws, cur); break;
    case Clause::Having: TextTo(HavingList, ws, cur); break;
    case Clause::SelectList: Pair(SelectList, cur, true); break;
    case Clause::TableList: Pair(TableList, cur, true); break;
    case Clause::OrderList: Pair(OrderList, cur, true); break;
    case Clause::SetList:
        if (ws == is)
            ws = cur;
        Assignment(cur);
        break;
    case Clause::GroupList:
        if (ws == is)
            ws = cur;
        TextTo(GroupList, is, cur);
        break;
    default: break;
    }
}

// A line holding only "/" (blanks and tabs aside). A "/" with other text on its
// line is a division, however it is spaced.
bool StatementScanner::IsSlashLine(qsizetype j) const {
    if (s[j] != u'/')
        return false;
    qsizetype b = j - 1;
    while (b >= 0 && (s[b] == u' ' || s[b] == u'\t'))
        --b;
    if (b < 0 || (s[b] != u'\n' && s[b] != u'\r'))
        return false;
    qsizetype e = j + 1;
    while (e < n && (s[e] == u' ' || s[e] == u'\t'))
        ++e;
    return e >= n || s[e] == u'\r' || s[e] == u'\n';
}

// Every keyword WordEvent acts on (a keyword missing here would never be recognised).
constexpr KeywordShapes kClauseWords{
    u"AS",     u"BY",        u"DELETE", u"EXCEPT", u"FOR",    u"FROM",   u"GROUP", u"HAVING", u"INNER",
    u"INSERT", u"INTERSECT", u"INTO",   u"JOIN",   u"LEFT",   u"MINUS",  u"ON",    u"ORDER",  u"OUTER",
    u"RIGHT",  u"SELECT",    u"SET",    u"UNION",  u"UPDATE", u"VALUES", u"WHERE"};

bool StatementScanner::WordEvent(qsizetype i, qsizetype& next) {
    if (QStringList* tokens = TokenList()) {
        TextTo(*tokens, ws, i);
        ws = i;
    }
    qsizetype j = i;
    while (j < n && IsLineSpace(s[j]))
        ++j;
    if (j >= n) {
        stop = n;
        return false;
    }
    qsizetype k = j;
    while (k < n && IsNameChar(s[k]))
        ++k;
    const QStringView w = s.mid(j, k - j);
    if (!w.isEmpty() && !kClauseWords.MayBeOne(w)) {
        // what the rules below do for a word that is none of their keywords
        ws = j;
        next = k;
        return true;
    }
    auto keywordDone = [&]() {
        SetMarks(k + 1);
        next = k;
        return true;
    };
    auto is_ = [&](const auto& kw) { return EqualsKeyword(w, kw); };

    if (is_(u"FROM")) {
        if (state == Clause::SelectList)
            Pair(SelectList, j, true);
        state = Clause::TableList;
        return keywordDone();
    }
    if (state == Clause::TableList) {
        if (is_(u"LEFT") || is_(u"RIGHT")) {
            Pair(TableList, j, false);
            leftRight = true;
            return keywordDone();
        }
        if (is_(u"INNER") || is_(u"OUTER")) {
            if (!leftRight)
                Pair(TableList, j, false);
            (is_(u"INNER") ? inner : outer) = true;
            return keywordDone();
        }
        if (is_(u"JOIN")) {
            if (!leftRight && !inner && !outer)
                Pair(TableList, j, false);
            join = true;
            return keywordDone();
        }
        if (is_(u"ON") && join) {
            Pair(TableList, j, false);
            state = Clause::Condition;
            leftRight = inner = outer = join = false;
            return keywordDone();
        }
    }
    // GROUP and ORDER start a clause only with their BY (not WITHIN GROUP, not ORDER alone)
    const bool clauseBy = (is_(u"GROUP") && NextWordIs(k, u"BY")) ||
                          (is_(u"ORDER") && (NextWordIs(k, u"BY") || NextWordIs(k, u"SIBLINGS")));
    if (is_(u"WHERE") || clauseBy) {
        CloseAtClauseKeyword(j, false);
        state = is_(u"WHERE") ? Clause::Condition : is_(u"GROUP") ? Clause::GroupList : Clause::OrderList;
        return keywordDone();
    }
    if (is_(u"HAVING")) {
        CloseAtClauseKeyword(j, true);
        state = Clause::Having;
        return keywordDone();
    }
    if (is_(u"SET") && kind == TqzSQLType::sqltUpdate) {
        if (state == Clause::TableList)
            Pair(TableList, j, true);
        state = Clause::SetList;
        return keywordDone();
    }
    if (is_(u"INTO"))
        return keywordDone();
    if (w.isEmpty() && s[j] == u'(' && kind == TqzSQLType::sqltInsert && state == Clause::TableList) {
        Pair(TableList, j, false);
        state = Clause::ColumnList;
        is = eq = j + 1;
        next = j;
        return true;
    }
    if (is_(u"VALUES") && kind == TqzSQLType::sqltInsert) {
        valuesSeen = true;
        if (state == Clause::TableList)
            Pair(TableList, j, false);
        state = Clause::ValuesList;
        return keywordDone();
    }
    // Only the AS after the view's own name names it. An AS in the FROM clause of
    // its query (a flashback AS OF) neither renames the view nor drops its table.
    if (is_(u"AS") && kind == TqzSQLType::sqltCreateView &&
        !(state == Clause::TableList && !ViewName.isEmpty())) {
        if (state == Clause::TableList)
            ViewName = TrimSql(Text(is, j - 1));
        return keywordDone();
    }
    if (is_(u"SELECT") && kind == TqzSQLType::sqltCreateView && !ViewName.isEmpty()) {
        state = Clause::SelectList;
        return keywordDone();
    }
    if (is_(u"BY"))
        return keywordDone();
    // A subquery's UNION or FOR belongs to it (the statement is read as it would
    // be without the subquery's items); MULTISET UNION joins collections.
    const bool setOperator = (is_(u"UNION") && !PreviousWordIs(j, u"MULTISET")) || is_(u"INTERSECT") ||
                             is_(u"MINUS") || is_(u"EXCEPT");
    if (nesting > 0 && setOperator) {
        stop = j;  // the subquery's next query is read on its own
        return false;
    }
    if ((is_(u"UNION") && setOperator) || is_(u"FOR")) {
        if (nesting == 0)
            Fail();
        ws = j;
        next = k;
        return true;
    }
    if (is_(u"SELECT") || is_(u"INSERT") || is_(u"UPDATE") || is_(u"DELETE")) {
        if (tolerant) {
            stop = j;
            restart = true;
            stoppedAtWord = true;  // (strict mode would read on)
            return false;
        }
        next = k;  // strict: the word stays part of the current item
        return true;
    }
    if (IsSlashLine(j)) {
        // a line holding only "/" ends the statement; tolerant mode reads on
        stop = j;
        restart = tolerant;
        return false;
    }
    ws = j;
    next = w.isEmpty() ? j : k;
    return true;
}

// Reads the subqueries that start at p (after a "(" and blanks), each on its own
// with the same lists, and returns the position of what ends them (the ")",
// a ";" or a "/" line), or -1 when there is no subquery at p or it cannot be read.
qsizetype StatementScanner::ReadSubqueries(qsizetype p) {
    while (p < n && IsLineSpace(s[p]))
        ++p;
    StatementWord word = StatementWordAt(s, p);
    if (word.kind != TqzSQLType::sqltSelect)
        return -1;
    qsizetype resume = -1;
    while (word.kind != TqzSQLType::sqltNone) {
        StatementScanner inner(s, SelectList, TableList, OrderList, WhereList, GroupList, HavingList, msg,
                               ViewName, nesting + 1);
        try {
            inner.Run(word);
        } catch (const ESQLParseError&) {
            // what it added stays; the statement reads on as it would without it,
            // and reads no more subqueries (so no text is read more than twice)
            subqueryFailed = true;
            return -1;
        }
        resume = inner.Stop();
        if (resume >= n)
            return n;
        // a set operator's next query, or a statement word where the subquery ended
        qsizetype q = resume;
        for (int k = 0; k < 3; ++k) {
            qsizetype e = q;
            while (e < n && IsNameChar(s[e]))
                ++e;
            const QStringView w = s.mid(q, e - q);
            if (!(EqualsKeyword(w, u"UNION") || EqualsKeyword(w, u"INTERSECT") ||
                  EqualsKeyword(w, u"MINUS") || EqualsKeyword(w, u"EXCEPT") || EqualsKeyword(w, u"ALL") ||
                  EqualsKeyword(w, u"DISTINCT")))
                break;
            q = e;
            while (q < n && IsLineSpace(s[q]))
                ++q;
        }
        word = StatementWordAt(s, q);
        if (word.kind == TqzSQLType::sqltNone && q != resume)
            return -1;
        if (word.kind != TqzSQLType::sqltNone && resume <= p)
            return -1;
        p = resume;
    }
    return resume;
}

qsizetype StatementScanner::Run(const StatementWord& word) {
    kind = word.kind;
    state = kind == TqzSQLType::sqltSelect ? Clause::SelectList : Clause::TableList;
    SetMarks(word.scanPos);
    firstColumn = SelectList.Count();
    enum class Quote { None, Single, Double } quote = Quote::None;
    qsizetype qEnd = -1;  // closing quote of an alternative-quoting literal
    stop = n;
    qsizetype i = word.scanPos;
    while (i < n) {
        const QChar c = s[i];
        if (quote == Quote::Single) {
            if (c == u'\'' && (qEnd < 0 ? true : i == qEnd)) {
                if (qEnd < 0 && i + 1 < n && s[i + 1] == u'\'') {
                    i += 2;  // a doubled quote belongs to the literal
                    continue;
                }
                quote = Quote::None;
                qEnd = -1;
                if (depth == 0)
                    if (QStringList* tokens = TokenList()) {
                        TextTo(*tokens, ws, i + 1);
                        ws = i + 1;
                    }
            }
            ++i;
            continue;
        }
        if (quote == Quote::Double) {
            if (c == u'"') {
                quote = Quote::None;
                if (depth == 0 && !(i + 1 < n && s[i + 1] == u'.'))
                    if (QStringList* tokens = TokenList()) {
                        TextTo(*tokens, ws, i + 1);
                        ws = i + 1;
                    }
            }
            ++i;
            continue;
        }
        switch (c.unicode()) {
        case u'\'': {
            quote = Quote::Single;
            const int prefix = LiteralPrefixLength(s, i);
            if (IsQQuoteStart(s, i))
                qEnd = QQuoteEnd(s, i) < 0 ? n : QQuoteEnd(s, i);
            if (depth == 0)
                if (QStringList* tokens = TokenList()) {
                    TextTo(*tokens, ws, i - prefix);
                    ws = i - prefix;
                }
            if (qEnd >= 0) {
                i = qEnd;  // straight to the closing quote
                if (qEnd >= n)
                    break;
                continue;
            }
            ++i;
            continue;
        }
        case u'"':
            if (kind == TqzSQLType::sqltCreateView && ViewName.isEmpty())
                break;
            quote = Quote::Double;
            if (depth == 0 && !(i > 0 && s[i - 1] == u'.'))
                if (QStringList* tokens = TokenList()) {
                    TextTo(*tokens, ws, i);
                    ws = i;
                }
            break;
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
            // (inside parentheses words are part of their item in both modes; a
            // subquery is read on its own, below)
            if (depth == 0) {
                qsizetype next = i + 1;
                if (!WordEvent(i, next))
                    goto done;
                i = next;
                continue;
            }
            break;
        case u'!':
        case u'<':
        case u'=':
        case u'>':
            if (depth == 0) {
                if (state == Clause::Condition) {
                    TextTo(WhereList, ws, i);
                    qsizetype e = i;
                    while (e < n && (s[e] == u'!' || s[e] == u'<' || s[e] == u'=' || s[e] == u'>'))
                        ++e;
                    WhereList.append(Text(i, e - 1).toString());
                    ws = e;
                    i = e;
                    continue;
                }
                if (c == u'=' && eq == is)
                    eq = i;
            }
            break;
        case u'(':
            if (depth == 0) {
                if (kind == TqzSQLType::sqltInsert && state == Clause::TableList) {
                    Pair(TableList, i, true);
                    state = Clause::ColumnList;
                    is = eq = i + 1;
                } else if (state == Clause::ValuesList) {
                    values.clear();
                    is = eq = i + 1;
                } else if (QStringList* tokens = TokenList()) {
                    TextTo(*tokens, ws, i);
                }
                ws = i;
            }
            ++depth;
            if (tolerant && nesting < kMaxNesting && !subqueryFailed) {
                // a subquery: its items are read too; the statement itself goes
                // on at the subquery's ")" as if it were not read
                const qsizetype resume = ReadSubqueries(i + 1);
                if (resume >= n) {
                    stop = n;
                    goto done;
                }
                if (resume > i) {
                    if (s[resume] != u')' && s[resume] != u';') {
                        if (!IsSlashLine(resume)) {
                            subqueryFailed = true;  // read on as without it
                            break;
                        }
                        stop = resume;  // a "/" line ends the statement
                        restart = true;
                        goto done;
                    }
                    i = resume;
                    continue;
                }
            }
            break;
        case u')':
            if (depth == 0 && nesting > 0) {
                stop = i;  // the end of a subquery
                goto done;
            }
            if (depth == 0 && leadingParens > 0) {
                --leadingParens;  // closes a parenthesis the statement began with
                ws = i + 1;
                break;
            }
            if (--depth < 0)
                Fail();
            if (depth == 0) {
                if (QStringList* tokens = TokenList())
                    TextTo(*tokens, ws, i + 1);
                if (state == Clause::ColumnList) {
                    Column(i);
                    state = Clause::ValuesList;
                    is = i + 1;
                }
                if (state == Clause::ValuesList) {
                    TextTo(values, is, i);
                    is = i + 1;
                    valuesClosed = valuesSeen;
                }
                ws = i + 1;
            }
            break;
        case u',':
            if (depth == 0 || (depth == 1 && (state == Clause::ColumnList || state == Clause::ValuesList))) {
                switch (state) {
                case Clause::TableList: Pair(TableList, i, true); break;
                case Clause::SelectList: Pair(SelectList, i, true); break;
                case Clause::SetList:
                    if (ws == is)
                        ws = i;
                    Assignment(i);
                    break;
                case Clause::ColumnList: Column(i); break;
                case Clause::ValuesList: TextTo(values, is, i); break;
                case Clause::Condition:
                case Clause::Having:
                    if (!tolerant)
                        Fail();
                    // (a table after a join's ON condition, or a typing slip)
                    TextTo(*TokenList(), ws, i);
                    break;
                case Clause::GroupList: TextTo(GroupList, is, i); break;
                case Clause::OrderList: Pair(OrderList, i, true); break;
                default: break;
                }
                SetMarks(i + 1);
            }
            break;
        case u';':
            // the end of the statement; a tolerant read goes on with the next one
            if (depth == 0 || tolerant) {
                stop = i;
                restart = tolerant;
                goto done;
            }
            break;
        default: break;
        }
        ++i;
    }
    stop = n;
done:
    if (stop > n)
        stop = n;
    if (!TrimSqlView(Text(is, stop - 1)).isEmpty())
        CloseAtEnd(stop);
    if (quote != Quote::None)
        Fail();
    if (depth > 0 && !tolerant)
        Fail();
    if (kind == TqzSQLType::sqltInsert && valuesSeen) {  // (INSERT ... SELECT has no values to count)
        // (the items of subqueries in the values follow the columns; they are not counted)
        const int columns = columnCount;
        if (columns == 0) {
            for (const QString& v : values)
                SelectList.Add(QString(), v);
        } else {
            // (a values list the tolerant read left unfinished, cut at a ";" or at
            // the next statement, is not counted)
            if (values.size() != columns && !(tolerant && (depth > 0 || !valuesClosed || stoppedAtWord)))
                Fail();
            if (values.size() == columns)
                for (int k = 0; k < columns; ++k)
                    SelectList.SetAlias(firstColumn + k, values[k]);
        }
    }
    return restart ? stop : -1;
}

}  // namespace

TqzSQLType ParseSQL(const QString& SQLText, TqzParseList& SelectList, TqzParseList& TableList,
                    TqzParseList& OrderList, QStringList& WhereList, QStringList& GroupList,
                    QStringList& HavingList, const QString& ErrorMessage, QString& ViewName) {
    ViewName.clear();
    thread_local QString scratch;
    const QString& text = BlankComments(SQLText, scratch);
    const bool tolerant = ErrorMessage.isEmpty();
    // The kind is the statement's own; only that statement can raise.
    StatementWord word = LeadingStatement(text);
    const TqzSQLType result = word.kind;
    bool first = true;
    if (word.kind == TqzSQLType::sqltNone) {
        if (!tolerant)
            return result;
        // Tolerant (while typing): the DML statements inside a PL/SQL block or a
        // script still give their tables and items.
        word = FindStatementWord(text, 0);
        first = false;
    }
    while (word.kind != TqzSQLType::sqltNone) {
        // (a later statement may stand in parentheses, as a cursor FOR loop's query)
        StatementScanner scanner(text, SelectList, TableList, OrderList, WhereList, GroupList, HavingList,
                                 ErrorMessage, ViewName, first ? 0 : 1);
        qsizetype next = -1;
        if (first) {
            for (qsizetype p = 0; p < word.scanPos && text[p].unicode() <= '('; ++p)
                scanner.leadingParens += text[p] == u'(' ? 1 : 0;
            next = scanner.Run(word);
        } else {
            try {
                next = scanner.Run(word);
            } catch (const ESQLParseError&) {
                next = scanner.Stop();  // what it added stays
                if (next >= text.size())
                    break;
            }
        }
        // A later statement that ends where its parentheses close (a cursor FOR
        // loop's query) or at a set operator (the next query of a UNION) asks for
        // no restart, but the script goes on after it: read on from there.
        if (next < 0 && !first)
            next = std::max(scanner.Stop(), word.scanPos);
        first = false;
        if (next < 0 || next >= text.size())
            break;
        ViewName.clear();
        word = FindStatementWord(text, next);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Clean-up routines

namespace {

bool IsBlankOrRemLine(const QString& line) {
    const QString t = TrimSql(line).toUpper();
    if (t.isEmpty())
        return true;
    auto remarkWord = [&](QStringView word) {
        if (!t.startsWith(word))
            return false;
        if (t.size() == word.size())
            return true;
        return IsLineSpace(t[word.size()]);
    };
    return remarkWord(u"REM") || remarkWord(u"REMARK");
}

}  // namespace

void DeleteLeadingComments(QStringList& Lines, bool CutAtSemicolon) {
    while (!Lines.isEmpty() && IsBlankOrRemLine(Lines.first()))
        Lines.removeFirst();
    while (!Lines.isEmpty() && IsBlankOrRemLine(Lines.last()))
        Lines.removeLast();

    bool single = false, dbl = false, block = false;
    QChar qClose, qCloseLow;  // closing delimiter of an open alternative-quoting literal (and its low half)
    for (qsizetype li = 0; li < Lines.size(); ++li) {
        // The line is trimmed, but not where its blanks belong to a literal or
        // quoted name that goes on from the line before or to the next.
        const QString& raw = Lines[li];
        qsizetype from = 0, to = raw.size();
        if (!single && !dbl)
            while (from < to && raw[from].unicode() <= ' ')
                ++from;
        while (to > from && raw[to - 1].unicode() <= ' ')
            --to;
        const QString line = raw.mid(from, to - from);
        const QString rest = raw.mid(to);
        QString out;
        out.reserve(line.size());
        const qsizetype n = line.size();
        bool cut = false;
        for (qsizetype j = 0; j < n && !cut; ++j) {
            const QChar c = line[j];
            if (block) {
                if (c == u'*' && j + 1 < n && line[j + 1] == u'/') {
                    block = false;
                    ++j;
                    // what stood on both sides of the comment stays apart ("a/**/b",
                    // "1-/**/-1" is no line comment)
                    if (!out.isEmpty() && out.back().unicode() > ' ' && j + 1 < n &&
                        line[j + 1].unicode() > ' ')
                        out.append(u' ');
                }
                continue;
            }
            if (single) {
                const qsizetype closeSize = qCloseLow.isNull() ? 1 : 2;  // (the delimiter's units)
                if (qClose.isNull() ? c == u'\''
                                    : (c == qClose && j + closeSize < n && line[j + closeSize] == u'\'' &&
                                       (closeSize == 1 || line[j + 1] == qCloseLow))) {
                    if (!qClose.isNull())
                        for (qsizetype k = 0; k < closeSize; ++k)
                            out.append(line[j++]);
                    single = false;
                    qClose = qCloseLow = QChar();
                }
                out.append(line[j]);
                continue;
            }
            if (dbl) {
                if (c == u'"')
                    dbl = false;
                out.append(c);
                continue;
            }
            if (c == u'/' && j + 1 < n && line[j + 1] == u'*') {
                block = true;
                ++j;
                continue;
            }
            if (c == u'-' && j + 1 < n && line[j + 1] == u'-') {
                cut = true;
                break;
            }
            if (c == u';' && CutAtSemicolon) {
                Lines[li] = out;
                while (Lines.size() > li + 1)
                    Lines.removeLast();
                return;
            }
            if (c == u'\'') {
                single = true;
                if (IsQQuoteStart(line, j)) {
                    qClose = QQuoteCloser(line[j + 1]);
                    qCloseLow = QQuoteDelimiterSize(line, j) == 2 ? line[j + 2] : QChar();
                }
            } else if (c == u'"') {
                dbl = true;
            }
            out.append(c);
        }
        if ((single || dbl) && !cut)
            out += rest;
        Lines[li] = out;
    }
}

QStringList& CleanQueryText(QStringList& Lines) {
    auto startsWithSelect = [](const QString& line) {
        qsizetype b = 0;
        while (b < line.size() && line[b].unicode() <= ' ')
            ++b;
        return MatchesAt(line, b, u"SELECT");
    };
    bool select = false;
    while (!Lines.isEmpty() && IsBlankOrRemLine(Lines.first()))
        Lines.removeFirst();
    if (!Lines.isEmpty())
        select = startsWithSelect(Lines.first());
    while (!Lines.isEmpty() && IsBlankOrRemLine(Lines.last()))
        Lines.removeLast();
    if (!Lines.isEmpty())
        select = select || startsWithSelect(Lines.last());
    if (select)
        BlankTabsOutsideQuotes(Lines);
    return Lines;
}

void BlankTabsOutsideQuotes(QStringList& Lines) {
    SqlTextWalk walk;
    for (QString& line : Lines) {
        if (!line.contains(u'\t') && walk.State() == SqlTextWalk::In::Code && !line.contains(u'\'') &&
            !line.contains(u'"') && !line.contains(u'-') && !line.contains(u'/')) {
            walk.LineBreak();
            continue;  // nothing to change, nothing that opens a literal, name or comment
        }
        for (qsizetype k = 0; k < line.size(); ++k) {
            const SqlTextWalk::In in = walk.Step(line, k);
            if (line[k] == u'\t' && in != SqlTextWalk::In::Literal && in != SqlTextWalk::In::Quoted)
                line[k] = u' ';
        }
        walk.LineBreak();
    }
}

QString TrimStatementEnd(const QString& Text, QChar Terminator) {
    QString t = TrimSql(Text);
    // only a terminator of the statement itself: not the last character of a
    // literal, a quoted name or a comment (the "/" of a closing "*/")
    if (!t.isEmpty() && t.back() == Terminator && IsCodeAt(t, t.size() - 1))
        t.chop(1);
    return t;
}

}  // namespace qzo::sqltext
