#include "tools/testdata/data_gen_rules.h"

#include "app/text_services.h"
#include "platform/clock.h"

using namespace qzo::app;

namespace qzo::tools {

namespace {

bool IsCharacterType(const QString& dataType) {
    return dataType == QLatin1String("CHAR") || dataType == QLatin1String("NCHAR") ||
           dataType == QLatin1String("VARCHAR2") || dataType == QLatin1String("NVARCHAR2");
}

void SetDefaultRule(TDataGenRules& rules, TColParams& c) {
    // The server fills an identity column; one generated always refuses any
    // value, its own sequence's included.
    if (c.Identity)
        return;
    if (rules.Mode == TGenerateMode::Master) {
        const qsizetype p = rules.FForeign1.indexOf(c.ColumnName);
        if (p >= 0 && p < rules.FForeign2.size()) {
            c.SetType = stMaster;
            c.LinkColumn = rules.FForeign2.at(p);
            return;
        }
        if (rules.MasterColumns.contains(c.ColumnName)) {
            c.SetType = stMaster;
            c.LinkColumn = c.ColumnName;
            return;
        }
    }
    if (!TrimBlank(c.Default).isEmpty()) {
        c.SetType = stVar;
        c.Variable = SplitLines(c.Default);
        return;
    }
    if (!rules.FPrimary.contains(c.ColumnName) && !rules.FUnique.contains(c.ColumnName)) {
        if (c.NotNull && IsIntervalType(c.DataType)) {
            // Random letters are no interval; a small count of years or days
            // fits any leading precision.
            c.SetType = stRandNum;
            c.NumFrom = 0;
            c.NumTo = 9;
        } else if (c.NotNull)
            c.SetType = IsNumberType(c.DataType)     ? stRandNum
                        : IsDateTimeType(c.DataType) ? stRandDate
                                                     : stRandStr;
        else if (IsCharacterType(c.DataType))
            c.SetType = stRandStr;
        return;
    }
    if (IsDateTimeType(c.DataType)) {
        c.SetType = stSeqDate;
        c.DateType = dtDateOnly;
        c.DateFrom = platform::now();
    } else {
        c.SetType = stSeqNum;
        c.NumFrom = 1;
        c.Marume = 1;
        c.StrFull = !IsNumberType(c.DataType) && !IsIntervalType(c.DataType);
    }
}

}  // namespace

void SetDefaultRules(TDataGenRules& rules) {
    for (TColParams& c : rules.ColParams)
        SetDefaultRule(rules, c);
}

}  // namespace qzo::tools
