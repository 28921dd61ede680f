#include "controls/print_text.h"

#include "controls/print_data.h"

#include <QElapsedTimer>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace qzo::controls {
namespace {

// A page of exactly 40 characters by 10 lines of a fixed-pitch font at 600
// dots per inch.
class TextPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_font = QFont(QStringLiteral("DejaVu Sans Mono"));
        m_font.setPointSize(10);
        m_font = QFont(m_font, &m_device);
        const QFontMetricsF metrics(m_font, &m_device);
        const qreal w40 = metrics.horizontalAdvance(QString(40, QLatin1Char('x')));
        const qreal w41 = metrics.horizontalAdvance(QString(41, QLatin1Char('x')));
        m_width = int((w40 + w41) / 2);
        m_lineSpacing = QFontMetrics(m_font, &m_device).lineSpacing();
        m_height = 10 * m_lineSpacing + m_lineSpacing / 2;
    }

    TextPageLayout layout(int tabChars = 8) const {
        return TextPageLayout(m_font, const_cast<TMetafileEx*>(&m_device), tabChars, m_width, m_height);
    }

    static QString firstLine(const QString& page) { return page.section(QStringLiteral("\r\n"), 0, 0); }

    TMetafileEx m_device{600, 600};
    QFont m_font;
    int m_width = 0;
    int m_height = 0;
    int m_lineSpacing = 0;
};

TEST_F(TextPageTest, ShortLines_FillPagesOfTenLines) {
    QStringList lines;
    for (int i = 1; i <= 25; ++i)
        lines << QStringLiteral("line %1").arg(i, 2, 10, QLatin1Char('0'));
    const auto text = layout();
    EXPECT_EQ(text.linesPerPage(), 10);
    const QStringList pages = text.paginate(lines);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(firstLine(pages[0]), QStringLiteral("line 01"));
    EXPECT_EQ(firstLine(pages[1]), QStringLiteral("line 11"));
    EXPECT_EQ(firstLine(pages[2]), QStringLiteral("line 21"));
    EXPECT_EQ(pages[2].split(QStringLiteral("\r\n")).size(), 5);
    EXPECT_EQ(pages.join(QStringLiteral("\r\n")), lines.join(QStringLiteral("\r\n")));
}

TEST_F(TextPageTest, TextReachingTheBodysBottom_GoesOnTheNextPage) {
    // A body of exactly ten line heights: the tenth line would end on its
    // bottom edge, so a page holds nine.
    const TextPageLayout exact(m_font, &m_device, 8, m_width, 10 * m_lineSpacing);
    EXPECT_EQ(exact.linesPerPage(), 9);
    const TextPageLayout roomier(m_font, &m_device, 8, m_width, 10 * m_lineSpacing + 1);
    EXPECT_EQ(roomier.linesPerPage(), 10);
    QStringList lines;
    for (int i = 1; i <= 10; ++i)
        lines << QStringLiteral("line %1").arg(i, 2, 10, QLatin1Char('0'));
    const QStringList pages = exact.paginate(lines);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1], QStringLiteral("line 10"));
}

TEST_F(TextPageTest, LongLine_IsCutIntoPageSizedPiecesWithNothingLost) {
    QString line;
    for (int i = 0; i < 1000; ++i)
        line += QChar(QLatin1Char('a' + i % 26));
    const QStringList pages = layout().paginate({QStringLiteral("before"), line, QStringLiteral("after")});
    // "before" takes a line, so the first page holds 9 x 40 characters.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], QStringLiteral("before\r\n") + line.left(360));
    EXPECT_EQ(pages[1], line.mid(360, 400));  // no leading line break
    EXPECT_EQ(pages[2], line.mid(760) + QStringLiteral("\r\nafter"));
}

TEST_F(TextPageTest, LastLineLongerThanTwoPages_IsPrintedCompletely) {
    const QString line(2000, QLatin1Char('z'));
    const QStringList pages = layout().paginate({line});
    ASSERT_EQ(pages.size(), 5);
    for (const QString& page : pages)
        EXPECT_EQ(page.size(), 400);
}

// The page takes the longest part of the text that fits: the first word of
// the line that no longer fits gives as many characters as fit beside the
// last line.
TEST_F(TextPageTest, PageBreakInsideALine_FillsTheLastLineCharacterByCharacter) {
    QStringList lines(9, QString(40, QLatin1Char('a')));
    const QString bs(30, QLatin1Char('b'));
    const QString cs(30, QLatin1Char('c'));
    lines << bs + QLatin1Char(' ') + cs;
    const QStringList pages = layout().paginate(lines);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].endsWith(bs + QLatin1Char(' ') + QString(9, QLatin1Char('c'))));
    EXPECT_EQ(pages[1], QString(21, QLatin1Char('c')));
}

TEST_F(TextPageTest, WordsThatDoNotFit_WrapAtWordBoundaries) {
    const auto text = layout();
    const QString words = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta");  // 46 characters
    EXPECT_EQ(text.lineCount(words), 2);
    EXPECT_EQ(text.lineCount(QString(40, QLatin1Char('x'))), 1);
    EXPECT_EQ(text.lineCount(QString(41, QLatin1Char('x'))), 2);
    EXPECT_EQ(text.lineCount(QString()), 1);
}

TEST_F(TextPageTest, Tabs_StopEveryNCharacters) {
    const QString tabs4(4, QLatin1Char('\t'));
    // Tab width 8: four tabs reach column 32, leaving room for 8 characters.
    EXPECT_EQ(layout(8).lineCount(tabs4 + QString(8, QLatin1Char('x'))), 1);
    EXPECT_EQ(layout(8).lineCount(tabs4 + QString(9, QLatin1Char('x'))), 2);
    // Tab width 4: they reach column 16, leaving room for 24.
    EXPECT_EQ(layout(4).lineCount(tabs4 + QString(24, QLatin1Char('x'))), 1);
    EXPECT_EQ(layout(4).lineCount(tabs4 + QString(25, QLatin1Char('x'))), 2);
    // A tab moves to the next stop, not a fixed distance.
    EXPECT_EQ(layout(8).lineCount(QStringLiteral("abc\t") + QString(32, QLatin1Char('x'))), 1);
    EXPECT_EQ(layout(8).lineCount(QStringLiteral("abc\t") + QString(33, QLatin1Char('x'))), 2);
}

TEST_F(TextPageTest, BlankLines_DoNotOpenAPage) {
    QStringList lines{QString(), QString(), QStringLiteral("first")};
    for (int i = 2; i <= 10; ++i)
        lines << QStringLiteral("line %1").arg(i);
    lines << QString() << QString() << QStringLiteral("next page");
    const QStringList pages = layout().paginate(lines);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(firstLine(pages[0]), QStringLiteral("first"));
    EXPECT_EQ(pages[1], QStringLiteral("next page"));
    // A blank line inside a page is kept.
    const QStringList inside = layout().paginate({QStringLiteral("a"), QString(), QStringLiteral("b")});
    EXPECT_EQ(inside, QStringList{QStringLiteral("a\r\n\r\nb")});
    EXPECT_TRUE(layout().paginate({}).isEmpty());
    EXPECT_TRUE(layout().paginate({QString()}).isEmpty());
}

TEST_F(TextPageTest, LineBreaksInsideALine_StartNewLines) {
    EXPECT_EQ(
        splitParagraphs(QStringLiteral("a\r\nb\rc\nd")),
        (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    const QStringList pages = layout().paginate({QStringLiteral("a\nb")});
    EXPECT_EQ(pages, QStringList{QStringLiteral("a\r\nb")});
}

TEST_F(TextPageTest, FontTallerThanThePage_StillMovesOn) {
    const TextPageLayout tiny(m_font, &m_device, 8, m_width, m_lineSpacing / 2);
    EXPECT_EQ(tiny.linesPerPage(), 1);
    const QStringList pages = tiny.paginate({QStringLiteral("one"), QStringLiteral("two")});
    EXPECT_EQ(pages, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// Breaking a very long line costs time in proportion to its length: the
// rest of the line is never laid out again for every page.
TEST_F(TextPageTest, VeryLongLine_IsBrokenInLinearTime) {
    QString line;
    line.reserve(400000);
    while (line.size() < 400000)
        line += QStringLiteral("word%1 ").arg(line.size() % 997);
    QElapsedTimer timer;
    timer.start();
    const QStringList pages = layout().paginate({line});
    const qint64 elapsed = timer.elapsed();
    EXPECT_GT(pages.size(), 900);
    EXPECT_EQ(pages.join(QString()), line);
    EXPECT_LT(elapsed, 20000);
}

// A page break filling the last line never cuts a character in two: a
// character beyond 16 bits (the 𠮷 of many a Japanese name) or one with its
// combining mark printed half at the foot of one page and half at the head of
// the next, each half a box.
TEST_F(TextPageTest, PageBreakInsideALine_KeepsEveryCharacterWhole) {
    const QString characters[] = {QStringLiteral("𠮷"), QStringLiteral("😀"), QStringLiteral("か\u3099"),
                                  QStringLiteral("e\u0301")};
    for (const QString& character : characters) {
        for (int lead = 36; lead <= 40; ++lead) {
            SCOPED_TRACE(character.toStdString() + " after " + std::to_string(lead));
            QStringList lines(9, QString(40, QLatin1Char('a')));
            QString last(lead, QLatin1Char('b'));
            for (int i = 0; i < 6; ++i)
                last += character;
            lines << last;
            const QStringList pages = layout().paginate(lines);
            ASSERT_EQ(pages.size(), 2);
            EXPECT_EQ(pages.join(QString()), lines.join(QStringLiteral("\r\n")));
            const qsizetype cut = pages[0].size() - pages[0].lastIndexOf(QLatin1Char('b')) - 1;
            EXPECT_EQ(cut % character.size(), 0) << "the page ends inside a character";
        }
    }
}

}  // namespace
}  // namespace qzo::controls
