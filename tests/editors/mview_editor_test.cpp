// The materialized-view editor window: loading, the re-create with its
// question, the ALTER of a schedule change, and the privilege page.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/common/data_page.h"
#include "editors/common/held_grants.h"
#include "editors/mview/mview_editor.h"
#include "editors/mview/mview_source.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/inmemory_sql.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class MViewEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        G_Option.UseLowerName = false;
        G_Option.DateFormat = "yyyy/MM/dd";
        G_Option.TimeFormat = "HH:mm:ss";
        G_Option.TimeOracle = "hh24:mi:ss";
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
             {"REFRESH_METHOD",  "REFRESH_MODE",   "UPDATABLE",   "REFRESH_METHOD2", "QUERY",
              "CLUSTER_NAME",    "PCT_FREE",       "PCT_USED",    "INI_TRANS",       "MAX_TRANS",
              "TABLESPACE_NAME", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS",     "MAX_EXTENTS",
              "PCT_INCREASE",    "LOGGING",        "CACHE",       "COMPRESSION",     "ON_QUERY_COMPUTATION",
              "REWRITE_ENABLED"})
            columns.push_back({n, FieldType::Varchar2});
        OnDefinition("COMPLETE", "DEMAND");
        server.on(kMViewScheduleQuery)
            .returns({{"NEXT_DATE", FieldType::Date}, {"INTERVAL", FieldType::Varchar2}},
                     {{QDateTime(QDate(2030, 1, 1), QTime(10, 0)), "SYSDATE + 1 "}});
        server.on(HeldGrantsQuery(false))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"HR", "SELECT", "YES"}, {"BI", "QUERY REWRITE", "NO"}});
    }
    void TearDown() override { G_Option = saved; }
    // The definition row of SCOTT.SALES_MV with its refresh method and mode.
    void OnDefinition(const char* method, const char* mode) {
        server.on(MViewQuery(qzo::app::release::kOracle19, 19030000))
            .returns(columns, {{method,  mode,    "N",     method,     "SELECT * FROM SALES",
                                nullptr, "10",    nullptr, "1",        "255",
                                "USERS", nullptr, nullptr, "1",        nullptr,
                                nullptr, "YES",   "N",     "DISABLED", "N",
                                "N"}});
    }
    // The script output of SCOTT.SALES_MV.
    QString Script() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmMView::GetScript(form.get(), "SCOTT", "SALES_MV", &buffer);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }

    TqzOption saved = G_Option;
    std::vector<qzo::db::ColumnInfo> columns;  // of the definition query
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

}  // namespace

TEST_F(MViewEditorTest, LoadShowsTheScheduleAsADateThatReadsBack) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MATERIALIZED VIEW - SCOTT.SALES_MV @ ORCL"));
    EXPECT_TRUE(w->rdoDemand->isChecked());
    EXPECT_TRUE(w->txtStartDate->isEnabled());
    EXPECT_EQ(w->txtStartDate->text(), QStringLiteral("2030/01/01 10:00:00"));
    EXPECT_EQ(w->txtNextDate->text(), QStringLiteral("SYSDATE + 1"));
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->NeedsRebuild());
    EXPECT_TRUE(w->actMVRefreshUpdate());

    // A schedule change is an ALTER.
    w->txtNextDate->setText(QStringLiteral("SYSDATE + 2"));
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"ALTER MATERIALIZED VIEW SCOTT.SALES_MV\nREFRESH  ON DEMAND\nSTART WITH "
                           "TO_DATE('2030/01/01 10:00:00', 'yyyy/MM/dd hh24:mi:ss') NEXT SYSDATE + "
                           "2\nDISABLE ON QUERY COMPUTATION"}));
}

// A view made NEVER REFRESH stays so in its script and when it is made again
// for another query; a method and mode chosen since the load make it
// refreshable.
TEST_F(MViewEditorTest, NeverRefreshedViewStaysSoWhenScriptedOrMadeAgain) {
    OnDefinition("NEVER", "NEVER");
    const QString text = Script();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nNEVER REFRESH\r\nAS\r\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("REFRESH COMPLETE"))) << text.toStdString();

    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    w->fraQueryMemo->txtSQL->SetText(QStringLiteral("SELECT * FROM SALES WHERE 1 = 1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->Compile();
    QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.at(0), QStringLiteral("DROP MATERIALIZED VIEW SCOTT.SALES_MV"));
    EXPECT_TRUE(
        changes.at(1).endsWith(QStringLiteral("\nNEVER REFRESH\nAS\nSELECT * FROM SALES WHERE 1 = 1")))
        << changes.at(1).toStdString();

    server.clearLog();
    w->cmbType->setCurrentIndex(1);
    w->rdoDemand->setChecked(true);
    responder.answer(mb::IDYES);
    w->Compile();
    changes = Changes();
    ASSERT_EQ(changes.size(), 4);
    EXPECT_TRUE(changes.at(1).contains(QStringLiteral("\nREFRESH FAST ON DEMAND\n")))
        << changes.at(1).toStdString();
    EXPECT_FALSE(changes.at(1).contains(QStringLiteral("NEVER"))) << changes.at(1).toStdString();
}

TEST_F(MViewEditorTest, ChangedMethodDropsCreatesAndGrantsAgainOnceTheUserAgrees) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    w->cmbType->setCurrentIndex(1);
    EXPECT_TRUE(w->NeedsRebuild());
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());

    responder.answer(mb::IDYES);
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 4);
    EXPECT_EQ(changes.at(0), QStringLiteral("DROP MATERIALIZED VIEW SCOTT.SALES_MV"));
    EXPECT_TRUE(changes.at(1).startsWith(QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.SALES_MV\n")));
    EXPECT_TRUE(changes.at(1).contains(QStringLiteral("\nREFRESH FAST ON DEMAND\n")));
    EXPECT_TRUE(changes.at(1).endsWith(QStringLiteral("\nAS\nSELECT * FROM SALES")));
    EXPECT_EQ(changes.at(2), QStringLiteral("GRANT SELECT ON SCOTT.SALES_MV TO HR WITH GRANT OPTION"));
    EXPECT_EQ(changes.at(3), QStringLiteral("GRANT QUERY REWRITE ON SCOTT.SALES_MV TO BI"));
}

TEST_F(MViewEditorTest, EmptyQueryIsRefusedAndRefreshRunsThePackage) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDYES).answer(mb::IDOK);
    w->fraQueryMemo->txtSQL->SetText(QString());
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("問合せを入力して下さい。"));
    EXPECT_TRUE(Changes().isEmpty());

    w->Reload();  // asks before the edits go
    EXPECT_FALSE(w->Modified());
    w->actMVRefreshExecute();
    EXPECT_EQ(Changes(), QStringList({"BEGIN DBMS_MVIEW.REFRESH('SCOTT.SALES_MV'); END;"}));
    EXPECT_EQ(responder.messages().at(2).text, QStringLiteral("更新しました。"));
}

// The refresh package commits: with work the user has not committed on the
// session it asks first; No sends nothing, Yes refreshes and leaves nothing open.
TEST_F(MViewEditorTest, ARefreshWithOpenWorkAsksFirst) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    form->dbsMain()->StartTransaction();
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->actMVRefreshExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("コミットされていない変更があります。マテリアライズド・ビューのリフレッシュはCOMMITを"
                       "実行するため、その変更も確定されます。続行しますか？"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(form->dbsMain()->InTransaction());

    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actMVRefreshExecute();
    EXPECT_EQ(Changes(), QStringList({"BEGIN DBMS_MVIEW.REFRESH('SCOTT.SALES_MV'); END;"}));
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("更新しました。"));
    EXPECT_FALSE(form->dbsMain()->InTransaction());
}

TEST_F(MViewEditorTest, RefusedCreateMakesTheViewAsLoadedAgainWithItsGrants) {
    // The view leaves the dictionary with its DROP and comes back with a CREATE.
    bool exists = true;
    server.on(kMViewExistsQuery)
        .when([&](const qzo::test::Call&) { return exists; })
        .returns({{"MVIEW_NAME", FieldType::Varchar2}}, {{"SALES_MV"}});
    server.onRegex("^DROP MATERIALIZED VIEW")
        .when([&](const qzo::test::Call&) {
            exists = false;
            return true;
        })
        .affects(0);
    int drops = 0;
    server.onRegex("^DROP MATERIALIZED VIEW")
        .when([&](const qzo::test::Call&) { return ++drops == 1; })
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    server.onRegex("^CREATE MATERIALIZED VIEW")
        .when([&](const qzo::test::Call&) {
            exists = true;
            return true;
        })
        .affects(0);
    server.onFragment("REFRESH FAST").fails(12015, QStringLiteral("ORA-12015: cannot create a fast refresh"));
    qzo::test::ProvideCountingRun();
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    w->cmbType->setCurrentIndex(1);
    qzo::test::ScriptedResponder responder;

    // A refused DROP ends the run: nothing else is sent, nothing is lost.
    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP MATERIALIZED VIEW SCOTT.SALES_MV"}));
    EXPECT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(exists);

    server.clearLog();
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 7);
    const QStringList grants = {QStringLiteral("GRANT SELECT ON SCOTT.SALES_MV TO HR WITH GRANT OPTION"),
                                QStringLiteral("GRANT QUERY REWRITE ON SCOTT.SALES_MV TO BI")};
    EXPECT_EQ(changes.at(0), QStringLiteral("DROP MATERIALIZED VIEW SCOTT.SALES_MV"));
    EXPECT_TRUE(changes.at(1).contains(QStringLiteral("\nREFRESH FAST ON DEMAND\n")));
    EXPECT_EQ(changes.mid(2, 2), grants);
    // The view as it was loaded, and its privileges.
    QString loaded = changes.at(1);
    loaded.replace(QStringLiteral("\nREFRESH FAST ON DEMAND\n"),
                   QStringLiteral("\nREFRESH COMPLETE ON DEMAND\n"));
    EXPECT_EQ(changes.at(4), loaded);
    EXPECT_TRUE(loaded.endsWith(QStringLiteral("\nAS\nSELECT * FROM SALES")));
    EXPECT_EQ(changes.mid(5, 2), grants);
    ASSERT_EQ(responder.messages().size(), 3);
    EXPECT_EQ(responder.messages().at(2).text,
              QStringLiteral("作成できなかったため、変更前の定義でオブジェクトを作成し直しました。\n"
                             "入力した内容はそのまま残っています。"));
    EXPECT_TRUE(exists);
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->cmbType->currentIndex(), 1);
}

TEST_F(MViewEditorTest, CreateRefusedTwiceSaysTheViewIsGoneAndTheNextCreateGrantsAgain) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    w->chkUpdate->setChecked(true);
    // The compile's CREATE and the restore are refused; the next one goes through.
    server.onRegex("^CREATE MATERIALIZED VIEW")
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"))
        .then()
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"))
        .then()
        .affects(0);
    qzo::test::ProvideCountingRun();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(1).text,
              QStringLiteral("オブジェクトは削除されたままです。変更前の定義でも作成し直せませんでした。\n"
                             "入力した内容を新規のオブジェクトとして残します。"
                             "元の権限は次に作成するときに付与します。"));
    // The edit stays for another try, now as a new view.
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->chkUpdate->isChecked());
    EXPECT_TRUE(w->Modified());

    server.clearLog();
    w->Compile();
    const QStringList changes = Changes();
    ASSERT_EQ(changes.size(), 3);
    EXPECT_TRUE(changes.at(0).startsWith(QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.SALES_MV\n")));
    EXPECT_EQ(changes.at(1), QStringLiteral("GRANT SELECT ON SCOTT.SALES_MV TO HR WITH GRANT OPTION"));
    EXPECT_EQ(changes.at(2), QStringLiteral("GRANT QUERY REWRITE ON SCOTT.SALES_MV TO BI"));
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(MViewEditorTest, FailedCreateFromTheSourcePageKeepsTheEditedText) {
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omSource, 0);
    ASSERT_EQ(w->pagObject->currentWidget(), w->tabSource);
    // Left without its closing "/": the grants after it still run on their own.
    const QString edited =
        QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.SALES_MV\nAS\nSELECT * FROM SALEZ;\n");
    w->fraSourceMemo->txtSQL->SetText(edited);
    server.onRegex("^CREATE MATERIALIZED VIEW")
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    qzo::test::ProvideCountingRun();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes().mid(0, 4),
              QStringList({"DROP MATERIALIZED VIEW SCOTT.SALES_MV",
                           "CREATE MATERIALIZED VIEW SCOTT.SALES_MV\nAS\nSELECT * FROM SALEZ",
                           "GRANT SELECT ON SCOTT.SALES_MV TO HR WITH GRANT OPTION",
                           "GRANT QUERY REWRITE ON SCOTT.SALES_MV TO BI"}));
    // Only the question and the notice: no reload of an object that is gone.
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(
        responder.messages().at(1).text.startsWith(QStringLiteral("オブジェクトは削除されたままです。")));
    EXPECT_EQ(w->fraSourceMemo->txtSQL->Text(), edited);
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
}

TEST_F(MViewEditorTest, DictionaryErrorOfTheInMemoryCheckIsToldAndEndsTheCompile) {
    // An existing object: the in-memory frame is loaded on its page; a
    // dictionary error there ends the compile before anything runs, and says
    // why. Esc during that read ends it too, with the status bar's word alone.
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    w->txtNextDate->setText(QStringLiteral("SYSDATE + 2"));
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "ORA-00942");
        std::optional<qzo::test::EscWhenHeld> pressed =
            qzo::test::FailsOrEsc(esc, w, server.on(InMemoryQueryText(TInMemoryQuery::ViewColumns)), 942,
                                  QStringLiteral("ORA-00942: table or view does not exist"));
        main.statusCalls.clear();
        previews.clear();
        qzo::test::ScriptedResponder responder;
        if (!esc)
            responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        if (esc) {
            pressed->Stopped();
            EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
            EXPECT_EQ(main.statusCalls.value(0), QStringLiteral("text:処理を中断しました。"));
        } else {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(responder.messages().at(0).text.startsWith(
                QStringLiteral("インメモリ設定を確認できませんでした。\nORA-00942")))
                << responder.messages().at(0).text.toStdString();
        }
        EXPECT_TRUE(previews.isEmpty());
        EXPECT_TRUE(Changes().isEmpty());
        EXPECT_EQ(w->pagObject->currentWidget(), w->tabInMemory);
        EXPECT_EQ(w->txtNextDate->text(), QStringLiteral("SYSDATE + 2"));
        EXPECT_TRUE(w->updatesEnabled());
    }
}

TEST_F(MViewEditorTest, NewObjectWithoutAQueryIsRefusedFromEveryPage) {
    qzo::test::ScriptedResponder responder;
    // A new object compiled from the storage page, with in-memory changes or
    // without: its query is checked on the definition page before anything runs.
    TfrmMView* n = TfrmMView::Open(form.get(), "SCOTT", "", omDefine, 0);
    n->txtName->setText(QStringLiteral("NEW_MV"));
    for (const bool inMemory : {false, true}) {
        n->pagObject->setCurrentWidget(n->tabStorage);
        ASSERT_EQ(n->pagObject->currentWidget(), n->tabStorage);
        if (inMemory) {
            n->fraInMemory->chkTBLUse->setChecked(true);
            ASSERT_TRUE(n->fraInMemory->IsChange());
        }
        responder.answer(mb::IDOK);
        EXPECT_THROW(n->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("問合せを入力して下さい。")) << inMemory;
        EXPECT_EQ(n->pagObject->currentWidget(), n->tabDefine);
        EXPECT_TRUE(Changes().isEmpty());
    }

    n->fraQueryMemo->txtSQL->SetText(QStringLiteral("SELECT * FROM SALES"));
    n->Compile();
    ASSERT_EQ(Changes().size(), 1);
    EXPECT_TRUE(Changes().at(0).startsWith(QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.NEW_MV\n")));
    EXPECT_TRUE(Changes().at(0).endsWith(QStringLiteral("\nAS\nSELECT * FROM SALES")));
    EXPECT_EQ(responder.messages().size(), 2);
}

TEST_F(MViewEditorTest, DataPageAsksForABindValueThenRuns) {
    server.on(kMViewColumnQuery)
        .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2}},
                 {{"AMOUNT", "NUMBER"}, {"REGION", "VARCHAR2"}});
    server.onFragment("FROM \"SCOTT\".\"SALES_MV\"").returns({{"AMOUNT", FieldType::Number}}, {{5}});
    TfrmMView* w = TfrmMView::Open(form.get(), "SCOTT", "SALES_MV", omDefine, 0);
    TDataPage* page = w->dataPage;
    ASSERT_EQ(page->grdWhere->RowCount(), 3);
    EXPECT_EQ(page->grdWhere->Cells(0, 2), QStringLiteral("REGION"));
    page->cmbWhere->setEditText(QStringLiteral("AMOUNT > :X"));
    page->FCanOpenData = true;
    w->pagObject->setCurrentWidget(w->tabData);
    // The statement needs a value first: nothing ran, the grid asks for it.
    EXPECT_FALSE(server.lastStatement(QStringLiteral("\"SALES_MV\"")).has_value());
    ASSERT_TRUE(page->grdParam->isVisibleTo(w));
    EXPECT_EQ(page->grdParam->Cells(0, 1), QStringLiteral("X"));
    EXPECT_FALSE(w->actDeleteUpdate());

    page->grdParam->setCells(1, 1, QStringLiteral("100"));
    w->Reload();
    const auto run = server.lastStatement(QStringLiteral("\"SALES_MV\""));
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->sql,
              QStringLiteral("SELECT \"AMOUNT\", \"REGION\" FROM \"SCOTT\".\"SALES_MV\" WHERE AMOUNT > :X"));
    EXPECT_EQ(run->bind(QStringLiteral("X")), qzo::db::Value(QStringLiteral("100")));
}

TEST_F(MViewEditorTest, ScriptOutputWritesTheCreateStatement) {
    const QString text = Script();
    EXPECT_TRUE(text.startsWith(QStringLiteral("CREATE MATERIALIZED VIEW SCOTT.SALES_MV\r\n")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("\r\nREFRESH COMPLETE ON DEMAND\r\nSTART WITH TO_DATE('2030/01/01 "
                                     "10:00:00', 'yyyy/MM/dd hh24:mi:ss') NEXT SYSDATE + 1 \r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nAS\r\nSELECT * FROM SALES\r\n/\r\n")));
}
