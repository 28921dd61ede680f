// An index made again keeps its partitioning whatever the option to show
// storage clauses says: without the clause a rebuilt partitioned index came
// back as one that is not partitioned.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "connection/client_info.h"
#include "counting_run.h"
#include "editors/index/index_editor.h"
#include "editors/index/index_source.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "fake_db_form.h"
#include "index_row_answer.h"
#include "main_stub.h"
#include "partitioned_index_answers.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "script_in_memory.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QListWidget>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::connection::OCIVersion;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const FieldType V = FieldType::Varchar2;

class IndexRebuildStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        G_Option.ShowStorageSource = false;
        // A client that reads the partition bounds (LONG) as text.
        OCIVersion = 1903000000;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(IndexTableColumnsQuery()).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}, {"ENAME"}, {"JOB"}});
        server.on(IndexColumnsQuery()).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}});
        qzo::test::AnswerPlainIndexRow(server, form->DBVer);
        const TStorageQueries q = StorageQueries(otIndex, form->DBVer, form->DBVerEx);
        qzo::test::AnswerRangePartitionedIndex(server, q);
    }
    void TearDown() override { OCIVersion = savedOci; }

    qzo::test::OptionGuard options;
    qint64 savedOci = OCIVersion;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

}  // namespace

TEST_F(IndexRebuildStorageTest, ARebuiltPartitionedIndexIsMadePartitionedAgain) {
    TfrmIndex* w = TfrmIndex::Open(form.get(), QStringLiteral("HR"), QStringLiteral("EMP_IX"), omDefine, {});
    ASSERT_TRUE(w);
    ASSERT_NE(w->fraStorage->ActiveStorageType(), TStorageType::ptNormal);
    // A column added: the index is dropped and made again.
    w->lstTabCol->item(2)->setSelected(true);
    w->btnInsClick();
    ASSERT_TRUE(w->NeedsRebuild());
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QString text = previews.at(0).join("\n");
    EXPECT_TRUE(text.contains("CREATE INDEX HR.EMP_IX\nON HR.EMP\n(EMPNO, JOB)")) << text.toStdString();
    EXPECT_TRUE(text.contains("GLOBAL PARTITION BY RANGE(EMPNO)")) << text.toStdString();
    EXPECT_TRUE(text.contains("    PARTITION P1 VALUES LESS THAN (1000)")) << text.toStdString();
    w->SetModified(false);
    w->close();
}

// A table made again takes its indexes' scripts while its compile runs, and
// the storage frame shows that compile's clauses as the display option says:
// with the option off the script of a partitioned index lost its partitioning,
// and the index came back on the rebuilt table as one that is not partitioned
// (a bitmap one was refused on a partitioned table).
TEST_F(IndexRebuildStorageTest, AnIndexScriptTakenWhileATableCompilesKeepsItsPartitioning) {
    for (const bool tableCompiling : {false, true}) {
        SCOPED_TRACE(tableCompiling);
        const QString text = qzo::test::ScriptInMemory(
            [&](QIODevice* stream) { TfrmIndex::GetScript(form.get(), "HR", "EMP_IX", stream); },
            tableCompiling);
        EXPECT_TRUE(text.contains("CREATE INDEX HR.EMP_IX")) << text.toStdString();
        EXPECT_TRUE(text.contains("GLOBAL PARTITION BY RANGE(EMPNO)")) << text.toStdString();
        EXPECT_TRUE(text.contains("PARTITION P1 VALUES LESS THAN (1000)")) << text.toStdString();
    }
}

// A bitmap join index's columns are other tables': the window would write it
// as an index on its own table, which the server refuses after the DROP, and
// its loaded definition is written the same way. A change that makes it again
// is refused before anything runs; the source page's own text still runs.
TEST_F(IndexRebuildStorageTest, ABitmapJoinIndexIsNotMadeAgainFromTheDefinition) {
    server.on(JoinIndexQuery()).returns({{"1", FieldType::Number}}, {{1}});
    TfrmIndex* w = TfrmIndex::Open(form.get(), QStringLiteral("HR"), QStringLiteral("EMP_IX"), omDefine, {});
    ASSERT_TRUE(w);
    w->lstTabCol->item(2)->setSelected(true);
    w->btnInsClick();
    ASSERT_TRUE(w->NeedsRebuild());
    server.clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text,
                  "ビットマップ結合インデックスは再作成できないため、この変更は実行できません。"
                  "ソースで定義を修正して下さい。");
    }
    EXPECT_TRUE(previews.isEmpty());
    const std::optional<qzo::test::LogEntry> asked = server.lastStatement("JOIN_INDEX");
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->bind("OWNER").toString(), "HR");
    EXPECT_EQ(asked->bind("NAME").toString(), "EMP_IX");
    EXPECT_TRUE(w->Modified());
    w->SetModified(false);
    w->close();
}

// The script of a bitmap join index says it cannot be written instead of
// writing an index on its table alone: a table made again takes it to make
// the index again after the table's DROP, and stops before anything runs.
TEST_F(IndexRebuildStorageTest, ABitmapJoinIndexsScriptIsNotWritten) {
    server.on(JoinIndexQuery()).returns({{"1", FieldType::Number}}, {{1}});
    try {
        const QString text = qzo::test::ScriptInMemory(
            [&](QIODevice* stream) { TfrmIndex::GetScript(form.get(), "HR", "EMP_IX", stream); }, true);
        ADD_FAILURE() << text.toStdString();
    } catch (const qzo::Error& e) {
        EXPECT_EQ(e.message(), "ビットマップ結合インデックスのスクリプトは出力できません。\nHR.EMP_IX");
    }
}
