// The result grid's windows in English: no Japanese text left in the export
// dialogs, the value editors, the result frame with its menus and the script
// name table, and the messages they show read in English with their values.

#include "app/options.h"
#include "app/server_release.h"
#include "connection/connection_fixture.h"
#include "db/connection.h"
#include "grid/csv_dialog.h"
#include "grid/excel_dialog.h"
#include "grid/lob_editor.h"
#include "grid/long_text_editor.h"
#include "grid/name_table.h"
#include "grid/result_export.h"
#include "grid/result_frame.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/screenshot.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qzo::connection;

using namespace qzo::app;

using namespace qzo::grid;
using qzo::test::EnglishInterface;
using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

TEST(GridEnglish, DialogsShowNoJapanese) {
    EnglishInterface english;
    QByteArray stream("hello");
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* title;
    } cases[] = {
        {"csv", [] { return std::make_unique<TfrmCSVSQL>(nullptr); }, "CSV Export"},
        {"excel", [] { return std::make_unique<TfrmXlsSQL>(nullptr); }, "Excel Export (SQL Result)"},
        {"lob", [&stream] { return std::make_unique<TfrmLob>(stream, qzo::platform::TextEncoding::Ansi); },
         "Enter Value"},
        {"memo", [] { return std::make_unique<TfrmMemo>(); }, "Edit Text"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(qzo::test::JapaneseLeftIn(window.get()), "") << c.kind;
        EXPECT_EQ(window->windowTitle().toStdString(), c.title) << c.kind;
        window->adjustSize();
        qzo::test::KeepShot(window->grab(), QStringLiteral("grid_english_") + QLatin1String(c.kind));
    }
}

TEST(GridEnglish, ExportMessagesCarryTheirValues) {
    EnglishInterface english;
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("out.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString savedDir = G_Option.CSVDir;
    TfrmCSVSQL dlg(nullptr);
    dlg.txtSaveFile->setText(path);
    ScriptedResponder responder;
    responder.answer(mb::IDNO);
    dlg.btnOkClick();
    G_Option.CSVDir = savedDir;
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, path + QStringLiteral(" already exists.\r\nOverwrite it?"));

    EXPECT_EQ(AggregateMessage(QStringLiteral("SUM"), QStringLiteral("SAL"), QStringLiteral("3345")),
              QStringLiteral("\"SAL\" sum = 3,345"));
    ExcelExportOptions options;
    options.mode = 0;
    options.left = 0;
    options.top = 0;
    EXPECT_EQ(ExcelLimitError(20000, 1, options),
              QStringLiteral("The output exceeds Excel's maximum number of columns and cannot be written."));
}

namespace {

const QString kSql = QStringLiteral("SELECT ID, NAME FROM SCOTT.EMP");
const std::vector<qzo::db::ColumnInfo> kCols = {{"ID", qzo::db::FieldType::Number, 22, 6, 0},
                                                {"NAME", qzo::db::FieldType::Varchar2, 20}};

}  // namespace

TEST(GridEnglish, ResultFrameAndItsMenusShowNoJapanese) {
    qzo::test::ScriptedServer server;
    server.setStrict(true);
    server.on(kSql).returns(kCols, {{1, "a"}, {2, "b"}});
    qzo::db::Connection conn{QStringLiteral("dbsMain")};
    conn.Params().SetUserName(QStringLiteral("SCOTT"));
    conn.Open();
    const TqzOption saved = G_Option;
    G_Option.UpdateMode = true;
    {
        auto cw = std::make_unique<FakeDBForm>(FakeDBFormOptions().On(&conn));
        cw->DBVer = qzo::app::release::kOracle19;
        EnglishInterface english;
        auto* host = new QWidget(cw.get());
        host->setObjectName(QStringLiteral("frmSQL1"));
        auto* frame = new TfraData(host);
        frame->SetSQL(kSql);
        frame->Prepare();
        frame->Open();
        EXPECT_EQ(qzo::test::JapaneseLeftIn(frame), "");
        EXPECT_EQ(frame->btnCSV->toolTip(), QStringLiteral("Export Result to CSV File"));
        QStringList record;
        for (const QAction* a : frame->popRecord->actions())
            if (!a->isSeparator())
                record << a->text();
        EXPECT_EQ(record, QStringList({"&Insert Row", "&Copy Row", "&Paste Row", "&Delete Row"}));
    }
    G_Option = saved;
}

class GridEnglishNameTable : public ConnectionTest {};

TEST_F(GridEnglishNameTable, EditorShowsNoJapanese) {
    TfrmObject* cw = open();
    ASSERT_NE(cw, nullptr);
    ScriptedResponder responder;
    EnglishInterface english;
    std::string found = "not shown";
    QString title;
    responder.answerDialog([&](QDialog* d) {
        auto* form = d->findChild<TfrmNameTable*>();
        EXPECT_NE(form, nullptr);
        if (form) {
            found = qzo::test::JapaneseLeftIn(d);
            title = d->windowTitle();
        }
        return int(QDialog::Rejected);
    });
    TfrmNameTable::ShowWindow(cw);
    EXPECT_EQ(found, "");
    EXPECT_EQ(title.toStdString(), "Edit Script Name Table - SCOTT. @ ORCL");
}
