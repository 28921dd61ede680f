// The comment check's scanner, statement and line colours as pure functions.

#include "app/server_release.h"
#include "tools/comments/comment_scan.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

TEST(CommentScan, LinesOfOneProgramWithTheirStates) {
    struct Line {
        QString text;
        bool listed;
        int stateAfter;
    };
    // One program, scanned line by line with the state carried on.
    const Line program[] = {
        {"CREATE PROCEDURE P IS\n", false, csCode},
        {"  X := 1; -- count\n", true, csLine},             // code ending in a line comment
        {"  Y := 2;\n", false, csCode},                     // a line comment does not carry over
        {"  S := 'a -- b';\n", false, csCode},              // "--" inside a literal only
        {"  S := 'a -- b'; -- real\n", true, csLine},       // literal, then a real comment: listed once
        {"  /* block\n", true, csBlock},                    // opens a block
        {"     inside 'it''s' -- still\n", true, csBlock},  // inside: quotes are not taken
        {"  */ Z := 3;\n", true, csCode},                   // closes it
        {"  T := 'open\n", false, csString},                // a literal over lines
        {"  -- hidden /* too\n", false, csString},          // markers in the literal are not taken
        {"  close';\n", false, csCode},
        {"  \"A--B\" := 1;\n", false, csCode},  // quoted identifier
        {"  \"a'b\" := '/*';\n", false, csCode},
        {"  X := 1 / 2 * 3 - 4 - -5;\n", false, csCode},  // operators alone are no markers
        {"  /**/ W := 1;\n", true, csCode},
        {"  /* one */ /* two\n", true, csBlock},
        {"\n", true, csBlock},  // an empty line inside a block
        {"*/\n", true, csCode},
        // Alternative quoting: a quote inside q'[...]' neither ends the literal
        // nor hides the comment after it, and a marker inside is not taken.
        {"  S := q'[it's -- no]'; -- real\n", true, csLine},
        {"  S := Nq'<a'b>'; U := 'x'' -- y';\n", false, csCode},
        {"  S := q'{don't\n", false, csQString | ('}' << 8)},  // a q-literal over lines
        {"  -- in it /* }';\n", false, csCode},
        {"  V := 1; -- q'[\n", true, csLine},  // inside a comment q' opens nothing
        {"  W := 2;\n", false, csCode},
    };
    int state = csCode;
    int n = 0;
    for (const Line& l : program) {
        EXPECT_EQ(ScanCommentLine(l.text, state), l.listed) << "line " << n << ": " << l.text.toStdString();
        EXPECT_EQ(state, l.stateAfter) << "line " << n;
        ++n;
    }
}

TEST(CommentScan, SourceStatementBindsBelow121AndQuotesLiteralsFrom121) {
    EXPECT_TRUE(CommentSourceSqlBinds(110204));
    EXPECT_EQ(CommentSourceSql(110204, "SCOTT", "PKG", "PACKAGE BODY"),
              "SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND TYPE = :TYPE "
              "ORDER BY LINE");
    EXPECT_FALSE(CommentSourceSqlBinds(qzo::app::release::kOracle12_1));
    EXPECT_EQ(
        CommentSourceSql(qzo::app::release::kOracle12_1, "SCOTT", "P'Q", "PACKAGE BODY"),
        "SELECT LINE, TEXT FROM ALL_SOURCE WHERE OWNER = 'SCOTT' AND NAME = 'P''Q' AND TYPE = 'PACKAGE BODY' "
        "ORDER BY LINE");
}

TEST(CommentRuns, ColoursOfAListedLine) {
    using C = TCommentColor;
    struct Case {
        QString text;
        bool inBlock;
        QList<TCommentRun> runs;
    };
    const Case cases[] = {
        {"x := 1; -- note\n", false, {{"x := 1; ", C::Black}, {"-- note", C::Green}}},
        {"s := '--'; -- n", false, {{"s := '--'; ", C::Black}, {"-- n", C::Green}}},
        {"a /* b */ c", false, {{"a ", C::Black}, {"/* b */", C::Green}, {" c", C::Black}}},
        {"  inside\r\n", true, {{"  inside", C::Green}}},
        {"end */ x -- y", true, {{"end */", C::Green}, {" x ", C::Black}, {"-- y", C::Green}}},
        {"in 'q' */ '/*'", true, {{"in 'q' */", C::Green}, {" '/*'", C::Black}}},
        {"（コメントはありません）", false, {{"（コメントはありません）", C::Red}}},
        {"ab\ncd", false, {{"ab", C::Black}}},
        {"s := q'[it's]'; -- n", false, {{"s := q'[it's]'; ", C::Black}, {"-- n", C::Green}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommentRuns(c.text, c.inBlock, 4), c.runs) << c.text.toStdString();
}

TEST(CommentRuns, TabsGoToTheNextStopCountedOverTheExpandedText) {
    struct Case {
        QString text;
        int tab;
        QString shown;
    };
    const Case cases[] = {
        {"abc\t--", 4, "abc --"},      {"\t--", 4, "    --"},
        {"a\tb\t--", 4, "a   b   --"}, {"abcd\t--", 4, "abcd    --"},
        {"a\t--", 8, "a       --"},    {"a\t--", 0, "a --"},  // no tab width: one blank
    };
    for (const Case& c : cases) {
        QString shown;
        for (const TCommentRun& r : CommentRuns(c.text, false, c.tab))
            shown += r.text;
        EXPECT_EQ(shown, c.shown) << c.text.toStdString() << " tab " << c.tab;
    }
}
