// The Excel file of a result tells what the sheet could not take as it was.

#include "app/db_form.h"
#include "app/options.h"
#include "app/server_release.h"
#include "db/connection.h"
#include "grid/result_frame.h"
#include "platform/excel/excel.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;
namespace mb = qzo::platform::mb;

// A RAW value of 20,000 bytes is 40,000 hexadecimal digits, more than a cell
// holds: the sheet keeps the first 32,767, and the end of the export says so
// instead of reporting the file as written whole.
TEST(ResultExcelNotice, AValueCutToTheCellsLimitIsReportedWithTheFile) {
    ScriptedServer server;
    server.setStrict(true);
    Connection conn{QStringLiteral("dbsMain")};
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();
    const TqzOption saved = G_Option;
    const auto restore = qScopeGuard([&saved] { G_Option = saved; });
    QTemporaryDir temp;
    G_Option.TempDir = temp.path();
    G_Option.ExcelDialog = true;
    G_Option.ExcelHeader = false;
    G_Option.ExcelRefresh = false;
    G_Option.ExcelMode = 0;
    const QString sql = QStringLiteral("SELECT DATA FROM T");
    server.on(sql).returns({{"DATA", FieldType::Raw, 20000}}, {{Value(QByteArray(20000, '\xAB'))}});
    FakeDBForm cw(FakeDBFormOptions().On(&conn));
    auto* host = new QWidget(&cw);
    host->setObjectName(QStringLiteral("frmSQL1"));
    auto* frame = new TfraData(host);
    frame->SetSQL(sql);
    frame->Prepare();
    frame->Open();
    const QString path = temp.filePath(QStringLiteral("raw.xlsx"));
    ScriptedResponder responder;
    responder
        .answerDialog([&path](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            EXPECT_NE(fd, nullptr);
            if (!fd)
                return int(QDialog::Rejected);
            fd->selectFile(path);
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    frame->btnExcelClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("ファイルに出力しました。")));
    EXPECT_TRUE(responder.messages()[0].text.contains(
        QStringLiteral("1 個のセルの文字列が 32767 文字を超えていたため切り詰めました")))
        << responder.messages()[0].text.toStdString();
    qzo::platform::excel::Application app;
    const QString kept =
        app.WorkBooks().Open(path).ActiveSheet().Range(QStringLiteral("A1")).Value().toString();
    EXPECT_EQ(kept, QStringLiteral("AB").repeated(16384).left(32767));
}
