// The Data Pump windows' release gates seen from the window: at the release
// that brought a parameter and one below it, what the window offers and what
// its parameter file says after a real run of the (fake) tool.

#include "app/server_release.h"
#include "transfer_fixture.h"

#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/dialogs.h"
#include "transfer/expdp_window.h"
#include "transfer/impdp_window.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::transfer;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class DataPumpGateTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_savedImpdp = G_ImpdpOption;
        installTool(QStringLiteral("impdp"));
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ImpdpOption = m_savedImpdp;
    }
    // Closes a tool window for good, so the next open makes a fresh one.
    static void closeForGood(QWidget* w) {
        QPointer<QWidget> frame = w->parentWidget() ? w->parentWidget() : w;
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frame.isNull());
    }
    QByteArray parameterFile(const char* name) const {
        return readBytes(m_home.filePath(QStringLiteral("work/") + QLatin1String(name)));
    }

    TfrmObject* cw = nullptr;

private:
    TImpdpOption m_savedImpdp;
};

TEST_F(DataPumpGateTest, ExportNamesItsCompressionAlgorithmFrom12cItselfNotOneBelow) {
    TExpdpOption o;
    o.ExpdpFile = QStringLiteral("EXPDPDAT.DMP");
    o.Grants = o.Indexes = o.Rows = o.Constraints = true;
    o.CompTarget = 2;
    o.ProcessMax = QStringLiteral("1");
    o.Threshold = QStringLiteral("250");
    o.ParaUnit = 2;
    o.LogFile = QStringLiteral("EXPDP.LOG");
    G_ExpdpOption = o;
    server->on(kDirectoryObjectsSql).returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
    server->on(kDirectoryPathSql).returns({{"DIRECTORY_PATH", FieldType::Varchar2}}, {{dumpFolder()}});

    const QByteArray head = "DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\"\r\n"
                            "LOGFILE=\"DATA_PUMP_DIR:EXPDP.LOG\"\r\n"
                            "COMPRESSION=METADATA_ONLY\r\n";
    const QByteArray tail = "PARALLEL=1\r\nCONTENT=ALL\r\nFULL=Y\r\n";
    struct Case {
        int dbVer;
        QByteArray file;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle12, head + "COMPRESSION_ALGORITHM=BASIC\r\n" + tail},
        {119999, head + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        TfrmExpdp* w = TfrmExpdp::ShowWindow(cw, emFull, QString());
        w->show();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        EXPECT_EQ(parameterFile("EXPDP.PRM"), c.file);
        EXPECT_EQ(readBytes(bin(QStringLiteral("expdp.parfile"))), "userid='SCOTT/tiger@ORCL'\r\n" + c.file);
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("エクスポートを完了しました。"));
        closeForGood(w);
    }
}

TEST_F(DataPumpGateTest, ImportOffersAndWritesTheFormatErrorSkipFrom18cItselfNotOneBelow) {
    TImpdpOption o;
    o.ImpFile = QStringLiteral("EXPDPDAT.DMP");
    o.Grants = o.Indexes = o.Rows = o.Constraints = true;
    o.ProcessMax = QStringLiteral("1");
    o.Threshold = QStringLiteral("250");
    o.ParaUnit = 2;
    o.LogFile = QStringLiteral("IMPDP.LOG");
    // Ticked in an earlier run on a newer server: one below, the stored tick
    // must not reach the tool either.
    o.SkipError = true;
    G_ImpdpOption = o;
    server->on(kImpdpDirectoriesSql).returns({{"DIRECTORY_NAME", FieldType::Varchar2}}, {{"DATA_PUMP_DIR"}});
    server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});

    const QByteArray head = "DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\"\r\n"
                            "LOGFILE=\"DATA_PUMP_DIR:IMPDP.LOG\"\r\n"
                            "PARALLEL=1\r\nCONTENT=ALL\r\n"
                            "REUSE_DATAFILES=N\r\nREMAP_SCHEMA=SCOTT:SCOTT\r\n";
    const QByteArray tail = "TABLES=(\r\nSCOTT.EMP\r\n)\r\n";
    struct Case {
        int dbVer;
        bool offered;
        QByteArray file;
    };
    const Case cases[] = {
        {qzo::app::release::kOracle18, true, head + "DATA_OPTIONS=CONTINUE_LOAD_ON_FORMAT_ERROR\r\n" + tail},
        {179999, false, head + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        TfrmImpdp* w = TfrmImpdp::ShowWindow(cw);
        w->show();
        EXPECT_EQ(!w->chkSkipError->isHidden(), c.offered);
        if (c.offered) {
            EXPECT_TRUE(w->chkSkipError->isChecked());
        }
        w->txtFromUser->setText(QStringLiteral("SCOTT"));
        w->btnAddUserClick();
        w->txtFromTable->setPlainText(QStringLiteral("SCOTT.EMP"));
        w->btnAddTableClick();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages()[1].text, QStringLiteral("インポートを完了しました。"));
        EXPECT_EQ(parameterFile("IMPDP.PRM"), c.file);
        EXPECT_EQ(readBytes(bin(QStringLiteral("impdp.parfile"))), "userid='SCOTT/tiger@ORCL'\r\n" + c.file);
        closeForGood(w);
    }
}

}  // namespace
