// A key made again keeps its index's partitioning whatever the option to show
// storage clauses says: without the index clause the dropped and added key
// came back with an index that is not partitioned.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "counting_run.h"
#include "editors/constraint/constraint_editor.h"
#include "editors/constraint/constraint_source.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "partitioned_index_answers.h"
#include "script_in_memory.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::connection::OCIVersion;
using qzo::test::FieldType;

namespace {

const FieldType V = FieldType::Varchar2;

class ConstraintPartitionedKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        G_Option.UseLowerName = false;
        G_Option.ShowStorageSource = false;
        OCIVersion = 1903000000;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(ConstraintTableColumnsQuery()).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}, {"ENAME"}});
        server.on(ConstraintColumnsQuery())
            .returns({{"OWNER", V}, {"TABLE_NAME", V}, {"COLUMN_NAME", V}}, {{"HR", "EMP", "EMPNO"}});
        std::vector<qzo::db::ColumnInfo> rowCols;
        for (const char* n :
             {"TABLE_NAME", "CONSTRAINT_TYPE", "SEARCH_CONDITION", "R_OWNER", "R_CONSTRAINT_NAME",
              "DELETE_RULE", "STATUS", "DEFERRABLE", "DEFERRED", "VALIDATED"})
            rowCols.push_back({n, V});
        rowCols[2].type = FieldType::Long;
        server.on(ConstraintRowQuery(true, "HR", "EMP_PK", release::kOracle19))
            .returns(rowCols, {{"EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "NOT DEFERRABLE",
                                "IMMEDIATE", "VALIDATED"}});
        std::vector<qzo::db::ColumnInfo> indexCols;
        for (const char* n : {"PCT_FREE", "INI_TRANS", "MAX_TRANS", "TABLESPACE_NAME", "INITIAL_EXTENT",
                              "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS", "PCT_INCREASE", "FREELISTS",
                              "FREELIST_GROUPS", "BUFFER_POOL", "LOGGING", "DURATION"})
            indexCols.push_back({n, V});
        server.on(ConstraintIndexQuery(release::kOracle19, false))
            .returns(indexCols,
                     {{"10", "2", "255", "USERS", "", "", "", "", "", "", "", "DEFAULT", "YES", ""}});
        const TStorageQueries q = StorageQueries(otConstraint, form->DBVer, form->DBVerEx);
        qzo::test::AnswerRangePartitionedIndex(server, q);
    }

    qzo::test::OptionGuard options;
    qint64 savedOci = OCIVersion;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;

    void TearDown() override { OCIVersion = savedOci; }
};

}  // namespace

TEST_F(ConstraintPartitionedKeyTest, AKeyMadeAgainKeepsItsPartitionedIndex) {
    TfrmConst* w = TfrmConst::Open(form.get(), "HR", "EMP_PK", QString());
    ASSERT_TRUE(w);
    ASSERT_NE(w->fraStorage->ActiveStorageType(), TStorageType::ptNormal);
    // On screen the option still keeps the index clause out.
    QStringList shown;
    w->MakeCreateSource(shown);
    EXPECT_EQ(shown, QStringList(
                         {"ALTER TABLE HR.EMP ADD CONSTRAINT EMP_PK", "PRIMARY KEY (EMPNO)", "ENABLE", "/"}));
    // Any change drops and adds the key (a disabled one takes no index clause).
    w->SetModified(true);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QString text = previews.at(0).join("\n");
    EXPECT_TRUE(text.contains("ALTER TABLE HR.EMP DROP CONSTRAINT EMP_PK")) << text.toStdString();
    EXPECT_TRUE(text.contains("PRIMARY KEY (EMPNO)\nUSING INDEX")) << text.toStdString();
    EXPECT_TRUE(text.contains("GLOBAL PARTITION BY RANGE(EMPNO)")) << text.toStdString();
    EXPECT_TRUE(text.contains("    PARTITION P1 VALUES LESS THAN (1000)")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nENABLE\n")) << text.toStdString();
    EXPECT_FALSE(w->fraStorage->MakesObject);
    w->SetModified(false);
    w->close();
}

// A key's script is taken while a table compiles too (a table made again
// writes what stands on it from its objects' scripts), and that compile's
// storage clauses follow the display option: with the option off the script
// wrote USING INDEX without the index's partitioning.
TEST_F(ConstraintPartitionedKeyTest, AKeysScriptKeepsItsPartitionedIndexWhileATableCompiles) {
    for (const bool tableCompiling : {false, true}) {
        SCOPED_TRACE(tableCompiling);
        const QString text = qzo::test::ScriptInMemory(
            [&](QIODevice* stream) { TfrmConst::GetScript(form.get(), "HR", "EMP_PK", stream); },
            tableCompiling);
        EXPECT_TRUE(text.contains("PRIMARY KEY (EMPNO)\r\nUSING INDEX")) << text.toStdString();
        EXPECT_TRUE(text.contains("GLOBAL PARTITION BY RANGE(EMPNO)")) << text.toStdString();
        EXPECT_TRUE(text.contains("PARTITION P1 VALUES LESS THAN (1000)")) << text.toStdString();
    }
}

// The storage a table's CREATE writes after a key: a table made again while
// the option to show storage clauses is off asks for it, and a partitioned
// index gives its clause then (a plain one gives nothing, and the key line
// stays as it is).
TEST_F(ConstraintPartitionedKeyTest, AKeysStorageForItsTableKeepsThePartitioning) {
    TfrmConst* host = TfrmConst::Open(form.get(), "HR", "EMP_PK", QString());
    ASSERT_TRUE(host);
    TableCompiling = true;
    const auto reset = qScopeGuard([] { TableCompiling = false; });
    QStringList storage;
    TfrmConst::GetStorageScript(host, "HR", "EMP_PK", storage);
    const QString text = storage.join("\n");
    EXPECT_TRUE(text.contains("GLOBAL PARTITION BY RANGE(EMPNO)")) << text.toStdString();
    EXPECT_TRUE(text.contains("PARTITION P1 VALUES LESS THAN (1000)")) << text.toStdString();
    host->SetModified(false);
    host->close();
}
