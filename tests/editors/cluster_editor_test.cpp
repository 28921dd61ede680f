// The cluster editor: its statements as pure functions, the grid checks, and the
// window on the scripted server (load, ALTER or re-create, the grid's keys, the
// delete options and the table page).
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "editors/cluster/cluster_editor.h"
#include "editors/cluster/cluster_registration.h"
#include "editors/cluster/cluster_source.h"
#include "editors/storage/storage_frame.h"
#include "esc_while_reading.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::app;

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

const QString kNlsQuery =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");

}  // namespace

// ---------------------------------------------------------------------------
// Statements

TEST(ClusterSource, KeyColumnsPadTheQuotedNameToDisplayWidth31) {
    G_Option.UseLowerName = false;
    const QString full = QStringLiteral("顧客番号");      // 8 display columns
    const QString wideLong = QString(16, QChar(0x6570));  // 32 display columns
    const QString long31 = QString(31, QLatin1Char('A'));
    const QString long40 = QString(40, QLatin1Char('B'));
    const struct {
        TClusterColumn column;
        QString line;
    } cases[] = {
        {{"DEPTNO", "NUMBER", "2"}, "    DEPTNO" + Blanks(25) + "NUMBER(2),"},
        {{full, "CHAR", "10 CHAR"}, "    " + full + Blanks(23) + "CHAR(10 CHAR),"},
        {{wideLong, "DATE", ""}, "    " + wideLong + " DATE,"},
        {{long31, "NUMBER", "10,2"}, "    " + long31 + " NUMBER(10,2),"},
        {{long40, "RAW", "16"}, "    " + long40 + " RAW(16),"},
        // Quoted, the name is padded by the width of its quoted form.
        {{"Mixed", "VARCHAR2", "20"}, "    \"Mixed\"" + Blanks(24) + "VARCHAR2(20),"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClusterKeyColumnLine(c.column), c.line) << c.line.toStdString();
        // The type starts in display column 36 whenever the name is narrower.
        const int typeAt = c.line.indexOf(c.column.type, 4 + QuoteName(c.column.name).size());
        if (GetDisplayLength(QuoteName(c.column.name)) < 31) {
            EXPECT_EQ(GetDisplayLength(c.line.left(typeAt)), 35);
        }
    }
}

TEST(ClusterSource, CreateWritesTypeSizeStorageAndCache) {
    G_Option.UseLowerName = false;
    TClusterValues v;
    v.columns = {{"DEPTNO", "NUMBER", "2"}, {"", "", ""}, {"LOC", "VARCHAR2", "13"}, {"", "", ""}};
    v.size = "2";
    v.sizeUnit = 3;
    v.cache = true;
    EXPECT_EQ(ClusterCreateSource("SCOTT.", "EMP_DEPT", v, {"PCTFREE 10", "TABLESPACE USERS"}, true),
              QStringList({"CREATE CLUSTER SCOTT.EMP_DEPT", "(", "    DEPTNO" + Blanks(25) + "NUMBER(2),",
                           "    LOC" + Blanks(28) + "VARCHAR2(13)", ")", "INDEX", "SIZE 2K", "PCTFREE 10",
                           "TABLESPACE USERS", "CACHE", "/"}));

    // A hash cluster, with and without its own function; SIZE in bytes is the
    // bare number; a script without the cache lines has none.
    v.hash = true;
    v.hashKeys = "100";
    v.size = "512";
    v.sizeUnit = 4;
    v.cache = false;
    const QStringList hashed = ClusterCreateSource("", "H", v, {}, true);
    EXPECT_EQ(hashed.mid(4), QStringList({")", "HASHKEYS 100", "SIZE 512", "NOCACHE", "/"}));
    v.hashIs = "MOD(DEPTNO, 100)";
    EXPECT_EQ(ClusterCreateSource("", "H", v, {}, false).mid(4),
              QStringList({")", "HASHKEYS 100 HASH IS MOD(DEPTNO, 100)", "SIZE 512", "/"}));
    v.size.clear();
    EXPECT_EQ(ClusterCreateSource("", "H", v, {}, false).mid(5),
              QStringList({"HASHKEYS 100 HASH IS MOD(DEPTNO, 100)", "/"}));
}

TEST(ClusterSource, AlterCarriesSizeAndStorageOnlyWhenChanged) {
    G_Option.UseLowerName = false;
    TClusterValues v;
    v.size = "1";
    v.sizeUnit = 2;
    EXPECT_EQ(ClusterAlterSource("SCOTT", "C1", v, true, {}),
              QStringList({"ALTER CLUSTER SCOTT.C1", "SIZE 1M", "/"}));
    EXPECT_EQ(ClusterAlterSource("SCOTT", "c1", v, false, {"PCTFREE 20"}),
              QStringList({"ALTER CLUSTER SCOTT.\"c1\"", "PCTFREE 20", "/"}));
    EXPECT_EQ(ClusterAlterSource("SCOTT", "C1", v, true, {"PCTFREE 20"}, true),
              QStringList({"ALTER CLUSTER SCOTT.C1", "SIZE 1M", "PCTFREE 20", "NOCACHE", "/"}));
    v.size.clear();
    EXPECT_TRUE(ClusterAlterSource("SCOTT", "C1", v, true, {}).isEmpty());
}

TEST(ClusterSource, DeleteSuffixesFollowTheBoxes) {
    G_Option.UseLowerName = false;
    const struct {
        bool tables, cascade;
        const char* statement;
    } cases[] = {
        {false, false, "DROP CLUSTER SCOTT.C1"},
        {true, false, "DROP CLUSTER SCOTT.C1 INCLUDING TABLES"},
        {true, true, "DROP CLUSTER SCOTT.C1 INCLUDING TABLES CASCADE CONSTRAINTS"},
        // Without INCLUDING TABLES the server takes no CASCADE CONSTRAINTS.
        {false, true, "DROP CLUSTER SCOTT.C1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClusterDeleteStatement("SCOTT", "C1", c.tables, c.cascade),
                  QString::fromLatin1(c.statement));
}

TEST(ClusterSource, GridChecksNameTheFirstBadCell) {
    const QString badLength = QStringLiteral(
        "列の長さは「長さ」、「精度,位取り」または「長さ CHAR」「長さ BYTE」の形で指定して下さい。");
    const struct {
        QList<TClusterColumn> rows;
        QString message;
        int col, row;
    } cases[] = {
        {{{"A", "NUMBER", ""}, {"", "DATE", ""}}, "列の名前を指定して下さい。", 0, 2},
        {{{"", "", "5"}}, "列の名前を指定して下さい。", 0, 1},
        {{{"A", "", ""}}, "列の型を指定して下さい。", 1, 1},
        {{{"A", "NUMBER", ""}, {"B", "RAW", " "}}, "列の長さを指定して下さい。", 2, 2},
        {{{"A", "NVARCHAR2", ""}}, "列の長さを指定して下さい。", 2, 1},
        {{{"A", "NUMBER", "10) TABLESPACE X ("}}, badLength, 2, 1},
        {{{"A", "VARCHAR2", "20 CHARS"}}, badLength, 2, 1},
        {{{"", "", ""}, {"", "", ""}}, "クラスタキー列を１つ以上指定して下さい。", 0, 0},
    };
    for (const auto& c : cases) {
        const auto problem = CheckClusterColumns(c.rows);
        ASSERT_TRUE(problem.has_value()) << c.message.toStdString();
        EXPECT_EQ(problem->message, c.message);
        EXPECT_EQ(problem->col, c.col) << c.message.toStdString();
        EXPECT_EQ(problem->row, c.row) << c.message.toStdString();
    }
    for (const char* good : {"", "20", "10,2", " 10 , -2 ", "30 CHAR", "30 byte"})
        EXPECT_FALSE(
            CheckClusterColumns({{"A", "NUMBER", QString::fromUtf8(good)}, {"", "", ""}}).has_value())
            << good;
}

TEST(ClusterSource, TablePageReadsTheOwnersClusterOrNothing) {
    EXPECT_EQ(ClusterTableQuery(true, false),
              QStringLiteral("SELECT TABLE_NAME, TAB_COLUMN_NAME, CLU_COLUMN_NAME FROM DBA_CLU_COLUMNS WHERE "
                             "OWNER = :OWNER AND CLUSTER_NAME = :NAME"));
    EXPECT_EQ(
        ClusterTableQuery(false, true),
        QStringLiteral("SELECT TABLE_NAME, TAB_COLUMN_NAME, CLU_COLUMN_NAME FROM USER_CLU_COLUMNS WHERE "
                       "CLUSTER_NAME = :NAME"));
    EXPECT_TRUE(ClusterTableQuery(false, false).isEmpty());
}

// ---------------------------------------------------------------------------
// The window

namespace {

class ClusterEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        G_Option.UseLowerName = false;
        G_Option.ShowStorageSource = true;
        OCIVersion = 1903000000;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        form = std::make_unique<FakeDBForm>();
        form->DBVerEx = 19030000;
        for (const char* n :
             {"CLUSTER_TYPE", "HASHKEYS", "KEY_SIZE", "CACHE", "PCT_FREE", "PCT_USED", "INI_TRANS",
              "MAX_TRANS", "TABLESPACE_NAME", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS",
              "PCT_INCREASE", "FREELISTS", "FREELIST_GROUPS", "BUFFER_POOL"})
            columns.push_back({n, FieldType::Varchar2});
        server.on(ClusterQuery(qzo::app::release::kOracle19))
            .returns(columns, {{"INDEX", nullptr, "1024", "    N", "10", "40", "2", "255", "USERS", "65536",
                                "1048576", "1", "2147483645", nullptr, "1", "1", "DEFAULT"}})
            .when([](const qzo::test::Call& c) {
                return c.binds.size() == 2 && c.binds[1].values.at(0) == qzo::db::Value("EMP_DEPT");
            });
        server.on(ClusterQuery(qzo::app::release::kOracle19))
            .returns(columns, {{"HASH", "1000", "8192", "Y", "10", "40", "2", "255", "USERS", "65536",
                                nullptr, "1", "2147483645", nullptr, "1", "1", "KEEP"}})
            .when([](const qzo::test::Call& c) {
                return c.binds.size() == 2 && c.binds[1].values.at(0) == qzo::db::Value("HC");
            });
        server.on(ClusterHashQuery()).returns({{"HASH_EXPRESSION", FieldType::Long}}, {{"  MOD(ID, 1000) "}});
        server.on(kNlsQuery).returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                                     {{"NLS_LENGTH_SEMANTICS", "BYTE"}});
        std::vector<qzo::db::ColumnInfo> keyColumns;
        for (const char* n : {"COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH", "DATA_PRECISION", "DATA_SCALE",
                              "CHAR_LENGTH", "CHAR_USED"})
            keyColumns.push_back({n, FieldType::Varchar2});
        server.on(ClusterColumnQuery(qzo::app::release::kOracle19))
            .returns(keyColumns, {{"DEPTNO", "NUMBER", "22", "2", "0", "0", nullptr},
                                  {"LOC", "VARCHAR2", "13", nullptr, nullptr, "13", "B"}});
    }
    void TearDown() override {
        G_Option = saved;
        G_ScriptOption = savedScript;
        OCIVersion = savedOci;
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmCluster* OpenEmpDept(int openMode = omDefine) {
        TfrmCluster* w = TfrmCluster::Open(form.get(), "SCOTT", "EMP_DEPT", openMode);
        EXPECT_NE(w, nullptr);
        return w;
    }

    std::vector<qzo::db::ColumnInfo> columns;
    TqzOption saved = G_Option;
    TScriptOption savedScript = G_ScriptOption;
    qint64 savedOci = OCIVersion;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

const QString kStorageLines = QStringLiteral(
    "PCTFREE 10\nPCTUSED 40\nINITRANS 2\nMAXTRANS 255\nTABLESPACE USERS\nSTORAGE(INITIAL 64K NEXT 1M "
    "MINEXTENTS 1 MAXEXTENTS 2147483645 FREELISTS 1 FREELIST GROUPS 1 BUFFER_POOL DEFAULT)");

}  // namespace

TEST_F(ClusterEditorTest, LoadFillsTheGridAndOnlySizeGivesAnAlter) {
    TfrmCluster* w = OpenEmpDept();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CLUSTER - SCOTT.EMP_DEPT @ ORCL"));
    ASSERT_EQ(w->grdColumn->RowCount(), 4);
    EXPECT_EQ(w->grdColumn->Rows(1), QStringList({"DEPTNO", "NUMBER", "2,0"}));
    EXPECT_EQ(w->grdColumn->Rows(2), QStringList({"LOC", "VARCHAR2", "13"}));
    EXPECT_EQ(w->grdColumn->Rows(3), QStringList({"", "", ""}));
    EXPECT_TRUE(w->rdoIndex->isChecked());
    EXPECT_FALSE(w->txtHashKey->isEnabled());
    EXPECT_EQ(w->txtSize->text(), QStringLiteral("1"));
    EXPECT_EQ(w->cmbSize->Text(), QStringLiteral("KB"));
    EXPECT_FALSE(w->chkCache->isChecked());
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());

    w->txtSize->setText(QStringLiteral("2"));
    w->fraStorage->txtPctFree->setText(QStringLiteral("20"));
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER CLUSTER SCOTT.EMP_DEPT\nSIZE 2K\nPCTFREE 20"}));
}

TEST_F(ClusterEditorTest, CacheIsAlteredAndTheTypeDropsAndCreatesAgain) {
    // ALTER CLUSTER takes CACHE: a DROP would fail for a cluster that holds tables.
    TfrmCluster* w = OpenEmpDept();
    w->chkCache->click();
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER CLUSTER SCOTT.EMP_DEPT\nCACHE"}));

    server.clearLog();
    w->rdoHash->click();
    w->txtHashKey->setText(QStringLiteral("100"));
    w->chkCache->click();
    EXPECT_TRUE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"DROP CLUSTER SCOTT.EMP_DEPT",
                           "CREATE CLUSTER SCOTT.EMP_DEPT\n(\n    DEPTNO" + Blanks(25) +
                               "NUMBER(2,0),\n    LOC" + Blanks(28) +
                               "VARCHAR2(13)\n)\nHASHKEYS 100\nSIZE 1K\n" + kStorageLines + "\nCACHE"}));
}

TEST_F(ClusterEditorTest, HashClusterLoadsItsFunctionAndNeedsItsHashKeys) {
    TfrmCluster* w = TfrmCluster::Open(form.get(), "SCOTT", "HC", omDefine);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->rdoHash->isChecked());
    EXPECT_TRUE(w->txtHashKey->isEnabled());
    EXPECT_EQ(w->txtHashKey->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->txtHashis->text(), QStringLiteral("MOD(ID, 1000)"));
    EXPECT_EQ(w->cmbSize->Text(), QStringLiteral("KB"));
    EXPECT_EQ(w->fraStorage->cmbBufPool->currentText(), QStringLiteral("KEEP"));

    // Without HASHKEYS the statement would fail after the DROP: refused first.
    w->txtHashKey->clear();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("ハッシュキー値を指定して下さい。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    EXPECT_TRUE(Changes().isEmpty());

    w->txtHashKey->setText(QStringLiteral("500"));
    w->Compile();
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_TRUE(
        Changes().at(1).contains(QStringLiteral("\n)\nHASHKEYS 500 HASH IS MOD(ID, 1000)\nSIZE 8K\n")));
    EXPECT_TRUE(Changes().at(1).endsWith(QStringLiteral("\nCACHE")));

    // The built-in hash function: an empty box after every load.
    server.on(ClusterHashQuery()).returns({{"HASH_EXPRESSION", FieldType::Long}}, {});
    w->Reload();
    EXPECT_TRUE(w->txtHashis->text().isEmpty());
    EXPECT_EQ(w->txtHashKey->text(), QStringLiteral("1000"));
    EXPECT_FALSE(w->Modified());
}

TEST_F(ClusterEditorTest, HashClusterSizeAndInitransAreMadeAgainNotAltered) {
    // ALTER CLUSTER takes SIZE and INITRANS of an indexed cluster only; a hash
    // cluster refuses them (ORA-02466), so they re-create it.
    const struct {
        const char* what;
        std::function<void(TfrmCluster*)> edit;
        QString created;
    } cases[] = {
        {"size", [](TfrmCluster* w) { w->txtSize->setText(QStringLiteral("16")); }, "\nSIZE 16K\n"},
        {"size unit", [](TfrmCluster* w) { w->cmbSize->setCurrentIndex(2); }, "\nSIZE 8M\n"},
        {"initrans", [](TfrmCluster* w) { w->fraStorage->txtTrnInit->setText(QStringLiteral("4")); },
         "\nINITRANS 4\n"},
    };
    TfrmCluster* hc = TfrmCluster::Open(form.get(), "SCOTT", "HC", omDefine);
    ASSERT_NE(hc, nullptr);
    for (const auto& c : cases) {
        // Each compile reloads the cluster as the server holds it.
        server.clearLog();
        ASSERT_FALSE(hc->Modified()) << c.what;
        TfrmCluster* w = hc;
        c.edit(w);
        EXPECT_TRUE(w->NeedsRebuild()) << c.what;
        w->Compile();
        const QStringList changes = Changes();
        ASSERT_EQ(changes.size(), 2) << c.what;
        EXPECT_EQ(changes.at(0), QStringLiteral("DROP CLUSTER SCOTT.HC")) << c.what;
        EXPECT_TRUE(changes.at(1).startsWith(QStringLiteral("CREATE CLUSTER SCOTT.HC\n"))) << c.what;
        EXPECT_TRUE(changes.at(1).contains(c.created)) << c.what << ": " << changes.at(1).toStdString();
    }

    // An indexed cluster alters its INITRANS in place.
    server.clearLog();
    TfrmCluster* w = OpenEmpDept();
    w->fraStorage->txtTrnInit->setText(QStringLiteral("4"));
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER CLUSTER SCOTT.EMP_DEPT\nINITRANS 4"}));
}

TEST_F(ClusterEditorTest, GridColumnWidthsAreKeptUnderTheClusterKey) {
    TfrmCluster* w = OpenEmpDept();
    w->grdColumn->setColumnWidth(1, 150);
    w->grdColumn->setColumnWidth(2, 60);
    w->SaveLayout();
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\CLUSTER"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("COL1"), 0), 150);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("COL2"), 0), 60);
    reg.CloseKey();
    w->grdColumn->setColumnWidth(1, 100);
    w->grdColumn->setColumnWidth(2, 100);
    w->LoadLayout();
    EXPECT_EQ(w->grdColumn->columnWidth(1), 150);
    EXPECT_EQ(w->grdColumn->columnWidth(2), 60);
}

TEST_F(ClusterEditorTest, GridProblemsAreToldWithTheCursorOnTheCell) {
    TfrmCluster* w = OpenEmpDept();
    qzo::test::ScriptedResponder responder;
    w->grdColumn->setCells(1, 2, QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("列の型を指定して下さい。"));
    EXPECT_EQ(w->grdColumn->Col(), 1);
    EXPECT_EQ(w->grdColumn->Row(), 2);

    // A length left without its name.
    w->grdColumn->setCells(0, 2, QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("列の名前を指定して下さい。"));
    EXPECT_EQ(w->grdColumn->Col(), 0);
    EXPECT_EQ(w->grdColumn->Row(), 2);

    w->grdColumn->setCells(2, 2, QString());
    w->grdColumn->setCells(0, 1, QString());
    w->grdColumn->setCells(1, 1, QString());
    w->grdColumn->setCells(2, 1, QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("クラスタキー列を１つ以上指定して下さい。"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(ClusterEditorTest, TypingInTheLastRowAddsOneRowAndMovesKeepTheEmptyRowLast) {
    TfrmCluster* w = OpenEmpDept();
    w->window()->resize(800, 500);
    w->window()->show();
    QApplication::setActiveWindow(w->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    auto* grid = w->grdColumn;
    auto centre = [&](int col, int row) {
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    };
    auto type = [](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(0, 3));
    type("empno");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("EMPNO"));
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_TRUE(w->Modified());
    // More typing in the same row adds nothing more.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(1, 3));
    type("date");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 3), QStringLiteral("DATE"));
    EXPECT_EQ(grid->RowCount(), 5);
    // A type without a length leaves its length cell closed, as is the type of
    // a row without a name.
    grid->setCurrentCell(2, 3);
    EXPECT_FALSE(grid->Editing());
    EXPECT_EQ(grid->Col(), 2);  // the cursor stays on the closed cell
    EXPECT_EQ(grid->Row(), 3);
    type("7");
    EXPECT_TRUE(grid->IsNull(2, 3));
    EXPECT_TRUE(grid->IsNull(0, 4));
    grid->setCurrentCell(1, 4);
    EXPECT_FALSE(grid->Editing());
    grid->setCurrentCell(0, 4);
    EXPECT_TRUE(grid->Editing());
    grid->setCurrentCell(1, 2);
    EXPECT_TRUE(grid->Editing());
    grid->setCurrentCell(2, 2);
    EXPECT_TRUE(grid->Editing());

    // Up and down: row 1 does not go up, the last key column does not go down.
    grid->setCurrentCell(0, 1);
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_TRUE(w->actColDownUpdate());
    grid->setCurrentCell(0, 4);
    EXPECT_FALSE(w->actColUpUpdate());
    EXPECT_FALSE(w->actColDownUpdate());
    grid->setCurrentCell(0, 3);
    EXPECT_FALSE(w->actColDownUpdate());
    w->actColUpExecute();
    EXPECT_EQ(grid->Rows(2), QStringList({"EMPNO", "DATE", ""}));
    EXPECT_EQ(grid->Row(), 2);
    w->actColDownExecute();
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("EMPNO"));
    EXPECT_TRUE(grid->IsNull(0, 4));

    // Delete leaves the empty last row alone.
    grid->setCurrentCell(0, 4);
    w->btnDelClick();
    EXPECT_EQ(grid->RowCount(), 5);
    grid->setCurrentCell(0, 1);
    w->btnDelClick();
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("LOC"));
}

TEST_F(ClusterEditorTest, DeleteAsksForTheOptions) {
    const struct {
        QList<bool> boxes;
        const char* statement;
    } cases[] = {
        {{false, true}, "DROP CLUSTER SCOTT.EMP_DEPT"},
        {{true, true}, "DROP CLUSTER SCOTT.EMP_DEPT INCLUDING TABLES CASCADE CONSTRAINTS"},
    };
    for (const auto& c : cases) {
        server.clearLog();
        TfrmCluster* w = OpenEmpDept();
        QPointer<TfrmCluster> frame = w;
        qzo::test::ScriptedResponder responder;
        QString asked;
        QStringList boxes;
        bool noIsDefault = false;
        responder.answerDialog([&](QDialog* d) {
            asked = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
            noIsDefault = d->findChild<QPushButton*>(QStringLiteral("No"))->isDefault();
            for (int i = 0; i < 2; ++i) {
                auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
                boxes << box->text() + (box->isChecked() ? QStringLiteral(" [x]") : QString());
                box->setChecked(c.boxes.at(i));
            }
            return int(mb::IDYES);
        });
        responder.answer(mb::IDOK);
        w->actDeleteExecute();
        EXPECT_TRUE(asked.startsWith(QStringLiteral("オブジェクトを削除しますか？")));
        EXPECT_EQ(boxes, QStringList({"INCLUDING TABLES オプション", "CASCADE CONSTRAINTS オプション"}));
        EXPECT_TRUE(noIsDefault);
        EXPECT_EQ(Changes(), QStringList({QString::fromLatin1(c.statement)}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("オブジェクトが削除されました。"));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame.isNull());
    }
}

TEST_F(ClusterEditorTest, TablePageReadsTheClusterOfItsOwner) {
    qzo::test::ScriptedResponder responder;
    const QString dbaQuery = ClusterTableQuery(true, false);
    server.on(dbaQuery).returns({{"TABLE_NAME", FieldType::Varchar2},
                                 {"TAB_COLUMN_NAME", FieldType::Varchar2},
                                 {"CLU_COLUMN_NAME", FieldType::Varchar2}},
                                {{"EMP", "DEPTNO", "DEPTNO"}, {"DEPT", "DEPTNO", "DEPTNO"}});
    // Not a DBA, and another user's cluster: nothing can be read.
    server.on(ClusterQuery(qzo::app::release::kOracle19))
        .returns(columns, {{"INDEX", nullptr, nullptr, "N", "10", "40", "2", "255", "USERS", "65536", "65536",
                            "1", "2147483645", nullptr, "1", "1", "DEFAULT"}})
        .when([](const qzo::test::Call& c) { return c.binds.at(0).values.at(0) == qzo::db::Value("HR"); });
    TfrmCluster* w = TfrmCluster::Open(form.get(), "HR", "HR_C", omDefine);
    ASSERT_NE(w, nullptr);
    w->pagObject->setCurrentWidget(w->tabTable);
    EXPECT_EQ(w->lstTable->topLevelItemCount(), 0);
    EXPECT_FALSE(server.lastStatement(QStringLiteral("CLU_COLUMNS")).has_value());

    // With the DBA role the owner's cluster.
    qzo::app::catalog().Provide<qzo::app::SvcDBAMode>([](const TqzDBForm*) { return true; });
    w->LoadTableList();
    const auto read = server.lastStatement(QStringLiteral("DBA_CLU_COLUMNS"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->bind(QStringLiteral("OWNER")), qzo::db::Value("HR"));
    EXPECT_EQ(read->bind(QStringLiteral("NAME")), qzo::db::Value("HR_C"));
    ASSERT_EQ(w->lstTable->topLevelItemCount(), 2);
    EXPECT_EQ(w->lstTable->topLevelItem(0)->text(0), QStringLiteral("DEPT"));  // sorted
}

TEST_F(ClusterEditorTest, EscStopsTheTableListAndSaysSo) {
    qzo::app::catalog().Provide<qzo::app::SvcDBAMode>([](const TqzDBForm*) { return true; });
    TfrmCluster* w = OpenEmpDept();
    ASSERT_NE(w, nullptr);
    main.main.show();
    QApplication::setActiveWindow(&main.main);
    constexpr int kRows = 5000;
    server.on(ClusterTableQuery(true, false))
        .generates({{"TABLE_NAME", FieldType::Varchar2},
                    {"TAB_COLUMN_NAME", FieldType::Varchar2},
                    {"CLU_COLUMN_NAME", FieldType::Varchar2}},
                   kRows, qzo::test::EscAfterTenRows(w, [](qint64 i) {
                       return qzo::test::Row{QStringLiteral("T%1").arg(i), "DEPTNO", "DEPTNO"};
                   }));
    main.status.clear();
    w->LoadTableList();
    EXPECT_LT(w->lstTable->topLevelItemCount(), kRows);
    // The cut list would pass for the whole one: the status bar tells it was stopped.
    EXPECT_EQ(main.status, QStringLiteral("処理を中断しました。"));
}

TEST_F(ClusterEditorTest, ScriptWithoutTheCacheOptionHasNoCacheLine) {
    G_ScriptOption.CacheLog = false;
    G_ScriptOption.NullLine = false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmCluster::GetScript(form.get(), "SCOTT", "EMP_DEPT", &buffer);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("CREATE CLUSTER SCOTT.EMP_DEPT\r\n(\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n)\r\nINDEX\r\nSIZE 1K\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CACHE"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n/\r\n")));
}

TEST_F(ClusterEditorTest, OpensFromTheCatalogOnTheSourcePage) {
    qzo::test::ScriptedResponder responder;
    RegisterClusterEditors();
    qzo::app::TOpenRequest request;
    request.objectType = otCluster;
    request.schema = QStringLiteral("SCOTT");
    request.objectName = QStringLiteral("EMP_DEPT");
    request.openMode = omSource;
    auto* w = qobject_cast<TfrmCluster*>(qzo::app::catalog().OpenObject(form.get(), request));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().startsWith(QStringLiteral("CREATE CLUSTER SCOTT.EMP_DEPT\n(")));
    // New: the source and table pages are hidden.
    request.objectName.clear();
    request.newObject = true;
    auto* n = qobject_cast<TfrmCluster*>(qzo::app::catalog().OpenObject(form.get(), request));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("CLUSTER - 新規"));
    EXPECT_FALSE(n->pagObject->isTabVisible(n->pagObject->indexOf(n->tabTable)));
    EXPECT_EQ(n->pagObject->currentWidget(), n->tabDefine);
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(n->Modified());

    // A new hash cluster from its definition page.
    n->txtName->setText(QStringLiteral("NEW_C"));
    n->grdColumn->setCells(0, 1, QStringLiteral("EMPNO"));
    n->grdColumn->setCells(1, 1, QStringLiteral("NUMBER"));
    n->rdoHash->click();
    EXPECT_TRUE(n->txtHashKey->isEnabled());
    n->txtHashKey->setText(QStringLiteral("64"));
    server.on(ClusterQuery(qzo::app::release::kOracle19))
        .returns(columns, {{"HASH", "64", nullptr, "N", "10", "40", "2", "255", "USERS", "65536", nullptr,
                            "1", "2147483645", nullptr, "1", "1", "DEFAULT"}})
        .when([](const qzo::test::Call& c) {
            return c.binds.size() == 2 && c.binds[1].values.at(0) == qzo::db::Value("NEW_C");
        });
    n->Compile();
    EXPECT_EQ(server.statements().filter(QStringLiteral("CREATE CLUSTER")),
              QStringList({"CREATE CLUSTER SCOTT.NEW_C\n(\n    EMPNO" + Blanks(26) +
                           "NUMBER\n)\nHASHKEYS 64\nNOCACHE"}));
    EXPECT_EQ(n->windowTitle(), QStringLiteral("CLUSTER - SCOTT.NEW_C @ ORCL"));
    EXPECT_FALSE(n->pnlName->isEnabled());
}
