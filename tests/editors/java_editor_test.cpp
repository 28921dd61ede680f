// The Java class and Java resource editors: their CREATE statements, the
// checks before a compile, closing after a run and staying open after a run
// that logged an error, the load of an existing object and its delete.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "editors/java/java_editor.h"
#include "editors/java/java_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace qzo::app;

// GoogleTest finds this overload through the namespace of QString, which is the global one, so it
// has to stand outside the namespaces used here. With it a failed comparison shows readable text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

TEST(JavaSource, Statements) {
    // One definition is reused throughout, and each block changes just the fields it needs, so the
    // order of the blocks matters. isNew is not set at first, and the plain CREATE expected below
    // relies on its default being true.
    TJavaFileDefine d;
    d.compile = true;
    d.schema = "HR";
    d.name = "Hello";
    d.directory = "JDIR";
    d.fileName = "Hello.class";
    // The name Hello does not appear in the statement: a class is created from the file alone,
    // whereas the resource further down is written with its name.
    EXPECT_EQ(JavaClassSource(d), QStringList({"CREATE AND COMPILE JAVA CLASS SCHEMA HR",
                                               "USING BFILE (JDIR, 'Hello.class')", "/"}));
    d.isNew = false;
    EXPECT_EQ(JavaClassSource(d).first(),
              QStringLiteral("CREATE OR REPLACE AND COMPILE JAVA CLASS SCHEMA HR"));
    // Without a schema there is no SCHEMA clause; the file name keeps its case
    // and a quote in it is doubled.
    d.isNew = true;
    d.compile = false;
    d.schema.clear();
    d.directory = "jdir";
    d.fileName = "O'Neil.class";
    EXPECT_EQ(JavaClassSource(d),
              QStringList({"CREATE JAVA CLASS ", "USING BFILE (\"jdir\", 'O''Neil.class')", "/"}));

    d.name = "res/app.properties";
    d.directory = "JDIR";
    d.fileName = "app.properties";
    // The schema prefix is passed in separately and already ends with its dot, and an empty one
    // leaves the name bare. The resource name is quoted in both forms.
    EXPECT_EQ(JavaResourceSource(d, ""), QStringList({"CREATE JAVA RESOURCE NAMED \"res/app.properties\"",
                                                      "USING BFILE (JDIR, 'app.properties')", "/"}));
    d.isNew = false;
    EXPECT_EQ(JavaResourceSource(d, "HR.").first(),
              QStringLiteral("CREATE OR REPLACE JAVA RESOURCE NAMED HR.\"res/app.properties\""));
}

namespace {

using qzo::test::OptionGuard;

// The handlers given to the catalog capture this fixture, so the snapshot member must undo them
// when the test is over. Members are destroyed in reverse order, so the connection form goes
// before the server and the main window it works with.
class JavaEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        // The preview records the lines it was shown, and its true answer lets the compile go on
        // to the run.
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        // The execution window: runs each statement, and reports the errors
        // it logged (a run whose stop box is unticked goes on after one).
        catalog().Provide<SvcRunDDL>([this](TqzDBForm* owner, TDDLScript& script) {
            int failed = 0;
            // TakeFirst removes a statement before it is run, so a failing one is counted once and
            // not tried again, and the loop still ends. The count returned is what tells the
            // editor that the run had errors.
            while (!script.IsEmpty()) {
                try {
                    owner->ExecuteSQL(script.TakeFirst().run);
                } catch (const qzo::Error&) {
                    ++failed;
                }
            }
            return failed;
        });
        form = std::make_unique<FakeDBForm>();
        server.setStrict(true);
    }
    // An empty object name opens the window for a new class. The three fields are the ones the
    // compile insists on, so the result is ready to compile.
    TfrmJavaC* NewClass() {
        TfrmJavaC* w = TfrmJavaC::Open(form.get(), "HR", QString(), omDefine);
        w->txtName->setText("Hello");
        w->cmbDirectory->setText("JDIR");
        w->txtFileName->setText("Hello.class");
        return w;
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

}  // namespace

TEST_F(JavaEditorTest, NewClassIsCreatedAndTheWindowCloses) {
    TfrmJavaC* w = NewClass();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JAVA CLASS - 新規"));
    // Only the definition page shows; delete and revert are off the tool bar.
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabGrant)));
    EXPECT_FALSE(w->tolCmd->actions().contains(w->actDelete));
    EXPECT_FALSE(w->tolCmd->actions().contains(w->actRefresh));
    w->chkCompile->setChecked(true);
    server.onRegex("^CREATE AND COMPILE JAVA CLASS").affects(0);
    qzo::test::ScriptedResponder responder;
    // This answers the notice that the object was created. Its text is checked below.
    responder.answer(mb::IDOK);
    w->Compile();
    // ASSERT stops the test here if nothing was recorded, as the next line reads the first entry.
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"CREATE AND COMPILE JAVA CLASS SCHEMA HR",
                                           "USING BFILE (JDIR, 'Hello.class')", "/"}));
    // The preview includes the closing slash, but the server gets the two lines joined and without
    // it.
    EXPECT_EQ(server.statements(),
              QStringList({"CREATE AND COMPILE JAVA CLASS SCHEMA HR\nUSING BFILE (JDIR, 'Hello.class')"}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("作成しました。画面を終了します。"));
    // The window is deleted later, through a posted event. No event loop runs here to deliver it,
    // so it is sent by hand before the list of windows is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(JavaEditorTest, RunThatLoggedAnErrorKeepsTheWindowOpen) {
    TfrmJavaR* w = TfrmJavaR::Open(form.get(), "HR", QString(), omDefine);
    // Typed, the name keeps its case.
    QTest::keyClicks(w->txtName, "App.properties");
    EXPECT_EQ(w->txtName->text(), QStringLiteral("App.properties"));
    w->cmbDirectory->setText("JDIR");
    w->txtFileName->setText("app.properties");
    server.onRegex("^CREATE JAVA RESOURCE").fails(29532, QStringLiteral("ORA-29532: Java call terminated"));
    // No answer is queued, since a failed run must not bring up the notice of success that the
    // test above answers.
    qzo::test::ScriptedResponder responder;
    w->Compile();
    EXPECT_EQ(server.statements(),
              QStringList({"CREATE JAVA RESOURCE NAMED HR.\"App.properties\"\nUSING BFILE "
                           "(JDIR, 'app.properties')"}));
    EXPECT_TRUE(responder.messages().isEmpty());
    ASSERT_EQ(main.area.subWindowList().size(), 1);
    // The failed CREATE leaves the window both new and modified, so the user can correct the input
    // and compile again.
    EXPECT_TRUE(w->IsNew());
    EXPECT_TRUE(w->Modified());
}

TEST_F(JavaEditorTest, EmptyInputsAreRefusedInOrderAndTheSchemaIsOptional) {
    TfrmJavaC* w = NewClass();
    struct Case {
        std::function<void()> clear;
        QString message;
    };
    // The fields are emptied one after another and not refilled, going backwards through the order
    // of the checks. In the second case file and directory are both empty and the directory is
    // named. In the third all three are empty and the name comes first.
    const std::vector<Case> cases = {
        {[w] { w->txtFileName->setText(QString()); }, "外部ファイル名を入力して下さい。"},
        {[w] { w->cmbDirectory->setText(QString()); }, "ディレクトリ名を入力して下さい。"},
        {[w] { w->txtName->setText(QString()); }, "名前を入力して下さい。"},
    };
    for (const Case& c : cases) {
        c.clear();
        // Each case gets its own responder, so that message 0 is the one from this case.
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().at(0).text, c.message);
    }
    // The refusals came before the preview, so nothing has been recorded.
    EXPECT_TRUE(previews.isEmpty());

    w->txtName->setText("Hello");
    w->cmbDirectory->setText("JDIR");
    w->txtFileName->setText("Hello.class");
    w->cmbSchema->setText(QString());
    server.onRegex("^CREATE JAVA CLASS").affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(previews.at(0).first(), QStringLiteral("CREATE JAVA CLASS "));
}

TEST_F(JavaEditorTest, ExistingObjectLoadsByTypeAndIsDropped) {
    // One row with a null file name means that the object exists but its file is not known. That
    // differs from the result without rows at the end of this test.
    server.on(kJavaObjectQuery).returns({{"FILE_NAME", FieldType::Varchar2}}, {{qzo::db::Value()}});
    TfrmJavaC* w = TfrmJavaC::Open(form.get(), "HR", "Hello", omDefine);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JAVA CLASS - HR.Hello @ ORCL"));
    const auto load = server.lastStatement("ALL_OBJECTS");
    ASSERT_TRUE(load.has_value());
    // The type is bound along with the name, so a resource of the same name is not taken for the
    // class.
    EXPECT_EQ(load->bind("TYPE"), qzo::db::Value(QStringLiteral("JAVA CLASS")));
    EXPECT_EQ(load->bind("NAME"), qzo::db::Value(QStringLiteral("Hello")));
    EXPECT_FALSE(w->Modified());
    // Nothing changed: the compile stays off.
    EXPECT_FALSE(w->actCompileUpdate());
    w->txtFileName->setText("Hello.class");
    EXPECT_TRUE(w->actCompileUpdate());

    server.on("DROP JAVA CLASS HR.\"Hello\"").affects(0);
    qzo::test::ScriptedResponder responder;
    // The first answer confirms the delete, the second closes the notice that it was done. That
    // notice is therefore message 1.
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("オブジェクトが削除されました。"));
    EXPECT_EQ(server.lastStatement("DROP")->sql, QStringLiteral("DROP JAVA CLASS HR.\"Hello\""));

    // A missing object is told and gives no window.
    server.on(kJavaObjectQuery).returns({{"FILE_NAME", FieldType::Varchar2}}, {});
    // The responder still holds the messages of the delete, which is why the new one is read with
    // last().
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmJavaR::Open(form.get(), "HR", "gone", omDefine), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("定義情報を読み込めませんでした。"));
}
