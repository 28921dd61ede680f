#include "sqltext/reserved_words.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

TEST(ReservedWords, BuiltInListHasItsFixedSizeOrderAndNoRepeats) {
    const QStringList& words = BuiltInReservedWords();
    ASSERT_EQ(words.size(), 970);
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 970);
    EXPECT_EQ(words.first(), QStringLiteral("ABS"));
    EXPECT_EQ(words.last(), QStringLiteral("ZONE"));
    EXPECT_LT(words.indexOf(QStringLiteral("URL")), words.indexOf(QStringLiteral("UPPER")));
    for (const QString& w : words)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9_$]+$")).match(w).hasMatch())
            << w.toStdString();
}

TEST(ReservedWords, LoadAppendsWithoutClearing) {
    QStringList list{QStringLiteral("MINE")};
    LoadReservedWords(list);
    LoadReservedWords(list);
    EXPECT_EQ(list.size(), 1 + 2 * 970);
    EXPECT_EQ(list.first(), QStringLiteral("MINE"));
    EXPECT_EQ(list.count(QStringLiteral("SELECT")), 2);
}
