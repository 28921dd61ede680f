// The data page's SELECT.
#include "app/options.h"
#include "app/server_release.h"
#include "editors/table/table_data.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

using namespace qzo::editors::table;

namespace {

using qzo::test::OptionGuard;

QStringList Where(const QString& name, const QString& eq = {}, const QString& ne = {}, const QString& lo = {},
                  const QString& hi = {}, const QString& like = {}, const QString& sort = {}) {
    return {name, QString(), eq, ne, lo, hi, like, sort};
}

}  // namespace

TEST(TableDataSelect, StatementsFromTheConditionGrid) {
    OptionGuard options;
    TDataSelectInput base;
    base.schema = "SCOTT";
    base.table = "Emp";
    base.showFields = {"EMPNO", "HIRED", "DOC", "J"};
    base.types = {{"EMPNO", "NUMBER"}, {"HIRED", "TIMESTAMP(6)"}, {"DOC", "CLOB"}, {"J", "JSON"}};
    base.dateFormat = "yyyy/MM/dd";
    base.dbVerEx = qzo::app::release::kOracle19Ex;
    const QString head =
        "SELECT \"EMPNO\", TO_CHAR(\"HIRED\", 'YYYY/MM/DD HH24:MI:SS.FF') \"HIRED\", \"DOC\", \"J\"";
    struct Case {
        const char* name;
        std::function<void(TDataSelectInput&)> edit;
        QString sql;
    };
    const std::vector<Case> cases = {
        {"plain", [](TDataSelectInput&) {}, head + ", ROWID FROM \"SCOTT\".\"Emp\""},
        {"clipboard", [](TDataSelectInput& in) { in.clipboard = true; }, head + " FROM \"SCOTT\".\"Emp\""},
        {"21c JSON and CLOB as text",
         [](TDataSelectInput& in) {
             in.dbVerEx = qzo::app::release::kOracle21Ex;
             in.clobToChar = true;
             in.showFields = {"DOC", "J"};
         },
         "SELECT TO_CHAR(\"DOC\") \"DOC\", JSON_SERIALIZE(\"J\") \"J\", ROWID FROM \"SCOTT\".\"Emp\""},
        {"between and single bounds",
         [](TDataSelectInput& in) {
             in.whereRows = {Where("EMPNO", "", "", "10", "20"), Where("SAL", "", "", "5"),
                             Where("ENAME", "", "'X'")};
         },
         head + ", ROWID FROM \"SCOTT\".\"Emp\" WHERE EMPNO BETWEEN 10 AND 20 AND SAL >= 5 AND ENAME <> 'X'"},
        {"free condition alone", [](TDataSelectInput& in) { in.freeCondition = "a=1 OR b=2"; },
         head + ", ROWID FROM \"SCOTT\".\"Emp\" WHERE a=1 OR b=2"},
        {"free condition after grid conditions",
         [](TDataSelectInput& in) {
             in.whereRows = {Where("EMPNO", "7")};
             in.freeCondition = "a=1 OR b=2";
         },
         head + ", ROWID FROM \"SCOTT\".\"Emp\" WHERE EMPNO = 7 AND (a=1 OR b=2)"},
        {"sort order",
         [](TDataSelectInput& in) {
             in.whereRows = {Where("A", "", "", "", "", "", "2"), Where("B", "", "", "", "", "", "1 desc"),
                             Where("C", "", "", "", "", "", "x"), Where("D", "", "", "", "", "", "DESC")};
         },
         head + ", ROWID FROM \"SCOTT\".\"Emp\" ORDER BY D DESC,B DESC,A"},
    };
    for (const Case& c : cases) {
        TDataSelectInput in = base;
        c.edit(in);
        EXPECT_EQ(MakeDataSelect(in).sql.toStdString(), c.sql.toStdString()) << c.name;
    }
    TDataSelectInput in = base;
    in.whereRows = {Where("A", "", "", "", "", "", "2"), Where("B", "", "", "", "", "", "1 desc"),
                    Where("C", "", "", "", "", "", "x")};
    const TDataSelect s = MakeDataSelect(in);
    EXPECT_EQ(s.whereRows.at(0).at(7), "2");
    EXPECT_EQ(s.whereRows.at(1).at(7), "1 DESC");
    EXPECT_EQ(s.whereRows.at(2).at(7), "");

    EXPECT_TRUE(IsValidRowLimit(""));
    EXPECT_TRUE(IsValidRowLimit("100"));
    EXPECT_FALSE(IsValidRowLimit("0"));
    EXPECT_FALSE(IsValidRowLimit("1.5"));
}
