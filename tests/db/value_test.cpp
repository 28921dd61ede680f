#include "db/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using qzo::db::numberText;

// A binary float or double in the text the grid shows and the exports write:
// without an exponent, and reading back as the very same double, however small
// or large it is.
TEST(ValueText, ADoubleIsWrittenInFullAndReadsBackAsItself) {
    const QString zeros300(300, QLatin1Char('0'));
    const struct {
        double value;
        QString text;
    } cases[] = {
        {0.1, QStringLiteral("0.1")},
        {123.456, QStringLiteral("123.456")},
        {-0.0, QStringLiteral("0")},
        {1.5e-7, QStringLiteral("0.00000015")},
        {-2.5e-6, QStringLiteral("-0.0000025")},
        {1e-20, QStringLiteral("0.00000000000000000001")},
        {1.2345678901234568e-10, QStringLiteral("0.00000000012345678901234568")},
        {1e16, QStringLiteral("10000000000000000")},
        {-1.25e17, QStringLiteral("-125000000000000000")},
        {1e300, QLatin1Char('1') + zeros300},
        {5e-324, QStringLiteral("0.") + QString(323, QLatin1Char('0')) + QLatin1Char('5')},
        {std::numeric_limits<double>::max(),
         QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'))},
    };
    for (const auto& c : cases) {
        const QString text = numberText(c.value);
        EXPECT_EQ(text.toStdString(), c.text.toStdString()) << c.value;
        bool ok = false;
        EXPECT_EQ(text.toDouble(&ok), c.value) << text.toStdString();
        EXPECT_TRUE(ok) << text.toStdString();
    }
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
    EXPECT_TRUE(numberText(std::nan("")).compare(QStringLiteral("nan"), Qt::CaseInsensitive) == 0);
}
