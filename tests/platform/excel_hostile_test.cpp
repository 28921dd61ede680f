// Packages and disks that work against the workbook model: templates that unpack
// to far more than they weigh, parts nothing refers to, a disk that fills up
// during the save; and the day count of the sheet's first two months.
#include "excel_test_support.h"
#include "platform/excel/excel.h"
#include "support/disk_full.h"

#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace qzo::platform::excel;
using namespace qzo::test::excel;

namespace {

class ExcelHostile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    // The message of opening the file, empty when it opened.
    QString openMessage(const QString& file) {
        try {
            Application app;
            app.WorkBooks().Open(file);
            return {};
        } catch (const ExcelError& e) {
            return e.message();
        }
    }
    QTemporaryDir dir;
};

// Sets the uncompressed size that both the local header and the central
// directory declare for the (stored) entry `name`.
bool declareSize(const QString& file, const QByteArray& name, quint32 size) {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    int patched = 0;
    for (const auto& [signature, sizeOffset, nameOffset] :
         {std::tuple{QByteArray("PK\x03\x04", 4), 22, 30}, std::tuple{QByteArray("PK\x01\x02", 4), 24, 46}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            if (bytes.mid(at + nameOffset, name.size()) != name)
                continue;
            std::memcpy(bytes.data() + at + sizeOffset, &size, 4);  // little-endian host
            ++patched;
        }
    }
    f.seek(0);
    f.write(bytes);
    return patched == 2;
}

}  // namespace

TEST_F(ExcelHostile, PackagesThatUnpackFarPastTheirWeightAreRefusedBeforeInflating) {
    // A sheet padded with megabytes of blanks: a small file, an absurd ratio.
    auto padded = templateParts();
    QByteArray& sheet = padded[QStringLiteral("xl/worksheets/sheet1.xml")];
    sheet.insert(sheet.indexOf("<sheetData>"), QByteArray(8 << 20, ' '));
    ASSERT_TRUE(writeZip(path(QStringLiteral("padded.xlsx")), padded));
    EXPECT_LT(QFileInfo(path(QStringLiteral("padded.xlsx"))).size(), 1 << 20);
    const QString ratio = openMessage(path(QStringLiteral("padded.xlsx")));
    EXPECT_TRUE(ratio.contains(QStringLiteral("xl/worksheets/sheet1.xml")) &&
                ratio.contains(QStringLiteral("圧縮率")))
        << ratio.toStdString();

    // Parts whose declared sizes add up past what any template needs.
    auto parts = templateParts();
    parts[QStringLiteral("xl/media/a.bin")] = QByteArray(16, 'a');
    const QString claimed = path(QStringLiteral("claimed.xlsx"));
    ASSERT_TRUE(writeZip(claimed, parts, true));
    ASSERT_TRUE(declareSize(claimed, "xl/media/a.bin", 600u << 20));
    const QString total = openMessage(claimed);
    EXPECT_TRUE(total.contains(claimed) && total.contains(QStringLiteral("512 MB"))) << total.toStdString();
}

TEST_F(ExcelHostile, PartsNothingRefersToAreNeverRead) {
    // Its bytes are damaged: reading it would fail the checksum, so the open
    // succeeding shows it was left alone; the save leaves it out.
    auto parts = templateParts();
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char& c : noise)
        c = char(gen.bounded(256));
    parts[QStringLiteral("xl/unreferenced.bin")] = noise;
    const QString file = path(QStringLiteral("junk.xlsx"));
    ASSERT_TRUE(writeZip(file, parts, true));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf(noise.left(64));
        ASSERT_GE(at, 0);
        bytes[at + 1000] = char(bytes[at + 1000] ^ 0x5A);
        f.seek(0);
        f.write(bytes);
    }
    Application app;
    Workbook book = app.WorkBooks().Open(file);
    EXPECT_EQ(book.ActiveSheet().Range(QStringLiteral("A1")).Value().toString(),
              QStringLiteral("テーブル定義書"));
    book.SaveAs(path(QStringLiteral("out.xlsx")));
    EXPECT_FALSE(partNames(path(QStringLiteral("out.xlsx"))).contains(QStringLiteral("xl/unreferenced.bin")));
}

TEST_F(ExcelHostile, AWorkbookWithoutStylesOpensAndSavesWithTheBlankStyleSheet) {
    // The styles part is optional in the package format.
    auto parts = templateParts();
    parts.erase(QStringLiteral("xl/styles.xml"));
    QByteArray& rels = parts[QStringLiteral("xl/_rels/workbook.xml.rels")];
    const QByteArray stylesRel = "<Relationship Id=\"rId2\" "
                                 "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                                 "styles\" Target=\"styles.xml\"/>";
    ASSERT_GE(rels.indexOf(stylesRel), 0);
    rels.replace(stylesRel, QByteArray());
    const QString file = path(QStringLiteral("nostyles.xlsx"));
    ASSERT_TRUE(writeZip(file, parts));
    {
        Application app;
        Workbook book = app.WorkBooks().Open(file);
        EXPECT_EQ(book.ActiveSheet().Range(QStringLiteral("A1")).Value().toString(),
                  QStringLiteral("テーブル定義書"));
        book.ActiveSheet().Cells(5, 1).SetValue(QDate(2026, 12, 19));
        book.SaveAs(path(QStringLiteral("out.xlsx")));
    }
    EXPECT_TRUE(partNames(path(QStringLiteral("out.xlsx"))).contains(QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(readPart(path(QStringLiteral("out.xlsx")), QStringLiteral("xl/_rels/workbook.xml.rels"))
                    .contains("Target=\"styles.xml\""));
    Application again;
    Workbook reopened = again.WorkBooks().Open(path(QStringLiteral("out.xlsx")));
    EXPECT_EQ(reopened.ActiveSheet().Cells(5, 1).Value().toDate(), QDate(2026, 12, 19))
        << "a date style was made";
}

TEST_F(ExcelHostile, SaveOnAFullDiskNamesTheFileAndTheSystemsReason) {
    const QString target = path(QStringLiteral("full.xlsx"));
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    Application app;
    Workbook book = app.WorkBooks().Add();
    QRandomGenerator gen(3);
    for (int r = 1; r <= 3000; ++r)
        book.ActiveSheet().Cells(r, 1).SetValue(QString::number(gen.generate64(), 36));
    QString message;
    {
        qzo::test::DiskFull full(16 * 1024);
        try {
            book.SaveAs(target);
        } catch (const ExcelError& e) {
            message = e.message();
        }
    }
    EXPECT_TRUE(message.contains(target)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << message.toStdString();
    EXPECT_EQ(fileBytes(target), QByteArray("previous"));
}

TEST_F(ExcelHostile, TheFirstTwoMonthsOf1900CountFromSerialOne) {
    // The spreadsheet program's calendar has a 29 February 1900; days before
    // March 1900 sit one serial lower than a plain day count gives.
    const struct {
        QDate date;
        QByteArray serial;
    } cases[] = {{QDate(1900, 1, 1), "1"},
                 {QDate(1900, 2, 28), "59"},
                 {QDate(1900, 3, 1), "61"},
                 {QDate(2024, 2, 29), "45351"}};
    Application app;
    Workbook book = app.WorkBooks().Add();
    int row = 1;
    for (const auto& c : cases)
        book.ActiveSheet().Cells(row++, 1).SetValue(c.date);
    const QString file = path(QStringLiteral("dates.xlsx"));
    book.SaveAs(file);
    const QByteArray xml = readPart(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    Application reader;
    const Worksheet back = reader.WorkBooks().Open(file).ActiveSheet();
    row = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(xml.contains("<c r=\"A" + QByteArray::number(row) + "\" s=\"1\"><v>" + c.serial + "</v>"))
            << xml.toStdString();
        EXPECT_EQ(back.Cells(row, 1).Value().toDateTime().date(), c.date);
        ++row;
    }
}
