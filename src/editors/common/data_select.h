#pragma once
// The SELECT of the data pages of the view and materialized-view editors: the
// chosen columns, the conditions of the condition grid, the free condition and
// the sort order, and the quoting the grid gives typed values.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::editors {

// One row of the condition grid.
struct TConditionRow {
    QString name = {};
    QString equal = {};     // column = value
    QString notEqual = {};  // column <> value
    QString lower = {};     // column >= value
    QString upper = {};     // column <= value
    QString like = {};      // column LIKE value
    QString sort = {};      // sort position, optionally with DESC
};

struct TDataSelect {
    QString sql;
    // The sort cells as they are to show afterwards: 1, 2, ... in key order
    // with " DESC" for descending keys; empty for cells that gave no key.
    QStringList sortCells;
};

// Builds the statement from the columns shown, the object and the grid rows.
// A free condition after grid conditions goes in parentheses, so its own OR
// cannot reach past them.
TDataSelect MakeDataSelect(const QStringList& showFields, const QString& schema, const QString& name,
                           const QList<TConditionRow>& rows, const QString& freeCondition);

// A row-count box's text is acceptable: empty, or an integer of 1 or more.
bool RowCountAcceptable(const QString& text);

// A typed value as the condition grid keeps it with automatic quoting on:
// character and RAW columns get every value not already starting with a
// quote as a literal; DATE and TIMESTAMP columns too, unless the value holds a
// TO_DATE or TO_TIMESTAMP call.
QString WhereAutoQuote(const QString& dataType, const QString& value);

}  // namespace qzo::editors
