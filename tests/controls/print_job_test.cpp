#include "controls/print_job.h"

#include "controls/print_data.h"
#include "controls/print_dialog.h"
#include "controls/print_text.h"
#include "platform/wait_cursor.h"
#include "print_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace qzo::app;

namespace qzo::controls {
namespace {

struct RepetitionCase {
    bool canCollate, takesCopies, collate;
    int document, page;
};

TEST(PrintRepetitions, DeviceCopiesOrRepeatedDocumentsOrPages) {
    const RepetitionCase cases[] = {
        {true, true, true, 1, 1},     // the device collates
        {true, false, false, 1, 1},   // the device collates
        {false, true, false, 1, 1},   // the device makes the copies
        {false, true, true, 3, 1},    // collated copies the device cannot make
        {false, false, true, 3, 1},   // the document is sent three times
        {false, false, false, 1, 3},  // each page three times in a row
    };
    for (const RepetitionCase& c : cases) {
        const PrintRepetitions r = printRepetitions(c.canCollate, c.takesCopies, c.collate, 3);
        EXPECT_EQ(r.Document, c.document) << c.canCollate << c.takesCopies << c.collate;
        EXPECT_EQ(r.Page, c.page) << c.canCollate << c.takesCopies << c.collate;
    }
}

TEST(PrintPageSequence, CopiesAndRangesGiveThePagesInOrder) {
    EXPECT_EQ(printPageSequence(3, {2, 1}, {}), (QList<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(printPageSequence(3, {1, 3}, {}), (QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    // From 0 to 2: pages 1 and 2; from 3 to 0: page 3 to the end.
    EXPECT_EQ(printPageSequence(5, {1, 1}, {false, 0, 2}), (QList<int>{0, 1}));
    EXPECT_EQ(printPageSequence(5, {1, 1}, {false, 3, 0}), (QList<int>{2, 3, 4}));
    EXPECT_EQ(printPageSequence(5, {2, 1}, {false, 2, 3}), (QList<int>{1, 2, 1, 2}));
    // "All" ignores the limits.
    EXPECT_EQ(printPageSequence(3, {1, 1}, {true, 3, 1}), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(printPageSequence(0, {2, 2}, {}).isEmpty());
}

class PrintSourceTest : public test::PrintTest {
protected:
    // Records one job through the print dialog's operations.
    void record(const std::function<void()>& body) {
        TfrmPrint::BeginPrint();
        try {
            body();
        } catch (...) {
            TfrmPrint::EndPrint();
            throw;
        }
        TfrmPrint::EndPrint();
    }

    static QStringList numbered(int count, const QString& pattern = QStringLiteral("L%1")) {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines << pattern.arg(i, 3, 10, QLatin1Char('0'));
        return lines;
    }

    // Title row, body rows and number row of a recorded page.
    static QStringList rows(int page) { return test::pageLines(prtData().Pages(page)); }
};

TEST_F(PrintSourceTest, LinesThatFitOnOnePage_GiveOnePageNumberedOne) {
    record([] {
        TfrmPrint::PrintSource(QStringLiteral("SCOTT.EMP"),
                               {QStringLiteral("SELECT *"), QStringLiteral("FROM EMP")}, true);
    });
    ASSERT_EQ(prtData().PageCount(), 1);
    test::TextCapture capture;
    {
        QPainter painter(&capture);
        DrawMetafile(painter, QPointF(0, 0), prtData().Pages(0));
    }
    ASSERT_EQ(capture.lines(), (QStringList{QStringLiteral("SCOTT.EMP"), QStringLiteral("SELECT *"),
                                            QStringLiteral("FROM EMP"), QStringLiteral("1")}));
    // The title above the body, the number below it.
    const TqzPrinter& printer = qzPrinter();
    const int bodyHeight = printer.GetPrintableHeight(20, 20);
    for (const test::CapturedText& t : capture.texts) {
        if (t.text == QStringLiteral("SCOTT.EMP"))
            EXPECT_LT(t.pos.y(), 0);
        else if (t.text == QStringLiteral("1"))
            EXPECT_GT(t.pos.y(), bodyHeight);
        else
            EXPECT_TRUE(t.pos.y() > 0 && t.pos.y() < bodyHeight) << t.text.toStdString();
    }
}

TEST_F(PrintSourceTest, LongTextWithLongLinesAndTabs_IsPaginatedAndPrintedToPdf) {
    QStringList lines = numbered(300, QStringLiteral("L%1\tcol2\tcol3"));
    // Long lines: one of words, one without any break.
    QString words;
    while (words.size() < 3000)
        words += QStringLiteral("word%1 ").arg(words.size());
    lines[99] = words;
    lines[199] = QString(5000, QLatin1Char('x'));
    record([&] { TfrmPrint::PrintSource(QStringLiteral("T"), lines, true); });

    // The pages as the text layout breaks them, with the recorder's font.
    TqzPrintdata probe;
    probe.BeginDoc();
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPointSize(10);
    probe.Canvas()->setFont(font);
    const TqzPrinter& printer = qzPrinter();
    const TextPageLayout layout(probe.Canvas()->font(), probe.Canvas()->device(), 8,
                                printer.GetPrintableWidth(20, 20), printer.GetPrintableHeight(20, 20));
    const QStringList expected = layout.paginate(lines);
    probe.EndDoc();

    const int pages = prtData().PageCount();
    ASSERT_EQ(pages, expected.size());
    ASSERT_GT(pages, 5);
    for (int i = 0; i < pages; ++i) {
        const QStringList page = rows(i);
        ASSERT_GE(page.size(), 3) << i;
        EXPECT_EQ(page.first(), QStringLiteral("T"));
        EXPECT_EQ(page.last(), QString::number(i + 1));
        // The first row of the body starts the page's text (tabs are not drawn).
        QString text = expected[i];
        text.remove(QLatin1Char('\t'));
        QString first = page[1];
        first.remove(QLatin1Char('\t'));
        EXPECT_TRUE(text.startsWith(first)) << i << " " << first.toStdString();
    }
    EXPECT_TRUE(expected[0].startsWith(QStringLiteral("L001\tcol2\tcol3\r\nL002")));

    PrintJob job;
    job.Title = QStringLiteral("SCOTT.EMP");
    printRecordedPages(platformPrinter(), prtData(), job);
    EXPECT_EQ(test::pdfPageCount(m_pdf), pages);
    EXPECT_EQ(platformPrinter().docName(), QStringLiteral("QZO24 - SCOTT.EMP"));
}

TEST_F(PrintSourceTest, ResetPageNumber_NumbersEachTextFromOneOrContinues) {
    const QStringList text = numbered(150);
    record([&] {
        TfrmPrint::PrintSource(QStringLiteral("A"), text, true);
        TfrmPrint::PrintSource(QStringLiteral("B"), text, true);
    });
    const int perText = prtData().PageCount() / 2;
    ASSERT_GE(perText, 2);
    ASSERT_EQ(prtData().PageCount(), 2 * perText);
    EXPECT_EQ(rows(perText).first(), QStringLiteral("B"));
    EXPECT_EQ(rows(perText)[1], QStringLiteral("L001"));  // a new page for the second text
    EXPECT_EQ(rows(perText).last(), QStringLiteral("1"));
    EXPECT_EQ(rows(2 * perText - 1).last(), QString::number(perText));

    record([&] {
        TfrmPrint::PrintSource(QStringLiteral("A"), text, true);
        TfrmPrint::PrintSource(QStringLiteral("B"), text, false);
    });
    EXPECT_EQ(rows(perText).last(), QString::number(perText + 1));
    EXPECT_EQ(rows(2 * perText - 1).last(), QString::number(2 * perText));

    // Each page ends where the next begins.
    const int body = int(rows(0).size()) - 2;
    EXPECT_EQ(rows(1)[1], QStringLiteral("L%1").arg(body + 1, 3, 10, QLatin1Char('0')));
}

TEST_F(PrintSourceTest, TabStops_FollowTheEditorsTabWidth) {
    // Where the text after a tab starts, in characters of the fixed-pitch font.
    const auto column = [this](int tabSize) {
        G_EditorSettings.TabSize = tabSize;
        record([] { TfrmPrint::PrintSource(QStringLiteral("T"), {QStringLiteral("a\tZ")}, true); });
        test::TextCapture capture;
        {
            QPainter painter(&capture);
            DrawMetafile(painter, QPointF(0, 0), prtData().Pages(0));
        }
        qreal a = -1, z = -1;
        for (const test::CapturedText& t : capture.texts) {
            if (t.text.startsWith(QLatin1Char('a')))
                a = t.pos.x();
            if (t.text.endsWith(QLatin1Char('Z')))
                z = t.pos.x();
        }
        EXPECT_GE(a, 0);
        EXPECT_GT(z, a);
        return z - a;
    };
    const qreal eight = column(8);
    const qreal two = column(2);
    EXPECT_NEAR(eight / two, 4.0, 0.1);
}

TEST_F(PrintSourceTest, FontSize_IsTheOptionsAndAnEmptyOneKeepsThePagesNinePoints) {
    const auto sizeAfter = [this](int optionSize) {
        printSettings().FontSize = optionSize;
        int size = -1;
        record([&] {
            TfrmPrint::PrintSource(QStringLiteral("T"), {QStringLiteral("x")}, true);
            size = prtData().Canvas()->font().pointSize();
        });
        return size;
    };
    EXPECT_EQ(sizeAfter(14), 14);
    EXPECT_EQ(sizeAfter(0), 9);
}

TEST_F(PrintSourceTest, EmptySourceInAnEmptyJob_LeavesOneBlankPage) {
    record([] { TfrmPrint::PrintSource(QStringLiteral("T"), {}, true); });
    ASSERT_EQ(prtData().PageCount(), 1);
    EXPECT_TRUE(rows(0).isEmpty());
}

TEST_F(PrintSourceTest, PrintSourceOutsideAJob_RaisesTheRecordersError) {
    EXPECT_THROW(TfrmPrint::PrintSource(QStringLiteral("T"), {QStringLiteral("x")}, true), TqzPrintdataError);
}

TEST_F(PrintSourceTest, PrintedCopiesAndRange_ReachThePdf) {
    record([&] { TfrmPrint::PrintSource(QStringLiteral("T"), numbered(200), true); });
    const int pages = prtData().PageCount();
    ASSERT_GE(pages, 3);
    PrintJob job;
    job.Repetitions = {1, 3};
    job.Range = {false, 2, 3};
    printRecordedPages(platformPrinter(), prtData(), job);
    EXPECT_EQ(test::pdfPageCount(m_pdf), 6);
}

TEST_F(PrintSourceTest, PrinterThatCannotStart_RaisesAndLeavesNoJob) {
    record([&] { TfrmPrint::PrintSource(QStringLiteral("T"), numbered(3), true); });
    platformPrinter().setOutputFileName(m_dir.filePath(QStringLiteral("missing/dir/out.pdf")));
    EXPECT_THROW(printRecordedPages(platformPrinter(), prtData(), PrintJob{}), TqzPrinterError);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("missing/dir/out.pdf"))));
}

// A PDF job stopped with Esc, or one whose file cannot be made, leaves the file
// that was there as it was and no part of the new one; the failure names the
// file. A finished job replaces it.
TEST_F(PrintSourceTest, AStoppedOrFailedPdfJobLeavesTheOldFileAndAFinishedOneReplacesIt) {
    record([&] { TfrmPrint::PrintSource(QStringLiteral("T"), numbered(200), true); });
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    write(m_pdf, "old");
    {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const platform::WaitCursor busy;
        platform::resetEscapePressed();
        QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        EXPECT_ANY_THROW(printRecordedPages(platformPrinter(), prtData(), PrintJob{}));
        platform::resetEscapePressed();
    }
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(read(m_pdf), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});

    // A file that cannot be replaced: a folder stands in its place.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.pdf"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("blocked.pdf")));
    platformPrinter().setOutputFileName(blocked);
    try {
        printRecordedPages(platformPrinter(), prtData(), PrintJob{});
        ADD_FAILURE() << "a job whose file cannot be written succeeded";
    } catch (const TqzPrinterError& e) {
        EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(blocked))) << e.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    platformPrinter().setOutputFileName(m_pdf);
    printRecordedPages(platformPrinter(), prtData(), PrintJob{});
    EXPECT_EQ(test::pdfPageCount(m_pdf), prtData().PageCount());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.pdf")});
}

}  // namespace
}  // namespace qzo::controls
