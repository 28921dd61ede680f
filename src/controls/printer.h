#pragma once
// The program's view of the printer: one object, qzPrinter(), that reads the
// current printer's resolution, paper, unprintable margins and capabilities,
// converts between millimetres and printer pixels, and lets the print dialog
// change copies, collation and orientation.
//
// Everything sits on one QPrinter, the program's platform printer
// (platformPrinter()). Its painter origin is the top-left corner of the
// printable area, and its page margins are kept at the device's unprintable
// margins, so the picture of a page lands on the paper as on a printer device
// context.

#include "platform/application.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QPrinter;

namespace qzo::controls {

struct TSizeI {
    int Width = 0;
    int Height = 0;
};

struct TSizeD {
    double Width = 0;
    double Height = 0;
};

// A failure of the printer itself (no printer to open, settings refused).
class TqzPrinterError : public platform::Exception {
public:
    using Exception::Exception;
};

// The device settings the print dialog may change, valid between
// BeginSetting and EndSetting.
struct TqzDeviceSettings {
    int Copies = 1;
    bool Collate = false;
};

enum class TPrinterOrientation { poPortrait = 0, poLandscape = 1 };

class TqzPrinter {
public:
    explicit TqzPrinter(QPrinter& printer);
    TqzPrinter(const TqzPrinter&) = delete;
    TqzPrinter& operator=(const TqzPrinter&) = delete;

    // Reads all facts of the current printer again.
    void Refresh();

    QSize DPI() const { return FDPI; }
    TSizeI PrintableSize() const { return FPrintableSize; }
    TSizeI PaperSize() const { return FPaperSize; }
    int LeftMargin() const { return FLeftMargin; }
    int TopMargin() const { return FTopMargin; }
    int RightMargin() const { return FRightMargin; }
    TSizeD MMPaperSize() const { return FMMPaperSize; }
    double MMLeftMargin() const { return FMMLeftMargin; }
    double MMTopMargin() const { return FMMTopMargin; }
    double MMRightMargin() const { return FMMRightMargin; }
    double MMBottomMargin() const { return FMMBottomMargin; }
    int ScaleFactor() const { return FScaleFactor; }
    TSizeD ScaledPaperSize() const { return FScaledPaperSize; }
    bool SupportCollate() const { return FSupportCollate; }
    bool SupportCopies() const { return FSupportCopies; }
    int MaxCopies() const { return FMaxCopies; }

    // The installed printers, in the order PrinterIndex counts them.
    static QStringList Printers();
    // The index of the current printer in Printers(), -1 when the platform
    // printer writes a file instead.
    int PrinterIndex() const;
    // Selects printer v with its default settings; nothing when v is already
    // current or out of range.
    void SetPrinterIndex(int v);
    // Prints into a PDF file (the platform's own PDF output), which is there
    // whether or not a print queue is; the file is named before printing.
    void SelectPdf();
    bool IsPdf() const;
    // True when there is something to print on: an installed printer or an
    // output file.
    bool HasPrinter() const;
    // The current printer's name for the printer list (the file name when the
    // platform printer writes a file).
    QString CurrentPrinterName() const;

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation value);

    // Opens the device settings for change through PDev(); EndSetting hands
    // them to the printer. A failure in EndSetting raises TqzPrinterError.
    void BeginSetting();
    void EndSetting();
    TqzDeviceSettings* PDev() { return FSettingOpen ? &FPDev : nullptr; }

    int MMToDPIX(double mm) const;
    int MMToDPIY(double mm) const;
    double DPIXToMM(int pixels) const;
    double DPIYToMM(int pixels) const;
    double ScreenToPrinterRate() const;
    double PrinterToScreenRate() const;
    int GetPrintableWidth(double MMLeftMargin, double MMRightMargin) const;
    int GetPrintableHeight(double MMTopMargin, double MMBottomMargin) const;

    QPrinter& Printer() { return FPrinter; }

private:
    QPrinter& FPrinter;
    QString FDevice, FDriver, FPort;
    QSize FDPI{96, 96};
    TSizeI FPrintableSize, FPaperSize;
    int FLeftMargin = 0, FTopMargin = 0, FRightMargin = 0, FBottomMargin = 0;
    TSizeD FMMPrintableSize, FMMPaperSize;
    double FMMLeftMargin = 0, FMMTopMargin = 0, FMMRightMargin = 0, FMMBottomMargin = 0;
    int FScaleFactor = 100;
    TSizeD FScaledPrintableSize, FScaledPaperSize;
    double FScaledLeftMargin = 0, FScaledTopMargin = 0, FScaledRightMargin = 0, FScaledBottomMargin = 0;
    bool FSupportColor = false, FSupportCollate = false, FSupportCopies = false;
    int FMaxCopies = 999;
    TqzDeviceSettings FPDev;
    bool FSettingOpen = false;
};

// The platform printer: created on first use with the printer's own
// resolution and freed with the application.
QPrinter& platformPrinter();

// The program's one printer object over platformPrinter(), created on first
// use (with a first Refresh) and freed with the application.
TqzPrinter& qzPrinter();

// Sets the platform printer's page margins to the device's unprintable ones
// (the default settings of a freshly selected printer).
void resetToDeviceMargins(QPrinter& printer);

}  // namespace qzo::controls
