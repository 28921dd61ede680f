#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace qzo::platform;

TEST(Clock, OverrideFixesNowUntilItEnds) {
    const QDateTime fixed(QDate(2024, 2, 29), QTime(23, 59, 59));
    {
        ClockOverride clock(fixed);
        EXPECT_EQ(now(), fixed);
        clock.advanceMSecs(1000);
        EXPECT_EQ(now(), QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)));
    }
    EXPECT_LE(qAbs(now().secsTo(QDateTime::currentDateTime())), 1);
}

TEST(Clock, SeededRandomRepeatsAndStaysInRange) {
    QList<int> first, second;
    {
        RandomOverride r(42);
        for (int i = 0; i < 50; ++i)
            first << random(10);
    }
    {
        RandomOverride r(42);
        for (int i = 0; i < 50; ++i)
            second << random(10);
        const double d = randomDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
    EXPECT_EQ(first, second);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    EXPECT_GT(QSet<int>(first.begin(), first.end()).size(), 3);
    EXPECT_EQ(random(0), 0);
}
