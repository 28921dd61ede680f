// How a sheet's texts go into the file: shared while a column's texts repeat,
// inline in their cells once a column's texts stop repeating, and back to shared
// when they repeat again. Read back cell by cell with the package reader, and the
// parts checked against the rules of the format (the table's counts, one item
// per text, inline cells holding their text in <is><t>, blanks kept).
#include "excel_test_support.h"
#include "platform/excel/excel.h"
#include "platform/excel/excel_model.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;
using detail::TextColumns;

namespace {

constexpr int kWindow = TextColumns::kWindow;
constexpr int kPlain = TextColumns::kWindow * TextColumns::kPlainWindows;
// The first window shared, the inline stretch, the window looking again, and a
// little of the next stretch.
constexpr int kRows = kWindow + kPlain + kWindow + 100;

enum class Kind { Shared, Inline, Number };

struct CellXml {
    QString type;      // the t attribute
    int item = -1;     // t="s": the item named
    int isTexts = -1;  // t="inlineStr": the <t> elements directly below <is>
    bool hasV = false;
};

struct Parsed {
    std::map<QString, CellXml> cells;  // by reference
    std::vector<QString> items;        // shared table: the text of each <si>
    qint64 count = -1, uniqueCount = -1;
    QStringList unkeptBlanks;  // <t> texts with blanks at an end or line breaks, without xml:space
};

bool needsPreserve(const QString& t) {
    return !t.isEmpty() && (t.front().isSpace() || t.back().isSpace() || t.contains(u'\n') ||
                            t.contains(u'\t') || t.contains(u'\r'));
}

// Reads a <t> the reader stands on and notes a text whose blanks a reader would drop.
QString readT(QXmlStreamReader& r, Parsed& out) {
    const bool preserve = r.attributes().value(QLatin1String("xml:space")) == QLatin1String("preserve");
    const QString text = r.readElementText();
    if (needsPreserve(text) && !preserve)
        out.unkeptBlanks << text;
    return text;
}

void parseSheet(const QByteArray& xml, Parsed& out) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("c"))
            continue;
        const QString ref = r.attributes().value(QLatin1String("r")).toString();
        CellXml c;
        c.type = r.attributes().value(QLatin1String("t")).toString();
        while (!r.atEnd() &&
               !(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("c"))) {
            if (!r.isStartElement())
                continue;
            if (r.name() == QLatin1String("v")) {
                c.hasV = true;
                const QString v = r.readElementText();
                if (c.type == QLatin1String("s"))
                    c.item = v.toInt();
            } else if (r.name() == QLatin1String("is")) {
                c.isTexts = 0;
                while (!r.atEnd() &&
                       !(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("is")))
                    if (r.isStartElement() && r.name() == QLatin1String("t")) {
                        readT(r, out);
                        ++c.isTexts;
                    }
            }
        }
        out.cells[ref] = c;
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
}

void parseSharedStrings(const QByteArray& xml, Parsed& out) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("sst")) {
            out.count = r.attributes().value(QLatin1String("count")).toLongLong();
            out.uniqueCount = r.attributes().value(QLatin1String("uniqueCount")).toLongLong();
        } else if (r.name() == QLatin1String("si")) {
            out.items.emplace_back();
        } else if (r.name() == QLatin1String("t")) {
            out.items.back() += readT(r, out);
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
}

// Texts cut from a whole sheet's column, each distinct by its row; the blanks,
// line breaks, markup, escapes and characters outside the BMP must survive
// whether shared or inline.
QString oddText(int row) {
    switch (row % 6) {
    case 0: return QStringLiteral("  先頭の空白 %1").arg(row);
    case 1: return QStringLiteral("末尾の空白 %1  ").arg(row);
    case 2: return QStringLiteral("行1\r\n行2\t%1").arg(row);
    case 3: return QStringLiteral("a&b<c>\"d\" %1").arg(row);
    case 4: return QStringLiteral("_x0041_ \x01 %1").arg(row);
    default: return QStringLiteral("😀é%1").arg(row);
    }
}

class ExcelTexts : public ::testing::Test {
protected:
    // Sheet1, row r (1-based) of:
    //   A a text of its own        B one of seven owners   C a number
    //   D a text of its own in the first window, then one of ten
    //   E an odd text of its own
    // Sheet2: the first 50 of Sheet1's own texts again, and a new text per row.
    void SetUp() override {
        Workbook book = app.WorkBooks().Add();
        Worksheet s = book.ActiveSheet();
        ValueBlock block(kRows, 5);
        for (int r = 0; r < kRows; ++r) {
            block.at(r, 0) = QStringLiteral("名前%1").arg(r);
            block.at(r, 1) = QStringLiteral("OWNER%1").arg(r % 7);
            block.at(r, 2) = r * 1.5;
            block.at(r, 3) = r < kWindow ? QStringLiteral("D%1").arg(r) : QStringLiteral("D-%1").arg(r % 10);
            block.at(r, 4) = oddText(r);
        }
        s.Range(s.Cells(1, 1), s.Cells(kRows, 5)).SetValues(block);
        Worksheet second = book.WorkSheets().Add();
        ValueBlock again(50, 2);
        for (int r = 0; r < 50; ++r) {
            again.at(r, 0) = QStringLiteral("名前%1").arg(r);
            again.at(r, 1) = QStringLiteral("新%1").arg(r);
        }
        second.Range(second.Cells(1, 1), second.Cells(50, 2)).SetValues(again);
        file = dir.path() + QStringLiteral("/texts.xlsx");
        book.SaveAs(file);
        app.Quit();

        for (const QString& part : partNames(file))
            if (part.startsWith(QLatin1String("xl/worksheets/sheet")))
                sheetParts << part;
        ASSERT_EQ(sheetParts.size(), 2);
        parseSharedStrings(readPart(file, QStringLiteral("xl/sharedStrings.xml")), parsed);
    }

    // The sheet part of the sheet of that name.
    QString partOf(const QString& sheetName) {
        const QByteArray wb = readPart(file, QStringLiteral("xl/workbook.xml"));
        const QByteArray rels = readPart(file, QStringLiteral("xl/_rels/workbook.xml.rels"));
        QXmlStreamReader r(wb);
        QString id;
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet") &&
                r.attributes().value(QLatin1String("name")) == sheetName)
                id = r.attributes().value(QLatin1String("r:id")).toString();
        QXmlStreamReader rr(rels);
        while (!rr.atEnd())
            if (rr.readNext() == QXmlStreamReader::StartElement &&
                rr.attributes().value(QLatin1String("Id")) == id)
                return QStringLiteral("xl/") + rr.attributes().value(QLatin1String("Target")).toString();
        return {};
    }

    QTemporaryDir dir;
    Application app;
    QString file;
    QStringList sheetParts;
    Parsed parsed;
};

}  // namespace

TEST_F(ExcelTexts, ColumnsShareTheirTextsWhileTheyRepeatAndHoldDistinctOnesInline) {
    Parsed first;
    parseSheet(readPart(file, partOf(QStringLiteral("Sheet1"))), first);
    // Row r (0-based) of a column of distinct texts: shared in the first window
    // and the window looking again, inline in between and after.
    const auto distinct = [](int r) {
        return r < kWindow || (r >= kWindow + kPlain && r < 2 * kWindow + kPlain) ? Kind::Shared
                                                                                  : Kind::Inline;
    };
    // One whose texts begin to repeat: shared again from the window looking again.
    const auto repeatingLater = [](int r) {
        return r < kWindow || r >= kWindow + kPlain ? Kind::Shared : Kind::Inline;
    };
    const struct {
        char column;
        std::function<Kind(int)> kind;
        std::function<QVariant(int)> value;
    } columns[] = {
        {'A', distinct, [](int r) { return QVariant(QStringLiteral("名前%1").arg(r)); }},
        {'B', [](int) { return Kind::Shared; },
         [](int r) { return QVariant(QStringLiteral("OWNER%1").arg(r % 7)); }},
        {'C', [](int) { return Kind::Number; }, [](int r) { return QVariant(r * 1.5); }},
        {'D', repeatingLater,
         [](int r) {
             return QVariant(r < kWindow ? QStringLiteral("D%1").arg(r) : QStringLiteral("D-%1").arg(r % 10));
         }},
        {'E', distinct, [](int r) { return QVariant(oddText(r)); }},
    };

    Application reader;
    const Worksheet back = reader.WorkBooks().Open(file).WorkSheets().Item(QStringLiteral("Sheet1"));
    for (const auto& col : columns) {
        int wrong = 0;  // reported up to a few per column, not thousands
        for (int r = 0; r < kRows && wrong < 5; ++r) {
            const QString ref = QLatin1Char(col.column) + QString::number(r + 1);
            SCOPED_TRACE(ref.toStdString());
            const CellXml& c = first.cells[ref];
            const Kind kind = col.kind(r);
            const QVariant value = back.Range(ref).Value();
            const bool right =
                value == col.value(r) && value.typeId() == col.value(r).typeId() &&
                (kind == Kind::Shared   ? c.type == QLatin1String("s") && c.hasV && c.item >= 0
                 : kind == Kind::Inline ? c.type == QLatin1String("inlineStr") && !c.hasV && c.isTexts == 1
                                        : c.type.isEmpty() && c.hasV);
            EXPECT_TRUE(right) << "t=\"" << c.type.toStdString() << "\" value "
                               << value.toString().toStdString();
            wrong += right ? 0 : 1;
        }
    }

    // The second sheet judges its columns afresh; its repeats of the first
    // sheet's shared texts name the same items.
    Parsed second;
    parseSheet(readPart(file, partOf(QStringLiteral("Sheet2"))), second);
    const Worksheet back2 = reader.WorkBooks().Item(1).WorkSheets().Item(QStringLiteral("Sheet2"));
    for (int r = 1; r <= 50; ++r) {
        SCOPED_TRACE(r);
        const QString a = QStringLiteral("A%1").arg(r);
        ASSERT_EQ(second.cells[a].type, QStringLiteral("s"));
        EXPECT_EQ(second.cells[a].item, first.cells[a].item);
        EXPECT_EQ(second.cells[QStringLiteral("B%1").arg(r)].type, QStringLiteral("s"));
        EXPECT_EQ(back2.Range(a).Value(), QVariant(QStringLiteral("名前%1").arg(r - 1)));
        EXPECT_EQ(back2.Cells(r, 2).Value(), QVariant(QStringLiteral("新%1").arg(r - 1)));
    }
}

TEST_F(ExcelTexts, SharedTableCountsItsReferencesAndHoldsEachTextOnce) {
    qint64 references = 0;
    qint64 inlineCells = 0;
    for (const QString& part : sheetParts) {
        Parsed one;
        parseSheet(readPart(file, part), one);
        for (const auto& [ref, c] : one.cells) {
            if (c.type == QLatin1String("s")) {
                ++references;
                EXPECT_TRUE(c.item >= 0 && size_t(c.item) < parsed.items.size()) << ref.toStdString();
            }
            inlineCells += c.type == QLatin1String("inlineStr") ? 1 : 0;
        }
        EXPECT_TRUE(one.unkeptBlanks.isEmpty())
            << part.toStdString() << ": " << one.unkeptBlanks.value(0).toStdString();
    }
    // count: the cells naming an item; uniqueCount: the items, each a text of
    // its own (none of the inline cells' texts is in the table twice over).
    EXPECT_GT(inlineCells, 0);
    EXPECT_EQ(parsed.count, references);
    EXPECT_EQ(parsed.uniqueCount, qint64(parsed.items.size()));
    const std::set<QString> distinct(parsed.items.begin(), parsed.items.end());
    EXPECT_EQ(distinct.size(), parsed.items.size());
    EXPECT_TRUE(parsed.unkeptBlanks.isEmpty()) << parsed.unkeptBlanks.value(0).toStdString();
    // The table holds what the shared cells need and no more: the first window
    // of each column of its own texts, the window looking again, seven owners,
    // the first window of D and its ten repeating texts, and Sheet2's new texts.
    EXPECT_EQ(parsed.items.size(), size_t(2 * kWindow + 2 * kWindow + 7 + kWindow + 10 + 50));
}
