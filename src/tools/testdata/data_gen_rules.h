#pragma once
// What the generator window hands the value generation: the rules of every
// column, the order of its column list, the mode and the table's keys. A plain
// model, so the rules and the rows can be made and tested without the window.

#include "tools/testdata/col_params.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace qzo::tools {

enum class TGenerateMode { Normal, Master, Update };

struct TDataGenRules {
    // One element per column of the table, in dictionary column order.
    std::vector<TColParams> ColParams;
    // The column list in display order: the ColParams index of each item. The
    // statements name the columns in this order and take their parameters so.
    QList<int> ColumnOrder;
    TGenerateMode Mode = TGenerateMode::Normal;
    QStringList FPrimary;   // primary-key columns in key order
    QStringList FUnique;    // columns of every unique constraint
    QStringList FForeign1;  // foreign-key columns to the parent table
    QStringList FForeign2;  // the parent columns they reference, same order
    // The parent table's columns in the column order of the parent query.
    QStringList MasterColumns;
    // The database character set is a Shift-JIS one.
    bool IsSJIS = false;
};

// Gives every column its default rule, for a table without saved settings:
// parent columns by foreign key and by name in the parent-dependent mode, the
// column default as a fixed value, random values for other columns and
// sequences for key columns. Sequence dates start now.
void SetDefaultRules(TDataGenRules& rules);

}  // namespace qzo::tools
