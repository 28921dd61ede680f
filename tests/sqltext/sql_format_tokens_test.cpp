// What the formatter may change is blanks, line breaks and (as the options
// say) the case of keywords and names; what the user typed is otherwise kept,
// token for token: every literal, quoted name and comment byte for byte, no
// operator split, no word joined to the next or cut in two. Checked on a table
// of inputs that real scripts hold and on texts put together from their pieces.
#include "sqltext/sql_formatter.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace qzo::sqltext;

namespace {

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == u'_' || c == u'$' || c == u'#' ||
           c == u'.' || c == u'%' || c == u'@';
}

// The operators that a blank inside would change (the server reads "< =" as
// "<=", and so on for every comparison).
const char16_t* const kOperators[] = {u":=", u"=>", u"**", u"..", u"<<", u">>", u"||"};

struct Token {
    enum Kind { Word, Text, Sign } kind;  // Text: a literal, quoted name or comment
    QString text;
};

// The tokens of a text read as the server reads it. A line comment ends at
// its line break and loses the blanks before it; an unterminated literal,
// name or comment runs to the end.
std::vector<Token> Tokens(const QString& t) {
    std::vector<Token> r;
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto quoteAt = [&](qsizetype p) { return p < n && t[p] == u'\''; };
    // the length of a literal prefix (N, Q, NQ in any case) that starts a word at p
    auto PrefixAt = [&](qsizetype p) -> qsizetype {
        if (p > 0 &&
            (t[p - 1].isLetterOrNumber() || t[p - 1] == u'_' || t[p - 1] == u'$' || t[p - 1] == u'#'))
            return 0;
        const QChar up = t[p].toUpper();
        if ((up == u'N' || up == u'Q') && quoteAt(p + 1))
            return 1;
        if (up == u'N' && p + 1 < n && t[p + 1].toUpper() == u'Q' && quoteAt(p + 2))
            return 2;
        return 0;
    };
    while (i < n) {
        const QChar c = t[i];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        const qsizetype prefix = PrefixAt(i);
        const qsizetype quote = i + prefix;
        if (c == u'\'' || prefix > 0) {
            qsizetype e = quote + 1;
            if (prefix > 0 && t[quote - 1].toUpper() == u'Q' && e < n) {
                const QChar open = t[e];
                const QChar close = open == u'['   ? u']'
                                    : open == u'{' ? u'}'
                                    : open == u'(' ? u')'
                                    : open == u'<' ? u'>'
                                                   : open;
                e = t.indexOf(QString(close) + u'\'', e + 1);
                e = e < 0 ? n : e + 2;
            } else {
                while (e < n && !(t[e] == u'\'' && !(e + 1 < n && t[e + 1] == u'\'')))
                    e += t[e] == u'\'' ? 2 : 1;
                e = qMin(e + 1, n);
            }
            r.push_back({Token::Text, t.mid(i, prefix).toUpper() + t.mid(quote, e - quote)});
            i = e;
        } else if (c == u'"') {
            qsizetype e = t.indexOf(u'"', i + 1);
            e = e < 0 ? n : e + 1;
            r.push_back({Token::Text, t.mid(i, e - i)});
            i = e;
        } else if (t.mid(i, 2) == QStringLiteral("--")) {
            qsizetype e = i;
            while (e < n && t[e] != u'\r' && t[e] != u'\n')
                ++e;
            qsizetype b = e;
            while (b > i && (t[b - 1] == u' ' || t[b - 1] == u'\t'))
                --b;
            r.push_back({Token::Text, t.mid(i, b - i)});
            i = e;
        } else if (t.mid(i, 2) == QStringLiteral("/*")) {
            qsizetype e = t.indexOf(QStringLiteral("*/"), i + 2);
            e = e < 0 ? n : e + 2;
            r.push_back({Token::Text, t.mid(i, e - i)});
            i = e;
        } else if (IsWordChar(c) || ((c == u':' || c == u'&') && i + 1 < n && IsWordChar(t[i + 1]))) {
            qsizetype e = i + 1;
            while (e < n && IsWordChar(t[e]) && PrefixAt(e) == 0)
                ++e;
            r.push_back({Token::Word, t.mid(i, e - i)});
            i = e;
        } else {
            qsizetype len = 1;
            for (const char16_t* op : kOperators)
                if (t.mid(i, 2) == QStringView(op))
                    len = 2;
            r.push_back({Token::Sign, t.mid(i, len)});
            i += len;
        }
    }
    // An AND or OR followed by comments goes after them on purpose (the comment
    // stays with the condition before), and so does a run of them: read both
    // texts with every run of connectors and comments in that order.
    auto isConnector = [](const Token& x) {
        return x.kind == Token::Word && (x.text.toUpper() == u"AND" || x.text.toUpper() == u"OR");
    };
    auto isComment = [](const Token& x) {
        return x.kind == Token::Text && (x.text.startsWith(u"--") || x.text.startsWith(u"/*"));
    };
    for (size_t k = 0; k < r.size(); ++k) {
        if (!isConnector(r[k]))
            continue;
        size_t e = k;
        while (e < r.size() && (isConnector(r[e]) || isComment(r[e])))
            ++e;
        std::stable_partition(r.begin() + qsizetype(k), r.begin() + qsizetype(e), isComment);
        k = e;
    }
    return r;
}

// Empty when the texts hold the same tokens (words compared in any case unless
// exactCase), else the tokens around the first difference.
std::string TokenDifference(const QString& in, const QString& out, bool exactCase) {
    const std::vector<Token> a = Tokens(in), b = Tokens(out);
    size_t k = 0;
    auto same = [&](const Token& x, const Token& y) {
        if (x.kind != y.kind)
            return false;
        if (x.kind == Token::Word && !exactCase)
            return x.text.toUpper() == y.text.toUpper();
        return x.text == y.text;
    };
    while (k < a.size() && k < b.size() && same(a[k], b[k]))
        ++k;
    if (k == a.size() && k == b.size())
        return {};
    auto around = [&](const std::vector<Token>& v) {
        QStringList l;
        for (size_t j = k >= 2 ? k - 2 : 0; j < v.size() && j < k + 3; ++j)
            l << v[j].text;
        return l.join(u'|').toStdString();
    };
    return "token " + std::to_string(k) + ": typed " + around(a) + "  formatted " + around(b);
}

// Option sets that lay the text out differently; the last two keep the case.
std::vector<SqlFormatOptions> OptionSets() {
    std::vector<SqlFormatOptions> r(6);
    r[1].CommaPos = 1;
    r[1].AndPos = 1;
    r[1].ReserveTrans = 1;
    r[1].ItemTrans = 1;
    r[2].ItemReturn = 1;
    r[2].ReservePos = 1;
    r[3].Indent = 2;
    r[3].ReserveTrans = 1;
    r[4].ReserveTrans = 2;
    r[4].ItemTrans = 2;
    r[5] = r[4];
    r[5].CommaPos = 1;
    r[5].ItemReturn = 1;
    return r;
}

bool KeepsCase(const SqlFormatOptions& o) {
    return o.ReserveTrans == 2 && o.ItemTrans == 2;
}

struct TokenCase {
    const char* name;
    QString input;
    QStringList verbatim = {};  // lines that come out exactly as typed whatever the case options
};

void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << c.name;
}

QString U(const char* s) {
    return QString::fromUtf8(s);
}

class FormatterKeepsTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FormatterKeepsTokens, InEveryLayout) {
    const TokenCase& c = GetParam();
    for (const SqlFormatOptions& o : OptionSets()) {
        const QString once = FormatSQLText(c.input, o);
        EXPECT_EQ(TokenDifference(c.input, once, KeepsCase(o)), "") << once.toStdString();
        for (const QString& line : c.verbatim)
            EXPECT_TRUE(once.contains(line)) << line.toStdString() << " lost in\n" << once.toStdString();
        EXPECT_EQ(FormatSQLText(once, o).toStdString(), once.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrickyInputs, FormatterKeepsTokens,
    ::testing::Values(
        TokenCase{"literalsThatLookLikeCode",
                  U("select 'it''s -- no comment', 'a /* b */ c', 'x;y', 'select 1 from dual' from t "
                    "where a = 'where' and b = ''''")},
        TokenCase{"quotedNames", U("select \"Mixed Col\", x.\"a b\", \"SELECT\", \"--x\" from \"My Table\" x "
                                   "where \"x y\".\"z\" = 1 order by \"Mixed Col\"")},
        TokenCase{"alternativeQuoting",
                  U("select q'[it's]', Q'{a}b}', q'(x)y)', q'<-->', q'!a'b!', nq'[ünï]', "
                    "q'# /* #' from dual where x = q'[--]' and y = q'['']'")},
        TokenCase{"nationalLiterals", U("select n'abc', N'ä''ö', n'--', x.n from t x where x.n = N'y'")},
        TokenCase{"hints", U("select /*+ index(e emp_i1) parallel(4) */ e.a from emp e;\n"
                             "update --+ no_merge\n t set a = 1;\n"
                             "insert /*+ append */ into t select * from s;")},
        TokenCase{"lineCommentEndsTheText", U("select a from t -- last")},
        TokenCase{"lineCommentEndsTheTextAfterACondition", U("select a from t where a = 1 and b = 2 -- why")},
        TokenCase{"blockCommentEndsTheText", U("begin null; end; /* done */")},
        TokenCase{"japaneseNames",
                  U("select 社員.氏名, 給与＋手当 合計 from 社員 where 社員.部門=営業 and 年齢>=３０ "
                    "order by 氏名;\nbegin\n  変数 := 'テスト';\nend;")},
        TokenCase{"sqlPlusLinesAndSlashes",
                  U("set serveroutput on size 100000\nprompt Step 1 -- /* not a comment\n"
                    "select 1 from dual\n/\n@@child.sql\nbegin\n  null;\nend;\n/\nspool off\n"
                    "define x = 'A b'\nexit"),
                  {U("set serveroutput on size 100000"), U("prompt Step 1 -- /* not a comment"),
                   U("@@child.sql"), U("spool off"), U("define x = 'A b'"), U("exit")}},
        TokenCase{"labelsAndLoops",
                  U("begin\n  <<outer>>\n  for r in (select a, b from t where c = 1) loop\n"
                    "    <<inner>>\n    for i in 1 .. r.a loop\n      exit outer when i > 2;\n"
                    "      continue inner;\n    end loop inner;\n  end loop outer;\nend;\n/")},
        TokenCase{"cursorForLoop",
                  U("declare\n  cursor c(p number) is select a from t where b = p for update of a;\n"
                    "begin\n  for r in c(1) loop\n    update t set a = r.a + 1 where current of c;\n"
                    "  end loop;\nend;\n/")},
        TokenCase{"caseExpressionsAndStatements",
                  U("select case when a = 1 then 'x' when a is null then null else 'y' end c, "
                    "case b when 1 then 2 end d from t;\nbegin\n  case x\n    when 1 then y := 2;\n"
                    "    else y := case when z > 0 then 1 else 0 end;\n  end case;\nend;\n/")},
        TokenCase{"withFunction",
                  U("with function f(p number) return number is\nbegin\n  return p * 2;\nend;\n"
                    "v as (select f(a) b from t)\nselect b from v where b > 1\n/")},
        TokenCase{"matchRecognize",
                  U("select * from ticker match_recognize (partition by sym order by ts "
                    "measures first(a.ts) as s, last(b.ts) as e one row per match "
                    "after match skip to last b pattern (^a b+ c* {- d -} e{2,3}? | f$) "
                    "define b as b.price < prev(b.price), c as c.price > prev(c.price)) mr")},
        TokenCase{"jsonDotNotation",
                  U("select j.doc.name, j.doc.items[0].qty, j.doc.a.b.c, json_value(j.doc, '$.a[*]') "
                    "from jt j where j.doc.qty > 1 and j.doc.tags[1] = 'x'")},
        TokenCase{"crlfFile", U("select a,\r\n  'line1\r\nline2' b -- c\r\n  from t\r\n where x = 1\r\n"
                                "   and y = \"p\r\nq\";\r\nbegin\r\n  null; /* a\r\nb */\r\nend;\r\n/\r\n")},
        TokenCase{"tabs", U("select\ta,\t'x\ty'\tfrom\tt\twhere\ta\t=\t1\t--\tc\t\nand\tb = \"\t\";")},
        TokenCase{"keywordPairsTheLayoutWrites",
                  U("Insert Into t (a) select a from s Group By a Order by a;\ninsert into u values (1)")},
        // (not valid SQL, but what is typed stays two literals)
        TokenCase{"literalsSideBySide",
                  U("select a from t where b = 'p' 'q' and c = 'x'\n'y' and d = 'it''s' \"n\";\n"
                    "update t set a = 'p' 'q', b = 'x' \"y\" where c = 1")},
        TokenCase{"unterminatedLiteral", U("select a from t where b = 'open\nand c = 1")},
        TokenCase{"unterminatedQuotedName", U("select \"open from t")},
        TokenCase{"unterminatedAlternativeQuoting", U("select q'[open from t where a = 1")},
        TokenCase{"operatorsStayWhole",
                  U("begin\n  x := a**2 || b;\n  f(p => 1, q=>2);\n  if a<=b and c>=d and e<>f and g!=h "
                    "and i^=j and k~=l then null; end if;\n  for i in 1..3 loop null; end loop;\nend;\n/")},
        TokenCase{"numbersAndBinds",
                  U("select 1.5e-3, .5, 3., 2d, 1f, -1 from t where a = :b1 and c = :new.x and d = &sv "
                    "and e = &&sv2.")},
        TokenCase{"dbLinksAndAttributes",
                  U("declare\n  v emp.sal%type;\n  r emp%rowtype;\nbegin\n  select sal into v from "
                    "emp@remote where rownum = 1;\n  if sql%notfound then null; end if;\nend;\n/")}));

// A q'..' literal delimited by a character of two UTF-16 units ends there, and
// the statement after it is laid out.
TEST(FormatterKeepsTokensBeyondTheBasicPlane, AlternativeQuotingEndsAtItsDelimiter) {
    const QString in = QString::fromUtf16(u"select q'\U0001F600it's\U0001F600' x from t where a = 1");
    EXPECT_EQ(FormatSQLText(in, {}).toStdString(),
              QString::fromUtf16(u"SELECT Q'\U0001F600it's\U0001F600' X\r\n  FROM T\r\n WHERE A = 1")
                  .toStdString());
}

// Pieces of real scripts, put together at random: whatever stands next to
// what, the tokens come out as typed.
TEST(FormatterKeepsTokensRandom, PiecesPutTogether) {
    const char* const pieces[] = {"select",
                                  "from",
                                  "where",
                                  "and",
                                  "or",
                                  "begin",
                                  "end",
                                  "end if",
                                  "loop",
                                  "case",
                                  "when",
                                  "then",
                                  "else",
                                  "insert into t (a, b) values (1, 2)",
                                  "update t set a = 1",
                                  "delete from t",
                                  "group by a",
                                  "order by 1",
                                  "union",
                                  "join u on t.a = u.a",
                                  "a1",
                                  "t.b",
                                  "1.5",
                                  ",",
                                  ";",
                                  "(",
                                  ")",
                                  "=",
                                  ":=",
                                  "=>",
                                  "||",
                                  "<>",
                                  "'lit'",
                                  "'it''s'",
                                  "q'[x']'",
                                  "N'n'",
                                  "\"Q N\"",
                                  "-- c",
                                  "/* b */",
                                  "/*+ h */",
                                  "\n;\n<<lbl>>",
                                  "between 1 and 2",
                                  "x in (1, 'x')",
                                  "exists (select 1 from dual)",
                                  "for r in (select a from t) loop",
                                  "end loop;",
                                  "create or replace procedure p is",
                                  "declare",
                                  "exception when others then",
                                  "with function f return number is begin return 1; end;",
                                  "'two\nlines'",
                                  "q'{a\r\nb}'",
                                  "/* two\nlines */",
                                  "\"表\"",
                                  "left outer join",
                                  "having count(*) > 1",
                                  "x.doc.a[1].b",
                                  "a1 <= 2",
                                  "a1 >= 3",
                                  "a1 != 4",
                                  "a1 ^= 5",
                                  "..",
                                  ":new.x",
                                  "&sv.",
                                  "emp.sal%type",
                                  "表",
                                  "j.doc.x[0]",
                                  "\n/\n",
                                  "\nprompt hi\n",
                                  "\r\n",
                                  "\t",
                                  "\n",
                                  "- 1",
                                  "* 2",
                                  "/"};
    const char* const gaps[] = {" ", " ", "\n", "\r\n", "\t", ""};
    std::mt19937 rng(20261231);
    const std::vector<SqlFormatOptions> options = OptionSets();
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        QString in;
        const int count = 3 + int(rng() % 14);
        for (int k = 0; k < count; ++k) {
            in += QString::fromUtf8(pieces[rng() % std::size(pieces)]);
            in += QString::fromUtf8(gaps[rng() % std::size(gaps)]);
        }
        const SqlFormatOptions& o = options[size_t(round) % options.size()];
        const QString once = FormatSQLText(in, o);
        const std::string d = TokenDifference(in, once, KeepsCase(o));
        if (!d.empty() && ++failures <= 20)
            ADD_FAILURE() << d << "\ntyped:\n" << in.toStdString() << "\nformatted:\n" << once.toStdString();
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
