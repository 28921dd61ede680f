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

// The generator's steps are part of what a seeded test-data run produces, so the
// exact sequence is pinned: seed := seed * 134775813 + 1, draws from the new seed.
TEST(Clock, GeneratorIsTheLinearCongruentialSequence) {
    {
        RandomOverride r(1);
        QList<int> draws;
        for (int i = 0; i < 5; ++i)
            draws << random(100);
        EXPECT_EQ(draws, (QList<int>{3, 86, 20, 27, 67}));
        EXPECT_DOUBLE_EQ(randomDouble(), 0.31869127112440765);
        EXPECT_EQ(random64(1000000000000000LL), 161795465362313LL);
    }
    {
        RandomOverride r(1);
        EXPECT_EQ(random(0), 0);  // still one step: the next draw is the second value
        EXPECT_EQ(random(7), 6);
        EXPECT_EQ(random(-5), 0);
        EXPECT_EQ(random64(0), 0);
    }
}

TEST(Clock, OverrideEndsWhereTheGeneratorWas) {
    QList<int> interrupted, straight;
    {
        RandomOverride outer(7);
        interrupted << random(1000);
        {
            RandomOverride inner(99);
            random(1000);
        }
        interrupted << random(1000);
    }
    {
        RandomOverride outer(7);
        straight << random(1000) << random(1000);
    }
    EXPECT_EQ(interrupted, straight);
}
