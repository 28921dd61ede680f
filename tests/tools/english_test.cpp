// The tool windows in English: each window of the folder, built while the
// English translation is installed, shows no Japanese text of its own, and a
// few texts read, values filled in, as the English interface has them.

#include "data_generate_fixture.h"
#include "settings_docs_fixture.h"
#include "tool_window_fixture.h"

#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/settings_location.h"

#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "platform/registry.h"
#include "tools/batch/exec_script.h"
#include "tools/browser/field_window.h"
#include "tools/comments/comment_scan.h"
#include "tools/comments/comment_window.h"
#include "tools/compare/comp_window.h"
#include "tools/compare/compare_engine.h"
#include "tools/matrix/matrix_window.h"
#include "tools/migration/option_migration.h"
#include "tools/objtools/analyze_dialog.h"
#include "tools/objtools/grant_window.h"
#include "tools/reports/report_definition.h"
#include "tools/reports/xls_setup.h"
#include "tools/templates/template_window.h"
#include "tools/testdata/col_params.h"
#include "tools/testdata/data_gen_sql.h"
#include "tools/usercmd/user_command.h"
#include "tools/usercmd/user_command_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

using namespace qzo::tools;
namespace mb = qzo::platform::mb;

// --- The windows of a connection window -------------------------------------

class EnglishToolWindowTest : public qzo::tools::test::ToolWindowTest {};

TEST_F(EnglishToolWindowTest, EveryWindowOfAConnectionShowsItsTextsInEnglish) {
    add(QStringLiteral("EMP"), otTable);
    struct Kind {
        const char* name;
        std::function<QWidget*(TfrmObject*)> open;
    };
    const Kind kinds[] = {
        {"script runner", [](TfrmObject* cw) -> QWidget* { return TfrmExecScript::ShowWindow(cw); }},
        {"object comparison", [](TfrmObject* cw) -> QWidget* { return TfrmComp::Create(cw); }},
        {"tables and columns",
         [](TfrmObject* cw) -> QWidget* { return TfrmField::ShowWindow(cw, QString(), QString()); }},
        {"privileges", [](TfrmObject* cw) -> QWidget* { return TfrmGrant::Open(cw); }},
        {"comment check", [](TfrmObject* cw) -> QWidget* { return TfrmComment::ShowWindow(cw); }},
        {"object matrix", [](TfrmObject* cw) -> QWidget* { return TfrmMatrix::ShowWindow(cw); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        qzo::test::EnglishInterface english;
        QPointer<QWidget> window = kind.open(cw);
        ASSERT_TRUE(window);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(window), std::string());
        delete window.data();
    }
}

TEST_F(EnglishToolWindowTest, TheStatisticsAndGrepDialogsShowTheirTextsInEnglish) {
    qzo::test::EnglishInterface english;
    {
        TfrmAnalyze dialog(cw);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics"));
        EXPECT_EQ(qzo::test::JapaneseLeftIn(&dialog), std::string());
    }
    std::string leftovers;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog([&leftovers](QDialog* d) {
        leftovers = qzo::test::JapaneseLeftIn(d);
        return int(QDialog::Rejected);
    });
    QString word;
    int mode = 1;
    bool charCase = false;
    EXPECT_FALSE(ShowGrepDialog(word, mode, charCase));
    EXPECT_EQ(leftovers, std::string());
}

TEST_F(EnglishToolWindowTest, TheComparisonWarnsAndListsItsSchemasInEnglish) {
    qzo::test::EnglishInterface english;
    QPointer<TfrmComp> w = TfrmComp::Create(cw);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cmbSchema1->Text(), QStringLiteral("(ALL)"));
    for (QCheckBox* check : {w->chkOnly1, w->chkOnly2, w->chkNotEqurl, w->chkEqurl})
        check->setChecked(false);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->btnExecClick();
        EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("Choose which objects to show."));
    }
    delete w.data();
}

// The English entry for every schema still means every schema: the list of
// side 1 is read without an owner, and the pair is found and shown as equal.
TEST_F(EnglishToolWindowTest, TheComparisonOfEverySchemaAgainstOneReadsAndShowsItInEnglish) {
    const TCompOption saved = G_CompOption;
    G_CompOption = {true, true, true, true};
    const auto restore = qScopeGuard([saved] { G_CompOption = saved; });
    const std::vector<qzo::test::Row> procedure = {{"PROCEDURE", "P", "SCOTT"}};
    const std::vector<qzo::test::ColumnInfo> columns = {{"OBJECT_TYPE", qzo::db::FieldType::Varchar2},
                                                        {"OBJECT_NAME", qzo::db::FieldType::Varchar2},
                                                        {"OWNER", qzo::db::FieldType::Varchar2}};
    server->on(BuildObjectListSQL({otProcedure}, kCompAllSchemas, false)).returns(columns, procedure);
    server->on(BuildObjectListSQL({otProcedure}, QStringLiteral("SCOTT"), false)).returns(columns, procedure);

    qzo::test::EnglishInterface english;
    QPointer<TfrmComp> w = TfrmComp::Create(cw);
    ASSERT_TRUE(w);
    w->ScriptSource = [](TfrmObject*, int, const QString&, const QString&) {
        return QStringLiteral("CREATE PROCEDURE P IS BEGIN NULL; END;");
    };
    for (QToolButton* b : w->kindButtons)
        b->setChecked(b->property("code").toInt() == otProcedure);
    w->cmbSchema2->setText(QStringLiteral("SCOTT"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->btnExecClick();
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("The comparison has finished."));
    ASSERT_EQ(w->lstComp->ItemCount(), 1);
    EXPECT_EQ(w->lstComp->Items(0)->text(3), QStringLiteral("Identical"));
    delete w.data();
}

TEST_F(EnglishToolWindowTest, TheScriptProgressCountsFilesAndErrorsInEnglish) {
    qzo::test::EnglishInterface english;
    QPointer<TfrmExecScript> runner = TfrmExecScript::ShowWindow(cw);
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->windowTitle(), QStringLiteral("Run Scripts - SCOTT @ ORCL"));
    {
        TfrmExecScrProgress progress(runner);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(&progress), std::string());
        progress.SetTotalFileCount(12);
        progress.SetTotalSuccessCount(1234);
        progress.SetTotalErrorCount(2);
        progress.SetCurrentFileIndex(5);
        EXPECT_EQ(progress.lblAllFile->text(), QStringLiteral("Files done: 5 of 12"));
        EXPECT_EQ(progress.lblSuccessAndError->text(), QStringLiteral("Succeeded: 1,234   Errors: 2"));
    }
    delete runner.data();
}

// A program without comments is listed, and painted, under its English text.
TEST(EnglishCommentCheck, TheRowOfAProgramWithoutCommentsReadsAndPaintsInEnglish) {
    qzo::test::EnglishInterface english;
    EXPECT_EQ(NoCommentText(), QStringLiteral("(No comments)"));
    const QList<TCommentRun> runs = CommentRuns(QStringLiteral("(No comments)"), false, 4);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].color, TCommentColor::Red);
}

// --- The test-data generator -------------------------------------------------

class EnglishDataGenerateTest : public datagen_test::DataGenerateTest {};

TEST_F(EnglishDataGenerateTest, TheGeneratorShowsItsTextsAndRuleKindsInEnglish) {
    empAndDept();
    qzo::test::EnglishInterface english;
    std::string leftovers;
    QStringList kinds;
    QString title;
    show("EMP", [&](TfrmDataGenerate* f) {
        title = f->window()->windowTitle();
        select(f, "ENAME");
        kinds = offered(f);
        choose(f, QStringLiteral("Fixed value"));
        leftovers = qzo::test::JapaneseLeftIn(f->window());
    });
    EXPECT_EQ(title, QStringLiteral("Test Data Generator"));
    EXPECT_TRUE(kinds.contains(QStringLiteral("Not set"))) << kinds.join(", ").toStdString();
    EXPECT_TRUE(kinds.contains(QStringLiteral("Fixed value"))) << kinds.join(", ").toStdString();
    EXPECT_EQ(leftovers, std::string());
    EXPECT_EQ(NumberParamText(false, QString(), QStringLiteral("1"), 1, QStringLiteral("9"), 9, QString(), 0),
              QStringLiteral("1 to 9"));
}

// --- The settings windows ------------------------------------------------------

class EnglishSettingsWindowTest : public SettingsDocsTest {};

TEST_F(EnglishSettingsWindowTest, TheDefinitionAndMigrationWindowsShowTheirTextsInEnglish) {
    qzo::test::EnglishInterface english;
    {
        TfrmUserCommand w;
        w.LoadCommands();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("User Commands"));
        EXPECT_EQ(qzo::test::JapaneseLeftIn(&w), std::string());
    }
    {
        TfrmXLSSetup w;
        w.Prepare();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Report Definitions"));
        EXPECT_EQ(qzo::test::JapaneseLeftIn(&w), std::string());
    }
    {
        TfrmOptionMigration w;
        w.ListInstalledVersions();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Settings Migration"));
        EXPECT_EQ(qzo::test::JapaneseLeftIn(&w), std::string());
    }
}

TEST_F(EnglishSettingsWindowTest, NameChecksNameTheForbiddenCharacterInEnglish) {
    qzo::test::EnglishInterface english;
    TUserCommand command;
    command.name = QStringLiteral("a/b");
    command.sql = QStringLiteral("SELECT 1 FROM DUAL");
    int field = -1;
    EXPECT_EQ(CheckUserCommand(command, &field), QStringLiteral("The name must not contain \"/\"."));
    TReportDefinition report;
    report.kindCaption = QStringLiteral("TABLE");
    report.name = QStringLiteral("x\\y");
    EXPECT_EQ(CheckReportDefinition(report, {}).message,
              QStringLiteral("The Excel definition name must not contain \"\\\"."));
}

// --- The template window ---------------------------------------------------------

TEST(EnglishTemplateWindow, ShowsItsTextsInEnglish) {
    QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    qzRegistry().CloseKey();
    qzo::test::KeepSettingsLocation keep;
    qzo::platform::RegistryStore::instance().setLocation(settings.path());
    QTemporaryDir folder;
    {
        QFile f(folder.filePath(QStringLiteral("v19.tpl")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%%%QUERY\r\n\xe3\x80\x90 SELECT \xe3\x80\x91\r\nSELECT 1 FROM DUAL;\r\n");
    }
    {
        qzo::test::EnglishInterface english;
        QPointer<TfrmTemplate> window = TfrmTemplate::ShowWindow(QString(), folder.path());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("SQL Templates"));
        EXPECT_EQ(qzo::test::JapaneseLeftIn(window), std::string());
        delete window.data();
    }
    qzRegistry().CloseKey();
}

}  // namespace
