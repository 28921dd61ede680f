// An index made again keeps its compression and its partial indexing: the
// dictionary's COMPRESSION, PREFIX_LENGTH and INDEXING were never read, so a
// rebuilt index (a changed key, or a table made again taking its indexes'
// scripts) came back uncompressed and indexing every partition.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "counting_run.h"
#include "editors/index/index_editor.h"
#include "editors/index/index_source.h"
#include "fake_db_form.h"
#include "index_row_answer.h"
#include "main_stub.h"
#include "script_in_memory.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::test::FieldType;

namespace {

const FieldType V = FieldType::Varchar2;

struct CompressionCase {
    const char* compression;
    const char* prefixLength;
    const char* indexing;
    QStringList clauses;  // what comes between the key and the visibility
};

const CompressionCase kCases[] = {
    {"DISABLED", "", "FULL", {}},
    {"ENABLED", "1", "FULL", {"COMPRESS 1"}},
    {"ENABLED", "", "FULL", {"COMPRESS"}},
    {"ADVANCED LOW", "", "FULL", {"COMPRESS ADVANCED LOW"}},
    {"ADVANCED HIGH", "", "FULL", {"COMPRESS ADVANCED HIGH"}},
    {"DISABLED", "", "PARTIAL", {"INDEXING PARTIAL"}},
    {"ENABLED", "2", "PARTIAL", {"COMPRESS 2", "INDEXING PARTIAL"}},
};

class IndexCompressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        G_Option.ShowStorageSource = false;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(IndexTableColumnsQuery()).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}, {"ENAME"}, {"JOB"}});
        server.on(IndexColumnsQuery()).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}, {"ENAME"}});
        qzo::test::AnswerPlainIndexRow(server, form->DBVer);
    }

    void Answer(const CompressionCase& c) {
        server.on(IndexCompressionQuery(form->DBVer, false))
            .returns({{"COMPRESSION", V}, {"PREFIX_LENGTH", V}, {"INDEXING", V}},
                     {{c.compression, c.prefixLength, c.indexing}});
    }

    // The CREATE statement of an index on EMP with the given key.
    static QStringList Create(const QString& key, const QStringList& clauses) {
        return QStringList{"CREATE INDEX HR.EMP_IX", "ON HR.EMP", key} << clauses
                                                                       << QStringList{"VISIBLE", "/"};
    }

    // Every index window goes, so that the next open loads the index afresh.
    void CloseWindows() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TfrmIndex*>(w)) {
                t->SetModified(false);
                delete t;
            }
        for (auto* sub : main.area.subWindowList()) {
            if (auto* t = qobject_cast<TfrmIndex*>(qzo::app::MdiChildWindow(sub)))
                t->SetModified(false);
            delete sub;
        }
    }
    void TearDown() override { CloseWindows(); }

    // The lines of `text` from its CREATE INDEX line to the "/" after it.
    static QStringList CreateOf(const QStringList& lines) {
        const int from = lines.indexOf(QStringLiteral("CREATE INDEX HR.EMP_IX"));
        if (from < 0)
            return lines;
        const int to = lines.indexOf(QStringLiteral("/"), from);
        return lines.mid(from, to < 0 ? -1 : to - from + 1);
    }

    qzo::test::OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

}  // namespace

// A key changed in the window drops the index and makes it again: the new
// index keeps the compression and partial indexing it had.
TEST_F(IndexCompressionTest, ARebuiltIndexKeepsItsCompressionAndPartialIndexing) {
    for (const CompressionCase& c : kCases) {
        SCOPED_TRACE(std::string(c.compression) + " " + c.prefixLength + " " + c.indexing);
        Answer(c);
        previews.clear();
        TfrmIndex* w =
            TfrmIndex::Open(form.get(), QStringLiteral("HR"), QStringLiteral("EMP_IX"), omDefine, {});
        ASSERT_TRUE(w);
        w->lstTabCol->item(2)->setSelected(true);
        w->btnInsClick();
        ASSERT_TRUE(w->NeedsRebuild());
        w->Compile();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(CreateOf(previews.at(0)).join("\n").toStdString(),
                  Create("(EMPNO, ENAME, JOB)", c.clauses).join("\n").toStdString());
        CloseWindows();
    }
}

// A table made again takes its indexes' scripts, and so does a script of the
// index alone.
TEST_F(IndexCompressionTest, AnIndexScriptKeepsItsCompressionAndPartialIndexing) {
    for (const bool tableCompiling : {false, true})
        for (const CompressionCase& c : kCases) {
            SCOPED_TRACE(std::string(c.compression) + " " + c.prefixLength + " " + c.indexing +
                         (tableCompiling ? " while a table compiles" : ""));
            Answer(c);
            const QString text = qzo::test::ScriptInMemory(
                [&](QIODevice* stream) { TfrmIndex::GetScript(form.get(), "HR", "EMP_IX", stream); },
                tableCompiling);
            EXPECT_EQ(CreateOf(text.split("\r\n")).join("\n"),
                      Create("(EMPNO, ENAME)", c.clauses).join("\n"));
        }
}

// The compression is asked of the view the window reads, by owner and name;
// a server before 12.1 has no INDEXING and one before 8.1 no compression.
TEST(IndexCompressionQueryTest, IsAskedAsTheServerKnowsIt) {
    EXPECT_EQ(IndexCompressionQuery(release::kOracle19, false),
              "SELECT COMPRESSION, PREFIX_LENGTH, INDEXING FROM ALL_INDEXES WHERE OWNER = :OWNER AND "
              "INDEX_NAME = :NAME");
    EXPECT_EQ(IndexCompressionQuery(release::kOracle12_1, true),
              "SELECT COMPRESSION, PREFIX_LENGTH, INDEXING FROM DBA_INDEXES WHERE OWNER = :OWNER AND "
              "INDEX_NAME = :NAME");
    EXPECT_EQ(IndexCompressionQuery(release::kOracle11_1, false),
              "SELECT COMPRESSION, PREFIX_LENGTH, ' ' INDEXING FROM ALL_INDEXES WHERE OWNER = :OWNER AND "
              "INDEX_NAME = :NAME");
    EXPECT_EQ(IndexCompressionQuery(release::kOracle8, false), "");
}
