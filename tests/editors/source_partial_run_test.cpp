// A stored unit's text of several statements refused midway: the statements
// that ran before the refused one stay done on the server, the user is told
// which ran and which were refused, and the next compile of the text leaves
// out what ran, so a new unit's CREATE is not sent again into the unit it made.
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
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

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

class SourcePartialRun : public ::testing::Test {
protected:
    SourcePartialRun() {
        G_ScriptOption.Owner = 0;
        server.setStrict(true);
        server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        server.on(SourceLiteralQuery("SCOTT", "P2", "PROCEDURE"))
            .returns(kSourceColumns,
                     {{"procedure p2 is\n", 1}, {"begin\n", 2}, {"  null;\n", 3}, {"end p2;", 4}});
        // The unit is made once; a second CREATE finds it there.
        server.onRegex("^CREATE PROCEDURE")
            .affects(0)
            .then()
            .fails(955, "ORA-00955: name is already used by an existing object");
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s.trimmed();
        return out;
    }
    // Compiles with the messages answered in order; the texts of the messages.
    static QStringList CompileAndTell(TfrmSource* w, std::initializer_list<int> answers) {
        qzo::test::ScriptedResponder responder;
        for (const int answer : answers)
            responder.answer(answer);
        w->Compile();
        QStringList told;
        for (const auto& message : responder.messages())
            told << message.text;
        return told;
    }

    qzo::test::OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    FakeDBForm form;
};

TEST_F(SourcePartialRun, WhatRanIsToldAndLeftOutOfTheNextCompile) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", QString(), otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    w->txtName->setText("P2");
    w->fraMemo->txtSQL->SetText(kText);
    server.onRegex("^GRANT EXECUTE")
        .fails(1917, "ORA-01917: user or role 'APP_USER' does not exist")
        .then()
        .affects(0);

    const QStringList told = CompileAndTell(w, {mb::IDOK, mb::IDOK});
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.at(0).contains("ORA-01917")) << told.at(0).toStdString();
    EXPECT_EQ(told.at(1), kNotice);
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), kText);

    // The user was made meanwhile: the same text runs only the grant now, and
    // the window edits the unit it made.
    EXPECT_EQ(CompileAndTell(w, {mb::IDOK}), QStringList{"コンパイルは正常に終了しました。"});
    EXPECT_EQ(Changes(), QStringList({"CREATE PROCEDURE SCOTT.p2 is\r\nbegin\r\n  null;\r\nend p2;",
                                      "GRANT EXECUTE ON SCOTT.P2 TO APP_USER",
                                      "GRANT EXECUTE ON SCOTT.P2 TO APP_USER"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->Modified());
    delete w->parentWidget();
}

}  // namespace
