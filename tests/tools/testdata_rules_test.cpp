// Default rules of a table without saved settings.

#include "tools/testdata/data_gen_rules.h"

#include "testdata_column.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

namespace {

TColParams Column(const QString& name, const QString& type, bool notNull = false, const QString& def = {}) {
    TColParams c = TestColumn(name, type);
    c.NotNull = notNull;
    c.Default = def;
    return c;
}

}  // namespace

TEST(TestDataDefaultRules, KindsByDefaultKeysAndType) {
    const QDateTime now(QDate(2025, 6, 30), QTime(8, 15, 30));
    qzo::platform::ClockOverride clock(now);
    TDataGenRules rules;
    rules.ColParams = {
        Column("ID", "NUMBER", true),
        Column("CODE", "VARCHAR2", true),
        Column("DAY", "DATE", true),
        Column("STAMP", "TIMESTAMP(6)", false),
        Column("STATUS", "CHAR", true, "'A'\n"),
        Column("BLANKDEF", "NUMBER", true, " \r\n\t"),
        Column("AMOUNT", "NUMBER", true),
        Column("RATE", "FLOAT", true),
        Column("BORN", "DATE", true),
        Column("AT", "TIMESTAMP(6) WITH TIME ZONE", true),
        Column("PHOTO", "RAW", true),
        Column("NAME", "VARCHAR2"),
        Column("KANA", "NVARCHAR2"),
        Column("FLAG", "CHAR"),
        Column("INITIAL", "NCHAR"),
        Column("NOTE", "CLOB"),
        Column("COUNTED", "NUMBER"),
        Column("OLD", "VARCHAR"),  // names are compared whole
        Column("V", "VIRTUAL", true),
    };
    rules.FPrimary = QStringList{"ID", "DAY"};
    rules.FUnique = QStringList{"CODE", "STAMP"};
    // Foreign keys and parent columns count only in the parent-dependent mode.
    rules.FForeign1 = QStringList{"ID"};
    rules.FForeign2 = QStringList{"DEPTNO"};
    rules.MasterColumns = QStringList{"NAME"};
    SetDefaultRules(rules);

    // clang-format off
    const std::vector<TSetType> expected = {
        stSeqNum, stSeqNum, stSeqDate, stSeqDate, stVar, stRandNum, stRandNum, stRandNum, stRandDate,
        stRandDate, stRandStr, stRandStr, stRandStr, stRandStr, stRandStr, stNone, stNone, stNone, stRandStr,
    };
    // clang-format on
    ASSERT_EQ(rules.ColParams.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rules.ColParams[i].SetType, expected[i]) << qPrintable(rules.ColParams[i].ColumnName);

    const TColParams& id = rules.ColParams[0];
    EXPECT_EQ(id.NumFrom, 1);
    EXPECT_EQ(id.Marume, 1);
    EXPECT_FALSE(id.StrFull);  // numbers are not zero-filled
    EXPECT_TRUE(rules.ColParams[1].StrFull);
    const TColParams& day = rules.ColParams[2];
    EXPECT_EQ(day.DateType, dtDateOnly);
    EXPECT_EQ(day.DateFrom, now);
    EXPECT_EQ(rules.ColParams[4].Variable, QStringList{"'A'"});
    EXPECT_TRUE(rules.ColParams[11].LinkColumn.isEmpty());
}

TEST(TestDataDefaultRules, ParentDependentModeTakesParentColumns) {
    TDataGenRules rules;
    rules.Mode = TGenerateMode::Master;
    rules.ColParams = {
        Column("EMPNO", "NUMBER", true),
        Column("DEPT_ID", "NUMBER", true),
        Column("LOC", "VARCHAR2", false, "'TOKYO'"),  // a parent column wins over the default
        Column("loc", "VARCHAR2"),                    // names are compared exactly
        Column("DNAME", "VARCHAR2"),
    };
    rules.FPrimary = QStringList{"EMPNO"};
    rules.FForeign1 = QStringList{"DEPT_ID"};
    rules.FForeign2 = QStringList{"DEPTNO"};
    rules.MasterColumns = QStringList{"DEPTNO", "DNAME", "LOC", "EMPNO"};
    SetDefaultRules(rules);

    EXPECT_EQ(rules.ColParams[1].SetType, stMaster);
    EXPECT_EQ(rules.ColParams[1].LinkColumn, QStringLiteral("DEPTNO"));
    EXPECT_EQ(rules.ColParams[2].SetType, stMaster);
    EXPECT_EQ(rules.ColParams[2].LinkColumn, QStringLiteral("LOC"));
    EXPECT_TRUE(rules.ColParams[2].Variable.isEmpty());
    EXPECT_EQ(rules.ColParams[3].SetType, stRandStr);
    EXPECT_EQ(rules.ColParams[4].SetType, stMaster);
    // A key column of the same name as a parent column takes the parent's value.
    EXPECT_EQ(rules.ColParams[0].SetType, stMaster);
    EXPECT_EQ(rules.ColParams[0].LinkColumn, QStringLiteral("EMPNO"));
}

TEST(TestDataDefaultRules, IdentityColumnsAreLeftToTheServer) {
    // Its default names the identity's sequence; a value of any rule, that one
    // included, is refused by a column generated always.
    for (TGenerateMode mode : {TGenerateMode::Normal, TGenerateMode::Master}) {
        TDataGenRules rules;
        rules.Mode = mode;
        rules.ColParams = {Column("ID", "NUMBER", true, "\"SCOTT\".\"ISEQ$$_73001\".nextval"),
                           Column("NO", "NUMBER", true, "\"SCOTT\".\"ISEQ$$_73002\".nextval")};
        rules.ColParams[0].Identity = rules.ColParams[1].Identity = true;
        rules.FPrimary = QStringList{"ID"};
        rules.FForeign1 = QStringList{"NO"};
        rules.FForeign2 = QStringList{"DEPTNO"};
        rules.MasterColumns = QStringList{"ID"};
        SetDefaultRules(rules);
        for (const TColParams& c : rules.ColParams) {
            EXPECT_EQ(c.SetType, stNone) << qPrintable(c.ColumnName);
            EXPECT_TRUE(c.Variable.isEmpty());
        }
    }
}

TEST(TestDataDefaultRules, DisplayNamesOfTheKinds) {
    EXPECT_EQ(SetTypeNames[stNone], QStringLiteral("未指定"));
    EXPECT_EQ(SetTypeNames[stRandStr], QStringLiteral("乱数値(文字)"));
    EXPECT_EQ(SetTypeNames[stLink], QStringLiteral("リンクテーブル値"));
    EXPECT_EQ(SetTypeNames[stMaster], QStringLiteral("親テーブル値"));
    EXPECT_EQ(FullWidthChars[9], QStringLiteral("９"));
    EXPECT_EQ(FullWidthChars[10], QStringLiteral("あ"));
    EXPECT_EQ(FullWidthChars[40], QStringLiteral("ア"));
    EXPECT_EQ(FullWidthChars[70], QStringLiteral("\u3000"));
}
