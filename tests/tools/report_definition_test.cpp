// Report definitions as records: reading, writing, checking and naming.

#include "tools/reports/report_definition.h"

#include "settings_docs_fixture.h"

#include <QDir>
#include <QFile>

using namespace qzo::app;

using namespace qzo::tools;

namespace {

const QString kTable = QStringLiteral("テーブル定義");
const QString kList = QStringLiteral("オブジェクト一覧");

TReportDefinition TableDefinition(const QString& name) {
    TReportDefinition d;
    d.name = name;
    d.xlsFile = QStringLiteral("/forms/table.xlsx");
    d.bodyTop = 5;
    d.bodyCount = 2;
    d.outputType = 1;
    d.kindCaption = kTable;
    d.cells[raHeader] = {{"1", "2", QStringLiteral("テーブル名")}, {"1", "4", QStringLiteral("表領域名")}};
    d.cells[raBody1] = {{"1", "1", QStringLiteral("カラム名")}, {"7", "7", ""}};
    d.cells[raBody2] = {{"2", "3", QStringLiteral("制約・索引名")}};
    return d;
}

using ReportDefinitionFiles = SettingsDocsTest;

}  // namespace

TEST_F(ReportDefinitionFiles, WritesTheTagsInOrderAndReadsTheSameDefinitionBack) {
    const TReportDefinition d = TableDefinition(QStringLiteral("T1"));
    const TQzDocElement doc = BuildReportDocument(d);
    QStringList attributes;
    for (const auto& [name, value] : doc.Attributes)
        attributes << name + u'=' + value;
    EXPECT_EQ(attributes, QStringList({"XLSFILE=/forms/table.xlsx", "BODYTOP=5", "BODYCOUNT=2",
                                       "OUTPUTTYPE=1", "TYPE=TABLE"}));
    QStringList children;
    for (const TQzDocElement& c : doc.Children)
        children << c.Name + u':' + c.Text("NAME") + u',' + c.Text("ROW") + u',' + c.Text("COL") + u',' +
                        QString::number(c.Attributes.size());
    // The row without an item is not written.
    EXPECT_EQ(children, QStringList({"HEADER:TABLENAME,1,2,3", "HEADER:STORAGE,1,4,3",
                                     "BODY:COLUMNNAME,1,1,3", "BODY2:CONSTNAME,2,3,3"}));

    const QString folder = dataPath("xlsdef");
    SaveReportDefinition(folder, d, QString());
    TReportDefinition back = ReadReportDefinition(ReportDefinitionFile(folder, "T1"), "T1");
    TReportDefinition expected = d;
    expected.cells[raBody1].removeLast();
    EXPECT_EQ(back.xlsFile, expected.xlsFile);
    EXPECT_EQ(back.bodyTop, 5);
    EXPECT_EQ(back.bodyCount, 2);
    EXPECT_EQ(back.outputType, 1);
    EXPECT_EQ(back.kindCaption, kTable);
    for (int a = 0; a < kReportAreaCount; ++a)
        EXPECT_EQ(back.cells[a], expected.cells[a]) << a;
}

TEST_F(ReportDefinitionFiles, UnknownKindsAndItemsReadAsTheObjectListAndIndexHasItsOwnCaption) {
    writeFile("xlsdef/X.def",
              "<QZDOC QZDOC-VERSION=\"2\"><XLSDEF TYPE=\"INDEX\" BODYTOP=\"x\"><HEADER NAME=\"NOPE\"/>"
              "<BODY NAME=\"SEQ\" ROW=\"2\"/><OTHER/></XLSDEF></QZDOC>");
    writeFile("xlsdef/Y.def", "<QZDOC QZDOC-VERSION=\"2\"><XLSDEF TYPE=\"FOO\"/></QZDOC>");
    const TReportDefinition x = ReadReportDefinition(dataPath("xlsdef/X.def"), "X");
    EXPECT_EQ(x.kindCaption, QStringLiteral("インデックス定義"));
    EXPECT_EQ(x.bodyTop, 0);
    EXPECT_EQ(x.cells[raHeader], QList<TReportCell>({{"0", "0", kList}}));
    EXPECT_EQ(x.cells[raBody1], QList<TReportCell>({{"2", "0", QStringLiteral("連番")}}));
    EXPECT_EQ(ReadReportDefinition(dataPath("xlsdef/Y.def"), "Y").kindCaption, kList);

    writeFile("xlsdef/V.def", "<QZDOC><XLSDEF/></QZDOC>");
    EXPECT_THROW(ReadReportDefinition(dataPath("xlsdef/V.def"), "V"), EQzDocVersion);
    writeFile("xlsdef/B.def", "<QZDOC");
    EXPECT_THROW(ReadReportDefinition(dataPath("xlsdef/B.def"), "B"), EQzDocFormat);
}

TEST_F(ReportDefinitionFiles, RenameWritesTheNewFileThenDeletesTheOldOne) {
    const QString folder = dataPath("xlsdef");
    EXPECT_EQ(SaveReportDefinition(folder, TableDefinition("A"), QString()), QString());
    ASSERT_TRUE(exists("xlsdef/A.def"));
    EXPECT_EQ(SaveReportDefinition(folder, TableDefinition("B"), "A"), QString());
    EXPECT_TRUE(exists("xlsdef/B.def"));
    EXPECT_FALSE(exists("xlsdef/A.def"));
    // A leading blank is no rename: the file of the trimmed name stays.
    EXPECT_EQ(SaveReportDefinition(folder, TableDefinition(" B"), "B"), QString());
    EXPECT_TRUE(exists("xlsdef/B.def"));

    // An old file that stays is the failure to report; the new one is written.
    keepFromDeleting("xlsdef/B.def");
    const QString failure = SaveReportDefinition(folder, TableDefinition(QStringLiteral("売上")), "B");
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Excel定義「B」を削除できませんでした。\r\n")))
        << failure.toStdString();
    EXPECT_TRUE(exists(QStringLiteral("xlsdef/売上.def")));
}

TEST(ReportDefinitionCheck, FirstFaultWithItsMessageAndPlace) {
    struct Case {
        const char* what;
        std::function<void(TReportDefinition&)> change;
        QStringList others;
        TReportField field;
        QString message;
        TReportArea area = raHeader;
        int index = 0, column = 0;
    };
    const QString badRow = QStringLiteral("行の指定が無効です。");
    const QString badCol = QStringLiteral("桁の指定が無効です。");
    const QString nameSep = QStringLiteral("Excel定義名に「%1」記号は使用できません。");
    const QString duplicate = QStringLiteral("同じExcel定義名が既に存在しています。");
    const QList<Case> cases = {
        {"valid", [](auto&) {}, {"B"}, TReportField::None, {}},
        {"no kind",
         [](auto& d) { d.kindCaption.clear(); },
         {},
         TReportField::Kind,
         QStringLiteral("定義タイプを入力して下さい。")},
        {"blank name",
         [](auto& d) { d.name = "  "; },
         {},
         TReportField::Name,
         QStringLiteral("Excel定義名を入力して下さい。")},
        {"backslash", [](auto& d) { d.name = "a\\b"; }, {}, TReportField::Name, nameSep.arg("\\")},
        {"slash", [](auto& d) { d.name = "../b"; }, {}, TReportField::Name, nameSep.arg("/")},
        {"dot", [](auto& d) { d.name = "."; }, {}, TReportField::Name, nameSep.arg(".")},
        {"dots", [](auto& d) { d.name = " .. "; }, {}, TReportField::Name, nameSep.arg("..")},
        {"duplicate ignoring case", [](auto& d) { d.name = "b"; }, {"B"}, TReportField::Name, duplicate},
        {"duplicate with a leading blank",
         [](auto& d) { d.name = " B"; },
         {"B"},
         TReportField::Name,
         duplicate},
        {"start 0", [](auto& d) { d.bodyTop = 0; }, {}, TReportField::BodyTop, badRow},
        {"count 0", [](auto& d) { d.bodyCount = 0; }, {}, TReportField::BodyCount, badRow},
        {"row blank", [](auto& d) { d.cells[raBody1][0].row = ""; }, {}, TReportField::Grid, badRow, raBody1},
        {"row abc",
         [](auto& d) { d.cells[raBody2][0].row = "abc"; },
         {},
         TReportField::Grid,
         badRow,
         raBody2},
        {"row 0",
         [](auto& d) { d.cells[raHeader][1].row = "0"; },
         {},
         TReportField::Grid,
         badRow,
         raHeader,
         1},
        {"row 3", [](auto& d) { d.cells[raHeader][1].row = "3"; }, {}, TReportField::None, {}},
        {"column 0",
         [](auto& d) { d.cells[raHeader][1].col = "0"; },
         {},
         TReportField::Grid,
         badCol,
         raHeader,
         1,
         1},
        {"row without item",
         [](auto& d) {
             d.cells[raBody1][1] = {"abc", "", " "};
         },
         {},
         TReportField::None,
         {}},
    };
    for (const Case& c : cases) {
        TReportDefinition d = TableDefinition("A");
        c.change(d);
        const TReportFault f = CheckReportDefinition(d, c.others);
        EXPECT_EQ(f.field, c.field) << c.what;
        EXPECT_EQ(f.message, c.message) << c.what;
        if (c.field == TReportField::Grid) {
            EXPECT_EQ(f.area, c.area) << c.what;
            EXPECT_EQ(f.index, c.index) << c.what;
            EXPECT_EQ(f.column, c.column) << c.what;
        }
    }
}

TEST(ReportDefinitionNames, SuggestionSkipsTakenNamesIgnoringCase) {
    EXPECT_EQ(SuggestReportName(kTable, {"A"}), kTable);
    EXPECT_EQ(SuggestReportName(kTable, {kTable}), kTable + "1");
    EXPECT_EQ(SuggestReportName(kTable, {kTable, kTable + "1"}), kTable + "2");
    EXPECT_EQ(SuggestReportName("VIEW", {"view"}), "VIEW1");
}

TEST(ReportItemSets, AreasOfEachKind) {
    EXPECT_EQ(ReportItemSet(raHeader, rtObject), QList<TqzRepData>({rtObjectType, rtSchema}));
    EXPECT_TRUE(ReportItemSet(raBody2, rtObject).isEmpty());
    EXPECT_TRUE(ReportItemSet(raBody2, rtView).isEmpty());
    EXPECT_TRUE(ReportItemSet(raHeader, rtIndex).isEmpty());
    const QList<TqzRepData> header = ReportItemSet(raHeader, rtTable);
    EXPECT_EQ(header.size(), 2 + (rtRowMovement - rtTableName + 1) + 5);
    EXPECT_EQ(header.first(), rtSchema);
    EXPECT_EQ(header.last(), rtIMTBLDuplicate);
    EXPECT_EQ(ReportItemSet(raBody1, rtView), ReportItemSet(raBody1, rtTable));
    EXPECT_EQ(ReportItemCaptions(raBody1, rtTable).last(), QStringLiteral("圧縮方法（列）"));
    EXPECT_EQ(ReportItemSet(raBody2, rtTable).size(), 7);
}
