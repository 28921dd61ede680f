// User commands: the command document and the one-pass placeholder replacement.

#include "connection/user_commands.h"

#include <gtest/gtest.h>

using namespace qzo::connection;

// Columns 0, 1 and 2 answer &NAME, &OWNER and &TYPE, in upper or lower case, and &n picks column
// n. Text that names no column stays as it is.
TEST(UserCommandPlaceholders, ReplacedOnceInTheirOrder) {
    QStringList cols{"EMP", "HR", "TABLE"};
    // Brings the list to thirteen entries, indexes 0 to 12, so &12 has a target and both digits
    // must be read: it gives c12, not HR followed by 2. In &01 the zero stands alone, which gives
    // EMP and a literal 1.
    for (int k = 3; k <= 12; ++k)
        cols << QStringLiteral("c%1").arg(k);
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM &OWNER.&NAME", "SELECT * FROM HR.EMP"},
        {"drop &type &owner.&name", "drop TABLE HR.EMP"},
        {"&0 &1 &2 &3", "EMP HR TABLE c3"},
        {"&12|&1|&13", "c12|HR|HR3"},  // 13 names no column: &1 then "3"
        {"&01", "EMP1"},
        {"'a & b' &x", "'a & b' &x"},
        {"&", "&"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplacePlaceholders(c.sql, cols), QString::fromUtf8(c.expected)) << c.sql;
    // values are not looked at again
    EXPECT_EQ(ReplacePlaceholders("&NAME/&OWNER", {"A&1&OWNER", "B&NAME"}),
              QStringLiteral("A&1&OWNER/B&NAME"));
    // the last column is reachable too
    EXPECT_EQ(ReplacePlaceholders("&2", {"N", "O", "LAST"}), QStringLiteral("LAST"));
}

TEST(UserCommandFile, VersionEnvelopeAndFlags) {
    const auto parse = [](const char* xml, TUserCommand& c) { return ParseUserCommand(QByteArray(xml), c); };
    TUserCommand c;
    // The unknown OTHER element before USERCMD must be passed over, and the &amp; entity must
    // arrive decoded, or the placeholder in the SQL would not be found later.
    ASSERT_TRUE(parse(R"(<QZDOC QZDOC-VERSION="2"><OTHER/><USERCMD DIALOG="true" SQLWINDOW="false" )"
                      R"(ERROR="true" SQL="DROP &amp;NAME"/></QZDOC>)",
                      c));
    EXPECT_TRUE(c.dialog);
    EXPECT_FALSE(c.sqlWindow);
    EXPECT_TRUE(c.error);
    EXPECT_EQ(c.sql, QStringLiteral("DROP &NAME"));

    // Covers a version that is too high, absent or not a number, a wrong root element, a flag
    // other than true or false, a missing flag, cut-off XML and empty input.
    const char* refused[] = {
        R"(<QZDOC QZDOC-VERSION="3"><USERCMD DIALOG="false" SQLWINDOW="false" ERROR="false" SQL="x"/></QZDOC>)",
        R"(<QZDOC><USERCMD DIALOG="false" SQLWINDOW="false" ERROR="false" SQL="x"/></QZDOC>)",
        R"(<QZDOC QZDOC-VERSION="v1"><USERCMD DIALOG="false" SQLWINDOW="false" ERROR="false"/></QZDOC>)",
        R"(<OTHER QZDOC-VERSION="1"><USERCMD DIALOG="false" SQLWINDOW="false" ERROR="false"/></OTHER>)",
        R"(<QZDOC QZDOC-VERSION="1"><USERCMD DIALOG="yes" SQLWINDOW="false" ERROR="false"/></QZDOC>)",
        R"(<QZDOC QZDOC-VERSION="1"><USERCMD SQLWINDOW="false" ERROR="false"/></QZDOC>)",
        R"(<QZDOC QZDOC-VERSION="1"><USERCMD DIALOG="false")",
        "",
    };
    for (const char* xml : refused) {
        TUserCommand d;
        // A marker value: a refused document must leave the caller's command untouched, not half
        // filled.
        d.sql = "kept";
        EXPECT_FALSE(parse(xml, d)) << xml;
        EXPECT_EQ(d.sql, QStringLiteral("kept"));
    }
    TUserCommand e;
    e.sql = "kept";
    // A fractional version below 3 is accepted, and a document without USERCMD still succeeds but
    // changes nothing.
    EXPECT_TRUE(parse(R"(<QZDOC QZDOC-VERSION="1.5"><NOTE/></QZDOC>)", e));
    EXPECT_EQ(e.sql, QStringLiteral("kept"));
    EXPECT_EQ(UserCommandPath("/data", "Drop it"), QStringLiteral("/data/USERCMD/Drop it.cmd"));
}
