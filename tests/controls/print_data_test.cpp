/*
 * Records documents with TqzPrintdata and reads them back. BeginDoc opens a document with its
 * first page, NewPage adds one, and drawing goes through Canvas; after EndDoc the pages can be
 * fetched by index. Calls made in the wrong state must raise an error and leave the recording as
 * it was. The last step of the path, DrawMetafile, is checked by pixels on images of different
 * resolutions.
 */
#include "controls/print_data.h"

#include "print_fixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qzo::controls {
namespace {

using PrintDataTest = test::PrintTest;

// Catches the recorder's own error type alone, so another exception, such as std::out_of_range,
// leaves this helper and fails the test. The fallback text makes a missing error show up as a
// mismatch.
QString errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TqzPrintdataError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

TEST_F(PrintDataTest, WrongStateUse_RaisesItsMessageAndChangesNothing) {
    TqzPrintdata data;
    const QString notStarted = QStringLiteral("印刷が開始されていません。");
    EXPECT_EQ(errorOf([&] { data.NewPage(); }), notStarted);
    EXPECT_EQ(errorOf([&] { data.EndDoc(); }), notStarted);
    EXPECT_EQ(errorOf([&] { data.Canvas(); }), notStarted);
    EXPECT_EQ(data.PageCount(), 0);

    data.BeginDoc();
    data.Canvas()->drawText(QPointF(10, 100), QStringLiteral("first document"));
    EXPECT_EQ(errorOf([&] { data.BeginDoc(); }), QStringLiteral("既に印刷が開始されています。"));
    EXPECT_EQ(errorOf([&] { data.Pages(0); }), QStringLiteral("印刷が完了していません。"));
    // Still recording the first document.
    EXPECT_TRUE(data.Printing());
    EXPECT_EQ(data.PageCount(), 1);
    data.EndDoc();
    EXPECT_EQ(test::pageLines(data.Pages(0)), QStringList{QStringLiteral("first document")});
    // One page was recorded, so 0 is the only valid index. A bad index is reported with the
    // standard exception and not with the recorder's state error.
    EXPECT_THROW(data.Pages(1), std::out_of_range);
    EXPECT_THROW(data.Pages(-1), std::out_of_range);
}

TEST_F(PrintDataTest, Pages_AreCountedWhileRecordingAndDroppedByTheNextDocument) {
    TqzPrintdata data;
    data.BeginDoc();
    EXPECT_EQ(data.PageCount(), 1);
    data.NewPage();
    data.NewPage();
    EXPECT_EQ(data.PageCount(), 3);
    data.Canvas()->drawText(QPointF(10, 100), QStringLiteral("third"));
    data.EndDoc();
    EXPECT_EQ(data.PageCount(), 3);
    EXPECT_EQ(test::pageLines(data.Pages(2)), QStringList{QStringLiteral("third")});
    // Pages can be read again as often as needed.
    EXPECT_EQ(test::pageLines(data.Pages(2)), QStringList{QStringLiteral("third")});

    // Starting again discards the three finished pages; the count is 1 at once because BeginDoc
    // opens a page itself.
    data.BeginDoc();
    EXPECT_EQ(data.PageCount(), 1);
    data.EndDoc();
}

TEST_F(PrintDataTest, CanvasSettings_CarryOverToTheNextPage) {
    TqzPrintdata data;
    data.BeginDoc();
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(14);
    data.Canvas()->setFont(font);
    data.Canvas()->setPen(QColor(Qt::red));
    data.NewPage();
    // Canvas() is asked again after NewPage, so these values are those of the second page.
    EXPECT_EQ(data.Canvas()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(data.Canvas()->font().pointSize(), 14);
    EXPECT_EQ(data.Canvas()->pen().color(), QColor(Qt::red));
    data.EndDoc();
}

TEST_F(PrintDataTest, NewCanvas_HasNinePointsAtThePrintersResolution) {
    TqzPrintdata data;
    data.BeginDoc();
    QPainter* canvas = data.Canvas();
    EXPECT_EQ(canvas->font().pointSize(), 9);
    // 9 points at 600 dots per inch are 75 pixels.
    EXPECT_EQ(QFontInfo(canvas->font()).pixelSize(), 75);
    data.EndDoc();
}

// A recorded pixel is a device pixel, whatever the device's resolution, and
// the page is drawn past the painter's clipping.
TEST_F(PrintDataTest, DrawMetafile_MapsRecordedPixelsToDevicePixelsUnclipped) {
    TqzPrintdata data;
    data.BeginDoc();
    data.Canvas()->fillRect(QRect(100, 100, 200, 50), Qt::black);
    data.EndDoc();

    for (const int dpi : {96, 600, 1200}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        // The clip covers none of the area where the rectangle lands, so black pixels there show
        // that the clip was bypassed. It must be in force again afterwards.
        painter.setClipRect(QRect(0, 0, 10, 10));
        DrawMetafile(painter, QPointF(10, 20), data.Pages(0));
        EXPECT_TRUE(painter.hasClipping()) << dpi;
        EXPECT_EQ(painter.clipBoundingRect().toRect(), QRect(0, 0, 10, 10)) << dpi;
        painter.end();
        // The rectangle spans x 100 to 299 and y 100 to 149. Drawn at (10, 20) it spans x 110 to
        // 309 and y 120 to 169, so the first two points lie inside, the other two just past the
        // right and bottom edges.
        EXPECT_EQ(image.pixelColor(111, 121), QColor(Qt::black)) << dpi;
        EXPECT_EQ(image.pixelColor(308, 168), QColor(Qt::black)) << dpi;
        EXPECT_EQ(image.pixelColor(312, 121), QColor(Qt::white)) << dpi;
        EXPECT_EQ(image.pixelColor(111, 172), QColor(Qt::white)) << dpi;
    }
}

TEST_F(PrintDataTest, SharedRecorderIsOneObject) {
    EXPECT_EQ(&prtData(), &prtData());
    EXPECT_FALSE(prtData().Printing());
}

}  // namespace
}  // namespace qzo::controls
