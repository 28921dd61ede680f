#include "app/scramble.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

TEST(Scramble, LengthIsTwicePaddedLengthPlusFour) {
    EXPECT_EQ(ScrambleText("password").size(), 132);
    EXPECT_EQ(ScrambleText(QByteArray(70, 'x')).size(), 144);
    EXPECT_EQ(ScrambleText(QByteArray(64, 'x')).size(), 132);
    EXPECT_TRUE(ScrambleText(QByteArray()).isEmpty());
}

TEST(Scramble, UsesOnlyTheAlphabet) {
    const QByteArray alphabet = ScrambleAlphabet();
    ASSERT_EQ(alphabet.size(), 16);
    EXPECT_EQ(QSet<char>(alphabet.begin(), alphabet.end()).size(), 16);
    for (char c : ScrambleText("tiger"))
        EXPECT_TRUE(alphabet.contains(c)) << c;
}

TEST(Scramble, TwoScramblingsDifferAndBothUnscramble) {
    // The key and fillers are random: one repeat in a handful of tries is possible,
    // every try being equal is not.
    QSet<QByteArray> seen;
    for (int i = 0; i < 8; ++i) {
        const QByteArray s = ScrambleText("scott/tiger");
        EXPECT_EQ(UnscrambleText(s), QByteArray("scott/tiger"));
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(Scramble, RoundTripOfEveryByteAndOfLongTexts) {
    QByteArray all;
    for (int b = 33; b < 256; ++b)
        all.append(char(b));
    for (int key = 1; key <= 16; ++key)
        EXPECT_EQ(UnscrambleText(ScrambleTextWithKey(all, key, {key, 17 - key, 1})), all) << key;
    const QByteArray inner = QByteArray("a") + QByteArray(3, '\0') + QByteArray(" \t b");
    EXPECT_EQ(UnscrambleText(ScrambleText(inner)), inner);
}

TEST(Scramble, LeadingAndTrailingBlanksAreLost) {
    EXPECT_EQ(UnscrambleText(ScrambleText("  pass word \t")), QByteArray("pass word"));
}

TEST(Scramble, KnownVectorWithFixedKeyAndFillers) {
    // Worked out by hand from the layout: key 5, fillers z (after the key), 3 (front), n (end).
    const QByteArray expected =
        "3m3Rk8XzQn2HpW6tVm3Rk8XzQn2HpW6tVm3Rk8XzQn2HpW6tVm3Rk8XzQn2Hzn2HWkz6Qn2pWpH2nQzX8kR3mVt6WpH2"
        "nQzX8kR3mVt6WpH2nQzX8kR3mVt6WpH2nQzX8kRn";
    EXPECT_EQ(ScrambleTextWithKey("Tiger", 5, {2, 7, 16}), expected);
    EXPECT_EQ(UnscrambleText(expected), QByteArray("Tiger"));
}

TEST(Scramble, HandMadeShortTextDecodesToItsBytes) {
    // 8 characters hold two bytes: key X (3); high halves V, t; low halves 8, Q.
    EXPECT_EQ(UnscrambleText("ntVXz8Qk"), QByteArray("OK"));
}

TEST(Scramble, DamagedOrShortTextsGiveEmpty) {
    QByteArray damaged = ScrambleText("secret");
    damaged[40] = '#';
    const struct {
        QByteArray text;
        const char* why;
    } cases[] = {
        {QByteArray(), "empty"},
        {"QzX8k", "five characters hold no byte"},
        {damaged, "a character outside the alphabet"},
        {"nt#Xz8Qk", "a high half outside the alphabet"},
        {"ntV#z8Qk", "a key outside the alphabet"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(UnscrambleText(c.text).isEmpty()) << c.why;
    // The fillers are never read.
    EXPECT_EQ(UnscrambleText("#tVX#8Q#"), QByteArray("OK"));
}

TEST(Scramble, PasswordsGoThroughCP932) {
    const QString password = QStringLiteral("パスワード①");
    const QString stored = ScramblePassword(password);
    EXPECT_EQ(stored.size(), 132);
    EXPECT_EQ(UnscramblePassword(stored), password);
    // "パ" is two bytes in CP932: 0x83 0x70.
    EXPECT_EQ(UnscrambleText(stored.toLatin1()).left(2), QByteArray("\x83\x70"));
    // A password CP932 cannot hold whole still comes back whole: a saved password
    // that no longer logs on would be lost without a word.
    for (const QString& other : {QStringLiteral("a\U0001F600b"), QStringLiteral("Pässw0rd;日本"),
                                 QStringLiteral("〜～"), QStringLiteral(" ü ")}) {
        EXPECT_EQ(UnscramblePassword(ScramblePassword(other)), other.trimmed()) << other.toStdString();
        EXPECT_TRUE(LooksScrambled(ScramblePassword(other))) << other.toStdString();
    }
    EXPECT_TRUE(UnscramblePassword(QStringLiteral("パスワード")).isEmpty());
}

TEST(Scramble, LooksScrambledTellsPlainTextApart) {
    EXPECT_TRUE(LooksScrambled(ScramblePassword(QStringLiteral("x"))));
    EXPECT_FALSE(LooksScrambled(QStringLiteral("tiger")));
    EXPECT_FALSE(LooksScrambled(QString(132, QLatin1Char('#'))));
    EXPECT_FALSE(LooksScrambled(QString(133, QLatin1Char('Q'))));
}

}  // namespace
