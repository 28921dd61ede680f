// The table definition report: reading definitions, placing the column and
// constraint blocks, the values of every item, and reports written by the
// editor through the spreadsheet stand-in and read back.
#include "app/catalog.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/qzdoc.h"
#include "app/report_items.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/common/key_storage.h"
#include "editors/constraint/constraint_editor.h"
#include "editors/ddl/cross_frame.h"
#include "editors/ddl/cross_source.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_report.h"
#include "editors/table/table_sql.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "support/scripted_server.h"
#include "table_dictionary.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors::table;
using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

namespace {

QString Tag(TqzRepData value) {
    return RepDataText(value, 1);
}

struct Placed {
    const char* element;  // HEADER, BODY or BODY2
    TqzRepData value;
    int row, col;
};

void WriteDefinition(const QString& dataDir, const QString& name, const QString& xlsFile,
                     const QList<Placed>& items, TqzRepData type = rtTable, int bodyTop = 3,
                     int bodyCount = 4) {
    TQzDocElement def(QStringLiteral("XLSDEF"));
    def.SetAttribute(QStringLiteral("TYPE"), Tag(type));
    def.SetAttribute(QStringLiteral("XLSFILE"), xlsFile);
    def.SetAttribute(QStringLiteral("BODYTOP"), bodyTop);
    def.SetAttribute(QStringLiteral("BODYCOUNT"), bodyCount);
    for (const Placed& p : items) {
        TQzDocElement& e = def.AddChild(QString::fromLatin1(p.element));
        e.SetAttribute(QStringLiteral("NAME"), Tag(p.value));
        e.SetAttribute(QStringLiteral("ROW"), p.row);
        e.SetAttribute(QStringLiteral("COL"), p.col);
    }
    WriteQzDoc(dataDir + "/xlsdef/" + name + ".def", def);
}

TTableReportDef Def(const QList<Placed>& items, int bodyTop = 3, int bodyCount = 4) {
    TTableReportDef def;
    def.BodyTop = bodyTop;
    def.BodyCount = bodyCount;
    for (const Placed& p : items) {
        const QString e = QString::fromLatin1(p.element);
        (e == "HEADER" ? def.Header : e == "BODY" ? def.Body : def.Body2) << TRepItem{p.row, p.col, p.value};
    }
    return def;
}

TReportColumn Col(const QString& name, const QString& size = {}, const QString& comment = {}) {
    TReportColumn c;
    c.name = name;
    c.type = "NUMBER";
    c.size = size;
    c.comment = comment;
    return c;
}

TReportConstEntry Entry(int image, const QString& name) {
    TReportConstEntry e;
    e.image = image;
    e.name = name;
    e.value = "(" + name + ")";
    return e;
}

// The column of a value block as texts, an empty cell as "".
QStringList Column(const xl::ValueBlock& b, int col) {
    QStringList out;
    for (int r = 0; r < b.rows(); ++r)
        out << b.at(r, col).toString();
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Placement

TEST(TableReportPlacement, ColumnBlocksThenConstraintGroupsEachAfterAnEmptyRow) {
    TTableReportData data;
    data.columns = {Col("A"), Col("B"), Col("C")};
    // Tree order: constraints, then the indexes; the invisible index is a group of its own.
    data.entries = {Entry(kImgConstraint, "PK"), Entry(kImgConstraint, "CK"), Entry(kImgIndex, "IX"),
                    Entry(kImgInvisibleIndex, "IV")};
    struct Case {
        const char* what;
        QList<Placed> items;
        int column;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"one BODY: a row per column", {{"BODY", rtColumnName, 1, 1}}, 0, {"A", "B", "C"}},
        {"u = 2: the third column starts on body row 5",
         {{"BODY", rtColumnName, 1, 1}, {"BODY", rtSeq, 2, 2}},
         0,
         {"A", "", "B", "", "C", ""}},
        {"u = 2, the second row",
         {{"BODY", rtColumnName, 1, 1}, {"BODY", rtSeq, 2, 2}},
         1,
         {"", "1", "", "2", "", "3"}},
        {"one BODY2: a row per entry, a gap before each group",
         {{"BODY2", rtConstName, 1, 1}},
         0,
         {"", "PK", "CK", "", "IX", "", "IV"}},
        {"both: the constraint blocks below the column blocks",
         {{"BODY", rtColumnName, 1, 1}, {"BODY2", rtConstName, 1, 2}},
         1,
         {"", "", "", "", "PK", "CK", "", "IX", "", "IV"}},
        {"v = 2 with the value on the second row",
         {{"BODY2", rtConstName, 1, 1}, {"BODY2", rtConstValue, 2, 1}},
         0,
         {"", "PK", "(PK)", "CK", "(CK)", "", "IX", "(IX)", "", "IV", "(IV)", "", "", ""}},
    };
    for (const Case& c : cases) {
        const xl::ValueBlock block = ReportValueBlock(Def(c.items), data);
        EXPECT_EQ(Column(block, c.column), c.expected) << c.what;
    }
}

TEST(TableReportPlacement, SizesAndCopiesOfTheTemplateBlock) {
    const TTableReportDef def =
        Def({{"HEADER", rtTableName, 1, 7}, {"BODY", rtColumnName, 2, 3}, {"BODY2", rtConstName, 1, 1}});
    const TReportLayout l = ReportLayout(def, 5, {kImgConstraint, kImgIndex, kImgIndex});
    EXPECT_EQ(l.t, 7);
    EXPECT_EQ(l.u, 2);
    EXPECT_EQ(l.v, 1);
    EXPECT_EQ(l.E, 3);
    EXPECT_EQ(l.G, 2);
    EXPECT_EQ(l.N(), 5 * 2 + 3 + 2);
    // Without second-body items the entries are not counted.
    EXPECT_EQ(ReportLayout(Def({{"BODY", rtSeq, 1, 1}}), 5, {kImgIndex}).N(), 5);
    EXPECT_EQ(ReportLayout(Def({{"BODY2", rtSeq, 1, 1}}), 5, {}).w, 0);
    EXPECT_EQ(BodyCopies(15, 4), 3);
    EXPECT_EQ(BodyCopies(16, 4), 3);
    EXPECT_EQ(BodyCopies(17, 4), 4);
    EXPECT_EQ(BodyCopies(0, 4), 0);
}

TEST(TableReportValues, ColumnAndEntryValues) {
    TTableReportData data;
    TReportColumn c = Col("SAL", "10,2", "=A1");
    c.notNull = true;
    c.keyPosition = 2;
    c.imCompression = "FOR QUERY LOW";
    TReportColumn plain = Col("NAME", "20", "名前");
    EXPECT_EQ(ReportBodyValue(rtDataLength, 0, c, data).toString(), "10");
    EXPECT_EQ(ReportBodyValue(rtDataScale, 0, c, data).toString(), "2");
    EXPECT_EQ(ReportBodyValue(rtDataLength, 0, plain, data).toString(), "20");
    EXPECT_EQ(ReportBodyValue(rtDataScale, 0, plain, data).toString(), "");
    EXPECT_EQ(ReportBodyValue(rtNotNull, 0, c, data).toString(), "Y");
    EXPECT_EQ(ReportBodyValue(rtNotNull, 0, plain, data).toString(), "");
    EXPECT_EQ(ReportBodyValue(rtIsPrimaryKey, 0, c, data), QVariant(2));
    EXPECT_FALSE(ReportBodyValue(rtIsPrimaryKey, 0, plain, data).isValid());
    EXPECT_EQ(ReportBodyValue(rtSeq, 4, c, data), QVariant(5));
    // A comment that would read as a formula is marked as text.
    EXPECT_EQ(ReportBodyValue(rtComment, 0, c, data).toString(), "'=A1");
    EXPECT_EQ(ReportCommentText(" =x"), "' =x");
    EXPECT_EQ(ReportCommentText("a=b"), "a=b");
    // In-Memory items only where the server has In-Memory.
    data.imColumnUse = true;
    EXPECT_FALSE(ReportBodyValue(rtIMCOLUse, 0, c, data).isValid());
    EXPECT_FALSE(ReportBodyValue(rtIMCOLComp, 0, c, data).isValid());
    data.inMemory = true;
    EXPECT_EQ(ReportBodyValue(rtIMCOLUse, 0, c, data).toString(), "Y");
    EXPECT_EQ(ReportBodyValue(rtIMCOLComp, 0, c, data).toString(), "FOR QUERY LOW");
    // Items of other reports give nothing.
    EXPECT_FALSE(ReportBodyValue(rtViewName, 0, c, data).isValid());

    TReportConstEntry e = Entry(kImgIndex, "IX");
    e.used = "YES";
    EXPECT_EQ(ReportSecondBodyValue(rtSeq, 2, e), QVariant(3));
    EXPECT_EQ(ReportSecondBodyValue(rtConstValue, 0, e).toString(), "(IX)");
    EXPECT_EQ(ReportSecondBodyValue(rtIndexUsed, 0, e).toString(), "YES");
}

TEST(TableReportValues, CrossReferenceTreeIsOneCellIndentedByLevel) {
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList{"SCOTT.EMP"});
    auto* view = new QTreeWidgetItem(root, QStringList{"SCOTT.V_EMP"});
    new QTreeWidgetItem(view, QStringList{"HR.P_EMP"});
    new QTreeWidgetItem(root, QStringList{"SCOTT.T_EMP"});
    EXPECT_EQ(ReportTreeText(&tree), "SCOTT.EMP\n　SCOTT.V_EMP\n　　HR.P_EMP\n　SCOTT.T_EMP");
    EXPECT_EQ(ReportTreeText(nullptr), "");
}

// ---------------------------------------------------------------------------
// Definitions

TEST(TableReportDefinition, ReadsTheThreeKindsAndRefusesWhatCannotBePlaced) {
    QTemporaryDir dir;
    WriteDefinition(
        dir.path(), "tbl", "form.xlsx",
        {{"HEADER", rtTableName, 1, 2}, {"BODY", rtColumnName, 1, 1}, {"BODY2", rtConstName, 2, 3}});
    const TTableReportDef def = ReadTableReportDef(dir.path(), "tbl");
    EXPECT_TRUE(IsTableReport(def));
    EXPECT_EQ(def.XlsFile, "form.xlsx");
    EXPECT_EQ(def.BodyTop, 3);
    EXPECT_EQ(def.BodyCount, 4);
    ASSERT_EQ(def.Body2.size(), 1);
    EXPECT_EQ(def.Body2[0].Val, rtConstName);
    EXPECT_EQ(def.Body2[0].Row, 2);
    EXPECT_EQ(def.Body2[0].Col, 3);

    WriteDefinition(dir.path(), "zero", "form.xlsx", {{"BODY", rtSeq, 1, 1}}, rtTable, 3, 0);
    try {
        ReadTableReportDef(dir.path(), "zero");
        ADD_FAILURE() << "BODYCOUNT 0 accepted";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains("zero")) << e.message().toStdString();
    }
    QFile broken(dir.path() + "/xlsdef/broken.def");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<QZDOC");
    broken.close();
    EXPECT_THROW(ReadTableReportDef(dir.path(), "broken"), EQzDocFormat);
    EXPECT_EQ(ReportDefinitionNames(dir.path()), QStringList({"broken", "tbl", "zero"}));
}

// ---------------------------------------------------------------------------
// The sheet

TEST(TableReportSheet, RepeatsTheTemplateBlockAndWritesHeaderAndBody) {
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Add();
    xl::Worksheet sheet = book.ActiveSheet();
    // A body block of two rows with a fixed text on its first row.
    sheet.Cells(3, 5).SetValue("fixed");
    const TTableReportDef def = Def({{"HEADER", rtTableName, 1, 1},
                                     {"HEADER", rtLogging, 1, 2},
                                     {"HEADER", rtViewName, 1, 3},
                                     {"BODY", rtColumnName, 1, 1},
                                     {"BODY", rtComment, 1, 2}},
                                    3, 2);
    TTableReportData data;
    data.header[rtTableName] = "EMP";
    data.header[rtLogging] = true;
    data.columns = {Col("A", "", "=A1"), Col("B"), Col("C")};
    FillReportSheet(sheet, def, data);
    EXPECT_EQ(sheet.Cells(1, 1).Value().toString(), "EMP");
    EXPECT_EQ(sheet.Cells(1, 2).Value(), QVariant(true));
    EXPECT_FALSE(sheet.Cells(1, 3).Value().isValid());
    EXPECT_EQ(sheet.Cells(3, 1).Value().toString(), "A");
    EXPECT_EQ(sheet.Cells(5, 1).Value().toString(), "C");
    // Three rows of data: the two-row block once more below itself.
    EXPECT_EQ(sheet.Cells(5, 5).Value().toString(), "fixed");
    EXPECT_FALSE(sheet.Cells(7, 5).Value().isValid());
    // The comment =A1 is text, not a formula.
    EXPECT_EQ(sheet.Cells(3, 2).Value().toString(), "=A1");
    EXPECT_FALSE(sheet.Cells(3, 2).HasFormula());
    app.Quit();
}

// ---------------------------------------------------------------------------
// The editor

namespace {

using table_dictionary::kColumnCols;
using table_dictionary::kConstCols;
using table_dictionary::kIndexCols;
using table_dictionary::kTableCols;

Row ColumnRow(const char* name, const char* type, qzo::db::Value length, qzo::db::Value precision,
              qzo::db::Value scale, const char* notNull, const char* comment) {
    return {name,    type,   nullptr, length, precision, scale,   notNull, nullptr,
            comment, length, "B",     "NO",   "NO",      nullptr, nullptr};
}

class TableReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        qzo::app::catalog().Provide<qzo::editors::SvcKeyStorageScript>(&TfrmConst::GetStorageScript);
        G_Option.InitShowDataGrid = false;
        G_Option.UseLowerName = false;
        G_sDataDir = data.path() + "/";
        G_sExcelFilter = "Excelファイル(*.xlsx)|*.xlsx";
        form->DBVer = qzo::app::release::kOracle19;
        form->DBVerEx = 19030000;
        const TTableQueryTexts texts = TableQueryTexts(form->DBVer, form->DBVerEx, false);
        server.on(texts.table).returns(kTableCols, {{"社員",     nullptr,   10,      nullptr, 1,
                                                     255,        "USERS",   65536,   1048576, 1,
                                                     2147483645, nullptr,   nullptr, nullptr, "DEFAULT",
                                                     "YES",      "    N",   nullptr, "N",     "DISABLED",
                                                     nullptr,    "DISABLED"}});
        server.on(texts.column)
            .returns(kColumnCols, {ColumnRow("EMPNO", "NUMBER", 22, 10, 2, "1", "=A1"),
                                   ColumnRow("ENAME", "VARCHAR2", 20, nullptr, nullptr, "", "名前")});
        server.on(ConstraintLiteralQuery(form->DBVer, "SCOTT", "EMP"))
            .returns(kConstCols,
                     {{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"},
                      {"CK_SAL", "C", "EMPNO > 0", nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
        server.on(kConstColumnsSql)
            .returns({{"CONSTRAINT_NAME", FieldType::Varchar2}, {"COLUMN_NAME", FieldType::Varchar2}},
                     {{"PK_EMP", "EMPNO"}});
        server.on(kIndexColumnsSql)
            .returns({{"INDEX_OWNER", FieldType::Varchar2},
                      {"INDEX_NAME", FieldType::Varchar2},
                      {"COLUMN_NAME", FieldType::Varchar2}},
                     {{"SCOTT", "EMP_IV", "ENAME"}, {"SCOTT", "EMP_IX", "ENAME"}});
        server.on(texts.const2)
            .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"},
                                  {"SCOTT", "EMP_IV", "NONUNIQUE", "NORMAL", "INVISIBLE"}});
        server
            .on("SELECT MONITORING, START_MONITORING, END_MONITORING, USED FROM USER_OBJECT_USAGE "
                "WHERE TABLE_NAME = :TABNAME AND INDEX_NAME = :IDXNAME")
            .when([](const qzo::test::Call& c) {
                return c.binds.size() == 2 && c.binds[1].values.at(0).toString() == "EMP_IX";
            })
            .returns({{"MONITORING", FieldType::Varchar2},
                      {"START_MONITORING", FieldType::Varchar2},
                      {"END_MONITORING", FieldType::Varchar2},
                      {"USED", FieldType::Varchar2}},
                     {{"YES", "2026/01/01", nullptr, "NO"}});
        WriteDefinition(data.path(), "TableDef", "form.xlsx",
                        {{"HEADER", rtTableName, 1, 1},
                         {"HEADER", rtComment, 1, 2},
                         {"BODY", rtSeq, 1, 1},
                         {"BODY", rtColumnName, 1, 2},
                         {"BODY", rtDataLength, 1, 3},
                         {"BODY", rtDataScale, 1, 4},
                         {"BODY", rtComment, 1, 5},
                         {"BODY", rtIsPrimaryKey, 1, 6},
                         {"BODY2", rtConstName, 1, 2},
                         {"BODY2", rtIndexUsed, 1, 3}});
    }
    void TearDown() override {
        for (auto* sub : main.area.subWindowList()) {
            if (auto* t = qobject_cast<TfrmTable*>(MdiChildWindow(sub)))
                t->SetModified(false);
            delete sub;
        }
    }
    // The template: a body block of one row with a fixed text beside it.
    void WriteTemplate(const QString& fileName) {
        xl::Application app;
        xl::Workbook book = app.WorkBooks().Add();
        book.ActiveSheet().Cells(3, 8).SetValue(QFileInfo(fileName).suffix());
        book.SaveAs(data.path() + "/xlsdef/" + fileName);
        app.Quit();
    }
    static QStringList RowTexts(xl::Worksheet& sheet, int row, int columns) {
        QStringList out;
        for (int c = 1; c <= columns; ++c)
            out << sheet.Cells(row, c).Value().toString();
        return out;
    }

    TqzOption savedOptions = G_Option;
    QString savedDataDir = G_sDataDir, savedFilter = G_sExcelFilter;
    struct Restore {
        TableReportTest* t;
        ~Restore() {
            G_Option = t->savedOptions;
            G_sDataDir = t->savedDataDir;
            G_sExcelFilter = t->savedFilter;
        }
    } restore{this};
    QTemporaryDir data;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form = std::make_unique<FakeDBForm>();
};

}  // namespace

TEST_F(TableReportTest, WorkbookPerTableFillsColumnsConstraintGroupsAndUsage) {
    WriteTemplate("form.xlsx");
    WriteTemplate("form.xlsm");
    QTemporaryDir out;
    TfrmTable::GetExcelFile(form.get(), "TableDef", "SCOTT", "EMP", out.path() + "/", ".xlsx");
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(out.path() + "/EMP.xlsx");
    xl::Worksheet sheet = book.ActiveSheet();
    EXPECT_EQ(RowTexts(sheet, 1, 2), QStringList({"EMP", "社員"}));
    EXPECT_EQ(RowTexts(sheet, 3, 6), QStringList({"1", "EMPNO", "10", "2", "=A1", "1"}));
    EXPECT_EQ(RowTexts(sheet, 4, 6), QStringList({"2", "ENAME", "20", "", "名前", ""}));
    EXPECT_FALSE(sheet.Cells(3, 5).HasFormula());
    // An empty row, the constraints, an empty row, the index, an empty row,
    // the invisible index; usage read for the index of the user's own table.
    QStringList entries;
    for (int r = 5; r <= 12; ++r)
        entries << sheet.Cells(r, 2).Value().toString() + "/" + sheet.Cells(r, 3).Value().toString();
    EXPECT_EQ(entries, QStringList({"/", "PK_EMP/", "CK_SAL/", "/", "EMP_IX/NO", "/", "EMP_IV/", "/"}));
    // The .xlsx template's fixed text repeats on every body row used.
    EXPECT_EQ(sheet.Cells(3, 8).Value().toString(), "xlsx");
    EXPECT_EQ(sheet.Cells(11, 8).Value().toString(), "xlsx");
    EXPECT_FALSE(sheet.Cells(12, 8).Value().isValid());
    app.Quit();

    // A macro workbook takes the .xlsm template beside the named .xlsx one.
    TfrmTable::GetExcelFile(form.get(), "TableDef", "SCOTT", "EMP", out.path() + "/", ".xlsm");
    xl::Application app2;
    xl::Workbook macro = app2.WorkBooks().Open(out.path() + "/EMP.xlsm");
    EXPECT_EQ(macro.ActiveSheet().Cells(3, 8).Value().toString(), "xlsm");
    app2.Quit();
    EXPECT_TRUE(main.area.subWindowList().isEmpty());
}

TEST_F(TableReportTest, SheetOfTheCallersWorkbookIsFilledAndNotSaved) {
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Add();
    xl::Worksheet sheet = book.ActiveSheet();
    TfrmTable::GetExcelSheet(form.get(), "TableDef", "SCOTT", "EMP", sheet);
    EXPECT_EQ(sheet.Cells(1, 1).Value().toString(), "EMP");
    EXPECT_EQ(RowTexts(sheet, 4, 2), QStringList({"2", "ENAME"}));
    EXPECT_EQ(sheet.Cells(9, 2).Value().toString(), "EMP_IX");
    EXPECT_EQ(book.FullName(), "Book1");
    app.Quit();
}

// What the report writes stays in the language of the file, whatever the
// interface's: the storage kind's caption is written as its source text in an
// English run too.
TEST_F(TableReportTest, TheStorageKindIsWrittenUntranslatedInAnEnglishRun) {
    WriteDefinition(data.path(), "StorageDef", "form.xlsx", {{"HEADER", rtStorageType, 1, 1}});
    qzo::test::EnglishInterface english;
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Add();
    xl::Worksheet sheet = book.ActiveSheet();
    TfrmTable::GetExcelSheet(form.get(), "StorageDef", "SCOTT", "EMP", sheet);
    EXPECT_EQ(sheet.Cells(1, 1).Value().toString(), QStringLiteral("標準"));
    app.Quit();
}

// A report's hidden editor makes the cross-reference frame only when the report
// reads it: the trees it writes are the ones the shown page holds.
TEST_F(TableReportTest, CrossReferenceItemsHoldWhatTheShownPageHolds) {
    server.on(qzo::editors::CrossReferencingSQL(false))
        .when([](const qzo::test::Call& c) {
            for (const auto& b : c.binds)
                if (b.name == "TABLE_NAME")
                    return b.values.at(0).toString() == "EMP";
            return false;
        })
        .returns(
            {{"OWNER", FieldType::Varchar2}, {"NAME", FieldType::Varchar2}, {"TYPE", FieldType::Varchar2}},
            {{"SCOTT", "V_EMP", "VIEW"}, {"HR", "P_EMP", "PROCEDURE"}});
    WriteDefinition(
        data.path(), "CrossDef", "form.xlsx",
        {{"HEADER", rtCross, 1, 1}, {"HEADER", rtCoverCross, 1, 2}, {"BODY", rtColumnName, 1, 1}});
    WriteTemplate("form.xlsx");
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Add();
    xl::Worksheet sheet = book.ActiveSheet();
    TfrmTable::GetExcelSheet(form.get(), "CrossDef", "SCOTT", "EMP", sheet);

    // An opened editor makes the frame when its page first loads.
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP");
    EXPECT_EQ(w->fraCross, nullptr);
    w->pagObject->setCurrentWidget(w->tabCross);
    ASSERT_NE(w->fraCross, nullptr);
    EXPECT_EQ(sheet.Cells(1, 1).Value().toString(), ReportTreeText(w->fraCross->lstTree1));
    EXPECT_EQ(sheet.Cells(1, 2).Value().toString(), ReportTreeText(w->fraCross->lstTree2));
    EXPECT_EQ(sheet.Cells(1, 2).Value().toString(), "SCOTT.EMP\n　SCOTT.V_EMP\n　HR.P_EMP");
    app.Quit();
}

TEST_F(TableReportTest, ReportMenusListTableDefinitionsAndTheClickWritesTheChosenFile) {
    WriteDefinition(data.path(), "ViewDef", "form.xlsx", {{"BODY", rtSeq, 1, 1}}, rtView);
    WriteDefinition(data.path(), "Broken", "form.xlsx", {{"BODY", rtSeq, 1, 1}}, rtTable, 3, 0);
    WriteDefinition(data.path(), "Another", "form.xlsx", {{"BODY", rtColumnName, 1, 1}});
    auto* mainMenu = new QMenu(&main.main);
    mainMenu->setObjectName("mnuReportMenu");
    mainMenu->addAction("TableDef")->setShortcut(QKeySequence("Ctrl+Shift+T"));

    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "EMP");
    ASSERT_NE(w, nullptr);
    const auto reportItems = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            if (a->property("qzReportItem").toBool())
                out << ReportNameOf(a) + (a->isEnabled() ? "" : "(off)") + a->text().section(u'\t', 1);
        return out;
    };
    // From the last file to the first; the view's and the unreadable definition are left out.
    EXPECT_EQ(reportItems(w->mnuObject), QStringList({"TableDefCtrl+Shift+T", "Another"}));
    EXPECT_EQ(reportItems(w->popOutput), QStringList({"TableDefCtrl+Shift+T", "Another"}));
    w->SetReportList();
    EXPECT_EQ(reportItems(w->mnuObject).size(), 2);

    QTemporaryDir out;
    G_Option.ExcelDir = out.path() + "/";
    G_Option.ExcelExt = ".xlsx";
    qzo::test::ScriptedResponder responder;
    responder
        .answerDialog([&](QDialog* d) {
            auto* files = qobject_cast<QFileDialog*>(d);
            EXPECT_EQ(files->windowTitle(), "名前を付けて保存");
            files->selectFile(out.filePath("emp_report"));
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    QAction* item = nullptr;
    for (QAction* a : w->mnuObject->actions())
        if (ReportNameOf(a) == "TableDef")
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "ファイルが出力されました。");
    EXPECT_TRUE(QFileInfo::exists(out.filePath("emp_report.xlsx")));
    EXPECT_EQ(G_Option.ExcelDir, out.path() + "/");

    // A blank file name is refused before anything is written.
    qzo::test::ScriptedResponder blank;
    blank
        .answerDialog([&](QDialog* d) {
            qobject_cast<QFileDialog*>(d)->selectFile(out.filePath("  .xlsx"));
            return int(QDialog::Accepted);
        })
        .answer(mb::IDOK);
    item->trigger();
    ASSERT_EQ(blank.messages().size(), 1);
    EXPECT_EQ(blank.messages().at(0).text, "ファイル名を入力して下さい。");
}

TEST_F(TableReportTest, NewTableShowsItsReportItemsDisabledAndAnXlsTemplateIsTold) {
    TfrmTable* w = TfrmTable::Open(form.get(), "SCOTT", "");
    ASSERT_NE(w, nullptr);
    QAction* item = nullptr;
    for (QAction* a : w->mnuObject->actions())
        if (a->property("qzReportItem").toBool())
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());

    // The stand-in cannot open an .xls template: said, nothing written.
    WriteDefinition(data.path(), "Old", "old.xls", {{"BODY", rtColumnName, 1, 1}});
    QFile xls(data.path() + "/xlsdef/old.xls");
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write("binary");
    xls.close();
    QTemporaryDir out;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_FALSE(w->SaveExcelReport("Old", out.filePath("r.xls")));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.startsWith("Excelファイルを作成できませんでした。"));
    EXPECT_FALSE(QFileInfo::exists(out.filePath("r.xls")));
}
