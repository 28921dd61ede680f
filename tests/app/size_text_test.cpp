#include "app/size_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qzo::app;

TEST(SizeText, ByteCountBecomesTheLargestUnitTheBoxHolds) {
    const QStringList mbKbB{QStringLiteral("MB"), QStringLiteral("KB"), QStringLiteral("B")};
    const QStringList all{QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"),
                          QStringLiteral("KB"), QStringLiteral("B")};
    struct Case {
        const char* text;
        QStringList units;
        const char* value;
        const char* unit;
    } cases[] = {
        {"1073741824", mbKbB, "1024", "MB"},
        {"1073741824", all, "1", "GB"},
        {"1536", all, "1536", "B"},
        {"3072", all, "3", "KB"},
        {"0", mbKbB, "0", "MB"},
        {"0", all, "0", "TB"},
        {"2199023255552", all, "2", "TB"},
        {"2048", {QStringLiteral("B")}, "2048", "B"},
        {" 2048 ", all, "2", "KB"},
        {"abc", all, "0", "TB"},  // not a number counts 0
        {"", all, "", ""},
        {"   ", all, "", ""},
    };
    for (const Case& c : cases) {
        const SizeEditText shown = SizeToEditText(QString::fromLatin1(c.text), c.units);
        EXPECT_EQ(shown.value, QString::fromLatin1(c.value)) << c.text;
        EXPECT_EQ(shown.unit, QString::fromLatin1(c.unit)) << c.text;
    }
}

TEST(SizeText, ValueInTheRequestedUnit) {
    struct Case {
        const char* text;
        const char* unit;
        int resultUnit;
        qint64 expected;
    } cases[] = {
        {"2", "GB", 2, 2048},
        {"1536", "B", 1, 1},
        {"1536", "", 0, 1536},  // no unit chosen: bytes
        {"1536", "", 1, 1},
        {"5", "TB", 4, 5},
        {"5", "TB", 0, 5LL * 1099511627776LL},
        {"1", "KB", 2, 0},
        {"", "GB", 0, 0},
        {"x", "GB", 0, 0},
        {"2", "GB", 5, 0},
        {"2", "GB", -1, 0},
        {"999999999", "TB", 0, std::numeric_limits<qint64>::max()},  // held at the limit, not wrapped
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeEditValue(QString::fromLatin1(c.text), QString::fromLatin1(c.unit), c.resultUnit),
                  c.expected)
            << c.text << " " << c.unit << " " << c.resultUnit;
}

TEST(SizeText, ColumnLengthText) {
    const QVariant null;
    struct Case {
        const char* type;
        QVariant length, precision, scale, charLength;
        const char* charUsed;
        const char* semantics;
        const char* expected;
    } cases[] = {
        {"VARCHAR2", 40, null, null, 10, "C", "BYTE", "10 CHAR"},
        {"VARCHAR2", 40, null, null, 10, "C", "CHAR", "10"},
        {"VARCHAR2", 10, null, null, 10, "B", "CHAR", "10 BYTE"},
        {"VARCHAR2", 10, null, null, 10, "B", "BYTE", "10"},
        {"CHAR", 3, null, null, 0, "B", "BYTE", "3"},  // no char length: the byte length
        {"CHAR", 3, null, null, null, "C", "BYTE", "3 CHAR"},
        {"NVARCHAR2", 40, null, null, 20, "C", "BYTE", "20"},  // national types never say CHAR
        {"NCHAR", 2, null, null, 1, "C", "BYTE", "1"},
        {"NUMBER", 22, 10, 0, null, "", "BYTE", "10,0"},
        {"NUMBER", 22, null, null, null, "", "BYTE", ""},
        {"NUMBER", 22, 5, null, null, "", "BYTE", "5"},
        {"NUMBER", 22, null, 0, null, "", "BYTE", "*,0"},  // INTEGER keeps its integer rule
        {"NUMBER", 22, null, 2, null, "", "BYTE", "*,2"},
        {"FLOAT", 22, 126, null, null, "", "BYTE", "126"},
        {"RAW", 16, null, null, null, "", "BYTE", "16"},
        {"DATE", 7, null, null, null, "", "BYTE", ""},
        {"CLOB", 4000, null, null, null, "", "BYTE", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetColumnLengthText(QString::fromLatin1(c.type), c.length, c.precision, c.scale,
                                      c.charLength, QString::fromLatin1(c.charUsed),
                                      QString::fromLatin1(c.semantics)),
                  QString::fromLatin1(c.expected))
            << c.type << " " << c.charUsed << " " << c.semantics;
}
