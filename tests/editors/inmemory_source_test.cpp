// The in-memory frame's texts: clauses and statements by situation, the column
// checks, the ratio table and the size estimate.
#include "app/options.h"
#include "editors/storage/inmemory_estimate.h"
#include "editors/storage/inmemory_sql.h"
#include "support/restore_guard.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using Kind = TInMemoryObjectType;

namespace {

// SCOTT.EMP in the column store, its compression changed to FOR QUERY HIGH and
// its priority to HIGH.
TInMemorySettings ScottEmp() {
    TInMemorySettings s;
    s.kind = Kind::TABLE;
    s.schema = QStringLiteral("SCOTT");
    s.name = QStringLiteral("EMP");
    s.tblUse = true;
    s.comp = QStringLiteral("FOR QUERY HIGH");
    s.pri = QStringLiteral("HIGH");
    s.dis = kNotSpecified;
    s.dup = kNotSpecified;
    s.boxesChanged = true;
    return s;
}

const QString kEmpClause =
    QStringLiteral("ALTER TABLE SCOTT.EMP\nINMEMORY\nMEMCOMPRESS FOR QUERY HIGH\nPRIORITY HIGH");

}  // namespace

TEST(InMemorySource, StatementsBySituation) {
    // G_Option is global, so the guard puts it back when the test ends. Otherwise the value set on
    // the next line would leak into later tests.
    qzo::test::Restore<TqzOption> options(G_Option);
    G_Option.UseLowerName = false;
    // The items are compared as a list, so it matters not only what text comes out but also how it
    // is split: a clause with embedded line breaks is one item, and the closing slash is another.
    struct Case {
        const char* name;
        TInMemorySettings s;
        QStringList items;
    };
    std::vector<Case> cases;

    // With boxesChanged cleared and no grid change marked, an existing table gives an empty list,
    // although its compression and priority are set.
    TInMemorySettings unchanged = ScottEmp();
    unchanged.boxesChanged = false;
    cases.push_back({"nothing changed", unchanged, {}});
    cases.push_back({"table-level change", ScottEmp(), {kEmpClause, "/"}});

    TInMemorySettings sal = ScottEmp();
    sal.colUse = true;
    sal.gridChanged = true;
    // Each row holds the use mark, the column name, the compression and a changed flag. EMPNO is
    // unchanged and is skipped, SAL and COMM give one clause each, and HIREDATE and ENAME are
    // changed but write nothing. Each written clause is preceded by the table clause and followed
    // by a slash, so two columns give six items.
    sal.columns = {{"1", "EMPNO", kNotSpecified, false},
                   {"1", "SAL", "FOR DML", true},
                   {"", "COMM", kNoInMemory, true},
                   {"1", "HIREDATE", "DEFAULT", true},
                   {"1", "ENAME", kNotSpecified, true}};
    cases.push_back(
        {"changed grid rows, one statement each; DEFAULT and 未指定 give none",
         sal,
         {kEmpClause, "INMEMORY MEMCOMPRESS FOR DML(SAL)", "/", kEmpClause, "NO INMEMORY(COMM)", "/"}});

    // The only changed row writes no column clause, so the table clause would be lost if it were
    // written just along with column clauses. With the boxes changed it must still appear once.
    // With them unchanged the result is empty.
    TInMemorySettings onlyBoxes = sal;
    onlyBoxes.columns = {{"1", "ENAME", kNotSpecified, true}};
    cases.push_back({"grid change that writes nothing, boxes changed", onlyBoxes, {kEmpClause, "/"}});
    onlyBoxes.boxesChanged = false;
    cases.push_back({"grid change that writes nothing", onlyBoxes, {}});

    // For a new table the clauses are parts of the CREATE statement, so there is no ALTER TABLE
    // prefix and no slash, and the table clause comes once in front. The Mixed row has its changed
    // flag off and is still written: a CREATE has to state every setting, not just the edited
    // ones.
    TInMemorySettings create = sal;
    create.isNew = true;
    create.force = true;
    create.columns.append({"1", "Mixed", "NO MEMCOMPRESS", false});
    cases.push_back(
        {"CREATE with column settings",
         create,
         {"INMEMORY\nMEMCOMPRESS FOR QUERY HIGH\nPRIORITY HIGH", "INMEMORY MEMCOMPRESS FOR DML(SAL)",
          "NO INMEMORY(COMM)", "INMEMORY NO MEMCOMPRESS(\"Mixed\")"}});
    // The column rows are still filled in here, yet nothing is written: with the table's own use
    // switched off, a CREATE gets neither the table clause nor column clauses.
    TInMemorySettings createOff = create;
    createOff.tblUse = false;
    createOff.tblUseChanged = true;
    cases.push_back({"CREATE without the column store", createOff, {}});

    // Two statements are expected: the first takes the table out with NO INMEMORY, the second
    // writes its clause again without column settings. The first comes as separate items for its
    // two lines, the second as one item with line breaks inside.
    TInMemorySettings switchOff = ScottEmp();
    switchOff.boxesChanged = false;
    switchOff.colUseChanged = true;
    cases.push_back({"column settings switched off",
                     switchOff,
                     {"ALTER TABLE SCOTT.EMP", "NO INMEMORY", "/",
                      "ALTER TABLE SCOTT.EMP\nINMEMORY\nMEMCOMPRESS FOR QUERY HIGH"
                      "\nPRIORITY HIGH",
                      "/"}});
    // A new table has no earlier settings to take back, so the NO INMEMORY step falls away and
    // just the clause is left.
    TInMemorySettings switchOffCreate = switchOff;
    switchOffCreate.isNew = true;
    switchOffCreate.force = true;
    cases.push_back({"column settings switched off, CREATE",
                     switchOffCreate,
                     {"INMEMORY\nMEMCOMPRESS FOR QUERY HIGH\nPRIORITY HIGH"}});

    // A tablespace has no schema prefix and takes the DEFAULT form of the clause. The unspecified
    // priority leaves no PRIORITY line, AUTO gets DISTRIBUTE in front, and the duplicate setting
    // is written as it stands.
    TInMemorySettings tbs;
    tbs.kind = Kind::TABLESPACE;
    tbs.name = QStringLiteral("USERS");
    tbs.tblUse = true;
    tbs.tblUseChanged = true;
    tbs.comp = QStringLiteral("NO MEMCOMPRESS");
    tbs.pri = kNotSpecified;
    tbs.dis = QStringLiteral("AUTO");
    tbs.dup = QStringLiteral("DUPLICATE ALL");
    cases.push_back(
        {"tablespace",
         tbs,
         {"ALTER TABLESPACE USERS\nDEFAULT INMEMORY\nNO MEMCOMPRESS\nDISTRIBUTE AUTO\nDUPLICATE ALL", "/"}});
    // Compression, distribution and duplication keep their values, but the switched-off form must
    // not mention them.
    tbs.tblUse = false;
    cases.push_back({"tablespace off", tbs, {"ALTER TABLESPACE USERS\nDEFAULT NO INMEMORY", "/"}});

    // A partition gives a fragment for a larger statement, so it has no ALTER and no slash. All
    // four settings are unspecified, which leaves the bare keyword. For an existing table the
    // fragment starts with a line break, for a new one it does not.
    TInMemorySettings part;
    part.kind = Kind::PARTITION;
    part.force = true;
    part.tblUse = true;
    part.comp = part.pri = part.dis = part.dup = kNotSpecified;
    cases.push_back({"partition of an existing table", part, {"\nINMEMORY"}});
    part.isNew = true;
    cases.push_back({"partition of a new table", part, {"INMEMORY"}});

    // The view is copied from the CREATE case and so still carries the column rows. This shows
    // that they are left out because of the view's situation and not because there are none.
    TInMemorySettings view = create;
    view.kind = Kind::MVIEW;
    view.isNew = false;
    view.dropCreate = true;
    cases.push_back(
        {"view created again: no column clauses",
         view,
         {"ALTER MATERIALIZED VIEW SCOTT.EMP\nINMEMORY\nMEMCOMPRESS FOR QUERY HIGH\nPRIORITY HIGH", "/"}});

    for (const Case& c : cases)
        EXPECT_EQ(InMemorySource(c.s), c.items) << c.name;
    // The same two settings are put to the question whether column settings get dropped: yes for
    // the view that is created again, no for the new table.
    EXPECT_TRUE(InMemoryDropsColumnSettings(view));
    EXPECT_FALSE(InMemoryDropsColumnSettings(create));
}

TEST(InMemorySource, PartitionTextEndsEveryLineWithCrLf) {
    // Single line feeds become CR LF and one more CR LF closes the text, while a leading line
    // break is kept. An empty list gives an empty text, not a lone line end.
    EXPECT_EQ(InMemoryPartitionText({"\nINMEMORY\nPRIORITY HIGH"}),
              QStringLiteral("\r\nINMEMORY\r\nPRIORITY HIGH\r\n"));
    EXPECT_EQ(InMemoryPartitionText({"INMEMORY"}), QStringLiteral("INMEMORY\r\n"));
    EXPECT_EQ(InMemoryPartitionText({}), QString());
}

TEST(InMemorySource, ColumnChecks) {
    const QStringList names = {"ID", "NAME", ""};  // the table grid's blank input row
    // A row of -1 means that no fault is expected. Otherwise row and col are the zero-based grid
    // position of the fault, where col 1 is the name and col 2 the compression.
    struct Case {
        const char* name;
        QList<TInMemoryColumn> rows;
        int row, col;
        QString message;
    };
    // In the duplicate case rows 0 and 1 both hold ID, and the fault is reported on the first of
    // them. The blank row passes since the list of names itself contains an empty one, and its
    // missing compression is not held against it.
    const std::vector<Case> cases = {
        {"valid", {{"1", "ID", "FOR DML"}, {"", "NAME", kNoInMemory}}, -1, -1, {}},
        {"undefined",
         {{"1", "ID", "FOR DML"}, {"1", "GONE", "FOR DML"}},
         1,
         1,
         "未定義の項目名が使用されています。"},
        {"duplicate", {{"1", "ID", "FOR DML"}, {"1", "ID", "FOR DML"}}, 0, 1, "項目名が重複しています。"},
        {"no compression", {{"1", "NAME", ""}}, 0, 2, "列情報の圧縮方法を指定して下さい。"},
        {"blank row passes the compression test", {{"", "", ""}}, -1, -1, {}},
    };
    for (const Case& c : cases) {
        const auto fault = CheckInMemoryColumns(c.rows, names);
        if (c.row < 0) {
            // A case without a fault stops here, because the checks below read through the
            // optional.
            EXPECT_FALSE(fault.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << c.name;
        EXPECT_EQ(fault->row, c.row) << c.name;
        EXPECT_EQ(fault->col, c.col) << c.name;
        EXPECT_EQ(fault->message, c.message) << c.name;
    }
    // Without the blank input row an empty name is undefined.
    EXPECT_EQ(CheckInMemoryColumns({{"", "", ""}}, {"ID"})->message,
              QStringLiteral("未定義の項目名が使用されています。"));
}

TEST(InMemoryEstimate, RatioTableHoldsEveryKeyOnceInItsRanges) {
    // The table has 1500 rows, of which the first 1260 are filled and row 1260 is blank. The loop
    // therefore stops at 1260, as a blank row would fail the ratio limits.
    const TAryCompInfo table = prcInitCompInfo();
    ASSERT_EQ(table.size(), 1500);
    QSet<QString> keys;
    for (int i = 0; i < 1260; ++i) {
        const TCompInfo& row = table[i];
        // The separator keeps neighbouring numbers apart: without it 1 and 11 would give the same
        // key as 11 and 1. Since a set drops repeats, a size of 1260 after the loop proves that no
        // key occurs twice.
        keys.insert(row.sCompKind + '|' + row.sDataType + '|' + QString::number(row.nDataLen) + '|' +
                    QString::number(row.nRecCount));
        EXPECT_GT(row.eCompRate, 0.3) << i;
        EXPECT_LT(row.eCompRate, 9.2) << i;
    }
    EXPECT_EQ(keys.size(), 1260);
    EXPECT_TRUE(table[1260].sCompKind.isEmpty());
    EXPECT_EQ(table[0].sCompKind, QStringLiteral("NO MEMCOMPRESS"));
    EXPECT_EQ(table[210].sCompKind, QStringLiteral("FOR DML"));
    EXPECT_EQ(table[209].sDataType, QStringLiteral("DATE"));

    struct Rate {
        const char *comp, *type;
        int len;
        qint64 rec;
        double rate;
    };
    // Lengths and record counts are given as bucket values, the form in which the table holds
    // them. DATE is looked up with length 0.
    const Rate given[] = {
        {"FOR QUERY LOW", "NUMBER", 10, 10000, 8.62},
        {"FOR DML", "NUMBER", 5, 100000, 7.19},
        {"FOR CAPACITY HIGH", "NUMBER", 20, 60000, 1.99},
        {"NO MEMCOMPRESS", "DATE", 0, 30000, 5.21},
        {"NO MEMCOMPRESS", "CHAR", 100, 60000, 1.08},
        {"FOR QUERY LOW", "VARCHAR2", 100, 30000, 1.23},
        {"FOR CAPACITY HIGH", "NCHAR", 100, 10000, 0.50},
        {"FOR CAPACITY HIGH", "NVARCHAR2", 400, 50000, 0.38},
    };
    for (const Rate& r : given)
        EXPECT_DOUBLE_EQ(fncGetCompRate(table, r.comp, r.type, r.len, r.rec), r.rate)
            << r.comp << " " << r.type;
    // Kinds outside the table use 1.0.
    EXPECT_DOUBLE_EQ(fncGetCompRate(table, "BASIC", "NUMBER", 10, 10000), 1.0);
    EXPECT_DOUBLE_EQ(fncGetCompRate(table, "NULL", "CHAR", 10, 10000), 1.0);
}

TEST(InMemoryEstimate, Buckets) {
    // Counts go to the nearest 10000 with halves going up, so 14999 gives 10000 and 15000 gives
    // 20000. Zero is lifted to the lowest bucket, and a negative count takes the highest.
    const std::pair<qint64, qint64> rec[] = {{14999, 10000},  {15000, 20000}, {94999, 90000},
                                             {95000, 100000}, {-1, 100000},   {0, 10000}};
    for (const auto& [value, bucket] : rec)
        EXPECT_EQ(fncRecBucket(value), bucket) << value;
    // For NUMBER the border between the buckets 5 and 10 lies between 7 and 8. Character lengths
    // use other buckets, a negative length takes 400, and DATE has the single bucket 0 whatever
    // length is passed.
    EXPECT_EQ(fncLenBucket("NUMBER", 18), 20);
    EXPECT_EQ(fncLenBucket("NUMBER", 7), 5);
    EXPECT_EQ(fncLenBucket("NUMBER", 8), 10);
    EXPECT_EQ(fncLenBucket("VARCHAR2", 149), 100);
    EXPECT_EQ(fncLenBucket("VARCHAR2", 350), 400);
    EXPECT_EQ(fncLenBucket("NCHAR", -5), 400);
    EXPECT_EQ(fncLenBucket("DATE", 7), 0);
    // A fraction goes up to the next whole number, and a whole number stays as it is.
    EXPECT_EQ(fncRoundUp(86.2), 87);
    EXPECT_EQ(fncRoundUp(88.0), 88);
}

TEST(InMemoryEstimate, ColumnBytesByType) {
    const TAryCompInfo table = prcInitCompInfo();
    auto bytes = [&](const QString& type, const QString& len, int ratio = 40,
                     const QString& comp = kNotSpecified) {
        // Column settings are off and one compression serves as both the column's and the table's.
        // Left unspecified, it uses the FOR QUERY LOW ratio: NUMBER of length 10 has 8.62 there,
        // so 10 × 8.62 = 86.2, which is rounded up to 87 and gets 1 added, 88.
        return EstimateColumnBytes(table, {{"1", comp, type, len}}, false, comp, 10000, ratio);
    };
    EXPECT_EQ(bytes("NUMBER", ""), 108);     // no length: 18 at bucket 20, 18 × 5.89 → 107, + 1
    EXPECT_EQ(bytes("NUMBER", "10,2"), 88);  // 10 × 8.62 → 87, + 1
    EXPECT_EQ(bytes("FLOAT", "10"), 88);
    EXPECT_EQ(bytes("VARCHAR2", "100"), 38);  // 38.8, not rounded up
    // From here to ROWID the given length has no influence: LONG and LONG RAW count as 1024, dates
    // and timestamps as 56, and BLOB and ROWID as 1.
    EXPECT_EQ(bytes("LONG", "0"), 1024);
    EXPECT_EQ(bytes("LONG RAW", ""), 1024);
    EXPECT_EQ(bytes("DATE", ""), 56);
    EXPECT_EQ(bytes("TIMESTAMP(6) WITH TIME ZONE", "11"), 56);
    EXPECT_EQ(bytes("BLOB", "4000"), 1);
    EXPECT_EQ(bytes("ROWID", "10"), 1);
    EXPECT_EQ(bytes("NUMBER", "10", 40, "BASIC"), 11);  // ratio 1.0
    // Column settings on: an unused column adds nothing, a used one its own kind.
    const QList<TEstimateColumn> columns = {{"", kNoInMemory, "NUMBER", "10"}, {"1", "DEFAULT", "DATE", ""}};
    EXPECT_EQ(EstimateColumnBytes(table, columns, true, "BASIC", 10000, 40), 56);
}

TEST(InMemoryEstimate, WorkedExampleAndLabels) {
    const TAryCompInfo table = prcInitCompInfo();
    const QList<TEstimateColumn> columns = {{"1", kNotSpecified, "NUMBER", "10"},
                                            {"1", kNotSpecified, "VARCHAR2", "100"},
                                            {"1", kNotSpecified, "DATE", ""}};
    TEstimateInput in;
    in.blockSize = 8192;
    in.columnBytes = EstimateColumnBytes(table, columns, false, kNotSpecified, 10000, 40);
    // This is the sum of the per-type values checked in the test before: 88 for NUMBER, 38 for
    // VARCHAR2 and 56 for DATE.
    EXPECT_EQ(in.columnBytes, 182);
    in.recCount = 10000;
    in.pctFree = 10;
    in.iniTrans = 1;
    in.lengths = {"10", "100", ""};
    const auto size = InMemorySizeBytes(in);
    ASSERT_TRUE(size.has_value());
    // 2162688 is 264 blocks of 8192 bytes, or about 38 rows to a block. Divided by 1048576 it is
    // 2.0625, hence 2.06MB in the plain format, while the label shows a larger figure.
    EXPECT_DOUBLE_EQ(*size, 2162688);
    EXPECT_EQ(fncFormatSize(*size), QStringLiteral("2.06MB"));
    EXPECT_EQ(EstimateLabel(*size), QStringLiteral("4.25MB"));

    // A row longer than a block.
    in.columnBytes = 10000;
    // 10000 bytes need two blocks of 8192, so 10000 rows take 20000 blocks, which is 163840000
    // bytes.
    EXPECT_DOUBLE_EQ(*InMemorySizeBytes(in), 2.0 * 10000 * 8192);
    // No usable room in a block.
    in.pctFree = 100;
    // With the whole block kept free no row fits, and the answer is an empty optional rather than
    // zero.
    EXPECT_FALSE(InMemorySizeBytes(in).has_value());

    // The label is not a plain conversion for small sizes: 128 blocks are exactly 1 MB but read
    // 1.12MB, and one block more gives 2.19MB. The larger cases convert directly. 3 GB still reads
    // in MB, 10240 MB turns into GB, and 10240000 MB divided by 1024 twice is 9.77 TB.
    const std::pair<double, const char*> labels[] = {
        {128 * 8192.0, "1.12MB"},         {129 * 8192.0, "2.19MB"},         {0, "0.00MB"},
        {5 * 1048576.0, "5.00MB"},        {3.0 * 1073741824, "3,072.00MB"}, {10240 * 1048576.0, "10.00GB"},
        {10240000 * 1048576.0, "9.77TB"},
    };
    for (const auto& [bytes, text] : labels)
        EXPECT_EQ(EstimateLabel(bytes), QString::fromUtf8(text)) << bytes;
    // The expected text is ten characters wide, padded with two blanks on the left.
    EXPECT_EQ(FormatAreaNumber(1234.5), QStringLiteral("  1,234.50"));
}
