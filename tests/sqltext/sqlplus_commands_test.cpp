// The one list of SQL*Plus commands: full names, the documented short forms and
// every length between, and the SET statements that are SQL.
#include "sqltext/sqlplus_commands.h"

#include <QString>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

TEST(SqlPlusCommands, NamesEveryDocumentedLengthAndNothingShorterOrLonger) {
    struct Case {
        const char* word;
        const char* name;  // empty: no command
    };
    const Case cases[] = {
        {"desc", "DESCRIBE"},
        {"DESCR", "DESCRIBE"},
        {"des", ""},
        {"describes", ""},
        {"sta", "START"},
        {"START", "START"},
        {"startu", ""},
        {"startup", "STARTUP"},
        {"timi", "TIMING"},
        {"tim", ""},
        {"a", "APPEND"},
        {"app", "APPEND"},
        {"r", "RUN"},
        {"rem", "REMARK"},
        {"re", ""},
        {"exec", "EXECUTE"},
        {"exe", ""},
        {"del", "DEL"},
        {"delete", ""},
        {"comment", ""},
        {"save", "SAVE"},
        {"savepoint", ""},
        {"xquery", "XQUERY"},
        {"insert", ""},
        {"select", ""},
        {"passw", "PASSWORD"},
        {"pass", ""},
        {"", ""},
        {"Acc", "ACCEPT"},
        {"attribute", "ATTRIBUTE"},
        {"x", ""},
        {"zap", ""},
        {"kill", ""},
        {"_set", ""},
        {"1", ""},
        {"\xc3\xa1"
         "cc",
         ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sqlplus::CommandName(QString::fromUtf8(c.word)).toString(), QString::fromLatin1(c.name))
            << c.word;
}

TEST(SqlPlusCommands, SetIsACommandButForTheSqlSetStatements) {
    EXPECT_TRUE(sqlplus::IsCommandStart(u"set", u"serveroutput"));
    EXPECT_TRUE(sqlplus::IsCommandStart(u"SET", u""));
    for (const char16_t* sql : {u"transaction", u"ROLE", u"constraint", u"Constraints"})
        EXPECT_FALSE(sqlplus::IsCommandStart(u"set", sql)) << QString::fromUtf16(sql).toStdString();
    EXPECT_FALSE(sqlplus::IsCommandStart(u"update", u"t"));
    EXPECT_TRUE(sqlplus::IsExecute(u"Execu"));
    EXPECT_FALSE(sqlplus::IsExecute(u"explain"));
}
