// The zip library is loaded on first use: a library that cannot be loaded is an
// error the user is told of, naming it, not a start that fails. (That every zip
// function reaches the library is what the workbook tests show: they read and
// write their packages through it.)
#include "platform/excel/excel.h"
#include "platform/excel/zip_on_demand.h"

#include <gtest/gtest.h>

using namespace qzo::platform::excel;

TEST(ZipOnDemand, AMissingLibraryIsAnErrorNamingIt) {
    try {
        OpenZipLibrary("libqzo-no-such-zip.so.0");
        FAIL() << "a library that is not there was loaded";
    } catch (const ExcelError& e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("zip ライブラリ（libqzo-no-such-zip.so.0）を読み込めません。")))
            << e.message().toStdString();
        EXPECT_TRUE(
            e.message().contains(QStringLiteral("libqzo-no-such-zip.so.0: cannot open shared object file")))
            << e.message().toStdString();
    }
}
