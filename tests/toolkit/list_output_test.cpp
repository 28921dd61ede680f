// The outputs of the trace tools' result lists: the workbook read back, the
// clipboard by comma and by tab, the question and Esc.

#include "toolkit/list_output.h"

#include "app/options.h"
#include "controls/list_view.h"
#include "list_output_fixture.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/excel/excel_model.h"
#include "platform/excel_test_support.h"
#include "support/dialog_responder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace qzo::toolkit {
namespace {

namespace mb = platform::mb;
namespace xl = platform::excel;

TEST_F(ListOutputTest, ClipboardByCommaAndByTabWithoutTitleLine) {
    struct Case {
        int pasteColumn;
        QString text;
    };
    const Case cases[] = {
        {1, QStringLiteral("12,1,\"SELECT A, B FROM T\"\r\n*,2,\"SELECT \"\"X\"\"   FROM DUAL\"\r\n")},
        {0, QStringLiteral("12\t1\tSELECT A, B FROM T\r\n*\t2\t\"SELECT \"\"X\"\"   FROM DUAL\"\r\n")},
    };
    for (const Case& c : cases) {
        G_Option.PasteColumn = c.pasteColumn;
        OutputListClipboard(&list, [] { return false; });
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);
    }
}

// The three ways a copy writes a cell's line breaks, with the title line: a
// kept break stays in its quoted cell (as the LF a spreadsheet reads there), a
// blanked one leaves the cell unquoted, and a TAB in a one-line cell never
// splits the row.
TEST(ListCopyText, LineBreaksAreKeptQuotedOrBlankedAsAsked) {
    const TListRows rows{{QStringLiteral("NAME"), QStringLiteral("SQL")},
                         {{QStringLiteral("A\r\nB"), QStringLiteral("X\r\nY\tZ")}}};
    struct Case {
        TCellLines lines;
        QString text;
    } cases[] = {
        {TCellLines::Kept, QStringLiteral("NAME\tSQL\r\n\"A\nB\"\t\"X\nY\tZ\"\r\n")},
        {TCellLines::BlankAfterFirst, QStringLiteral("NAME\tSQL\r\n\"A\nB\"\t\"X Y\tZ\"\r\n")},
        {TCellLines::Blank, QStringLiteral("NAME\tSQL\r\nA B\tX Y Z\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListCopyText(rows, true, false, {}, c.lines), c.text) << int(c.lines);
}

TEST_F(ListOutputTest, ClipboardAsksWithTheCommaBoxAndStoresTheChoice) {
    G_Option.PasteDialog = true;
    G_Option.PasteCompDialog = true;
    G_Option.PasteColumn = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const auto ask = [](bool comma, int button, QString* text, QStringList* boxes, QList<bool>* states) {
        return [=](QDialog* d) {
            if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
                *text = label->text();
            for (QCheckBox* box : d->findChildren<QCheckBox*>()) {
                *boxes << box->text().remove(u'&');
                *states << box->isChecked();
                box->setChecked(comma);
            }
            return button;
        };
    };
    QString text;
    QStringList boxes;
    QList<bool> states;
    {
        test::ScriptedResponder responder;
        responder.answerDialog(ask(true, mb::IDNO, &text, &boxes, &states));
        OutputListClipboard(&list, [] { return false; });
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        EXPECT_EQ(G_Option.PasteColumn, 0);
        EXPECT_TRUE(text.startsWith(QStringLiteral("結果をクリップボードにコピーしますか？")));
        EXPECT_EQ(boxes, QStringList{QStringLiteral("カンマ区切りにする(非チェック時はタブ区切り)")});
        EXPECT_EQ(states, QList<bool>{false});
    }
    test::ScriptedResponder responder;
    responder.answerDialog(ask(true, mb::IDYES, &text, &boxes, &states)).answer(mb::IDOK);
    // Esc before the second item: the first is copied.
    OutputListClipboard(&list, [n = 0]() mutable { return n++ == 1; });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12,1,\"SELECT A, B FROM T\"\r\n"));
    EXPECT_EQ(G_Option.PasteColumn, 1);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("クリップボードに出力しました。"));
}

TEST_F(ListOutputTest, ExcelWritesCellsOfTheirKindsIntoANewWorkbookUnderTheFirstFreeName) {
    QFile taken(m_dir.filePath(QStringLiteral("SQLCATCH.xlsx")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    const QString file = m_dir.filePath(QStringLiteral("new/catch"));
    QString proposal;
    test::ScriptedResponder responder;
    responder.answerDialog(saveAs(file, &proposal)).answer(mb::IDOK);
    OutputListExcel(nullptr, &list, QStringLiteral("SQLCATCH"));
    EXPECT_EQ(proposal, QStringLiteral("SQLCATCH01.xlsx"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイルに出力しました。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONINFORMATION);

    xl::Application app;
    xl::Worksheet sheet = app.WorkBooks().Open(file + QStringLiteral(".xlsx")).ActiveSheet();
    const auto cell = [&](const char* address) { return sheet.Range(QLatin1String(address)).Value(); };
    EXPECT_EQ(cell("A1").toString(), QStringLiteral("SID"));
    EXPECT_EQ(cell("C1").toString(), QStringLiteral("SQL"));
    // Numbers go in as numbers, as in the result's workbook.
    EXPECT_EQ(cell("A2"), QVariant(12.0));
    EXPECT_EQ(cell("B3").metaType().id(), QMetaType::Double);
    EXPECT_EQ(cell("B3"), QVariant(2.0));
    EXPECT_EQ(cell("C2").toString(), QStringLiteral("SELECT A, B FROM T"));
    EXPECT_EQ(cell("C3").toString(), QStringLiteral("SELECT \"X\"   FROM DUAL"));
}

TEST(ListWorkbook, NamesOfTheirOwnGoInlineRepeatedTextsSharedAndEveryCellReadsBackWithItsType) {
    // An administration list: a name of its own per row, repeating owners,
    // sizes and dates; enough rows for the names to stop being looked up.
    const int rows = xl::detail::TextColumns::kWindow + 300;
    const QStringList owners{QStringLiteral("SCOTT"), QStringLiteral("HR"), QStringLiteral("SYS")};
    TListRows list;
    list.titles = QStringList{QStringLiteral("NAME"), QStringLiteral("OWNER"), QStringLiteral("BYTES"),
                              QStringLiteral("CREATED")};
    for (int r = 0; r < rows; ++r)
        list.rows << QStringList{QStringLiteral("表_%1").arg(r), owners[r % 3], QString::number(r * 8192),
                                 QDate(2026, 1, 1).addDays(r).toString(QStringLiteral("yyyy/MM/dd"))};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.xlsx"));
    WriteListWorkbook(list, file);

    xl::Application app;
    const xl::Worksheet sheet = app.WorkBooks().Open(file).ActiveSheet();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(sheet.Cells(1, c + 1).Value(), QVariant(list.titles[c]));
    int wrong = 0;
    for (int r = 0; r < rows && wrong < 5; ++r) {
        const QVariant name = sheet.Cells(r + 2, 1).Value(), owner = sheet.Cells(r + 2, 2).Value(),
                       bytes = sheet.Cells(r + 2, 3).Value(), created = sheet.Cells(r + 2, 4).Value();
        const bool right = name == QVariant(QStringLiteral("表_%1").arg(r)) &&
                           owner == QVariant(owners[r % 3]) && bytes.typeId() == QMetaType::Double &&
                           bytes.toDouble() == r * 8192.0 && created.typeId() == QMetaType::QDateTime &&
                           created.toDateTime() == QDateTime(QDate(2026, 1, 1).addDays(r), QTime(0, 0));
        EXPECT_TRUE(right) << "row " << r + 2 << ": " << name.toString().toStdString() << ", "
                           << owner.toString().toStdString() << ", " << bytes.toString().toStdString() << ", "
                           << created.toString().toStdString();
        wrong += right ? 0 : 1;
    }
    // How they went in: the last names inline, every owner naming a shared item.
    const QString xml =
        QString::fromUtf8(test::excel::readPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    const auto cells = [&](const QString& pattern) {
        qsizetype n = 0;
        for (auto it = QRegularExpression(pattern).globalMatch(xml); it.hasNext(); it.next())
            ++n;
        return n;
    };
    EXPECT_EQ(cells(QStringLiteral(R"(<c r="A%1"( s="\d+")? t="inlineStr"><is><t>表_%2</t></is></c>)")
                        .arg(rows + 1)
                        .arg(rows - 1)),
              1)
        << xml.right(400).toStdString();
    EXPECT_EQ(cells(QStringLiteral(R"(<c r="B\d+"( s="\d+")? t="s">)")), rows + 1);
    // The title and the names of the first window of look-ups shared, the rest inline.
    EXPECT_EQ(cells(QStringLiteral(R"(<c r="A\d+"( s="\d+")? t="inlineStr">)")),
              rows + 1 - xl::detail::TextColumns::kWindow);
}

// What a sheet cannot hold as a number or a date goes in as the list shows it:
// more digits than a sheet's number keeps (the column stays text), a date
// before the sheet's first day (that cell only); texts a sheet would read as a
// formula stay texts.
TEST(ListWorkbook, ValuesTheSheetCannotHoldExactlyReadBackAsShown) {
    const QDateTime leapDay(QDate(2024, 2, 29), QTime(0, 0));
    struct Column {
        QStringList shown;
        QList<QVariant> read;
    } columns[] = {
        {{QStringLiteral("12345678901234567890"), QStringLiteral("5")},
         {QStringLiteral("12345678901234567890"), QStringLiteral("5")}},
        {{QStringLiteral("9007199254740993"), QStringLiteral("-1,234")},
         {QStringLiteral("9007199254740993"), QStringLiteral("-1,234")}},
        {{QStringLiteral("123,456,789,012,345"), QStringLiteral("0.000000000000000001")},
         {123456789012345.0, 1e-18}},
        {{QStringLiteral("1899/12/31"), QStringLiteral("2024/02/29")},
         {QStringLiteral("1899/12/31"), leapDay}},
        {{QStringLiteral("=SUM(A1:A2)"), QStringLiteral("+81")},
         {QStringLiteral("=SUM(A1:A2)"), QStringLiteral("+81")}},
        {{QStringLiteral("@a"), QStringLiteral("0012")}, {QStringLiteral("@a"), QStringLiteral("0012")}},
    };
    TListRows list;
    list.rows = {{}, {}};
    for (const Column& c : columns) {
        list.titles << QStringLiteral("C");
        for (int r = 0; r < 2; ++r)
            list.rows[r] << c.shown[r];
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("values.xlsx"));
    WriteListWorkbook(list, file);
    xl::Application app;
    const xl::Worksheet sheet = app.WorkBooks().Open(file).ActiveSheet();
    for (int c = 0; c < int(std::size(columns)); ++c)
        for (int r = 0; r < 2; ++r) {
            // A variant compares a text with a number by converting it: the type counts too.
            const QVariant read = sheet.Cells(r + 2, c + 1).Value();
            EXPECT_TRUE(read.typeId() == columns[c].read[r].typeId() && read == columns[c].read[r])
                << columns[c].shown[r].toStdString() << " read back as " << read.typeName() << " "
                << read.toString().toStdString();
        }
}

TEST_F(ListOutputTest, ExcelRefusesABlankNameAndSaysWhyAWorkbookCouldNotBeWritten) {
    {
        QString proposal;
        test::ScriptedResponder responder;
        responder.answerDialog(saveAs(m_dir.filePath(QStringLiteral(" .xlsx")), &proposal)).answer(mb::IDOK);
        OutputListExcel(nullptr, &list, QStringLiteral("TBLACCESS"));
        EXPECT_EQ(proposal, QStringLiteral("TBLACCESS.xlsx"));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("ファイル名を入力して下さい。"));
        EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    }
    const QString old = m_dir.filePath(QStringLiteral("old.xls"));
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    QString proposal;
    test::ScriptedResponder responder;
    responder.answerDialog(saveAs(old, &proposal)).answer(mb::IDOK);
    OutputListExcel(nullptr, &list, QStringLiteral("TBLACCESS"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(
        responder.messages()[0].text.startsWith(QStringLiteral("ファイルを書き込めませんでした。\r\n")));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST(ListItemOutputs, RowsOfCompactItemsCopyAndGoIntoTheWorkbookAsPlainItemsDo) {
    // Names, a null and an empty text, numbers with and without commas, dates,
    // line breaks, separators and quotes, and a row shorter than the others.
    const QList<QStringList> rows{
        {QStringLiteral("SCOTT.EMP"), QStringLiteral("1,200"), QStringLiteral("2024/03/01"), QString()},
        {QStringLiteral("名前\r\n二行目"), QStringLiteral("0012"), QStringLiteral(""),
         QStringLiteral("a\tb")},
        {QStringLiteral("x,\"y\""), QStringLiteral("-3.5"), QStringLiteral("2024/03/02 10:00:00"),
         QStringLiteral("c\r\nd")},
        {QStringLiteral("HR.DEPT")},
    };
    controls::TqzListView plain, compact;
    for (controls::TqzListView* list : {&plain, &compact}) {
        list->setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("BYTES"), QStringLiteral("CREATED"),
                               QStringLiteral("NOTE")});
        for (const QStringList& row : rows)
            list->addTopLevelItem(list == &plain ? new QTreeWidgetItem(row) : new TListItem(row));
    }
    for (bool header : {false, true})
        for (bool comma : {false, true})
            for (TCellLines lines : {TCellLines::Kept, TCellLines::BlankAfterFirst, TCellLines::Blank}) {
                const QString expected = ListCopyText(AllListRows(&plain), header, comma, {}, lines);
                EXPECT_EQ(ListCopyText(AllListRows(&compact), header, comma, {}, lines), expected)
                    << header << comma << int(lines);
                EXPECT_TRUE(expected.contains(QStringLiteral("SCOTT.EMP")));
            }
    QTemporaryDir dir;
    const QString plainFile = dir.filePath(QStringLiteral("plain.xlsx"));
    const QString compactFile = dir.filePath(QStringLiteral("compact.xlsx"));
    WriteListWorkbook(AllListRows(&plain), plainFile);
    WriteListWorkbook(AllListRows(&compact), compactFile);
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"}) {
        const QByteArray expected = test::excel::readPart(plainFile, QString::fromLatin1(part));
        EXPECT_FALSE(expected.isEmpty()) << part;
        EXPECT_EQ(test::excel::readPart(compactFile, QString::fromLatin1(part)), expected) << part;
    }
}

}  // namespace
}  // namespace qzo::toolkit
