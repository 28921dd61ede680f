// One generated row into the parameter arrays of the DML statement, the link
// cursors and the value files, against the scripted server.

#include "tools/testdata/row_generator.h"
#include "tools/testdata/value_gen.h"

#include "testdata_column.h"

#include "app/startup.h"
#include "db/errors.h"
#include "platform/clock.h"
#include "support/connected_session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::tools;
using qzo::db::FieldType;
using qzo::db::OraDateTime;
using qzo::db::Value;
using qzo::platform::RandomOverride;

namespace {

OraDateTime At(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return OraDateTime::fromParts(QDate(y, m, d), QTime(h, min, s));
}

std::vector<Value> Elements(qzo::db::Param& p) {
    std::vector<Value> values;
    for (int i = 0; i < p.ArraySize(); ++i)
        values.push_back(p.Values(i));
    return values;
}

// KIND (drawn from a list), ID (key, sequence), NOTE (fixed text), SKIP (no rule),
// CREATED (sequence of days), NAME (zero-filled national text), listed in an
// order of their own.
class TestDataRows : public ::testing::Test {
protected:
    TestDataRows() {
        TColParams id = TestColumn(QStringLiteral("ID"), QStringLiteral("NUMBER"), 0, stSeqNum);
        id.NumFrom = 1;
        id.Marume = 1;
        TColParams note = TestColumn(QStringLiteral("NOTE"), QStringLiteral("VARCHAR2"), 10, stVar);
        note.Variable = QStringList{"'x'"};
        TColParams kind = TestColumn(QStringLiteral("KIND"), QStringLiteral("VARCHAR2"), 10, stIn);
        kind.Variable = QStringList{"a", "b", "c"};
        TColParams created = TestColumn(QStringLiteral("CREATED"), QStringLiteral("DATE"), 7, stSeqDate);
        created.DateFrom = QDateTime(QDate(2024, 1, 31), QTime(14, 0));
        TColParams name = TestColumn(QStringLiteral("NAME"), QStringLiteral("NVARCHAR2"), 5, stSeqNum);
        name.NumFrom = 1;
        name.Marume = 1;
        name.StrFull = true;
        rules.ColParams = {
            id,  note, kind, created, TestColumn(QStringLiteral("SKIP"), QStringLiteral("BLOB"), 0, stNone),
            name};
        rules.ColumnOrder = {2, 0, 1, 4, 3, 5};
        rules.FPrimary = QStringList{"ID"};
    }

    void UseStatement(const QString& sql, int arraySize) {
        gen.qryExec().SetSQL(sql);
        gen.qryExec().SetArraySize(arraySize);
    }

    qzo::test::ConnectedSession session;
    TDataGenRules rules;
    TDataGenerator gen{rules, &session.conn};
};

const QString kInsert = QStringLiteral("INSERT INTO \"SCOTT\".\"T\"(\"KIND\", \"ID\", \"NOTE\", \"CREATED\", "
                                       "\"NAME\") VALUES (:COL0, :COL1, 'x', :COL4, "
                                       ":COL5)");

}  // namespace

TEST_F(TestDataRows, SetRowValues_FillsTheParametersInListOrderAtTheGivenElement) {
    UseStatement(kInsert, 3);
    {
        RandomOverride seed(3);
        for (int row = 0; row < 3; ++row)
            gen.SetRowValues(row, 2 - row);
    }
    qzo::db::Query& q = gen.qryExec();
    ASSERT_EQ(q.ParamCount(), 4);
    // Every column draws its NULL chance first, fixed and unset ones too, so the
    // list draws of KIND follow from the seed with five other draws per row.
    EXPECT_EQ(Elements(q.Params(0)), (std::vector<Value>{"a", "b", "b"}));
    EXPECT_EQ(Elements(q.Params(1)), (std::vector<Value>{"3", "2", "1"}));
    EXPECT_EQ(Elements(q.Params(2)),
              (std::vector<Value>{OraDateTime::fromParts(QDate(2024, 2, 2), QTime(0, 0)),
                                  OraDateTime::fromParts(QDate(2024, 2, 1), QTime(0, 0)),
                                  OraDateTime::fromParts(QDate(2024, 1, 31), QTime(0, 0))}));
    EXPECT_EQ(Elements(q.Params(3)), (std::vector<Value>{"00003", "00002", "00001"}));
    EXPECT_EQ(q.Params(0).DataType(), FieldType::Varchar2);
    EXPECT_EQ(q.Params(2).DataType(), FieldType::Date);
    EXPECT_EQ(q.Params(3).DataType(), FieldType::NVarchar2);
    EXPECT_TRUE(session.server.statements().isEmpty());  // no database call without prefixes or links
}

TEST_F(TestDataRows, SetRowValues_UpdateModeSkipsTheKeyAndItsDraw) {
    rules.Mode = TGenerateMode::Update;
    UseStatement(
        QStringLiteral("UPDATE \"SCOTT\".\"T\" SET \"KIND\" = :COL0, \"NOTE\" = 'x', \"CREATED\" = :COL4, "
                       "\"NAME\" = :COL5"),
        1);
    QStringList kinds;
    RandomOverride seed(3);
    for (int row = 0; row < 3; ++row) {
        gen.SetRowValues(row, 0);
        kinds << gen.qryExec().Params(0).Values(0).toString();
    }
    EXPECT_EQ(kinds, (QStringList{"b", "c", "b"}));
    ASSERT_EQ(gen.qryExec().ParamCount(), 3);
    EXPECT_EQ(gen.qryExec().Params(2).Values(0), Value("00003"));
}

TEST_F(TestDataRows, SetRowValues_NullChanceOfZeroHalfAndAll) {
    UseStatement(kInsert, 6);
    rules.ColParams[2].NullPar = 50;
    {
        RandomOverride seed(3);
        for (int row = 0; row < 6; ++row)
            gen.SetRowValues(row, row);
    }
    EXPECT_EQ(Elements(gen.qryExec().Params(0)), (std::vector<Value>{"", "c", "", "", "c", ""}));

    for (TColParams& c : rules.ColParams)
        c.NullPar = 100;
    for (int row = 0; row < 6; ++row)
        gen.SetRowValues(row, row);
    qzo::db::Query& q = gen.qryExec();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(q.Params(0).Values(i), Value(QString()));  // an empty text: NULL to the server
        EXPECT_EQ(q.Params(1).Values(i), Value(QString()));
        EXPECT_TRUE(q.Params(2).Values(i).isNull());  // a date-time NULL
        EXPECT_EQ(q.Params(3).Values(i), Value(QString()));
    }
    EXPECT_EQ(q.Params(2).DataType(), FieldType::Date);

    for (TColParams& c : rules.ColParams)
        c.NullPar = 0;
    for (int row = 0; row < 200; ++row) {
        gen.SetRowValues(row, 0);
        EXPECT_FALSE(q.Params(0).Values(0).toString().isEmpty());
    }
}

TEST_F(TestDataRows, SetRowValues_DateColumnWithTextRuleKeepsTextAndRealNulls) {
    // A date column filled from a value list: the texts must not pass through a
    // date-time parameter, and its NULLs are real NULLs.
    rules.ColParams[3].SetType = stIn;
    rules.ColParams[3].Variable = QStringList{"2024-05-01"};
    UseStatement(kInsert, 2);
    gen.SetRowValues(0, 0);
    rules.ColParams[3].NullPar = 100;
    gen.SetRowValues(1, 1);
    qzo::db::Param& created = gen.qryExec().Params(2);
    EXPECT_EQ(created.DataType(), FieldType::Varchar2);
    EXPECT_EQ(created.Values(0), Value("2024-05-01"));
    EXPECT_TRUE(created.Values(1).isNull());
}

TEST_F(TestDataRows, SetRowValues_RandomStringsIntoBinaryColumnsGoAsBytes) {
    // As text the server would read the letters as hexadecimal digits and refuse
    // them; as bytes every kind fits, cut to the column's size.
    TColParams raw = TestColumn(QStringLiteral("TOKEN"), QStringLiteral("RAW"), 4, stRandStr);
    raw.StrType = strLetters;
    raw.StrFull = true;
    TColParams mail = TestColumn(QStringLiteral("DOC"), QStringLiteral("BLOB"), 4000, stRandStr);
    mail.StrType = strMail;
    TColParams wide = TestColumn(QStringLiteral("MARK"), QStringLiteral("RAW"), 6, stRandStr);
    wide.StrType = strFullWidth;
    rules.ColParams = {raw, mail, wide};
    rules.ColumnOrder = {0, 1, 2};
    rules.IsSJIS = true;  // two full-width characters: six bytes of UTF-8 all the same
    UseStatement(QStringLiteral("INSERT INTO T(TOKEN, DOC, MARK) VALUES (:COL0, :COL1, :COL2)"), 20);
    for (int row = 0; row < 19; ++row)
        gen.SetRowValues(row, row);
    rules.ColParams[0].NullPar = 100;
    gen.SetRowValues(19, 19);
    qzo::db::Query& q = gen.qryExec();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(q.Params(k).DataType(), FieldType::Raw) << k;
    const int limits[] = {4, 1000, 6};  // the mail address as long as a string may be
    for (int i = 0; i < 19; ++i) {
        for (int k = 0; k < 3; ++k) {
            const Value v = q.Params(k).Values(i);
            ASSERT_EQ(v.kind(), Value::Kind::Bytes) << k;
            EXPECT_FALSE(v.toBytes().isEmpty());
            EXPECT_LE(v.toBytes().size(), limits[k]) << k;
        }
        EXPECT_EQ(q.Params(0).Values(i).toBytes().size(), 4);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{4}$"))
                        .match(QString::fromLatin1(q.Params(0).Values(i).toBytes()))
                        .hasMatch());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z@.]+$"))
                        .match(QString::fromLatin1(q.Params(1).Values(i).toBytes()))
                        .hasMatch());
    }
    EXPECT_TRUE(q.Params(0).Values(19).isNull());
}

TEST_F(TestDataRows, SetRowValues_ErrorsReachTheCaller) {
    UseStatement(QStringLiteral("INSERT INTO T(KIND) VALUES (:COL0)"), 1);
    EXPECT_THROW(gen.SetRowValues(0, 0), qzo::Error);  // fewer parameters than columns
}

TEST_F(TestDataRows, SetRowValues_AsksThePrefixSizesEveryRow) {
    TColParams code = TestColumn(QStringLiteral("CODE"), QStringLiteral("VARCHAR2"), 6, stSeqNum);
    code.NumFrom = 1;
    code.Marume = 1;
    code.StrFull = true;
    code.FlgPrefix = true;
    code.StrPrefix = QStringLiteral("日");
    TColParams amount = TestColumn(QStringLiteral("AMOUNT"), QStringLiteral("NUMBER"), 5, stRandNum);
    amount.FlgPrefix = true;  // stored by the rule editor; asked for, never written
    amount.StrPrefix = QStringLiteral("A'");
    rules.ColParams = {code, amount};
    rules.ColumnOrder = {0};
    UseStatement(QStringLiteral("INSERT INTO T(CODE) VALUES (:COL0)"), 2);

    const QString sizes = QStringLiteral("SELECT WORD, VSIZE(WORD) BYTE FROM (SELECT '日' WORD FROM DUAL "
                                         "UNION ALL SELECT 'A''' WORD FROM DUAL)");
    session.server.on(sizes).returns({{"WORD", FieldType::Varchar2, 10}, {"BYTE", FieldType::Number}},
                                     {{"日", 3}, {"A'", 2}});
    gen.SetRowValues(0, 0);
    gen.SetRowValues(1, 1);
    EXPECT_EQ(session.server.statements(), (QStringList{sizes, sizes}));
    EXPECT_EQ(Elements(gen.qryExec().Params(0)), (std::vector<Value>{"日001", "日002"}));

    session.server.on(sizes).fails(1013,
                                   QStringLiteral("ORA-01013: user requested cancel of current operation"));
    EXPECT_THROW(gen.SetRowValues(2, 0), qzo::db::EOracleError);
}

TEST_F(TestDataRows, SetRowValues_ParentValuesComeFromTheParentRowByColumnPosition) {
    rules.Mode = TGenerateMode::Master;
    TColParams dept = TestColumn(QStringLiteral("DEPT_ID"), QStringLiteral("NUMBER"), 2, stMaster);
    dept.LinkColumn = QStringLiteral("DEPTNO");
    TColParams loc = TestColumn(QStringLiteral("PLACE"), QStringLiteral("VARCHAR2"), 13, stMaster);
    loc.LinkColumn = QStringLiteral("LOC");
    rules.ColParams = {dept, loc};
    rules.ColumnOrder = {0, 1};
    rules.MasterColumns = QStringList{"DEPTNO", "DNAME", "LOC"};
    session.server.on(QStringLiteral("SELECT * FROM SCOTT.DEPT"))
        .returns({{"DEPTNO", FieldType::Number},
                  {"DNAME", FieldType::Varchar2, 14},
                  {"LOC", FieldType::Varchar2, 13}},
                 {{10, "ACCOUNTING", "NEW YORK"}, {20, "RESEARCH", "DALLAS"}});
    gen.qryMaster().SetSQL(QStringLiteral("SELECT * FROM SCOTT.DEPT"));
    gen.qryMaster().Open();
    UseStatement(QStringLiteral("INSERT INTO T(DEPT_ID, PLACE) VALUES (:COL0, :COL1)"), 3);
    gen.SetRowValues(0, 0);
    gen.SetRowValues(1, 1);
    gen.qryMaster().Next();
    gen.SetRowValues(0, 2);
    EXPECT_EQ(Elements(gen.qryExec().Params(0)), (std::vector<Value>{"10", "10", "20"}));
    EXPECT_EQ(Elements(gen.qryExec().Params(1)), (std::vector<Value>{"NEW YORK", "NEW YORK", "DALLAS"}));

    rules.ColParams[1].LinkColumn = QStringLiteral("BUDGET");
    EXPECT_THROW(gen.SetRowValues(1, 0), qzo::Error);
}

TEST_F(TestDataRows, SetRowValues_ParentAndLinkDatesKeepTheirType) {
    // A date key written out as text would come back through the session's date
    // format: refused, or a different day without its time.
    rules.Mode = TGenerateMode::Master;
    TColParams day = TestColumn(QStringLiteral("BATCH_DAY"), QStringLiteral("DATE"), 7, stMaster);
    day.LinkColumn = QStringLiteral("DAY");
    TColParams stamp = TestColumn(QStringLiteral("SEEN_AT"), QStringLiteral("TIMESTAMP(6)"), 11, stLink);
    stamp.LinkTable = QStringLiteral("EVENTS");
    stamp.LinkColumn = QStringLiteral("EVENT_AT");
    // A text column keeps the text of the date, whatever the session's format.
    TColParams text = TestColumn(QStringLiteral("DAY_TEXT"), QStringLiteral("VARCHAR2"), 20, stMaster);
    text.LinkColumn = QStringLiteral("DAY");
    rules.ColParams = {day, stamp, text};
    rules.ColumnOrder = {0, 1, 2};
    rules.MasterColumns = QStringList{"DAY", "CODE"};
    const OraDateTime d1 = At(2024, 2, 29, 23, 59, 59), d2 = At(9999, 12, 31);
    OraDateTime t1 = At(1, 1, 1, 12);
    t1.nanos = 123456000;
    session.server.on(QStringLiteral("SELECT * FROM B"))
        .returns({{"DAY", FieldType::Date}, {"CODE", FieldType::Varchar2, 10}},
                 {{Value(d1), "X"}, {Value(), "Y"}, {Value(d2), "Z"}});
    session.server.on(QStringLiteral("SELECT EVENT_AT FROM \"EVENTS\""))
        .returns({{"EVENT_AT", FieldType::Timestamp}}, {{Value(t1)}});
    gen.qryMaster().SetSQL(QStringLiteral("SELECT * FROM B"));
    gen.qryMaster().Open();
    gen.PrepareLinkQueries();
    UseStatement(QStringLiteral("INSERT INTO T(BATCH_DAY, SEEN_AT, DAY_TEXT) VALUES (:COL0, :COL1, :COL2)"),
                 4);
    rules.ColParams[0].NullPar = 100;
    gen.SetRowValues(0, 0);  // a NULL row first: the parameter still takes dates
    rules.ColParams[0].NullPar = 0;
    for (int i = 1; i < 4; ++i, gen.qryMaster().Next())
        gen.SetRowValues(0, i);
    qzo::db::Query& q = gen.qryExec();
    EXPECT_EQ(q.Params(0).DataType(), FieldType::Date);
    EXPECT_EQ(Elements(q.Params(0)), (std::vector<Value>{Value(), Value(d1), Value(), Value(d2)}));
    EXPECT_EQ(q.Params(1).DataType(), FieldType::Timestamp);
    EXPECT_EQ(Elements(q.Params(1)), (std::vector<Value>(4, Value(t1))));
    EXPECT_EQ(q.Params(2).DataType(), FieldType::Varchar2);
    EXPECT_EQ(Elements(q.Params(2)),
              (std::vector<Value>{"2024-02-29 23:59:59", "2024-02-29 23:59:59", "", "9999-12-31 00:00:00"}));
}

// Link tables: DEPT (two columns, rows a/x, b/y, c/z) and an empty table with a
// name that must be quoted.
class TestDataLinks : public TestDataRows {
protected:
    TestDataLinks() {
        TColParams l1 = TestColumn(QStringLiteral("L1"), QStringLiteral("VARCHAR2"), 10, stLink);
        l1.LinkOwner = QStringLiteral("SCOTT");
        l1.LinkTable = QStringLiteral("DEPT");
        l1.LinkColumn = QStringLiteral("DNAME");
        TColParams l2 = TestColumn(QStringLiteral("L2"), QStringLiteral("VARCHAR2"), 10, stLink);
        l2.LinkTable = QStringLiteral("emp list");
        l2.LinkColumn = QStringLiteral("ename");
        TColParams l3 = l1;
        l3.ColumnName = QStringLiteral("L3");
        l3.LinkColumn = QStringLiteral("LOC");
        rules.ColParams = {l1, l2, l3};
        rules.ColumnOrder = {0, 1, 2};
        session.server.on(kDept).returns(
            {{"DNAME", FieldType::Varchar2, 14}, {"LOC", FieldType::Varchar2, 13}},
            {{"a", "x"}, {"b", "y"}, {"c", "z"}});
        session.server.on(kEmp).returns({{"ename", FieldType::Varchar2, 10}}, {});
        UseStatement(QStringLiteral("INSERT INTO T(L1, L2, L3) VALUES (:COL0, :COL1, :COL2)"), 12);
    }

    int Executions(const QString& sql) const { return int(session.server.statements().count(sql)); }

    const QString kDept = QStringLiteral("SELECT DNAME, LOC FROM SCOTT.DEPT");
    const QString kEmp = QStringLiteral("SELECT \"ename\" FROM \"emp list\"");
};

TEST_F(TestDataLinks, PrepareLinkQueries_OneQueryPerTableWithTheColumnsInOrder) {
    rules.ColParams[2].LinkOwner = QStringLiteral("  ");  // blank owner: unqualified
    rules.ColParams[2].LinkTable = QStringLiteral("\"emp list\"");
    gen.PrepareLinkQueries();
    ASSERT_EQ(gen.LinkQueryCount(), 2);
    EXPECT_EQ(gen.LinkQuery(0).SQL(), QStringLiteral("SELECT DNAME FROM SCOTT.DEPT"));
    EXPECT_EQ(gen.LinkQuery(1).SQL(), QStringLiteral("SELECT \"ename\", LOC FROM \"emp list\""));
    EXPECT_FALSE(gen.LinkQuery(0).ParamCreate());
    EXPECT_EQ(rules.ColParams[2].LinkQueryTabPos, 1);
    EXPECT_EQ(rules.ColParams[2].LinkQueryColPos, 1);
    EXPECT_TRUE(session.server.statements().isEmpty());  // prepared, not opened

    gen.FreeLinkQueries();
    EXPECT_EQ(gen.LinkQueryCount(), 0);
}

// Quoted names that differ only in case name two tables: each keeps its own
// query, so no column is asked of the other table.
TEST_F(TestDataLinks, PrepareLinkQueries_QuotedNamesOfAnotherCaseAreAnotherTable) {
    rules.ColParams[0].LinkOwner = QStringLiteral("App");
    rules.ColParams[0].LinkTable = QStringLiteral("Dept");
    rules.ColParams[1].LinkOwner = QStringLiteral("App");
    rules.ColParams[1].LinkTable = QStringLiteral("DEPT");
    rules.ColParams[2].LinkOwner = QStringLiteral("app");
    rules.ColParams[2].LinkTable = QStringLiteral("Dept");
    rules.ColParams[2].LinkColumn = QStringLiteral("Loc");
    TColParams same = rules.ColParams[0];
    same.ColumnName = QStringLiteral("L4");
    same.LinkColumn = QStringLiteral("LOC");
    rules.ColParams.push_back(same);
    gen.PrepareLinkQueries();
    ASSERT_EQ(gen.LinkQueryCount(), 3);
    EXPECT_EQ(gen.LinkQuery(0).SQL(), QStringLiteral("SELECT DNAME, LOC FROM \"App\".\"Dept\""));
    EXPECT_EQ(gen.LinkQuery(1).SQL(), QStringLiteral("SELECT \"ename\" FROM \"App\".DEPT"));
    EXPECT_EQ(gen.LinkQuery(2).SQL(), QStringLiteral("SELECT \"Loc\" FROM \"app\".\"Dept\""));
    EXPECT_EQ(rules.ColParams[2].LinkQueryTabPos, 2);
    EXPECT_EQ(rules.ColParams[2].LinkQueryColPos, 0);
    EXPECT_EQ(rules.ColParams[3].LinkQueryTabPos, 0);
    EXPECT_EQ(rules.ColParams[3].LinkQueryColPos, 1);
}

TEST_F(TestDataLinks, SetRowValues_LinkRowsInOrderWithRepeatsSkipsAndWrap) {
    gen.PrepareLinkQueries();
    EXPECT_EQ(gen.LinkQuery(0).SQL(), kDept);
    EXPECT_EQ(gen.LinkQuery(1).SQL(), kEmp);
    {
        RandomOverride seed(6);
        for (int row = 0; row < 12; ++row)
            gen.SetRowValues(row, row);
    }
    qzo::db::Query& q = gen.qryExec();
    EXPECT_EQ(Elements(q.Params(0)),
              (std::vector<Value>{"a", "b", "c", "c", "c", "a", "b", "c", "a", "c", "a", "c"}));
    // Both columns of DEPT always come from the same row.
    const std::map<QString, QString> pairs{{"a", "x"}, {"b", "y"}, {"c", "z"}};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(q.Params(2).Values(i).toString(), pairs.at(q.Params(0).Values(i).toString()));
    // The empty table gives NULL and is not asked again.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(q.Params(1).Values(i), Value(QString()));
    EXPECT_TRUE(gen.LinkQueryEmpty(1));
    EXPECT_EQ(Executions(kEmp), 1);
    EXPECT_EQ(Executions(kDept), 4);  // the first row and each start over after c

    // A new preparation starts at the first row again.
    gen.PrepareLinkQueries();
    EXPECT_FALSE(gen.LinkQueryEmpty(1));
    gen.SetRowValues(0, 0);
    EXPECT_EQ(q.Params(0).Values(0), Value("a"));
}

TEST_F(TestDataLinks, SetRowValues_AFailingLinkQueryReachesTheCaller) {
    session.server.on(kDept).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    gen.PrepareLinkQueries();
    EXPECT_THROW(gen.SetRowValues(0, 0), qzo::db::EOracleError);
}

class TestDataTemplateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_savedDataDir = G_sDataDir;
        G_sDataDir = m_dir.path() + QLatin1Char('/');
        QDir(m_dir.path()).mkpath(QStringLiteral("DATAGEN"));
        Write(QStringLiteral("DATAGEN/姓.txt"), "\xEF\xBB\xBF佐藤\r\n鈴木\r\n\r\n高橋\n");
        Write(QStringLiteral("DATAGEN/名.txt"), "太郎\n花子");
        Write(QStringLiteral("secret.txt"), "password\n");
    }
    void TearDown() override { G_sDataDir = m_savedDataDir; }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(m_dir.path() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
    QString m_savedDataDir;
};

TEST_F(TestDataTemplateFiles, FirstFileOnlyBothFilesAndMissingFiles) {
    TColParams c = TestColumn(QStringLiteral("NAME"), QStringLiteral("VARCHAR2"), 4, stTemplate);
    c.CharUsed = true;
    c.TemplateName1 = QStringLiteral("姓");
    EXPECT_TRUE(ReadTemplateFiles(c));
    EXPECT_EQ(c.Template1, (QStringList{"佐藤", "鈴木", "", "高橋"}));
    EXPECT_TRUE(c.Template2.isEmpty());

    c.TemplateName2 = QStringLiteral("名");
    c.TemplateSep = QStringLiteral("・");
    EXPECT_TRUE(ReadTemplateFiles(c));
    EXPECT_EQ(c.Template2, (QStringList{"太郎", "花子"}));
    QStringList values;
    RandomOverride seed(6);
    for (int i = 0; i < 5; ++i)
        values << TemplateValue(c, false);
    EXPECT_EQ(values, (QStringList{"佐藤・太", "高橋・花", "花子", "鈴木・太", "太郎"}));

    // A missing first file keeps the old lines and leaves the second unread.
    c.TemplateName1 = QStringLiteral("gone");
    c.Template2 = QStringList{"kept"};
    EXPECT_FALSE(ReadTemplateFiles(c));
    EXPECT_EQ(c.Template1, (QStringList{"佐藤", "鈴木", "", "高橋"}));
    EXPECT_EQ(c.Template2, QStringList{"kept"});

    // Only plain names inside DATAGEN are read.
    c.TemplateName1 = QStringLiteral("../secret");
    EXPECT_FALSE(ReadTemplateFiles(c));
    EXPECT_EQ(c.Template1.size(), 4);
    EXPECT_EQ(TemplateFilePath(QStringLiteral("姓")), G_sDataDir + QStringLiteral("DATAGEN/姓.txt"));
}
