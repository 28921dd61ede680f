#include "app/options.h"
#include "app/text_services.h"
#include "platform/wait_cursor.h"

#include "app/utility_options.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
}  // namespace

TEST(TextServices, QuoteName_FollowsTheIdentifierRuleAndRefusesUnsafeInput) {
    struct Case {
        const char* in;
        bool useLower;
        const char* out;
    } cases[] = {
        // the rule
        {"EMP", false, "EMP"},
        {"emp", false, "\"emp\""},
        {"Emp", false, "\"Emp\""},
        {"MY-TAB", false, "\"MY-TAB\""},
        {"A B", false, "\"A B\""},
        {"X=1", false, "\"X=1\""},
        {"A@B", false, "\"A@B\""},
        {"F(X)", false, "\"F(X)\""},
        {"（X）", false, "\"（X）\""},
        {"EMP", true, "\"EMP\""},
        {" EMP", false, "\" EMP\""},
        {"EMP ", false, "\"EMP \""},
        {"\"EMP\"", false, "\"EMP\""},
        {"\"emp\"", true, "\"emp\""},
        {"ＥＭＰ", false, "ＥＭＰ"},
        {"ｅｍｐ", false, "\"ｅｍｐ\""},
        {"社員表", false, "社員表"},
        {"EMP_1$#", false, "EMP_1$#"},
        {"", false, ""},
        // a name already quoted stands as it is, blanks and special characters too
        {"\"A B\"", false, "\"A B\""},
        {"\"X=1\"", false, "\"X=1\""},
        {"\"MY TAB\"", true, "\"MY TAB\""},
        // words of the built-in reserved list are always quoted
        {"ROWNUM", false, "\"ROWNUM\""},
        {"USER", false, "\"USER\""},
        {"SYSDATE", false, "\"SYSDATE\""},
        {"LEVEL", false, "\"LEVEL\""},
        {"DATE", false, "\"DATE\""},
        {"SELECT", false, "\"SELECT\""},
        {"EMPNO", false, "EMPNO"},
        // not a valid unquoted identifier
        {"1ABC", false, "\"1ABC\""},
        {"_X", false, "\"_X\""},
        {"$X", false, "\"$X\""},
        {"EMP;DROP", false, "\"EMP;DROP\""},
        {"EMP--", false, "\"EMP--\""},
        {"EMP/*X*/", false, "\"EMP/*X*/\""},
        {"SCOTT.EMP", false, "\"SCOTT.EMP\""},
        {"EMP\n", false, "\"EMP\n\""},
        {"EMP'", false, "\"EMP'\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteName(u(c.in), c.useLower), u(c.out)) << c.in << (c.useLower ? " (lower on)" : "");
    // the option's default is off
    EXPECT_EQ(QuoteName(QStringLiteral("EMP")), QStringLiteral("EMP"));

    // Oracle names cannot hold a double quote: anything with one that is not exactly
    // one quoted identifier is refused, never doubled into two names
    for (const char* bad : {"EMP\"", "\"EMP\" OR 1=1", "\"EMP\";DROP", "\"A\".\"B\"", "\"EMP", "\"\"",
                            "\"A\"\"B\"", "\"EMP\"\n", "A\"B"}) {
        try {
            QuoteName(u(bad), false);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EInvalidName& e) {
            EXPECT_EQ(e.name(), u(bad));
            EXPECT_TRUE(e.message().contains(u("二重引用符"))) << e.message().toStdString();
        }
    }
}

// Every reserved word of SQL and of PL/SQL (which the server refuses as a bare
// name) is quoted; the quoted upper-case form names the same object.
TEST(TextServices, QuoteName_QuotesEveryReservedWordOfTheServer) {
    const QStringList words =
        QStringLiteral(
            "ACCESS ADD ALL ALTER AND ANY AS ASC AUDIT BETWEEN BY CHAR CHECK CLUSTER COLUMN COLUMN_VALUE "
            "COMMENT COMPRESS CONNECT CREATE CURRENT DATE DECIMAL DEFAULT DELETE DESC DISTINCT DROP ELSE "
            "EXCLUSIVE EXISTS FILE FLOAT FOR FROM GRANT GROUP HAVING IDENTIFIED IMMEDIATE IN INCREMENT "
            "INDEX INITIAL INSERT INTEGER INTERSECT INTO IS LEVEL LIKE LOCK LONG MAXEXTENTS MINUS MLSLABEL "
            "MODE MODIFY NESTED_TABLE_ID NOAUDIT NOCOMPRESS NOT NOWAIT NULL NUMBER OF OFFLINE ON ONLINE "
            "OPTION OR ORDER PCTFREE PRIOR PRIVILEGES PUBLIC RAW RENAME RESOURCE REVOKE ROW ROWID ROWNUM "
            "ROWS SELECT SESSION SET SHARE SIZE SMALLINT START SUCCESSFUL SYNONYM SYSDATE TABLE THEN TO "
            "TRIGGER UID UNION UNIQUE UPDATE USER VALIDATE VALUES VARCHAR VARCHAR2 VIEW WHENEVER WHERE WITH "
            // PL/SQL
            "AT BEGIN CASE CLUSTERS COLAUTH COLUMNS CRASH CURSOR DECLARE END EXCEPTION FETCH FUNCTION GOTO "
            "IF INDEXES OVERLAPS PROCEDURE SQL SUBTYPE TABAUTH TYPE VIEWS WHEN")
            .split(u' ');
    for (const QString& word : words)
        EXPECT_EQ(QuoteName(word, false), u'"' + word + u'"') << word.toStdString();
}

TEST(TextServices, GranteeNameWritesPublicAsTheKeywordAndQuotesEveryOtherName) {
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"PUBLIC", "PUBLIC"},      // the keyword, never the quoted identifier "PUBLIC"
        {"public", "\"public\""},  // a lower-case name is a user of its own
        {"HR", "HR"},
        {"App User", "\"App User\""},
        {"\"PUBLIC\"", "\"PUBLIC\""},  // already quoted: taken as the name it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(GranteeName(u(c.in)), u(c.out)) << c.in;
    EXPECT_THROW(GranteeName(u("A\"B")), EInvalidName);
}

TEST(TextServices, QuoteStrUnquoteNameAndQualifyName) {
    EXPECT_EQ(QuoteStr(QStringLiteral("it's")), QStringLiteral("'it''s'"));
    EXPECT_EQ(QuoteStr(QString()), QStringLiteral("''"));
    EXPECT_EQ(QuoteStr(QStringLiteral("''")), QStringLiteral("''''''"));

    EXPECT_EQ(UnquoteName(QStringLiteral("\"A\"\"B\"")), QStringLiteral("A\"B"));
    EXPECT_EQ(UnquoteName(QStringLiteral("\"abc\"xyz")), QStringLiteral("abc"));
    EXPECT_EQ(UnquoteName(QStringLiteral("\"abc")), QStringLiteral("abc"));
    EXPECT_EQ(UnquoteName(QStringLiteral("EMP")), QStringLiteral("EMP"));
    EXPECT_EQ(UnquoteName(QuoteName(QStringLiteral("\"x y\""), false)), QStringLiteral("x y"));

    struct Case {
        const char *owner, *name;
        int quote;
        const char* out;
    } cases[] = {
        {"SCOTT", "emp", 1, "SCOTT.\"emp\""},
        {"SCOTT", "emp", 0, "SCOTT.emp"},
        {"scott", "EMP", 1, "\"scott\".EMP"},
        {"", "EMP", 0, "EMP"},
        {"  ", "emp", 1, "\"emp\""},
        {"SCOTT", " ", 1, ""},
        {"", "", 1, ""},
        {"SCOTT", "", 0, ""},
        {"SCOTT", "\"My Tab\"", 1, "SCOTT.\"My Tab\""},
        {"SYS", "DUAL", 1, "\"SYS\".\"DUAL\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QualifyName(u(c.owner), u(c.name), c.quote), u(c.out)) << c.owner << "." << c.name;
    EXPECT_THROW(QualifyName(u("A\"B"), u("X Y"), 1), EInvalidName);
    EXPECT_THROW(QualifyName(u("SCOTT"), u("A\" B"), 1), EInvalidName);
}

TEST(TextServices, HanToZenAndZenToHanConvertTheWholeTable) {
    struct Case {
        const char *han, *zen;
    } cases[] = {
        {"ABC 123", "ＡＢＣ　１２３"},
        {"!\"#~\\", "！＂＃～＼"},
        {"ｱｲｳｴｵﾝ", "アイウエオン"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ガギグゲゴザジズゼゾダヂヅデド"},
        {"ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ", "バビブベボパピプペポ"},
        {"ｳﾞﾜﾞｦﾞ", "ヴヷヺ"},
        {"ｧｨｩｪｫｬｭｮｯｰ", "ァィゥェォャュョッー"},
        {"｡｢｣､･ｦ", "。「」、・ヲ"},
        {"ｺｰﾋｰ ｶｯﾌﾟ", "コーヒー　カップ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HanToZen(u(c.han)), u(c.zen)) << c.han;
        EXPECT_EQ(ZenToHan(u(c.zen)), u(c.han)) << c.zen;
    }
    // marks that do not combine stay marks
    EXPECT_EQ(HanToZen(u("ｱﾞﾏﾟﾞ")), u("ア゛マ゜゛"));
    // text without a counterpart passes unchanged
    for (const char* same : {"ひらがな漢字", "ヵヶヰヱ", "€"})
        EXPECT_EQ(ZenToHan(u(same)), u(same)) << same;
    EXPECT_EQ(HanToZen(u("ひらがな漢字")), u("ひらがな漢字"));
    // typographic quotes narrow, one way only
    EXPECT_EQ(ZenToHan(u("‘a’ “b”")), u("`a' \"b\""));
    EXPECT_EQ(HanToZen(u("'\"`")), u("＇＂｀"));

    // every half-width character survives the round trip ...
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        EXPECT_EQ(ZenToHan(HanToZen(QString(QChar(c)))), QString(QChar(c))) << int(c);
    for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) {
        const QString zen = HanToZen(QString(QChar(c)));
        EXPECT_EQ(zen.size(), 1) << int(c);
        EXPECT_NE(zen, QString(QChar(c))) << int(c);
        EXPECT_EQ(ZenToHan(zen), QString(QChar(c))) << int(c);
    }
    // ... and so does every full-width katakana that has a half-width form
    int converted = 0;
    for (char16_t c = 0x30A1; c <= 0x30FC; ++c) {
        const QString han = ZenToHan(QString(QChar(c)));
        if (han != QString(QChar(c))) {
            ++converted;
            EXPECT_EQ(HanToZen(han), QString(QChar(c))) << int(c);
        }
    }
    // 56 kana of the half-width block with ・, then 20 voiced, 5 semi-voiced and ヴ ヷ ヺ
    EXPECT_EQ(converted, 57 + 20 + 5 + 3);
}

TEST(TextServices, GetDisplayLengthCountsHalfAndFullWidth) {
    struct Case {
        const char* text;
        int length;
    } cases[] = {
        {"ABCｱｲｳ", 6}, {"あいう", 6}, {"\t", 2}, {"", 0},   {"漢A", 3},
        {" ~", 2},     {"\x7F", 2},   {"｡ﾟ", 2}, {"Ａ", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDisplayLength(u(c.text)), c.length) << c.text;
}

TEST(TextServices, SubstringsTrimmingListsAndHex) {
    EXPECT_EQ(CopyRange(QStringLiteral("abcdef"), 2, 4), QStringLiteral("bcd"));
    EXPECT_EQ(CopyRange(QStringLiteral("abcdef"), 4, 2), QString());
    EXPECT_EQ(CopyRange(QStringLiteral("abc"), 2, 10), QStringLiteral("bc"));

    EXPECT_EQ(TrimBlank(QStringLiteral("\r\n x \t")), QStringLiteral("x"));
    EXPECT_EQ(TrimBlank(QStringLiteral("x\v")), QStringLiteral("x\v"));

    EXPECT_TRUE(IsInStrArrayEx(QStringLiteral("ALTER TABLE"), {QStringLiteral("TABLE")}, false));
    EXPECT_FALSE(IsInStrArrayEx(QStringLiteral("ALTER TABLE"), {QStringLiteral("TABLE")}, true));
    EXPECT_FALSE(IsInStrArrayEx(QStringLiteral("ALTER"), {QString()}, false));
    EXPECT_FALSE(IsInStrArray(QStringLiteral("table"), {QStringLiteral("TABLE")}));

    EXPECT_EQ(StrToHexBytes(QStringLiteral("AB"), 3), QStringLiteral("410042"));
    EXPECT_EQ(StrToHexBytes(QStringLiteral("A"), 4), QStringLiteral("41000000"));
    EXPECT_EQ(StrToHexBytes(QStringLiteral("A"), -1), QStringLiteral("4100"));
    EXPECT_EQ(StrToHexBytes(u("あ"), -1), QStringLiteral("4230"));

    // "表" is 0x95 0x5C in CP932: its trail byte is not a backslash of its own
    const QByteArray text = StrToAnsiBuffer(u("表\\"));
    ASSERT_EQ(text, QByteArray("\x95\x5C\x5C"));
    EXPECT_EQ(AnsiPosFrom("\\", text, 1), 3);
    EXPECT_EQ(AnsiPosFrom("b", "abcb", 3), 4);
    EXPECT_EQ(AnsiPosFrom("b", "abcb", 5), 0);
    EXPECT_EQ(AnsiPosFrom("", "abc", 1), 0);
    EXPECT_EQ(AnsiPosFrom("x", "abc", 1), 0);
}

TEST(TextServices, SanitizeFileNameDropsPathCharactersAndGuardsReservedNames) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"a/b:c?.sql", "abc.sql"},
        {"a*b|c<d>e\"f\\g", "abcdefg"},
        {"NUL", "_NUL"},
        {"con.txt", "_con.txt"},
        {"COM1", "_COM1"},
        {"lpt9.log", "_lpt9.log"},
        {"CONSOLE", "CONSOLE"},
        {"COM10", "COM10"},
        {"..", "_.."},
        {".", "_."},
        {"../../etc/passwd", "....etcpasswd"},
        {"/", ""},
        {"a\tb\nc", "abc"},
        {"表.sql", "表.sql"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SanitizeFileName(u(c.in)), u(c.out)) << c.in;
}

TEST(TextServices, GetUniqueFileNameNumbersBeforeTheExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto touch = [&](const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(GetUniqueFileName(dir.filePath("a.sql")), dir.filePath("a.sql"));
    touch("a.sql");
    touch("a01.sql");
    EXPECT_EQ(GetUniqueFileName(dir.filePath("a.sql")), dir.filePath("a02.sql"));

    touch("data");
    EXPECT_EQ(GetUniqueFileName(dir.filePath("data")), dir.filePath("data01"));

    ASSERT_TRUE(QDir(dir.path()).mkdir("x.d"));
    touch("x.d/file");
    EXPECT_EQ(GetUniqueFileName(dir.filePath("x.d/file")), dir.filePath("x.d/file01"));

    // past 99 the count goes on instead of returning a name that exists
    touch("b.txt");
    for (int i = 1; i <= 100; ++i)
        touch(QStringLiteral("b%1.txt").arg(i, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(GetUniqueFileName(dir.filePath("b.txt")), dir.filePath("b101.txt"));
}

TEST(TextServices, DeleteEmptyLinesOnlyWhenAsked) {
    const QStringList lines{"a", "", "  ", "", "b", ""};
    QStringList kept = lines;
    DeleteEmptyLines(kept, true);
    EXPECT_EQ(kept, QStringList({"a", "  ", "b"}));
    QStringList same = lines;
    DeleteEmptyLines(same, false);
    EXPECT_EQ(same, lines);
}

TEST(TextServices, ValueConversionsFallBackToTheirDefault) {
    for (const char* yes : {"123", "-2147483648", "2147483647", " 5", "$FF", "0x1f", "+7"})
        EXPECT_TRUE(IsInteger(u(yes))) << yes;
    for (const char* no : {"2147483648", "-2147483649", "12a", "", "1.5", "5 ", "abc"})
        EXPECT_FALSE(IsInteger(u(no))) << no;

    EXPECT_EQ(VarToFloatDef(QVariant(), 9.5), 9.5);
    EXPECT_EQ(VarToFloatDef(QStringLiteral("abc"), 9.5), 9.5);
    EXPECT_EQ(VarToFloatDef(QStringLiteral("1.25"), 0), 1.25);
    EXPECT_EQ(VarToIntDef(QVariant(), 3), 3);
    EXPECT_EQ(VarToIntDef(QStringLiteral("x"), 3), 3);
    EXPECT_EQ(VarToIntDef(QVariant(2.6), 0), 3);
    EXPECT_EQ(VarToIntDef(QVariant(1e20), 4), 4);
    const QDateTime def(QDate(2000, 1, 1), QTime(0, 0));
    EXPECT_EQ(VarToDateTimeDef(QVariant(), def), def);
    EXPECT_EQ(VarToDateTimeDef(QStringLiteral("not a date"), def), def);
    EXPECT_EQ(VarToDateTimeDef(QStringLiteral("2024/01/02 03:04:05"), def),
              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(VarToDateTimeDef(QVariant(2.5), def), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));

    struct Case {
        const char *in, *out;
    } cases[] = {
        {"1234567", "1,234,567"},
        {"-1234.50", "-1,234.5"},
        {"0.25", "0.25"},
        {"1000.000", "1,000"},
        {"123", "123"},
        {"-0.0", "0"},
        {"007", "7"},
        {".5", "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatBcdGrouped(u(c.in)), u(c.out)) << c.in;
    EXPECT_EQ(FormatDecimalText(QStringLiteral("12345.6")), QStringLiteral("12,345.6"));
    EXPECT_EQ(FormatDecimalText(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(FormatDecimalText(QStringLiteral("1-2")), QStringLiteral("1-2"));
}

namespace {
class KeyCounter : public QWidget {
public:
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape)
            ++escapes;
    }
};
}  // namespace

namespace {
// Asks as a long loop does, once per row, for at most `ms` milliseconds.
bool escapeWithin(int ms) {
    QElapsedTimer t;
    t.start();
    while (!t.hasExpired(ms))
        if (IsEscapePressed())
            return true;
    return false;
}
}  // namespace

TEST(TextServices, IsEscapePressed_SeesAPendingEscWithoutTakingItFromTheWindow) {
    KeyCounter w;
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus();

    qzo::platform::WaitCursor loop;  // a long loop begins
    EXPECT_FALSE(IsEscapePressed());
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(escapeWithin(1000));
    EXPECT_EQ(w.escapes, 1);          // the window still got the key
    EXPECT_FALSE(escapeWithin(120));  // reported once

    QCoreApplication::postEvent(
        &w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    EXPECT_FALSE(escapeWithin(120));

    w.hide();
    QApplication::setActiveWindow(nullptr);
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(escapeWithin(120));  // no active window
}

TEST(TextServices, ApplyControlOptionsByControlClass) {
    const TqzOption saved = G_Option;
    G_Option.DataFontName = QStringLiteral("Noto Sans Mono CJK JP");
    G_Option.DataFontSize = 11;
    RegisterControlOptionsApplier([](QWidget* w) {
        if (w->objectName() != QLatin1String("ownGrid"))
            return false;
        w->setProperty("ownOptions", true);
        return true;
    });

    QPlainTextEdit memo;
    ApplyControlOptions(&memo);
    EXPECT_EQ(memo.font(), UtilityEditorFont());

    QTableWidget grid;
    ApplyControlOptions(&grid);
    EXPECT_EQ(grid.font().family(), UtilityDataFontName());
    EXPECT_EQ(grid.font().pointSize(), UtilityDataFontSize());
    EXPECT_TRUE(grid.font().fixedPitch());

    QTableWidget own;
    own.setObjectName(QStringLiteral("ownGrid"));
    const QFont before = own.font();
    ApplyControlOptions(&own);
    EXPECT_TRUE(own.property("ownOptions").toBool());
    EXPECT_EQ(own.font(), before);  // the registered applier took it over

    QLineEdit edit;
    const QFont editFont = edit.font();
    ApplyControlOptions(&edit);
    EXPECT_EQ(edit.font(), editFont);
    ApplyControlOptions(nullptr);
    G_Option = saved;
}

TEST(TextServices, WindowsFontNamesMakeInstalledFacesOfTheSameKind) {
    struct Case {
        const char* name;
        const char* face;
    } cases[] = {
        {"ＭＳ ゴシック", "Noto Sans Mono CJK JP"},
        {"MS Gothic", "Noto Sans Mono CJK JP"},
        {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"},
        {"メイリオ", "Noto Sans CJK JP"},
        {"Meiryo", "Noto Sans CJK JP"},
        {"ＭＳ 明朝", "Noto Serif CJK JP"},
        {"ＭＳ Ｐ明朝", "Noto Serif CJK JP"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"No Such Font", "No Such Font"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapFontFamily(u(c.name)), u(c.face)) << c.name;
    // the editor's default font is made as a fixed-pitch face
    const QFontMetrics gothic(QFont(MapFontFamily(u("ＭＳ ゴシック"))));
    EXPECT_EQ(gothic.horizontalAdvance(u'i'), gothic.horizontalAdvance(u'M'));
    // with the substitutions installed, a font made from the stored name finds
    // the same face
    InstallFontSubstitutes();
    for (const Case& c : cases)
        if (u(c.name) != u(c.face)) {
            EXPECT_EQ(QFontInfo(QFont(u(c.name))).family(), u(c.face)) << c.name;
        }
}

TEST(TextServices, FontFamilyListShowsEachFamilyOnce) {
    const QStringList families = FontFamilyList();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(QSet<QString>(families.begin(), families.end()).size(), families.size());
    for (const QString& f : families) {
        EXPECT_FALSE(f.contains(u'[')) << f.toStdString();
        EXPECT_FALSE(f.startsWith(u'@')) << f.toStdString();
    }
    EXPECT_TRUE(families.contains(u("Noto Sans Mono CJK JP")));
}
