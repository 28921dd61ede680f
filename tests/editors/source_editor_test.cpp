// The stored-program source editor on the scripted server: loading a unit
// (literal and bound queries, the script options), the direct compile with its
// error list and messages, a new unit's skeleton, renaming and reload, the
// error jump, run, delete with FORCE and saving to a file.
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "editors/ddl/grant_frame.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "source_columns.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "wrapped_error_jump.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace qzo::app;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::kErrorColumns;
using qzo::test::kSourceColumns;
namespace mb = qzo::platform::mb;

namespace {

struct OptionGuard {
    TqzOption saved = G_Option;
    TScriptOption savedScript = G_ScriptOption;
    OptionGuard() {
        G_Option.UseLowerName = false;
        G_ScriptOption.Owner = 0;
        G_ScriptOption.NullLine = false;
    }
    ~OptionGuard() {
        G_Option = saved;
        G_ScriptOption = savedScript;
    }
};

class SourceEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<FakeDBForm>();
        server.setStrict(true);
        source = &server.on(SourceLiteralQuery("SCOTT", "P1", "PROCEDURE"))
                      .returns(kSourceColumns, {{"procedure   p1 (a number)\n", 1},
                                                {"is\n", 2},
                                                {"begin\n", 3},
                                                {"  x := a;\n", 4},
                                                {"end p1;", 5}});
        errors = &server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        qzo::app::catalog().Provide<qzo::app::SvcExecProc>(
            [this](TqzDBForm* cw, const QString& schema, const QString& name, int type) {
                runs << QStringLiteral("%1 %2.%3 %4").arg(cw == form.get()).arg(schema, name).arg(type);
            });
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmSource* OpenP1(int mode = omSource) {
        return TfrmSource::Open(form.get(), "SCOTT", "P1", otProcedure, mode);
    }
    static QStringList Text(TfrmSource* w) { return w->fraMemo->txtSQL->Text().split('\n'); }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    qzo::test::Rule* source = nullptr;
    qzo::test::Rule* errors = nullptr;
    QStringList runs;
};

const QStringList kP1 = {
    "CREATE OR REPLACE procedure SCOTT.p1 (a number)", "is", "begin", "  x := a;", "end p1;", "/"};

}  // namespace

TEST_F(SourceEditorTest, OpenShowsTheRunnableSourceAndReusesTheWindow) {
    TfrmSource* w = OpenP1();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PROCEDURE - SCOTT.P1 @ ORCL"));
    EXPECT_EQ(Text(w), kP1);
    EXPECT_FALSE(w->Modified());
    EXPECT_EQ(w->mnuObject->title(), QStringLiteral("PROCEDURE(&O)"));
    EXPECT_TRUE(w->actExecUpdate());
    EXPECT_TRUE(w->actSample->isVisible());
    EXPECT_EQ(w->pagObject->currentWidget(), w->tabSource);
    EXPECT_EQ(OpenP1(), w);
    // Code assist offers the arguments of the unit the window holds.
    QString schema, name;
    int type = 0;
    ASSERT_TRUE(w->EditedProgram(schema, name, type));
    EXPECT_EQ(schema + "." + name, QStringLiteral("SCOTT.P1"));
    EXPECT_EQ(type, int(otProcedure));

    // The run action opens the runner for the unit.
    w->actExecExecute();
    EXPECT_EQ(runs, QStringList({"1 SCOTT.P1 51"}));
    // Printing asks for the printer first; cancelled, nothing is printed.
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(QDialog::Rejected);
    w->actPrintExecute();
    EXPECT_EQ(responder.dialogs().size(), 1);
    // A change disables the run and the outputs.
    w->fraMemo->txtSQL->SetText("x");
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actExecUpdate());
    EXPECT_FALSE(w->actOutputUpdate());
    w->actPrintExecute();
    EXPECT_EQ(responder.dialogs().size(), 1);
}

TEST_F(SourceEditorTest, OlderServersBindTheQueryAndKindsDecideTheActions) {
    form->DBVer = 110200;
    server.on(kSourceQuery).returns(kSourceColumns, {{"type t1 as object (a number)\n", 1}});
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", "T1", otType, omSource);
    const auto call = server.lastStatement("ALL_SOURCE");
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->bind("OWNER"), qzo::db::Value(QStringLiteral("SCOTT")));
    EXPECT_EQ(call->bind("NAME"), qzo::db::Value(QStringLiteral("T1")));
    EXPECT_EQ(call->bind("TYPE"), qzo::db::Value(QStringLiteral("TYPE")));
    EXPECT_EQ(Text(w), QStringList({"CREATE OR REPLACE type SCOTT.t1 as object (a number)", "/"}));
    // A type runs its methods and has its own help topic; a Java source has no sample.
    EXPECT_TRUE(w->actExecUpdate());
    w->actExecExecute();
    EXPECT_EQ(runs.value(0), QStringLiteral("1 SCOTT.T1 55"));
    EXPECT_EQ(w->property("HelpContext").toInt(), 51504);
    server.on(kSourceQuery).returns(kSourceColumns, {{"class Hello {}\n", 1}});
    TfrmSource* java = TfrmSource::Open(form.get(), "SCOTT", "Hello", otJavaSource, omSource);
    EXPECT_FALSE(java->actSample->isVisible());
    EXPECT_FALSE(java->btnSep2->isVisible());
    EXPECT_FALSE(java->actExecUpdate());
}

TEST_F(SourceEditorTest, ScriptFollowsTheSchemaOption) {
    auto script = [this](const QString& schema) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmSource::GetScript(form.get(), schema, "P1", otProcedure, &buffer);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
            .split("\r\n")
            .first();
    };
    server.on(SourceLiteralQuery("HR", "P1", "PROCEDURE"))
        .returns(kSourceColumns, {{"procedure  hr.p1\n", 1}, {"is begin null; end;", 2}});
    struct Case {
        int option;
        QString schema, first;
    };
    for (const Case& c : {Case{0, "SCOTT", "CREATE OR REPLACE procedure SCOTT.p1 (a number)"},
                          Case{1, "SCOTT", "CREATE OR REPLACE procedure p1 (a number)"},
                          Case{1, "HR", "CREATE OR REPLACE procedure HR.p1"},
                          Case{2, "HR", "CREATE OR REPLACE procedure hr.p1"}}) {
        G_ScriptOption.Owner = c.option;
        EXPECT_EQ(script(c.schema), c.first) << c.option << " " << c.schema.toStdString();
    }
    // A unit that is not there writes nothing and says nothing.
    server.on(SourceLiteralQuery("SCOTT", "GONE", "PROCEDURE")).returns(kSourceColumns, {});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmSource::GetScript(form.get(), "SCOTT", "GONE", otProcedure, &buffer),
                 qzo::platform::EAbort);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(SourceEditorTest, MissingUnitIsToldAndGivesNoWindow) {
    server.on(SourceLiteralQuery("SCOTT", "GONE", "PROCEDURE")).returns(kSourceColumns, {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(TfrmSource::Open(form.get(), "SCOTT", "GONE", otProcedure, omSource), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("定義情報を読み込めませんでした。"));
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(SourceEditorTest, CompileWithErrorsListsThemAndKeepsTheEdit) {
    TfrmSource* w = OpenP1();
    server.onRegex("^CREATE OR REPLACE procedure").affects(0);
    // A unit stored with errors is accepted; its errors are in the dictionary.
    errors->then().returns(kErrorColumns, {{1, 4, 8, "PLS-00201: identifier 'X' must be declared"},
                                           {2, 4, 3, "PL/SQL: Statement ignored"}});
    QStringList edited = kP1;
    edited[3] = QStringLiteral("  x := a + 1;");
    w->fraMemo->txtSQL->SetText(edited.join('\n'));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    // The text runs as written, then the errors are read.
    EXPECT_EQ(
        server.statements(),
        QStringList({"CREATE OR REPLACE procedure SCOTT.p1 (a number)\r\nis\r\nbegin\r\n  x := a + 1;\r\nend "
                     "p1;\r\n",
                     kSourceErrorQuery}));
    EXPECT_EQ(server.lastStatement("ALL_ERRORS")->bind("TYPE"), qzo::db::Value(QStringLiteral("PROCEDURE")));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルエラーが発生しました。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(w->lstError->item(0)->text(), QStringLiteral("4,8:PLS-00201: identifier 'X' must be declared"));
    EXPECT_GT(w->ErrorListHeight(), 0);
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actExecUpdate());
    EXPECT_EQ(Text(w), edited);

    // A second compile keeps the height the list was given.
    w->spl1->setSizes({300, 77});
    errors->then().returns(kErrorColumns, {{1, 4, 8, "PLS-00201: identifier 'X' must be declared"}});
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(w->SaveHeight, 77);
    EXPECT_EQ(w->ErrorListHeight(), 77);

    // The entry moves the caret to line 4, position 8.
    w->lstError->setCurrentRow(0);
    w->lstErrorDblClick();
    EXPECT_EQ(w->fraMemo->txtSQL->Row(), 3);
    EXPECT_EQ(w->fraMemo->txtSQL->Col(), 7);
}

TEST_F(SourceEditorTest, StatementIgnoredAloneIsACleanCompile) {
    TfrmSource* w = OpenP1();
    server.onRegex("^CREATE OR REPLACE procedure").affects(0);
    errors->then().returns(kErrorColumns, {{1, 4, 3, "PL/SQL: Statement ignored"}});
    w->fraMemo->txtSQL->SetText(kP1.join('\n') + " ");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONINFORMATION));
    EXPECT_EQ(w->lstError->count(), 0);
    EXPECT_EQ(w->ErrorListHeight(), 0);
    EXPECT_FALSE(w->Modified());
}

TEST_F(SourceEditorTest, SlashLineInACommentIsSentWithTheUnit) {
    // Cut there, the unit would be replaced by its first half.
    server.on(SourceLiteralQuery("SCOTT", "P3", "PROCEDURE"))
        .returns(kSourceColumns, {{"procedure p3 is\n", 1},
                                  {"/* for the script:\n", 2},
                                  {"/\n", 3},
                                  {"*/\n", 4},
                                  {"begin null; end;", 5}});
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", "P3", otProcedure, omSource);
    server.onRegex("^CREATE OR REPLACE procedure").affects(0);
    w->fraMemo->txtSQL->SetText(w->fraMemo->txtSQL->Text() + "\n");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"CREATE OR REPLACE procedure SCOTT.p3 is\r\n/* for the script:\r\n/\r\n*/"
                           "\r\nbegin null; end;\r\n"}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
}

TEST_F(SourceEditorTest, PrivilegeChangesRunAfterTheText) {
    server.setStrict(false);
    server.on("SELECT USERNAME FROM ALL_USERS ORDER BY 1")
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    server
        .on("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER AND "
            "TABLE_NAME = "
            ":NAME")
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"HR", "EXECUTE", "NO"}});
    TfrmSource* w = OpenP1(omGrant);
    ASSERT_EQ(w->pagObject->currentWidget(), w->tabGrant);
    // The text is loaded on every page.
    EXPECT_EQ(Text(w), kP1);
    ASSERT_EQ(w->fraGrant->lstGrant->ItemCount(), 1);
    w->fraGrant->lstGrant->Items(0)->setSelected(true);
    w->fraGrant->chkGrant->ToggleLeft(0);
    EXPECT_TRUE(w->Modified());
    server.onRegex("^CREATE OR REPLACE procedure").affects(0);
    server.onRegex("^REVOKE").affects(0);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({kP1.mid(0, 5).join("\r\n") + "\r\n", "REVOKE EXECUTE ON SCOTT.P1 FROM HR\r\n"}));
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_FALSE(w->Modified());
}

TEST_F(SourceEditorTest, FailureMidwayStopsTheCompileAndKeepsTheState) {
    TfrmSource* w = OpenP1();
    w->fraMemo->txtSQL->SetText(
        "CREATE OR REPLACE procedure SCOTT.p1 is begin null; end;\n/\nGRANT EXECUTE ON "
        "SCOTT.P1 TO HR\n/\nCREATE OR REPLACE procedure SCOTT.p2 is begin null; end;\n/");
    server.onRegex("p1 is").affects(0);
    server.onRegex("^GRANT").fails(1917, QStringLiteral("ORA-01917: user or role 'HR' does not exist"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE procedure SCOTT.p1 is begin null; end;\r\n",
                                      "GRANT EXECUTE ON SCOTT.P1 TO HR\r\n"}));
    // No error list refresh after a statement the server refused.
    EXPECT_FALSE(server.lastStatement("ALL_ERRORS").has_value());
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_TRUE(responder.messages().at(0).text.contains("ORA-01917"));
    // Then what of the text ran, what was refused and what never ran.
    EXPECT_EQ(responder.messages().at(1).text,
              "次の文は実行され、サーバーに反映されています。次の作成では送りません。\n"
              "  CREATE OR REPLACE procedure SCOTT.p1 is begin null; end;\n\n"
              "次の文はエラーになりました。\n  GRANT EXECUTE ON SCOTT.P1 TO HR\n\n"
              "次の文は実行されていません。\n  CREATE OR REPLACE procedure SCOTT.p2 is begin null; end;\n\n"
              "入力した内容はそのまま残っています。");
    EXPECT_TRUE(w->Modified());
}

TEST_F(SourceEditorTest, NewUnitGetsItsSkeletonIsRenamedAndBecomesTheStoredOne) {
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", QString(), otProcedure, omSource);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PROCEDURE - 新規"));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabGrant)));
    EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabCross)));
    EXPECT_FALSE(w->actOutputUpdate());
    QString schema, name;
    int type = 0;
    EXPECT_FALSE(w->EditedProgram(schema, name, type));

    // Leaving the schema box before a name is typed writes the skeleton.
    w->txtNameExit(w->cmbSchema);
    EXPECT_EQ(Text(w), SourceSkeleton(otProcedure, "SCOTT", ""));
    w->fraMemo->txtSQL->SetText(QString());
    w->txtName->setText("A");
    w->txtNameExit(w->txtName);
    EXPECT_EQ(Text(w), SourceSkeleton(otProcedure, "SCOTT", "A"));
    // Renaming from A to P1 follows the box's baseline.
    w->txtName->Save();
    w->txtName->setText("P1");
    w->txtNameExit(w->txtName);
    EXPECT_EQ(Text(w), SourceSkeleton(otProcedure, "SCOTT", "P1"));

    // Both boxes are required.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    w->cmbSchema->setText(QString());
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("スキーマ名を入力して下さい。"));
    w->cmbSchema->setText("SCOTT");

    server.onRegex("^CREATE PROCEDURE SCOTT.P1").affects(0);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().at(1).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(Changes(), QStringList({SourceSkeleton(otProcedure, "SCOTT", "P1").join("\r\n") + "\r\n"}));
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PROCEDURE - SCOTT.P1 @ ORCL"));
    // The text is the unit as stored.
    EXPECT_EQ(Text(w), kP1);
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(w->pnlName->isEnabled());
}

TEST_F(SourceEditorTest, NewUnitWhoseReloadFailsKeepsTheTypedText) {
    // The reload finds no unit (a text naming another unit is asked about
    // before it runs), or the session is lost: what was typed stays, new and
    // changed.
    const QString typed = QStringLiteral("CREATE PROCEDURE SCOTT.P9 IS\nBEGIN\n  NULL; -- 確認\nEND;\n/");
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost);
        auto& reload = server.on(SourceLiteralQuery("SCOTT", "P9", "PROCEDURE"));
        if (lost)
            reload.fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
        else
            reload.returns(kSourceColumns, {});
        TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", QString(), otProcedure, omSource);
        w->txtName->setText("P9");
        w->fraMemo->txtSQL->SetText(typed);
        ASSERT_TRUE(w->Modified());
        server.onRegex("^CREATE PROCEDURE").affects(0);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages().at(0).text.contains(
            lost ? QStringLiteral("ORA-03113") : QStringLiteral("定義情報を読み込めませんでした。")));
        EXPECT_EQ(w->fraMemo->txtSQL->Text(), typed);
        EXPECT_TRUE(w->Modified());
        EXPECT_TRUE(w->IsNew());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("PROCEDURE - 新規"));
        w->SetModified(false);
        w->actExitExecute();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SourceEditorTest, JavaErrorJumpCountsTheHeaderAndPastTheEndIsHeld) {
    server.on(SourceLiteralQuery("SCOTT", "Hello", "JAVA SOURCE"))
        .returns(kSourceColumns, {{"public class Hello {\n", 1}, {"  int x = y;\n", 2}, {"}", 3}});
    server.on(kSourceErrorQuery).returns(kErrorColumns, {{1, 2, 11, "cannot find symbol"}, {2, 9, 1, "far"}});
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", "Hello", otJavaSource, omSource);
    ASSERT_EQ(w->lstError->count(), 2);
    w->lstError->setCurrentRow(0);
    w->lstErrorDblClick();
    EXPECT_EQ(w->fraMemo->txtSQL->Row(), 2);
    EXPECT_EQ(w->fraMemo->txtSQL->Col(), 10);
    w->lstError->setCurrentRow(1);
    w->lstErrorDblClick();
    EXPECT_EQ(w->fraMemo->txtSQL->Row(), 4);
    EXPECT_EQ(w->fraMemo->txtSQL->Col(), 0);
}

// The server counts lines of the text: a long line wrapped over several rows
// above the error must not move the caret to an earlier line.
TEST_F(SourceEditorTest, ErrorJumpFindsItsLineBelowWrappedRows) {
    server.on(SourceLiteralQuery("SCOTT", "P2", "PROCEDURE"))
        .returns(kSourceColumns, {{"procedure p2 is -- " + QString(400, u'x') + "\n", 1},
                                  {"begin\n", 2},
                                  {"  y := 1;\n", 3},
                                  {"end p2;", 4}});
    server.on(kSourceErrorQuery)
        .returns(kErrorColumns, {{1, 3, 3, "PLS-00201: identifier 'Y' must be declared"}});
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", "P2", otProcedure, omSource);
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(qzo::test::CaretAfterWrappedErrorJump(w->fraMemo->txtSQL, w->lstError,
                                                    [w] { w->lstErrorDblClick(); }),
              std::make_pair(2, 2));
}

TEST_F(SourceEditorTest, DeleteOffersForceForTypes) {
    server.on(SourceLiteralQuery("SCOTT", "T1", "TYPE"))
        .returns(kSourceColumns, {{"type t1 as object (a number)", 1}});
    server.onRegex("^DROP TYPE").affects(0);
    // Answers the question with a button, ticking FORCE when asked to; notes
    // the boxes offered.
    QStringList offered;
    auto answer = [&offered](int button, bool force) {
        return [&offered, button, force](QDialog* d) {
            offered.clear();
            for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
                offered << box->text();
                box->setChecked(force);
            }
            return button;
        };
    };
    {
        TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", "T1", otType, omSource);
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(answer(mb::IDNO, true));
        w->actDeleteExecute();
        EXPECT_EQ(offered, QStringList({"FORCE オプション"}));
        EXPECT_TRUE(Changes().isEmpty());
        responder.answerDialog(answer(mb::IDYES, true)).answer(mb::IDOK);
        w->actDeleteExecute();
        EXPECT_EQ(responder.messages().last().text, QStringLiteral("オブジェクトが削除されました。"));
    }
    EXPECT_EQ(Changes(), QStringList({"DROP TYPE SCOTT.T1 FORCE"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.area.subWindowList().isEmpty());

    // Other kinds ask without a box.
    server.onRegex("^DROP PROCEDURE").affects(0);
    TfrmSource* w = OpenP1();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(answer(mb::IDYES, true)).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(Changes().last(), QStringLiteral("DROP PROCEDURE SCOTT.P1"));
}

TEST_F(SourceEditorTest, SaveWritesTheTextWithoutMarkAndRefusesWhatTheEncodingCannotHold) {
    TfrmSource* w = OpenP1();
    QTemporaryDir dir;
    qzo::test::ScriptedResponder responder;
    struct Case {
        int encoding;
        QString name, file;
        QByteArray head;
    };
    // UTF-8 without its mark, UTF-16 LE without its mark.
    for (const Case& c : {Case{2, "p1", "p1.sql", "CREATE OR REPLACE procedure"},
                          Case{3, "p1.txt", "p1.txt", QByteArray("C\0R\0", 4)}}) {
        G_Option.Encoding = c.encoding;
        responder.answer(mb::IDOK);
        ASSERT_TRUE(w->SaveSource(dir.filePath(c.name)));
        QFile f(dir.filePath(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file.toStdString();
        EXPECT_TRUE(f.readAll().startsWith(c.head)) << c.encoding;
    }
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("スクリプトが出力されました。"));
    EXPECT_EQ(G_Option.FileDir, QDir(dir.path()).absolutePath());

    // Shift-JIS cannot hold U+1E01: the file is refused and the character named.
    G_Option.Encoding = 0;
    w->fraMemo->txtSQL->SetText(QStringLiteral("-- \u1E01\n/"));
    responder.answer(mb::IDOK);
    EXPECT_FALSE(w->SaveSource(dir.filePath("sjis")));
    EXPECT_TRUE(responder.messages().last().text.contains(QStringLiteral("\u1E01")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sjis.sql")));
    // A folder that is not there names the reason.
    G_Option.Encoding = 2;
    responder.answer(mb::IDOK);
    EXPECT_FALSE(w->SaveSource(dir.filePath("no/such/p1.sql")));
    EXPECT_TRUE(responder.messages().last().text.contains("p1.sql"));
}

TEST_F(SourceEditorTest, SampleViewerBelongsToTheEditor) {
    QTemporaryDir data;
    const QString saved = G_sDataDir;
    G_sDataDir = data.path() + QLatin1Char('/');
    QDir().mkpath(G_sDataDir + "sample");
    QFile file(G_sDataDir + "sample/procedure.sql");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("CREATE PROCEDURE sample\n");
    file.close();

    TfrmSource* w = OpenP1();
    w->actSampleExecute();
    QPointer<TfrmSample> viewer = w->SampleWindow();
    ASSERT_FALSE(viewer.isNull());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("PROCEDURE - サンプル"));
    w->actSampleExecute();
    EXPECT_EQ(w->SampleWindow(), viewer);
    // The viewer goes with its editor.
    main.area.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    G_sDataDir = saved;
}

TEST_F(SourceEditorTest, LeavingTheNameBoxWritesTheSkeleton) {
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", QString(), otFunction, omSource);
    main.area.show();
    w->parentWidget()->showMaximized();
    QApplication::setActiveWindow(&main.area);
    QApplication::processEvents();
    w->cmbSchema->setFocus();
    QApplication::processEvents();
    w->txtName->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(w), SourceSkeleton(otFunction, "SCOTT", ""));
    w->txtName->setText("F1");
    w->fraMemo->txtSQL->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(w).first(), QStringLiteral("CREATE FUNCTION SCOTT.F1 /* (引数, 引数...) */"));
    EXPECT_EQ(Text(w).last(), QStringLiteral("END F1;"));
}

TEST_F(SourceEditorTest, DeclarationWithoutOwnerIsRefusedOutsideTheLogonSchema) {
    // Stored with its name on the line after the keyword: the owner is written
    // before the name where it stands.
    server.on(SourceLiteralQuery("HR", "P2", "PROCEDURE"))
        .returns(kSourceColumns, {{"procedure\n", 1}, {"  p2 is begin null; end;", 2}});
    server.onRegex("^CREATE OR REPLACE").affects(0);
    TfrmSource* w = TfrmSource::Open(form.get(), "HR", "P2", otProcedure, omSource);
    EXPECT_EQ(Text(w), QStringList({"CREATE OR REPLACE procedure", "  HR.p2 is begin null; end;", "/"}));
    qzo::test::ScriptedResponder responder;

    // Without the owner it would be made in SCOTT's schema.
    w->fraMemo->txtSQL->SetText("CREATE OR REPLACE procedure\n  p2 is begin null; end;\n/");
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(
        responder.messages().at(0).text,
        QStringLiteral("宣言にスキーマ名がないため、このまま実行するとログオンユーザー SCOTT "
                       "のスキーマに作成されます。\nHR に作成するには、名前の前に HR. を付けて下さい。"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());

    // A text whose declaration cannot be read runs only after a Yes.
    w->fraMemo->txtSQL->SetText("CREATE OR REPLACE /* never closed\nprocedure p2 is begin null; end;\n/");
    responder.answer(mb::IDNO);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(
        responder.messages().at(1).text,
        QStringLiteral("宣言からスキーマ名を読み取れませんでした。スキーマ名がなければ、ログオンユーザー "
                       "SCOTT のスキーマに作成されます。\n実行しますか？"));
    EXPECT_EQ(responder.messages().at(1).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_TRUE(Changes().isEmpty());
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);

    // In the logon user's own schema no owner is needed.
    TfrmSource* p1 = OpenP1();
    p1->fraMemo->txtSQL->SetText("CREATE OR REPLACE procedure p1 is begin null; end;\n/");
    responder.answer(mb::IDOK);
    server.clearLog();
    p1->Compile();
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(Changes(), QStringList({"CREATE OR REPLACE procedure p1 is begin null; end;\r\n"}));
}

TEST_F(SourceEditorTest, NewJavaSourceKeepsTheNameAsTypedForReloadAndErrors) {
    TfrmSource* w = TfrmSource::Open(form.get(), "SCOTT", QString(), otJavaSource, omSource);
    QTest::keyClicks(w->txtName, "Hello");
    EXPECT_EQ(w->txtName->text(), QStringLiteral("Hello"));
    w->txtNameExit(w->txtName);
    EXPECT_EQ(Text(w).first(), QStringLiteral("CREATE JAVA SOURCE NAMED SCOTT.\"Hello\""));
    w->fraMemo->txtSQL->SetText("CREATE JAVA SOURCE NAMED SCOTT.\"Hello\" AS\npublic class Hello {}\n/");
    server.onRegex("^CREATE JAVA SOURCE NAMED").affects(0);
    server.on(SourceLiteralQuery("SCOTT", "Hello", "JAVA SOURCE"))
        .returns(kSourceColumns, {{"public class Hello {}", 1}});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("コンパイルは正常に終了しました。"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("JAVA SOURCE - SCOTT.Hello @ ORCL"));
    EXPECT_EQ(Text(w), QStringList({"CREATE OR REPLACE JAVA SOURCE NAMED SCOTT.\"Hello\" AS",
                                    "public class Hello {}", "/"}));
    const auto errors = server.lastStatement(QStringLiteral("ALL_ERRORS"));
    ASSERT_TRUE(errors.has_value());
    EXPECT_EQ(errors->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("Hello")));
}

// The editor frame's header buttons (undo, find and the rest) run the main
// window's edit commands, which act on the editor holding the focus. A click on
// one must leave the focus in the editor: the button takes none, and the page's
// scroll area around the frame took it, so the command found no editor and
// typing went nowhere until the editor was clicked again.
TEST_F(SourceEditorTest, TheHeaderButtonsLeaveTheFocusInTheEditor) {
    auto* layout = new QVBoxLayout(&main.main);
    layout->addWidget(&main.area);
    main.main.show();
    main.main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main.main));
    QStringList focusAtTrigger;
    for (const char* name : {"actEditUndo", "actEditFind"}) {
        auto* action = new QAction(QString::fromLatin1(name), &main.main);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, [&focusAtTrigger] {
            QWidget* f = QApplication::focusWidget();
            focusAtTrigger << (f ? f->objectName() : QStringLiteral("(none)"));
        });
    }
    TfrmSource* w = OpenP1();
    QApplication::processEvents();
    qzo::controls::TqzMemo* memo = w->fraMemo->txtSQL;
    memo->setFocus();
    for (const char* name : {"btnUndo", "btnFind"}) {
        auto* button = w->fraMemo->tlbHeader->findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_TRUE(button && button->isVisible()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), memo) << name;
    }
    EXPECT_EQ(focusAtTrigger, (QStringList{"txtSQL", "txtSQL"}));
}
