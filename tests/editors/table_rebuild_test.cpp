// What a table rebuild keeps of the table or asks about before it goes: the
// clauses that make it the kind of table it is, whatever the option to show
// storage clauses says, and the invisible columns, which nothing shows.
#include "connection/client_info.h"
#include "editors/storage/storage_sql.h"
#include "table_editor_fixture.h"

using namespace qzo::app;
using qzo::connection::OCIVersion;

namespace {

const FieldType V = FieldType::Varchar2;

const QString kInvisibleColumns =
    "SELECT COLUMN_NAME FROM ALL_TAB_COLS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND HIDDEN_COLUMN = "
    "'YES' AND USER_GENERATED = 'YES' ORDER BY INTERNAL_COLUMN_ID";

class TableRebuildTest : public TableEditorTest {
protected:
    void SetUp() override {
        TableEditorTest::SetUp();
        // A client that reads the partition bounds (LONG) as text.
        OCIVersion = 1903000000;
        G_Option.ShowDDL = true;
        G_Option.BackupData = true;
        G_Option.ShowStorageSource = false;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                    ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        ServeConstraints({});
    }
    // SCOTT.EMP partitioned by range on EMPNO, or as the type says.
    void ServeRangePartitions(const char* type = "RANGE") {
        const TStorageQueries q = StorageQueries(otTable, form->DBVer, form->DBVerEx);
        server.on(q.externalHybrid).returns({{"EXTERNAL", V}, {"HYBRID", V}}, {{"NO", "NO"}});
        server.on(q.partHeader)
            .returns({{"PARTITIONING_TYPE", V}, {"SUBPARTITIONING_TYPE", V}}, {{type, "NONE"}});
        server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}});
        std::vector<qzo::db::ColumnInfo> cols;
        for (const char* name :
             {"PARTITION_NAME", "HIGH_VALUE", "PCT_FREE", "PCT_USED", "INI_TRANS", "MAX_TRANS", "HYBRID",
              "INMEMORY", "TABLESPACE_NAME", "INITIAL", "NEXT", "MIN_EXTENT", "MAX_EXTENT", "PCT_INCREASE",
              "FREELISTS", "FREELIST_GROUPS", "BUFFER_POOL"})
            cols.push_back({name, V});
        auto part = [](const char* name, const char* bound) -> Row {
            return {name, bound, "10", "40", "1", "255", "NO", "DISABLED", "USERS",
                    "64", "",    "1",  "",   "",  "",    "",   "DEFAULT"};
        };
        server.on(q.partition).returns(cols, {part("P1", "1000"), part("P2", "MAXVALUE")});
    }
    void TearDown() override {
        TableEditorTest::TearDown();
        OCIVersion = savedOci;
    }
    qint64 savedOci = OCIVersion;
    QList<QStringList> previews;
};

}  // namespace

TEST_F(TableRebuildTest, ARebuiltPartitionedTableIsMadePartitionedAgain) {
    ServeRangePartitions();
    TfrmTable* w = Open("SCOTT", "EMP");
    ASSERT_EQ(w->fraStorage->ActiveStorageType(), TStorageType::ptRange);
    // The first column moved down: only a rebuild can do that.
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QStringList statements = SplitDDLLines(previews.at(0));
    const auto create = std::find_if(statements.begin(), statements.end(), [](const QString& s) {
        return s.startsWith("CREATE TABLE SCOTT.EMP\n");
    });
    ASSERT_NE(create, statements.end());
    const QString text = *create;
    EXPECT_TRUE(text.contains("\nPARTITION BY RANGE(EMPNO)\n(\n    PARTITION P1 VALUES LESS THAN (1000)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("    PARTITION P2 VALUES LESS THAN (MAXVALUE)")) << text.toStdString();

    // The option still keeps them out of what the source page shows.
    QStringList shown;
    w->MakeCreateSource(shown);
    EXPECT_FALSE(shown.join("\n").contains("PARTITION BY")) << shown.join("\n").toStdString();
}

// An interval-partitioned table keeps its interval: made as a table
// partitioned by range alone, it would refuse every row beyond its last
// partition (ORA-14400).
TEST_F(TableRebuildTest, ARebuiltIntervalPartitionedTableKeepsItsInterval) {
    G_Option.ShowStorageSource = true;
    ServeRangePartitions();
    server.on("SELECT INTERVAL FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :NAME")
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns({{"INTERVAL", V}}, {{"1000"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QString text = previews.at(0).join("\n");
    EXPECT_TRUE(text.contains(
        "\nPARTITION BY RANGE(EMPNO)\nINTERVAL (1000)\n(\n    PARTITION P1 VALUES LESS THAN (1000)"))
        << text.toStdString();

    // Partitioned otherwise, the table has no interval to keep.
    previews.clear();
    w->fraStorage->cmbStorageType->setCurrentIndex(
        w->fraStorage->cmbStorageType->findText(StorageTypeCaption(TStorageType::ptList)));
    w->fraStorage->cmbStorageTypeChange(w->fraStorage->cmbStorageType);
    QStringList lines;
    w->fraStorage->GetSourceCreate(lines);
    EXPECT_FALSE(lines.join("\n").contains("INTERVAL")) << lines.join("\n").toStdString();
}

TEST_F(TableRebuildTest, ARebuildAsksBeforeItLosesTheInvisibleColumns) {
    server.on(kInvisibleColumns)
        .when(BindsAre({"SCOTT", "EMP"}))
        .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"SECRET"}, {"Note"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    // The first column moved down: only a rebuild can do that.
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "次の不可視列は再作成後のテーブルに作られず、列の値は全て失われます。よろしいですか？\n"
              "SECRET, \"Note\"");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->grdColumn->Cells(tcName, 1), "ENAME");

    responder.answer(mb::IDYES);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().contains("DROP TABLE SCOTT.EMP"));
}

// REFERENCE and SYSTEM partitioning show as range, and the CREATE could not
// make either again: the table would be dropped and the CREATE refused.
TEST_F(TableRebuildTest, ARebuildOfPartitioningItCannotWriteRunsNothing) {
    for (const char* type : {"REFERENCE", "SYSTEM"}) {
        SCOPED_TRACE(type);
        ServeRangePartitions(type);
        TfrmTable* w = Open("SCOTT", "EMP");
        ASSERT_EQ(w->fraStorage->ActiveStorageType(), TStorageType::ptRange);
        w->grdColumn->setCurrentCell(tcName, 1);
        w->actColDownExecute();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text,
                  QString("このテーブルのパーティション化（%1）は再作成できないため、"
                          "テーブルを再作成する変更は実行できません。")
                      .arg(type));
        EXPECT_TRUE(previews.isEmpty());
        EXPECT_TRUE(Changes().isEmpty());
        EXPECT_TRUE(w->Modified());
        EXPECT_EQ(w->grdColumn->Cells(tcName, 1), "ENAME");
        CloseWindows();
    }
}
