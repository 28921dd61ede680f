// How the export and import windows word the end of a run whose tool ended with
// code 0: exp and imp end so also when they ended "successfully with warnings"
// (a table not found, rows the server rejected), and only their messages tell.

#include "transfer_fixture.h"

#include "controls/memo.h"
#include "platform/dialogs.h"
#include "transfer/exp_window.h"
#include "transfer/imp_window.h"
#include "transfer/impdp_params.h"

using namespace qzo::connection;
using namespace qzo::app;
using namespace qzo::transfer;
namespace mb = qzo::platform::mb;

namespace {

// Prints out.txt of its folder and ends with code 0.
const char* kPrintingTool = "#!/bin/sh\ncat \"$(dirname \"$0\")/out.txt\"\nexit 0\n";

class ClassicOutcomeTest : public qzo::transfer::test::TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        m_savedExp = G_ExpOption;
        m_savedImp = G_ImpOption;
        for (const QString& name : {QStringLiteral("exp"), QStringLiteral("imp")}) {
            writeBinFile(name, kPrintingTool);
            QFile(bin(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        }
        TExpOption e;
        e.ExpFile = QDir(dumpFolder()).absoluteFilePath(QStringLiteral("EXPDAT.DMP"));
        e.Grants = e.Indexes = e.Rows = e.Constraints = true;
        G_ExpOption = e;
        TImpOption i;
        i.ImpFile = QStringLiteral("EXPDAT.DMP");
        i.Grants = i.Indexes = i.Rows = i.Constraints = true;
        i.UserList = MappingEntry(QStringLiteral("SCOTT"), QStringLiteral("SCOTT")) + QStringLiteral("\r\n");
        i.TableList = QStringLiteral("EMP\r\n");
        G_ImpOption = i;
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", qzo::db::FieldType::Varchar2}}, {{"SCOTT"}});
        cw = open();
    }
    void TearDown() override {
        TransferTest::TearDown();
        G_ExpOption = m_savedExp;
        G_ImpOption = m_savedImp;
    }

    TfrmObject* cw = nullptr;

private:
    TExpOption m_savedExp;
    TImpOption m_savedImp;
};

}  // namespace

TEST_F(ClassicOutcomeTest, ARunThatEndedWithWarningsSaysSoAndNotThatItCompleted) {
    TfrmExp* exp = TfrmExp::ShowWindow(cw, emFull, QString());
    exp->show();
    TfrmImp* imp = TfrmImp::ShowWindow(cw);
    imp->show();
    const QString expWarned = QStringLiteral(
        "エクスポートを完了しましたが、警告またはエラーが出力されました。結果ログを確認して下さい。");
    const QString impWarned = QStringLiteral(
        "インポートを完了しましたが、警告またはエラーが出力されました。結果ログを確認して下さい。");
    struct Case {
        bool exporting;
        QByteArray output;
        QString told;
    };
    const Case cases[] = {
        {true, "Export terminated successfully without warnings.\n",
         QStringLiteral("エクスポートを完了しました。")},
        // A table of the list that is not there is left out of the dump.
        {true, "EXP-00011: SCOTT.NOPE does not exist\nExport terminated successfully with warnings.\n",
         expWarned},
        // Rows the server refused are not in the table.
        {false,
         ". . importing table                          \"EMP\"\n"
         "IMP-00019: row rejected due to ORACLE error 1\nIMP-00003: ORACLE error 1 encountered\n"
         "ORA-00001: unique constraint (SCOTT.PK_EMP) violated\n"
         "Column 1 7369\n. . importing table    \"EMP\"          13 rows imported\n"
         "Import terminated successfully with warnings.\n",
         impWarned},
        // The messages keep their numbers in any language.
        {false,
         "IMP-00041: \xe8\xad\xa6\xe5\x91\x8a: \xe3\x82\xaa\xe3\x83\x96\xe3\x82\xb8\xe3\x82\xa7\xe3\x82\xaf"
         "\xe3\x83\x88\n",
         impWarned},
        // A name that only looks like a message is none.
        {false, ". . importing table            \"ORA-00001_LOG\"          3 rows imported\n",
         QStringLiteral("インポートを完了しました。")},
    };
    for (const Case& c : cases) {
        writeBinFile(QStringLiteral("out.txt"), c.output);
        TfrmToolRun* w = c.exporting ? static_cast<TfrmToolRun*>(exp) : imp;
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        if (c.exporting)
            exp->btnExecClick();
        else
            imp->btnExecClick();
        ASSERT_EQ(responder.messages().size(), 2) << c.output.toStdString();
        EXPECT_EQ(responder.messages()[1].text, c.told) << c.output.toStdString();
        EXPECT_EQ(responder.messages()[1].icon(),
                  c.told.endsWith(QStringLiteral("完了しました。")) ? mb::ICONINFORMATION : mb::ICONWARNING)
            << c.output.toStdString();
        // What the tool printed stays on the log page for the user to read.
        EXPECT_TRUE(w->txtLog->text().contains(QString::fromUtf8(c.output.left(9))))
            << w->txtLog->text().toStdString();
    }
}
