#pragma once
// The page recorder: a window draws its pages onto the recorder's canvas, one
// picture per page, and the pictures are later shown in the preview or sent to
// the printer as often as needed.

#include "platform/application.h"

#include <QObject>
#include <QPicture>
#include <QPointF>

#include <memory>
#include <vector>

class QPainter;

namespace qzo::controls {

// A recorded page. It resolves fonts at the printer's resolution, so text is
// laid out in printer pixels while it is recorded, and its coordinates are
// printer pixels.
class TMetafileEx : public QPicture {
public:
    explicit TMetafileEx(int dpiX = 96, int dpiY = 96) : FDpiX(dpiX), FDpiY(dpiY) {}
    int DpiY() const { return FDpiY; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int FDpiX;
    int FDpiY;
};

// Draws a recorded page with its top-left corner at pos, one recorded pixel
// to one device pixel of the painter's current coordinates. Any clipping of
// the painter is lifted for the drawing and put back afterwards, also when
// drawing fails.
void DrawMetafile(QPainter& painter, const QPointF& pos, const TMetafileEx& page);

// Misuse of the recorder: the message says which.
class TqzPrintdataError : public platform::Exception {
public:
    using Exception::Exception;
};

class TqzPrintdata : public QObject {
    Q_OBJECT
public:
    explicit TqzPrintdata(QObject* parent = nullptr);
    ~TqzPrintdata() override;

    // Drops the pages of the last document and starts recording its first page.
    void BeginDoc();
    // Completes the current page and starts the next one, which keeps the
    // canvas's font, pen, brush and drawing mode.
    void NewPage();
    // Completes the last page and ends recording.
    void EndDoc();

    bool Printing() const { return FPrinting; }
    int PageCount() const { return int(FPages.size()); }
    // The current page's canvas; only while recording.
    QPainter* Canvas() const;
    // A recorded page, still owned by the recorder; only when not recording.
    // An index out of range raises std::out_of_range.
    const TMetafileEx& Pages(int index) const;

private:
    bool FPrinting = false;
    std::vector<std::unique_ptr<TMetafileEx>> FPages;
    std::unique_ptr<QPainter> FCanvas;
};

// The shared recorder of every window that prints. The main window is to own
// it; until then it lives here, created on first use and freed with the
// application.
TqzPrintdata& prtData();

}  // namespace qzo::controls
