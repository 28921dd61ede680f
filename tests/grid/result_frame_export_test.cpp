// The result frame's exports on the scripted server: the clipboard copy, the
// aggregates of a column and the CSV file through its dialog.

#include "app/db_form.h"
#include "app/options.h"
#include "app/server_release.h"
#include "db/connection.h"
#include "grid/csv_dialog.h"
#include "grid/excel_dialog.h"
#include "grid/result_frame.h"
#include "platform/excel/excel.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::db;
using namespace qzo::grid;
using qzo::test::Row;
using qzo::test::ScriptedResponder;
using qzo::test::ScriptedServer;
namespace mb = qzo::platform::mb;

namespace {

const QString kSql = QStringLiteral("SELECT ID, NAME, NOTE, ROWID FROM SCOTT.EMP");
const std::vector<ColumnInfo> kCols = {{"ID", FieldType::Number, 22, 6, 0},
                                       {"NAME", FieldType::Varchar2, 20},
                                       {"NOTE", FieldType::Clob},
                                       {"ROWID", FieldType::RowId}};

std::vector<Row> rows() {
    return {
        {1, QStringLiteral("a,b"), makeMemoryLob(QStringLiteral("t")), Value::rowId(QStringLiteral("AAAR1"))},
        {2, QStringLiteral("日本\r\n\"x\""), Value(), Value::rowId(QStringLiteral("AAAR2"))}};
}

struct ResultExportFrameTest : ::testing::Test {
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    std::unique_ptr<FakeDBForm> cw;
    TfraData* frame = nullptr;
    QLineEdit* txtRecord = nullptr;
    TqzOption saved = G_Option;
    QTemporaryDir temp;

    void SetUp() override {
        server.setStrict(true);
        conn.Params().SetUserName(QStringLiteral("SCOTT"));
        conn.Open();
        cw = std::make_unique<FakeDBForm>(FakeDBFormOptions().On(&conn));
        cw->DBVer = qzo::app::release::kOracle19;
        G_Option.TempDir = temp.path();
    }
    void TearDown() override {
        cw.reset();
        G_Option = saved;
    }
    void make(const QString& hostName, const QString& limit = {}) {
        auto* host = new QWidget(cw.get());
        host->setObjectName(hostName);
        txtRecord = new QLineEdit(host);
        txtRecord->setObjectName(QStringLiteral("txtRecord"));
        txtRecord->setText(limit);
        frame = new TfraData(host);
        frame->SetSQL(kSql);
        frame->Prepare();
        frame->Open();
        ASSERT_NE(frame->DataSet(), nullptr);
    }
};

// Answers the copy question: both boxes ticked (title line, commas), then the button.
std::function<int(QDialog*)> checkAndPress(int button) {
    return [button](QDialog* d) {
        auto* title = d->findChild<QCheckBox*>(QStringLiteral("Check0"));
        auto* comma = d->findChild<QCheckBox*>(QStringLiteral("Check1"));
        EXPECT_TRUE(title && comma);
        if (!title || !comma)
            return int(QDialog::Rejected);
        EXPECT_EQ(title->text(), QStringLiteral("列タイトルを出力する"));
        EXPECT_EQ(comma->text(), QStringLiteral("カンマ区切りにする(非チェック時はタブ区切り)"));
        title->setChecked(true);
        comma->setChecked(true);
        return button;
    };
}

}  // namespace

TEST_F(ResultExportFrameTest, Copy_AsksWithTwoBoxesHidesTheRowAddressAndKeepsTheSeparator) {
    server.on(kSql).returns(kCols, rows());
    make(QStringLiteral("frmTable1"));
    G_Option.PasteDialog = true;
    G_Option.PasteHeader = false;
    G_Option.PasteColumn = 0;
    G_Option.PasteCompDialog = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    {
        ScriptedResponder responder;
        responder.answerDialog(checkAndPress(mb::IDNO));
        frame->btnCopyClick();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_EQ(G_Option.PasteColumn, 0);
    }
    ScriptedResponder responder;
    responder.answerDialog(checkAndPress(mb::IDYES)).answer(mb::IDOK);
    frame->btnCopyClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("クリップボードに出力しました。"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("ID,NAME,NOTE\r\n1,\"a,b\",\r\n2,\"日本\n\"\"x\"\"\",\r\n"));
    EXPECT_EQ(G_Option.PasteColumn, 1);
}

TEST_F(ResultExportFrameTest, Aggregates_OnTheWholeStatementWithTheirMessages) {
    const QString limited =
        QStringLiteral("SELECT * FROM (") + kSql + QStringLiteral("\n) WHERE ROWNUM <= 1");
    server.on(limited).returns(kCols, {rows()[0]});
    const std::vector<ColumnInfo> one = {{"V", FieldType::Number}};
    auto agg = [&](const QString& f) {
        return QStringLiteral("SELECT ") + f + QStringLiteral("(\"NAME\") FROM (") + kSql +
               QStringLiteral("\n)");
    };
    server.on(agg(QStringLiteral("COUNT"))).returns(one, {{Value(3345)}});
    server.on(agg(QStringLiteral("AVG"))).returns(one, {{Value(QStringLiteral("1.5"))}});
    server.on(agg(QStringLiteral("MAX"))).returns(one, {{Value()}});
    server.on(agg(QStringLiteral("SUM"))).fails(1722, QStringLiteral("ORA-01722: invalid number"));
    make(QStringLiteral("frmTable1"), QStringLiteral("1"));
    frame->SetGridType(true);
    frame->SelectedColumn = 1;
    ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK).answer(mb::IDOK).answer(mb::IDOK);
    frame->mnuCount->trigger();
    frame->mnuAverage->trigger();
    frame->mnuMax->trigger();
    frame->mnuSum->trigger();
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("\"NAME\"列の件数 = 3,345"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("\"NAME\"列の平均 = 1.5"));
    EXPECT_EQ(responder.messages()[2].text, QStringLiteral("レコードがありません"));
    EXPECT_EQ(responder.messages()[3].text, QStringLiteral("集計情報を求めることができません。"));
}

TEST_F(ResultExportFrameTest, Csv_RefusesABareExtensionThenRereadsOnlyThisQuery) {
    server.on(kSql).returns(kCols, rows());
    make(QStringLiteral("frmSQL1"));
    const QString path = temp.filePath(QStringLiteral("out.csv"));
    server.clearLog();
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmCSVSQL>([&](TfrmCSVSQL* dlg) {
            dlg->txtSaveFile->setText(temp.filePath(QStringLiteral(".csv")));
            dlg->btnOkClick();
            EXPECT_NE(dlg->result(), QDialog::Accepted);
            dlg->txtSaveFile->setText(path);
            dlg->cmbEncoding->setCurrentIndex(2);
            dlg->cmbLineBreak->setCurrentIndex(1);
            dlg->chkCSVHeader->setChecked(true);
            dlg->rdoQuotation->button(1)->setChecked(true);
            dlg->chkRefresh->setChecked(true);
            dlg->btnOkClick();
            return dlg->result();
        })
        .answer(mb::IDOK)
        .answer(mb::IDOK);
    frame->btnCSVClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイル名を入力して下さい。"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("CSVを出力しました。"));
    ASSERT_EQ(server.statements().size(), 1u);
    EXPECT_EQ(server.statements().front(), kSql);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral(
                  "\"ID\",\"NAME\",\"NOTE\",\"ROWID\"\n1,\"a,b\",,AAAR1\n2,\"日本\r\n\"\"x\"\"\",,AAAR2\n"));
    EXPECT_EQ(G_Option.CSVQuotation, 1);
    EXPECT_TRUE(G_Option.CSVHeader);
}

TEST_F(ResultExportFrameTest, Excel_RowOutsideTheRangeRefusedThenWrittenAfterRereadingOnlyThisQuery) {
    server.on(kSql).returns(kCols, rows());
    make(QStringLiteral("frmSQL1"));
    const QString path = temp.filePath(QStringLiteral("out.xlsx"));
    server.clearLog();
    ScriptedResponder responder;
    responder
        .answerDialogOf<TfrmXlsSQL>([&](TfrmXlsSQL* dlg) {
            dlg->txtSaveFile->setText(path);
            dlg->txtRow->setText(QStringLiteral("65537"));
            dlg->btnOkClick();
            EXPECT_NE(dlg->result(), QDialog::Accepted);
            dlg->txtRow->setText(QStringLiteral("2"));
            dlg->cmbColumn->setCurrentIndex(1);
            dlg->txtSheet->setText(QStringLiteral("R"));
            dlg->chkExcelHeader->setChecked(true);
            dlg->chkRefresh->setChecked(true);
            dlg->btnOkClick();
            return dlg->result();
        })
        .answer(mb::IDOK)
        .answer(mb::IDOK);
    frame->btnExcelClick();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("行は 1 ～ 65536 の範囲で指定して下さい。"));
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ファイルに出力しました。"));
    ASSERT_EQ(server.statements().size(), 1u);
    EXPECT_EQ(server.statements().front(), kSql);
    qzo::platform::excel::Application app;
    auto sheet = app.WorkBooks().Open(path).WorkSheets().Item(QStringLiteral("R"));
    EXPECT_EQ(sheet.Range(QStringLiteral("B2")).Value().toString(), QStringLiteral("ID"));
    EXPECT_EQ(sheet.Range(QStringLiteral("C3")).Value().toString(), QStringLiteral("a,b"));
    EXPECT_EQ(sheet.Range(QStringLiteral("C4")).Value().toString(), QStringLiteral("日本\n\"x\""));
    EXPECT_EQ(G_Option.ExcelTop, 1);
    EXPECT_EQ(G_Option.ExcelLeft, 1);
}

TEST_F(ResultExportFrameTest, FileButtons_AddTheDefaultExtensionToANameWithoutOne) {
    ScriptedResponder responder;
    const QString plain = temp.filePath(QStringLiteral("plain"));
    auto pick = [&](QDialog* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        EXPECT_NE(fd, nullptr);
        if (!fd)
            return int(QDialog::Rejected);
        fd->selectFile(plain);
        return int(QDialog::Accepted);
    };
    responder.answerDialog(pick).answerDialog(pick);
    TfrmCSVSQL csv(nullptr);
    csv.btnSaveFileClick();
    EXPECT_EQ(csv.txtSaveFile->text(), plain + QStringLiteral(".csv"));
    TfrmXlsSQL xls(nullptr);
    xls.btnSaveFileClick();
    EXPECT_EQ(xls.txtSaveFile->text(), plain + QStringLiteral(".xlsx"));
}

TEST_F(ResultExportFrameTest, Excel_StandardDialogIgnoresSheetAndTemplateAndStartsAtA1) {
    server.on(kSql).returns(kCols, rows());
    make(QStringLiteral("frmSQL1"));
    G_Option.ExcelDialog = true;
    G_Option.ExcelSheet = QStringLiteral("Ignored");
    G_Option.ExcelForm = temp.filePath(QStringLiteral("missing.xlsx"));
    G_Option.ExcelTop = 4;
    G_Option.ExcelLeft = 3;
    G_Option.ExcelHeader = false;
    G_Option.ExcelRefresh = false;
    G_Option.ExcelMode = 0;
    const QString plain = temp.filePath(QStringLiteral("std"));
    ScriptedResponder responder;
    responder
        .answerDialog([&](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            EXPECT_NE(fd, nullptr);
            if (!fd)
                return int(QDialog::Rejected);
            fd->selectFile(plain);
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    frame->btnExcelClick();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルに出力しました。"));
    qzo::platform::excel::Application app;
    auto book = app.WorkBooks().Open(plain + QStringLiteral(".xlsx"));
    EXPECT_EQ(book.WorkSheets().Count(), 1);
    EXPECT_EQ(book.ActiveSheet().Range(QStringLiteral("B1")).Value().toString(), QStringLiteral("a,b"));
}
