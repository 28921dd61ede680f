#include "grid/grid_text.h"

#include "app/options.h"
#include "db/errors.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace qzo::grid;
using qzo::db::ColumnInfo;
using qzo::db::FieldType;
using qzo::db::Value;

namespace {

QString copyOf(const std::vector<CopyColumn>& cols, const std::vector<std::vector<QString>>& rows) {
    return FormatCopyBlock(cols, int(rows.size()), [&](int r, int f) { return rows[size_t(r)][size_t(f)]; });
}

}  // namespace

TEST(GridCopyText, LinesValuesAndQuoting) {
    const std::vector<CopyColumn> three{{0, false}, {1, false}, {2, false}};
    // several records: every line ends with CR LF
    EXPECT_EQ(copyOf(three, {{"1", "a", "x"}, {"2", "b", "y"}}), QStringLiteral("1\ta\tx\r\n2\tb\ty\r\n"));
    // one record: no line break
    EXPECT_EQ(copyOf(three, {{"1", "a", "x"}}), QStringLiteral("1\ta\tx"));
    // values that would break the layout are quoted, line breaks as LF
    EXPECT_EQ(copyOf(three, {{"a\tb", "say \"hi\"", "l1\r\nl2\rl3"}}),
              QStringLiteral("\"a\tb\"\t\"say \"\"hi\"\"\"\t\"l1\nl2\nl3\""));
    // a LOB column or a column without field keeps its place with an empty value
    EXPECT_EQ(copyOf({{0, false}, {1, true}, {-1, false}, {2, false}}, {{"1", "(CLOB)", "z"}}),
              QStringLiteral("1\t\t\tz"));
}

TEST(GridPasteText, RecordsFromTabsAndLines) {
    struct Case {
        const char* text;
        std::vector<QStringList> records;
    };
    const Case cases[] = {
        {"a\tb", {{"a", "b"}}},
        {"1\tx\r\n2\ty", {{"1", "x"}, {"2", "y"}}},
        {"1\tx\r\n2\ty\r\n", {{"1", "x"}, {"2", "y"}}},
        {"1\tx\n2\ty\n", {{"1", "x"}, {"2", "y"}}},
        {"\"a\tb\"\tc", {{"a\tb", "c"}}},
        {"\"l1\r\nl2\"\tc\r\nnext", {{"l1\r\nl2", "c"}, {"next"}}},
        {"\"say \"\"hi\"\"\"\t2", {{"say \"hi\"", "2"}}},
        // a doubled quote followed by a TAB stays inside the quoted value
        {"\"a\"\"\tb\"\tc", {{"a\"\tb", "c"}}},
        // a quote inside an unquoted value is an ordinary character
        {"5\" disk\t2", {{"5\" disk", "2"}}},
        {"\t\r\n", {{"", ""}}},
    };
    for (const Case& c : cases) {
        const auto got = ParseRecordPaste(QString::fromUtf8(c.text));
        EXPECT_EQ(got, c.records) << c.text;
    }
    // a copied block reads back as the same values
    const std::vector<std::vector<QString>> rows{{"a\"\tb", "l1\nl2", "plain"}, {"", "\"", "x"}};
    const QString text = copyOf({{0, false}, {1, false}, {2, false}}, rows);
    const auto back = ParseRecordPaste(text);
    ASSERT_EQ(back.size(), 2u);
    for (size_t r = 0; r < 2; ++r)
        for (size_t f = 0; f < 3; ++f)
            EXPECT_EQ(back[r][qsizetype(f)], rows[r][f]);
}

TEST(GridPasteText, OnlyTabsOrCrLfMakeRecords) {
    EXPECT_FALSE(IsRecordPaste(QStringLiteral("plain")));
    EXPECT_FALSE(IsRecordPaste(QStringLiteral("l1\nl2")));
    EXPECT_TRUE(IsRecordPaste(QStringLiteral("a\tb")));
    EXPECT_TRUE(IsRecordPaste(QStringLiteral("l1\r\nl2")));
}

TEST(GridFieldText, ConvertsOrNamesTheField) {
    const ColumnInfo num{"PRICE", FieldType::Number, 22, 10, 2};
    EXPECT_EQ(FieldValueFromText(num, QStringLiteral("12.50")), Value::number(QStringLiteral("12.50")));
    EXPECT_EQ(FieldValueFromText(num, QStringLiteral("+7")), Value::number(QStringLiteral("7")));
    EXPECT_TRUE(FieldValueFromText(num, QString()).isNull());
    try {
        FieldValueFromText(num, QStringLiteral("12x"));
        ADD_FAILURE() << "no error";
    } catch (const qzo::db::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("PRICE"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("12x")));
    }
    const ColumnInfo date{"HIRED", FieldType::Date};
    const Value d = FieldValueFromText(date, QStringLiteral("2024/02/29 13:05:09"));
    EXPECT_EQ(d.toOraDateTime().date(), QDate(2024, 2, 29));
    EXPECT_EQ(d.toOraDateTime().time(), QTime(13, 5, 9));
    EXPECT_EQ(FieldValueFromText(date, QStringLiteral("2024-03-01")).toOraDateTime().date(),
              QDate(2024, 3, 1));
    EXPECT_THROW(FieldValueFromText(date, QStringLiteral("2023/02/29")), qzo::db::EDatabaseError);
    const ColumnInfo text{"NAME", FieldType::Varchar2, 20};
    EXPECT_EQ(FieldValueFromText(text, QStringLiteral(" x ")), Value(QStringLiteral(" x ")));
    // a LOB shows by its kind, not by reading it
    EXPECT_EQ(
        FieldDisplayText({"DOC", FieldType::Clob}, Value(qzo::db::makeMemoryLob(QStringLiteral("big")))),
        QStringLiteral("(CLOB)"));
}

// A number typed with an exponent keeps every digit and its scale, as the
// server's own NUMBER text writes it: nothing goes through a double.
TEST(GridFieldText, ANumberWithAnExponentKeepsEveryDigit) {
    const ColumnInfo num{"AMOUNT", FieldType::Number, 22};
    const QString tiny = QStringLiteral("0.") + QString(129, QLatin1Char('0')) + QStringLiteral("1");
    const QString huge = QStringLiteral("999") + QString(123, QLatin1Char('0'));
    // clang-format off
    const std::vector<std::pair<QString, QString>> cases = {
        {"1E-130",                                        tiny},
        {"9.99E125",                                      huge},
        {"-9.99e+125",                                    QLatin1Char('-') + huge},
        {"1.2345678901234567890123456789012345678E5",     "123456.78901234567890123456789012345678"},
        {"12345678901234567890123456789012345678e-40",    "0.0012345678901234567890123456789012345678"},
        {"-.5E1",                                         "-5"},
        {"0.00E7",                                        "0"},
        {"+250e-2",                                       "2.5"},
    };
    // clang-format on
    for (const auto& [typed, stored] : cases) {
        const Value v = FieldValueFromText(num, typed);
        EXPECT_EQ(v.kind(), Value::Kind::Number) << typed.toStdString();
        EXPECT_EQ(v.toString(), stored) << typed.toStdString();
    }
    EXPECT_THROW(FieldValueFromText(num, QStringLiteral("1E99999999999")), qzo::db::EDatabaseError);
}

// A zoned timestamp's editor text carries its zone and reads back as the same
// moment; only a column with a zone takes one, within the offsets a zone has.
TEST(GridFieldText, AZonedTimestampKeepsItsZoneThroughItsText) {
    const ColumnInfo zoned{"AT", FieldType::TimestampTZ, 13, 0, 9};
    for (int minutes : {9 * 60, -(3 * 60 + 30), 0}) {
        qzo::db::OraDateTime v = qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 5000);
        v.nanos = 5000;
        v.hasTz = true;
        v.tzMinutes = qint16(minutes);
        const QString text = FieldEditText(zoned, Value(v));
        EXPECT_EQ(FieldValueFromText(zoned, text).toOraDateTime(), v) << text.toStdString();
    }
    const Value typed = FieldValueFromText(zoned, QStringLiteral("2024/05/06 07:08 -03:30"));
    EXPECT_EQ(typed.toString(), QStringLiteral("2024-05-06 07:08:00 -03:30"));
    EXPECT_FALSE(FieldValueFromText(zoned, QStringLiteral("2024/05/06 07:08:09")).toOraDateTime().hasTz);
    for (const char* bad : {"2024/05/06 07:08:09 +15:00", "2024/05/06 07:08:09 +09:60"})
        EXPECT_THROW(FieldValueFromText(zoned, QString::fromLatin1(bad)), qzo::db::EDatabaseError) << bad;
    EXPECT_THROW(FieldValueFromText({"TS", FieldType::Timestamp, 11, 0, 9},
                                    QStringLiteral("2024/05/06 07:08:09 +09:00")),
                 qzo::db::EDatabaseError);
}

// The cell editor's text of a date or timestamp reads back as the same value
// whatever the date and time formats hide: an edit of its day keeps the
// seconds, the fraction and the zone.
TEST(GridFieldText, AnEditedDayKeepsWhatTheFormatsHide) {
    const QString savedDate = qzo::app::G_Option.DateFormat;
    const QString savedTime = qzo::app::G_Option.TimeFormat;
    const auto restore = qScopeGuard([&] {
        qzo::app::G_Option.DateFormat = savedDate;
        qzo::app::G_Option.TimeFormat = savedTime;
    });
    qzo::db::OraDateTime zoned =
        qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
    zoned.nanos = 123456789;
    zoned.hasTz = true;
    zoned.tzMinutes = 9 * 60;
    qzo::db::OraDateTime plain = zoned;
    plain.hasTz = false;
    plain.tzMinutes = 0;
    const qzo::db::OraDateTime date = qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9));
    const struct {
        ColumnInfo field;
        qzo::db::OraDateTime value;
    } values[] = {{{"D", FieldType::Date}, date},
                  {{"TS", FieldType::Timestamp, 11, 0, 9}, plain},
                  {{"TZ", FieldType::TimestampTZ, 13, 0, 9}, zoned}};
    for (const auto& [dateFormat, timeFormat, day] :
         {std::tuple{"yyyy/MM/dd", "HH:mm", "06"}, std::tuple{"dd.MM.yyyy", "HH:mm:ss", "06."},
          std::tuple{"dd.MM.yyyy", "H:mm", "06."}}) {
        qzo::app::G_Option.DateFormat = QString::fromLatin1(dateFormat);
        qzo::app::G_Option.TimeFormat = QString::fromLatin1(timeFormat);
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(dateFormat) + " " + timeFormat + " " + v.field.name.toStdString());
            QString text = FieldEditText(v.field, Value(v.value));
            EXPECT_EQ(FieldValueFromText(v.field, text).toString().toStdString(),
                      Value(v.value).toString().toStdString())
                << text.toStdString();
            text.replace(text.indexOf(QLatin1String(day)), 2, QStringLiteral("07"));
            qzo::db::OraDateTime next = v.value;
            next.seconds += 86400;
            EXPECT_EQ(FieldValueFromText(v.field, text).toString().toStdString(),
                      Value(next).toString().toStdString())
                << text.toStdString();
        }
    }
}

// A number too wide for its cell is shown from its first digit with a cut mark,
// never as its last digits (which read as another number); text that fits, and
// left-aligned text (cut at its end by the cell), stay as they are.
TEST(GridCellText, ATooWideNumberIsCutAtItsEndWithAMark) {
    const QFont font;
    const QFontMetrics fm(font);
    const QString big = QStringLiteral("12345678901234567890");
    const int narrow = fm.horizontalAdvance(QStringLiteral("678901234567890"));
    const struct {
        const char* name;
        QString text;
        int width;
        Qt::Alignment align;
        bool cut;
    } cases[] = {
        {"wide number, right-aligned", big, narrow, Qt::AlignRight, true},
        {"1E40 as digits", QStringLiteral("10000000000000000000000000000000000000000"), narrow,
         Qt::AlignRight, true},
        {"centred", big, narrow, Qt::AlignHCenter, true},
        {"fits", QStringLiteral("42"), narrow, Qt::AlignRight, false},
        {"left-aligned text", big, narrow, Qt::AlignLeft, false},
        {"no room at all", big, 0, Qt::AlignRight, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCellText shown = FitCellText(c.text, fm, c.width, c.align | Qt::AlignVCenter);
        EXPECT_TRUE(shown.align & Qt::AlignVCenter) << "the vertical alignment is kept";
        if (!c.cut) {
            EXPECT_EQ(shown.text, c.text);
            EXPECT_EQ(shown.align, c.align | Qt::AlignVCenter);
            continue;
        }
        EXPECT_EQ(shown.align & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_LE(fm.horizontalAdvance(shown.text), std::max(c.width, fm.horizontalAdvance(QChar(0x2026))));
        if (c.width > 0) {
            ASSERT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
            EXPECT_TRUE(c.text.startsWith(shown.text.chopped(1))) << shown.text.toStdString();
        }
    }
}

// A TIMESTAMP shows the fraction its column has, not a fixed part of it.
TEST(GridCellText, TimestampsShowTheFractionOfTheirColumn) {
    qzo::db::OraDateTime ts = qzo::db::OraDateTime::fromParts(QDate(2024, 5, 6), QTime(7, 8, 9), 123456789);
    ts.nanos = 123456789;
    const struct {
        int scale;
        const char* ends;
    } cases[] = {{3, "07:08:09.123"}, {9, "07:08:09.123456789"}, {1, "07:08:09.1"}, {0, "07:08:09.123456"}};
    for (const auto& c : cases) {
        ColumnInfo info{"TS", FieldType::Timestamp, 11, 0, c.scale};
        const QString text = FieldDisplayText(info, Value(ts));
        EXPECT_EQ(text.section(QLatin1Char(' '), -1), QLatin1String(c.ends)) << c.scale;
    }
}
