// The object editors in English: every window kind built new shows no Japanese
// of its own, and the texts with values read as an English speaker expects.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/object_types.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "editors/common/field_list.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/grant_frame.h"
#include "editors/directory/directory_editor.h"
#include "editors/java/java_editor.h"
#include "editors/misc/dblink_editor.h"
#include "editors/misc/library_editor.h"
#include "editors/misc/profile_editor.h"
#include "editors/misc/rbs_editor.h"
#include "editors/mview/mview_editor.h"
#include "editors/mviewlog/mviewlog_editor.h"
#include "editors/pdb/pdb_source.h"
#include "editors/pdb/pdb_window.h"
#include "editors/refresh/refresh_editor.h"
#include "editors/sample/sample_viewer.h"
#include "editors/sequence/sequence_editor.h"
#include "editors/sequence/sequence_source.h"
#include "editors/source/source_editor.h"
#include "editors/source/source_text.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/synonym/synonym_editor.h"
#include "editors/trigger/trigger_editor.h"
#include "editors/user/role_editor.h"
#include "editors/user/user_editor.h"
#include "editors/view/view_editor.h"
#include "fake_db_form.h"
#include "grid/result_frame.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "sql/explain_frame.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

// The frames other folders build into these windows (the editor, the result
// grid, the privilege, dependency and storage pages): their texts are theirs.
bool MadeByAnotherFolder(const QWidget* w) {
    // Handed to AcceleratorClashes in the test over the window kinds, while JapaneseLeftIn is
    // called there without it. The casts also match classes derived from these frames, and a null
    // pointer gives false.
    return dynamic_cast<const qzo::sql::TfraMemo*>(w) || dynamic_cast<const qzo::sql::TfraExplan*>(w) ||
           dynamic_cast<const qzo::grid::TfraData*>(w) || dynamic_cast<const TfraGrant*>(w) ||
           dynamic_cast<const TfraCross*>(w) || dynamic_cast<const TfraStorage*>(w) ||
           dynamic_cast<const TfraInMemory*>(w);
}

class EnglishObjectEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        // Takes the place of the DDL preview: whatever the script, it returns true and opens
        // nothing, so a test that compiles needs no answer queued for a preview dialog.
        catalog().Provide<SvcShowDDL>([](const TDDLScript&, const QString&, const QString&) { return true; });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>("SYS");
        form->DBVerEx = 19030000;
    }

    // Destruction runs in reverse order of declaration: the form goes first, then the server, the
    // stub, the snapshot and the options. Keep form last, so that it doesn't outlive the objects
    // it works beside.
    qzo::test::OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
};

class SampleHolder : public QWidget, public ISampleViewerOwner, public IHelpWindowOwner {
public:
    // Both slots are returned by reference, so the callee can store a window in them as well as
    // read them. A QPointer turns null by itself once its window is destroyed, so neither slot is
    // left pointing at a deleted widget.
    QPointer<TfrmSample>& SampleWindow() override { return sample; }
    QPointer<TfrmSample>& HelpWindow() override { return help; }
    // Answering true goes with the title "Data Pump Export - Help" that the help window is
    // expected to show.
    bool IsDataPumpExport() const override { return true; }
    QPointer<TfrmSample> sample, help;
};

}  // namespace

TEST_F(EnglishObjectEditorsTest, EveryNewEditorShowsItsOwnTextsInEnglish) {
    struct Kind {
        const char* what;
        std::function<QWidget*(TqzDBForm*)> open;
        QString title;
    };
    // In each row the empty QString() stands where the object's name goes, and the expected title
    // ends in "New" in its place. The user, role, profile, rollback segment, directory and
    // pluggable database rows pass no schema; the trigger row also passes EMP.
    const std::vector<Kind> kinds = {
        {"procedure",
         [](TqzDBForm* f) { return TfrmSource::Open(f, "SCOTT", QString(), otProcedure, omSource); },
         "PROCEDURE - New"},
        {"package body",
         [](TqzDBForm* f) { return TfrmSource::Open(f, "SCOTT", QString(), otPackageBody, omSource); },
         "PACKAGE BODY - New"},
        {"view", [](TqzDBForm* f) { return TfrmView::Open(f, "SCOTT", QString(), omDefine, 0); },
         "VIEW - New"},
        {"sequence", [](TqzDBForm* f) { return TfrmSeq::Open(f, "SCOTT", QString(), omDefine); },
         "SEQUENCE - New"},
        {"synonym", [](TqzDBForm* f) { return TfrmSynonym::Open(f, "SCOTT", QString(), omDefine); },
         "SYNONYM - New"},
        {"trigger", [](TqzDBForm* f) { return TfrmTrigger::Open(f, "SCOTT", QString(), omDefine, "EMP"); },
         "TRIGGER - New"},
        {"user", [](TqzDBForm* f) { return TfrmUser::Open(f, QString(), omDefine); }, "USER - New"},
        {"role", [](TqzDBForm* f) { return TfrmRole::Open(f, QString(), omDefine); }, "ROLE - New"},
        {"materialized view",
         [](TqzDBForm* f) { return TfrmMView::Open(f, "SCOTT", QString(), omDefine, 0); },
         "MATERIALIZED VIEW - New"},
        {"materialized view log",
         [](TqzDBForm* f) { return TfrmMViewlog::Open(f, "SCOTT", QString(), omDefine); },
         "MATERIALIZED VIEW LOG - New"},
        {"refresh group", [](TqzDBForm* f) { return TfrmRefresh::Open(f, "SCOTT", QString(), omDefine); },
         "REFRESH GROUP - New"},
        {"database link", [](TqzDBForm* f) { return TfrmDBLink::Open(f, "SCOTT", QString(), omDefine); },
         "DATABASE LINK - New"},
        {"library", [](TqzDBForm* f) { return TfrmLibrary::Open(f, "SCOTT", QString(), omDefine); },
         "LIBRARY - New"},
        {"profile", [](TqzDBForm* f) { return TfrmProfile::Open(f, QString(), omDefine); }, "PROFILE - New"},
        {"rollback segment", [](TqzDBForm* f) { return TfrmRBS::Open(f, QString(), omDefine); },
         "ROLLBACK SEGMENT - New"},
        {"Java class", [](TqzDBForm* f) { return TfrmJavaC::Open(f, "SCOTT", QString(), omDefine); },
         "JAVA CLASS - New"},
        {"Java resource", [](TqzDBForm* f) { return TfrmJavaR::Open(f, "SCOTT", QString(), omDefine); },
         "JAVA RESOURCE - New"},
        {"directory", [](TqzDBForm* f) { return TfrmDir::Open(f, QString()); }, "DIRECTORY - New"},
        {"pluggable database",
         [](TqzDBForm* f) { return TfrmPdb::Open(f, QString(), TPdbProcMode::ppNomal); },
         "Pluggable Database - New"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Made anew in each round and before the editor, since captions set while a window is
        // being built must already meet the English setting. It ends with the round, although
        // nothing here closes the window just opened.
        qzo::test::EnglishInterface english;
        QWidget* w = kind.open(form.get());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
        EXPECT_EQ(qzo::test::AcceleratorClashes(w, MadeByAnotherFolder), "");
        EXPECT_EQ(w->windowTitle(), kind.title);
    }
}

TEST_F(EnglishObjectEditorsTest, TheFrameCommandsAndPagesReadInEnglish) {
    qzo::test::EnglishInterface english;
    TfrmView* w = TfrmView::Open(form.get(), "SCOTT", QString(), omDefine, 0);
    QStringList tabs;
    for (int i = 0; i < w->pagObject->count(); ++i)
        tabs << w->pagObject->tabText(i);
    EXPECT_EQ(tabs.join(" | ").toStdString(),
              "Definition | Source | Data | Execution Plan | Privileges | Dependencies");
    // The view was opened without a name, so the compile command reads Create. The ampersand
    // belongs to the text: Qt makes the letter after it the shortcut, and text() returns it too.
    EXPECT_EQ(w->actCompile->text(), "&Create");
    EXPECT_EQ(w->actDelete->text(), "&Drop");
    EXPECT_EQ(w->actExit->toolTip(), "Closes the window.");
}

TEST_F(EnglishObjectEditorsTest, MessagesCarryTheirValuesInEnglish) {
    qzo::test::EnglishInterface english;
    qzo::test::ScriptedResponder responder;

    // A declaration without an owner outside the logon user's schema.
    auto* source = TfrmSource::Open(form.get(), "HR", QString(), otProcedure, omSource);
    // The window was opened for HR while the form was built with SYS, and the text set next puts
    // no schema before p2. Those two facts together lead to the message, which fills in SYS and
    // HR.
    source->txtName->setText("P2");
    source->fraMemo->txtSQL->SetText("CREATE OR REPLACE procedure p2 is begin null; end;\n/");
    responder.answer(mb::IDOK);
    source->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text,
              "The declaration names no schema, so executing it as it is creates the object in the schema of "
              "the logon user SYS.\nTo create it in HR, put HR. before the name.");

    // A refused list of links: the server's error follows the English text,
    // line breaks as the Japanese one has them.
    server.on(kPdbDbLinkQuery).fails(1031, "ORA-01031: insufficient privileges");
    responder.answer(mb::IDOK);
    // The failed query for links makes Open report the error and give back null instead of a
    // half-filled window, so a caller has to check the result.
    EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppNomal), nullptr);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages().at(1).text,
              "Close the session once, then try again.\r\n\r\nORA-01031: insufficient privileges");
}

TEST_F(EnglishObjectEditorsTest, FieldListAndSampleViewerReadInEnglish) {
    server.on(kFieldListSQL).returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"ID"}, {"NAME"}});
    qzo::test::EnglishInterface english;
    qzo::test::ScriptedResponder responder;
    // Registered before ShowWindow, as the handler runs while the dialog is open. Returning 0, the
    // value of QDialog::Rejected, ends it without a choice; fields is needed for the call and
    // isn't looked at afterwards.
    responder.answerDialogOf<TfrmFieldList>([](TfrmFieldList* d) {
        EXPECT_EQ(d->windowTitle(), "Columns - HR.EMP @ ORCL");
        EXPECT_EQ(qzo::test::JapaneseLeftIn(d), "");
        return 0;
    });
    QStringList fields;
    TfrmFieldList::ShowWindow(form.get(), "HR", "EMP", fields);

    SampleHolder holder;
    TfrmSample* help = TfrmSample::ShowHelp(&holder, {"Export: Release 19"});
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Data Pump Export - Help");
    EXPECT_EQ(qzo::test::JapaneseLeftIn(help), "");
    help->close();
}

TEST_F(EnglishObjectEditorsTest, PluggableDatabaseChoicesWorkWhateverTheirCaptions) {
    server.on(kPdbFilesQuery)
        .returns({{"FILE_NAME", FieldType::Varchar2}}, {{"/u01/CDB1/pdbseed/system01.dbf"}});
    qzo::test::EnglishInterface english;
    TfrmPdb* w = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppNomal);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cmbFileConv->itemText(1), "Edit directly");
    w->txtName->setText("PDB2");
    w->txtUser->setText("PDBADMIN");
    // Renaming the files directly fills them from the seed and names them in
    // the statement, in English as in Japanese.
    w->cmbFileConv->setCurrentIndex(1);
    // Qt sends a combo box's activated signal for choices made by the user, not for
    // setCurrentIndex, so the handler is called by hand. It fills the file grid checked next.
    w->cmbFileConvSelect();
    ASSERT_EQ(w->grdFiles->RowCount(), 2);
    QStringList lines;
    w->MakeCreateSource(lines);
    // The first three lines of the statement are skipped and the rest trimmed and joined with
    // blanks, so line breaks and indentation in the clause don't matter to the comparison. A
    // change in the number of lines ahead of the clause does.
    QStringList clause;
    for (const QString& line : lines.mid(3))
        clause << line.trimmed();
    EXPECT_EQ(
        clause.join(" ").toStdString(),
        "FILE_NAME_CONVERT=( '/u01/CDB1/pdbseed/system01.dbf', '/u01/CDB1/pdbseed/system01_CLONE.dbf' )");
    // Back to none: no conversion, whatever the first item reads.
    w->cmbFileConv->setCurrentIndex(0);
    // Emptied so that the clause from the first call can't be found again. cmbFileConvSelect isn't
    // called this time: the index alone must be enough for the clause to go.
    lines.clear();
    w->MakeCreateSource(lines);
    EXPECT_FALSE(lines.join("\n").contains("FILE_NAME_CONVERT")) << lines.join("\n").toStdString();
}

TEST_F(EnglishObjectEditorsTest, ALoadedSequenceNamesItsNumbersInEnglish) {
    std::vector<qzo::db::ColumnInfo> columns;
    // The names and the row served below are matched by position: 41 is LAST_NUMBER, 20 is
    // CACHE_SIZE. A column added here needs a value at the same place there. Numbers are served as
    // text, which also carries a maximum too long for a 64-bit integer.
    for (const char* n : {"LAST_NUMBER", "MIN_VALUE", "MAX_VALUE", "INCREMENT_BY", "CYCLE_FLAG", "ORDER_FLAG",
                          "CACHE_SIZE", "SCALE_FLAG", "EXTEND_FLAG"})
        columns.push_back({n, FieldType::Varchar2});
    server.on(SequenceLoadQuery(form->DBVer))
        .returns(columns, {{"41", "1", "9999999999999999999999999999", "1", "N", "N", "20", "N", "N"}});
    // Oracle raises ORA-08002 when CURRVAL is read in a session that hasn't yet used NEXTVAL for
    // the sequence. The editor must still open and show "(unknown)" for the current value. The
    // dollar sign ties the pattern to the end of the query.
    server.onRegex("\\.CURRVAL FROM DUAL$")
        .fails(8002, "ORA-08002: sequence EMP_SEQ.CURRVAL is not yet defined");
    qzo::test::EnglishInterface english;
    TfrmSeq* w = TfrmSeq::Open(form.get(), "SCOTT", "EMP_SEQ", omDefine);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblLastNo->text(), "Last number");
    EXPECT_EQ(w->pnlCurrent->text(), "(unknown)");
    EXPECT_EQ(qzo::test::JapaneseLeftIn(w), "");
}
