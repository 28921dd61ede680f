// Spreadsheet reports of the object list: definitions, sheet names, template
// choice, and reports written through the spreadsheet stand-in and read back.

#include "connection_fixture.h"
#include "db/query.h"
#include "support/esc_when_held.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/qzdoc.h"
#include "app/report_items.h"
#include "app/services.h"
#include "app/startup.h"
#include "connection/object_navigator.h"
#include "connection/object_report.h"
#include "controls/list_view.h"
#include "platform/excel/excel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>

using namespace qzo::connection;

using namespace qzo::app;

using qzo::connection::ReadReportDefinition;
using qzo::connection::ReportOutputExt;
using qzo::connection::ResolveReportTemplate;
using qzo::connection::TObjectNavigator;
using qzo::connection::UniqueSheetNames;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QList<QString>& l, std::ostream* os) {
    *os << QStringList(l).join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

QString tag(TqzRepData value) {
    return RepDataText(value, 1);
}

struct Item {
    bool header;
    TqzRepData value;
    int row, col;
};

// A definition file: the payload XLSDEF with the template, the body block and items.
void writeDefinition(const QString& path, const QString& xlsFile, int bodyTop, int bodyCount,
                     const QList<Item>& items, const QString& type = tag(rtObject)) {
    TQzDocElement def(QStringLiteral("XLSDEF"));
    def.SetAttribute(QStringLiteral("TYPE"), type);
    def.SetAttribute(QStringLiteral("OUTPUTTYPE"), 0);
    def.SetAttribute(QStringLiteral("XLSFILE"), xlsFile);
    def.SetAttribute(QStringLiteral("BODYTOP"), bodyTop);
    def.SetAttribute(QStringLiteral("BODYCOUNT"), bodyCount);
    for (const Item& i : items) {
        TQzDocElement& e = def.AddChild(i.header ? QStringLiteral("HEADER") : QStringLiteral("BODY"));
        e.SetAttribute(QStringLiteral("NAME"), tag(i.value));
        e.SetAttribute(QStringLiteral("ROW"), i.row);
        e.SetAttribute(QStringLiteral("COL"), i.col);
    }
    WriteQzDoc(path, def);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::function<bool(const qzo::test::Call&)> bound(const char* name, const QString& value) {
    return [=](const qzo::test::Call& c) {
        for (const auto& b : c.binds)
            if (b.name == QLatin1String(name))
                return !b.values.empty() && b.values[0] == qzo::db::Value(value);
        return false;
    };
}

}  // namespace

// ---------------------------------------------------------------------------
// Names, extensions, templates, definitions

TEST(ReportSheetNames, CutTo31AndNumberedOnACaseInsensitiveClash) {
    EXPECT_EQ(*UniqueSheetNames({"SCOTT.EMP", "scott.emp", "SCOTT.EMP"}),
              (QStringList{"SCOTT.EMP", "scot_0001", "SCOT_0002"}));
    const QString longName = QString(40, u'A');
    EXPECT_EQ(*UniqueSheetNames({longName, longName}),
              (QStringList{QString(31, u'A'), QString(26, u'A') + "_0001"}));
    QStringList full{"AB"};
    for (int n = 1; n <= 9999; ++n)
        full << QStringLiteral("_%1").arg(n, 4, 10, QLatin1Char('0'));
    EXPECT_TRUE(UniqueSheetNames(full).has_value());
    full << "ab";
    EXPECT_FALSE(UniqueSheetNames(full).has_value());
}

// Names a sheet may not have become names it may: quoted object names can hold
// the characters a sheet name refuses, and a cut never parts a character.
TEST(ReportSheetNames, WhatASheetNameMayNotHoldIsLeftOut) {
    const QString yoshi = QString::fromUtf8("\xF0\xA0\xAE\xB7");  // outside the basic plane
    ASSERT_EQ(yoshi.size(), 2);
    const struct {
        QStringList wanted;
        QStringList names;
    } cases[] = {
        {{"SCOTT.ITEMS[2024]"}, {"SCOTT.ITEMS2024"}},
        {{"SCOTT.A:B*C?D"}, {"SCOTT.ABCD"}},
        {{"'SCOTT.X'", "''"}, {"SCOTT.X", "_"}},
        {{QString(30, u'A') + yoshi}, {QString(30, u'A')}},
        {{QString(29, u'A') + yoshi}, {QString(29, u'A') + yoshi}},
        // the numbered stem is cut whole too
        {{"B" + yoshi + "CDEF", "b" + yoshi + "cdef"}, {"B" + yoshi + "CDEF", "b_0001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.join(" | ").toStdString());
        const auto names = UniqueSheetNames(c.wanted);
        ASSERT_TRUE(names.has_value());
        EXPECT_EQ(*names, c.names);
    }
}

TEST(ReportOutput, ExtensionFromTheFirstLineNamingAWorkbook) {
    EXPECT_EQ(ReportOutputExt("<a X=\"b\"/>\n<XLSDEF XLSFILE=\"form.xls\"/>", ".xlsx"), ".xlsx");
    EXPECT_EQ(ReportOutputExt("<XLSDEF XLSFILE=\"form.xlsm\"/>\nx.xlsx\"", ".xlsx"), ".xlsm");
    EXPECT_EQ(ReportOutputExt("<XLSDEF XLSFILE=\"form.xlsx.bak\"/>", ".xlsx"), QString());
}

TEST(ReportOutput, TemplatePrefersTheOutputsExtension) {
    QTemporaryDir dir;
    const QString xlsdef = dir.filePath("xlsdef");
    writeFile(xlsdef + "/form.xls", "old");
    EXPECT_EQ(ResolveReportTemplate("form.xls", dir.path(), "/out/r.xlsx"), xlsdef + "/form.xls");
    writeFile(xlsdef + "/form.xlsx", "new");
    EXPECT_EQ(ResolveReportTemplate("form.xls", dir.path(), "/out/r.xlsx"), xlsdef + "/form.xlsx");
    EXPECT_EQ(ResolveReportTemplate(xlsdef + "/form.xls", "/elsewhere", "/out/r.xls"), xlsdef + "/form.xls");
    EXPECT_EQ(ResolveReportTemplate("missing.xlsx", dir.path(), "/out/r.xlsx"), QString());
    EXPECT_EQ(ResolveReportTemplate("", dir.path(), "/out/r.xlsx"), QString());
}

TEST(ReportDefinition, BadDefinitionsAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("r.def");
    writeFile(path, "not xml");
    EXPECT_THROW(ReadReportDefinition(path, "R"), EQzDocFormat);
    writeFile(path, "<OTHER QZDOC-VERSION=\"2\"/>");
    EXPECT_THROW(ReadReportDefinition(path, "R"), EQzDocVersion);
    writeFile(path, "<QZDOC QZDOC-VERSION=\"3\"><XLSDEF/></QZDOC>");
    EXPECT_THROW(ReadReportDefinition(path, "R"), EQzDocVersion);
    writeFile(path, "<QZDOC QZDOC-VERSION=\"2\"><XLSDEF BODYTOP=\"2\" BODYCOUNT=\"0\"/></QZDOC>");
    try {
        ReadReportDefinition(path, "月次");
        ADD_FAILURE();
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains("月次"));
    }
    writeFile(path, "<QZDOC QZDOC-VERSION=\"2\"/>");  // no XLSDEF: one object per block from row 1
    const auto def = ReadReportDefinition(path, "R");
    EXPECT_EQ(def.BodyTop, 1);
    EXPECT_EQ(def.BodyCount, 1);
}

// ---------------------------------------------------------------------------
// Reports of a connection window

class ReportTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        ASSERT_TRUE(data.isValid());
        m_savedData = G_sDataDir;
        G_sDataDir = data.path();
        G_Option.ExcelExt = QStringLiteral(".xlsx");
        G_Option.ExcelDir = data.path();
        cw = open();
        ASSERT_NE(cw, nullptr);
        m_savedPoll = TObjectNavigator::EscapePoll();
        TObjectNavigator::EscapePoll() = [] { return false; };
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        catalog.emplace();
    }
    void TearDown() override {
        catalog.reset();
        TObjectNavigator::EscapePoll() = m_savedPoll;
        G_sDataDir = m_savedData;
        ConnectionTest::TearDown();
    }
    QTreeWidgetItem* add(const QString& name, int code, const QString& schema = QStringLiteral("SCOTT")) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, schema, GetObjectTypeName(code)});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(true);
        return item;
    }
    QString defPath(const QString& name) const { return data.filePath("xlsdef/" + name + ".def"); }
    // The save dialog answered with file.
    static void answerFile(qzo::test::ScriptedResponder& responder, const QString& file) {
        responder.answerDialog([file](QDialog* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            if (!fd)
                return int(QDialog::Rejected);
            fd->selectFile(file);
            return int(QDialog::Accepted);
        });
    }
    void click(const QString& name, int kind) {
        QAction item(name);
        item.setData(kind);
        cw->ObjectReport()->ReportClick(&item);
    }
    // Runs a report entry; the save dialog is answered with file, then one
    // message box with OK.
    void run(const QString& name, int kind, qzo::test::ScriptedResponder& responder, const QString& file) {
        answerFile(responder, file);
        responder.answer(mb::IDOK);
        click(name, kind);
    }
    // Each table's workbook reads "SELECT COLUMNS FROM" and its name on the
    // window's session; tried gets the names in the order they come.
    static void readThroughTheSession(QStringList& tried) {
        qzo::app::catalog().Provide<qzo::app::SvcTableExcelFile>([&tried](TqzDBForm* owner, const QString&,
                                                                          const QString&, const QString& name,
                                                                          const QString&, const QString&) {
            tried << name;
            qzo::db::Query q(owner->dbsMain());
            q.SetSQL(QStringLiteral("SELECT COLUMNS FROM ") + name);
            q.Open();
        });
    }
    // Each table's sheet reads "SELECT COLUMNS FROM" and its name on the
    // window's session and writes the name into A1.
    static void sheetsThroughTheSession(QStringList& tried) {
        qzo::app::catalog().Provide<qzo::app::SvcTableExcelSheet>(
            [&tried](TqzDBForm* owner, const QString&, const QString&, const QString& name,
                     xl::Worksheet& sheet) {
                tried << name;
                sheet.Cells(1, 1).SetValue(QStringLiteral("part of ") + name);
                qzo::db::Query q(owner->dbsMain());
                q.SetSQL(QStringLiteral("SELECT COLUMNS FROM ") + name);
                q.Open();
                sheet.Cells(1, 1).SetValue(name);
            });
    }
    // The sheet names of a saved workbook, in their order.
    static QStringList sheetNames(const QString& file) {
        xl::Application app;
        xl::Workbook book = app.WorkBooks().Open(file);
        QStringList names;
        for (int i = 1; i <= book.WorkSheets().Count(); ++i)
            names << book.WorkSheets().Item(i).Name();
        return names;
    }
    QStringList selectedNames() const {
        QStringList names;
        for (QTreeWidgetItem* item : cw->lstObject->selectedItems())
            names << item->text(0);
        return names;
    }
    void dates(const QString& name, const QString& created, const QString& updated) {
        server->onFragment("FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME")
            .when(bound("NAME", name))
            .returns({{"C", FieldType::Varchar2}, {"U", FieldType::Varchar2}}, {{created, updated}});
    }

    QTemporaryDir data;
    TfrmObject* cw = nullptr;
    std::optional<qzo::app::CatalogSnapshot> catalog;

private:
    QString m_savedData;
    std::function<bool()> m_savedPoll;
};

TEST_F(ReportTest, ListReport_OneSheetPerTypeAndSchemaFromTheTemplate) {
    // template: a text format in the body block and a fixed label beside it
    {
        xl::Application app;
        xl::Workbook book = app.WorkBooks().Add();
        xl::Worksheet sheet = book.ActiveSheet();
        sheet.Cells(3, 2).SetNumberFormat("@");
        sheet.Cells(4, 5).SetValue("label");
        QDir().mkpath(data.filePath("xlsdef"));
        book.SaveAs(data.filePath("xlsdef/form.xlsx"));
    }
    writeDefinition(defPath("一覧"), "form.xls", 3, 1,
                    {{true, rtObjectType, 1, 1},
                     {true, rtSchema, 1, 2},
                     {false, rtSeq, 1, 1},
                     {false, rtObjectName, 1, 2},
                     {false, rtCreateDate, 2, 2},
                     {false, rtUpdateDate, 2, 3}});
    dates("EMP", "2024-01-02", "2024-01-02");
    dates("DEPT", "2024-01-02", "2024-03-04");
    dates("V1", "2023-05-06", "2023-07-08");
    add("EMP", otTable);
    add("V1", otView);
    add("SALES.P1", otTablePartition);
    add("DEPT", otTable);
    qzo::test::ScriptedResponder responder;
    const QString out = data.filePath("out/list");
    run("一覧", 0, responder, out);

    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("一覧 の出力が完了しました。"));
    EXPECT_TRUE(cw->lstObject->selectedItems().isEmpty());
    EXPECT_EQ(G_Option.ExcelDir, data.filePath("out") + "/");
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(out + ".xlsx");
    ASSERT_EQ(book.WorkSheets().Count(), 2);
    xl::Worksheet tables = book.WorkSheets().Item("TABLE.SCOTT");
    xl::Worksheet views = book.WorkSheets().Item("VIEW.SCOTT");
    EXPECT_EQ(tables.Cells(1, 1).Value().toString(), "TABLE");
    EXPECT_EQ(tables.Cells(1, 2).Value().toString(), "SCOTT");
    // object o on block rows 2o + 1 and 2o + 2
    EXPECT_EQ(tables.Cells(3, 1).Value().toInt(), 1);
    EXPECT_EQ(tables.Cells(3, 2).Value().toString(), "DEPT");
    EXPECT_EQ(tables.Cells(4, 2).Value().toString(), "2024-01-02");
    EXPECT_EQ(tables.Cells(4, 3).Value().toString(), "2024-03-04");
    EXPECT_EQ(tables.Cells(5, 1).Value().toInt(), 2);
    EXPECT_EQ(tables.Cells(5, 2).Value().toString(), "EMP");
    EXPECT_FALSE(tables.Cells(6, 3).Value().isValid());  // not changed since created
    // the template's body block went along for the second object
    EXPECT_EQ(tables.Cells(5, 2).NumberFormat(), "@");
    EXPECT_EQ(tables.Cells(6, 5).Value().toString(), "label");
    EXPECT_EQ(views.Cells(3, 1).Value().toInt(), 1);  // numbered again on each sheet
    EXPECT_EQ(views.Cells(3, 2).Value().toString(), "V1");
    EXPECT_EQ(views.Cells(1, 1).Value().toString(), "VIEW");
}

TEST_F(ReportTest, ListReport_WithoutATemplateNamesTheNewSheetAfterTheFirstGroup) {
    writeDefinition(defPath("R"), "", 2, 2, {{false, rtObjectName, 1, 1}, {false, rtSchema, 1, 2}});
    add("EMP", otTable);
    add("DEPT", otTable, "HR");
    qzo::test::ScriptedResponder responder;
    run("R", 0, responder, data.filePath("r.xlsx"));
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(data.filePath("r.xlsx"));
    ASSERT_EQ(book.WorkSheets().Count(), 2);
    EXPECT_EQ(book.WorkSheets().Item("TABLE.HR").Cells(2, 1).Value().toString(), "DEPT");
    EXPECT_EQ(book.WorkSheets().Item("TABLE.SCOTT").Cells(2, 2).Value().toString(), "SCOTT");
}

TEST_F(ReportTest, BadInputWritesNothing) {
    writeDefinition(defPath("R"), "", 1, 1, {});
    add("EMP", otTable);
    {
        qzo::test::ScriptedResponder responder;
        run("R", 0, responder, data.filePath(".xlsx"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイル名を入力して下さい。"));
    }
    writeFile(defPath("R"), "garbage");
    {
        qzo::test::ScriptedResponder responder;
        run("R", 0, responder, data.filePath("g.xlsx"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("指定されたファイルの形式を認識できません。"));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONERROR);
    }
    EXPECT_FALSE(QFileInfo::exists(data.filePath("g.xlsx")));
    cw->lstObject->clear();
    add("IX", otIndex);
    {
        qzo::test::ScriptedResponder responder;  // no file dialog
        responder.answer(mb::IDOK);
        QAction item("R");
        item.setData(2);
        cw->ObjectReport()->ReportClick(&item);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
        EXPECT_TRUE(responder.dialogs().isEmpty());
    }
}

TEST_F(ReportTest, SheetPerObject_NamesClashingSheetsAndTheObjectsThatFailed) {
    writeDefinition(defPath("定義"), "", 1, 1, {}, tag(rtTable));
    QStringList written;
    qzo::app::catalog().Provide<qzo::app::SvcTableExcelSheet>(
        [&](TqzDBForm*, const QString&, const QString& schema, const QString& name, xl::Worksheet& sheet) {
            if (name == QLatin1String("BAD"))
                throw qzo::db::DbError(QStringLiteral("ORA-00942: table or view does not exist"));
            sheet.Cells(1, 1).SetValue(schema + "." + name);
            written << sheet.Name();
        });
    add("EMP", otTable);
    add("emp", otTable, "scott");
    add("IX", otIndex);
    add("BAD", otTable);
    qzo::test::ScriptedResponder responder;
    run("定義", 2, responder, data.filePath("sheets.xlsx"));
    EXPECT_EQ(written, (QStringList{"SCOTT.EMP", "scot_0001"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QStringLiteral("定義 の出力が完了しました。")));
    EXPECT_TRUE(responder.messages()[0].text.contains("SCOTT.BAD: ORA-00942"));
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(data.filePath("sheets.xlsx"));
    EXPECT_EQ(book.WorkSheets().Count(), 3);  // the template sheet is gone
    EXPECT_EQ(book.WorkSheets().Item("scot_0001").Cells(1, 1).Value().toString(), "scott.emp");
}

// Tables whose quoted names hold what a sheet name may not, or a character
// outside the basic plane where the name is cut, still get their sheets.
TEST_F(ReportTest, SheetPerObject_QuotedNamesGiveSheetsTheWorkbookTakes) {
    writeDefinition(defPath("定義"), "", 1, 1, {}, tag(rtTable));
    const QString yoshi = QString::fromUtf8("\xF0\xA0\xAE\xB7");
    qzo::app::catalog().Provide<qzo::app::SvcTableExcelSheet>(
        [&](TqzDBForm*, const QString&, const QString&, const QString& name, xl::Worksheet& sheet) {
            sheet.Cells(1, 1).SetValue(name);
        });
    add("ITEMS[2024]", otTable);
    add(QString(24, u'A') + yoshi + "Z", otTable);
    qzo::test::ScriptedResponder responder;
    run("定義", 2, responder, data.filePath("sheets.xlsx"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("定義 の出力が完了しました。"));
    EXPECT_EQ(sheetNames(data.filePath("sheets.xlsx")),
              (QStringList{"SCOTT.ITEMS2024", "SCOTT." + QString(24, u'A')}));
}

// A name typed without its extension names another file than the one the
// dialog asked about: an existing workbook of the completed name is replaced
// only when the user says so.
TEST_F(ReportTest, ListReport_ANameCompletedWithItsExtensionIsAskedAboutBeforeReplacing) {
    writeDefinition(defPath("R"), "", 1, 1, {{false, rtObjectName, 1, 1}});
    const QString file = data.filePath("r.xlsx");
    for (const int answer : {mb::IDNO, mb::IDYES}) {
        SCOPED_TRACE(answer);
        writeFile(file, "earlier");
        cw->lstObject->clear();
        add("EMP", otTable);
        qzo::test::ScriptedResponder responder;
        answerFile(responder, data.filePath("r"));
        responder.answer(answer);
        if (answer == mb::IDYES)
            responder.answer(mb::IDOK);
        click(QStringLiteral("R"), 0);
        ASSERT_GE(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text,
                  file + QStringLiteral(" はすでに存在します。\r\n上書きしますか？"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (answer == mb::IDNO) {
            EXPECT_EQ(responder.messages().size(), 1);
            EXPECT_EQ(f.readAll(), "earlier");
            EXPECT_EQ(cw->lstObject->selectedItems().size(), 1);  // nothing was done
        } else {
            ASSERT_EQ(responder.messages().size(), 2);
            EXPECT_EQ(responder.messages()[1].text, QStringLiteral("R の出力が完了しました。"));
            EXPECT_EQ(sheetNames(file), QStringList{"TABLE.SCOTT"});
        }
    }
}

// A list report of partitions alone has nothing to list: said before any
// file is chosen, and the selection stays.
TEST_F(ReportTest, ListReport_OfPartitionsAloneSaysSoBeforeAnyFileIsChosen) {
    writeDefinition(defPath("R"), "", 1, 1, {{false, rtObjectName, 1, 1}});
    add("SALES.P1", otTablePartition);
    add("SALES_IX.P1", otIndexPartition);
    qzo::test::ScriptedResponder responder;  // no file dialog
    responder.answer(mb::IDOK);
    click(QStringLiteral("R"), 0);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("出力できるオブジェクトが選択されていません。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_TRUE(responder.dialogs().isEmpty());
    EXPECT_EQ(cw->lstObject->selectedItems().size(), 2);
}

TEST_F(ReportTest, SetReportList_CopiesTheMainMenuUpToItsSeparator) {
    auto* menu = new QMenu(&host->main);
    menu->setObjectName("mnuReportMenu");
    menu->addAction("一覧")->setData(0);
    QAction* second = menu->addAction("定義");
    second->setData(2);
    second->setShortcut(QKeySequence("Ctrl+F9"));
    menu->addSeparator()->setObjectName("mnuTB2");
    menu->addAction("レポート定義の登録");
    cw->ObjectReport()->SetReportList();
    QMenu* own = nullptr;
    for (QAction* a : cw->findChildren<QAction*>("mnuReport"))
        if (a->menu())
            own = a->menu();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->actions().size(), 2);
    EXPECT_EQ(ReportNameOf(own->actions()[1]), "定義");
    EXPECT_EQ(own->actions()[1]->data().toInt(), 2);
    // The key is shown, not taken: the main window's item hands it on.
    EXPECT_EQ(own->actions()[1]->text(),
              "定義\t" + QKeySequence("Ctrl+F9").toString(QKeySequence::NativeText));
    EXPECT_TRUE(own->actions()[1]->shortcut().isEmpty());
    cw->ObjectReport()->SetReportList();  // rebuilt, not appended
    EXPECT_EQ(own->actions().size(), 2);
}

TEST_F(ReportTest, WorkbookPerObject_WritesTablesAndViewsIntoTheFolderAndNamesFailures) {
    writeDefinition(defPath("個別"), "form.xlsm", 1, 1, {}, tag(rtTable));
    QStringList calls;
    const auto writer = [&](const char* kind) {
        return [&calls, kind](TqzDBForm*, const QString& report, const QString& schema, const QString& name,
                              const QString& folder, const QString& ext) {
            if (name == QLatin1String("BAD"))
                throw qzo::db::DbError(QStringLiteral("ORA-01031: insufficient privileges"));
            calls << QStringList{kind, report, schema, name, folder, ext}.join(',');
        };
    };
    qzo::app::catalog().Provide<qzo::app::SvcTableExcelFile>(writer("table"));
    qzo::app::catalog().Provide<qzo::app::SvcViewExcelFile>(writer("view"));
    add("EMP", otTable);
    add("IX", otIndex);
    add("BAD", otTable);
    add("V1", otView);
    const QString folder = data.filePath("out");
    QDir().mkpath(folder);
    qzo::test::ScriptedResponder responder;
    run("個別", 1, responder, folder);
    EXPECT_EQ(calls, (QStringList{"table,個別,SCOTT,EMP," + folder + "/,.xlsm",
                                  "view,個別,SCOTT,V1," + folder + "/,.xlsm"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("SCOTT.BAD: ORA-01031"));
    EXPECT_EQ(G_Option.ExcelDir, folder + "/");
    EXPECT_TRUE(cw->lstObject->selectedItems().isEmpty());
}

// A scattered selection: one workbook per selected table in list order, the
// rows between neither written nor selected afterwards.
TEST_F(ReportTest, WorkbookPerObject_ScatteredSelectionIsWrittenInListOrder) {
    writeDefinition(defPath("個別"), "form.xlsx", 1, 1, {}, tag(rtTable));
    QStringList written;
    qzo::app::catalog().Provide<qzo::app::SvcTableExcelFile>([&](TqzDBForm*, const QString&, const QString&,
                                                                 const QString& name, const QString&,
                                                                 const QString&) { written << name; });
    for (const char* name : {"T0", "T1", "T2", "T3", "T4", "T5"})
        add(name, otTable);
    for (int row : {1, 4})
        cw->lstObject->topLevelItem(row)->setSelected(false);
    const QString folder = data.filePath("out");
    QDir().mkpath(folder);
    qzo::test::ScriptedResponder responder;
    run("個別", 1, responder, folder);
    EXPECT_EQ(written, (QStringList{"T0", "T2", "T3", "T5"}));
    EXPECT_TRUE(cw->lstObject->selectedItems().isEmpty());
    EXPECT_EQ(cw->lstObject->topLevelItemCount(), 6);
}

// The session lost while one object's workbook is read: the run ends there,
// the loss is told once, in the window's own box, and the objects after it are
// neither tried nor listed as failed under a completion message.
TEST_F(ReportTest, WorkbookPerObject_ALostSessionEndsTheRunAndIsToldOnce) {
    writeDefinition(defPath("個別"), "form.xlsx", 1, 1, {}, tag(rtTable));
    QStringList tried;
    readThroughTheSession(tried);
    for (const char* name : {"T1", "T2", "T3", "T4"})
        add(name, otTable);
    server->on("SELECT COLUMNS FROM T1").returns({{"X", FieldType::Varchar2}}, {});
    server->on("SELECT COLUMNS FROM T2")
        .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    const QString folder = data.filePath("out");
    QDir().mkpath(folder);
    qzo::test::ScriptedResponder responder;
    answerFile(responder, folder);
    responder.answer(mb::IDNO);  // no new logon
    click(QStringLiteral("個別"), 1);
    QCoreApplication::processEvents();  // the window's notice of the loss
    EXPECT_EQ(tried, (QStringList{"T1", "T2"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("データベースとの接続が切断されました。")));
}

// Esc while one object's workbook is read ends the run as a stop: the objects
// after it are not tried, no completion or failure names it, and the stop says
// how many workbooks went out.
TEST_F(ReportTest, WorkbookPerObject_EscInAnObjectsReadingStopsTheRun) {
    writeDefinition(defPath("個別"), "form.xlsx", 1, 1, {}, tag(rtTable));
    QStringList tried;
    readThroughTheSession(tried);
    for (const char* name : {"T1", "T2", "T3"})
        add(name, otTable);
    server->onRegex("^SELECT COLUMNS FROM T[13]$").returns({{"X", FieldType::Varchar2}}, {});
    qzo::test::Rule& slow = server->on("SELECT COLUMNS FROM T2").hold();
    const QString folder = data.filePath("out");
    QDir().mkpath(folder);
    qzo::test::ScriptedResponder responder;
    answerFile(responder, folder);
    responder.answer(mb::IDOK);
    const qzo::test::EscWhenHeld esc(cw, slow);
    click(QStringLiteral("個別"), 1);
    EXPECT_TRUE(esc.pressed());
    EXPECT_EQ(tried, (QStringList{"T1", "T2"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("個別 の出力を中断しました。3個中 1個のオブジェクトを出力しました。"));
    EXPECT_EQ(selectedNames(), (QStringList{"T2", "T3"}));
}

// Esc between two objects' workbooks is a stop too, never a completion.
TEST_F(ReportTest, WorkbookPerObject_EscBetweenObjectsIsToldAsAStop) {
    writeDefinition(defPath("個別"), "form.xlsx", 1, 1, {}, tag(rtTable));
    QStringList written;
    qzo::app::catalog().Provide<qzo::app::SvcTableExcelFile>([&](TqzDBForm*, const QString&, const QString&,
                                                                 const QString& name, const QString&,
                                                                 const QString&) { written << name; });
    for (const char* name : {"T1", "T2", "T3"})
        add(name, otTable);
    TObjectNavigator::EscapePoll() = [&written] { return written.size() == 2; };
    const QString folder = data.filePath("out");
    QDir().mkpath(folder);
    qzo::test::ScriptedResponder responder;
    run("個別", 1, responder, folder);
    EXPECT_EQ(written, (QStringList{"T1", "T2"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("個別 の出力を中断しました。3個中 2個のオブジェクトを出力しました。"));
    EXPECT_EQ(selectedNames(), QStringList{"T3"});
    EXPECT_EQ(G_Option.ExcelDir, folder + "/");
}

// The one workbook of a sheet per object, stopped or cut off part way: the
// sheets made before it are saved, the sheet of the object cut off is not
// among them, the objects not written stay selected, and the end says what
// it was. Before the first sheet nothing is written and an earlier file stays.
enum class SheetRunEnd { EscBetween, EscInReading, Lost, EscBeforeAny };
struct SheetStopCase {
    SheetRunEnd end;
    QStringList sheets;  // empty: no workbook written
    QStringList stillSelected;
    const char* message;  // how the one box begins
};
class SheetStopTest : public ReportTest, public ::testing::WithParamInterface<SheetStopCase> {};

TEST_P(SheetStopTest, KeepsTheSheetsMadeBeforeAndTellsTheEnd) {
    const SheetStopCase& c = GetParam();
    writeDefinition(defPath("定義"), "", 1, 1, {}, tag(rtTable));
    QStringList tried;
    sheetsThroughTheSession(tried);
    for (const char* name : {"T1", "T2", "T3"})
        add(name, otTable);
    server->onRegex("^SELECT COLUMNS FROM T[13]$").returns({{"X", FieldType::Varchar2}}, {});
    std::optional<qzo::test::EscWhenHeld> esc;
    if (c.end == SheetRunEnd::EscInReading)
        esc.emplace(cw, server->on("SELECT COLUMNS FROM T2").hold());
    else if (c.end == SheetRunEnd::Lost)
        server->on("SELECT COLUMNS FROM T2")
            .fails(3113, QStringLiteral("ORA-03113: end-of-file on communication channel"));
    else
        server->on("SELECT COLUMNS FROM T2").returns({{"X", FieldType::Varchar2}}, {});
    TObjectNavigator::EscapePoll() = [&] {
        return (c.end == SheetRunEnd::EscBetween && tried.size() == 2) || c.end == SheetRunEnd::EscBeforeAny;
    };
    const QString file = data.filePath("sheets.xlsx");
    writeFile(file, "earlier");
    qzo::test::ScriptedResponder responder;
    answerFile(responder, file);
    responder.answer(c.end == SheetRunEnd::Lost ? mb::IDNO : mb::IDOK);
    click(QStringLiteral("定義"), 2);
    QCoreApplication::processEvents();  // the window's notice of a loss
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.startsWith(QString::fromUtf8(c.message)))
        << responder.messages()[0].text.toStdString();
    EXPECT_EQ(selectedNames(), c.stillSelected);
    if (c.sheets.isEmpty()) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "earlier");
        return;
    }
    EXPECT_EQ(sheetNames(file), c.sheets);
    xl::Application app;
    xl::Workbook book = app.WorkBooks().Open(file);
    for (const QString& sheet : c.sheets)
        EXPECT_EQ(book.WorkSheets().Item(sheet).Cells(1, 1).Value().toString(), sheet.mid(6));
}

INSTANTIATE_TEST_SUITE_P(
    ReportTest, SheetStopTest,
    ::testing::Values(SheetStopCase{SheetRunEnd::EscBetween,
                                    {"SCOTT.T1", "SCOTT.T2"},
                                    {"T3"},
                                    "定義 の出力を中断しました。3個中 2個のオブジェクトを出力しました。"},
                      SheetStopCase{SheetRunEnd::EscInReading,
                                    {"SCOTT.T1"},
                                    {"T2", "T3"},
                                    "定義 の出力を中断しました。3個中 1個のオブジェクトを出力しました。"},
                      SheetStopCase{SheetRunEnd::Lost,
                                    {"SCOTT.T1"},
                                    {"T2", "T3"},
                                    "データベースとの接続が切断されました。"},
                      SheetStopCase{SheetRunEnd::EscBeforeAny,
                                    {},
                                    {"T1", "T2", "T3"},
                                    "定義 の出力を中断しました。出力したオブジェクトはありません。"}));

TEST_F(ReportTest, ListReport_AWorkbookTheModelRefusesIsReportedWithItsReason) {
    writeFile(data.filePath("xlsdef/broken.xlsx"), "not a zip");
    writeDefinition(defPath("R"), "broken.xlsx", 1, 1, {{false, rtObjectName, 1, 1}});
    add("EMP", otTable);
    const QString before = G_Option.ExcelDir;
    qzo::test::ScriptedResponder responder;
    run("R", 0, responder, data.filePath("r.xlsx"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("Excelファイルを作成できませんでした。\r\n")));
    EXPECT_TRUE(responder.messages()[0].text.contains("broken.xlsx"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_FALSE(QFileInfo::exists(data.filePath("r.xlsx")));
    EXPECT_EQ(G_Option.ExcelDir, before);
}

TEST_F(ReportTest, AnEditorNotBuiltYetIsNamedBeforeAnyFileIsChosen) {
    writeDefinition(defPath("定義"), "", 1, 1, {}, tag(rtTable));
    add("V1", otView);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    QAction item("定義");
    item.setData(2);
    cw->ObjectReport()->ReportClick(&item);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages()[0].text.contains("TfrmView"));
    EXPECT_TRUE(responder.dialogs().isEmpty());
}
