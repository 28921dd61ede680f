// A compressed table made again keeps its kind of compression: the loaded
// table showed only the compression box, so OLTP, advanced row and hybrid
// columnar compression all came back as basic COMPRESS after a rebuild.
#include "table_editor_fixture.h"

using namespace qzo::app;

namespace {

const FieldType V = FieldType::Varchar2;

const QString kCompressFor =
    "SELECT COMPRESS_FOR FROM ALL_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :NAME";

class TableCompressionTest : public TableEditorTest {
protected:
    void SetUp() override {
        TableEditorTest::SetUp();
        G_Option.ShowDDL = true;
        G_Option.BackupData = true;
        G_Option.ShowStorageSource = true;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
    }
    // SCOTT.EMP compressed, its kind of compression as the server tells it.
    void ServeCompressedTable(const char* compressFor) {
        Row table = TableRow(nullptr);
        table.back() = "ENABLED";
        server.on(texts.table).when(BindsAre({"SCOTT", "EMP"})).returns(kTableCols, {table});
        server.on(texts.column)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kColumnCols, {ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                                   ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        ServeConstraints({});
        server.on(kCompressFor)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns({{"COMPRESS_FOR", V}}, {{compressFor}});
    }
    QList<QStringList> previews;
};

struct CompressCase {
    int dbVer, dbVerEx;
    const char* compressFor;
    const char* clause;
};

}  // namespace

// The first column moved down: only a rebuild can do that, and the table is
// made again with the compression it had.
TEST_F(TableCompressionTest, ARebuiltTableKeepsItsKindOfCompression) {
    const CompressCase cases[] = {
        {release::kOracle19, 19030000, "BASIC", "COMPRESS"},
        {release::kOracle19, 19030000, "ADVANCED", "ROW STORE COMPRESS ADVANCED"},
        {release::kOracle19, 19030000, "QUERY HIGH", "COLUMN STORE COMPRESS FOR QUERY HIGH"},
        {release::kOracle19, 19030000, "ARCHIVE LOW ROW LEVEL LOCKING",
         "COLUMN STORE COMPRESS FOR ARCHIVE LOW ROW LEVEL LOCKING"},
        {release::kOracle11_2, 11020004, "OLTP", "COMPRESS FOR OLTP"},
        {release::kOracle11_2, 11020004, "QUERY LOW", "COMPRESS FOR QUERY LOW"},
        {release::kOracle11_1, 11010007, "FOR ALL OPERATIONS", "COMPRESS FOR ALL OPERATIONS"},
        {release::kOracle11_1, 11010007, "DIRECT LOAD ONLY", "COMPRESS"},
    };
    for (const CompressCase& c : cases) {
        SCOPED_TRACE(std::string(c.compressFor) + " on " + std::to_string(c.dbVer));
        SetVersion(c.dbVer, c.dbVerEx);
        ServeCompressedTable(c.compressFor);
        previews.clear();
        TfrmTable* w = Open("SCOTT", "EMP");
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->fraStorage->chkCompress->isChecked());
        w->grdColumn->setCurrentCell(tcName, 1);
        w->actColDownExecute();
        w->Compile();
        ASSERT_EQ(previews.size(), 1);
        const QStringList statements = SplitDDLLines(previews.at(0));
        const auto create = std::find_if(statements.begin(), statements.end(), [](const QString& s) {
            return s.startsWith("CREATE TABLE SCOTT.EMP\n");
        });
        ASSERT_NE(create, statements.end()) << previews.at(0).join("\n").toStdString();
        const QStringList lines = create->split(u'\n');
        EXPECT_EQ(lines.mid(lines.indexOf("LOGGING")).join("\n"), QStringLiteral("LOGGING\n") + c.clause)
            << create->toStdString();
        CloseWindows();
    }
}
