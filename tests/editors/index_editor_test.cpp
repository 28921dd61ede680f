// The index editor: its dictionary queries, the kinds it loads, the CREATE,
// ALTER and DROP statements, the compile with its rebuild and restore, delete
// and the script output.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/editors_registration.h"
#include "editors/index/index_editor.h"
#include "editors/index/index_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

using qzo::test::OptionGuard;

std::vector<qzo::db::ColumnInfo> IndexRowColumns() {
    std::vector<qzo::db::ColumnInfo> cols;
    for (const char* n :
         {"UNIQUENESS",      "TABLE_TYPE",  "INDEX_TYPE",  "TABLE_OWNER",     "TABLE_NAME",
          "PCT_FREE",        "INI_TRANS",   "MAX_TRANS",   "TABLESPACE_NAME", "INITIAL_EXTENT",
          "NEXT_EXTENT",     "MIN_EXTENTS", "MAX_EXTENTS", "PCT_INCREASE",    "FREELISTS",
          "FREELIST_GROUPS", "BUFFER_POOL", "LOGGING",     "DURATION",        "VISIBILITY"})
        cols.push_back({n, FieldType::Varchar2});
    return cols;
}

Row IndexRow(const char* uniqueness, const char* tableType, const char* indexType, const char* table,
             const char* visibility = "VISIBLE") {
    return {uniqueness, tableType, indexType,    "HR", table, "10", "2",       "255", "USERS", "65536",
            "1048576",  "1",       "2147483645", "",   "",    "",   "DEFAULT", "YES", "",      visibility};
}

QString BindOf(const qzo::test::Call& call, const char* name) {
    for (const auto& b : call.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return {};
}

}  // namespace

TEST(IndexSource, RowQueryFollowsVersionAndSchema) {
    const QString cols = "PCT_FREE, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, INITIAL_EXTENT, NEXT_EXTENT, "
                         "MIN_EXTENTS, MAX_EXTENTS, PCT_INCREASE, ";
    struct Case {
        int dbVer;
        bool dba, own;
        QString sql;
    };
    const std::vector<Case> cases = {
        {qzo::app::release::kOracle19, false, false,
         "SELECT UNIQUENESS, TABLE_TYPE, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, " + cols +
             "FREELISTS, FREELIST_GROUPS, BUFFER_POOL, LOGGING, DURATION , VISIBILITY "
             "FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME"},
        {qzo::app::release::kOracle11_1, false, true,
         "SELECT UNIQUENESS, TABLE_TYPE, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, " + cols +
             "FREELISTS, FREELIST_GROUPS, BUFFER_POOL, LOGGING, DURATION , VISIBILITY "
             "FROM USER_INDEXES WHERE INDEX_NAME = :NAME"},
        {qzo::app::release::kOracle11, true, true,
         "SELECT UNIQUENESS, TABLE_TYPE, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, " + cols +
             "FREELISTS, FREELIST_GROUPS, BUFFER_POOL, LOGGING, DURATION , ' ' VISIBILITY "
             "FROM DBA_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME"},
        {qzo::app::release::kOracle8, false, false,
         "SELECT UNIQUENESS, TABLE_TYPE, INDEX_TYPE, TABLE_OWNER, TABLE_NAME, " + cols +
             "FREELISTS, FREELIST_GROUPS, BUFFER_POOL, LOGGING, ' ' DURATION , ' ' VISIBILITY "
             "FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME"},
        {70100, false, false,
         "SELECT UNIQUENESS, TABLE_TYPE, ' ' INDEX_TYPE, TABLE_OWNER, TABLE_NAME, " + cols +
             "' ' FREELISTS, ' ' FREELIST_GROUPS, ' ' BUFFER_POOL, ' ' LOGGING, ' ' DURATION , ' ' "
             "VISIBILITY "
             "FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndexRowQuery(c.dbVer, c.dba, c.own), c.sql) << c.dbVer;

    EXPECT_EQ(IndexKindOf("CLUSTER", "NORMAL"), ikCluster);
    EXPECT_EQ(IndexKindOf("TABLE", "FUNCTION-BASED NORMAL"), ikFunction);
    EXPECT_EQ(IndexKindOf("TABLE", "DOMAIN"), ikFunction);
    EXPECT_EQ(IndexKindOf("TABLE", "BITMAP"), ikTable);
    EXPECT_EQ(IndexKindOf("TABLE", "NORMAL/REV"), ikTable);
}

TEST(IndexSource, CreateStatements) {
    OptionGuard options;
    auto make = [](int kind) {
        TIndexCreate d;
        d.kind = kind;
        d.indexPrefix = "HR.";
        d.name = "EMP_IX";
        d.tablePrefix = "HR.";
        d.table = "EMP";
        d.showVisibility = true;
        return d;
    };
    TIndexCreate unique = make(ikTable);
    unique.unique = true;
    unique.reverse = true;
    unique.columns = {"ENAME", "Job"};
    unique.storage = {"PCTFREE 10"};
    EXPECT_EQ(IndexCreateSource(unique),
              QStringList({"CREATE UNIQUE INDEX HR.EMP_IX", "ON HR.EMP", "(ENAME, \"Job\") REVERSE",
                           "PCTFREE 10", "VISIBLE", "/"}));

    TIndexCreate bitmap = make(ikTable);
    bitmap.bitmap = true;
    bitmap.visible = false;
    bitmap.columns = {"DEPTNO"};
    bitmap.indexPrefix.clear();
    bitmap.tablePrefix = "\"Other\".";
    EXPECT_EQ(IndexCreateSource(bitmap),
              QStringList({"CREATE BITMAP INDEX EMP_IX", "ON \"Other\".EMP", "(DEPTNO)", "INVISIBLE", "/"}));

    // A cluster index takes neither UNIQUE nor BITMAP nor REVERSE.
    TIndexCreate cluster = make(ikCluster);
    cluster.unique = cluster.bitmap = cluster.reverse = true;
    cluster.table = "EMP_CL";
    cluster.showVisibility = false;
    EXPECT_EQ(IndexCreateSource(cluster),
              QStringList({"CREATE INDEX HR.EMP_IX", "ON CLUSTER HR.EMP_CL", "/"}));

    TIndexCreate function = make(ikFunction);
    function.expressions = {"  a", "", "b,", "c  ", "   "};
    function.showVisibility = false;
    EXPECT_EQ(IndexCreateSource(function),
              QStringList({"CREATE INDEX HR.EMP_IX", "ON HR.EMP", "(a, b,c)", "/"}));
    EXPECT_EQ(JoinIndexExpressions({"UPPER(ENAME)", "SAL DESC"}), "UPPER(ENAME), SAL DESC");

    EXPECT_EQ(IndexDropSource("HR", "emp_ix"), QStringList({"DROP INDEX HR.\"emp_ix\"", "/"}));
    TIndexCreate hostile = make(ikTable);
    hostile.columns = {"A\"B"};
    EXPECT_THROW(IndexCreateSource(hostile), EInvalidName);
}

TEST(IndexSource, AlterStatements) {
    // Visibility alone when the storage gives nothing, and only on a server that knows it.
    EXPECT_EQ(IndexAlterSource("HR", "IX", {}, true, false, {}),
              QStringList({"ALTER INDEX HR.IX", "INVISIBLE", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "IX", {}, false, false, {}), QStringList());
    // Storage clauses replace the visibility clause; PCTFREE, which a plain
    // ALTER INDEX refuses, is taken by a rebuild, or for a partitioned index
    // by the partitions' default attributes.
    EXPECT_EQ(
        IndexAlterSource("HR", "IX", {"PCTFREE 20", "NOLOGGING"}, true, false, {}),
        QStringList({"ALTER INDEX HR.IX", "NOLOGGING", "/", "ALTER INDEX HR.IX REBUILD PCTFREE 20", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "ix", {"PCTFREE 5"}, true, true, {}),
              QStringList({"ALTER INDEX HR.\"ix\" REBUILD PCTFREE 5", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "IX", {"INITRANS 4", "PCTFREE 5"}, true, true,
                               {"ALTER INDEX HR.IX MODIFY PARTITION P1", "        INITRANS 3", "/"}, true),
              QStringList({"ALTER INDEX HR.IX", "INITRANS 4", "/",
                           "ALTER INDEX HR.IX MODIFY DEFAULT ATTRIBUTES PCTFREE 5", "/",
                           "ALTER INDEX HR.IX MODIFY PARTITION P1", "        INITRANS 3", "/"}));
    // A changed visibility beside other clauses is a statement of its own.
    EXPECT_EQ(IndexAlterSource("HR", "IX", {"INITRANS 4"}, true, false, {}, false, true),
              QStringList({"ALTER INDEX HR.IX", "INITRANS 4", "/", "ALTER INDEX HR.IX INVISIBLE", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "IX", {}, true, false, {}, false, true),
              QStringList({"ALTER INDEX HR.IX", "INVISIBLE", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "IX", {"INITRANS 4"}, false, false, {}, false, true),
              QStringList({"ALTER INDEX HR.IX", "INITRANS 4", "/"}));
    EXPECT_EQ(IndexAlterSource("HR", "IX", {}, false, true, {"ALTER INDEX HR.IX REBUILD PARTITION P1", "/"}),
              QStringList({"ALTER INDEX HR.IX REBUILD PARTITION P1", "/"}));
}

namespace {

class IndexEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return previewAnswer;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(IndexTableColumnsQuery())
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"EMPNO"}, {"ENAME"}, {"JOB"}, {"SAL"}});
    }
    // An index of HR as the dictionary gives it.
    qzo::test::Rule& Exists(const char* name, Row row, std::vector<Row> columns = {}) {
        server.on(IndexColumnsQuery())
            .when([name](const qzo::test::Call& c) { return BindOf(c, "NAME") == QLatin1String(name); })
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, std::move(columns));
        return server.on(IndexRowQuery(qzo::app::release::kOracle19, false, false))
            .when([name](const qzo::test::Call& c) { return BindOf(c, "NAME") == QLatin1String(name); })
            .returns(IndexRowColumns(), {std::move(row)});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
    TfrmIndex* Open(const QString& name, TOpenMode mode = omDefine, const QString& table = QString()) {
        return TfrmIndex::Open(form.get(), QStringLiteral("HR"), name, mode, table);
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    bool previewAnswer = true;
};

}  // namespace

TEST_F(IndexEditorTest, LoadsEachKind) {
    Exists("EMP_IX", IndexRow("UNIQUE", "TABLE", "NORMAL/REV", "EMP"), {{"ENAME"}, {"JOB"}});
    Exists("EMP_BM", IndexRow("NONUNIQUE", "TABLE", "BITMAP", "EMP", "INVISIBLE"), {{"JOB"}});
    Exists("EMP_CL_IX", IndexRow("NONUNIQUE", "CLUSTER", "CLUSTER", "EMP_CL"), {{"DEPTNO"}});
    Exists("EMP_FX", IndexRow("NONUNIQUE", "TABLE", "FUNCTION-BASED NORMAL", "EMP"),
           {{"SYS_NC00005$"}, {"job"}, {"SYS_NC00006$"}});
    Exists("EMP_DX", IndexRow("NONUNIQUE", "TABLE", "DOMAIN", "EMP"), {{"ENAME"}});
    server.on(IndexExpressionQuery())
        .when([](const qzo::test::Call& c) { return BindOf(c, "COLUMN_NAME") == "SYS_NC00005$"; })
        .returns({{"COLUMN_EXPRESSION", FieldType::Long}, {"DESCEND", FieldType::Varchar2}},
                 {{"  UPPER(\"ENAME\")  ", "ASC"}});
    server.on(IndexExpressionQuery())
        .when([](const qzo::test::Call& c) { return BindOf(c, "COLUMN_NAME") == "SYS_NC00006$"; })
        .returns({{"COLUMN_EXPRESSION", FieldType::Long}, {"DESCEND", FieldType::Varchar2}},
                 {{"\"SAL\"", "DESC"}});

    TfrmIndex* w = Open("EMP_IX");
    EXPECT_EQ(w->windowTitle(), "INDEX - HR.EMP_IX @ ORCL");
    EXPECT_EQ(w->GetIndexKind(), ikTable);
    EXPECT_TRUE(w->chkUnique->isChecked());
    EXPECT_TRUE(w->chkReverse->isChecked());
    EXPECT_FALSE(w->chkBitmap->isChecked());
    EXPECT_TRUE(w->chkVisibility->isVisibleTo(w));
    EXPECT_EQ(Items(w->lstIdxCol), QStringList({"ENAME", "JOB"}));
    EXPECT_EQ(Items(w->lstTabCol), QStringList({"EMPNO", "ENAME", "JOB", "SAL"}));
    EXPECT_EQ(w->fraStorage->txtPctFree->text(), "10");
    EXPECT_EQ(w->fraStorage->cmbTBS->Text(), "USERS");
    EXPECT_FALSE(w->pnlName->isEnabled());
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());
    auto tabBind = server.lastStatement("ALL_TAB_COLUMNS");
    EXPECT_EQ(tabBind->bind("OWNER"), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(tabBind->bind("NAME"), qzo::db::Value(QStringLiteral("EMP")));

    TfrmIndex* bm = Open("EMP_BM");
    EXPECT_TRUE(bm->chkBitmap->isChecked());
    EXPECT_FALSE(bm->chkUnique->isChecked());
    EXPECT_FALSE(bm->chkVisibility->isChecked());

    TfrmIndex* cl = Open("EMP_CL_IX");
    EXPECT_EQ(cl->GetIndexKind(), ikCluster);
    EXPECT_EQ(cl->lblTableName->text(), "クラスタ");
    EXPECT_EQ(cl->pagIndexType->currentWidget(), cl->tabCluster);
    EXPECT_FALSE(cl->chkUnique->isEnabled());
    EXPECT_EQ(cl->lstIdxCol->count(), 0);

    // Expressions come from the expression view, trimmed, with DESC; other
    // columns as quoted names whatever their case.
    TfrmIndex* fx = Open("EMP_FX");
    EXPECT_EQ(fx->GetIndexKind(), ikFunction);
    EXPECT_EQ(fx->pagIndexType->currentWidget(), fx->tabFunc);
    EXPECT_EQ(fx->ExpressionLines(), QStringList({"UPPER(\"ENAME\")", "\"job\"", "\"SAL\" DESC"}));

    // A domain index keeps its indextype and parameters, and takes no storage
    // or visibility clause, which the server refuses for it.
    server.on(IndexDomainQuery(false))
        .when([](const qzo::test::Call& c) { return BindOf(c, "NAME") == "EMP_DX"; })
        .returns({{"ITYP_OWNER", FieldType::Varchar2},
                  {"ITYP_NAME", FieldType::Varchar2},
                  {"PARAMETERS", FieldType::Varchar2}},
                 {{"CTXSYS", "CONTEXT", "SYNC (ON COMMIT) LEXER my_lexer "}});
    G_Option.ShowStorageSource = true;
    TfrmIndex* dx = Open("EMP_DX");
    EXPECT_EQ(dx->GetIndexKind(), ikFunction);
    EXPECT_EQ(dx->ExpressionLines(), QStringList({"\"ENAME\""}));
    QStringList create;
    dx->MakeCreateSource(create);
    EXPECT_EQ(create, QStringList({"CREATE INDEX HR.EMP_DX", "ON HR.EMP", "(\"ENAME\")",
                                   "INDEXTYPE IS CTXSYS.\"CONTEXT\"",
                                   "PARAMETERS ('SYNC (ON COMMIT) LEXER my_lexer')", "/"}));
}

TEST_F(IndexEditorTest, OwnSchemaReadsUserIndexesAndOlderServersHaveNoVisibility) {
    form->DBVer = 100200;
    server.on(IndexRowQuery(100200, false, true))
        .returns(IndexRowColumns(), {IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP")});
    server.on(IndexColumnsQuery()).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"SAL"}});
    TfrmIndex* w = TfrmIndex::Open(form.get(), "SCOTT", "Sal_ix");
    EXPECT_EQ(server.lastStatement("USER_INDEXES")->bind("NAME"), qzo::db::Value(QStringLiteral("Sal_ix")));
    EXPECT_EQ(w->txtName->text(), "Sal_ix");
    EXPECT_FALSE(w->chkVisibility->isVisibleTo(w));
    QStringList create;
    w->MakeCreateSource(create);
    EXPECT_EQ(create, QStringList({"CREATE INDEX SCOTT.\"Sal_ix\"", "ON HR.EMP", "(SAL)", "/"}));

    // Nothing but visibility could change, and an old server has none: nothing to run.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->fraStorage->txtPctFree->setText("30");
    w->SetModified(true);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(IndexEditorTest, VisibilityAloneIsAnAlterAndOtherChangesRebuild) {
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX");
    w->chkVisibility->click();
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER INDEX HR.EMP_IX\nINVISIBLE"}));

    struct Change {
        const char* what;
        std::function<void(TfrmIndex*)> edit;
    };
    const std::vector<Change> changes = {
        {"unique", [](TfrmIndex* w) { w->chkUnique->setChecked(true); }},
        {"reverse", [](TfrmIndex* w) { w->chkReverse->setChecked(true); }},
        {"column",
         [](TfrmIndex* w) {
             w->lstTabCol->item(2)->setSelected(true);
             w->btnInsClick();
         }},
        {"table", [](TfrmIndex* w) { w->cmbTableName->setText("EMP2"); }},
    };
    for (const Change& c : changes) {
        TfrmIndex* x = Open("EMP_IX");
        EXPECT_EQ(x, w);  // the open window is brought up
        x->SetModified(false);
        x->Reload();
        c.edit(x);
        EXPECT_TRUE(x->NeedsRebuild()) << c.what;
        QStringList drop;
        x->MakeDropSource(drop);
        EXPECT_EQ(drop, QStringList({"DROP INDEX HR.EMP_IX", "/"})) << c.what;
    }

    // Adding a column: DROP then CREATE with the new key, visibility kept.
    w->SetModified(false);
    w->Reload();
    server.clearLog();
    w->lstTabCol->item(2)->setSelected(true);
    w->btnInsClick();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP INDEX HR.EMP_IX",
                                      "CREATE INDEX HR.EMP_IX\nON HR.EMP\n(ENAME, JOB)\nVISIBLE"}));
}

TEST_F(IndexEditorTest, PctFreeAndVisibilityGoBesideTheAlterOfTheOtherAttributes) {
    G_Option.ShowStorageSource = true;
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX");
    w->fraStorage->txtPctFree->setText("20");
    w->fraStorage->txtTrnInit->setText("4");
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"ALTER INDEX HR.EMP_IX\nINITRANS 4", "ALTER INDEX HR.EMP_IX REBUILD PCTFREE 20"}));

    // A visibility changed with them is not left out.
    server.clearLog();
    w->fraStorage->txtTrnInit->setText("6");
    w->chkVisibility->click();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"ALTER INDEX HR.EMP_IX\nINITRANS 6", "ALTER INDEX HR.EMP_IX INVISIBLE"}));
}

TEST_F(IndexEditorTest, RefusedAlterKeepsTheEditAndRecreatesNothing) {
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX");
    server.on("ALTER INDEX HR.EMP_IX\nINVISIBLE").fails(1031, "ORA-01031: insufficient privileges");
    w->chkVisibility->click();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER INDEX HR.EMP_IX\nINVISIBLE"}));
    EXPECT_FALSE(w->chkVisibility->isChecked());
    EXPECT_TRUE(w->Modified());
}

TEST_F(IndexEditorTest, AFailedRecreateRestoresTheLoadedIndex) {
    bool dropped = false;
    Exists("EMP_IX", IndexRow("UNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    server.on(IndexRowQuery(qzo::app::release::kOracle19, false, false))
        .when([&](const qzo::test::Call&) { return dropped; })
        .returns(IndexRowColumns(), {});
    server.on("CREATE UNIQUE INDEX HR.EMP_IX\nON HR.EMP\n(ENAME, SAL)\nVISIBLE")
        .fails(1452, "ORA-01452: cannot CREATE UNIQUE INDEX; duplicate keys found");
    form->beforeExecute = [&](const QString& sql) {
        if (sql.startsWith(QLatin1String("DROP")))
            dropped = true;
        if (sql.contains(QLatin1String("(ENAME)")))
            dropped = false;
    };
    TfrmIndex* w = Open("EMP_IX");
    w->lstTabCol->item(3)->setSelected(true);
    w->btnInsClick();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"DROP INDEX HR.EMP_IX",
                           "CREATE UNIQUE INDEX HR.EMP_IX\nON HR.EMP\n(ENAME, SAL)\nVISIBLE",
                           // the index as loaded, with its storage whatever the display says
                           "CREATE UNIQUE INDEX HR.EMP_IX\nON HR.EMP\n(ENAME)\nPCTFREE 10\nINITRANS 2\n"
                           "MAXTRANS 255\nTABLESPACE USERS\nSTORAGE(INITIAL 64K NEXT 1M MINEXTENTS 1 "
                           "MAXEXTENTS 2147483645 BUFFER_POOL DEFAULT)\nLOGGING\nVISIBLE"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).icon(), mb::ICONWARNING);
    EXPECT_FALSE(dropped);
    // The server holds the old index again; the window keeps the edit for another try.
    EXPECT_EQ(Items(w->lstIdxCol), QStringList({"ENAME", "SAL"}));
    EXPECT_TRUE(w->Modified());
}

TEST_F(IndexEditorTest, SourcePageRunsOnlyAChangedText) {
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX", omSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    TqzMemo* memo = w->fraSourceMemo->txtSQL;
    EXPECT_EQ(memo->Text(), "CREATE INDEX HR.EMP_IX\r\nON HR.EMP\r\n(ENAME)\r\nVISIBLE\r\n/");
    EXPECT_TRUE(w->actCompileUpdate());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(Changes().isEmpty());

    memo->SetText("CREATE INDEX HR.EMP_IX\r\nON HR.EMP\r\n(ENAME DESC)\r\n/");
    w->Compile();
    EXPECT_EQ(previews.last(), QStringList({"DROP INDEX HR.EMP_IX", "/", "CREATE INDEX HR.EMP_IX",
                                            "ON HR.EMP", "(ENAME DESC)", "/"}));
    EXPECT_EQ(Changes(),
              QStringList({"DROP INDEX HR.EMP_IX", "CREATE INDEX HR.EMP_IX\nON HR.EMP\n(ENAME DESC)"}));
}

TEST_F(IndexEditorTest, NewIndexChecksItsInputAndIsCreated) {
    TfrmIndex* w = Open(QString(), omDefine, "EMP");
    EXPECT_EQ(w->windowTitle(), "INDEX - 新規");
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_EQ(Items(w->lstTabCol), QStringList({"EMPNO", "ENAME", "JOB", "SAL"}));
    EXPECT_EQ(w->cmbTableOwner->Text(), "HR");

    qzo::test::ScriptedResponder responder;
    for (int i = 0; i < 4; ++i)
        responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    w->txtName->setText("EMP_NEW");
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    // A function index needs expressions; choosing a kind empties the table box.
    w->cmbIndexType->setCurrentIndex(ikCluster);
    w->cmbIndexTypeSelect(true);
    EXPECT_EQ(w->cmbTableName->Text(), "");
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    w->cmbIndexType->setCurrentIndex(ikFunction);
    w->cmbIndexTypeSelect(true);
    w->cmbTableName->setText("EMP");
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    QStringList texts;
    for (const auto& m : responder.messages())
        texts << m.text;
    EXPECT_EQ(texts, QStringList({"名前を入力して下さい。", "インデックス列を指定して下さい。",
                                  "クラスタ名を入力して下さい。", "式列を指定して下さい。"}));
    EXPECT_TRUE(Changes().isEmpty());

    Exists("EMP_NEW", IndexRow("NONUNIQUE", "TABLE", "FUNCTION-BASED NORMAL", "EMP"), {{"JOB"}});
    w->fraFuncMemo->txtSQL->SetText("UPPER(ENAME)\r\n\r\nSAL,\r\nJOB");
    w->chkBitmap->setChecked(true);
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"CREATE BITMAP INDEX HR.EMP_NEW\nON HR.EMP\n(UPPER(ENAME), SAL,JOB)\nVISIBLE"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), "INDEX - HR.EMP_NEW @ ORCL");
    EXPECT_EQ(w->ExpressionLines(), QStringList({"\"JOB\""}));
}

TEST_F(IndexEditorTest, CancelledPreviewRunsNothingAndDeleteAsks) {
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX");
    previewAnswer = false;
    w->chkReverse->setChecked(true);
    w->SetModified(true);
    w->Compile();
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_TRUE(w->chkReverse->isChecked());

    QPointer<QWidget> frame = w->parentWidget();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO).answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(responder.messages().at(0).defaultButton(), mb::DEFBUTTON2);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP INDEX HR.EMP_IX"}));
    EXPECT_EQ(responder.messages().at(2).text, "オブジェクトが削除されました。");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(IndexEditorTest, ScriptsThroughTheCatalogAndAMissingIndex) {
    RegisterEditors();
    G_ScriptOption.Owner = 2;  // no owner where it is the index's own
    Exists("EMP_IX", IndexRow("UNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    qzo::app::TScriptRequest r;
    r.objectType = otIndex;
    r.schema = "HR";
    r.objectName = "EMP_IX";
    const auto& kind = qzo::app::catalog().WindowKindFor(otIndex);
    EXPECT_EQ(kind.name, "TfrmIndex");
    EXPECT_EQ(kind.getScript(form.get(), r),
              "CREATE UNIQUE INDEX EMP_IX\r\nON EMP\r\n(ENAME)\r\nVISIBLE\r\n/\r\n");
    EXPECT_TRUE(main.area.subWindowList().isEmpty());

    // A missing index: no message, nothing written, the silent abort.
    server.on(IndexRowQuery(qzo::app::release::kOracle19, false, false))
        .when([](const qzo::test::Call& c) { return BindOf(c, "NAME") == "GONE"; })
        .returns(IndexRowColumns(), {});
    qzo::test::ScriptedResponder responder;
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmIndex::GetScript(form.get(), "HR", "GONE", &none), qzo::platform::EAbort);
    EXPECT_TRUE(none.data().isEmpty());

    // In the window the missing index is told and no window stays.
    responder.answer(mb::IDOK);
    qzo::app::TOpenRequest open;
    open.objectType = otIndex;
    open.schema = "HR";
    open.objectName = "GONE";
    EXPECT_THROW(qzo::app::catalog().OpenObject(form.get(), open), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "定義情報を読み込めませんでした。");
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(IndexEditorTest, SaveAddsTheExtensionAndTheTableReloadsOnlyWhenItChanges) {
    Exists("EMP_IX", IndexRow("NONUNIQUE", "TABLE", "NORMAL", "EMP"), {{"ENAME"}});
    TfrmIndex* w = Open("EMP_IX");
    QTemporaryDir dir;
    G_Option.FileDir = dir.path();
    qzo::test::ScriptedResponder responder;
    for (const char* typed : {"ix", "kept.sql"}) {
        responder
            .answerDialogOf<QFileDialog>([&, typed](QFileDialog* d) {
                EXPECT_EQ(d->windowTitle(), "名前を付けて保存");
                d->selectFile(dir.filePath(typed));
                return int(QDialog::Accepted);
            })
            .answer(mb::IDOK);
        w->actSaveExecute();
    }
    const QString script = "CREATE INDEX HR.EMP_IX\r\nON HR.EMP\r\n(ENAME)\r\nVISIBLE\r\n/\r\n";
    EXPECT_EQ(qzo::platform::readTextFile(dir.filePath("ix.sql"), GetFileEncoding()).text, script);
    EXPECT_EQ(qzo::platform::readTextFile(dir.filePath("kept.sql"), GetFileEncoding()).text, script);
    EXPECT_EQ(responder.messages().at(0).text, "スクリプトが出力されました。");

    // "ix" again: the dialog asked about "ix", not about the ix.sql written
    // before, which is asked about now; No keeps it and writes nothing.
    {
        QFile old(dir.filePath("ix.sql"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(old.write("old"), 3);
    }
    {
        qzo::test::ScriptedResponder again;
        again
            .answerDialogOf<QFileDialog>([&](QFileDialog* d) {
                d->selectFile(dir.filePath("ix"));
                return int(QDialog::Accepted);
            })
            .answer(mb::IDNO);
        w->actSaveExecute();
        ASSERT_EQ(again.messages().size(), 1);
        EXPECT_EQ(again.messages()[0].text,
                  QStringLiteral("%1 はすでに存在します。\r\n上書きしますか？").arg(dir.filePath("ix.sql")));
    }
    EXPECT_EQ(qzo::platform::readTextFile(dir.filePath("ix.sql"), GetFileEncoding()).text, "old");

    // The owner box alone does not reload while the table box holds a name.
    server.clearLog();
    w->cmbTableOwner->setText("SCOTT");
    w->cmbTableOwnerExit();
    EXPECT_FALSE(server.lastStatement("ALL_TAB_COLUMNS"));
    w->cmbTableName->setText("DEPT");
    w->cmbTableNameExit();
    auto bound = server.lastStatement("ALL_TAB_COLUMNS");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound->bind("OWNER"), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(bound->bind("NAME"), qzo::db::Value(QStringLiteral("DEPT")));
    EXPECT_EQ(w->lstIdxCol->count(), 0);

    // Leaving the modified page asks; Cancel keeps it, No drops the edits.
    responder.answer(mb::IDCANCEL).answer(mb::IDNO);
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    w->pagObject->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabStorage);
    EXPECT_EQ(w->cmbTableName->Text(), "EMP");
    EXPECT_FALSE(w->Modified());
}
