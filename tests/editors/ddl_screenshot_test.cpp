// Renders the DDL windows and frames offscreen (kept in QZO_TEST_SHOTS when set), so their
// look (the Japanese texts above all) can be checked by eye, and checks that
// each fits a 1280x720 screen with its frame.
#include "app/base_form.h"
#include "app/options.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/ddl/grant_frame.h"
#include "fake_db_form.h"
#include "platform/application.h"
#include "support/dialog_responder.h"
#include "support/screenshot.h"
#include "support/scripted_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;

using qzo::test::FieldType;

namespace {

void Shoot(QWidget* w, const QString& name) {
    w->show();
    QCoreApplication::processEvents();
    EXPECT_LE(w->width() + kDialogFrameWidth, kDialogMaxWidth) << name.toStdString();
    EXPECT_LE(w->height() + kDialogFrameHeight, kDialogMaxHeight) << name.toStdString();
    qzo::test::KeepShot(w->grab(), name);
}

}  // namespace

TEST(DDLScreenshots, WindowsAndFramesRenderAndFit) {
    qzo::test::ScriptedServer server;
    server.onRegex(QStringLiteral("^DROP"))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    server.on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}, {"SCOTT"}});
    server.onFragment(QStringLiteral("FROM ALL_TAB_PRIVS"))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"SCOTT", "SELECT", "NO"}, {"PUBLIC", "UPDATE", "YES"}});
    server.onFragment(QStringLiteral("SELECT A.REFERENCED_OWNER"))
        .returns({{"REFERENCED_OWNER", FieldType::Varchar2},
                  {"REFERENCED_NAME", FieldType::Varchar2},
                  {"RENAME_TYPE", FieldType::Varchar2},
                  {"REFERENCED_TYPE", FieldType::Varchar2},
                  {"TYPE", FieldType::Varchar2},
                  {"NAME", FieldType::Varchar2}},
                 {{"HR", "DEPT", "TABLE", "TABLE", "TABLE", "EMP"}});
    server.onFragment(QStringLiteral("SELECT DISTINCT OWNER"))
        .returns(
            {{"OWNER", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}, {"TYPE", FieldType::Varchar2}},
            {{"HR", "EMP_V", "VIEW"}});
    FakeDBForm form;
    TqzOption saved = G_Option;
    G_Option.CloseDDL = true;
    G_Option.CrossLevel = 1;

    TfrmDDLPreview preview(QStringLiteral("HR"), QStringLiteral("EMP"));
    preview.txtLog->setText(
        QStringLiteral("ALTER TABLE HR.EMP ADD (NOTE VARCHAR2(100))\n/\nDROP INDEX HR.EMP_X\n/"));
    Shoot(&preview, QStringLiteral("ddl_preview"));

    qzo::app::TDDLScript script;
    script.AppendLines({"ALTER TABLE HR.EMP ADD (NOTE VARCHAR2(100))", "/", "DROP INDEX HR.EMP_X", "/",
                        "COMMENT ON TABLE HR.EMP IS '社員'", "/"});
    EXPECT_THROW(TfrmDDLExec::ShowWindow(&form, script), qzo::platform::EAbort);
    Shoot(TfrmDDLExec::Current(), QStringLiteral("ddl_exec"));
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDYES);
        TfrmDDLExec::Current()->close();
        TfrmDDLExec::WaitProc();
    }

    TqzForm editor;
    editor.SetOwnerForm(&form);
    editor.SetObjType(45);
    editor.resize(900, 500);
    auto* grant = new TfraGrant(&editor);
    grant->resize(900, 500);
    grant->ShowData(QStringLiteral("HR"), QStringLiteral("EMP"));
    grant->lstGrant->Items(0)->setSelected(true);
    Shoot(grant, QStringLiteral("grant_frame"));

    auto* cross = new TfraCross(&editor);
    cross->resize(900, 500);
    cross->ShowData(QStringLiteral("HR"), QStringLiteral("EMP"));
    Shoot(cross, QStringLiteral("cross_frame"));
    G_Option = saved;
}
