#pragma once
// The index adviser's reasoning without widgets or a database: how names taken
// from the parsed statement are normalised, which indexes the plan used, the
// condition items with their OR alternatives, the column lists proposed for a
// table, the names of the proposals and whether a proposal exists already.
//
// One TIndexAnalysis belongs to one run of the analysis of one adviser window;
// several advisers may be open and analyse at once.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qzo::tuning {

// One INDEX operation of the plan.
struct TqzIndexList {
    QString IndexOwner;
    QString IndexName;
};

// One item of the statement's condition list.
struct TqzNewIndexList {
    QString TableName;   // the qualifier written before the column, normalised; empty when none
    int IndexNo = 0;     // the OR alternative the item belongs to (0 before the first OR)
    QString ColumnName;  // normalised
    bool Find = false;   // attributed to a table already
    // The item is a name or a qualified name, not an operator, a literal, a
    // number or a condition word: only such an item can be a column.
    bool Name = false;
};

// Whether a condition item is written as a column could be: a word that is no
// condition keyword, or a quoted name, with at most one qualifier before a dot.
bool IsColumnItem(const QString& item);

// A text that begins with a double quote: the text between the surrounding
// quotes, inner doubled quotes made single; any other text unchanged.
QString ExtractDQuote(const QString& text);

// A name as the parser gave it, as the dictionary holds it: a trailing ";"
// removed, then a quoted name unquoted (case kept), any other upper-cased.
QString EraseStr(const QString& name);

// A table of the statement's table list: its owner and name, and whether the
// statement wrote the owner.
struct TTableEntry {
    QString owner;
    QString name;
    bool qualified = false;

    // The text of the table's node: the name, or owner "." name when qualified.
    QString NodeText() const;
};

// Splits an entry of the table list at its first "."; an entry without one
// takes defaultOwner.
TTableEntry SplitTableEntry(const QString& entry, const QString& defaultOwner);

// The condition items with their OR alternatives and the plan's indexes of one
// analysis.
class TIndexAnalysis {
public:
    // The INDEX operations of the plan.
    void ClearPlan() { m_used.clear(); }
    void AddPlanRow(const QString& owner, const QString& name) { m_used.push_back({owner, name}); }
    // Whether the plan uses the index (exact comparison).
    bool IsUsed(const QString& owner, const QString& name) const;

    // One item per token of the condition list, in order; each "OR" (any case)
    // opens the next alternative, the "OR" itself included.
    void BuildCandidates(const QStringList& conditions);
    const std::vector<TqzNewIndexList>& Candidates() const { return m_candidates; }
    int OrCount() const { return m_orCount; }

    // The columns of alternative `alternative` that belong to a table: an item
    // not yet attributed is the table's when its qualifier equals `qualifier`
    // (the alias, or the name when the table has none), or, unqualified, when
    // isColumn says the table has that column; isColumn is asked only about
    // items that are names. Items taken are marked found, so
    // later tables no longer consider them. Each column once (case-insensitive),
    // in order; blank names are taken but not listed.
    QStringList TakeColumns(int alternative, const QString& qualifier,
                            const std::function<bool(const QString& column)>& isColumn);

private:
    std::vector<TqzIndexList> m_used;
    std::vector<TqzNewIndexList> m_candidates;
    int m_orCount = 0;
};

// The column lists proposed for a set of columns: one per start position, the
// columns from there on taken cyclically, at most `limit` of them and never more
// than there are.
QList<QStringList> ProposalColumnSets(const QStringList& columns, int limit);
// A column list as the adviser shows and compares it: joined by ", ".
QString ColumnListText(const QStringList& columns);

// "IDX_" + table, or with a counter from 2 on ("IDX_EMP2") while `taken` says an
// index or proposal bears the name.
QString ProposalName(const QString& table, const std::function<bool(const QString&)>& taken);

// An existing index as the adviser lists it.
struct TExistingIndex {
    QString name;
    QString typeText;  // "NONUNIQUE INDEX", ...
    QString columns;   // the column list as shown
};

// The first existing index whose column list equals `columns` exactly; -1 when none.
int FindCreatedIndex(const std::vector<TExistingIndex>& indexes, const QString& columns);

// The change of the cost: "-" + the fall, "+" + the rise, " ±0" when equal.
QString CostDifferenceText(qint64 before, qint64 after);

// The cost test's result box.
QString CostTestReport(const QString& before, const QString& after, const QString& difference);

}  // namespace qzo::tuning
