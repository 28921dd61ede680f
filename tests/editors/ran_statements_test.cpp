// What a compile that failed midway ran: left out of the next compile, and told
// to the user by the statements' shown texts.
#include "editors/common/ran_statements.h"

#include <gtest/gtest.h>

using qzo::app::TDDLScript;
using namespace qzo::editors;

TEST(RanStatements, TheNextCompileLeavesOutOnlyWhatRan) {
    struct Case {
        const char* name;
        QStringList lines, ran, left;
    };
    const std::vector<Case> cases = {
        {"nothing ran", {"A", "/", "B"}, {}, {"A", "/", "B"}},
        {"the first ran", {"A", "x", "/", "B", "/", "C", "/"}, {"A\nx"}, {"B", "/", "C", "/"}},
        {"ran is not in the list", {"A", "/", "B"}, {"Z"}, {"A", "/", "B"}},
        {"a text ran once takes one of two", {"A", "/", "A", "/", "B", "/"}, {"A"}, {"A", "/", "B", "/"}},
        {"everything ran", {"A", "/", "B", "/"}, {"B", "A"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithoutRanStatements(c.lines, c.ran), c.left) << c.name;
}

TEST(RanStatements, TextsOfWhatRanAreTakenFromTheCompilesLists) {
    // A guard before the page, one page statement masked, one appended.
    TDDLScript script;
    script.Append("DROP X", "DROP X", true);
    script.Append("ALTER USER U\nIDENTIFIED BY ********", "ALTER USER U\nIDENTIFIED BY \"pw\"");
    script.Append("GRANT A TO U");
    script.Append("COMMENT Y");
    TScriptLayout layout;
    layout.pageFirst = 1;
    layout.pageTexts = {"ALTER USER U\nIDENTIFIED BY \"pw\"", "GRANT A TO U"};
    layout.appendedFirst = 3;
    layout.appendedTexts = {"COMMENT Y"};
    for (const bool ok : {true, true, false, true}) {
        script.TakeFirst();
        script.RecordOutcome(ok);
    }
    EXPECT_EQ(RanStatementTexts(script, layout),
              QStringList({"ALTER USER U\nIDENTIFIED BY \"pw\"", "COMMENT Y"}));
    // Without the page's texts (the script holds them as one block) only the
    // appended statements are known.
    layout.pageTexts.clear();
    EXPECT_EQ(RanStatementTexts(script, layout), QStringList({"COMMENT Y"}));
}

TEST(RanStatements, TheNoticeNamesWhatRanWhatWasRefusedAndWhatDidNotRun) {
    TDDLScript script;
    script.Append("ALTER USER U\nIDENTIFIED BY ********", "ALTER USER U\nIDENTIFIED BY \"pw\"");
    script.Append("GRANT DBA TO U");
    script.Append("GRANT CONNECT TO U WITH ADMIN OPTION" + QString(100, 'x'));
    script.TakeFirst();
    script.RecordOutcome(true);
    script.TakeFirst();
    script.RecordOutcome(false);
    EXPECT_EQ(PartialRunNotice(script),
              "次の文は実行され、サーバーに反映されています。次の作成では送りません。\n"
              "  ALTER USER U IDENTIFIED BY ********\n\n"
              "次の文はエラーになりました。\n  GRANT DBA TO U\n\n"
              "次の文は実行されていません。\n  GRANT CONNECT TO U WITH ADMIN OPTION" +
                  QString(83, 'x') +
                  "…\n\n"
                  "入力した内容はそのまま残っています。");

    // Nothing ran, or the run did not tell: nothing to say beyond its log.
    TDDLScript refused;
    refused.Append("A");
    refused.TakeFirst();
    refused.RecordOutcome(false);
    EXPECT_TRUE(PartialRunNotice(refused).isEmpty());
    TDDLScript untold;
    untold.AppendLines({"A", "/", "B"});
    untold.TakeFirst();
    untold.TakeFirst();
    untold.RecordOutcome(false);
    EXPECT_TRUE(PartialRunNotice(untold).isEmpty());
}
