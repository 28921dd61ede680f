// The generator's texts without a window: dictionary queries by version, the
// statements of a column list, the column-list texts, the offered rule kinds and
// the input check.

#include "app/server_release.h"
#include "tools/testdata/data_gen_sql.h"

#include "testdata_column.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

TEST(DataGenSql, ColumnQueryPiecesFollowTheServerVersion) {
    const QString tail = QStringLiteral(
        "WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = "
        "B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ");
    EXPECT_EQ(
        DataGenColumnQuery(qzo::app::release::kOracle8),
        QStringLiteral("SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, "
                       "A.DATA_PRECISION, A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, "
                       "B.COMMENTS, A.DATA_LENGTH, 'B' CHAR_USED, 'NO' VIRTUAL_COLUMN, 'NO' IDENTITY_COLUMN "
                       "FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B ") +
            tail + QStringLiteral("ORDER BY A.COLUMN_ID"));
    EXPECT_EQ(
        DataGenColumnQuery(qzo::app::release::kOracle9),
        QStringLiteral("SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, "
                       "A.DATA_PRECISION, A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, "
                       "B.COMMENTS, A.CHAR_LENGTH, A.CHAR_USED, 'NO' VIRTUAL_COLUMN, 'NO' IDENTITY_COLUMN "
                       "FROM ALL_TAB_COLUMNS A, ALL_COL_COMMENTS B ") +
            tail + QStringLiteral("ORDER BY A.COLUMN_ID"));
    EXPECT_EQ(
        DataGenColumnQuery(qzo::app::release::kOracle11),
        QStringLiteral("SELECT A.COLUMN_NAME, A.DATA_TYPE, A.DATA_TYPE_OWNER, A.DATA_LENGTH, "
                       "A.DATA_PRECISION, A.DATA_SCALE, DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, "
                       "B.COMMENTS, A.CHAR_LENGTH, A.CHAR_USED, A.VIRTUAL_COLUMN, 'NO' IDENTITY_COLUMN "
                       "FROM ALL_TAB_COLS A, ALL_COL_COMMENTS B ") +
            tail + QStringLiteral("AND A.HIDDEN_COLUMN = 'NO' ORDER BY A.COLUMN_ID"));
    // Identity columns are known from 12.1 on.
    EXPECT_TRUE(DataGenColumnQuery(qzo::app::release::kOracle12_1)
                    .contains(QLatin1String("A.VIRTUAL_COLUMN, A.IDENTITY_COLUMN FROM ALL_TAB_COLS A")));
    EXPECT_TRUE(DataGenColumnQuery(73400).contains(QLatin1String("' ' DATA_TYPE_OWNER, ")));

    bool bind = false;
    EXPECT_EQ(
        DataGenConstraintQuery(110200, "SCOTT", "EMP", &bind),
        QStringLiteral("SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, "
                       "R_CONSTRAINT_NAME, DELETE_RULE, STATUS FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER "
                       "AND TABLE_NAME = :TABLENAME ORDER BY CONSTRAINT_NAME"));
    EXPECT_TRUE(bind);
    EXPECT_EQ(
        DataGenConstraintQuery(qzo::app::release::kOracle12_1, "SCOTT", "O'T", &bind),
        QStringLiteral("SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, "
                       "R_CONSTRAINT_NAME, DELETE_RULE, STATUS FROM ALL_CONSTRAINTS WHERE OWNER = 'SCOTT' "
                       "AND TABLE_NAME = 'O''T' ORDER BY CONSTRAINT_NAME"));
    EXPECT_FALSE(bind);

    EXPECT_TRUE(IsSJISCharset("JA16SJIS"));
    EXPECT_TRUE(IsSJISCharset("JA16SJISTILDE"));
    EXPECT_FALSE(IsSJISCharset("SJIS"));  // from the second character on
    EXPECT_FALSE(IsSJISCharset("AL32UTF8"));
}

TEST(DataGenSql, StatementsNameTheListColumnsByPositionAndWriteFixedTexts) {
    const QList<TListColumn> cols = {
        {"ID", stSeqNum, "1～(1)"},
        {"SKIP", stNone, ""},
        {"NOTE", stVar, "(SELECT MAX(X) FROM T)"},
        {"na\"me", stRandStr, "英字のみ"},
    };
    const QString target = DataGenTarget("scott", "My\"Tab");
    EXPECT_EQ(target, QStringLiteral("\"scott\".\"My\"\"Tab\""));
    EXPECT_EQ(
        BuildInsertSQL(target, cols),
        QStringLiteral("INSERT INTO \"scott\".\"My\"\"Tab\"(\"ID\", \"NOTE\", \"na\"\"me\") VALUES (:COL0, "
                       "(SELECT MAX(X) FROM T), :COL3)"));
    EXPECT_EQ(
        BuildInsertSQL("\"T1\"", cols),
        QStringLiteral("INSERT INTO \"T1\"(\"ID\", \"NOTE\", \"na\"\"me\") VALUES (:COL0, (SELECT MAX(X) "
                       "FROM T), :COL3)"));
    EXPECT_EQ(
        BuildUpdateSQL(target, cols, {"ID"}),
        QStringLiteral("UPDATE \"scott\".\"My\"\"Tab\" SET \"NOTE\" = (SELECT MAX(X) FROM T), \"na\"\"me\" = "
                       ":COL3"));
    EXPECT_EQ(DataGenKeyQuery({"ID", "SUB"}, target, ""),
              QStringLiteral("SELECT \"ID\",\"SUB\" FROM \"scott\".\"My\"\"Tab\""));
    EXPECT_EQ(DataGenKeyQuery({"ID"}, "\"T\"", "ID > 3\r\nAND X = 1"),
              QStringLiteral("SELECT \"ID\" FROM \"T\"\r\nWHERE ID > 3\r\nAND X = 1"));
    EXPECT_EQ(DataGenKeyWhere({"ID", "SUB"}), QStringLiteral("WHERE \"ID\" = :K0 AND \"SUB\" = :K1"));

    EXPECT_EQ(TestTableCreate(qzo::app::release::kOracle8_1, "\"T1218\"", "\"S\".\"T\""),
              QStringList({"CREATE GLOBAL TEMPORARY TABLE \"T1218\" ON COMMIT DELETE ROWS AS SELECT * FROM "
                           "\"S\".\"T\""}));
    EXPECT_EQ(
        TestTableCreate(qzo::app::release::kOracle8, "\"T1218\"", "\"S\".\"T\""),
        QStringList({"CREATE TABLE \"T1218\"AS SELECT * FROM \"S\".\"T\"", "TRUNCATE TABLE \"T1218\""}));
    EXPECT_EQ(TestTableUpdateFill("\"T1\"", "SCOTT", "emp", "10"),
              QStringLiteral("INSERT INTO \"T1\" SELECT * FROM SCOTT.\"emp\" WHERE ROWNUM <= 10"));
    EXPECT_EQ(FixedValueProbe({"'X'", "|| 'Y'"}), QStringLiteral("SELECT 'X'\r\n|| 'Y' FROM DUAL"));
}

TEST(DataGenSql, ParameterTexts) {
    struct Case {
        bool prefixOn;
        const char* prefix;
        const char* from;
        double fromValue;
        const char* to;
        double toValue;
        const char* step;
        double stepValue;
        const char* expected;
    } cases[] = {
        {false, "", "1", 1, "", 0, "1", 1, "1～(1)"}, {true, "A", "1", 1, "", 0, "1", 1, "A + 1～(1)"},
        {true, "", "1", 1, "", 0, "1", 1, "1～(1)"},  // an empty prefix adds nothing
        {false, "", "", 0, "", 0, "", 0, ""},         {false, "", "0", 0, "10", 10, "0.5", 0.5, "0～10(0.5)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            NumberParamText(c.prefixOn, c.prefix, c.from, c.fromValue, c.to, c.toValue, c.step, c.stepValue),
            QString::fromUtf8(c.expected))
            << c.expected;

    EXPECT_EQ(InListParamText({"a", "b", "", ""}), QStringLiteral("a,b"));
    EXPECT_EQ(InListValues({"a", "b", "", ""}), QStringList({"a", "b"}));
    EXPECT_EQ(InListValues({"a", "", "b", ""}), QStringList({"a", "", "b"}));
    EXPECT_EQ(InListParamText({" x\t", "y,", ""}), QStringLiteral("x\t,y"));
    EXPECT_EQ(FixedParamText("'X'\r\n|| 'Y'"), QStringLiteral("'X' || 'Y'"));
    EXPECT_EQ(FixedParamText("  SYSDATE,,\r\n"), QStringLiteral("SYSDATE,"));  // one trailing comma only
    EXPECT_EQ(LinkParamText("SCOTT", "DEPT", "DNAME"), QStringLiteral("SCOTT.DEPT.DNAME"));
    EXPECT_EQ(LinkParamText("", "DEPT", "DNAME"), QStringLiteral("DEPT.DNAME"));
    EXPECT_EQ(LinkParamText("SCOTT", "", "DNAME"), QStringLiteral("DNAME"));
}

TEST(DataGenSql, OfferedKindsFollowTypeKeysNullabilityAndMode) {
    auto column = [](const char* type, bool notNull) {
        TColParams c = TestColumn("C", type);
        c.NotNull = notNull;
        return c;
    };
    using M = TGenerateMode;
    struct Case {
        const char* what;
        TColParams c;
        M mode;
        bool primary;
        bool unique;
        QList<TSetType> expected;
    } cases[] = {
        {"virtual", column("VIRTUAL", true), M::Normal, false, false, {stNone}},
        {"nullable",
         column("VARCHAR2", false),
         M::Normal,
         false,
         false,
         {stNone, stSeqNum, stVar, stRandStr, stIn, stTemplate, stLink}},
        {"not null",
         column("NUMBER", true),
         M::Normal,
         false,
         false,
         {stSeqNum, stVar, stRandNum, stIn, stTemplate, stLink}},
        {"not null in update mode",
         column("NUMBER", true),
         M::Update,
         false,
         false,
         {stNone, stSeqNum, stVar, stRandNum, stIn, stTemplate, stLink}},
        {"primary key in update mode", column("NUMBER", true), M::Update, true, true, {stNone}},
        {"primary key, parent mode",
         column("NUMBER", true),
         M::Master,
         true,
         true,
         {stSeqNum, stVar, stLink, stMaster}},
        {"unique", column("VARCHAR2", false), M::Normal, false, true, {stNone, stSeqNum, stVar, stLink}},
        {"timestamp",
         column("TIMESTAMP(6)", false),
         M::Normal,
         false,
         false,
         {stNone, stSeqDate, stVar, stRandDate, stIn, stTemplate, stLink}},
        {"identity: the server fills it unless told otherwise",
         [&] {
             TColParams c = column("NUMBER", true);
             c.Identity = true;
             return c;
         }(),
         M::Normal,
         false,
         false,
         {stNone, stSeqNum, stVar, stRandNum, stIn, stTemplate, stLink}},
        {"raw",
         column("RAW", false),
         M::Normal,
         false,
         false,
         {stNone, stSeqNum, stVar, stRandStr, stIn, stTemplate, stLink}},
        {"parent mode",
         column("DATE", false),
         M::Master,
         false,
         false,
         {stNone, stSeqDate, stVar, stRandDate, stIn, stTemplate, stLink, stMaster}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferedSetTypes(c.c, c.mode, c.primary, c.unique), c.expected) << c.what;
}

namespace {

// One column with the rule; the counts of the normal mode are fine.
std::optional<TInputProblem> CheckOne(const TColParams& c, bool probeOk = true,
                                      QStringList* probed = nullptr) {
    TDataGenRules rules;
    rules.ColParams = {TestColumn("OTHER", "NUMBER"), c};
    rules.ColumnOrder = {0, 1};
    return CheckDataGenInput(rules, {1, "", "", 0, 0}, [&](const QStringList& lines) {
        if (probed)
            *probed = lines;
        return probeOk;
    });
}

}  // namespace

TEST(DataGenSql, InputCheckGivesTheFirstProblemWithItsRowAndFocus) {
    TColParams seq = TestColumn("N", "NUMBER", 5, stSeqNum, 2);
    seq.Marume = 1;
    seq.NumFrom = 1001;
    auto p = CheckOne(seq);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->message, QStringLiteral("開始値の値が大きすぎます。"));
    EXPECT_EQ(p->listRow, 1);
    EXPECT_EQ(p->focus, TInputProblem::Focus::Column);
    seq.NumFrom = 1000;
    EXPECT_FALSE(CheckOne(seq));
    seq.Marume = 0;
    EXPECT_EQ(CheckOne(seq)->message, QStringLiteral("増分値が指定されていません。"));

    TColParams str = TestColumn("S", "VARCHAR2", 10, stRandStr);
    str.StrDigit = QStringLiteral("11");
    p = CheckOne(str);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->message, QStringLiteral("指定した長さが列の長さを超えています。"));
    EXPECT_EQ(p->focus, TInputProblem::Focus::StrDigit);
    str.StrDigit = QStringLiteral("10");
    EXPECT_FALSE(CheckOne(str));

    TColParams link = TestColumn("L", "VARCHAR2", 10, stLink);
    EXPECT_EQ(CheckOne(link)->message, QStringLiteral("リンクテーブルが指定されていません。"));
    link.LinkTable = QStringLiteral("DEPT");
    EXPECT_EQ(CheckOne(link)->message, QStringLiteral("リンクテーブル列が指定されていません。"));

    TColParams fixed = TestColumn("F", "VARCHAR2", 10, stVar);
    EXPECT_EQ(CheckOne(fixed)->message, QStringLiteral("固定値が指定されていません。"));
    fixed.Variable = QStringList{"NOSUCHWORD"};
    QStringList probed;
    EXPECT_EQ(CheckOne(fixed, false, &probed)->message,
              QStringLiteral("固定値として設定された値が無効です。"));
    EXPECT_EQ(probed, QStringList({"NOSUCHWORD"}));
    EXPECT_FALSE(CheckOne(fixed, true));

    TColParams none = TestColumn("X", "NUMBER");
    p = CheckOne(none);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->message, QStringLiteral("いずれかの項目に設定値を指定して下さい。"));
}

TEST(DataGenSql, InputCheckOfTheModes) {
    TDataGenRules rules;
    rules.ColParams = {TestColumn("ID", "NUMBER", 0, stSeqNum)};
    rules.ColParams[0].Marume = 1;
    rules.ColumnOrder = {0};
    auto probe = [](const QStringList&) { return true; };
    using F = TInputProblem::Focus;
    EXPECT_EQ(CheckDataGenInput(rules, {0, "", "", 0, 0}, probe)->focus, F::Count);
    rules.Mode = TGenerateMode::Master;
    EXPECT_EQ(CheckDataGenInput(rules, {0, " ", "", 1, 1}, probe)->focus, F::MasterSchema);
    EXPECT_EQ(CheckDataGenInput(rules, {0, "S", "", 1, 1}, probe)->focus, F::MasterTable);
    EXPECT_EQ(CheckDataGenInput(rules, {0, "S", "T", 0, 1}, probe)->focus, F::CountFrom);
    EXPECT_EQ(CheckDataGenInput(rules, {0, "S", "T", 1, 0}, probe)->focus, F::CountTo);
    EXPECT_FALSE(CheckDataGenInput(rules, {0, "S", "T", 1, 1}, probe));
    rules.Mode = TGenerateMode::Update;
    EXPECT_EQ(CheckDataGenInput(rules, {0, "", "", 0, 0}, probe)->message,
              QStringLiteral("主キーのないテーブルのUPDATEは行えません。"));
    // key columns are skipped in the update mode: a broken key rule does not count
    rules.FPrimary = QStringList{"ID"};
    rules.ColParams[0].Marume = 0;
    EXPECT_EQ(CheckDataGenInput(rules, {0, "", "", 0, 0}, probe)->message,
              QStringLiteral("いずれかの項目に設定値を指定して下さい。"));
}
