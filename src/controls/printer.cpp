#include "controls/printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace qzo::controls {

namespace {

QPrinter* g_printer = nullptr;
TqzPrinter* g_qzPrinter = nullptr;

void freePrinters() {
    delete g_qzPrinter;
    g_qzPrinter = nullptr;
    delete g_printer;
    g_printer = nullptr;
}

void ensureCleanup() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        qAddPostRoutine(freePrinters);
    }
}

// Rounds to the nearest integer, halves to even (the current rounding mode).
int roundEven(double value) {
    return int(std::nearbyint(value));
}

}  // namespace

void resetToDeviceMargins(QPrinter& printer) {
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

QPrinter& platformPrinter() {
    if (!g_printer) {
        ensureCleanup();
        g_printer = new QPrinter(QPrinter::HighResolution);
        resetToDeviceMargins(*g_printer);
    }
    return *g_printer;
}

TqzPrinter& qzPrinter() {
    if (!g_qzPrinter) {
        QPrinter& printer = platformPrinter();
        g_qzPrinter = new TqzPrinter(printer);
        g_qzPrinter->Refresh();
    }
    return *g_qzPrinter;
}

TqzPrinter::TqzPrinter(QPrinter& printer) : FPrinter(printer) {}

void TqzPrinter::Refresh() {
    const bool toFile = FPrinter.outputFormat() == QPrinter::PdfFormat;
    FDevice = toFile ? FPrinter.outputFileName() : FPrinter.printerName();
    FDriver = toFile ? QStringLiteral("PDF") : QStringLiteral("CUPS");
    FPort = toFile ? FPrinter.outputFileName() : QString();

    FDPI = QSize(FPrinter.logicalDpiX(), FPrinter.logicalDpiY());
    if (FDPI.width() <= 0 || FDPI.height() <= 0)
        FDPI = QSize(96, 96);
    const QRectF paper = FPrinter.paperRect(QPrinter::DevicePixel);
    const QRectF page = FPrinter.pageRect(QPrinter::DevicePixel);
    FPaperSize = {int(std::lround(paper.width())), int(std::lround(paper.height()))};
    FPrintableSize = {int(std::lround(page.width())), int(std::lround(page.height()))};
    FLeftMargin = int(std::lround(page.left() - paper.left()));
    FTopMargin = int(std::lround(page.top() - paper.top()));
    FRightMargin = FPaperSize.Width - FPrintableSize.Width - FLeftMargin;
    FBottomMargin = FPaperSize.Height - FPrintableSize.Height - FTopMargin;

    FMMPrintableSize = {DPIXToMM(FPrintableSize.Width), DPIYToMM(FPrintableSize.Height)};
    FMMPaperSize = {DPIXToMM(FPaperSize.Width), DPIYToMM(FPaperSize.Height)};
    FMMLeftMargin = DPIXToMM(FLeftMargin);
    FMMTopMargin = DPIYToMM(FTopMargin);
    FMMRightMargin = DPIXToMM(FRightMargin);
    FMMBottomMargin = DPIYToMM(FBottomMargin);

    // The print system scales nothing behind our back.
    FScaleFactor = 100;
    const double scale = FScaleFactor / 100.0;
    FScaledPrintableSize = {FMMPrintableSize.Width * scale, FMMPrintableSize.Height * scale};
    FScaledPaperSize = {FMMPaperSize.Width * scale, FMMPaperSize.Height * scale};
    FScaledLeftMargin = FMMLeftMargin * scale;
    FScaledTopMargin = FMMTopMargin * scale;
    FScaledRightMargin = FMMRightMargin * scale;
    FScaledBottomMargin = FMMBottomMargin * scale;

    if (toFile) {
        FSupportColor = true;
        FSupportCopies = false;
        FSupportCollate = false;
    } else {
        const QPrinterInfo info(FPrinter);
        FSupportColor = info.supportedColorModes().contains(QPrinter::Color);
        FSupportCopies = FPrinter.supportsMultipleCopies();
        // The print system collates whatever copies it makes.
        FSupportCollate = FSupportCopies;
    }
    // The print system reports no largest copy count of its own.
    FMaxCopies = 999;
}

QStringList TqzPrinter::Printers() {
    return QPrinterInfo::availablePrinterNames();
}

int TqzPrinter::PrinterIndex() const {
    if (FPrinter.outputFormat() == QPrinter::PdfFormat)
        return -1;
    return Printers().indexOf(FPrinter.printerName());
}

void TqzPrinter::SetPrinterIndex(int v) {
    const QStringList names = Printers();
    if (v == PrinterIndex() || v < 0 || v >= names.size())
        return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(names.at(v));
    FPrinter.setOutputFileName(QString());
    FPrinter.setPrinterName(names.at(v));
    // A newly chosen printer starts from its own default settings.
    if (info.defaultPageSize().isValid())
        FPrinter.setPageSize(info.defaultPageSize());
    FPrinter.setCopyCount(1);
    FPrinter.setCollateCopies(false);
    resetToDeviceMargins(FPrinter);
}

void TqzPrinter::SelectPdf() {
    if (FPrinter.outputFormat() != QPrinter::PdfFormat)
        FPrinter.setOutputFormat(QPrinter::PdfFormat);
}

bool TqzPrinter::IsPdf() const {
    return FPrinter.outputFormat() == QPrinter::PdfFormat;
}

bool TqzPrinter::HasPrinter() const {
    if (FPrinter.outputFormat() == QPrinter::PdfFormat)
        return !FPrinter.outputFileName().isEmpty();
    return FPrinter.isValid() && !FPrinter.printerName().isEmpty();
}

QString TqzPrinter::CurrentPrinterName() const {
    if (FPrinter.outputFormat() == QPrinter::PdfFormat)
        return FPrinter.outputFileName();
    return FPrinter.printerName();
}

TPrinterOrientation TqzPrinter::Orientation() const {
    return FPrinter.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                         : TPrinterOrientation::poPortrait;
}

void TqzPrinter::SetOrientation(TPrinterOrientation value) {
    FPrinter.setPageOrientation(value == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
}

void TqzPrinter::BeginSetting() {
    FPDev.Copies = FPrinter.copyCount();
    FPDev.Collate = FPrinter.collateCopies();
    FSettingOpen = true;
}

void TqzPrinter::EndSetting() {
    FSettingOpen = false;
    // A file needs no device; an installed printer must still be there.
    if (FPrinter.outputFormat() != QPrinter::PdfFormat && !FPrinter.isValid())
        throw TqzPrinterError(
            QCoreApplication::translate("qzo::controls::TqzPrinter", "プリンタ \"%1\" を開けません。")
                .arg(FPrinter.printerName()));
    FPrinter.setCopyCount(qMax(1, FPDev.Copies));
    FPrinter.setCollateCopies(FPDev.Collate);
}

int TqzPrinter::MMToDPIX(double mm) const {
    return roundEven(mm * FDPI.width() / 25.4);
}
int TqzPrinter::MMToDPIY(double mm) const {
    return roundEven(mm * FDPI.height() / 25.4);
}
double TqzPrinter::DPIXToMM(int pixels) const {
    return pixels / double(FDPI.width()) * 25.4;
}
double TqzPrinter::DPIYToMM(int pixels) const {
    return pixels / double(FDPI.height()) * 25.4;
}

double TqzPrinter::ScreenToPrinterRate() const {
    return FPrinter.logicalDpiY() / 96.0;
}
double TqzPrinter::PrinterToScreenRate() const {
    return 96.0 / FPrinter.logicalDpiY();
}

int TqzPrinter::GetPrintableWidth(double MMLeftMargin, double MMRightMargin) const {
    return FPaperSize.Width - qMax(MMToDPIX(MMLeftMargin), FLeftMargin) -
           qMax(MMToDPIX(MMRightMargin), FRightMargin);
}

int TqzPrinter::GetPrintableHeight(double MMTopMargin, double MMBottomMargin) const {
    return FPaperSize.Height - qMax(MMToDPIY(MMTopMargin), FTopMargin) -
           qMax(MMToDPIY(MMBottomMargin), FBottomMargin);
}

}  // namespace qzo::controls
