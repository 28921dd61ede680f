// The tablespace editor window: loading the files, ALTER and rebuild compiles,
// the contents page with its drop passes, coalesce and delete.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/tablespace/tablespace_editor.h"
#include "editors/tablespace/tablespace_registration.h"
#include "editors/tablespace/tablespace_source.h"
#include "esc_while_reading.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// A check dialog answered with the boxes of these captions ticked.
std::function<int(QDialog*)> AnswerChecks(int result, const QStringList& ticked,
                                          QStringList* captions = nullptr) {
    return [=](QDialog* d) {
        for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
            if (captions)
                *captions << box->text();
            box->setChecked(ticked.contains(box->text()));
        }
        if (captions)
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                *captions << label->text();
        return result;
    };
}

void ServeTablespace(qzo::test::ScriptedServer& server, const char* bigfile = "NO") {
    std::vector<qzo::db::ColumnInfo> tbsColumns;
    for (const char* n : {"CONTENTS", "STATUS", "LOGGING", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS",
                          "MAX_EXTENTS", "PCT_INCREASE", "MIN_EXTLEN", "BLOCK_SIZE", "EXTENT_MANAGEMENT",
                          "ALLOCATION_TYPE", "SEGMENT_SPACE_MANAGEMENT", "BIGFILE"})
        tbsColumns.push_back({n, FieldType::Varchar2});
    server.on(TablespaceQuery(qzo::app::release::kOracle19))
        .returns(tbsColumns, {{"PERMANENT", "ONLINE", "LOGGING", "65536", "1048576", "1", "2147483645", "0",
                               "65536", "8192", "LOCAL", "SYSTEM", "AUTO", bigfile}});
    server.on(TablespaceFileQuery(qzo::app::release::kOracle19))
        .returns({{"FILE_NAME", FieldType::Varchar2},
                  {"FREE", FieldType::Number},
                  {"SIZE", FieldType::Number},
                  {"STATUS", FieldType::Varchar2},
                  {"INC", FieldType::Number},
                  {"MAXEXT", FieldType::Number},
                  {"MAXSIZE", FieldType::Number},
                  {"AUTOEXTENSIBLE", FieldType::Varchar2}},
                 {{"/u01/users01.dbf", 51200, 102400, "AVAILABLE", 1280, 0, 33554424, "YES"},
                  {"/u01/users02.dbf", 0, 2560, "AVAILABLE", 0, 0, 0, "NO"}});
}

class TablespaceEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        G_Option.UseLowerName = false;
        G_Option.DelErr = false;
        G_Option.Progress = false;
        catalog().Provide<SvcShowDDL>([](const TDDLScript&, const QString&, const QString&) { return true; });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            while (!script.IsEmpty())
                owner->ExecuteSQL(script.TakeFirst().run);
            return 0;
        });
        form = std::make_unique<FakeDBForm>();
        ServeTablespace(server);
    }
    void TearDown() override { G_Option = saved; }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    void ServeContents(const std::vector<qzo::test::Row>& rows) {
        server.on(QString::fromLatin1(kTablespaceContentsQuery))
            .returns({{"SEGMENT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2},
                      {"SEGMENT_TYPE", FieldType::Varchar2},
                      {"BYTES", FieldType::Number}},
                     rows);
    }
    void SelectAll(TfrmTBS* w) {
        for (int i = 0; i < w->lstObject->topLevelItemCount(); ++i)
            w->lstObject->topLevelItem(i)->setSelected(true);
    }
    QStringList Listed(TfrmTBS* w) {
        QStringList out;
        for (int i = 0; i < w->lstObject->topLevelItemCount(); ++i)
            out << w->lstObject->topLevelItem(i)->text(0);
        return out;
    }

    TqzOption saved = G_Option;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
};

}  // namespace

TEST_F(TablespaceEditorTest, LoadFillsTheFileGridWithAnEmptyRowForANewFile) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TABLESPACE - USERS @ ORCL"));
    EXPECT_EQ(w->cmbType->currentIndex(), 0);
    EXPECT_EQ(w->cmbExtManagement->currentIndex(), 1);
    EXPECT_EQ(w->txtBlockSize->text(), QStringLiteral("8"));
    EXPECT_EQ(w->cmbBlockSize->currentText(), QStringLiteral("KB"));
    EXPECT_EQ(w->txtInit->text(), QStringLiteral("64"));
    EXPECT_TRUE(w->chkReadOnly->isEnabled());
    ASSERT_EQ(w->grdFile->RowCount(), 4);
    EXPECT_EQ(w->grdFile->Rows(1), QStringList({"/u01/users01.dbf", "100", "1", "1", "UNLIMITED", "50", "500",
                                                "50", "AVAILABLE"}));
    // 2.5 MB rounds to the even 2; a full file uses 1000 thousandths.
    EXPECT_EQ(w->grdFile->Rows(2),
              QStringList({"/u01/users02.dbf", "2", "0", "0", "0", "2", "1000", "0", "AVAILABLE"}));
    EXPECT_EQ(w->grdFile->Rows(3), QStringList(9));
    EXPECT_EQ(w->grdFile->Cells(0, 0), QStringLiteral("名　　前"));
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());
    EXPECT_TRUE(w->actCoalesceUpdate());
}

TEST_F(TablespaceEditorTest, FileChangesBecomeAlterStatements) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->grdFile->setCells(1, 1, "200");
    w->grdFile->setCells(2, 2, "1");
    w->grdFile->setCells(3, 2, "10");
    w->grdFile->setCells(4, 2, "UNLIMITED");
    w->grdFile->setCells(0, 3, "/u01/users03.dbf");
    w->grdFile->setCells(1, 3, "10");
    w->Compile();
    EXPECT_EQ(
        Changes(),
        QStringList({"ALTER TABLESPACE USERS ADD DATAFILE '/u01/users03.dbf' SIZE 10M ",
                     "ALTER DATABASE DATAFILE '/u01/users01.dbf' RESIZE 200M",
                     "ALTER DATABASE DATAFILE '/u01/users02.dbf' AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED"}));

    server.clearLog();
    w->grdFile->setCells(2, 1, "0");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER DATABASE DATAFILE '/u01/users01.dbf' AUTOEXTEND OFF"}));
}

TEST_F(TablespaceEditorTest, RefusedResizeKeepsTheTypedSize) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    qzo::test::ProvideCountingRun();
    server.onRegex("RESIZE 200M$").fails(1144, QStringLiteral("ORA-01144: File size exceeds maximum"));
    w->grdFile->setCells(1, 1, "200");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER DATABASE DATAFILE '/u01/users01.dbf' RESIZE 200M"}));
    // Not reloaded: the old size would come back.
    EXPECT_EQ(w->grdFile->Cells(1, 1), QStringLiteral("200"));
}

// The new file went in before the resize was refused: the next compile sends
// the size typed again, not the file a second time (ORA-01537).
TEST_F(TablespaceEditorTest, AfterARunFailingMidwayOnlyWhatIsLeftIsSent) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    qzo::test::ProvideCountingRun(true);
    server.onRegex("RESIZE 200M$").fails(1144, QStringLiteral("ORA-01144: File size exceeds maximum"));
    w->grdFile->setCells(1, 1, "200");
    w->grdFile->setCells(0, 3, "/u01/users03.dbf");
    w->grdFile->setCells(1, 3, "10");
    const QString add = "ALTER TABLESPACE USERS ADD DATAFILE '/u01/users03.dbf' SIZE 10M ";
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(), QStringList({add, "ALTER DATABASE DATAFILE '/u01/users01.dbf' RESIZE 200M"}));
        EXPECT_EQ(responder.messages().size(), 1);
    }
    w->grdFile->setCells(1, 1, "150");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER DATABASE DATAFILE '/u01/users01.dbf' RESIZE 150M"}));
}

TEST_F(TablespaceEditorTest, StateChangesComeInTheirOrder) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->chkReadOnly->setChecked(true);
    w->chkOnline->setChecked(false);
    w->cmbInit->setCurrentIndex(2);  // only the unit of INITIAL
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLESPACE USERS DEFAULT STORAGE(INITIAL 64M)",
                                      "ALTER TABLESPACE USERS OFFLINE", "ALTER TABLESPACE USERS READ ONLY"}));
}

TEST_F(TablespaceEditorTest, ManagedCloudNamesNoFilesAndResizesTheTablespace) {
    form->G_nAcsPoint = 1;
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    ASSERT_EQ(w->grdFile->RowCount(), 3);  // no row for a new file
    w->grdFile->setCells(1, 1, "300");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLESPACE USERS RESIZE 300M"}));
}

TEST_F(TablespaceEditorTest, RebuildIsRefusedWhileSegmentsRemainThenDropsAndCreates) {
    auto& count = server.on(QString::fromLatin1(kTablespaceSegmentCountQuery))
                      .returns({{"COUNT(*)", FieldType::Number}}, {{3}});
    count.then().returns({{"COUNT(*)", FieldType::Number}}, {{0}});
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->cmbSegManagement->setCurrentIndex(1);
    ASSERT_TRUE(w->NeedsRebuild());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDYES);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("表領域にオブジェクトが格納されているため再作成できません。"));
    EXPECT_TRUE(Changes().isEmpty());

    w->Compile();
    EXPECT_EQ(responder.messages().at(1).text,
              QStringLiteral("表領域が再作成されます。\n一度削除されますがよろしいでしょうか。"));
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(0), QStringLiteral("ALTER TABLESPACE USERS OFFLINE"));
    EXPECT_EQ(changes.at(1), QStringLiteral("DROP TABLESPACE USERS INCLUDING CONTENTS AND DATAFILES"));
    EXPECT_EQ(
        changes.at(2),
        QStringLiteral("CREATE TABLESPACE USERS\n"
                       "DATAFILE '/u01/users01.dbf' SIZE 100M AUTOEXTEND ON NEXT 1M MAXSIZE UNLIMITED,\n"
                       "         '/u01/users02.dbf' SIZE 2M \nLOGGING\nONLINE\nBLOCKSIZE 8K\n"
                       "EXTENT MANAGEMENT LOCAL AUTOALLOCATE\nSEGMENT SPACE MANAGEMENT MANUAL"));
}

TEST_F(TablespaceEditorTest, BigfileTablespaceIsMadeAgainAndScriptedAsBigfile) {
    ServeTablespace(server, "YES");
    server.on(QString::fromLatin1(kTablespaceSegmentCountQuery))
        .returns({{"COUNT(*)", FieldType::Number}}, {{0}});
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->cmbSegManagement->setCurrentIndex(1);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_TRUE(changes.at(2).startsWith(QStringLiteral("CREATE BIGFILE TABLESPACE USERS\nDATAFILE ")))
        << changes.at(2).toStdString();

    RegisterTablespaceEditors();
    qzo::app::TScriptRequest request;
    request.objectType = otTablespace;
    request.objectName = QStringLiteral("USERS");
    EXPECT_TRUE(qzo::app::catalog()
                    .WindowKindFor(otTablespace)
                    .getScript(form.get(), request)
                    .startsWith(QStringLiteral("CREATE BIGFILE TABLESPACE USERS\r\n")));
}

TEST_F(TablespaceEditorTest, ACreateThatFailsAfterTheDropKeepsTheEditsAndSaysTheTablespaceIsGone) {
    qzo::test::ProvideCountingRun();
    server.on(QString::fromLatin1(kTablespaceSegmentCountQuery))
        .returns({{"COUNT(*)", FieldType::Number}}, {{0}});
    server.on(QString::fromLatin1(kTablespaceExistsQuery)).returns({{"COUNT(*)", FieldType::Number}}, {{0}});
    auto& create = server.onRegex(QStringLiteral("^CREATE TABLESPACE USERS\\n"))
                       .fails(1119, QStringLiteral("ORA-01119: error in creating database file"));
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->cmbSegManagement->setCurrentIndex(1);
    w->grdFile->setCells(1, 2, "5");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(1).text,
              QStringLiteral(
                  "表領域 USERS は削除されましたが、作成に失敗しました。\n"
                  "表領域は存在しません。編集内容は残っていますので、修正して再度コンパイルして下さい。"));
    EXPECT_EQ(w->cmbSegManagement->currentIndex(), 1);
    EXPECT_EQ(w->grdFile->Cells(1, 2), QStringLiteral("5"));
    EXPECT_TRUE(w->Modified());

    // The next compile only creates: there is nothing left to take offline or drop.
    create.then().affects(0);
    server.clearLog();
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.at(0).startsWith(QStringLiteral("CREATE TABLESPACE USERS\n")))
        << changes.at(0).toStdString();
    EXPECT_TRUE(changes.at(0).contains(QStringLiteral("'/u01/users02.dbf' SIZE 5M")));
}

TEST_F(TablespaceEditorTest, NewTablespaceChecksItsCellsThenCreates) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), QString(), omDefine);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TABLESPACE - 新規"));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabContents)));
    w->txtName->setText("DATA2");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->grdFile->setCells(3, 1, "5");  // an increment without a file
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("データファイル名を指定して下さい。"));
    EXPECT_EQ(w->grdFile->Col(), 0);
    w->grdFile->setCells(0, 1, "/u01/data2.dbf");
    w->grdFile->setCells(1, 1, "1.5");
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("整数を入力して下さい。"));
    EXPECT_EQ(w->grdFile->Col(), 1);
    EXPECT_TRUE(Changes().isEmpty());

    w->grdFile->setCells(1, 1, "10");
    w->grdFile->setCells(3, 1, "");
    w->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_EQ(
        Changes().at(0),
        QStringLiteral("CREATE TABLESPACE DATA2\nDATAFILE '/u01/data2.dbf' SIZE 10M \nLOGGING\nONLINE"));
    EXPECT_FALSE(w->IsNew());
}

TEST_F(TablespaceEditorTest, ContentsListTheSegmentsWithTheirTypeCodes) {
    ServeContents({{"EMP", "SCOTT", "TABLE", 65536}, {"BIGT", "SCOTT", "TABLE", 1048576000}});
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omCross);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabContents);
    ASSERT_EQ(Listed(w), QStringList({"BIGT", "EMP"}));
    EXPECT_EQ(w->lstObject->topLevelItem(0)->text(3), QStringLiteral("   1,024,000"));
    EXPECT_EQ(w->lstObject->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 45);
}

TEST_F(TablespaceEditorTest, DropPassesRetryWhatDependsOnRowsDroppedLater) {
    struct Case {
        const char* name;
        std::vector<qzo::test::Row> rows;
        std::function<void(qzo::test::ScriptedServer&)> script;
        bool ignoreErrors;
        QStringList statements;
        QStringList left;
        QString message;                 // empty: the run ends with the error
        const char* heldDrop = nullptr;  // a drop the server holds until Esc stops it
    };
    const std::vector<Case> cases = {
        {"Esc during a drop ends the run though errors are passed over",
         {{"DEPT", "SCOTT", "TABLE", 65536}, {"EMP", "SCOTT", "TABLE", 65536}},
         [](qzo::test::ScriptedServer&) {},
         true,
         {"DROP TABLE SCOTT.DEPT"},
         {"DEPT", "EMP"},
         {},
         "DROP TABLE SCOTT.DEPT"},
        {"a table and its index: the index goes with the table",
         {{"EMP", "SCOTT", "TABLE", 65536}, {"EMP_PK", "SCOTT", "INDEX", 65536}},
         [](qzo::test::ScriptedServer& s) {
             s.on("DROP INDEX SCOTT.EMP_PK").fails(1418, "ORA-01418: specified index does not exist");
         },
         true,
         {"DROP TABLE SCOTT.EMP", "DROP INDEX SCOTT.EMP_PK"},
         {},
         "オブジェクトが削除されました。"},
        {"a referenced table goes in the second pass",
         {{"DEPT", "SCOTT", "TABLE", 65536}, {"EMP", "SCOTT", "TABLE", 65536}},
         [](qzo::test::ScriptedServer& s) {
             s.on("DROP TABLE SCOTT.DEPT")
                 .fails(2449, "ORA-02449: unique/primary keys in table referenced by foreign keys")
                 .then()
                 .affects(0);
         },
         true,
         {"DROP TABLE SCOTT.DEPT", "DROP TABLE SCOTT.EMP", "DROP TABLE SCOTT.DEPT"},
         {},
         "オブジェクトが削除されました。"},
        {"a missing table leaves the list",
         {{"GONE", "SCOTT", "TABLE", 65536}},
         [](qzo::test::ScriptedServer& s) {
             s.on("DROP TABLE SCOTT.GONE").fails(942, "ORA-00942: table or view does not exist");
         },
         true,
         {"DROP TABLE SCOTT.GONE"},
         {},
         "オブジェクトが削除されました。"},
        {"a missing table without ignoring errors shows the error",
         {{"GONE", "SCOTT", "TABLE", 65536}},
         [](qzo::test::ScriptedServer& s) {
             s.on("DROP TABLE SCOTT.GONE").fails(942, "ORA-00942: table or view does not exist");
         },
         false,
         {"DROP TABLE SCOTT.GONE"},
         {},
         {}},
        {"another failure stops the run and the row stays",
         {{"DEPT", "SCOTT", "TABLE", 65536}},
         [](qzo::test::ScriptedServer& s) {
             s.on("DROP TABLE SCOTT.DEPT").fails(2449, "ORA-02449: unique/primary keys in table referenced");
         },
         true,
         {"DROP TABLE SCOTT.DEPT"},
         {"DEPT"},
         {}},
        {"a LOB segment has no statement: the count says what was dropped",
         {{"EMP", "SCOTT", "TABLE", 65536}, {"SYS_LOB0001", "SCOTT", "LOBSEGMENT", 65536}},
         [](qzo::test::ScriptedServer&) {},
         false,
         {"DROP TABLE SCOTT.EMP"},
         {},
         "1 個のオブジェクトが削除されました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qzo::test::ScriptedServer local;
        ServeTablespace(local);
        local.on(QString::fromLatin1(kTablespaceContentsQuery))
            .returns({{"SEGMENT_NAME", FieldType::Varchar2},
                      {"OWNER", FieldType::Varchar2},
                      {"SEGMENT_TYPE", FieldType::Varchar2},
                      {"BYTES", FieldType::Number}},
                     c.rows);
        c.script(local);
        FakeDBForm owner;
        G_Option.DelErr = c.ignoreErrors;
        TfrmTBS* w = TfrmTBS::Open(&owner, "USERS", omCross);
        SelectAll(w);
        std::optional<qzo::test::EscWhenHeld> esc;
        if (c.heldDrop)
            esc.emplace(w, local.on(QString::fromLatin1(c.heldDrop)).hold());
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(AnswerChecks(
            mb::IDYES, c.ignoreErrors ? QStringList{"削除時のエラーを無視する"} : QStringList{}));
        if (!c.message.isEmpty())
            responder.answer(mb::IDOK);
        if (c.message.isEmpty()) {
            EXPECT_THROW(w->popDelClick(), qzo::db::DbError);
            if (esc)
                esc->Stopped();
        } else {
            w->popDelClick();
            EXPECT_EQ(responder.messages().last().text, c.message);
        }
        QStringList drops;
        for (const QString& s : local.statements())
            if (s.startsWith(QLatin1String("DROP")))
                drops << s;
        EXPECT_EQ(drops, c.statements);
        EXPECT_EQ(Listed(w), c.left);
        w->close();
        delete w;
    }
}

TEST_F(TablespaceEditorTest, DeleteTakesTheContentsAndCoalesceReloads) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    qzo::test::ScriptedResponder responder;
    QStringList captions;
    responder.answer(mb::IDYES)
        .answerDialog(AnswerChecks(mb::IDYES, {"データファイルも削除する", "CASCADE CONSTRAINTS オプション"},
                                   &captions))
        .answer(mb::IDOK);
    w->actCoalesceExecute();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLESPACE USERS COALESCE"}));
    w->actTBSDeleteExecute();
    ASSERT_EQ(captions.size(), 3);
    EXPECT_EQ(captions.mid(0, 2),
              QStringList({"データファイルも削除する", "CASCADE CONSTRAINTS オプション"}));
    // The question names the tablespace and says that its contents go with it.
    EXPECT_TRUE(captions.at(2).startsWith(QStringLiteral("表領域 USERS を削除しますか？")));
    EXPECT_TRUE(captions.at(2).contains(QStringLiteral("格納されているオブジェクトもすべて削除されます。")));
    EXPECT_EQ(Changes().last(),
              QStringLiteral("DROP TABLESPACE USERS INCLUDING CONTENTS AND DATAFILES CASCADE CONSTRAINTS"));
}

TEST_F(TablespaceEditorTest, ScriptOutputFollowsTheScriptOptions) {
    G_ScriptOption.Storage = false;
    G_ScriptOption.CacheLog = false;
    RegisterTablespaceEditors();
    qzo::app::TScriptRequest request;
    request.objectType = otTablespace;
    request.objectName = QStringLiteral("USERS");
    const QString text = qzo::app::catalog().WindowKindFor(otTablespace).getScript(form.get(), request);
    EXPECT_EQ(text, QStringLiteral(
                        "CREATE TABLESPACE USERS\r\n"
                        "DATAFILE '/u01/users01.dbf' SIZE 100M AUTOEXTEND ON NEXT 1M MAXSIZE UNLIMITED,\r\n"
                        "         '/u01/users02.dbf' SIZE 2M \r\nONLINE\r\nBLOCKSIZE 8K\r\n"
                        "EXTENT MANAGEMENT LOCAL AUTOALLOCATE\r\nSEGMENT SPACE MANAGEMENT AUTO\r\n/\r\n"));
}

TEST_F(TablespaceEditorTest, SourcePageAlwaysRebuildsAndTypingInTheLastRowAddsOne) {
    server.on(QString::fromLatin1(kTablespaceSegmentCountQuery))
        .returns({{"COUNT(*)", FieldType::Number}}, {{0}});
    RegisterTablespaceEditors();
    qzo::app::TOpenRequest request;
    request.objectType = otTablespace;
    request.objectName = QStringLiteral("USERS");
    request.openMode = omSource;
    QWidget* opened = qzo::app::catalog().OpenObject(form.get(), request);
    auto* w = qobject_cast<TfrmTBS*>(opened);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_TRUE(w->NeedsRebuild());
    qzo::test::ScriptedResponder responder;
    // The loaded text as it is changes nothing: no drop of a tablespace and its files.
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(Changes().isEmpty());
    QString edited = w->fraMemo->txtSQL->Text();
    edited.insert(edited.lastIndexOf(QStringLiteral("\n/")), QLatin1Char(' '));
    w->fraMemo->txtSQL->SetText(edited);
    responder.answer(mb::IDYES);
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.at(1), QStringLiteral("DROP TABLESPACE USERS INCLUDING CONTENTS AND DATAFILES"));
    EXPECT_TRUE(changes.at(2).startsWith(QStringLiteral("CREATE TABLESPACE USERS\n")));

    w->pagObject->setCurrentWidget(w->tabDefine);
    ASSERT_EQ(w->grdFile->RowCount(), 4);
    w->grdFile->OnSetEditText(w->grdFile, 0, 3, QStringLiteral("/u01/x.dbf"));
    EXPECT_EQ(w->grdFile->RowCount(), 5);
}

TEST_F(TablespaceEditorTest, KindDecidesTheEnabledControlsAndTheInMemoryPage) {
    form->DBVerEx = 19030000;
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    const int inMemory = w->pagObject->indexOf(w->tabInMemory);
    EXPECT_TRUE(w->pagObject->isTabVisible(inMemory));
    EXPECT_FALSE(w->txtInit->isEnabled());  // locally managed
    w->cmbType->setCurrentIndex(1);
    EXPECT_FALSE(w->pagObject->isTabVisible(inMemory));
    EXPECT_FALSE(w->chkOnline->isEnabled());
    EXPECT_TRUE(w->txtLocalSize->isEnabled());
    EXPECT_TRUE(w->chkReadOnly->isEnabled());  // follows the kind that was loaded
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actCoalesceUpdate());
    // An undo tablespace's extents are always the server's own choice: no
    // uniform size can be typed for it.
    w->cmbType->setCurrentIndex(2);
    EXPECT_FALSE(w->txtLocalSize->isEnabled());
    EXPECT_FALSE(w->cmbLocalSize->isEnabled());
    w->cmbType->setCurrentIndex(0);
    EXPECT_EQ(w->txtLocalSize->isEnabled(), w->cmbExtManagement->currentIndex() == 1);
}

TEST_F(TablespaceEditorTest, ColumnWidthsAreKeptUnderTheLayoutKey) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->grdFile->setColumnWidth(0, 222);
    w->grdFile->setColumnWidth(8, 33);
    w->SaveLayout();
    delete w;
    TfrmTBS* again = TfrmTBS::Open(form.get(), "USERS", omDefine);
    EXPECT_EQ(again->grdFile->columnWidth(0), 222);
    EXPECT_EQ(again->grdFile->columnWidth(8), 33);
    EXPECT_EQ(again->grdFile->columnWidth(1), 60);
}

TEST_F(TablespaceEditorTest, EscStopsTheContentsFillBetweenRows) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    main.main.show();
    QApplication::setActiveWindow(&main.main);
    constexpr int kRows = 5000;
    server.on(QString::fromLatin1(kTablespaceContentsQuery))
        .generates({{"SEGMENT_NAME", FieldType::Varchar2},
                    {"OWNER", FieldType::Varchar2},
                    {"SEGMENT_TYPE", FieldType::Varchar2},
                    {"BYTES", FieldType::Number}},
                   kRows, qzo::test::EscAfterTenRows(w, [](qint64 i) {
                       return qzo::test::Row{QStringLiteral("T%1").arg(i), "SCOTT", "TABLE", 65536};
                   }));
    main.status.clear();
    w->LoadContents();
    EXPECT_LT(w->lstObject->topLevelItemCount(), kRows);
    // The cut list would pass for the whole one: the status bar tells it was stopped.
    EXPECT_EQ(main.status, QStringLiteral("処理を中断しました。"));
}

TEST_F(TablespaceEditorTest, ContentsGoInInTheOrderTheListsOwnSortGives) {
    ServeContents({{"emp", "SCOTT", "TABLE", 65536},
                   {"EMP", "SCOTT", "TABLE", 1048576},
                   {"売上", "HR", "TABLE", 131072},
                   {"Dept", "HR", "INDEX", 65536},
                   {"", "HR", "LOBSEGMENT", 8192},
                   {"ABC_2", "SYS", "ROLLBACK", 10240000},
                   {"abc_10", "SYS", "INDEX", 65536},
                   {"Émile", "HR", "TABLE", 2048}});
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    for (const int sortId : {1, -1, 2, 4, -4}) {
        SCOPED_TRACE(sortId);
        w->lstObject->setSortID(sortId);
        w->LoadContents();
        const QStringList loaded = Listed(w);
        ASSERT_EQ(loaded.size(), 8);
        w->lstObject->Sort();
        EXPECT_EQ(loaded, Listed(w));
    }
    // Each row keeps its kind's code.
    EXPECT_EQ(w->lstObject->findItems("ABC_2", Qt::MatchExactly).value(0)->data(0, Qt::UserRole).toInt(), 70);
}

TEST_F(TablespaceEditorTest, OlderServersHideWhatTheyCannotDo) {
    struct Case {
        int dbVer;
        int kinds;
        bool blockSize, extManagement, logging, type;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle9_1, 3, true, true, true, true},
        {qzo::app::release::kOracle9, 2, true, true, true, true},
        {qzo::app::release::kOracle8_1, 2, false, true, true, true},
        {qzo::app::release::kOracle8, 2, false, false, true, true},
        {qzo::app::release::kOracle7_3, 2, false, false, false, true},
        {qzo::app::release::kOracle7_2, 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        form->DBVer = c.dbVer;
        std::vector<qzo::db::ColumnInfo> columns;
        for (int i = 0; i < 13; ++i)
            columns.push_back({QStringLiteral("C%1").arg(i), FieldType::Varchar2});
        server.on(TablespaceQuery(c.dbVer))
            .returns(columns, {{"PERMANENT", "ONLINE", "LOGGING", "65536", "65536", "1", "505", "50", "0",
                                "0", " ", " ", " "}});
        TfrmTBS* w = TfrmTBS::Open(form.get(), "OLD", omDefine);
        EXPECT_EQ(w->cmbType->count(), c.kinds);
        EXPECT_EQ(!w->txtBlockSize->isHidden(), c.blockSize);
        EXPECT_EQ(!w->cmbSegManagement->isHidden(), c.blockSize);
        EXPECT_EQ(!w->cmbExtManagement->isHidden(), c.extManagement);
        EXPECT_EQ(!w->txtLocalSize->isHidden(), c.extManagement);
        EXPECT_EQ(!w->chkLogging->isHidden(), c.logging);
        EXPECT_EQ(!w->txtMinimum->isHidden(), c.logging);
        EXPECT_EQ(!w->cmbType->isHidden(), c.type);
        delete w;
    }
}

TEST_F(TablespaceEditorTest, UsageBarsStandInTheFilesOwnRows) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->window()->resize(900, 500);
    w->window()->show();
    QApplication::processEvents();
    const QImage shot = w->grdFile->viewport()->grab().toImage();
    auto blueIn = [&](int row) {
        // The grid's header is the view's, so grid row r is model row r - 1.
        const QRect cell = w->grdFile->visualRect(w->grdFile->model()->index(row - 1, 6));
        int blue = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (shot.pixelColor(x * shot.width() / w->grdFile->viewport()->width(),
                                    y * shot.height() / w->grdFile->viewport()->height()) == QColor(Qt::blue))
                    ++blue;
        return blue;
    };
    const int half = blueIn(1), full = blueIn(2);
    EXPECT_GT(half, 0);       // 500 thousandths used
    EXPECT_GT(full, half);    // the full file's bar is longer
    EXPECT_EQ(blueIn(3), 0);  // the empty row for a new file has none
}

TEST_F(TablespaceEditorTest, FileCellsEditFromTheFirstClickWithRealKeys) {
    TfrmTBS* w = TfrmTBS::Open(form.get(), "USERS", omDefine);
    w->window()->resize(900, 500);
    w->window()->show();
    QApplication::setActiveWindow(w->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    // Focus starts elsewhere: the first thing the grid gets is a click.
    w->cmbType->setFocus();
    auto* grid = w->grdFile;
    auto centre = [&](int col, int row) {
        return grid->visualRect(grid->model()->index(row - 1, col)).center();
    };
    // Each key goes where the focus is at that moment, as typing does.
    auto type = [](const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    auto edited = [&](int col, int row) {
        return grid->InplaceEditor() && grid->InplaceEditor()->isVisible() ? grid->InplaceEditor()->text()
                                                                           : grid->Cells(col, row);
    };

    // Typing into a clicked size cell replaces it; Return keeps it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(1, 1));
    type("200");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("200"));

    // F2 on a clicked cell opens its editor on the text as it stands.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(3, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(edited(3, 1), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // A cell that may not change takes nothing, the next editable one does.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(0, 1));
    type("x");
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("/u01/users01.dbf"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre(0, 3));
    type("/u01/new.dbf");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("/u01/new.dbf"));

    // Double-click opens the editor on the cell at once.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre(1, 2));
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_TRUE(grid->InplaceEditor()->isVisible());
}
