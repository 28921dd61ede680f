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
