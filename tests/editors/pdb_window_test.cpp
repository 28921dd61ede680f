// The pluggable database window: its statement in every mode, the masked
// password, the file-name proposals, the input check, and the compile with the
// session's creation folder put back on every way out.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "counting_run.h"
#include "db/errors.h"
#include "db/sql_log.h"
#include "editors/common/editor_kit.h"
#include "editors/pdb/pdb_registration.h"
#include "editors/pdb/pdb_source.h"
#include "editors/pdb/pdb_window.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::controls::TqzStringGrid;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

TPdbValues Seed() {
    TPdbValues v;
    v.name = "PDB2";
    v.adminUser = "PDBADMIN";
    v.password = "Secr3t pw";
    return v;
}

}  // namespace

TEST(PdbSource, CreateStatementOfEachMode) {
    struct Case {
        const char* what;
        std::function<void(TPdbValues&)> set;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"seed with a tablespace",
         [](TPdbValues& v) { v.defaultTablespace = "USERS"; },
         {"CREATE PLUGGABLE DATABASE PDB2", "  ADMIN USER PDBADMIN", "  IDENTIFIED BY \"********\"",
          "  DEFAULT TABLESPACE USERS"}},
        {"seed, blank tablespace",
         [](TPdbValues& v) { v.defaultTablespace = "  "; },
         {"CREATE PLUGGABLE DATABASE PDB2", "  ADMIN USER PDBADMIN", "  IDENTIFIED BY \"********\""}},
        {"clone without a link",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppClone;
             v.sourcePdb = "PDB1";
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "  FROM PDB1"}},
        {"clone over a link, written as listed",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppClone;
             v.sourcePdb = "PDB1";
             v.dbLink = "REMOTE.EXAMPLE.COM";
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "  FROM PDB1@REMOTE.EXAMPLE.COM"}},
        {"plug-in without conversion",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppPlugin;
             v.xmlFile = "/u01/pdb1.xml";
             v.fileNameConvert = true;  // never for a plug-in
             v.files = {{"a", "b"}};
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "  USING '/u01/pdb1.xml'"}},
        {"plug-in with two pairs",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppPlugin;
             v.xmlFile = "C:\\pdb's.xml";
             v.sourceFileNameConvert = true;
             v.pathPairs = {{"/old/", "/new/"}, {"/o2/", "/n2/"}};
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "  USING 'C:\\pdb''s.xml'", "  SOURCE_FILE_NAME_CONVERT=(",
          "    '/old/',", "    '/new/'", "    ,", "    '/o2/',", "    '/n2/'", "  )"}},
        {"proxy with a port, storage limits and file names: the port comes last",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppProxy;
             v.refDbName = "PDB1";
             v.proxyDbLink = "CDB1_LINK";
             v.port = "1521";
             v.limitTotal = true;
             v.totalSize = "2";
             v.totalUnit = "GB";
             v.fileNameConvert = true;
             v.files = {{"/d/system01.dbf", "/d/px01.dbf"}};
         },
         {"CREATE PLUGGABLE DATABASE PDB2 AS PROXY", "  FROM PDB1@CDB1_LINK", "  STORAGE (", "    MAXSIZE 2G",
          "    MAX_SHARED_TEMP_SIZE UNLIMITED", "  )", "  FILE_NAME_CONVERT=(", "    '/d/system01.dbf',",
          "    '/d/px01.dbf'", "  )", "  PORT=1521"}},
        {"proxy without a port",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppProxy;
             v.refDbName = "PDB1";
             v.proxyDbLink = "CDB1_LINK";
         },
         {"CREATE PLUGGABLE DATABASE PDB2 AS PROXY", "  FROM PDB1@CDB1_LINK"}},
        {"only the temporary limit, unit B without a letter",
         [](TPdbValues& v) {
             v.mode = TPdbProcMode::ppClone;
             v.sourcePdb = "PDB1";
             v.limitTemp = true;
             v.tempSize = "512";
             v.tempUnit = "B";
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "  FROM PDB1", "  STORAGE (", "    MAXSIZE UNLIMITED",
          "    MAX_SHARED_TEMP_SIZE 512", "  )"}},
        {"both limits and file names",
         [](TPdbValues& v) {
             v.indent = 3;
             v.limitTotal = v.limitTemp = true;
             v.totalSize = "2";
             v.totalUnit = "TB";
             v.tempSize = "100";
             v.tempUnit = "MB";
             v.fileNameConvert = true;
             v.files = {{"/d/system01.dbf", "/d/system01_CLONE.dbf"},
                        {"/d/temp01.dbf", "/d/temp01_CLONE.dbf"}};
         },
         {"CREATE PLUGGABLE DATABASE PDB2", "   ADMIN USER PDBADMIN", "   IDENTIFIED BY \"********\"",
          "   STORAGE (", "      MAXSIZE 2T", "      MAX_SHARED_TEMP_SIZE 100M", "   )",
          "   FILE_NAME_CONVERT=(", "      '/d/system01.dbf',", "      '/d/system01_CLONE.dbf'", "      ,",
          "      '/d/temp01.dbf',", "      '/d/temp01_CLONE.dbf'", "   )"}},
    };
    for (const Case& c : cases) {
        TPdbValues v = Seed();
        c.set(v);
        EXPECT_EQ(PdbCreateSource(v, true), c.lines) << c.what;
    }
    EXPECT_EQ(PdbOpenStatement("pdb2"), "ALTER PLUGGABLE DATABASE \"pdb2\" OPEN");
    EXPECT_EQ(PdbCreateDirStatement("/u01/it's"), "ALTER SESSION SET DB_CREATE_FILE_DEST = '/u01/it''s'");
}

TEST(PdbSource, OnlyTheRunTextHoldsThePasswordAndTheLogMasksIt) {
    const QString shown = PdbCreateSource(Seed(), true).join('\n');
    const QString run = PdbRunText(shown, "Secr3t pw");
    EXPECT_EQ(run, PdbCreateSource(Seed(), false).join('\n'));
    EXPECT_TRUE(run.contains("IDENTIFIED BY \"Secr3t pw\""));
    EXPECT_FALSE(shown.contains("Secr3t"));
    EXPECT_FALSE(qzo::db::SqlForLog(run).contains("Secr3t"));
    // A statement without the mask runs as shown.
    EXPECT_EQ(PdbRunText("ALTER PLUGGABLE DATABASE PDB2 OPEN", "x"), "ALTER PLUGGABLE DATABASE PDB2 OPEN");

    // What is shown of a text with a password typed in it: the mask in its place.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"ADMIN USER A IDENTIFIED BY \"my pw\" ROLES=(DBA)",
         "ADMIN USER A IDENTIFIED BY \"********\" ROLES=(DBA)"},
        {"ADMIN USER A\n  identified  by  Secr3t\n  ROLES=(DBA)",
         "ADMIN USER A\n  identified  by  \"********\"\n  ROLES=(DBA)"},
        {"ADMIN USER A IDENTIFIED BY \"********\"", "ADMIN USER A IDENTIFIED BY \"********\""},
        {"ALTER PLUGGABLE DATABASE PDB2 OPEN", "ALTER PLUGGABLE DATABASE PDB2 OPEN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdbShownText(c.typed), c.shown) << c.typed;
}

TEST(PdbSource, CloneProposalChangesTheExtensionOfTheFileName) {
    const struct {
        const char* path;
        const char* proposed;
    } cases[] = {
        {"C:\\ORADATA\\CDB1\\PDBSEED\\SYSTEM01.DBF", "C:\\ORADATA\\CDB1\\PDBSEED\\SYSTEM01_CLONE.DBF"},
        {"/u01/oradata/cdb1.dbf/pdbseed/system01.dbf", "/u01/oradata/cdb1.dbf/pdbseed/system01_CLONE.dbf"},
        {"/u01/app.v2/data/temp", "/u01/app.v2/data/temp"},
        {"D:file.tmp.dbf", "D:file.tmp_CLONE.dbf"},
        {"+DATA/CDB1/DATAFILE/system.257.1", "+DATA/CDB1/DATAFILE/system.257_CLONE.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdbCloneFileName(c.path), c.proposed) << c.path;
}

namespace {

class PdbWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        saved = G_FormatOption;
        G_FormatOption.Indent = 2;
        catalog().Provide<SvcShowDDL>(
            [this](const TDDLScript& script, const QString& schema, const QString& name) {
                previews << script.ShownLines();
                previewTitles << schema + "|" + name;
                return previewAnswer;
            });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>("SYS");
        form->DBVerEx = 19030000;
        server.on(kPdbCreateDirQuery)
            .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}}, {});
        server.on(kPdbSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {{"PDB1"}, {"PDB3"}});
        server.on(kPdbDbLinkQuery).returns({{"DB_LINK", FieldType::Varchar2}}, {{"CDB2.LINK"}});
        ServeHotClone("FALSE", "ARCHIVELOG");
        server.onFragment("ALTER SESSION SET DB_CREATE_FILE_DEST").affects(0);
        server.onFragment("PLUGGABLE DATABASE").affects(0);
        server.setStrict(true);
    }
    void TearDown() override { G_FormatOption = saved; }
    void ServeHotClone(const char* localUndo, const char* logMode) {
        server.on(kPdbHotCloneQuery)
            .returns({{"LOCAL_UNDO", FieldType::Varchar2}, {"LOG_MODE", FieldType::Varchar2}},
                     {{localUndo, logMode}});
    }
    void ServeCreateDir(const QString& folder) {
        server.on(kPdbCreateDirQuery)
            .returns({{"NAME", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                     {{"db_create_file_dest", folder}});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmPdb* Seeded() {
        TfrmPdb* w = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppNomal);
        w->txtName->setText("PDB2");
        w->txtUser->setText("PDBADMIN");
        w->txtPassword1->setText("Secr3t pw");
        w->txtPassword2->setText("Secr3t pw");
        return w;
    }

    TFormatOption saved;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
    QStringList previewTitles;
    bool previewAnswer = true;
};

// Answers the creation question; what it asked and its default go into the fixture.
struct Question {
    QString text;
    QStringList checks;
    bool noIsDefault = false;
};
void Confirm(qzo::test::ScriptedResponder& responder, int button, bool open = false,
             Question* asked = nullptr) {
    responder.answerDialog([=](QDialog* d) {
        auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
        if (asked) {
            asked->text = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
            asked->checks = {check->text() + (check->isChecked() ? "=on" : "=off")};
            asked->noIsDefault = d->findChild<QPushButton*>(QStringLiteral("No"))->isDefault();
        }
        check->setChecked(open);
        return button;
    });
}

const char* const kSetDir = "ALTER SESSION SET DB_CREATE_FILE_DEST = '/u02/oradata'";
const char* const kRestoreEmpty = "ALTER SESSION SET DB_CREATE_FILE_DEST = ''";

}  // namespace

TEST_F(PdbWindowTest, CreationShowsTheModePageAndReadsTheLists) {
    ServeCreateDir("/u01/oradata");
    TfrmPdb* w = TfrmPdb::Open(form.get(), "PDB3", TPdbProcMode::ppClone);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "プラガブルDB - 新規");
    EXPECT_EQ(w->TaskCaption(), "新規");
    EXPECT_EQ(w->pagPdb->currentWidget(), w->tabClone);
    for (QWidget* page : {w->tabNomal, w->tabPlugIn, w->tabProxy})
        EXPECT_FALSE(w->pagPdb->isTabVisible(w->pagPdb->indexOf(page)));
    EXPECT_EQ(w->cmbSourcePdb->Text(), "PDB3");
    EXPECT_EQ(w->cmbDbLink->Text(), "(未使用)");
    EXPECT_EQ(w->cmbDbLink->count(), 2);
    EXPECT_EQ(w->cmbDbLinkProxy->currentIndex(), -1);
    EXPECT_EQ(w->txtPortProxy->text(), "1521");
    EXPECT_EQ(w->txtCreateDir->text(), "/u01/oradata");
    EXPECT_EQ(w->BeforeCreateDir(), "/u01/oradata");
    EXPECT_FALSE(w->Modified());

    // Several may be open at once.
    TfrmPdb* second = TfrmPdb::Open(form.get(), "NOT_LISTED", TPdbProcMode::ppPlugin);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, w);
    EXPECT_FALSE(second->cmbFileConv->isEnabled());
    EXPECT_EQ(second->cmbSourcePdb->currentIndex(), -1);

    form->DBVerEx = 12010000;
    TfrmPdb* old = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppProxy);
    EXPECT_EQ(old->txtPortProxy->text(), "");
    EXPECT_EQ(old->cmbDbLinkProxy->count(), 0);
}

// In local undo and ARCHIVELOG mode (12.2 on) an open READ WRITE PDB is a
// source too; otherwise only READ ONLY ones are, and an empty list says why.
TEST_F(PdbWindowTest, CloneOffersReadWriteSourcesInLocalUndoModeAndSaysWhyNot) {
    server.on(kPdbSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {{"RO1"}});
    server.on(kPdbOpenSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {{"RO1"}, {"RW1"}});
    ServeHotClone("TRUE", "ARCHIVELOG");
    TfrmPdb* hot = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone);
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->cmbSourcePdb->count(), 2);
    EXPECT_EQ(hot->cmbSourcePdb->itemText(1), "RW1");
    hot->SetModified(false);
    hot->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    struct Case {
        const char* localUndo;
        const char* logMode;
    };
    for (const Case& c : {Case{"FALSE", "ARCHIVELOG"}, Case{"TRUE", "NOARCHIVELOG"}}) {
        ServeHotClone(c.localUndo, c.logMode);
        TfrmPdb* cold = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone);
        ASSERT_NE(cold, nullptr);
        EXPECT_EQ(cold->cmbSourcePdb->count(), 1) << c.localUndo << c.logMode;
        cold->SetModified(false);
        cold->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ServeHotClone("TRUE", "ARCHIVELOG");
    server.on(kPdbOpenSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {});
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone), nullptr);
    EXPECT_EQ(responder.messages().at(0).text, "OPENしているプラガブルDBが存在しません。");
    ServeHotClone("FALSE", "ARCHIVELOG");
    server.on(kPdbSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {});
    EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone), nullptr);
    EXPECT_EQ(responder.messages().at(1).text,
              "READ ONLYモードでOPENしているプラガブルDBが存在しません。\r\n（READ "
              "WRITEでOPENしているプラガブルDBは、"
              "CDBがローカルUNDOモードかつARCHIVELOGモードのときだけ複製できます。）");
}

TEST_F(PdbWindowTest, CloneWithoutAReadOnlySourceWarnsAndOpensNothing) {
    server.on(kPdbSourceListQuery).returns({{"NAME", FieldType::Varchar2}}, {});
    form->DBVerEx = 12010000;  // before local undo: nothing more to say
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone), nullptr);
    EXPECT_EQ(responder.messages().at(0).text, "READ ONLYモードでOPENしているプラガブルDBが存在しません。");
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
    form->DBVerEx = 19030000;

    server.on(kPdbDbLinkQuery).fails(942, "ORA-00942: table or view does not exist");
    responder.answer(mb::IDOK);
    EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppNomal), nullptr);
    EXPECT_EQ(responder.messages().at(1).text,
              "一度セッションを閉じて下さい。\r\n\r\nORA-00942: table or view does not exist");
}

TEST_F(PdbWindowTest, CheckInputRefusesInOrderWithPageAndFocus) {
    struct Case {
        TPdbProcMode mode;
        std::function<void(TfrmPdb*)> set;
        const char* message;
        const char* page;
        const char* focus;
    };
    auto seedInput = [](TfrmPdb* w) {
        w->txtName->setText("PDB2");
        w->txtUser->setText("ADM");
        w->txtPassword1->setText("pw");
        w->txtPassword2->setText("pw");
        w->txtCreateDir->setText("/u02");
    };
    const std::vector<Case> cases = {
        {TPdbProcMode::ppNomal, [](TfrmPdb* w) { w->txtName->setText("  "); }, "名前を入力して下さい。",
         "tabNomal", "txtName"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->txtUser->clear();
         },
         "管理者ユーザー名を入力して下さい。", "tabNomal", "txtUser"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->txtPassword2->clear();
         },
         "パスワードを入力して下さい。", "tabNomal", "txtPassword2"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->txtPassword2->setText("PW");
         },
         "パスワードが一致しません。", "tabNomal", "txtPassword2"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->txtPassword1->setText("a\"b");
             w->txtPassword2->setText("a\"b");
         },
         "パスワードに「\"」は使用できません。", "tabNomal", "txtPassword1"},
        {TPdbProcMode::ppClone,
         [](TfrmPdb* w) {
             w->txtName->setText("C");
             w->cmbSourcePdb->setCurrentIndex(-1);
         },
         "ソースPDBを入力して下さい。", "tabClone", "cmbSourcePdb"},
        {TPdbProcMode::ppPlugin, [](TfrmPdb* w) { w->txtName->setText("P"); },
         "XMLファイルを入力して下さい。", "tabPlugIn", "txtXmlFile"},
        {TPdbProcMode::ppPlugin,
         [](TfrmPdb* w) {
             w->txtName->setText("P");
             w->txtXmlFile->setText("/x.xml");
             w->cmbDefChangePath->setCurrentIndex(1);
         },
         "DBFファイルの定義パス変換を入力して下さい。", "tabPlugIn", "grdDefChangePath"},
        {TPdbProcMode::ppPlugin,
         [](TfrmPdb* w) {
             w->txtName->setText("P");
             w->txtXmlFile->setText("/x.xml");
             w->cmbDefChangePath->setCurrentIndex(1);
             w->grdDefChangePath->setRowCount(3);
             w->grdDefChangePath->setCells(0, 1, "/old/");
         },
         "DBFファイルの定義パス変換を入力して下さい。", "tabPlugIn", "grdDefChangePath"},
        {TPdbProcMode::ppProxy,
         [](TfrmPdb* w) {
             w->txtName->setText("X");
             w->cmbDbLinkProxy->setEditText(" ");
         },
         "DBリンクを選択してください。", "tabProxy", "cmbDbLinkProxy"},
        {TPdbProcMode::ppProxy,
         [](TfrmPdb* w) {
             w->txtName->setText("X");
             w->cmbDbLinkProxy->setEditText("L");
         },
         "参照先DB名を選択してください。", "tabProxy", "txtRefDbName"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->txtCreateDir->clear();
         },
         "PDB作成場所を入力して下さい。", "tabStorage", "txtCreateDir"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->chkSizeLimitTotal->setChecked(true);
         },
         "合計サイズを入力して下さい。", "tabStorage", "txtSizeLimitTotal"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->chkSizeLimitTemp->setChecked(true);
             w->txtSizeLimitTemp->setText("-5");
         },
         "一時表領域サイズを入力して下さい。", "tabStorage", "txtSizeLimitTemp"},
        {TPdbProcMode::ppNomal,
         [&](TfrmPdb* w) {
             seedInput(w);
             w->cmbFileConv->setCurrentIndex(1);
             w->grdFiles->setRowCount(3);
             w->grdFiles->setCells(0, 1, "/a.dbf");
             w->grdFiles->setCells(1, 1, "/b.dbf");
             w->grdFiles->setCells(0, 2, "/c.dbf");
         },
         "ファイル名変換を入力して下さい。", "tabStorage", "grdFiles"},
    };
    qzo::test::ScriptedResponder responder;
    for (const Case& c : cases) {
        TfrmPdb* w = TfrmPdb::Open(form.get(), "PDB1", c.mode);
        c.set(w);
        responder.answer(mb::IDOK).answer(mb::IDOK);
        server.clearLog();
        EXPECT_TRUE(w->CheckInput()) << c.message;
        EXPECT_EQ(responder.messages().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(w->pagPdb->currentWidget()->objectName(), c.page) << c.message;
        ASSERT_NE(w->focusWidget(), nullptr) << c.message;
        EXPECT_EQ(w->focusWidget()->objectName(), c.focus) << c.message;
        // Nothing runs after a refusal.
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_TRUE(Changes().isEmpty());
    }
}

TEST_F(PdbWindowTest, SeedRunsWithThePasswordPutsTheFolderBackAndCloses) {
    QPointer<TfrmPdb> w = Seeded();
    w->txtCreateDir->setText(" /u02/oradata ");
    qzo::test::ScriptedResponder responder;
    Question question;
    Confirm(responder, mb::IDYES, false, &question);
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(question.text.startsWith("PDB2 を作成します。よろしいですか？"));
    EXPECT_EQ(question.checks, QStringList({"作成後にプラガブルDBをオープンする=off"}));
    EXPECT_TRUE(question.noIsDefault);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previewTitles.at(0), "|PDB2");
    // Every statement, the session's folder included, is shown before any runs.
    EXPECT_EQ(previews.at(0),
              QStringList({kSetDir, "/", "CREATE PLUGGABLE DATABASE PDB2", "  ADMIN USER PDBADMIN",
                           "  IDENTIFIED BY \"********\"", "/", kRestoreEmpty, "/"}));
    EXPECT_EQ(Changes(),
              QStringList({kSetDir,
                           "CREATE PLUGGABLE DATABASE PDB2\n  ADMIN USER PDBADMIN\n  IDENTIFIED BY "
                           "\"Secr3t pw\"",
                           kRestoreEmpty}));
    // The parameter was unset and the database not opened: the note follows.
    EXPECT_EQ(
        responder.messages().at(0).text,
        "PDB2 "
        "を作成しました。\r\n\r\n※プラガブルDBをオープンする際、初期化パラメータ「DB_CREATE_FILE_DEST」の"
        "\r\n　設定が必要となる場合がありますのでご注意ください。");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(PdbWindowTest, OpenAfterCreationAndNoNote) {
    ServeCreateDir("/u01/oradata");
    TfrmPdb* w = Seeded();
    w->txtCreateDir->setText("/u02/oradata");
    qzo::test::ScriptedResponder responder;
    Confirm(responder, mb::IDYES, true);
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({kSetDir,
                           "CREATE PLUGGABLE DATABASE PDB2\n  ADMIN USER PDBADMIN\n  IDENTIFIED BY "
                           "\"Secr3t pw\"",
                           "ALTER PLUGGABLE DATABASE PDB2 OPEN",
                           "ALTER SESSION SET DB_CREATE_FILE_DEST = '/u01/oradata'"}));
    EXPECT_EQ(responder.messages().at(0).text, "PDB2 を作成しました。");
}

// The folder put back is the session's value at 作成, read again then: one
// set in the session after the window opened is not lost to the value of the
// opening.
TEST_F(PdbWindowTest, FolderPutBackIsTheSessionsValueAtCreation) {
    ServeCreateDir("/u01/oradata");
    TfrmPdb* w = Seeded();
    EXPECT_EQ(w->txtCreateDir->text(), "/u01/oradata");
    w->txtCreateDir->setText("/u02/oradata");
    ServeCreateDir("+DATA");
    qzo::test::ScriptedResponder responder;
    Confirm(responder, mb::IDYES, false);
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_FALSE(previews.isEmpty());
    EXPECT_EQ(previews.last().value(previews.last().size() - 2),
              "ALTER SESSION SET DB_CREATE_FILE_DEST = '+DATA'");
    EXPECT_EQ(Changes().value(0), kSetDir);
    EXPECT_EQ(Changes().last(), "ALTER SESSION SET DB_CREATE_FILE_DEST = '+DATA'");
}

TEST_F(PdbWindowTest, FolderIsPutBackAfterACancelledPreviewAFailedRunAndAStoppedOne) {
    TfrmPdb* w = Seeded();
    w->txtCreateDir->setText("/u02/oradata");
    qzo::test::ScriptedResponder responder;

    // Declined: nothing at all runs.
    Confirm(responder, mb::IDNO);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_TRUE(Changes().isEmpty());

    // A cancelled preview: nothing runs either, not even the session's folder.
    previewAnswer = false;
    Confirm(responder, mb::IDYES);
    w->Compile();
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());

    // The run reports a failure with the stop box unticked: no success box, the
    // window keeps its input.
    previewAnswer = true;
    server.onFragment("CREATE PLUGGABLE DATABASE")
        .fails(65012, "ORA-65012: Pluggable database PDB2 already exists.");
    server.clearLog();
    Confirm(responder, mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes().last(), kRestoreEmpty);
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtName->text(), "PDB2");

    // The run stops at the error: the stop passes on after the folder is back.
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>(
        [](TqzDBForm*, qzo::app::TDDLScript&) -> int { qzo::platform::Abort(); });
    server.clearLog();
    Confirm(responder, mb::IDYES);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(Changes(), QStringList({kSetDir, kRestoreEmpty}));
    EXPECT_TRUE(responder.messages().isEmpty());
}

TEST_F(PdbWindowTest, RefusedFolderShowsTheStoragePageAndRunsNothingElse) {
    TfrmPdb* w = Seeded();
    w->txtCreateDir->setText("/nowhere");
    server.on("ALTER SESSION SET DB_CREATE_FILE_DEST = '/nowhere'")
        .fails(1261, "ORA-01261: Parameter db_create_file_dest destination string cannot be translated");
    qzo::test::ScriptedResponder responder;
    Confirm(responder, mb::IDYES);
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text,
              "ORA-01261: Parameter db_create_file_dest destination string cannot be translated\r\n\r\n"
              "サーバー上に存在するフォルダを指定してください。");
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONERROR));
    EXPECT_EQ(w->pagPdb->currentWidget(), w->tabStorage);
    EXPECT_EQ(w->focusWidget(), w->txtCreateDir);
    EXPECT_EQ(Changes(), QStringList({"ALTER SESSION SET DB_CREATE_FILE_DEST = '/nowhere'"}));
    EXPECT_EQ(previews.size(), 1);
}

// Esc during the link list's read as the window opens, or during the folder's
// ALTER SESSION before the run: no box, the status bar says the call was
// stopped; the window does not open, or keeps its input and runs nothing more.
TEST_F(PdbWindowTest, EscDuringTheLinkListOrTheFolderStatementIsNoFailure) {
    const QString stopped = QStringLiteral("text:処理を中断しました。");
    {
        qzo::test::Rule& links = server.on(kPdbDbLinkQuery).hold();
        qzo::test::ScriptedResponder responder;
        qzo::test::EscWhenHeld esc(form.get(), links);
        main.statusCalls.clear();
        EXPECT_EQ(TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppNomal), nullptr);
        esc.Stopped();
        EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
        EXPECT_EQ(main.statusCalls.value(0), stopped);
        EXPECT_TRUE(main.area.subWindowList().isEmpty());
    }
    server.on(kPdbDbLinkQuery).returns({{"DB_LINK", FieldType::Varchar2}}, {{"CDB2.LINK"}});
    TfrmPdb* w = Seeded();
    QWidget* page = w->pagPdb->currentWidget();
    w->txtCreateDir->setText("/slow");
    qzo::test::Rule& folder = server.on("ALTER SESSION SET DB_CREATE_FILE_DEST = '/slow'").hold();
    qzo::test::ScriptedResponder responder;
    Confirm(responder, mb::IDYES);
    qzo::test::EscWhenHeld esc(w, folder);
    main.statusCalls.clear();
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    esc.Stopped();
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_EQ(main.statusCalls.value(0), stopped);
    EXPECT_EQ(w->pagPdb->currentWidget(), page);
    EXPECT_EQ(w->txtCreateDir->text(), "/slow");
    EXPECT_EQ(Changes(), QStringList({"ALTER SESSION SET DB_CREATE_FILE_DEST = '/slow'"}));
    EXPECT_EQ(previews.size(), 1);
}

TEST_F(PdbWindowTest, EditedSourcePageIsTheStatementWithThePasswordOnlyInTheRun) {
    TfrmPdb* w = Seeded();
    w->txtCreateDir->setText("/u02/oradata");
    w->pagPdb->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->fraMemo->txtSQL->Text(),
              "CREATE PLUGGABLE DATABASE PDB2\n  ADMIN USER PDBADMIN\n  IDENTIFIED BY \"********\"");
    EXPECT_FALSE(w->Modified());
    w->fraMemo->txtSQL->SetText(w->fraMemo->txtSQL->Text() + "\n  DEFAULT TABLESPACE DATA");
    EXPECT_TRUE(w->Modified());

    // Leaving it and answering No drops the edit; coming back builds it anew.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->pagPdb->setCurrentWidget(w->tabStorage);
    EXPECT_EQ(responder.messages().at(0).text, "情報が変更されています。コンパイルしますか？");
    EXPECT_EQ(w->pagPdb->currentWidget(), w->tabStorage);
    w->pagPdb->setCurrentWidget(w->tabSource);
    EXPECT_FALSE(w->fraMemo->txtSQL->Text().contains("TABLESPACE"));

    w->fraMemo->txtSQL->SetText(w->fraMemo->txtSQL->Text() + "\n  DEFAULT TABLESPACE DATA");
    Confirm(responder, mb::IDYES);
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(previews.last(), QStringList({kSetDir, "/", "CREATE PLUGGABLE DATABASE PDB2",
                                            "  ADMIN USER PDBADMIN", "  IDENTIFIED BY \"********\"",
                                            "  DEFAULT TABLESPACE DATA", "/", kRestoreEmpty, "/"}));
    EXPECT_EQ(Changes().at(1),
              "CREATE PLUGGABLE DATABASE PDB2\n  ADMIN USER PDBADMIN\n  IDENTIFIED BY \"Secr3t "
              "pw\"\n  DEFAULT TABLESPACE DATA");
}

TEST_F(PdbWindowTest, PasswordTypedIntoTheSourcePageRunsAsTypedAndIsShownMasked) {
    TfrmPdb* w = Seeded();
    w->txtCreateDir->setText("/u02/oradata");
    w->pagPdb->setCurrentWidget(w->tabSource);
    w->fraMemo->txtSQL->SetText(w->fraMemo->txtSQL->Text().replace("\"********\"", "\"Typed pw\""));
    qzo::test::ScriptedResponder responder;
    Confirm(responder, mb::IDYES);
    responder.answer(mb::IDOK);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.last().at(4), "  IDENTIFIED BY \"********\"");
    EXPECT_FALSE(previews.last().join('\n').contains("Typed"));
    EXPECT_EQ(Changes().at(1),
              "CREATE PLUGGABLE DATABASE PDB2\n  ADMIN USER PDBADMIN\n  IDENTIFIED BY \"Typed pw\"");
}

TEST_F(PdbWindowTest, DirectChangeFillsTheFilesOfTheSeedOrOfTheSource) {
    const std::vector<qzo::db::ColumnInfo> column = {{"FILE_NAME", FieldType::Varchar2}};
    server.on(kPdbFilesQuery)
        .returns(column, {{"/u01/CDB1/pdbseed/system01.dbf"}, {"/u01/CDB1/pdbseed/temp012.tmp"}});
    TfrmPdb* w = Seeded();
    w->cmbFileConv->setCurrentIndex(1);
    w->cmbFileConvSelect();
    EXPECT_EQ(server.lastStatement("V$DATAFILE")->bind("PDB_NAME"),
              qzo::db::Value(QStringLiteral("PDB$SEED")));
    ASSERT_EQ(w->grdFiles->RowCount(), 3);
    EXPECT_EQ(w->grdFiles->Rows(1),
              QStringList({"/u01/CDB1/pdbseed/system01.dbf", "/u01/CDB1/pdbseed/system01_CLONE.dbf"}));
    EXPECT_EQ(w->grdFiles->Rows(2),
              QStringList({"/u01/CDB1/pdbseed/temp012.tmp", "/u01/CDB1/pdbseed/temp012_CLONE.tmp"}));
    EXPECT_TRUE(w->Modified());
    // A filled grid is not filled again.
    server.clearLog();
    w->cmbFileConvSelect();
    EXPECT_FALSE(server.lastStatement("V$DATAFILE").has_value());
    QStringList lines;
    w->MakeCreateSource(lines);
    EXPECT_EQ(lines.mid(3), QStringList({"  FILE_NAME_CONVERT=(", "    '/u01/CDB1/pdbseed/system01.dbf',",
                                         "    '/u01/CDB1/pdbseed/system01_CLONE.dbf'", "    ,",
                                         "    '/u01/CDB1/pdbseed/temp012.tmp',",
                                         "    '/u01/CDB1/pdbseed/temp012_CLONE.tmp'", "  )"}));

    // A clone without a source is told and set back.
    TfrmPdb* clone = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppClone);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    clone->cmbFileConv->setCurrentIndex(1);
    clone->cmbFileConvSelect();
    EXPECT_EQ(responder.messages().at(0).text, "ソースPDBを指定してください。");
    EXPECT_EQ(clone->cmbFileConv->currentIndex(), 0);
    clone->cmbSourcePdb->setCurrentIndex(0);
    clone->cmbFileConv->setCurrentIndex(1);
    clone->cmbFileConvSelect();
    EXPECT_EQ(server.lastStatement("V$DATAFILE")->bind("PDB_NAME"), qzo::db::Value(QStringLiteral("PDB1")));
}

TEST_F(PdbWindowTest, OpenedThroughTheCatalogByName) {
    RegisterPdbEditors();
    const qzo::app::TWindowKind* kind = qzo::app::catalog().FindWindowKind("TfrmPdb");
    ASSERT_TRUE(kind && kind->Built());
    qzo::app::TOpenRequest request;
    request.objectName = "PDB1";
    request.openMode = int(TPdbProcMode::ppClone);
    auto* w = qobject_cast<TfrmPdb*>(kind->open(form.get(), request));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Mode(), TPdbProcMode::ppClone);
    EXPECT_EQ(w->cmbSourcePdb->Text(), "PDB1");
}

TEST_F(PdbWindowTest, PathGridEditsOnlyWithChangeAndKeepsOneEmptyRow) {
    TfrmPdb* w = TfrmPdb::Open(form.get(), QString(), TPdbProcMode::ppPlugin);
    TqzStringGrid* grid = w->grdDefChangePath;
    bool canSelect = true;
    grid->OnSelectCell(grid, 0, 1, canSelect);
    EXPECT_FALSE(grid->Editing());
    w->cmbDefChangePath->setCurrentIndex(1);
    grid->OnSelectCell(grid, 0, 1, canSelect);
    EXPECT_TRUE(grid->Editing());

    w->SetModified(false);
    auto type = [grid](int col, int row, const QString& text) {
        grid->setCells(col, row, text);
        grid->OnSetEditText(grid, col, row, text);
    };
    type(0, 1, "/old/");
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_TRUE(w->Modified());
    type(1, 1, "/new/");
    EXPECT_EQ(grid->RowCount(), 3);
    type(0, 2, "/o2/");
    type(1, 2, "/n2/");
    // A row emptied again is skipped and gives no separator.
    type(0, 3, "x");
    type(0, 3, "");
    w->txtName->setText("P");
    w->txtXmlFile->setText("/x.xml");
    QStringList lines;
    w->MakeCreateSource(lines);
    EXPECT_EQ(lines,
              QStringList({"CREATE PLUGGABLE DATABASE P", "  USING '/x.xml'", "  SOURCE_FILE_NAME_CONVERT=(",
                           "    '/old/',", "    '/new/'", "    ,", "    '/o2/',", "    '/n2/'", "  )"}));

    // The file grid takes its second column only, and only with a direct change.
    TqzStringGrid* files = w->grdFiles;
    files->OnSelectCell(files, 1, 1, canSelect);
    EXPECT_FALSE(files->Editing());
}
