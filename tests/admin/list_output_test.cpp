// The clipboard and Excel outputs of the administration frame, driven through a
// test member's actions.

#include "admin_fixture.h"

#include "app/message_boxes.h"
#include "platform/clock.h"
#include "platform/excel/excel.h"
#include "support/save_dialog.h"
#include "toolkit/list_output.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>

using namespace qzo::app;

using namespace qzo::admin;
using namespace qzo::toolkit;
using namespace qzo::admin::test;
namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

namespace {

using qzo::test::saveAs;

QVariant cell(const QString& file, const QString& address) {
    xl::Application app;
    return app.WorkBooks().Open(file).ActiveSheet().Range(address).Value();
}

}  // namespace

TEST_F(AdminTest, Clipboard_TitleSeparatorAndQuotingByTheChoices) {
    answerList({{"EMP", "A,B"}, {"DEPT", "line1\r\nline2"}});
    TfrmTestList* w = openList(open());
    struct Case {
        bool header, comma;
        QString text;
    };
    const Case cases[] = {
        {true, false, QStringLiteral("名前\t種類\r\nEMP\tA,B\r\nDEPT\t\"line1\nline2\"\r\n")},
        {false, true, QStringLiteral("EMP,\"A,B\"\r\nDEPT,\"line1\nline2\"\r\n")},
    };
    for (const Case& c : cases) {
        G_Option.PasteDialog = true;
        G_Option.PasteHeader = !c.header;  // the dialog's choice wins for this copy
        G_Option.PasteColumn = c.comma ? 0 : 1;
        qzo::test::ScriptedResponder responder;
        QString asked;
        responder.answerDialog([&](QDialog* d) {
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                asked = label->text();
            d->findChild<QCheckBox*>(QStringLiteral("Check0"))->setChecked(c.header);
            d->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(c.comma);
            return int(mb::IDYES);
        });
        w->actOutputClipboardExecute();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);
        EXPECT_TRUE(asked.startsWith(QStringLiteral("結果をクリップボードにコピーしますか？")));
        EXPECT_EQ(G_Option.PasteColumn, c.comma ? 1 : 0) << "the separator choice is stored";
        EXPECT_EQ(G_Option.PasteHeader, !c.header) << "the title choice is not";
        EXPECT_EQ(host->status, QStringLiteral("クリップボードに出力しました。"));
    }
}

TEST_F(AdminTest, Clipboard_SelectedRowsOnlyAndNoneDisablesTheOutputs) {
    TfrmTestList::Row().rows = TRowsOutput::Selected;
    answerList({{"A", "1"}, {"B", "2"}, {"C", "3"}});
    TfrmTestList* w = openList(open());
    EXPECT_FALSE(w->actOutputClipboard->isEnabled());
    EXPECT_FALSE(w->actOutputExcel->isEnabled());
    w->lstObject->Items(2)->setSelected(true);
    w->lstObject->Items(0)->setSelected(true);
    EXPECT_TRUE(w->actOutputClipboard->isEnabled());
    G_Option.PasteHeader = false;
    G_Option.PasteCompDialog = true;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->actOutputClipboardExecute();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\t1\r\nC\t3\r\n"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("クリップボードに出力しました。"));
}

TEST_F(AdminTest, Excel_ProposesThePrefixAndDateAndKeepsLineBreaksInTheFirstColumnOnly) {
    QTemporaryDir dir;
    G_Option.ExcelDir = dir.path() + u'/';
    qzo::platform::ClockOverride clock(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    answerList({{"A\r\nB", "x\r\ny"}, {"C", "z"}});
    TfrmTestList* w = openList(open());
    const QString file = dir.filePath(QStringLiteral("out"));
    QString title, proposal;
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(saveAs(file, &title, &proposal)).answer(mb::IDOK);
    w->actOutputExcelExecute();
    EXPECT_EQ(title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(proposal, QStringLiteral("TEST_LIST_20260304.xlsx"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルに出力しました。"));
    const QString written = file + QStringLiteral(".xlsx");
    EXPECT_EQ(cell(written, QStringLiteral("A1")).toString(), QStringLiteral("名前"));
    EXPECT_EQ(cell(written, QStringLiteral("B1")).toString(), QStringLiteral("種類"));
    EXPECT_EQ(cell(written, QStringLiteral("A2")).toString(), QStringLiteral("A\nB"));
    EXPECT_EQ(cell(written, QStringLiteral("B2")).toString(), QStringLiteral("x y"));
    EXPECT_EQ(cell(written, QStringLiteral("A3")).toString(), QStringLiteral("C"));
}

TEST_F(AdminTest, Excel_NumbersAndDatesGoInAsTheirKindsAndCodesStayText) {
    QTemporaryDir dir;
    G_Option.ExcelDir = dir.path() + u'/';
    // Name, kind: a padded number, a grouped one with a fraction, a code with a
    // leading zero, a date, and a column mixing a number with a word.
    const TListRows rows{{"N", "SID", "SIZE", "CODE", "WHEN", "MIXED"},
                         {{"a", "   3", "1,498.00", "0012", "2026/03/04 10:20:30", "7"},
                          {"b", "12", "-5", "0", "2026/03/05", "x"},
                          {"c", "", "0.5", "12", "", "8"}}};
    const QString file = dir.filePath(QStringLiteral("kinds.xlsx"));
    WriteListWorkbook(rows, file, {});
    const struct {
        const char* address;
        QVariant value;
    } cases[] = {
        {"B2", 3.0},
        {"B3", 12.0},
        {"C2", 1498.0},
        {"C3", -5.0},
        {"C4", 0.5},
        {"D2", QStringLiteral("0012")},
        {"D4", QStringLiteral("12")},
        {"E2", QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30))},
        {"E3", QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
        {"F2", QStringLiteral("7")},
        {"F3", QStringLiteral("x")},
    };
    for (const auto& c : cases) {
        const QVariant v = cell(file, QString::fromLatin1(c.address));
        EXPECT_EQ(v.typeId(), c.value.typeId()) << c.address << " " << v.toString().toStdString();
        if (c.value.typeId() == QMetaType::QDateTime)
            EXPECT_EQ(v.toDateTime().toString(Qt::ISODate), c.value.toDateTime().toString(Qt::ISODate))
                << c.address;
        else
            EXPECT_EQ(v, c.value) << c.address;
    }
    EXPECT_FALSE(cell(file, QStringLiteral("B4")).isValid()) << "an empty number cell stays empty";
}

TEST_F(AdminTest, Excel_ChosenNames) {
    struct Case {
        QString chosen, ext, result;
    };
    const Case cases[] = {
        {QStringLiteral("/t/list"), QStringLiteral(".XLSX"), QStringLiteral("/t/list.xlsx")},
        {QStringLiteral("/t/list.csv"), QStringLiteral(".xlsx"), QStringLiteral("/t/list.csv")},
        {QStringLiteral("/t/list.xlsx"), QStringLiteral(".xlsx"), QStringLiteral("/t/list.xlsx")},
        {QStringLiteral("/t/ .xlsx"), QStringLiteral(".xlsx"), QString()},
        {QStringLiteral("/t/"), QStringLiteral(".xlsx"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompleteExcelName(c.chosen, c.ext), c.result) << c.chosen.toStdString();
}

// The save dialog asks about the name as typed; the extension the program adds
// after it makes another file's name, which is asked about before it is replaced.
TEST_F(AdminTest, Excel_TheFileOfTheCompletedNameIsNotReplacedUnasked) {
    QTemporaryDir dir;
    G_Option.ExcelDir = dir.path() + u'/';
    G_Option.ExcelExt = QStringLiteral(".xlsx");
    answerList({{"A", "1"}});
    TfrmTestList* w = openList(open());
    const QString kept = dir.filePath(QStringLiteral("kept.xlsx"));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    const QString question = kept + QStringLiteral(" はすでに存在します。\r\n上書きしますか？");
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(saveAs(dir.filePath(QStringLiteral("kept")))).answer(mb::IDNO);
        w->actOutputExcelExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, question);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old")) << "answered No: the file stays";
        f.close();
    }
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(saveAs(dir.filePath(QStringLiteral("kept")))).answer(mb::IDYES).answer(mb::IDOK);
    w->actOutputExcelExecute();
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, question);
    EXPECT_EQ(responder.messages()[1].text, QStringLiteral("ファイルに出力しました。"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("PK")) << "answered Yes: the workbook replaced it";
}

TEST_F(AdminTest, Excel_BlankNameAndUnwritableFileSayWhyAndKeepTheOldFile) {
    QTemporaryDir dir;
    G_Option.ExcelDir = dir.path() + u'/';
    answerList({{"A", "1"}});
    TfrmTestList* w = openList(open());
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog(saveAs(dir.filePath(QStringLiteral(" .xlsx")))).answer(mb::IDOK);
        w->actOutputExcelExecute();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイル名を入力して下さい。"));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    }
    // An old workbook stays as it was when the new one cannot be written (the
    // old format is refused).
    const QString old = dir.filePath(QStringLiteral("old.xls"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    qzo::test::ScriptedResponder responder;
    responder.answerDialog(saveAs(old)).answer(mb::IDOK);
    w->actOutputExcelExecute();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("ファイルを書き込めませんでした。\r\n")))
        << responder.messages()[0].text.toStdString();
    EXPECT_TRUE(responder.messages()[0].text.contains(QStringLiteral(".xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}
