// The formatter and the lines that end a statement: a "." or "/" line inside a
// literal or a comment is text and comes out as it stands, and the "/" line
// after a unit stays the one line that ends it.

#include "sqltext/sql_formatter.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

TEST(FormatterTerminatorLines, LinesInsideLiteralsAndCommentsPassThroughAndEndNothing) {
    struct Case {
        const char* name;
        QString unit;
        QString text;  // the literal or comment, as it must come out (its line breaks kept)
    };
    const std::vector<Case> cases = {
        {"a literal", "BEGIN\n  P('one\n.\ntwo');\nEND;", "'one\n.\ntwo'"},
        {"a q-quoted literal with Japanese text", "BEGIN\n  P(q'[日本語の文。\n/\n終わり]');\nEND;",
         "'[日本語の文。\n/\n終わり]'"},
        {"a banner comment",
         "CREATE OR REPLACE PACKAGE BODY PK AS\n/*\n   .\n   /\n*/\nPROCEDURE X IS BEGIN NULL; END;\nEND;",
         "/*\n   .\n   /\n*/"},
    };
    for (const Case& c : cases) {
        const QString out = FormatSQLText(c.unit + QStringLiteral("\n  /  \nselect 1 from dual\n/\n"), {});
        EXPECT_TRUE(out.contains(c.text)) << c.name << ": " << out.toStdString();
        // outside the text: just the two "/" lines end anything
        QString rest = out;
        rest.remove(c.text);
        int terminators = 0;
        for (const QString& line : rest.split(QStringLiteral("\r\n")))
            if (line.trimmed() == QLatin1String("/") || line.trimmed() == QLatin1String("."))
                ++terminators;
        EXPECT_EQ(terminators, 2) << c.name << ": " << out.toStdString();
    }
}
