#include "controls/printer.h"

#include "print_fixture.h"

#include <QPageLayout>
#include <QPrinter>

#include <gtest/gtest.h>

namespace qzo::controls {
namespace {

using PrinterTest = test::PrintTest;

TEST_F(PrinterTest, MMToDPI_RoundsHalvesToEvenAtThePrintersResolution) {
    const TqzPrinter& printer = qzPrinter();
    ASSERT_EQ(printer.DPI(), QSize(600, 600));
    EXPECT_EQ(printer.MMToDPIX(10), 236);  // 236.22
    EXPECT_EQ(printer.MMToDPIY(10), 236);
    EXPECT_EQ(printer.MMToDPIX(0), 0);
    // 1.0583.. mm is 25 pixels exactly; 0.5 pixel either side shows the rounding.
    EXPECT_EQ(printer.MMToDPIX(25.4 * 24.5 / 600), 24);  // 24.5 -> 24
    EXPECT_EQ(printer.MMToDPIX(25.4 * 25.5 / 600), 26);  // 25.5 -> 26
    EXPECT_DOUBLE_EQ(printer.DPIXToMM(600), 25.4);
    EXPECT_DOUBLE_EQ(printer.DPIYToMM(300), 12.7);
    EXPECT_DOUBLE_EQ(printer.ScreenToPrinterRate(), 6.25);
    EXPECT_DOUBLE_EQ(printer.PrinterToScreenRate(), 0.16);
}

TEST_F(PrinterTest, Refresh_ReadsPaperMarginsAndMillimetres) {
    TqzPrinter& printer = qzPrinter();
    // A4 in printer pixels, no unprintable margins on a file.
    EXPECT_NEAR(printer.PaperSize().Width, 4961, 4);
    EXPECT_NEAR(printer.PaperSize().Height, 7016, 4);
    EXPECT_NEAR(printer.MMPaperSize().Width, 210, 0.5);
    EXPECT_NEAR(printer.MMPaperSize().Height, 297, 0.5);
    EXPECT_EQ(printer.LeftMargin(), 0);
    EXPECT_EQ(printer.PrintableSize().Width, printer.PaperSize().Width);
    EXPECT_EQ(printer.ScaleFactor(), 100);
    EXPECT_DOUBLE_EQ(printer.ScaledPaperSize().Width, printer.MMPaperSize().Width);
    // A file takes no copy count, so its largest copy count is 999.
    EXPECT_FALSE(printer.SupportCopies());
    EXPECT_FALSE(printer.SupportCollate());
    EXPECT_EQ(printer.MaxCopies(), 999);
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_TRUE(printer.HasPrinter());

    // Values are a snapshot: turning the paper shows after the next Refresh.
    const int width = printer.PaperSize().Width;
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(printer.PaperSize().Width, width);
    printer.Refresh();
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_GT(printer.PaperSize().Width, printer.PaperSize().Height);
}

TEST_F(PrinterTest, DeviceMargins_AreKeptWhenLargerThanTheAskedMargins) {
    QPrinter& device = platformPrinter();
    device.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    TqzPrinter& printer = qzPrinter();
    printer.Refresh();
    const int deviceMargin = printer.MMToDPIX(5);
    EXPECT_NEAR(printer.LeftMargin(), deviceMargin, 1);
    EXPECT_NEAR(printer.RightMargin(), deviceMargin, 1);
    EXPECT_NEAR(printer.MMLeftMargin(), 5, 0.1);
    const int paper = printer.PaperSize().Width;
    // 2 mm asked: the device's 5 mm win on both sides.
    EXPECT_EQ(printer.GetPrintableWidth(2, 2), paper - printer.LeftMargin() - printer.RightMargin());
    // 20 mm asked: the asked margins win.
    EXPECT_EQ(printer.GetPrintableWidth(20, 20), paper - 2 * printer.MMToDPIX(20));
    EXPECT_EQ(printer.GetPrintableHeight(20, 10),
              printer.PaperSize().Height - printer.MMToDPIY(20) - printer.MMToDPIY(10));
}

TEST_F(PrinterTest, NoPrinterInstalled_IsReportedNotFailed) {
    QPrinter& device = platformPrinter();
    device.setOutputFileName(QString());
    TqzPrinter& printer = qzPrinter();
    printer.Refresh();
    if (TqzPrinter::Printers().isEmpty()) {
        EXPECT_FALSE(printer.HasPrinter());
    }
    EXPECT_GT(printer.PaperSize().Width, 0);                 // the preview still has a sheet
    printer.SetPrinterIndex(TqzPrinter::Printers().size());  // out of range: nothing
    EXPECT_EQ(printer.PrinterIndex(), -1);
}

TEST_F(PrinterTest, DeviceSettings_ReachThePrinterOnEndSetting) {
    TqzPrinter& printer = qzPrinter();
    EXPECT_EQ(printer.PDev(), nullptr);
    printer.BeginSetting();
    ASSERT_NE(printer.PDev(), nullptr);
    printer.PDev()->Collate = true;
    printer.PDev()->Copies = 3;
    printer.EndSetting();
    EXPECT_EQ(printer.PDev(), nullptr);
    EXPECT_TRUE(platformPrinter().collateCopies());
}

}  // namespace
}  // namespace qzo::controls
