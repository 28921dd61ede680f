#pragma once
// A light single-pass reader of one DML statement (or CREATE VIEW): what kind it
// is, its tables with their aliases, its items and the tokens of its conditions.
// It is not a grammar; it cuts the text at commas, keywords and parentheses.
// Also the clean-up routines that run before it. Nothing here keeps state
// between calls.

#include "platform/error.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qzo::sqltext {

enum class TqzSQLType { sqltNone, sqltSelect, sqltInsert, sqltUpdate, sqltDelete, sqltCreateView };

// Raised by ParseSQL with the caller's message (empty in tolerant mode).
class ESQLParseError : public qzo::Error {
public:
    explicit ESQLParseError(const QString& message) : qzo::Error(message) {}
};

// An index outside 0..Count-1 of a parse list.
class EListError : public std::out_of_range {
public:
    explicit EListError(int index);
};

// A growable array of (object name, alias) pairs. The items and their texts
// stand in blocks of 64 KB that never move, so adding an item never copies the
// ones before it and no block is large enough for the allocator to map it on
// its own. A freed list hands its blocks to a reserve of the thread, from
// which the next list takes them: a script's lists are built again and again
// while the user types, and memory given back to the system at the end of
// each parse would be handed over page by page on the next.
class TqzParseList {
public:
    TqzParseList() = default;
    ~TqzParseList();
    TqzParseList(const TqzParseList&) = delete;
    TqzParseList& operator=(const TqzParseList&) = delete;

    int Add(QStringView AObjectName, QStringView AAlias);
    int Add(const QString& AObjectName, const QString& AAlias) {
        return Add(QStringView(AObjectName), QStringView(AAlias));
    }
    void Insert(int Index, const QString& AObjectName, const QString& AAlias) {
        InsertView(Index, AObjectName, AAlias);
    }
    void Delete(int Index);
    void Clear();
    int IndexOf(const QString& AObjectName, const QString& AAlias) const;

    QString GetObjectName(int Index) const;
    QString GetAlias(int Index) const;
    void SetObjectName(int Index, const QString& Value);
    void SetAlias(int Index, const QString& Value);
    QString ObjectName(int Index) const { return GetObjectName(Index); }
    QString Alias(int Index) const { return GetAlias(Index); }

    int Count() const { return FCount; }
    // The number of items the list has room for before it grows by its next step.
    int Capacity() const { return FCapacity; }
    void SetCapacity(int Value);

private:
    struct Item {
        const char16_t* text = nullptr;  // the name, the alias right behind it
        quint32 nameSize = 0, aliasSize = 0;
    };
    static constexpr size_t kItemsPerBlock = 4096;
    static constexpr qsizetype kCharsPerBlock = 32768;

    void InsertView(int Index, QStringView AObjectName, QStringView AAlias);
    void Grow();
    void CheckIndex(int Index) const;
    void ReleaseBlocks();
    Item Store(QStringView AObjectName, QStringView AAlias);
    Item& At(int Index) { return FItems[size_t(Index) / kItemsPerBlock][size_t(Index) % kItemsPerBlock]; }
    const Item& At(int Index) const {
        return FItems[size_t(Index) / kItemsPerBlock][size_t(Index) % kItemsPerBlock];
    }
    static QStringView Name(const Item& item);
    static QStringView AliasOf(const Item& item);

    std::vector<Item*> FItems;                            // blocks of kItemsPerBlock items
    std::vector<char16_t*> FTextBlocks;                   // blocks of kCharsPerBlock characters
    std::vector<std::unique_ptr<char16_t[]>> FLongTexts;  // a pair longer than a block
    char16_t* FTextEnd = nullptr;                         // the free part of the last text block
    qsizetype FTextLeft = 0;
    int FCount = 0;
    int FCapacity = 0;
};

// Reads one statement. The kind comes from the statement's own leading
// keywords (PL/SQL, other DDL and GRANT/REVOKE have none). An empty ErrorMessage
// selects the tolerant mode (used while typing: nothing but an unclosed quote, a
// stray ")", UNION, FOR, a misplaced clause or an odd INSERT value count of the
// statement itself raises, and never where strict mode reads it; subqueries,
// later statements of a script and the statements inside a PL/SQL block add
// their items too); a non-empty one the strict mode, whose ESQLParseError
// carries that message. The lists are only appended to; on an error they keep
// what was added before it.
TqzSQLType ParseSQL(const QString& SQLText, TqzParseList& SelectList, TqzParseList& TableList,
                    TqzParseList& OrderList, QStringList& WhereList, QStringList& GroupList,
                    QStringList& HavingList, const QString& ErrorMessage, QString& ViewName);

// Removes blank and REM lines at both ends, and comments inside; with
// CutAtSemicolon the text is cut at the first ";" outside quotes and comments.
void DeleteLeadingComments(QStringList& Lines, bool CutAtSemicolon);

// Removes blank and REM lines at both ends of a view query; when the query
// starts or ends with a SELECT line, tabs outside literals and quoted names
// become blanks. Returns the same list.
QStringList& CleanQueryText(QStringList& Lines);

// Turns every tab into a blank, except inside literals and quoted names (their
// text is data and goes to the server as written).
void BlankTabsOutsideQuotes(QStringList& Lines);

// The trimmed text without one trailing terminator character. A character that
// ends a literal, a quoted name or a comment is no terminator.
QString TrimStatementEnd(const QString& Text, QChar Terminator);

}  // namespace qzo::sqltext
