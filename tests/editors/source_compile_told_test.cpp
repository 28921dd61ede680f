// What a compile of a stored unit's text tells, and of which unit: a text whose
// declaration names another unit than the window's is asked about and told as
// the unit that ran; a package's body compiled with it has its errors listed
// and stays in a new package's editor; an error's caret counts the unit's
// lines from the line its kind's word stands on, as the server does; a clean
// compile takes the text's recovery copy away at once.
#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/memo.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/dialogs.h"
#include "recovery/recovery_service.h"
#include "source_columns.h"
#include "source_compile_tell.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/option_guard.h"
#include "support/recovery_folder.h"
#include "support/scripted_server.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace qzo::app;
using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::kErrorColumns;
using qzo::test::kSourceColumns;
namespace mb = qzo::platform::mb;

namespace {

// A package's text with its body after the "/" line.
const QStringList kBoth = {"CREATE OR REPLACE package SCOTT.pk is",
                           "  procedure run;",
                           "end pk;",
                           "/",
                           "CREATE OR REPLACE package body SCOTT.pk is",
                           "  procedure run is",
                           "  begin",
                           "    x := 1;",
                           "  end;",
                           "end pk;",
                           "/"};

// SCOTT.P1, a procedure, and SCOTT.PK, a package whose body has an error, on
// the scripted server; the recovery copies in a folder of the test's own.
class SourceCompileTold : public ::testing::Test {
protected:
    SourceCompileTold() {
        G_ScriptOption.Owner = 0;
        server.setStrict(true);
        server.on(SourceLiteralQuery("SCOTT", "P1", "PROCEDURE"))
            .returns(kSourceColumns,
                     {{"procedure p1 is\n", 1}, {"begin\n", 2}, {"  null;\n", 3}, {"end p1;", 4}});
        server.on(SourceLiteralQuery("SCOTT", "PK", "PACKAGE"))
            .returns(kSourceColumns, {{"package pk is\n", 1}, {"  procedure run;\n", 2}, {"end pk;", 3}});
        server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        server.on(kSourceErrorQuery)
            .when([](const qzo::test::Call& call) {
                for (const auto& bind : call.binds)
                    if (bind.name == QLatin1String("TYPE") && !bind.values.empty())
                        return bind.values.front().toString() == QLatin1String("PACKAGE BODY");
                return false;
            })
            .returns(kErrorColumns, {{1, 4, 5, "PLS-00201: identifier 'X' must be declared"},
                                     {2, 4, 5, "PL/SQL: Statement ignored"}});
        server.onRegex("CREATE OR REPLACE").affects(0);
    }
    ~SourceCompileTold() override { qzo::recovery::TRecovery::instance().Flush(); }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    QStringList Copies() const {
        qzo::recovery::TRecovery::instance().Flush();
        return QDir(folder).entryList({QStringLiteral("*.qzr")}, QDir::Files);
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

TEST_F(SourceCompileTold, ARenamedDeclarationIsAskedAboutAndToldAsTheUnitThatRan) {
    const struct {
        const char* head;
        const char* owner;
        const char* name;
        const char* question;
    } cases[] = {
        {"CREATE OR REPLACE procedure SCOTT.p2", "SCOTT", "P2",
         "宣言されているのは SCOTT.P2 で、このウィンドウの SCOTT.P1 ではありません。\n"
         "実行すると SCOTT.P2 が作成され (あれば置き換えられ)、SCOTT.P1 は変わりません。実行しますか？"},
        {"CREATE OR REPLACE procedure \"hr\" . \"p1\"", "hr", "p1",
         "宣言されているのは \"hr\".\"p1\" で、このウィンドウの SCOTT.P1 ではありません。\n"
         "実行すると \"hr\".\"p1\" が作成され (あれば置き換えられ)、SCOTT.P1 は変わりません。実行しますか？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        TfrmSource* w = TfrmSource::Open(&form, "SCOTT", "P1", otProcedure, omSource);
        ASSERT_NE(w, nullptr);
        const QString text = QString::fromUtf8(c.head) + "\nis\nbegin\n  null;\nend p2;\n/";
        w->fraMemo->txtSQL->SetText(text);
        ASSERT_TRUE(w->Modified());

        // No: nothing runs and the text stays the window's unsaved one.
        server.clearLog();
        {
            qzo::test::ScriptedResponder responder;
            responder.answer(mb::IDNO);
            w->Compile();
            ASSERT_EQ(responder.messages().size(), 1u);
            EXPECT_EQ(responder.messages().at(0).text.toStdString(), c.question);
            EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONQUESTION));
        }
        EXPECT_TRUE(Changes().isEmpty());
        EXPECT_TRUE(w->Modified());

        // Yes: the text runs, and the errors read are those of the unit it made.
        server.on(kSourceErrorQuery)
            .returns(kErrorColumns, {{1, 4, 3, "PLS-00103: Encountered the symbol \"END\""}});
        server.clearLog();
        EXPECT_EQ(source_test::CompileAndTell(w, {mb::IDYES, mb::IDOK}).value(1),
                  QStringLiteral("コンパイルエラーが発生しました。"));
        ASSERT_EQ(Changes().size(), 1);
        EXPECT_TRUE(Changes().at(0).startsWith(QString::fromUtf8(c.head)));
        const auto read = server.lastStatement(QStringLiteral("ALL_ERRORS"));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->bind("OWNER"), qzo::db::Value(QString::fromUtf8(c.owner)));
        EXPECT_EQ(read->bind("NAME"), qzo::db::Value(QString::fromUtf8(c.name)));
        EXPECT_EQ(w->lstError->count(), 1);

        // A clean run of the other unit is told as such; the server keeps the
        // text under the name it gives.
        server.on(kSourceErrorQuery).returns(kErrorColumns, {});
        EXPECT_EQ(source_test::CompileAndTell(w, {mb::IDYES, mb::IDOK}).value(1),
                  QStringLiteral("コンパイルは正常に終了しました。"));
        EXPECT_FALSE(w->Modified());
        EXPECT_EQ(w->fraMemo->txtSQL->Text(), text);

        // The window's own unit, written in another case or quoted as the
        // server stores it, runs without a question.
        w->fraMemo->txtSQL->SetText(
            "CREATE OR REPLACE procedure \"SCOTT\".p1\nis\nbegin\n  null;\nend p1;\n/");
        EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルは正常に終了しました。"});
        EXPECT_FALSE(w->Modified());
        delete w->parentWidget();
    }
}

TEST_F(SourceCompileTold, TheErrorsLineCountsFromTheLineOfTheUnitsKindWord) {
    const struct {
        const char* what;
        QStringList text;
        int row;  // where the server's line 3, position 3 stands
    } cases[] = {
        {"a comment above CREATE",
         {"-- 変更: 在庫の確認を追加", "CREATE OR REPLACE procedure SCOTT.p1 is", "begin", "  x := 1;",
          "end p1;", "/"},
         3},
        {"CREATE OR REPLACE on a line of its own after a blank line",
         {"", "CREATE OR REPLACE", "procedure SCOTT.p1 is", "begin", "  x := 1;", "end p1;", "/"},
         4},
        {"the declaration on the first line",
         {"CREATE OR REPLACE procedure SCOTT.p1 is", "begin", "  x := 1;", "end p1;", "/"},
         2},
    };
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", "P1", otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w->fraMemo->txtSQL->SetText(c.text.join('\n'));
        server.on(kSourceErrorQuery)
            .returns(kErrorColumns, {{1, 3, 3, "PLS-00201: identifier 'X' must be declared"}});
        EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルエラーが発生しました。"});
        ASSERT_EQ(w->lstError->count(), 1);
        w->lstError->setCurrentRow(0);
        w->lstErrorDblClick();
        EXPECT_EQ(w->fraMemo->txtSQL->Row(), c.row);
        EXPECT_EQ(w->fraMemo->txtSQL->Col(), 2);
    }
    w->SetModified(false);
    delete w->parentWidget();
}

TEST_F(SourceCompileTold, TheBodysErrorsAreTheCompilesAndLeadToTheBodysLine) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", "PK", otPackage, omSource);
    ASSERT_NE(w, nullptr);
    w->fraMemo->txtSQL->SetText(kBoth.join('\n'));
    server.clearLog();
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルエラーが発生しました。"});
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_TRUE(Changes().at(1).startsWith("CREATE OR REPLACE package body SCOTT.pk is\r\n"));
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(w->lstError->item(0)->text(),
              QStringLiteral("PACKAGE BODY 4,5:PLS-00201: identifier 'X' must be declared"));
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actExecUpdate());

    // The body's line 4 is the editor's row 7.
    w->lstError->setCurrentRow(0);
    w->lstErrorDblClick();
    EXPECT_EQ(w->fraMemo->txtSQL->Row(), 7);
    EXPECT_EQ(w->fraMemo->txtSQL->Col(), 4);
    w->SetModified(false);
    delete w->parentWidget();
}

TEST_F(SourceCompileTold, ANewPackageKeepsItsBodyInTheEditor) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", QString(), otPackage, omSource);
    ASSERT_NE(w, nullptr);
    w->txtName->setText("PK");
    w->fraMemo->txtSQL->SetText(kBoth.join('\n'));
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルエラーが発生しました。"});
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n'), kBoth) << "the body went from the editor";
    EXPECT_EQ(w->lstError->count(), 1);
    delete w->parentWidget();
}

TEST_F(SourceCompileTold, ACleanCompileTakesTheCopyAwayAtOnce) {
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", "P1", otProcedure, omSource);
    ASSERT_NE(w, nullptr);
    w->fraMemo->txtSQL->SetText(
        "CREATE OR REPLACE procedure SCOTT.p1 is\nbegin\n  dbms_output.put_line('済');\nend p1;\n/");
    qzo::recovery::TRecovery::instance().WriteAllNow();
    ASSERT_EQ(Copies().size(), 1) << "the edit has its copy";
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルは正常に終了しました。"});
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(Copies().isEmpty()) << "nothing is unsaved, yet its copy stays";
    delete w->parentWidget();
}

}  // namespace

// With PLSQL_WARNINGS on, the server lists a valid unit's warnings beside the
// errors: they are shown, yet the compile went well (told so, the text taken
// as saved, the run offered). An error among them is still the compile's.
// A server before 10g has no ATTRIBUTE and is not asked for it.
TEST_F(SourceCompileTold, WarningsAreListedButAreNoErrorsOfTheCompile) {
    const std::vector<qzo::db::ColumnInfo> withAttribute = [] {
        auto columns = kErrorColumns;
        columns.push_back({"ATTRIBUTE", FieldType::Varchar2});
        return columns;
    }();
    const QString text = "CREATE OR REPLACE procedure SCOTT.p1 is\nbegin\n  null;\nend p1;\n/";
    TfrmSource* w = TfrmSource::Open(&form, "SCOTT", "P1", otProcedure, omSource);
    ASSERT_NE(w, nullptr);

    w->fraMemo->txtSQL->SetText(text);
    server.on(kSourceErrorQuery)
        .returns(withAttribute, {{1, 1, 1, "PLW-05018: unit P1 omitted optional AUTHID clause", "WARNING"}});
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルは正常に終了しました。"});
    ASSERT_EQ(w->lstError->count(), 1);
    EXPECT_EQ(w->lstError->item(0)->text(),
              QStringLiteral("1,1:PLW-05018: unit P1 omitted optional AUTHID clause"));
    EXPECT_FALSE(w->lstError->isHidden());
    EXPECT_FALSE(w->Modified());
    EXPECT_TRUE(w->actExecUpdate());

    w->fraMemo->txtSQL->SetText(text + " ");
    server.on(kSourceErrorQuery)
        .returns(withAttribute, {{1, 1, 1, "PLW-05018: unit P1 omitted optional AUTHID clause", "WARNING"},
                                 {2, 3, 3, "PLS-00201: identifier 'X' must be declared", "ERROR"}});
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルエラーが発生しました。"});
    EXPECT_EQ(w->lstError->count(), 2);
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->actExecUpdate());

    form.DBVer = 90200;
    server.clearLog();
    server.on(SourceErrorQuery(90200)).returns(kErrorColumns, {});
    EXPECT_EQ(source_test::CompileAndTell(w), QStringList{"コンパイルは正常に終了しました。"});
    const auto read = server.lastStatement(QStringLiteral("ALL_ERRORS"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sql,
              QStringLiteral("SELECT SEQUENCE, LINE, POSITION, TEXT FROM ALL_ERRORS WHERE OWNER = :OWNER "
                             "AND NAME = :NAME AND TYPE = :TYPE"));
    delete w->parentWidget();
}
