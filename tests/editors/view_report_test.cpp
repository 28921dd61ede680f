// The view definition report: the sheet's body blocks and values, the header
// items, the report items of the view editor's menus, and a report written
// through the save dialog and through the connection window's batch.
#include "app/catalog.h"
#include "app/options.h"
#include "app/qzdoc.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/string_grid.h"
#include "editors/view/view_editor.h"
#include "editors/view/view_registration.h"
#include "editors/view/view_report.h"
#include "editors/view/view_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "support/dialog_responder.h"
#include "support/restore_guard.h"
#include "support/scripted_server.h"
#include "view_dictionary.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

namespace {

TQzDocElement Definition(const QString& type, int bodyTop, int bodyCount, const QString& xlsFile = {}) {
    TQzDocElement x(QStringLiteral("XLSDEF"));
    x.SetAttribute(QStringLiteral("TYPE"), type);
    x.SetAttribute(QStringLiteral("XLSFILE"), xlsFile);
    x.SetAttribute(QStringLiteral("BODYTOP"), bodyTop);
    x.SetAttribute(QStringLiteral("BODYCOUNT"), bodyCount);
    return x;
}

void AddItem(TQzDocElement& x, const char* part, const char* tag, int row, int col) {
    TQzDocElement& item = x.AddChild(QString::fromLatin1(part));
    item.SetAttribute(QStringLiteral("NAME"), QString::fromLatin1(tag));
    item.SetAttribute(QStringLiteral("ROW"), row);
    item.SetAttribute(QStringLiteral("COL"), col);
}

QString Text(const xl::Worksheet& sheet, int row, int col) {
    return sheet.Cells(row, col).Value().toString();
}

}  // namespace

TEST(ViewReport, BodyBlocksRepeatAndColumnValuesFillTwoRowsEach) {
    qzo::connection::TReportDefinition def;
    def.BodyTop = 5;
    def.BodyCount = 10;
    def.Body = {{1, 1, rtSeq},          {1, 2, rtColumnName}, {1, 3, rtDataType},
                {1, 4, rtDataLength},   {1, 5, rtDataScale},  {2, 1, rtNotNull},
                {2, 2, rtDefaultValue}, {2, 3, rtComment},    {2, 4, rtObjectName}};
    TViewReportData data;
    for (int i = 1; i <= 25; ++i)
        data.columns << TViewReportColumn{QStringLiteral("C%1").arg(i),
                                          QStringLiteral("NUMBER"),
                                          QStringLiteral("20"),
                                          false,
                                          QString(),
                                          QString()};
    data.columns[0] = {"AMOUNT", "NUMBER", "10,2", true, "'ABC'", "=SUM(A1)"};

    xl::Application excel;
    xl::Worksheet sheet = excel.WorkBooks().Add().ActiveSheet();
    sheet.Cells(5, 10).SetValue(QStringLiteral("block"));  // the template's own text in its block
    sheet.Cells(24, 10).SetValue(QStringLiteral("end"));
    FillViewReportSheet(def, data, sheet);

    for (int row : {5, 25, 45})
        EXPECT_EQ(Text(sheet, row, 10), QStringLiteral("block")) << row;
    for (int row : {24, 44, 64})
        EXPECT_EQ(Text(sheet, row, 10), QStringLiteral("end")) << row;
    EXPECT_FALSE(sheet.Cells(65, 10).Value().isValid());

    EXPECT_EQ(sheet.Cells(5, 1).Value().toDouble(), 1.0);
    EXPECT_EQ(Text(sheet, 5, 2), QStringLiteral("AMOUNT"));
    EXPECT_EQ(Text(sheet, 5, 4), QStringLiteral("10"));
    EXPECT_EQ(Text(sheet, 5, 5), QStringLiteral("2"));
    EXPECT_EQ(Text(sheet, 6, 1), QStringLiteral("Y"));
    EXPECT_EQ(Text(sheet, 6, 2), QStringLiteral("'ABC'"));  // a text default keeps its quotes
    EXPECT_EQ(Text(sheet, 6, 3), QStringLiteral("=SUM(A1)"));
    EXPECT_FALSE(sheet.Cells(6, 3).HasFormula());
    EXPECT_FALSE(sheet.Cells(6, 4).Value().isValid());  // an item a view report leaves out
    EXPECT_EQ(Text(sheet, 7, 4), QStringLiteral("20"));
    EXPECT_FALSE(sheet.Cells(7, 5).Value().isValid());
    EXPECT_FALSE(sheet.Cells(8, 1).Value().isValid());
    EXPECT_EQ(sheet.Cells(53, 1).Value().toDouble(), 25.0);
    EXPECT_EQ(Text(sheet, 53, 2), QStringLiteral("C25"));
    EXPECT_FALSE(sheet.Cells(55, 2).Value().isValid());
}

TEST(ViewReport, HeaderItemsAndTreeText) {
    QTreeWidget tree;
    auto* top = new QTreeWidgetItem(&tree, {QStringLiteral("SCOTT.EMP_V")});
    auto* child = new QTreeWidgetItem(top, {QStringLiteral("SCOTT.EMP")});
    new QTreeWidgetItem(child, {QStringLiteral("SCOTT.DEPT")});
    new QTreeWidgetItem(top, {QStringLiteral("SCOTT.BONUS")});
    EXPECT_EQ(ReportTreeText(&tree),
              QStringLiteral("SCOTT.EMP_V\n\u3000SCOTT.EMP\n\u3000\u3000SCOTT.DEPT\n\u3000SCOTT.BONUS"));

    qzo::connection::TReportDefinition def;
    def.BodyTop = 10;
    def.Header = {{1, 2, rtViewName}, {2, 2, rtSchema},     {3, 2, rtComment},   {4, 2, rtDDL},
                  {5, 2, rtCross},    {6, 2, rtCoverCross}, {7, 2, rtTableName}, {0, 2, rtSchema}};
    TViewReportData data;
    data.schema = "SCOTT";
    data.name = "EMP_V";
    data.comment = "'quoted'";
    data.ddl = "CREATE OR REPLACE VIEW SCOTT.EMP_V AS\r\nSELECT 1 FROM DUAL\r\n/";
    data.cross = "SCOTT.EMP_V\n　SCOTT.EMP";
    data.coverCross = "SCOTT.EMP_V";
    xl::Application excel;
    xl::Worksheet sheet = excel.WorkBooks().Add().ActiveSheet();
    FillViewReportSheet(def, data, sheet);
    EXPECT_EQ(Text(sheet, 1, 2), QStringLiteral("EMP_V"));
    EXPECT_EQ(Text(sheet, 2, 2), QStringLiteral("SCOTT"));
    EXPECT_EQ(Text(sheet, 3, 2), QStringLiteral("'quoted'"));
    EXPECT_EQ(Text(sheet, 4, 2), data.ddl);
    EXPECT_EQ(Text(sheet, 5, 2), data.cross);
    EXPECT_EQ(Text(sheet, 6, 2), data.coverCross);
    EXPECT_FALSE(sheet.Cells(7, 2).Value().isValid());
}

namespace {

class ViewReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        G_sDataDir = dir.path();
        G_Option.UseLowerName = false;
        G_Option.ExcelExt = QStringLiteral(".xlsx");
        G_Option.ExcelDir = dir.path() + QStringLiteral("/out/");
        ASSERT_TRUE(QDir().mkpath(G_Option.ExcelDir));
        G_ScriptOption.ViewForce = true;
        G_ScriptOption.ViewCol = false;
        G_ScriptOption.NullLine = false;
        RegisterViewEditors();
        form = std::make_unique<FakeDBForm>();
        view_test::OnByteSemantics(server);
        server.on(ViewColumnQuery(qzo::app::release::kOracle19))
            .returns(
                view_test::ViewColumnInfo(),
                {{"EMPNO", "NUMBER", " ", 22, 4, 0, "1", nullptr, nullptr, 0, nullptr, "NO"},
                 {"ENAME", "VARCHAR2", " ", 10, nullptr, nullptr, " ", nullptr, "=SUM(A1)", 10, "B", "NO"}});
        server.on(kViewCommentQuery).returns({{"COMMENTS", FieldType::Varchar2}}, {{"Employees"}});
        server.on(ViewTextLiteralQuery("SCOTT", "EMP_V"))
            .returns({{"TEXT", FieldType::Varchar2}}, {{"SELECT EMPNO, ENAME\nFROM EMP"}});

        // The main window's report menu: every definition, in name order.
        reportMenu = new QMenu(&main.main);
        reportMenu->setObjectName(QStringLiteral("mnuReportMenu"));
        const char* names[] = {"A_VIEW", "B_TABLE", "C_VIEW"};
        for (int i = 0; i < 3; ++i) {
            QAction* a = reportMenu->addAction(QString::fromLatin1(names[i]));
            a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_1 + i)));
            a->setData(i + 1);
        }
        reportMenu->addSeparator()->setObjectName(QStringLiteral("mnuTB2"));
        TQzDocElement a = Definition("VIEW", 3, 1);
        AddItem(a, "HEADER", "VIEWNAME", 1, 1);
        AddItem(a, "HEADER", "DDL", 1, 3);
        AddItem(a, "BODY", "COLUMNNAME", 1, 1);
        AddItem(a, "BODY", "COMMENT", 1, 2);
        Write("A_VIEW", a);
        Write("B_TABLE", Definition("TABLE", 3, 1));
        Write("C_VIEW", Definition("VIEW", 3, 1));
    }
    void TearDown() override { G_sDataDir = savedDataDir; }

    void Write(const QString& name, const TQzDocElement& x) {
        WriteQzDoc(dir.path() + QStringLiteral("/xlsdef/") + name + QStringLiteral(".def"), x);
    }
    QStringList ReportItems(QMenu* menu) const {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->property("reportItem").toBool())
                out << ReportNameOf(a) + u' ' + a->text().section(u'\t', 1) + u' ' + a->data().toString();
        return out;
    }
    QAction* Item(QMenu* menu, const QString& name) const {
        for (QAction* a : menu->actions())
            if (a->property("reportItem").toBool() && ReportNameOf(a) == name)
                return a;
        return nullptr;
    }
    void AnswerSave(qzo::test::ScriptedResponder& responder, const QString& file) {
        responder.answerDialogOf<QFileDialog>([this, file](QFileDialog* d) {
            suggested = d->selectedFiles().value(0);
            d->selectFile(file);
            return int(QDialog::Accepted);
        });
    }

    qzo::test::Restore<TqzOption> options{G_Option};
    qzo::test::Restore<TScriptOption> script{G_ScriptOption};
    QString savedDataDir = G_sDataDir;
    QTemporaryDir dir;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QMenu* reportMenu = nullptr;
    QString suggested;
};

}  // namespace

TEST_F(ViewReportTest, MenusOfferTheViewReportsLastNameFirst) {
    TfrmView* w = TfrmView::Open(form.get(), "SCOTT", "EMP_V", omDefine, 0);
    const QStringList expected = {"C_VIEW Ctrl+Shift+3 3", "A_VIEW Ctrl+Shift+1 1"};
    EXPECT_EQ(ReportItems(w->mnuObject), expected);
    EXPECT_EQ(ReportItems(w->popOutput), expected);
    EXPECT_TRUE(Item(w->mnuObject, "A_VIEW")->isEnabled());
    w->SetReportList();  // a second run replaces the items
    EXPECT_EQ(ReportItems(w->mnuObject), expected);
    EXPECT_TRUE(w->mnuObject->actions().contains(w->actSave));

    TfrmView* n = TfrmView::Open(form.get(), "SCOTT", "", omSource, 0);
    EXPECT_FALSE(Item(n->mnuObject, "A_VIEW")->isEnabled());
}

TEST_F(ViewReportTest, ReportIsWrittenThroughTheSaveDialogFromTheTemplate) {
    // The template has its own heading; the output keeps it.
    {
        xl::Application excel;
        xl::Workbook book = excel.WorkBooks().Add();
        book.ActiveSheet().Cells(2, 1).SetValue(QStringLiteral("Columns"));
        book.SaveAs(dir.path() + QStringLiteral("/xlsdef/view.xlsx"));
    }
    TQzDocElement a = Definition("VIEW", 3, 1, "view.xlsx");
    AddItem(a, "HEADER", "VIEWNAME", 1, 1);
    AddItem(a, "HEADER", "DDL", 1, 3);
    AddItem(a, "BODY", "COLUMNNAME", 1, 1);
    AddItem(a, "BODY", "COMMENT", 1, 2);
    Write("A_VIEW", a);

    TfrmView* w = TfrmView::Open(form.get(), "SCOTT", "EMP_V", omDefine, 0);
    const QString out = dir.path() + QStringLiteral("/out/emp report");
    qzo::test::ScriptedResponder responder;
    AnswerSave(responder, out);
    responder.answer(mb::IDOK);
    w->ReportClick(Item(w->popOutput, "A_VIEW"));
    EXPECT_EQ(QFileInfo(suggested).fileName(), QStringLiteral("EMP_V.xlsx"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("ファイルが出力されました。"));
    EXPECT_EQ(G_Option.ExcelDir, dir.path() + QStringLiteral("/out/"));

    xl::Application excel;
    xl::Worksheet sheet = excel.WorkBooks().Open(out + QStringLiteral(".xlsx")).ActiveSheet();
    EXPECT_EQ(Text(sheet, 1, 1), QStringLiteral("EMP_V"));
    EXPECT_EQ(Text(sheet, 2, 1), QStringLiteral("Columns"));
    EXPECT_EQ(Text(sheet, 3, 1), QStringLiteral("EMPNO"));
    EXPECT_EQ(Text(sheet, 4, 1), QStringLiteral("ENAME"));
    EXPECT_EQ(Text(sheet, 4, 2), QStringLiteral("=SUM(A1)"));
    // The report's DDL follows the script options.
    EXPECT_TRUE(
        Text(sheet, 1, 3).startsWith(QStringLiteral("CREATE OR REPLACE FORCE VIEW SCOTT.EMP_V AS\r\n")))
        << Text(sheet, 1, 3).toStdString();
    EXPECT_FALSE(w->Modified());
}

TEST_F(ViewReportTest, BadDefinitionsAndAnEmptyFileNameWriteNothing) {
    TfrmView* w = TfrmView::Open(form.get(), "SCOTT", "EMP_V", omDefine, 0);
    QAction* item = Item(w->popOutput, "A_VIEW");
    ASSERT_NE(item, nullptr);
    const QString out = dir.path() + QStringLiteral("/out/r.xlsx");
    qzo::test::ScriptedResponder responder;

    AnswerSave(responder, dir.path() + QStringLiteral("/out/ .xlsx"));
    responder.answer(mb::IDOK);
    w->ReportClick(item);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("ファイル名を入力して下さい。"));

    QFile bad(dir.path() + QStringLiteral("/xlsdef/A_VIEW.def"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not xml <");
    bad.close();
    AnswerSave(responder, out);
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->ReportClick(item), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("指定されたファイルの形式を認識できません。"));
    EXPECT_EQ(responder.messages().last().flags & 0xF0, mb::ICONERROR);

    QFile newer(dir.path() + QStringLiteral("/xlsdef/A_VIEW.def"));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write("<QZDOC QZDOC-VERSION=\"3\"><XLSDEF TYPE=\"VIEW\"/></QZDOC>");
    newer.close();
    AnswerSave(responder, out);
    EXPECT_THROW(w->ReportClick(item), EQzDocVersion);

    Write("A_VIEW", Definition("VIEW", 3, 0));
    AnswerSave(responder, out);
    try {
        w->ReportClick(item);
        ADD_FAILURE() << "a body count of 0 was taken";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("A_VIEW"))) << e.message().toStdString();
    }

    // An old-format template is refused with the reason; no file.
    Write("A_VIEW", Definition("VIEW", 3, 1, "old.xls"));
    QFile old(dir.path() + QStringLiteral("/xlsdef/old.xls"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("xls");
    old.close();
    AnswerSave(responder, dir.path() + QStringLiteral("/out/r.xls"));
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->ReportClick(item), qzo::platform::EAbort);
    EXPECT_TRUE(
        responder.messages().last().text.startsWith(QStringLiteral("Excelファイルを作成できませんでした。")));
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/out/r.xls")));
}

TEST_F(ViewReportTest, ConnectionWindowBatchWritesAWorkbookAndASheet) {
    const QString folder = dir.path() + QStringLiteral("/batch");
    qzo::app::catalog().Get<qzo::app::SvcViewExcelFile>()(form.get(), "A_VIEW", "SCOTT", "EMP_V", folder,
                                                          ".xlsx");
    {
        xl::Application excel;
        xl::Worksheet sheet = excel.WorkBooks().Open(folder + QStringLiteral("/EMP_V.xlsx")).ActiveSheet();
        EXPECT_EQ(Text(sheet, 1, 1), QStringLiteral("EMP_V"));
        EXPECT_EQ(Text(sheet, 4, 1), QStringLiteral("ENAME"));
    }
    // A second one beside it gets a name of its own.
    qzo::app::catalog().Get<qzo::app::SvcViewExcelFile>()(form.get(), "A_VIEW", "SCOTT", "EMP_V", folder,
                                                          ".xlsx");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

    // A quoted name with path characters stays a file name in the folder.
    server.on(ViewTextLiteralQuery("SCOTT", "../x"))
        .returns({{"TEXT", FieldType::Varchar2}}, {{"SELECT 1 FROM DUAL"}});
    qzo::app::catalog().Get<qzo::app::SvcViewExcelFile>()(form.get(), "A_VIEW", "SCOTT", "../x", folder,
                                                          ".xlsx");
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/..x.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/x.xlsx")));

    // A macro workbook is written from the template of its own kind.
    for (const char* ext : {".xlsx", ".xlsm"}) {
        xl::Application excel;
        xl::Workbook book = excel.WorkBooks().Add();
        book.ActiveSheet().Cells(2, 1).SetValue(QString::fromLatin1(ext));
        book.SaveAs(dir.path() + QStringLiteral("/xlsdef/view") + QString::fromLatin1(ext));
    }
    TQzDocElement a = Definition("VIEW", 3, 1, "view.xlsx");
    AddItem(a, "BODY", "COLUMNNAME", 1, 1);
    Write("A_VIEW", a);
    qzo::app::catalog().Get<qzo::app::SvcViewExcelFile>()(form.get(), "A_VIEW", "SCOTT", "EMP_V", folder,
                                                          ".xlsm");
    {
        xl::Application excel;
        xl::Worksheet sheet = excel.WorkBooks().Open(folder + QStringLiteral("/EMP_V.xlsm")).ActiveSheet();
        EXPECT_EQ(Text(sheet, 2, 1), QStringLiteral(".xlsm"));
        EXPECT_EQ(Text(sheet, 3, 1), QStringLiteral("EMPNO"));
    }

    xl::Application excel;
    xl::Worksheet sheet = excel.WorkBooks().Add().ActiveSheet();
    qzo::app::catalog().Get<qzo::app::SvcViewExcelSheet>()(form.get(), "A_VIEW", "SCOTT", "EMP_V", sheet);
    EXPECT_EQ(Text(sheet, 3, 1), QStringLiteral("EMPNO"));
    EXPECT_EQ(Text(sheet, 4, 1), QStringLiteral("ENAME"));
}
