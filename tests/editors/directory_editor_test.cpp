// The directory editor: its statements, the three compile pages, the
// managed-cloud source page with its restore, delete and the script output.
#include "app/base_form.h"
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/directory/directory_editor.h"
#include "editors/directory/directory_source.h"
#include "editors/editors_registration.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QAction>
#include <QBuffer>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kPathHead =
    QStringLiteral("SELECT DIRECTORY_PATH FROM ALL_DIRECTORIES WHERE OWNER = 'SYS' AND DIRECTORY_NAME = ");
const QString kPathQuery = kPathHead + QStringLiteral(":NAME");

// The path lookup of one directory: the name arrives bound, never in the text.
qzo::test::Rule& PathOf(qzo::test::ScriptedServer& server, const QString& name,
                        std::function<bool()> also = {}) {
    return server.on(kPathQuery).when([name, also](const qzo::test::Call& c) {
        for (const auto& b : c.binds)
            if (b.name == QLatin1String("NAME") && !b.values.empty() && b.values.front().toString() == name)
                return !also || also();
        return false;
    });
}

using qzo::test::OptionGuard;

}  // namespace

TEST(DirectorySource, Statements) {
    OptionGuard options;
    struct Case {
        const char* name;
        QString dir, path;
        bool isNew, cloud;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"new", "DATA_DIR", "C:\\data", true, false, {"CREATE DIRECTORY DATA_DIR", "AS 'C:\\data'", "/"}},
        {"existing",
         "DATA_DIR",
         "/u01/x",
         false,
         false,
         {"CREATE OR REPLACE DIRECTORY DATA_DIR", "AS '/u01/x'", "/"}},
        {"quote in the path",
         "D",
         "/tmp/o'brien",
         true,
         false,
         {"CREATE DIRECTORY D", "AS '/tmp/o''brien'", "/"}},
        {"lower-case name", "Data_dir", "/x", true, false, {"CREATE DIRECTORY \"Data_dir\"", "AS '/x'", "/"}},
        {"managed cloud", "DATA_DIR", "", true, false, {}},
        {"managed cloud, hostile name",
         "a'); DROP USER X; --",
         "",
         false,
         true,
         {"BEGIN", "  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY('a''); DROP USER X; --');", "END;", "/"}},
        {"managed cloud, quote in the name",
         "A\"B",
         "",
         true,
         true,
         {"BEGIN", "  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY('A\"B');", "END;", "/"}},
    };
    for (const Case& c : cases) {
        if (c.lines.isEmpty())
            continue;
        EXPECT_EQ(DirectoryCreateSource(c.dir, c.path, c.isNew, c.cloud), c.lines) << c.name;
    }
    // A double quote cannot be part of an identifier.
    EXPECT_THROW(DirectoryCreateSource("A\"B", "/x", true, false), EInvalidName);

    // Every release binds the name: a quote in it stays a value.
    for (int dbVer : {110200, qzo::app::release::kOracle12_1, qzo::app::release::kOracle19}) {
        bool bind = false;
        EXPECT_EQ(DirectoryPathQuery(dbVer, "X'Y", &bind), kPathQuery) << dbVer;
        EXPECT_TRUE(bind) << dbVer;
    }

    EXPECT_EQ(DirectorySourcePageScript("D", false, true, {"BEGIN", "END;", "/"}),
              QStringList({"DROP DIRECTORY D", "/", "BEGIN", "END;", "/"}));
    EXPECT_EQ(DirectorySourcePageScript("D", false, false, {"X"}), QStringList({"X"}));
}

namespace {

class DirectoryEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString& name) {
                previews << script.ShownLines();
                EXPECT_TRUE(schema.isEmpty());
                previewNames << name;
                return true;
            });
        // Runs every statement on the owner, counting failures, as the execution
        // window does with its error-stop box unticked.
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        Exists(QStringLiteral("DATA_DIR"), QStringLiteral("C:\\data"));
    }
    void Exists(const QString& name, const QString& path) {
        PathOf(server, name).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{path}});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmDir* OpenDir(const QString& name) { return TfrmDir::Open(form.get(), name); }
    void Show(TfrmDir* w, QWidget* page) { w->pagObject->setCurrentWidget(page); }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    QStringList previewNames;
};

}  // namespace

TEST_F(DirectoryEditorTest, NewDirectoryIsCreatedAndTheWindowBecomesTheExistingOne) {
    TfrmDir* w = OpenDir(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DIRECTORY - 新規"));
    EXPECT_TRUE(w->IsNew());
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
    EXPECT_FALSE(w->actDeleteUpdate());
    // Names are typed in upper case.
    QTest::keyClicks(w->txtName, QStringLiteral("data_dir"));
    EXPECT_EQ(w->txtName->text(), QStringLiteral("DATA_DIR"));
    w->txtDir->setText(QStringLiteral("C:\\data"));
    EXPECT_TRUE(w->Modified());
    w->Compile();
    EXPECT_EQ(previews, QList<QStringList>({{"CREATE DIRECTORY DATA_DIR", "AS 'C:\\data'", "/"}}));
    EXPECT_EQ(previewNames, QStringList({"DATA_DIR"}));
    EXPECT_EQ(Changes(), QStringList({"CREATE DIRECTORY DATA_DIR\nAS 'C:\\data'"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DIRECTORY - DATA_DIR @ ORCL"));
    EXPECT_FALSE(w->pnlName->isEnabled());
    EXPECT_TRUE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabGrant)));
    // The open window is brought up, not made twice.
    EXPECT_EQ(OpenDir(QStringLiteral("DATA_DIR")), w);
}

TEST_F(DirectoryEditorTest, ExistingDirectoryGetsANewPathAndMissingInputIsRefused) {
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    EXPECT_EQ(w->txtDir->text(), QStringLiteral("C:\\data"));
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actDeleteUpdate());
    EXPECT_FALSE(w->actCompileUpdate());

    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->txtDir->clear();
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("外部ディレクトリ名を入力して下さい。"));

    w->txtDir->setText(QStringLiteral("/srv/o'brien"));
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE DIRECTORY DATA_DIR\nAS '/srv/o''brien'"}));

    TfrmDir* fresh = OpenDir(QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(fresh->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("名前を入力して下さい。"));
    EXPECT_EQ(Changes().size(), 1);
}

TEST_F(DirectoryEditorTest, LowerCaseNameKeepsItsCaseAndOlderServersBindTheName) {
    form->DBVer = 110200;
    PathOf(server, QStringLiteral("Data_dir")).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{"/x"}});
    TfrmDir* w = OpenDir(QStringLiteral("Data_dir"));
    EXPECT_EQ(server.lastStatement(QStringLiteral("ALL_DIRECTORIES"))->bind(QStringLiteral("NAME")),
              qzo::db::Value(QStringLiteral("Data_dir")));
    Show(w, w->tabSource);
    EXPECT_EQ(w->fraMemo->txtSQL->Text(),
              QStringLiteral("CREATE OR REPLACE DIRECTORY \"Data_dir\"\nAS '/x'\n/"));
}

TEST_F(DirectoryEditorTest, GrantAndSourcePages) {
    server.on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));

    // Privilege page without changes: told, reloaded, nothing run.
    Show(w, w->tabGrant);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(previews.isEmpty());

    // Source page never modified: compile is on, and the loaded text changes
    // nothing, so nothing runs.
    Show(w, w->tabSource);
    EXPECT_TRUE(w->actCompileUpdate());
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(Changes().isEmpty());

    // An edited text runs as it is.
    w->fraMemo->txtSQL->SetText(QStringLiteral("CREATE OR REPLACE DIRECTORY DATA_DIR\nAS 'C:\\data2'\n/"));
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE DIRECTORY DATA_DIR\nAS 'C:\\data2'"}));
}

TEST_F(DirectoryEditorTest, LeavingAModifiedPageAsks) {
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    w->txtDir->setText(QStringLiteral("/new"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDCANCEL).answer(mb::IDNO);
    Show(w, w->tabSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabDefine);
    EXPECT_TRUE(w->Modified());
    Show(w, w->tabSource);
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(responder.messages().at(0).text,
              QStringLiteral("情報が変更されています。コンパイルしますか？"));
    EXPECT_TRUE(Changes().isEmpty());
    // The path is read again: the typed one is gone.
    EXPECT_EQ(w->txtDir->text(), QStringLiteral("C:\\data"));
}

TEST_F(DirectoryEditorTest, ManagedCloudSourcePage) {
    form->G_nAcsPoint = 1;
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    EXPECT_TRUE(w->txtDir->isReadOnly());
    Show(w, w->tabSource);
    const QString loaded =
        QStringLiteral("BEGIN\n  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY('DATA_DIR');\nEND;\n/");
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), loaded);

    // Unchanged: nothing is dropped.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("変更箇所が見つかりませんでした。"));
    EXPECT_TRUE(Changes().isEmpty());

    // The edited text fails after the DROP ran: the loaded definition is run
    // again and the user is told.
    bool dropped = false;
    server.on(QStringLiteral("DROP DIRECTORY DATA_DIR")).affects(0);
    server.onFragment(QStringLiteral("BOGUS")).fails(6550, QStringLiteral("ORA-06550: line 1"));
    PathOf(server, QStringLiteral("DATA_DIR"), [&] {
        return dropped;
    }).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {});
    form->beforeExecute = [&](const QString& sql) {
        if (sql.startsWith(QLatin1String("DROP")))
            dropped = true;
        if (sql.contains(QLatin1String("CREATE_DIRECTORY('DATA_DIR')")))
            dropped = false;
    };
    w->fraMemo->txtSQL->SetText(QStringLiteral("BEGIN\n  BOGUS;\nEND;\n/"));
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(previews.at(0),
              QStringList({"DROP DIRECTORY DATA_DIR", "/", "BEGIN", "  BOGUS;", "END;", "/"}));
    EXPECT_EQ(Changes(),
              QStringList({"DROP DIRECTORY DATA_DIR", "BEGIN\n  BOGUS;\nEND;",
                           "BEGIN\n  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY('DATA_DIR');\nEND;"}));
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(1).icon(), mb::ICONWARNING);
    EXPECT_FALSE(dropped);
    // The edited text stays for another try.
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), QStringLiteral("BEGIN\n  BOGUS;\nEND;\n/"));
    EXPECT_TRUE(w->Modified());
}

TEST_F(DirectoryEditorTest, RefusedPathChangeKeepsTheTypedPath) {
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    server.onFragment(QStringLiteral("/nowhere"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    w->txtDir->setText(QStringLiteral("/nowhere"));
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE DIRECTORY DATA_DIR\nAS '/nowhere'"}));
    EXPECT_EQ(w->txtDir->text(), QStringLiteral("/nowhere"));
    EXPECT_TRUE(w->Modified());
}

TEST_F(DirectoryEditorTest, ManagedCloudNewDirectoryNeedsNoPath) {
    form->G_nAcsPoint = 1;
    Exists(QStringLiteral("D9"), QStringLiteral("/rdsdbdata/userdirs/01"));
    TfrmDir* w = OpenDir(QString());
    EXPECT_FALSE(w->txtDir->isEnabled());
    w->txtName->setText(QStringLiteral("D9"));
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"BEGIN\n  RDSADMIN.RDSADMIN_UTIL.CREATE_DIRECTORY('D9');\nEND;"}));
}

TEST_F(DirectoryEditorTest, DeleteDropsAfterTheQuestionAndCloses) {
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    QPointer<QWidget> frame = w->parentWidget();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->actDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(responder.messages().at(0).defaultButton(), mb::DEFBUTTON2);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList({"DROP DIRECTORY DATA_DIR"}));
    EXPECT_EQ(responder.messages().at(2).text, QStringLiteral("オブジェクトが削除されました。"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(DirectoryEditorTest, MissingDirectoryIsToldAndGivesNoWindow) {
    PathOf(server, QStringLiteral("GONE")).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(OpenDir(QStringLiteral("GONE")), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(DirectoryEditorTest, GetScriptWritesTheStatement) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TfrmDir::GetScript(form.get(), QStringLiteral("DATA_DIR"), &buffer);
    const QByteArray bytes = buffer.data();
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2),
              QStringLiteral("CREATE OR REPLACE DIRECTORY DATA_DIR\r\nAS 'C:\\data'\r\n/\r\n"));
    EXPECT_TRUE(main.area.subWindowList().isEmpty());

    // A directory no longer there: the silent abort, no message.
    PathOf(server, QStringLiteral("GONE")).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {});
    qzo::test::ScriptedResponder responder;
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmDir::GetScript(form.get(), QStringLiteral("GONE"), &none), qzo::platform::EAbort);
    EXPECT_TRUE(none.data().isEmpty());
}

TEST_F(DirectoryEditorTest, TheCatalogOpensDirectories) {
    RegisterEditors();
    using namespace qzo::app;
    const TWindowKind& kind = catalog().WindowKindFor(otDirectory);
    EXPECT_EQ(kind.name, QStringLiteral("TfrmDir"));
    EXPECT_TRUE(kind.Built());
    TOpenRequest r;
    r.objectType = otDirectory;
    r.objectName = QStringLiteral("DATA_DIR");
    QWidget* w = catalog().OpenObject(form.get(), r);
    auto* dir = qobject_cast<TfrmDir*>(w);
    ASSERT_TRUE(dir);
    EXPECT_EQ(dir->txtDir->text(), QStringLiteral("C:\\data"));

    // A compile goes through the program's own preview and execution window.
    G_Option.ShowDDL = false;
    G_Option.CloseDDL = true;
    dir->txtDir->setText(QStringLiteral("/u02"));
    dir->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE DIRECTORY DATA_DIR\nAS '/u02'"}));
    EXPECT_FALSE(dir->Modified());
}

TEST_F(DirectoryEditorTest, ReloadAsksOnlyWhenModifiedAndAFailedDeleteKeepsTheWindow) {
    TfrmDir* w = OpenDir(QStringLiteral("DATA_DIR"));
    qzo::test::ScriptedResponder responder;
    w->Reload();  // nothing modified: no question
    w->txtDir->setText(QStringLiteral("/typed"));
    responder.answer(mb::IDNO).answer(mb::IDYES);
    w->Reload();
    EXPECT_EQ(w->txtDir->text(), QStringLiteral("/typed"));
    w->Reload();
    EXPECT_EQ(w->txtDir->text(), QStringLiteral("C:\\data"));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("全ての変更を取り消しますか？"));

    server.on(QStringLiteral("DROP DIRECTORY DATA_DIR"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    responder.answer(mb::IDYES);
    EXPECT_THROW(w->actDeleteExecute(), qzo::db::DbError);
    EXPECT_EQ(main.area.subWindowList().size(), 1);
    EXPECT_EQ(responder.messages().size(), 3);
}
