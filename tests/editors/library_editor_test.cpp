// The library editor: its query by server version, CREATE and CREATE OR
// REPLACE, the file check, the pages of a new and an existing library, the
// privilege page's EXECUTE column, delete and the script output.
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/ddl/grant_frame.h"
#include "editors/editors_registration.h"
#include "editors/misc/library_editor.h"
#include "editors/misc/library_source.h"
#include "misc_editor_fixture.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"

#include <QTabWidget>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

TEST(LibrarySource, StatementsAndQueries) {
    // The flag selects between CREATE and CREATE OR REPLACE, and the schema prefix comes with its
    // dot. A name in lower case is quoted to keep its case, and a quote in the path is doubled.
    EXPECT_EQ(LibraryCreateSource(true, "APP.", "MYLIB", "C:\\lib\\ext.dll"),
              QStringList({"CREATE LIBRARY APP.MYLIB", "AS 'C:\\lib\\ext.dll'", "/"}));
    EXPECT_EQ(LibraryCreateSource(false, "", "mylib", "/opt/o'brien/ext.so"),
              QStringList({"CREATE OR REPLACE LIBRARY \"mylib\"", "AS '/opt/o''brien/ext.so'", "/"}));
    // The version decides how owner and name reach the query. With binds the text is the same for
    // every library. From kOracle12_1 on they are written as literals, so a quote in a name must
    // be doubled.
    EXPECT_TRUE(LibraryLoadQueryBinds(qzo::app::release::kOracle12));
    EXPECT_EQ(LibraryLoadQuery(qzo::app::release::kOracle12, "APP", "X"),
              "SELECT FILE_SPEC FROM ALL_LIBRARIES WHERE OWNER = :OWNER AND LIBRARY_NAME = :NAME");
    EXPECT_FALSE(LibraryLoadQueryBinds(qzo::app::release::kOracle12_1));
    EXPECT_EQ(LibraryLoadQuery(qzo::app::release::kOracle12_1, "APP", "O'LIB"),
              "SELECT FILE_SPEC FROM ALL_LIBRARIES WHERE OWNER = 'APP' AND LIBRARY_NAME = 'O''LIB'");
}

namespace {

class LibraryEditorTest : public qzo::test::MiscEditorTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because Serve reads the version from the form created
        // there.
        MiscEditorTest::SetUp();
        Serve("APP", "MYLIB", "C:\\lib\\ext.dll");
        Serve("APP", "mylib", "/opt/ext.so");
    }
    // The answer is registered under the full query text. With the form's own version that text
    // contains owner and name, so MYLIB and mylib each get their own file.
    void Serve(const QString& schema, const QString& name, const QString& file) {
        server.on(LibraryLoadQuery(form->DBVer, schema, name))
            .returns({{"FILE_SPEC", FieldType::Varchar2}}, {{file}});
    }
    static bool Shown(TfrmLibrary* w, QWidget* page) {
        return w->pagObject->isTabVisible(w->pagObject->indexOf(page));
    }
};

}  // namespace

TEST_F(LibraryEditorTest, NewLibraryIsCreatedThenReplacedNeverDropped) {
    // The privilege page is asked for, but a library that does not exist yet has no privileges to
    // show, so the definition page comes up instead.
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "APP", QString(), omGrant);
    EXPECT_EQ(w->windowTitle(), "LIBRARY - 新規");
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    EXPECT_FALSE(Shown(w, w->tabSource));
    EXPECT_FALSE(Shown(w, w->tabGrant));

    w->txtName->setText("MYLIB");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "外部ファイル名を入力して下さい。");
    EXPECT_TRUE(previews.isEmpty());

    w->txtFileName->setText("C:\\lib\\ext.dll");
    // After a successful run the same window stands for an existing library: the title carries its
    // name, the hidden pages appear, and the next compile writes CREATE OR REPLACE.
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE LIBRARY APP.MYLIB\nAS 'C:\\lib\\ext.dll'"}));
    EXPECT_EQ(w->windowTitle(), "LIBRARY - APP.MYLIB @ ORCL");
    EXPECT_TRUE(Shown(w, w->tabSource));
    EXPECT_TRUE(Shown(w, w->tabGrant));

    // The log is emptied so that Changes() below returns the statement of the second compile
    // alone.
    server.clearLog();
    w->txtFileName->setText("C:\\lib\\ext2.dll");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE LIBRARY APP.MYLIB\nAS 'C:\\lib\\ext2.dll'"}));
}

TEST_F(LibraryEditorTest, EmptySchemaWritesNoPrefixAndIsNotRefused) {
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "", QString(), omDefine);
    // The set-up covers just the APP schema, so the load query for an empty owner needs an answer
    // of its own.
    Serve("", "EXTLIB", "x.so");
    w->txtName->setText("EXTLIB");
    w->txtFileName->setText("x.so");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE LIBRARY EXTLIB\nAS 'x.so'"}));
}

TEST_F(LibraryEditorTest, LowerCaseNameIsKeptAndQuotedAndTheLiteralQueryReadsIt) {
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "APP", "mylib", omSource);
    EXPECT_EQ(server.lastStatement("ALL_LIBRARIES")->sql,
              "SELECT FILE_SPEC FROM ALL_LIBRARIES WHERE OWNER = 'APP' AND LIBRARY_NAME = 'mylib'");
    EXPECT_EQ(w->txtName->text(), "mylib");
    // The shown source is put together from the file read by the query, in the replace form and
    // with the closing slash.
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), "CREATE OR REPLACE LIBRARY APP.\"mylib\"\nAS '/opt/ext.so'\n/");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP LIBRARY APP.\"mylib\""}));
}

TEST_F(LibraryEditorTest, BeforeTwelveOneTheOwnerAndNameAreBound) {
    // The version must be changed before the window opens, as it decides which form of the load
    // query is sent.
    form->DBVer = 112000;
    // In this version owner and name are not part of the text, so empty ones serve to build it.
    // The condition below checks the bound values instead, and the file name arrives only if both
    // are right.
    server.on(LibraryLoadQuery(112000, "", ""))
        .when([](const qzo::test::Call& c) {
            return qzo::test::BoundText(c, "OWNER") == "APP" && qzo::test::BoundText(c, "NAME") == "MYLIB";
        })
        .returns({{"FILE_SPEC", FieldType::Varchar2}}, {{"old.dll"}});
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "APP", "MYLIB", omDefine);
    EXPECT_EQ(w->txtFileName->text(), "old.dll");
}

TEST_F(LibraryEditorTest, PrivilegePageOffersExecute) {
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "APP", "MYLIB", omDefine);
    // The privilege page is brought to the front before its query is looked for in the log.
    w->pagObject->setCurrentWidget(w->tabGrant);
    EXPECT_EQ(w->fraGrant->PrivilegeCount(), 1);
    const auto grants = server.lastStatement("TAB_PRIVS");
    ASSERT_TRUE(grants.has_value());
    EXPECT_EQ(grants->bind("OWNER").toString(), "APP");
    EXPECT_EQ(grants->bind("NAME").toString(), "MYLIB");
}

TEST_F(LibraryEditorTest, CatalogOpensAndScriptsTheFourKinds) {
    // This adds the editors to the shared catalog. The snapshot in the base fixture takes them out
    // again after the test.
    RegisterEditors();
    qzo::app::TOpenRequest r;
    r.objectType = otLibrary;
    r.schema = "APP";
    r.objectName = "MYLIB";
    QWidget* opened = qzo::app::catalog().OpenObject(form.get(), r);
    // qobject_cast gives null for a window of another class, so this checks the kind of window and
    // not merely that one opened.
    EXPECT_NE(qobject_cast<TfrmLibrary*>(opened), nullptr);

    qzo::app::TScriptRequest s;
    s.objectType = otLibrary;
    s.schema = "APP";
    s.objectName = "MYLIB";
    // The script has CR LF line ends, including one after the slash, while the text in the editor
    // page uses plain line feeds.
    EXPECT_EQ(qzo::app::catalog().WindowKindFor(otLibrary).getScript(form.get(), s),
              "CREATE OR REPLACE LIBRARY APP.MYLIB\r\nAS 'C:\\lib\\ext.dll'\r\n/\r\n");
    for (int code : {otDatabaseLink, otProfile, otRollbackSegment, otLibrary})
        EXPECT_TRUE(qzo::app::catalog().WindowKindFor(code).Built()) << code;
}

TEST_F(LibraryEditorTest, RefusedCreateKeepsTheNewLibrary) {
    server.onRegex("^CREATE LIBRARY").fails(1031, "ORA-01031: insufficient privileges");
    TfrmLibrary* w = TfrmLibrary::Open(form.get(), "APP", QString(), omDefine);
    w->txtName->setText("MYLIB");
    w->txtFileName->setText("x.dll");
    w->Compile();
    // The server logs a statement even when it fails, so the refused CREATE is listed. The checks
    // below show that the window nevertheless still treats the library as new and unsaved.
    EXPECT_EQ(Changes(), QStringList({"CREATE LIBRARY APP.MYLIB\nAS 'x.dll'"}));
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->windowTitle(), "LIBRARY - 新規");
}
