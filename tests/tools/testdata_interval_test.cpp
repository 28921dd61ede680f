// Interval columns take counts of their leading unit from the number rules,
// written in the interval forms the server converts a text from: a NOT NULL
// INTERVAL column got random letters by default, and a sequence gave bare
// numbers, both of which fail every row as an invalid interval.

#include "tools/testdata/data_gen_rules.h"
#include "tools/testdata/data_gen_sql.h"
#include "tools/testdata/value_gen.h"

#include "testdata_column.h"

#include "platform/clock.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qzo::tools;

namespace {

struct IntervalType {
    const char* type;
    const char* shape;   // what the server reads as a value of the type
    const char* seq[3];  // the sequence 1, 2, 3 ... as such values
};

const IntervalType kTypes[] = {
    {"INTERVAL YEAR(2) TO MONTH", "^[0-9]+-0$", {"1-0", "2-0", "3-0"}},
    {"INTERVAL DAY(2) TO SECOND(6)", "^[0-9]+ 0:0:0$", {"1 0:0:0", "2 0:0:0", "3 0:0:0"}},
};

TEST(TestDataIntervals, DefaultRulesGiveIntervalsForKeysAndNotNullColumns) {
    for (const IntervalType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TDataGenRules rules;
        TColParams key = TestColumn(QStringLiteral("K"), QString::fromLatin1(t.type), 11);
        key.NotNull = true;
        TColParams value = TestColumn(QStringLiteral("V"), QString::fromLatin1(t.type), 11);
        value.NotNull = true;
        const TColParams optional = TestColumn(QStringLiteral("O"), QString::fromLatin1(t.type), 11);
        rules.ColParams = {key, value, optional};
        rules.ColumnOrder = {0, 1, 2};
        rules.FPrimary = QStringList{"K"};
        SetDefaultRules(rules);
        const TColParams& k = rules.ColParams[0];
        const TColParams& v = rules.ColParams[1];
        ASSERT_EQ(k.SetType, stSeqNum);
        ASSERT_EQ(v.SetType, stRandNum);
        EXPECT_EQ(rules.ColParams[2].SetType, stNone);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(ColumnValue(k, row, 0, false), qzo::db::Value(QString::fromLatin1(t.seq[row])));

        const QRegularExpression shape(QString::fromLatin1(t.shape));
        qzo::platform::RandomOverride seed(5);
        for (int i = 0; i < 30; ++i) {
            const QString text = ColumnValue(v, i, 0, false).toString();
            EXPECT_TRUE(shape.match(text).hasMatch()) << qPrintable(text);
            EXPECT_LE(text.section(QRegularExpression("[- ]"), 0, 0).toInt(), 9)
                << "fits any leading precision";
        }
        TInputCounts counts;
        counts.count = 10;
        const auto problem = CheckDataGenInput(rules, counts, [](const QStringList&) { return true; });
        EXPECT_FALSE(problem.has_value()) << qPrintable(problem ? problem->message : QString());
    }
}

TEST(TestDataIntervals, NumberRulesAreOfferedAndTheirSettingsGiveIntervals) {
    for (const IntervalType& t : kTypes) {
        SCOPED_TRACE(t.type);
        TColParams c = TestColumn(QStringLiteral("V"), QString::fromLatin1(t.type), 11);
        c.NotNull = true;
        EXPECT_EQ(OfferedSetTypes(c, TGenerateMode::Normal, false, false),
                  (QList<TSetType>{stSeqNum, stVar, stRandNum, stIn, stTemplate, stLink}));
        // A sequence the user set up: a step, a zero-filled width and a
        // prefix, which have no place in an interval; a negative start.
        c.SetType = stSeqNum;
        c.NumFrom = -2;
        c.Marume = 2.5;
        c.StrFull = true;
        c.FlgPrefix = true;
        c.StrPrefix = QStringLiteral("X");
        const QString years = QString::fromLatin1(t.seq[0]).endsWith(QLatin1String("-0")) ? "-0" : " 0:0:0";
        EXPECT_EQ(ColumnValue(c, 0, 1, false), qzo::db::Value(QStringLiteral("-2") + years));
        EXPECT_EQ(ColumnValue(c, 3, 1, false), qzo::db::Value(QStringLiteral("5") + years));
        c.SetType = stRandNum;
        c.NumFrom = 10;
        c.NumTo = 20;
        qzo::platform::RandomOverride seed(3);
        for (int i = 0; i < 20; ++i) {
            const QString text = ColumnValue(c, i, 0, false).toString();
            const int n = text.section(QRegularExpression("[- ]"), 0, 0).toInt();
            EXPECT_TRUE(text == QString::number(n) + years && n >= 10 && n <= 20) << qPrintable(text);
        }
    }
}

}  // namespace
