// A new unit's text compiled again after the compile that made the unit: one
// of several statements refused midway leaves what ran before it done on the
// server, the user is told which ran and which were refused, and the next
// compile leaves out what ran, so the unit's CREATE is not sent again into the
// unit it made; a new package's text holding its body too stays in the editor,
// each plain CREATE become CREATE OR REPLACE as a loaded unit's text has it.
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/dialogs.h"
#include "source_columns.h"
#include "source_compile_tell.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::test::kErrorColumns;
using qzo::test::kSourceColumns;
namespace mb = qzo::platform::mb;

namespace {

// A new procedure's text that grants its use after it.
const QString kText = QStringLiteral(
    "CREATE PROCEDURE SCOTT.p2 is\nbegin\n  null;\nend p2;\n/\nGRANT EXECUTE ON SCOTT.P2 TO APP_USER\n/");
const QString kNotice =
    QStringLiteral("次の文は実行され、サーバーに反映されています。次の作成では送りません。\n"
                   "  CREATE PROCEDURE SCOTT.p2 is begin null; end p2;\n\n"
                   "次の文はエラーになりました。\n"
                   "  GRANT EXECUTE ON SCOTT.P2 TO APP_USER\n\n"
                   "入力した内容はそのまま残っています。");

class SourceRecompile : public ::testing::Test {
protected:
    SourceRecompile() {
        G_ScriptOption.Owner = 0;
        server.setStrict(true);
        server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        server.on(SourceLiteralQuery("SCOTT", "P2", "PROCEDURE"))
            .returns(kSourceColumns,
                     {{"procedure p2 is\n", 1}, {"begin\n", 2}, {"  null;\n", 3}, {"end p2;", 4}});
        server.on(SourceLiteralQuery("SCOTT", "PK", "PACKAGE"))
            .returns(kSourceColumns, {{"package pk is\n", 1}, {"  procedure run;\n", 2}, {"end pk;", 3}});
        // A unit is made once; a plain CREATE finds it there the next time.
        for (const char* head : {"^CREATE PROCEDURE", "CREATE package body", "CREATE package pk"})
            server.onRegex(head).affects(0).then().fails(
                955, "ORA-00955: name is already used by an existing object");
        server.onRegex("CREATE OR REPLACE").affects(0);
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s.trimmed();
        return out;
    }

    qzo::test::OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    FakeDBForm form;
};

TEST_F(SourceRecompile, ARefusedStatementsPredecessorsAreToldAndLeftOutOfTheNextCompile) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", QString(), otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    w->txtName->setText("P2");
    w->fraMemo->txtSQL->SetText(kText);
    server.onRegex("^GRANT EXECUTE")
        .fails(1917, "ORA-01917: user or role 'APP_USER' does not exist")
        .then()
        .affects(0);

    const QStringList told = source_test::CompileAndTell(w, {mb::IDOK, mb::IDOK});
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.at(0).contains("ORA-01917")) << told.at(0).toStdString();
    EXPECT_EQ(told.at(1), kNotice);
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), kText);

    // The user was made meanwhile: the same text runs only the grant now, and
    // the window edits the unit it made.
    EXPECT_EQ(source_test::CompileAndTell(w, {mb::IDOK}), QStringList{"コンパイルは正常に終了しました。"});
    EXPECT_EQ(Changes(), QStringList({"CREATE PROCEDURE SCOTT.p2 is\r\nbegin\r\n  null;\r\nend p2;",
                                      "GRANT EXECUTE ON SCOTT.P2 TO APP_USER",
                                      "GRANT EXECUTE ON SCOTT.P2 TO APP_USER"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->Modified());
    delete w->parentWidget();
}

TEST_F(SourceRecompile, ANewPackagesTextMakesBothHalvesAgain) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", QString(), otPackage, omSource);
    ASSERT_NE(w, nullptr);
    w->txtName->setText("PK");
    const QStringList typed = {"-- the package",
                               "CREATE package pk is",
                               "  procedure run;",
                               "end pk;",
                               "/",
                               "CREATE package body pk is",
                               "  procedure run is begin null; end;",
                               "end pk;",
                               "/"};
    w->fraMemo->txtSQL->SetText(typed.join('\n'));
    for (int compile = 0; compile < 2; ++compile) {
        SCOPED_TRACE(compile);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text, "コンパイルは正常に終了しました。");
        EXPECT_FALSE(w->IsNew());
        QStringList replacing = typed;
        replacing[1] = "CREATE OR REPLACE package pk is";
        replacing[5] = "CREATE OR REPLACE package body pk is";
        EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n'), replacing);
    }
    // Each statement by its CREATE line (the package's has a comment above it).
    QStringList heads;
    for (const QString& statement : Changes())
        heads << statement.split(QStringLiteral("\r\n")).filter(QRegularExpression("^CREATE")).value(0);
    EXPECT_EQ(heads,
              QStringList({"CREATE package pk is", "CREATE package body pk is",
                           "CREATE OR REPLACE package pk is", "CREATE OR REPLACE package body pk is"}));
    delete w->parentWidget();
}

}  // namespace
