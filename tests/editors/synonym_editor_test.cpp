// The synonym editor: its statements, the PUBLIC box, the compile that always
// drops and creates, the target's editor, the preset from the object list and
// the script output.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "editors/common/editor_kit.h"
#include "editors/editors_registration.h"
#include "editors/synonym/synonym_editor.h"
#include "editors/synonym/synonym_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

using qzo::test::OptionGuard;

}  // namespace

TEST(SynonymSource, QueriesStatementsAndTypes) {
    EXPECT_EQ(
        SynonymLoadQuery(false, 112000, "HR", "X"),
        "SELECT TABLE_OWNER, TABLE_NAME, DB_LINK FROM ALL_SYNONYMS WHERE OWNER = :AOWNER AND SYNONYM_NAME = "
        ":ANAME");
    // From 12.1 on the names stand in the text, a quote doubled.
    EXPECT_EQ(
        SynonymLoadQuery(true, qzo::app::release::kOracle12_1, "HR", "O'S"),
        "SELECT TABLE_OWNER, TABLE_NAME, DB_LINK FROM DBA_SYNONYMS WHERE OWNER = 'HR' AND SYNONYM_NAME = "
        "'O''S'");
    EXPECT_FALSE(SynonymTypeItems(73000).contains("TYPE"));
    EXPECT_EQ(SynonymTypeItems(qzo::app::release::kOracle8),
              QStringList({"TABLE", "VIEW", "MATERIALIZED VIEW", "PROCEDURE", "FUNCTION", "PACKAGE", "TYPE",
                           "SEQUENCE", "SYNONYM"}));

    struct Case {
        const char* what;
        TSynonymCreate s;
        QString text;
    };
    const std::vector<Case> cases = {
        {"private",
         {false, false, "HR.", "EMP", "SCOTT.", "EMP", ""},
         "CREATE SYNONYM HR.EMP\n FOR SCOTT.EMP"},
        {"public replaced",
         {true, true, "PUBLIC.", "EMP", "SCOTT.", "EMP", ""},
         "CREATE OR REPLACE PUBLIC SYNONYM EMP\n FOR SCOTT.EMP"},
        {"private replaced",
         {false, true, "HR.", "EMP", "SCOTT.", "EMP", ""},
         "CREATE OR REPLACE SYNONYM HR.EMP\n FOR SCOTT.EMP"},
        // A dotted link name is the link's whole name: quoted it would name none.
        {"over a link",
         {false, false, "HR.", "emp", "", "EMP", "REMOTE.EXAMPLE.COM"},
         "CREATE SYNONYM HR.\"emp\"\n FOR EMP@REMOTE.EXAMPLE.COM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SynonymCreateSource(c.s), QStringList({c.text, "/"})) << c.what;
    // The schema text decides the DROP.
    EXPECT_EQ(SynonymDropStatement("PUBLIC", "EMP"), "DROP PUBLIC SYNONYM EMP");
    EXPECT_EQ(SynonymDropStatement("HR", "EMP"), "DROP SYNONYM HR.EMP");
}

namespace {

class SynonymEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProvidePipeline();
        form = std::make_unique<FakeDBForm>();
        Serve("SCOTT", "EMP", {"SCOTT", "EMP", nullptr});
        Serve("PUBLIC", "EMP", {"SCOTT", "EMP", nullptr});
        Serve("SCOTT", "REMOTE_EMP", {"HR", "EMP", "LONDON"});
        server.on(SynonymTargetTypeQuery()).returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {{"TABLE"}});
    }
    // The preview records the statements and the run counts the failures.
    void ProvidePipeline() {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
    }
    void Serve(const QString& schema, const QString& name, const qzo::test::Row& row) {
        server.on(SynonymLoadQuery(false, form->DBVer, schema, name))
            .returns({{"TABLE_OWNER", FieldType::Varchar2},
                      {"TABLE_NAME", FieldType::Varchar2},
                      {"DB_LINK", FieldType::Varchar2}},
                     {row});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

}  // namespace

TEST_F(SynonymEditorTest, ExistingSynonymIsReplacedInPlaceAndARefusedReplaceKeepsIt) {
    TfrmSynonym* w = TfrmSynonym::Open(form.get(), "SCOTT", "EMP", omDefine);
    EXPECT_EQ(w->windowTitle(), "SYNONYM - SCOTT.EMP @ ORCL");
    EXPECT_EQ(w->cmbTableOwner->Text(), "SCOTT");
    EXPECT_EQ(w->cmbType->Text(), "TABLE");
    EXPECT_FALSE(w->chkPublic->isEnabled());
    EXPECT_FALSE(w->Modified());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE SYNONYM SCOTT.EMP\n FOR SCOTT.EMP"}));

    // Refused, the replace leaves the old synonym as it was: no DROP ever runs.
    server.clearLog();
    server.onRegex("^CREATE OR REPLACE SYNONYM").fails(1031, "ORA-01031: insufficient privileges");
    w->cmbTableName->setText("EMPX");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE SYNONYM SCOTT.EMP\n FOR SCOTT.EMPX"}));
    EXPECT_EQ(w->cmbTableName->Text(), "EMPX");
    EXPECT_FALSE(w->IsNew());
    EXPECT_TRUE(w->Modified());

    // The source page sends an edited text as it stands, the public
    // synonym's too; the loaded text as it is changes nothing.
    TfrmSynonym* p = TfrmSynonym::Open(form.get(), "PUBLIC", "EMP", omSource);
    EXPECT_EQ(p->fraMemo->txtSQL->Text(), "CREATE OR REPLACE PUBLIC SYNONYM EMP\n FOR SCOTT.EMP\n/");
    server.clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        p->Compile();
        EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    }
    EXPECT_TRUE(Changes().isEmpty());
    p->fraMemo->txtSQL->SetText("CREATE OR REPLACE PUBLIC SYNONYM EMP\n FOR HR.EMP\n/");
    p->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE PUBLIC SYNONYM EMP\n FOR HR.EMP"}));
}

TEST_F(SynonymEditorTest, PublicBoxSetsAndResetsTheSchemaAndTheTargetIsRequired) {
    TfrmSynonym* w = TfrmSynonym::Open(form.get(), "HR", QString(), omDefine);
    EXPECT_EQ(w->windowTitle(), "SYNONYM - 新規");
    w->chkPublic->click();
    EXPECT_EQ(w->cmbSchema->Text(), "PUBLIC");
    EXPECT_FALSE(w->cmbSchema->isEnabled());
    w->chkPublic->click();
    // The logon user, not the schema the window was opened with.
    EXPECT_EQ(w->cmbSchema->Text(), "SCOTT");
    EXPECT_TRUE(w->cmbSchema->isEnabled());

    w->chkPublic->click();
    w->txtName->setText("EMP");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "オブジェクト名を入力して下さい。");
    EXPECT_TRUE(previews.isEmpty());

    w->cmbTableOwner->setText("SCOTT");
    w->cmbTableName->setText("EMP");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE PUBLIC SYNONYM EMP\n FOR SCOTT.EMP"}));
    EXPECT_EQ(w->windowTitle(), "SYNONYM - PUBLIC.EMP @ ORCL");

    // Its delete drops the PUBLIC synonym.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    server.clearLog();
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP PUBLIC SYNONYM EMP"}));
}

TEST_F(SynonymEditorTest, TargetBehindALinkHasNoTypeAndCannotBeOpened) {
    server.on(SynonymTargetTypeQuery()).returns({{"OBJECT_TYPE", FieldType::Varchar2}}, {});
    TfrmSynonym* w = TfrmSynonym::Open(form.get(), "SCOTT", "REMOTE_EMP", omDefine);
    EXPECT_EQ(w->cmbDBLink->Text(), "LONDON");
    EXPECT_EQ(w->cmbType->Text(), "");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->actOpenExecute();
    EXPECT_EQ(responder.messages().at(0).text,
              "データベースリンクを使用したシノニムについては、\r\n参照オブジェクトを開くことは出来ません。");
}

TEST_F(SynonymEditorTest, ScriptFollowsTheReferenceSchemaRuleAndPublicIsWrittenAsSuch) {
    auto script = [this](const QString& schema, const QString& name) {
        return ScriptInMemory(
            [&](QIODevice* stream) { TfrmSynonym::GetScript(form.get(), schema, name, stream); });
    };
    G_ScriptOption.Owner = 2;  // no owner where it is the reference schema
    EXPECT_EQ(script("SCOTT", "EMP"), "CREATE SYNONYM EMP\r\n FOR EMP\r\n/\r\n");
    G_ScriptOption.Owner = 0;
    EXPECT_TRUE(script("PUBLIC", "EMP").startsWith("CREATE PUBLIC SYNONYM EMP\r\n FOR SCOTT.EMP"));
    EXPECT_THROW(script("SCOTT", "GONE"), qzo::platform::EAbort);
}

TEST_F(SynonymEditorTest, TheObjectListsCreateSynonymPresetsTheTarget) {
    RegisterEditors();
    ProvidePipeline();
    Serve("SCOTT", "DEPT", {"HR", "DEPT", nullptr});  // the reload after the compile
    QWidget* opened =
        qzo::app::catalog().Get<qzo::app::SvcNewSynonymFor>()(form.get(), "SCOTT", "HR", "DEPT", "TABLE");
    auto* w = qobject_cast<TfrmSynonym*>(opened);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->txtName->text(), "DEPT");
    EXPECT_EQ(w->cmbTableOwner->Text(), "HR");
    EXPECT_EQ(w->cmbType->Text(), "TABLE");
    EXPECT_TRUE(w->Modified());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE SYNONYM SCOTT.DEPT\n FOR HR.DEPT"}));
}
