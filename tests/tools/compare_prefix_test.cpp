// The schema-name removal the comparison applies to each side's DDL before it
// compares them: only a qualifier is taken out, so a column, a grantee or a
// part of a dotted name that reads like one side's schema stays on that side
// as it stays on the other.

#include "tools/compare/compare_engine.h"

#include <gtest/gtest.h>

using namespace qzo::tools;

namespace {

TEST(ComparePrefix, OnlyTheQualifierIsTakenOut) {
    struct Case {
        const char* schema;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"HR", "CREATE TABLE HR.T (HR NUMBER, ID NUMBER)", "CREATE TABLE T (HR NUMBER, ID NUMBER)"},
        {"HR", "CREATE TABLE \"HR\".\"T\" (\"HR\" NUMBER)", "CREATE TABLE \"T\" (\"HR\" NUMBER)"},
        {"HR", "CREATE INDEX HR.I ON HR.T (HR)", "CREATE INDEX I ON T (HR)"},
        {"HR", "SELECT T.HR, HR.T.HR FROM HR.T", "SELECT T.HR, T.HR FROM T"},
        {"HR", "SELECT * FROM X.HR.T, X.\"HR\".T", "SELECT * FROM X.HR.T, X.\"HR\".T"},
        {"HR", "COMMENT ON COLUMN HR.T.HR IS 'x'", "COMMENT ON COLUMN T.HR IS 'x'"},
        {"hr", "CREATE TABLE \"hr\".T (\"hr\" NUMBER, HR NUMBER)",
         "CREATE TABLE T (\"hr\" NUMBER, HR NUMBER)"},
        {"HR", "HR.", "HR."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoveSchemaPrefix(QString::fromUtf8(c.schema), QString::fromUtf8(c.text)).toStdString(),
                  c.expected)
            << c.text;
}

// Two sides' DDL of one object, each with its own owner, and whether the
// comparison finds them alike after the removal.
TEST(ComparePrefix, TablesAlikeButForTheOwnerAreAlikeAndARealDifferenceShows) {
    struct Case {
        const char* owner1;
        const char* text1;
        const char* owner2;
        const char* text2;
        bool same;
    };
    const Case cases[] = {
        // a column named as side 1's schema
        {"SCOTT", "CREATE TABLE SCOTT.T (SCOTT NUMBER)", "HR", "CREATE TABLE HR.T (SCOTT NUMBER)", true},
        {"SCOTT", "CREATE TABLE \"SCOTT\".\"T\" (\"SCOTT\" NUMBER)", "HR",
         "CREATE TABLE \"HR\".\"T\" (\"SCOTT\" NUMBER)", true},
        // the columns differ only by the name each side's schema has
        {"SCOTT", "CREATE TABLE SCOTT.T (SCOTT NUMBER)", "HR", "CREATE TABLE HR.T (HR NUMBER)", false},
        {"SCOTT", "CREATE VIEW V AS SELECT SCOTT FROM SCOTT.T", "HR", "CREATE VIEW V AS SELECT HR FROM HR.T",
         false},
        {"SCOTT", "CREATE TABLE SCOTT.T (ID NUMBER)", "HR", "CREATE TABLE \"HR\".T (ID NUMBER)", true},
    };
    for (const Case& c : cases) {
        const QString one = RemoveSchemaPrefix(QString::fromUtf8(c.owner1), QString::fromUtf8(c.text1));
        const QString two = RemoveSchemaPrefix(QString::fromUtf8(c.owner2), QString::fromUtf8(c.text2));
        EXPECT_EQ(one == two, c.same) << one.toStdString() << " / " << two.toStdString();
    }
}

}  // namespace
