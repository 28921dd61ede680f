// Values of the generator's rule kinds, seeded so every draw is known. The
// expected values follow the generator's sequence (seed := seed * 134775813 + 1,
// R(n) the high 32 bits of seed * n) worked through by hand for each rule.

#include "tools/testdata/value_gen.h"

#include "testdata_column.h"

#include "app/db_probes.h"
#include "platform/clock.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::tools;
using qzo::db::OraDateTime;
using qzo::platform::RandomOverride;

namespace {

TColParams Column(const QString& type, int length, int scale = 0) {
    return TestColumn(QStringLiteral("C1"), type, length, stNone, scale);
}

QStringList Draw(int count, const std::function<QString()>& value) {
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << value();
    return out;
}

OraDateTime At(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0) {
    return OraDateTime::fromParts(QDate(y, m, d), QTime(h, min, s, ms));
}

}  // namespace

TEST(TestDataNumbers, TextHasFifteenDigitsAPointAndNoExponent) {
    QLocale::setDefault(QLocale(QLocale::German));  // a comma locale must not leak in
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {10, "10"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {9.99, "9.99"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {0.00001, "0.00001"},
        {0.000123, "0.000123"},
        {999999999999999.9, "1000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1234567.891234567891, "1234567.89123457"},
        {9999999999999.99, "9999999999999.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneratedNumberText(c.value), QString::fromLatin1(c.text)) << c.text;
    QLocale::setDefault(QLocale::c());
}

TEST(TestDataSeqNum, ZeroFillPrefixAndSteps) {
    TColParams zeros = Column(QStringLiteral("VARCHAR2"), 5);
    zeros.NumFrom = 1;
    zeros.Marume = 1;
    zeros.StrFull = true;
    EXPECT_EQ(Draw(3, [&, r = 0]() mutable { return SeqNumValue(zeros, r++, 0); }),
              (QStringList{"00001", "00002", "00003"}));

    TColParams prefixed = zeros;
    prefixed.FlgPrefix = true;
    prefixed.StrPrefix = QStringLiteral("A");
    EXPECT_EQ(Draw(3, [&, r = 0]() mutable { return SeqNumValue(prefixed, r++, 1); }),
              (QStringList{"A0001", "A0002", "A0003"}));

    TColParams steps = Column(QStringLiteral("NUMBER"), 0);
    steps.NumFrom = 10;
    steps.Marume = 5;
    EXPECT_EQ(Draw(3, [&, r = 0]() mutable { return SeqNumValue(steps, r++, 0); }),
              (QStringList{"10", "15", "20"}));

    // The zeros stand before the whole text, a minus sign included; a text as long
    // as the column gets none.
    TColParams negative = zeros;
    negative.NumFrom = -5;
    EXPECT_EQ(SeqNumValue(negative, 0, 0), QStringLiteral("000-5"));
    EXPECT_EQ(SeqNumValue(zeros, 123455, 0), QStringLiteral("123456"));
    // Prefix alone: no zeros.
    TColParams prefixOnly = prefixed;
    prefixOnly.StrFull = false;
    EXPECT_EQ(SeqNumValue(prefixOnly, 41, 1), QStringLiteral("A42"));
}

TEST(TestDataSeqNum, PrefixSizeByColumnType) {
    std::vector<TGetStrByte> sizes = {{QStringLiteral("ｱ"), 3}, {QStringLiteral("日本"), 6}};
    TColParams c = Column(QStringLiteral("VARCHAR2"), 10);
    c.StrPrefix = QStringLiteral("日本");
    EXPECT_EQ(PrefixSize(c, sizes), 6);
    c.DataType = QStringLiteral("CHAR");
    EXPECT_EQ(PrefixSize(c, sizes), 6);
    c.DataType = QStringLiteral("NVARCHAR2");
    EXPECT_EQ(PrefixSize(c, sizes), 2);
    c.DataType = QStringLiteral("NUMBER");
    EXPECT_EQ(PrefixSize(c, sizes), 0);
    c.DataType = QStringLiteral("VARCHAR2");
    c.StrPrefix = QStringLiteral("X");
    EXPECT_EQ(PrefixSize(c, sizes), 0);

    // A three-byte prefix on VARCHAR2(6) leaves room for three characters.
    c.StrPrefix = QStringLiteral("日");
    c.Length = 6;
    c.FlgPrefix = true;
    c.StrFull = true;
    c.NumFrom = 7;
    EXPECT_EQ(SeqNumValue(c, 0, 3), QStringLiteral("日007"));
}

TEST(TestDataSeqDate, OneDayPerRowAtMidnight) {
    TColParams c = Column(QStringLiteral("DATE"), 7);
    c.DateFrom = QDateTime(QDate(2024, 1, 31), QTime(14, 0));
    c.Marume = 3;  // not used: the step is one day
    EXPECT_EQ(SeqDateValue(c, 0), At(2024, 1, 31));
    EXPECT_EQ(SeqDateValue(c, 1), At(2024, 2, 1));
    EXPECT_EQ(SeqDateValue(c, 30), At(2024, 3, 1));
}

TEST(TestDataRandNum, SeededValuesOfTheRangeAndRoundingRules) {
    TColParams plain = Column(QStringLiteral("NUMBER"), 5, 2);
    plain.NumTo = 10;
    {
        RandomOverride seed(1);
        EXPECT_EQ(Draw(4, [&] { return RandNumValue(plain); }),
                  (QStringList{"0.31", "8.61", "2.02", "2.72"}));
    }
    TColParams halves = plain;
    halves.Marume = 0.5;
    {
        RandomOverride seed(1);
        EXPECT_EQ(Draw(4, [&] { return RandNumValue(halves); }), (QStringList{"0", "8.5", "2", "2.5"}));
    }
    TColParams thirties = Column(QStringLiteral("NUMBER"), 5);
    thirties.NumFrom = 100;
    thirties.NumTo = 200;
    thirties.Marume = 30;
    {
        RandomOverride seed(1);
        EXPECT_EQ(Draw(6, [&] { return RandNumValue(thirties); }),
                  (QStringList{"100", "180", "120", "120", "150", "120"}));
    }
}

TEST(TestDataRandNum, ValuesStayInTheirRange) {
    TColParams plain = Column(QStringLiteral("NUMBER"), 5, 2);
    plain.NumTo = 10;
    TColParams halves = plain;
    halves.Marume = 0.5;
    TColParams thirties = Column(QStringLiteral("NUMBER"), 5);
    thirties.NumFrom = 100;
    thirties.NumTo = 200;
    thirties.Marume = 30;
    // A unit with more decimals than the column still covers the whole range.
    TColParams fine = Column(QStringLiteral("NUMBER"), 0);
    fine.NumTo = 100;
    fine.Marume = 0.25;

    RandomOverride seed(77);
    double fineMax = 0;
    for (int i = 0; i < 2000; ++i) {
        const double a = RandNumValue(plain).toDouble();
        EXPECT_TRUE(a >= 0 && a <= 9.99) << a;
        const double b = RandNumValue(halves).toDouble();
        EXPECT_TRUE(b >= 0 && b <= 9.5 && std::fmod(b, 0.5) == 0) << b;
        const int c = RandNumValue(thirties).toInt();
        EXPECT_TRUE(c == 100 || (c >= 120 && c <= 180 && c % 30 == 0)) << c;
        const double d = RandNumValue(fine).toDouble();
        EXPECT_TRUE(d >= 0 && d < 100 && std::fmod(d, 0.25) == 0) << d;
        fineMax = std::max(fineMax, d);
    }
    EXPECT_GT(fineMax, 90);
}

TEST(TestDataRandNum, WideRangesNeitherWrapNorTurnNegative) {
    // NUMBER(10) without a range: 10^10 is drawn from two steps of the generator.
    TColParams ten = Column(QStringLiteral("NUMBER"), 10);
    {
        RandomOverride seed(123456789);
        EXPECT_EQ(RandNumValue(ten), QStringLiteral("543729151.2"));
    }
    TColParams wide = Column(QStringLiteral("NUMBER"), 38, 4);
    wide.NumTo = 1e30;
    TColParams integers = Column(QStringLiteral("FLOAT"), 0);
    RandomOverride seed(5);
    for (int i = 0; i < 500; ++i) {
        const double a = RandNumValue(ten).toDouble();
        EXPECT_TRUE(a >= 0 && a < 1e10) << a;
        const QString b = RandNumValue(wide);
        EXPECT_FALSE(b.contains(QLatin1Char('e')) || b.startsWith(QLatin1Char('-'))) << qPrintable(b);
        EXPECT_LT(b.toDouble(), 1e30);
        const double c = RandNumValue(integers).toDouble();
        EXPECT_TRUE(c >= 0 && c < 2147483647.0 && c == std::trunc(c)) << c;
    }
}

TEST(TestDataRandStr, CountsAndCharacterSets) {
    TColParams letters = Column(QStringLiteral("VARCHAR2"), 10);
    letters.StrDigit = QStringLiteral("3");
    {
        RandomOverride seed(1);
        EXPECT_EQ(Draw(3, [&] { return RandStrValue(letters, false); }), (QStringList{"W", "H", "IEJ"}));
    }
    letters.StrFull = true;
    {
        RandomOverride seed(1);
        EXPECT_EQ(RandStrValue(letters, false), QStringLiteral("AWFHRIEJLC"));
    }

    TColParams digits = Column(QStringLiteral("VARCHAR2"), 8);
    TColParams alnum = digits;
    alnum.StrType = strAlnum;
    digits.StrType = strDigits;
    RandomOverride seed(11);
    for (int i = 0; i < 300; ++i) {
        const QString d = RandStrValue(digits, false);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{1,8}$")).match(d).hasMatch()) << qPrintable(d);
        const QString a = RandStrValue(alnum, false);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z]{1,8}$")).match(a).hasMatch())
            << qPrintable(a);
    }
}

TEST(TestDataRandStr, FullWidthCountFollowsTheLengthSemantics) {
    TColParams bytes = Column(QStringLiteral("VARCHAR2"), 10);
    bytes.StrType = strFullWidth;
    {
        RandomOverride seed(5);
        EXPECT_EQ(Draw(3, [&] { return RandStrValue(bytes, false); }), (QStringList{"う", "わけ", "やかカ"}));
    }
    {
        RandomOverride seed(5);
        EXPECT_EQ(Draw(3, [&] { return RandStrValue(bytes, true); }),
                  (QStringList{"う", "わけノ", "かカサ"}));
    }
    TColParams chars = Column(QStringLiteral("VARCHAR2"), 4);
    chars.StrType = strFullWidth;
    chars.CharUsed = true;
    chars.StrFull = true;
    {
        RandomOverride seed(5);
        EXPECT_EQ(RandStrValue(chars, false), QStringLiteral("いうアわ"));
    }
    bytes.StrFull = true;
    RandomOverride seed(8);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandStrValue(bytes, false).size(), 3);
        EXPECT_EQ(RandStrValue(bytes, true).size(), 5);
    }
    // Character semantics still end at the type's bytes: 4000 for VARCHAR2 and
    // 2000 for CHAR; the national types count two bytes a character anyway.
    struct Wide {
        const char* type;
        int length;
        qsizetype utf8, sjis;
    } wide[] = {{"VARCHAR2", 2000, 1333, 2000}, {"CHAR", 1000, 666, 1000}, {"NVARCHAR2", 2000, 2000, 2000}};
    for (const Wide& w : wide) {
        TColParams c = Column(QLatin1String(w.type), w.length);
        c.StrType = strFullWidth;
        c.CharUsed = true;
        c.StrFull = true;
        EXPECT_EQ(RandStrValue(c, false).size(), w.utf8) << w.type;
        EXPECT_EQ(RandStrValue(c, true).size(), w.sjis) << w.type;
    }
}

TEST(TestDataRandStr, UrlMailTelephoneAndPostalCode) {
    TColParams url = Column(QStringLiteral("VARCHAR2"), 20);
    url.StrType = strUrl;
    {
        RandomOverride seed(3);
        EXPECT_EQ(Draw(3, [&] { return RandStrValue(url, false); }),
                  (QStringList{"www.nxk.ne.jp", "www.wun.ne.jp", "www.gjm.jp"}));
    }
    TColParams mail = url;
    mail.StrType = strMail;
    {
        // The letter before "@" begins the domain label again.
        RandomOverride seed(3);
        EXPECT_EQ(Draw(3, [&] { return RandStrValue(mail, false); }),
                  (QStringList{"nxk@km.net", "nkggj@jm.com", "pll@ld.ne.jp"}));
    }
    TColParams tel = url;
    tel.StrType = strTelephone;
    {
        RandomOverride seed(13);
        EXPECT_EQ(
            Draw(5, [&] { return RandStrValue(tel, false); }),
            (QStringList{"06-8170-3010", "03-4565-0832", "04-8975-0669", "0188-22-0843", "010-405-7753"}));
    }
    TColParams postal = url;
    postal.StrType = strPostalCode;
    {
        RandomOverride seed(2);
        EXPECT_EQ(Draw(2, [&] { return RandStrValue(postal, false); }),
                  (QStringList{"063-6907", "544-3433"}));
    }
    // Long full-length strings are cut to 1000 characters.
    TColParams longText = Column(QStringLiteral("VARCHAR2"), 4000);
    longText.StrFull = true;
    EXPECT_EQ(RandStrValue(longText, false).size(), 1000);
}

TEST(TestDataRandDate, DaysInTheRangeWithOrWithoutTime) {
    TColParams c = Column(QStringLiteral("DATE"), 7);
    c.DateFrom = QDateTime(QDate(2024, 1, 31), QTime(14, 0));
    c.DateTo = QDateTime(QDate(2024, 2, 5), QTime(9, 0));
    {
        RandomOverride seed(1);
        EXPECT_EQ(RandDateValue(c), At(2024, 1, 31, 20, 39, 54, 587));
        EXPECT_EQ(RandDateValue(c), At(2024, 2, 1, 6, 33, 0, 397));
        EXPECT_EQ(RandDateValue(c), At(2024, 2, 3, 7, 38, 54, 925));
    }
    c.DateType = dtDateOnly;
    {
        RandomOverride seed(1);
        EXPECT_EQ(RandDateValue(c), At(2024, 1, 31));
        EXPECT_EQ(RandDateValue(c), At(2024, 2, 4));
        EXPECT_EQ(RandDateValue(c), At(2024, 2, 1));
    }
    c.DateTo = QDateTime(QDate(2024, 1, 31), QTime(23, 0));
    RandomOverride seed(9);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandDateValue(c), At(2024, 1, 31));
}

TEST(TestDataLists, ValueListAndTemplates) {
    TColParams in = Column(QStringLiteral("VARCHAR2"), 10);
    in.Variable = QStringList{"a", "b", "c"};
    {
        RandomOverride seed(2);
        EXPECT_EQ(Draw(4, [&] { return InValue(in); }), (QStringList{"a", "c", "b", "b"}));
    }
    in.Variable.clear();
    {
        // An empty list gives NULL and still takes its draw.
        RandomOverride seed(2);
        EXPECT_EQ(InValue(in), QString());
        EXPECT_EQ(qzo::platform::random(3), 2);
    }

    TColParams names = Column(QStringLiteral("VARCHAR2"), 10);
    names.Template1 = QStringList{"Sato", "Suzuki", "Takahashi"};
    {
        RandomOverride seed(6);
        EXPECT_EQ(Draw(4, [&] { return TemplateValue(names, false); }),
                  (QStringList{"Sato", "Takahashi", "Suzuki", "Suzuki"}));
    }
    names.Template2 = QStringList{"Taro", "Hanako"};
    names.TemplateSep = QStringLiteral("/");
    {
        RandomOverride seed(6);
        EXPECT_EQ(Draw(4, [&] { return TemplateValue(names, false); }),
                  (QStringList{"Sato/Taro", "Takahashi/", "Suzuki/Han", "Suzuki/Tar"}));
    }
    // No separator before an empty first part; a column without a length is not cut.
    TColParams second = Column(QStringLiteral("NUMBER"), 0);
    second.Template1 = QStringList{""};
    second.Template2 = QStringList{"123456789012"};
    second.TemplateSep = QStringLiteral("-");
    EXPECT_EQ(TemplateValue(second, false), QStringLiteral("123456789012"));
    EXPECT_EQ(TemplateValue(Column(QStringLiteral("VARCHAR2"), 10), false), QString());
}

TEST(TestDataLists, TemplateCutFitsTheColumnAndKeepsCharactersWhole) {
    // "𠮷" lies outside the basic plane: two UTF-16 units, four bytes in UTF-8.
    const QString kanji = QStringLiteral("山田太郎");
    const QString yoshi = QStringLiteral("𠮷野家");
    struct Case {
        const char* type;
        int length;
        bool charUsed;
        bool sjis;
        QString line;
        QString expected;
    } cases[] = {
        {"VARCHAR2", 10, false, false, kanji, QStringLiteral("山田太")},  // 9 of 10 bytes
        {"VARCHAR2", 10, false, true, kanji, kanji},                      // 8 bytes in Shift-JIS
        {"CHAR", 5, false, true, QStringLiteral("ｱｲ山田"),
         QStringLiteral("ｱｲ山")},                                    // half-width kana: 1 byte
        {"VARCHAR2", 6, false, false, yoshi, QStringLiteral("𠮷")},  // 4 + 3 > 6
        {"VARCHAR2", 3, false, false, yoshi, QString()},             // not even the first fits
        {"VARCHAR2", 4, false, false, QStringLiteral("ab山"), QStringLiteral("ab")},
        {"VARCHAR2", 2, true, false, kanji, QStringLiteral("山田")},  // characters
        {"NVARCHAR2", 1, false, false, yoshi, QString()},             // one unit would halve it
        {"NVARCHAR2", 2, false, false, yoshi, QStringLiteral("𠮷")},
        {"VARCHAR2", 10, false, false, QStringLiteral("Suzuki"), QStringLiteral("Suzuki")},
        {"VARCHAR2", 2000, true, false, QString(1500, QChar(u'山')), QString(1333, QChar(u'山'))},
        {"VARCHAR2", 2000, true, true, QString(1500, QChar(u'山')), QString(1500, QChar(u'山'))},
    };
    for (const Case& t : cases) {
        TColParams c = Column(QLatin1String(t.type), t.length);
        c.CharUsed = t.charUsed;
        c.Template1 = QStringList{t.line};
        RandomOverride seed(1);
        const QString v = TemplateValue(c, t.sjis);
        EXPECT_EQ(v, t.expected) << t.type << "(" << t.length << ") " << t.line.left(20).toStdString();
    }
}
