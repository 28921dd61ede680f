// A column of the trigger's table that keeps a time zone takes a value typed
// with its zone: the value goes as TO_TIMESTAMP_TZ, the moment typed, instead
// of being refused as no date. Without a zone it goes as before, in the
// session's zone; a zone typed for a column without one is still refused.

#include "plsql/exec_trigger_sql.h"

#include <gtest/gtest.h>

using namespace qzo::plsql;

namespace {

TEST(TriggerZoneValues, AZoneTypedForAZonedColumnIsKept) {
    struct Case {
        const char* type;
        const char* value;
        const char* text;  // empty: refused as no date
    };
    // clang-format off
    const Case cases[] = {
        {"TIMESTAMP(6) WITH TIME ZONE", "2024/01/02 03:04:05 +09:00",
         "TO_TIMESTAMP_TZ('2024-01-02 03:04:05.000000000 +09:00', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')"},
        {"TIMESTAMP(3) WITH LOCAL TIME ZONE", "2024/01/02 03:04:05.25 -05:30",
         "TO_TIMESTAMP_TZ('2024-01-02 03:04:05.250000000 -05:30', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')"},
        {"TIMESTAMP(6) WITH TIME ZONE", "2024/01/02 03:04:05",
         "TO_TIMESTAMP('2024-01-02 03:04:05.000000000', 'YYYY-MM-DD HH24:MI:SS.FF9')"},
        {"TIMESTAMP(6)", "2024/01/02 03:04:05 +09:00", ""},
        {"DATE", "2024/01/02 03:04:05 +09:00", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        const QString type = QString::fromLatin1(c.type);
        const QString value = QString::fromLatin1(c.value);
        const auto problem = ValidateValues({{"A", type, value}});
        if (*c.text == 0) {
            ASSERT_TRUE(problem) << c.type << " " << c.value;
            EXPECT_EQ(problem->message, QStringLiteral("日付型を入力して下さい。"));
            continue;
        }
        EXPECT_FALSE(problem) << c.type << " " << c.value;
        EXPECT_EQ(GetValueText(type, value).toStdString(), c.text) << c.type << " " << c.value;
    }
}

}  // namespace
