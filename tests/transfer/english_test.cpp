// The transfer windows in English: the classic and Data Pump export and import
// windows, the loader and the pick lists show no Japanese text, and the run's
// question names its tool's action in English.

#include "transfer_fixture.h"

#include "app/server_release.h"
#include "support/english_interface.h"
#include "support/screenshot.h"
#include "transfer/datapump_params.h"
#include "transfer/exp_list.h"
#include "transfer/exp_window.h"
#include "transfer/expdp_window.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_list.h"
#include "transfer/impdp_params.h"
#include "transfer/impdp_window.h"
#include "transfer/loader_params.h"
#include "transfer/loader_window.h"
#include "transfer/tool_run_window.h"

#include <QTabWidget>
#include <QWidget>

#include <functional>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
using qzo::test::EnglishInterface;
namespace mb = qzo::platform::mb;

namespace {

class TransferEnglishTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_exp = G_ExpOption;
        m_imp = G_ImpOption;
        m_impdp = G_ImpdpOption;
        m_load = G_LoadOption;
        TExpdpOption o;
        o.ExpdpFile = QStringLiteral("EXPDPDAT.DMP");
        o.ProcessMax = QStringLiteral("1");
        o.LogFile = QStringLiteral("EXPDP.LOG");
        G_ExpdpOption = o;
        const std::vector<qzo::db::ColumnInfo> users = {{"USERNAME", FieldType::Varchar2}};
        const std::vector<qzo::db::ColumnInfo> objects = {{"RTRIM(OWNER)", FieldType::Varchar2},
                                                          {"OBJECT_NAME", FieldType::Varchar2}};
        server->on(kDirectoryObjectsSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(kImpdpDirectoriesSql)
            .returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
        server->on(kDirectoryPathSql).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS")).returns(users, {{"SCOTT"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1")).returns(users, {{"SCOTT"}});
        server->on(ExpdpListSql(emTables, qzo::app::release::kOracle12_1))
            .returns(objects, {{"SCOTT", "EMP"}});
        server
            ->on(QStringLiteral(
                "SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"))
            .returns(objects, {{"SCOTT", "EMP"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ExpOption = m_exp;
        G_ImpOption = m_imp;
        G_ImpdpOption = m_impdp;
        G_LoadOption = m_load;
    }

    TfrmObject* cw = nullptr;

private:
    TExpOption m_exp;
    TImpOption m_imp;
    TImpdpOption m_impdp;
    TLoadOption m_load;
};

}  // namespace

TEST_F(TransferEnglishTest, WindowsAndPickListsShowNoJapanese) {
    ASSERT_NE(cw, nullptr);
    EnglishInterface english;
    struct Case {
        const char* kind;
        std::function<QWidget*()> open;
        const char* title;
    } cases[] = {
        {"exp", [this] { return TfrmExp::ShowWindow(cw, emTables, QString()); }, "Export - SCOTT @ ORCL"},
        {"expdp", [this] { return TfrmExpdp::ShowWindow(cw, emTables, QString()); },
         "Data Pump Export - SCOTT @ ORCL"},
        {"imp", [this] { return TfrmImp::ShowWindow(cw); }, "Import - SCOTT @ ORCL"},
        {"impdp", [this] { return TfrmImpdp::ShowWindow(cw); }, "Data Pump Import - SCOTT @ ORCL"},
        {"loader", [this] { return TfrmLoader::ShowWindow(cw, QString()); }, "Load - SCOTT @ ORCL"},
    };
    for (const Case& c : cases) {
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr) << c.kind;
        window->show();
        EXPECT_EQ(qzo::test::JapaneseLeftIn(window), "") << c.kind;
        EXPECT_EQ(window->windowTitle().toStdString(), c.title) << c.kind;
        if (auto* run = qobject_cast<TfrmToolRun*>(window))
            for (int page = 0; page < run->pagMain->count(); ++page) {
                run->pagMain->setCurrentIndex(page);
                qzo::test::KeepShot(
                    window->window()->grab(),
                    QStringLiteral("transfer_english_%1_%2").arg(QLatin1String(c.kind)).arg(page));
            }
        if (auto* imp = qobject_cast<TfrmImp*>(window)) {
            TfrmImpList list(imp);
            EXPECT_EQ(qzo::test::JapaneseLeftIn(&list), "") << "imp list";
            EXPECT_EQ(list.windowTitle().toStdString(), "Importable Objects");
        }
        if (auto* impdp = qobject_cast<TfrmImpdp*>(window)) {
            TfrmImpdpList list(impdp);
            EXPECT_EQ(qzo::test::JapaneseLeftIn(&list), "") << "impdp list";
        }
    }
}

TEST_F(TransferEnglishTest, RunQuestionNamesTheToolsAction) {
    ASSERT_NE(cw, nullptr);
    EnglishInterface english;
    TfrmExpdp* w = TfrmExpdp::ShowWindow(cw, emFull, QString());
    w->show();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("Start the export?"));

    // A failed check names what is missing.
    w->txtExpdpFile->clear();
    responder.answer(mb::IDOK);
    w->btnExecClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("Enter the output file name."));
}
