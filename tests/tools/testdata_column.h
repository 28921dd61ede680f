#pragma once
// A column with its facts and a rule kind, the rest of the rule empty.

#include "tools/testdata/col_params.h"

inline qzo::tools::TColParams TestColumn(const QString& name, const QString& type, int length = 0,
                                         qzo::tools::TSetType kind = qzo::tools::stNone, int scale = 0) {
    qzo::tools::TColParams c;
    c.ColumnName = name;
    c.DataType = type;
    c.Length = length;
    c.SetType = kind;
    c.Scale = scale;
    return c;
}
