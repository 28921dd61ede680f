// The materialized-view log editor: its statements and drawing rule as pure
// functions, and the window on the scripted server (load by server release, the
// storage ALTER, the re-create with its question, a move to another table, the
// log page and its fallback).
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "db/data_set.h"
#include "editors/mviewlog/mviewlog_editor.h"
#include "editors/mviewlog/mviewlog_registration.h"
#include "editors/mviewlog/mviewlog_source.h"
#include "editors/storage/storage_frame.h"
#include "fake_db_form.h"
#include "grid/db_grid_v.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::connection;

using namespace qzo::app;

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;
using qzo::db::ColumnInfo;
using qzo::db::Value;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

// ---------------------------------------------------------------------------
// Statements and rules

TEST(MViewLogSource, NewValuesAndKeysFollowTheServerRelease) {
    G_Option.UseLowerName = false;
    TMViewLogValues v;
    v.dbVer = qzo::app::release::kOracle19;
    v.dbVerEx = 19030000;
    // Nothing ticked: the NEW VALUES clause belongs to WITH, which then holds
    // the typed columns alone, or (with new values) the key the server records
    // when none is named; with neither it is left to the server's default.
    v.ticks = {false, false, false, false, false};
    v.keyColumns = "ENAME";
    EXPECT_EQ(MViewLogCreateSource("SCOTT.", "EMP", {}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP", "WITH (ENAME)",
                           "EXCLUDING NEW VALUES", "/"}));
    v.keyColumns.clear();
    EXPECT_EQ(MViewLogCreateSource("SCOTT.", "EMP", {}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP", "/"}));
    v.newValues = true;
    EXPECT_EQ(MViewLogCreateSource("SCOTT.", "EMP", {}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP", "WITH PRIMARY KEY",
                           "INCLUDING NEW VALUES", "/"}));
    v.newValues = false;
    v.keyColumns = "ENAME";
    v.ticks = {false, true, false, true, false};
    v.newValues = true;
    EXPECT_EQ(MViewLogCreateSource("", "EMP", {"TABLESPACE USERS"}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON EMP", "TABLESPACE USERS",
                           "WITH PRIMARY KEY, SEQUENCE", "(ENAME)", "INCLUDING NEW VALUES", "/"}));
    v.ticks = {true, true, true, true, true};
    v.keyColumns.clear();
    EXPECT_EQ(MViewLogCreateSource("", "EMP", {}, v).at(1),
              QStringLiteral("WITH OBJECT ID, PRIMARY KEY, ROWID, SEQUENCE, COMMIT SCN"));

    // Below 12.2.0.1 the key box alone, no NEW VALUES; below 8.0 no WITH.
    v.dbVer = 110200;
    v.dbVerEx = 11020004;
    const char* keys[] = {"WITH PRIMARY KEY", "WITH ROWID", "WITH PRIMARY KEY, ROWID"};
    for (int key = 0; key < 3; ++key) {
        v.key = key;
        EXPECT_EQ(MViewLogCreateSource("", "EMP", {}, v),
                  QStringList({"CREATE MATERIALIZED VIEW LOG ON EMP", QString::fromLatin1(keys[key]), "/"}));
    }
    v.key = -1;
    EXPECT_EQ(MViewLogCreateSource("", "EMP", {}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON EMP", "/"}));
    v.key = 0;
    v.dbVer = qzo::app::release::kOracle7_3;
    EXPECT_EQ(MViewLogCreateSource("", "EMP", {}, v),
              QStringList({"CREATE MATERIALIZED VIEW LOG ON EMP", "/"}));
}

// The key list and NEW VALUES come with 12.2.0.1 itself; the release before
// it has the key box alone, in the statement and in the load query.
TEST(MViewLogSource, CheckListGateAtTheReleaseAndOneBelow) {
    G_Option.UseLowerName = false;
    struct Case {
        int dbVer;
        int dbVerEx;
        QStringList create;
        bool flagsRead;
    };
    const std::vector<Case> cases = {
        {120200,
         qzo::app::release::kOracle12_2_0_1Ex,
         {"CREATE MATERIALIZED VIEW LOG ON EMP", "WITH ROWID", "INCLUDING NEW VALUES", "/"},
         true},
        {qzo::app::release::kOracle12_1,
         qzo::app::release::kOracle12_1_0_2Ex,
         {"CREATE MATERIALIZED VIEW LOG ON EMP", "WITH PRIMARY KEY", "/"},
         false},
    };
    for (const Case& c : cases) {
        TMViewLogValues v;
        v.dbVer = c.dbVer;
        v.dbVerEx = c.dbVerEx;
        v.key = 0;
        v.ticks = {false, false, true, false, false};
        v.newValues = true;
        EXPECT_EQ(MViewLogCreateSource("", "EMP", {}, v), c.create) << c.dbVerEx;
        EXPECT_EQ(MViewLogQuery(c.dbVer, c.dbVerEx, false).contains("A.INCLUDE_NEW_VALUES"), c.flagsRead)
            << c.dbVerEx;
    }
}

TEST(MViewLogSource, KeyItemOfTheDictionaryFlags) {
    EXPECT_EQ(MViewLogKeyItem("NO", "YES"), 0);
    EXPECT_EQ(MViewLogKeyItem("YES", "NO"), 1);
    EXPECT_EQ(MViewLogKeyItem("YES", "YES"), 2);
    EXPECT_EQ(MViewLogKeyItem("NO", "NO"), -1);
    EXPECT_EQ(MViewLogKeyItem(" ", " "), -1);
}

TEST(MViewLogSource, RecordedColumnsComeOnceAndTheKeyIsLeftOut) {
    G_Option.UseLowerName = false;
    // EMPNO is in two indexes, one of them the primary key's, the "P" row
    // second; DEPTNO is in two indexes.
    const QList<TRecordedColumn> rows{
        {"EMPNO", ""}, {"DEPTNO", ""}, {"EMPNO", "P"}, {"DEPTNO", "U"}, {"Job", ""},
    };
    EXPECT_EQ(RecordedColumnsText(rows, true), QStringLiteral("DEPTNO, \"Job\""));
    EXPECT_EQ(RecordedColumnsText(rows, false), QStringLiteral("EMPNO, DEPTNO, \"Job\""));
    EXPECT_EQ(RecordedColumnsText({}, true), QString());
}

TEST(MViewLogSource, AlterAndDropNameTheMasterTable) {
    G_Option.UseLowerName = false;
    EXPECT_EQ(MViewLogAlterSource("SCOTT", "EMP", {"PCTFREE 20", "NOCACHE"}, {}),
              QStringList({"ALTER MATERIALIZED VIEW LOG ON SCOTT.EMP", "PCTFREE 20", "NOCACHE", "/"}));
    EXPECT_EQ(MViewLogAlterSource("SCOTT", "EMP", {},
                                  {"ALTER MATERIALIZED VIEW LOG ON SCOTT.EMP DROP PARTITION P1", "/"}),
              QStringList({"ALTER MATERIALIZED VIEW LOG ON SCOTT.EMP DROP PARTITION P1", "/"}));
    EXPECT_TRUE(MViewLogAlterSource("SCOTT", "EMP", {}, {}).isEmpty());
    EXPECT_EQ(MViewLogDropStatement("scott", "EMP"),
              QStringLiteral("DROP MATERIALIZED VIEW LOG ON \"scott\".EMP"));
    EXPECT_EQ(
        MViewLogRowsQuery("SCOTT", "MLOG$_EMP", "EMP"),
        QStringLiteral("SELECT B.*, A.DMLTYPE$$, A.SNAPTIME$$, A.M_ROW$$ FROM SCOTT.MLOG$_EMP A, SCOTT.EMP B "
                       "WHERE A.M_ROW$$ = B.ROWID(+)"));
    EXPECT_EQ(MViewLogPlainRowsQuery("SCOTT", "MLOG$_EMP"), QStringLiteral("SELECT * FROM SCOTT.MLOG$_EMP"));
}

TEST(MViewLogSource, CellsAreDrawnByTheirDataType) {
    const auto number = [](int precision, int scale) {
        return ColumnInfo{"N", FieldType::Number, 22, precision, scale};
    };
    const ColumnInfo raw{"R", FieldType::Raw, 4};
    const ColumnInfo text{"T", FieldType::Varchar2, 10};
    const struct {
        ColumnInfo field;
        Value value;
        bool showNull;
        TLogCellKind kind;
        QString text;
    } cases[] = {
        {text, Value(), true, TLogCellKind::Null, "(NULL)"},
        {text, Value(), false, TLogCellKind::Default, ""},
        {number(5, 0), Value::number("42"), true, TLogCellKind::Right, "42"},
        {number(0, 0), Value::number("1.5"), true, TLogCellKind::Right, "1.5"},
        {number(10, 2), Value::number("3.25"), true, TLogCellKind::Right, "3.25"},
        {ColumnInfo{"F", FieldType::BinaryDouble}, Value(2.5), true, TLogCellKind::Right, "2.5"},
        {number(18, 0), Value::number("123456789012"), true, TLogCellKind::Left, "123456789012"},
        {raw, Value(QByteArray::fromHex("0a1bff")), true, TLogCellKind::Left, "0A1BFF"},
        {raw, Value(QByteArray::fromHex("0102030405")), true, TLogCellKind::Left, "01020304"},
        {text, Value("U"), true, TLogCellKind::Default, ""},
        {ColumnInfo{"D", FieldType::Date}, Value(qzo::db::OraDateTime::fromParts(QDate(2024, 1, 2), QTime())),
         true, TLogCellKind::Default, ""},
    };
    for (const auto& c : cases) {
        const TLogCellDrawing d = LogCellDrawing(c.field, c.value, c.showNull);
        EXPECT_EQ(d.kind, c.kind) << c.field.name.toStdString() << " " << c.value.toString().toStdString();
        EXPECT_EQ(d.text, c.text);
    }
}

// ---------------------------------------------------------------------------
// The window

namespace {

class MViewLogEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        G_Option.UseLowerName = false;
        G_Option.ShowStorageSource = true;
        OCIVersion = 1903000000;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString& name) {
                previews << script.ShownLines();
                previewNames << schema + "." + name;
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
             {"LOG_TABLE",   "ROWIDS",      "PRIMARY_KEY", "FILTER_COLUMNS",   "PCT_FREE",
              "PCT_USED",    "INI_TRANS",   "MAX_TRANS",   "TABLESPACE_NAME",  "INITIAL_EXTENT",
              "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS", "PCT_INCREASE",     "LOGGING",
              "CACHE",       "OBJECT_ID",   "SEQUENCE",    "COMMIT_SCN_BASED", "INCLUDE_NEW_VALUES"})
            logColumns.push_back({n, FieldType::Varchar2});
        server.on(MViewLogQuery(qzo::app::release::kOracle19, 19030000, false))
            .returns(logColumns, {{"MLOG$_EMP", "NO",    "YES",   "YES",     "10", "40",         "1",
                                   "255",       "USERS", "65536", "1048576", "1",  "2147483645", nullptr,
                                   "YES",       "    N", "NO",    "YES",     "NO", "YES"}});
        server.on(MViewLogColumnQuery())
            .returns(
                {{"COLUMN_NAME", FieldType::Varchar2}, {"CONSTRAINT_TYPE", FieldType::Varchar2}},
                {{"EMPNO", nullptr}, {"DEPTNO", nullptr}, {"EMPNO", "P"}, {"DEPTNO", "U"}, {"JOB", nullptr}});
    }
    void TearDown() override {
        G_Option = saved;
        OCIVersion = savedOci;
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmMViewlog* OpenEmp(int openMode = omDefine) {
        TfrmMViewlog* w = TfrmMViewlog::Open(form.get(), "SCOTT", "EMP", openMode);
        EXPECT_NE(w, nullptr);
        return w;
    }

    std::vector<ColumnInfo> logColumns;
    TqzOption saved = G_Option;
    qint64 savedOci = OCIVersion;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    QStringList previewNames;
};

const QString kRebuildQuestion =
    QStringLiteral("マテリアライズド・ビュー・ログを削除して作成し直します。\r\nログの行は失われ、このログを"
                   "使うマテリアライズド・"
                   "ビューは完全リフレッシュが必要になります。\r\n実行しますか？");

}  // namespace

TEST_F(MViewLogEditorTest, LoadTicksTheKeysAndStorageAloneIsAnAlter) {
    TfrmMViewlog* w = OpenEmp();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MATERIALIZED VIEW LOG - SCOTT.EMP @ ORCL"));
    EXPECT_TRUE(w->pnlName->isHidden());
    EXPECT_TRUE(w->cmbKey->isHidden());
    EXPECT_FALSE(w->chkKey->isHidden());
    EXPECT_EQ(w->chkKey->item(1)->checkState(), Qt::Checked);  // PRIMARY KEY
    EXPECT_EQ(w->chkKey->item(3)->checkState(), Qt::Checked);  // SEQUENCE
    EXPECT_EQ(w->chkKey->item(2)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w->chkNewValues->isChecked());
    EXPECT_EQ(w->txtKeyColumn->text(), QStringLiteral("DEPTNO, JOB"));
    EXPECT_EQ(w->fraStorage->TableName, QStringLiteral("MLOG$_EMP"));
    EXPECT_TRUE(w->fraStorage->chkLogging->isChecked());
    EXPECT_FALSE(w->fraStorage->chkCache->isChecked());
    const auto read = server.lastStatement(QStringLiteral("ALL_MVIEW_LOGS M"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->bind(QStringLiteral("OWNER")), Value("SCOTT"));
    EXPECT_EQ(read->bind(QStringLiteral("NAME")), Value("EMP"));
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());

    w->pagObject->setCurrentWidget(w->tabStorage);
    w->fraStorage->txtPctFree->setText(QStringLiteral("20"));
    w->fraStorage->chkCache->click();
    EXPECT_FALSE(w->NeedsRebuild());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER MATERIALIZED VIEW LOG ON SCOTT.EMP\nPCTFREE 20\nCACHE"}));
}

TEST_F(MViewLogEditorTest, RebuildAsksFirstAndNoRunsNothing) {
    G_Option.ShowStorageSource = false;
    TfrmMViewlog* w = OpenEmp();
    w->chkKey->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(w->Modified());
    EXPECT_TRUE(w->NeedsRebuild());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, kRebuildQuestion);
    EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());

    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP MATERIALIZED VIEW LOG ON SCOTT.EMP",
                                      "CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP\nWITH PRIMARY KEY, ROWID, "
                                      "SEQUENCE\n(DEPTNO, JOB)\nINCLUDING NEW VALUES"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(MViewLogEditorTest, MovingDropsTheLoadedLogAndCreatesOnTheNewTable) {
    G_Option.ShowStorageSource = false;
    TfrmMViewlog* w = OpenEmp();
    w->cmbTableName->setText(QStringLiteral("EMP_HIST"));
    EXPECT_EQ(w->NameText(), QStringLiteral("EMP_HIST"));
    server.on(MViewLogQuery(qzo::app::release::kOracle19, 19030000, false))
        .returns(logColumns,
                 {{"MLOG$_EMP_HIST", "NO", "YES",        "YES",   "10",  "40", "1",  "255", "USERS", "65536",
                   "1048576",        "1",  "2147483645", nullptr, "YES", "N",  "NO", "YES", "NO",    "YES"}})
        .when([](const qzo::test::Call& c) {
            return c.binds.size() == 2 && c.binds[1].values.at(0) == Value("EMP_HIST");
        });
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP MATERIALIZED VIEW LOG ON SCOTT.EMP",
                                      "CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP_HIST\nWITH PRIMARY KEY, "
                                      "SEQUENCE\n(DEPTNO, JOB)\nINCLUDING NEW VALUES"}));
    EXPECT_EQ(previewNames, QStringList({"SCOTT.EMP_HIST"}));
    // The window now stands for the new table's log.
    EXPECT_EQ(w->FSchema, QStringLiteral("SCOTT"));
    EXPECT_EQ(w->FObjName, QStringLiteral("EMP_HIST"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MATERIALIZED VIEW LOG - SCOTT.EMP_HIST @ ORCL"));
    EXPECT_EQ(w->fraStorage->TableName, QStringLiteral("MLOG$_EMP_HIST"));
    // Deleting now drops the new table's log.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    server.clearLog();
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP MATERIALIZED VIEW LOG ON SCOTT.EMP_HIST"}));
}

TEST_F(MViewLogEditorTest, OlderServerChoosesTheKeyInTheBoxAndWritesNoNewValues) {
    form->DBVer = 110200;
    form->DBVerEx = 11020004;
    server.on(MViewLogQuery(110200, 11020004, false))
        .returns(logColumns,
                 {{"MLOG$_EMP", "YES", "YES",        "NO",    "10",  "40", "1", "255", "USERS", "65536",
                   "1048576",   "1",   "2147483645", nullptr, "YES", "N",  " ", " ",   " ",     " "}});
    G_Option.ShowStorageSource = false;
    TfrmMViewlog* w = OpenEmp(omSource);
    EXPECT_FALSE(w->cmbKey->isHidden());
    EXPECT_TRUE(w->chkKey->isHidden());
    EXPECT_TRUE(w->chkNewValues->isHidden());
    EXPECT_EQ(w->cmbKey->currentIndex(), 2);
    EXPECT_FALSE(server.lastStatement(QStringLiteral("ALL_MVIEW_LOGS M")).has_value());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(),
              QStringLiteral("CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP\nWITH PRIMARY KEY, ROWID\n/"));

    // A new log starts with the primary key.
    TfrmMViewlog* n = TfrmMViewlog::Open(form.get(), "SCOTT", "", omSource);
    EXPECT_EQ(n->windowTitle(), QStringLiteral("MATERIALIZED VIEW LOG - 新規"));
    EXPECT_EQ(n->pagObject->currentWidget(), n->tabDefine);
    EXPECT_EQ(n->cmbKey->Text(), QStringLiteral("PRIMARY KEY"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(n->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("テーブル名を入力して下さい。"));
    n->cmbTableName->setText(QStringLiteral("DEPT"));
    n->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE MATERIALIZED VIEW LOG ON SCOTT.DEPT\nWITH PRIMARY KEY"}));
}

TEST_F(MViewLogEditorTest, LogPageShowsTheJoinedRowsReadOnlyOrTheLogAlone) {
    const QString joined = MViewLogRowsQuery("SCOTT", "MLOG$_EMP", "EMP");
    server.on(joined).returns({{"EMPNO", FieldType::Number, 22, 4, 0},
                               {"DMLTYPE$$", FieldType::Varchar2, 1},
                               {"SNAPTIME$$", FieldType::Date},
                               {"M_ROW$$", FieldType::Varchar2, 255}},
                              {{7369, "I", nullptr, "AAAR3sAAEAAAACXAAA"}});
    TfrmMViewlog* w = OpenEmp(omData);
    ASSERT_EQ(w->pagObject->currentWidget(), w->tabLog);
    EXPECT_FALSE(w->actDeleteUpdate());
    EXPECT_EQ(server.lastStatement(QStringLiteral("DMLTYPE$$"))->sql, joined);
    EXPECT_EQ(w->grdLog->FieldCount(), 4);
    EXPECT_EQ(w->grdLog->Options() & (qzo::grid::dgEditing | qzo::grid::dgAlwaysShowEditor), 0u);
    EXPECT_TRUE(w->grdLog->ReadOnly());
    EXPECT_FALSE(w->grdLog->CanEditModify());
    // The NULL of SNAPTIME$$ is drawn as "(NULL)" in blue only while the option asks.
    w->window()->resize(900, 500);
    w->window()->show();
    const auto bluePixels = [w] {
        const QImage shot = w->grdLog->viewport()->grab().toImage();
        int blue = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                blue += shot.pixelColor(x, y) == QColor(Qt::blue);
        return blue;
    };
    G_Option.ShowNull = true;
    EXPECT_GT(bluePixels(), 0);
    G_Option.ShowNull = false;
    EXPECT_EQ(bluePixels(), 0);

    // The master cannot be read: the log table alone.
    server.on(joined).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    server.on(MViewLogPlainRowsQuery("SCOTT", "MLOG$_EMP"))
        .returns({{"DMLTYPE$$", FieldType::Varchar2, 1}, {"M_ROW$$", FieldType::Varchar2, 255}},
                 {{"D", "AAAR"}});
    w->Reload();
    EXPECT_EQ(w->grdLog->FieldCount(), 2);
    EXPECT_EQ(server.statements().last(), QStringLiteral("SELECT * FROM SCOTT.MLOG$_EMP"));

    // Esc during the joined read stops the reading there, without a box: the
    // log table is not read in its place.
    qzo::test::Rule& slow = server.on(joined).hold();
    server.clearLog();
    {
        qzo::test::ScriptedResponder quiet;
        qzo::test::EscWhenHeld esc(w, slow);
        main.statusCalls.clear();
        qzo::platform::Guard([w] { w->Reload(); });
        esc.Stopped();
        EXPECT_TRUE(quiet.messages().isEmpty()) << quiet.messages().at(0).text.toStdString();
        EXPECT_TRUE(main.statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    }
    EXPECT_FALSE(server.statements().contains(QStringLiteral("SELECT * FROM SCOTT.MLOG$_EMP")));

    // Leaving the log page for the definition page gives delete back.
    w->pagObject->setCurrentWidget(w->tabDefine);
    EXPECT_TRUE(w->actDeleteUpdate());
}

TEST_F(MViewLogEditorTest, OpensFromTheCatalogAndWritesItsScript) {
    RegisterMViewlogEditors();
    G_Option.ShowStorageSource = false;
    const qzo::app::TWindowKind* kind = qzo::app::catalog().FindWindowKindFor(otMaterializedViewLog);
    ASSERT_TRUE(kind && kind->Built());
    qzo::app::TScriptRequest request;
    request.objectType = otMaterializedViewLog;
    request.schema = QStringLiteral("SCOTT");
    request.objectName = QStringLiteral("EMP");
    const QString script = kind->getScript(form.get(), request);
    EXPECT_EQ(script, QStringLiteral("CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP\r\nWITH PRIMARY KEY, "
                                     "SEQUENCE\r\n(DEPTNO, JOB)\r\nINCLUDING NEW VALUES\r\n/\r\n"));
}
