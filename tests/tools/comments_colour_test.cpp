// The comment check draws a listed line from the state the scan had at its
// start: a line that begins inside a literal, a quoted name or a q-literal
// shows its comment green like any other.

#include "tools/comments/comment_scan.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

TEST(CommentColours, ALineBeginningInsideALiteralOrNameShowsItsCommentGreen) {
    using C = TCommentColor;
    struct Case {
        QStringList program;  // the last line is the one drawn
        QList<TCommentRun> runs;
    };
    const Case cases[] = {
        {{"S := 'open\n", "close'; -- tail\n"}, {{"close'; ", C::Black}, {"-- tail", C::Green}}},
        {{"S := 'a\n", "it''s'; /* b */ x\n"},
         {{"it''s'; ", C::Black}, {"/* b */", C::Green}, {" x", C::Black}}},
        {{"\"ODD\n", "NAME\" := 1; -- n\n"}, {{"NAME\" := 1; ", C::Black}, {"-- n", C::Green}}},
        {{"S := q'{don't\n", "end}'; -- q\n"}, {{"end}'; ", C::Black}, {"-- q", C::Green}}},
        // after a line comment the next line starts in code
        {{"X := 1; -- a\n", "Y := 'b'; -- c\n"}, {{"Y := 'b'; ", C::Black}, {"-- c", C::Green}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.join("").toStdString());
        int state = csCode;
        for (int i = 0; i + 1 < c.program.size(); ++i)
            ScanCommentLine(c.program[i], state);
        const int atStart = state == csLine ? csCode : state;
        int after = state;
        ASSERT_TRUE(ScanCommentLine(c.program.last(), after));  // the line is listed
        EXPECT_EQ(CommentRuns(c.program.last(), atStart, 4), c.runs);
    }
}
