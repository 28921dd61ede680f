#pragma once
// The data page's SELECT as a pure function of the chosen columns, the
// condition grid, the free condition and the options.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors::table {

struct TDataSelectInput {
    QString schema, table;
    QStringList showFields;         // names in the order they are shown
    QHash<QString, QString> types;  // column name -> type cell of the column grid
    QString dateFormat;             // the option DateFormat
    bool clobToChar = false;
    int dbVerEx = 0;
    bool clipboard = false;
    QVector<QStringList> whereRows;  // condition grid rows, 8 cells each
    QString freeCondition;
};

struct TDataSelect {
    QString sql;
    QVector<QStringList> whereRows;  // the sort cells renumbered
};

// "SELECT" ... with conditions and ORDER BY. A free condition after grid
// conditions is put in parentheses, so an OR inside it binds only there.
TDataSelect MakeDataSelect(const TDataSelectInput& in);

// Whether the row-limit text is empty or a whole number of at least 1.
bool IsValidRowLimit(const QString& text);

}  // namespace qzo::editors::table
