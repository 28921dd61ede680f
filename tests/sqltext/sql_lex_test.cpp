// The shared character and keyword tests of the SQL text services.
#include "sqltext/sql_lex.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

TEST(KeywordShapes, PassesEveryKeywordInAnyCaseAndRefusesOtherShapes) {
    constexpr sqllex::KeywordShapes shapes{u"SELECT", u"ON", u"INTERSECT"};
    struct Case {
        const char16_t* word;
        bool mayBe;
    };
    const Case cases[] = {
        {u"SELECT", true},      {u"select", true},
        {u"Salary", true},  // (the shape of SELECT)
        {u"on", true},          {u"Or", true},
        {u"intersect", true},   {u"SELECTS", false},
        {u"ELECT", false},      {u"in", false},
        {u"o", false},          {u"", false},
        {u"_elect", false},     {u"1n", false},
        {u"@n", false},         {u"[n", false},
        {u"\u00e9lect", false}, {u"SELECTSELECTSELECTSELECT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shapes.MayBeOne(QStringView(c.word)), c.mayBe) << QString::fromUtf16(c.word).toStdString();
}

TEST(NameChars, AsciiNameCharactersAndLettersBeyondAscii) {
    for (char16_t c : {u'a', u'Z', u'0', u'9', u'_', u'$', u'#'})
        EXPECT_TRUE(sqllex::IsNameChar(QChar(c)) && sqllex::IsWordChar(QChar(c))) << int(c);
    for (char16_t c : {u' ', u'.', u'(', u'\'', u'"', u'-', u'@', u'\x7f', u'\0'})
        EXPECT_FALSE(sqllex::IsNameChar(QChar(c)) || sqllex::IsWordChar(QChar(c))) << int(c);
    // a letter or digit beyond ASCII continues a word, but is no keyword character
    for (char16_t c : {u'\u00e9', u'\u65e5', u'\uff11'})
        EXPECT_TRUE(!sqllex::IsNameChar(QChar(c)) && sqllex::IsWordChar(QChar(c))) << int(c);
    EXPECT_FALSE(sqllex::IsWordChar(QChar(u'\u3001')));  // (a punctuation mark)
}

// A q'..' literal may be delimited by any character but a blank, also one
// outside the basic plane (two UTF-16 units): its end is that character and the
// quote, and a ";" inside it ends nothing.
TEST(AlternativeQuoting, DelimiterOfTwoUnitsEndsTheLiteral) {
    const QString text =
        QString::fromUtf16(u"select q'\U0001F600;'\U0001F600' x, q'\U00020BB7a\U00020BB7' y;");
    const qsizetype open = text.indexOf(u'\'');
    ASSERT_TRUE(sqllex::IsQQuoteStart(text, open));
    EXPECT_EQ(sqllex::QQuoteEnd(text, open), text.indexOf(QStringLiteral("' x")));
    const qsizetype second = text.indexOf(QStringLiteral("q'"), open + 1) + 1;
    EXPECT_EQ(sqllex::QQuoteEnd(text, second), text.indexOf(QStringLiteral("' y")));
    EXPECT_FALSE(sqllex::IsCodeAt(text, text.indexOf(u';')));
    EXPECT_FALSE(sqllex::IsCodeAt(text, text.indexOf(QStringLiteral("' x"))));
    EXPECT_TRUE(sqllex::IsCodeAt(text, text.indexOf(QStringLiteral(" x"))));
    EXPECT_TRUE(sqllex::IsCodeAt(text, text.size() - 1));
    // an end the text never reaches
    const QString open2 = QString::fromUtf16(u"q'\U0001F600a\U0001F600");
    EXPECT_EQ(sqllex::QQuoteEnd(open2, 1), -1);
}
