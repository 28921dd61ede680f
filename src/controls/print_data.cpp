#include "controls/print_data.h"

#include "controls/printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include <stdexcept>
#include <string>

namespace qzo::controls {

namespace {

const char* const kAlreadyPrinting =
    QT_TRANSLATE_NOOP("qzo::controls::TqzPrintdata", "既に印刷が開始されています。");
const char* const kNotPrinting =
    QT_TRANSLATE_NOOP("qzo::controls::TqzPrintdata", "印刷が開始されていません。");
const char* const kNotFinished = QT_TRANSLATE_NOOP("qzo::controls::TqzPrintdata", "印刷が完了していません。");

TqzPrintdata* g_prtData = nullptr;

void freePrtData() {
    delete g_prtData;
    g_prtData = nullptr;
}

// Lifts the painter's clipping for the lifetime of the guard.
auto UnclippedPainter(QPainter& painter) {
    painter.save();
    painter.setClipping(false);
    return qScopeGuard([&painter] { painter.restore(); });
}

}  // namespace

int TMetafileEx::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmDpiX:
    case PdmPhysicalDpiX: return FDpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY: return FDpiY;
    default: return QPicture::metric(metric);
    }
}

void DrawMetafile(QPainter& painter, const QPointF& pos, const TMetafileEx& page) {
    const auto unclipped = UnclippedPainter(painter);
    painter.translate(pos);
    // A picture plays itself scaled from the default resolution to the
    // device's; undo that so recorded pixels stay device pixels.
    if (const QPaintDevice* device = painter.device()) {
        static const QPicture reference;
        const qreal sx = qreal(reference.logicalDpiX()) / qMax(1, device->logicalDpiX());
        const qreal sy = qreal(reference.logicalDpiY()) / qMax(1, device->logicalDpiY());
        painter.scale(sx, sy);
    }
    painter.drawPicture(QPointF(0, 0), page);
}

TqzPrintdata::TqzPrintdata(QObject* parent) : QObject(parent) {}

TqzPrintdata::~TqzPrintdata() {
    if (FCanvas)
        FCanvas->end();
    FCanvas.reset();
    while (!FPages.empty())
        FPages.pop_back();
}

void TqzPrintdata::BeginDoc() {
    if (FPrinting)
        throw TqzPrintdataError(tr(kAlreadyPrinting));
    while (!FPages.empty())
        FPages.pop_back();
    FPrinting = true;
    NewPage();
}

void TqzPrintdata::NewPage() {
    if (!FPrinting)
        throw TqzPrintdataError(tr(kNotPrinting));
    QPrinter& printer = platformPrinter();
    FPages.push_back(std::make_unique<TMetafileEx>(printer.logicalDpiX(), printer.logicalDpiY()));
    auto canvas = std::make_unique<QPainter>(FPages.back().get());
    // The picture's resolution is the printer's, so 9 points are measured in
    // printer pixels.
    QFont font = canvas->font();
    font.setPointSize(9);
    canvas->setFont(font);
    if (FCanvas) {
        canvas->setFont(FCanvas->font());
        canvas->setPen(FCanvas->pen());
        canvas->setBrush(FCanvas->brush());
        canvas->setCompositionMode(FCanvas->compositionMode());
        canvas->setLayoutDirection(FCanvas->layoutDirection());
        canvas->setRenderHints(FCanvas->renderHints());
        FCanvas->end();
    }
    FCanvas = std::move(canvas);
}

void TqzPrintdata::EndDoc() {
    if (!FPrinting)
        throw TqzPrintdataError(tr(kNotPrinting));
    if (FCanvas)
        FCanvas->end();
    FCanvas.reset();
    FPrinting = false;
}

QPainter* TqzPrintdata::Canvas() const {
    if (!FPrinting)
        throw TqzPrintdataError(tr(kNotPrinting));
    return FCanvas.get();
}

const TMetafileEx& TqzPrintdata::Pages(int index) const {
    if (FPrinting)
        throw TqzPrintdataError(tr(kNotFinished));
    if (index < 0 || index >= PageCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return *FPages[size_t(index)];
}

TqzPrintdata& prtData() {
    if (!g_prtData) {
        g_prtData = new TqzPrintdata;
        qAddPostRoutine(freePrtData);
    }
    return *g_prtData;
}

}  // namespace qzo::controls
