// A new package's text holding its body too stays in the editor after the
// compile that made both halves, and is a text that makes them again: each
// plain CREATE becomes CREATE OR REPLACE, as the text of a loaded unit is,
// since compiled again a plain CREATE of a unit that exists is refused.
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

using namespace qzo::app;
using namespace qzo::editors;
using qzo::test::kErrorColumns;
using qzo::test::kSourceColumns;
namespace mb = qzo::platform::mb;

namespace {

class SourceNewPackage : public ::testing::Test {
protected:
    SourceNewPackage() {
        G_ScriptOption.Owner = 0;
        server.setStrict(true);
        server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        server.on(SourceLiteralQuery("SCOTT", "PK", "PACKAGE"))
            .returns(kSourceColumns, {{"package pk is\n", 1}, {"  procedure run;\n", 2}, {"end pk;", 3}});
        // A unit is made once; a plain CREATE finds it there the next time.
        for (const char* head : {"CREATE package body", "CREATE package pk"})
            server.onRegex(head).affects(0).then().fails(
                955, "ORA-00955: name is already used by an existing object");
        server.onRegex("CREATE OR REPLACE").affects(0);
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                for (const QString& line : s.split(QStringLiteral("\r\n")))
                    if (line.startsWith(QLatin1String("CREATE"))) {
                        out << line;
                        break;
                    }
        return out;
    }

    qzo::test::OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    FakeDBForm form;
};

TEST_F(SourceNewPackage, ItsTextMakesBothHalvesAgainOnTheNextCompile) {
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
    EXPECT_EQ(Changes(),
              QStringList({"CREATE package pk is", "CREATE package body pk is",
                           "CREATE OR REPLACE package pk is", "CREATE OR REPLACE package body pk is"}));
    delete w->parentWidget();
}

}  // namespace
