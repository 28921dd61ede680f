// The binary floating-point types take the number rules as NUMBER and FLOAT
// do: a NOT NULL BINARY_DOUBLE given random letters by default (and offered no
// random number) failed every row of a run with an invalid number.

#include "tools/testdata/data_gen_rules.h"
#include "tools/testdata/data_gen_sql.h"
#include "tools/testdata/value_gen.h"

#include "testdata_column.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

TEST(TestDataColumnTypes, BinaryFloatingPointColumnsTakeNumbers) {
    for (const char* type : {"BINARY_FLOAT", "BINARY_DOUBLE"}) {
        SCOPED_TRACE(type);
        TDataGenRules rules;
        TColParams key = TestColumn(QStringLiteral("K"), QString::fromLatin1(type), 0);
        key.NotNull = true;
        TColParams value = TestColumn(QStringLiteral("V"), QString::fromLatin1(type), 0);
        value.NotNull = true;
        rules.ColParams = {key, value};
        rules.FPrimary = QStringList{"K"};
        SetDefaultRules(rules);
        EXPECT_EQ(rules.ColParams[0].SetType, stSeqNum);
        EXPECT_FALSE(rules.ColParams[0].StrFull) << "a number is not zero-filled";
        EXPECT_EQ(rules.ColParams[1].SetType, stRandNum);

        EXPECT_EQ(OfferedSetTypes(value, TGenerateMode::Normal, false, false),
                  (QList<TSetType>{stSeqNum, stVar, stRandNum, stIn, stTemplate, stLink}));

        // The value is a number's text, whatever the draws.
        qzo::platform::RandomOverride seed(11);
        for (int i = 0; i < 20; ++i) {
            bool ok = false;
            const QString text = RandNumValue(rules.ColParams[1]);
            text.toDouble(&ok);
            EXPECT_TRUE(ok) << qPrintable(text);
        }
    }
}
