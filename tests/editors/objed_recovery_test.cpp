// The recovery copy of an object editor's text after the editor is loaded
// again: a clean compile and a revert leave nothing unsaved, and the copy goes
// at once, so a kill right after them does not offer the text as lost; a
// compile the server refused keeps the copy of the text still unsaved.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "editors/trigger/trigger_editor.h"
#include "editors/trigger/trigger_source.h"
#include "editors/view/view_editor.h"
#include "editors/view/view_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/dialogs.h"
#include "recovery/recovery_service.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/recovery_folder.h"
#include "support/scripted_server.h"
#include "trigger_dictionary.h"
#include "view_dictionary.h"

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::controls::TqzMemo;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

bool BindIs(const qzo::test::Call& call, const char* name, const QString& value) {
    for (const qzo::db::Bind& b : call.binds)
        if (b.name == QLatin1String(name))
            return !b.values.empty() && b.values.front() == qzo::db::Value(value);
    return false;
}

// SCOTT.EMP_V, a view, and SCOTT.EMP_T, a trigger on SCOTT.EMP, on the
// scripted server; the recovery copies in a folder of the test's own.
class ObjectEditorRecovery : public ::testing::Test {
protected:
    ObjectEditorRecovery() {
        G_Option.UseLowerName = false;
        G_Option.ShowColumnSource = false;
        G_ScriptOption.Owner = 0;
        catalog().Provide<SvcShowDDL>([](const TDDLScript&, const QString&, const QString&) { return true; });
        qzo::test::ProvideCountingRun();
        view_test::OnByteSemantics(server);
        server.on(ViewColumnQuery(qzo::app::release::kOracle19))
            .when([](const qzo::test::Call& call) {
                return BindIs(call, "TABLENAME", "EMP_V") && BindIs(call, "OWNER", "SCOTT");
            })
            .returns(view_test::ViewColumnInfo(),
                     {{"EMPNO", "NUMBER", " ", 22, 4, 0, "1", nullptr, nullptr, 0, nullptr, "NO"}});
        server.on(kViewCommentQuery).returns({{"COMMENTS", FieldType::Varchar2}}, {{nullptr}});
        server.on(ViewTextLiteralQuery("SCOTT", "EMP_V"))
            .returns({{"TEXT", FieldType::Varchar2}}, {{"SELECT EMPNO\nFROM EMP"}});
        trigger_test::OnTrigger(
            server, {{{"SCOTT", "EMP_T", "BEFORE EACH ROW", "INSERT", "SCOTT", "EMP",
                       "REFERENCING NEW AS NEW OLD AS OLD", nullptr, "ENABLED",
                       "EMP_T BEFORE INSERT ON EMP FOR EACH ROW", "BEGIN\n  NULL;\nEND;", "PL/SQL     "}}});
        trigger_test::OnOrdering(server);
        trigger_test::OnTriggerColumns(server, {});
        server.on(kTriggerErrorQuery)
            .returns({{"SEQUENCE", FieldType::Number},
                      {"LINE", FieldType::Number},
                      {"POSITION", FieldType::Number},
                      {"TEXT", FieldType::Varchar2}},
                     {});
    }
    ~ObjectEditorRecovery() override { qzo::recovery::TRecovery::instance().Flush(); }

    QStringList Copies() const {
        qzo::recovery::TRecovery::instance().Flush();
        return QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files);
    }
    // Types text into the editor and has its copy written.
    void TypeAndKeep(TfrmObjectEditor* w, TqzMemo* memo, const QString& text) {
        memo->SetText(text);
        qzo::recovery::TRecovery::instance().WriteAllNow();
        ASSERT_TRUE(w->Modified());
        ASSERT_EQ(Copies().size(), 1) << "the edit has its copy";
    }

    qzo::test::OptionGuard options;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const qzo::test::RecoveryFolder storeHere{folder};
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    FakeDBForm form;
};

// An editor, the memo whose text is kept, a text the server refuses and one
// it takes, each for the page the memo is on.
struct TEditorCase {
    const char* name;
    std::function<TfrmObjectEditor*(FakeDBForm*)> open;
    std::function<TqzMemo*(TfrmObjectEditor*)> memo;
    const char* refusedStatement;  // a regular expression
    QString refused;
    QString taken;
};

std::vector<TEditorCase> Editors() {
    return {
        {"view source page", [](FakeDBForm* f) { return TfrmView::Open(f, "SCOTT", "EMP_V", omSource, 0); },
         [](TfrmObjectEditor* w) { return static_cast<TfrmView*>(w)->fraMemo->txtSQL; }, "FROM EMPX",
         "CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO\nFROM EMPX",
         "CREATE OR REPLACE VIEW SCOTT.EMP_V AS\nSELECT EMPNO, 1 ONE\nFROM EMP"},
        {"trigger body",
         [](FakeDBForm* f) { return TfrmTrigger::Open(f, "SCOTT", "EMP_T", omDefine, "EMP"); },
         [](TfrmObjectEditor* w) { return static_cast<TfrmTrigger*>(w)->fraBodyMemo->txtSQL; }, "x := 1",
         "BEGIN\n  x := 1;\nEND;", "BEGIN\n  NULL; -- kept\nEND;"},
    };
}

TEST_F(ObjectEditorRecovery, ACleanCompileTakesTheCopyAwayAtOnceARefusedOneKeepsIt) {
    for (const TEditorCase& c : Editors()) {
        SCOPED_TRACE(c.name);
        TfrmObjectEditor* w = c.open(&form);
        ASSERT_NE(w, nullptr);
        TqzMemo* memo = c.memo(w);
        TypeAndKeep(w, memo, c.refused);
        {
            server.onRegex(c.refusedStatement).fails(942, "ORA-00942: table or view does not exist");
            qzo::test::ScriptedResponder responder;
            responder.allowUnused();
            for (int i = 0; i < 3; ++i)
                responder.answer(mb::IDOK);
            w->Compile();
        }
        EXPECT_TRUE(w->Modified());
        EXPECT_EQ(memo->Text(), c.refused);
        EXPECT_EQ(Copies().size(), 1) << "the refused text is still unsaved, yet its copy went";

        TypeAndKeep(w, memo, c.taken);
        server.onRegex("^CREATE OR REPLACE").affects(0);
        {
            qzo::test::ScriptedResponder responder;
            responder.allowUnused();
            responder.answer(mb::IDOK);
            w->Compile();
        }
        EXPECT_FALSE(w->Modified());
        EXPECT_TRUE(Copies().isEmpty()) << "nothing is unsaved, yet its copy stays";
        delete w->parentWidget();
        Copies();
    }
}

TEST_F(ObjectEditorRecovery, ARevertTakesTheCopyAwayAtOnce) {
    for (const TEditorCase& c : Editors()) {
        SCOPED_TRACE(c.name);
        TfrmObjectEditor* w = c.open(&form);
        ASSERT_NE(w, nullptr);
        TypeAndKeep(w, c.memo(w), c.taken);
        {
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDYES);
            w->Reload();
        }
        EXPECT_FALSE(w->Modified());
        EXPECT_TRUE(Copies().isEmpty()) << "the text went back to the stored one, yet its copy stays";
        delete w->parentWidget();
        Copies();
    }
}

}  // namespace
