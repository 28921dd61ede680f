// The source editor's texts: the runnable statement made from stored lines
// (the declaration rewrite, line ends, the Java header), the skeletons of new
// units, renaming in a text and the DROP statement.
#include "app/object_types.h"
#include "app/options.h"
#include "editors/source/source_text.h"

#include <gtest/gtest.h>

using namespace qzo::app;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::editors;

TEST(SourceText, DeclarationRewrite) {
    struct Case {
        const char* name;
        int objType;
        QString unit;
        QStringList stored;
        bool addPrefix;
        QString firstLine;
    };
    const std::vector<Case> cases = {
        {"blanks and owner before the name",
         otProcedure,
         "P1",
         {"procedure   hr.p1 (a number)\n"},
         true,
         "CREATE OR REPLACE procedure HR.p1 (a number)"},
        {"package body",
         otPackageBody,
         "PKG",
         {"PACKAGE BODY pkg IS\r\n"},
         true,
         "CREATE OR REPLACE PACKAGE BODY HR.pkg IS"},
        {"type body with blanks and an owner around its dot",
         otTypeBody,
         "T1",
         {"type  body\thr . t1 as\n"},
         true,
         "CREATE OR REPLACE type BODY HR.t1 as"},
        {"tab and blanks after the name stay",
         otFunction,
         "F1",
         {"FUNCTION\tF1  (x IN NUMBER)\n"},
         true,
         "CREATE OR REPLACE FUNCTION HR.F1  (x IN NUMBER)"},
        {"quoted owner and quoted name",
         otProcedure,
         "p1",
         {"procedure \"hr\".\"p1\"(a number)\n"},
         true,
         "CREATE OR REPLACE procedure HR.\"p1\"(a number)"},
        {"the name is never found inside the owner",
         otProcedure,
         "RE",
         {"procedure pre.re\n"},
         true,
         "CREATE OR REPLACE procedure HR.re"},
        {"a literal on line 1 keeps its blanks",
         otFunction,
         "F1",
         {"function  f1 return varchar2 is c varchar2(9) := 'a   b'; -- x   y\n"},
         true,
         "CREATE OR REPLACE function HR.f1 return varchar2 is c varchar2(9) := 'a   b'; -- x   y"},
        {"a longer name is not the unit's",
         otProcedure,
         "P1",
         {"procedure   p1x\n"},
         true,
         "CREATE OR REPLACE procedure   p1x"},
        {"a comment before the name: the owner goes just before the name",
         otProcedure,
         "P1",
         {"procedure /* p */   p1\n"},
         true,
         "CREATE OR REPLACE procedure /* p */   HR.p1"},
        {"without the prefix only the blanks are folded",
         otProcedure,
         "P1",
         {"procedure   hr.p1 (a number)\n"},
         false,
         "CREATE OR REPLACE procedure hr.p1 (a number)"},
        {"without the prefix a body keeps its BODY",
         otPackageBody,
         "PKG",
         {"PACKAGE   BODY   pkg IS\n"},
         false,
         "CREATE OR REPLACE PACKAGE BODY pkg IS"},
    };
    for (const Case& c : cases) {
        TUnitSourceRequest request;
        request.objType = c.objType;
        request.name = c.unit;
        request.schemaPrefix = QStringLiteral("HR.");
        request.addPrefix = c.addPrefix;
        QStringList stored = c.stored;
        stored << QStringLiteral("is begin null; end;\n");
        const QStringList lines = UnitSourceLines(stored, request);
        ASSERT_EQ(lines.size(), 3) << c.name;
        EXPECT_EQ(lines.at(0), c.firstLine) << c.name;
        EXPECT_EQ(lines.at(1), QStringLiteral("is begin null; end;")) << c.name;
        EXPECT_EQ(lines.at(2), QStringLiteral("/")) << c.name;
    }
}

TEST(SourceText, DeclarationOnALaterLineAndJavaHeader) {
    TUnitSourceRequest request;
    request.objType = otPackage;
    request.name = QStringLiteral("PKG");
    request.schemaPrefix = QStringLiteral("HR.");
    // The name on the line after its kind's words, also behind a comment
    // that names it, gets the owner where it stands.
    EXPECT_EQ(UnitSourceLines({"package\n", "  pkg is\n", "end pkg;"}, request),
              QStringList({"CREATE OR REPLACE package", "  HR.pkg is", "end pkg;", "/"}));
    EXPECT_EQ(UnitSourceLines({"package -- pkg\n", "/* pkg */ pkg is\n", "end pkg;"}, request),
              QStringList({"CREATE OR REPLACE package -- pkg", "/* pkg */ HR.pkg is", "end pkg;", "/"}));
    // Another name there is not the unit's: nothing is rewritten.
    EXPECT_EQ(UnitSourceLines({"package\n", "  other is -- pkg\n"}, request),
              QStringList({"CREATE OR REPLACE package", "  other is -- pkg", "/"}));

    request.objType = otJavaSource;
    request.name = QStringLiteral("Hello");
    EXPECT_EQ(UnitSourceLines({"public   class Hello {\r\n", "}"}, request),
              QStringList({"CREATE OR REPLACE JAVA SOURCE NAMED HR.\"Hello\" AS", "public   class Hello {",
                           "}", "/"}));
    request.schemaPrefix.clear();
    EXPECT_EQ(UnitSourceLines({"class Hello {}\n"}, request).first(),
              QStringLiteral("CREATE OR REPLACE JAVA SOURCE NAMED \"Hello\" AS"));
}

TEST(SourceText, DeclaredNameAcrossLinesAndComments) {
    using S = TDeclaredName::State;
    struct Case {
        int objType;
        QStringList lines;
        S state;
        QString owner;
        QString name;
        int line;
        int column;
    };
    const std::vector<Case> cases = {
        {otProcedure, {"PROCEDURE", "  p1 IS"}, S::Unqualified, "", "p1", 1, 2},
        {otPackageBody,
         {"CREATE OR REPLACE EDITIONABLE PACKAGE BODY -- note", "/* x */ hr", " . \"Pkg\" IS"},
         S::Qualified,
         "hr",
         "\"Pkg\"",
         1,
         8},
        {otTypeBody, {"create or replace type", "body t1 as"}, S::Unqualified, "", "t1", 1, 5},
        {otJavaSource,
         {"create and compile noforce java source named \"Hello\" as"},
         S::Unqualified,
         "",
         "\"Hello\"",
         0,
         45},
        {otJavaSource,
         {"CREATE OR REPLACE AND RESOLVE JAVA SOURCE NAMED SCOTT.\"Hello\" AS"},
         S::Qualified,
         "SCOTT",
         "\"Hello\"",
         0,
         48},
        {otFunction, {"CREATE OR REPLACE FUNCTION /* never closed", "HR.F1"}, S::Unreadable, "", "", 0, 0},
        {otFunction, {"CREATE OR REPLACE PROCEDURE HR.F1"}, S::Unreadable, "", "", 0, 0},
        {otProcedure, {"CREATE PROCEDURE HR."}, S::Unreadable, "", "", 0, 0},
        {otProcedure, {"BEGIN NULL; END;"}, S::Unreadable, "", "", 0, 0},
        {otProcedure, {"CREATE OR PROCEDURE P1"}, S::Unreadable, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        const TDeclaredName d = FindDeclaredName(c.lines, c.objType);
        const std::string what = c.lines.join(" | ").toStdString();
        EXPECT_EQ(d.state, c.state) << what;
        if (c.state == S::Unreadable)
            continue;
        EXPECT_EQ(d.owner, c.owner) << what;
        EXPECT_EQ(d.name, c.name) << what;
        EXPECT_EQ(d.line, c.line) << what;
        EXPECT_EQ(d.column, c.column) << what;
    }
}

TEST(SourceText, StoredRowsAreJoinedAsStored) {
    // A row holds its own line ends: a wrapped unit comes in pieces with line
    // ends inside and cut where a line goes on, and a last line may have none.
    // Tabs and trailing blanks stay.
    TUnitSourceRequest request;
    request.objType = otPackageBody;
    request.name = QStringLiteral("PKG");
    request.schemaPrefix = QStringLiteral("HR.");
    EXPECT_EQ(UnitSourceLines({"package body pkg wrapped \na000000\n1f\nabcd", "efgh\r\n3\nXy/z=\n", "Q+w"},
                              request),
              QStringList({"CREATE OR REPLACE package BODY HR.pkg wrapped ", "a000000", "1f", "abcdefgh", "3",
                           "Xy/z=", "Q+w", "/"}));
    EXPECT_EQ(UnitSourceLines({"package body pkg is\n", "\tx  number; \r\n", "end;\n", "\n"}, request),
              QStringList({"CREATE OR REPLACE package BODY HR.pkg is", "\tx  number; ", "end;", "", "/"}));
}

TEST(SourceText, StatementsAreCutAtSlashLinesOutsideLiteralsAndComments) {
    struct Case {
        const char* name;
        bool java;
        QStringList lines;
        QStringList statements;
    };
    const std::vector<Case> cases = {
        {"a slash line in a block comment, a literal and a q-quote stays",
         false,
         {"CREATE OR REPLACE PACKAGE BODY HR.pkg IS", "/*", "/", "*/", "  c VARCHAR2(9) := 'a", " / ",
          "b'; -- it's", "  d VARCHAR2(9) := q'[", "/", "]';", "END;", "/", "", "/",
          "CREATE OR REPLACE PACKAGE HR.p2 IS END;", "\t/"},
         {"CREATE OR REPLACE PACKAGE BODY HR.pkg IS\r\n/*\r\n/\r\n*/\r\n"
          "  c VARCHAR2(9) := 'a\r\n / \r\nb'; -- it's\r\n"
          "  d VARCHAR2(9) := q'[\r\n/\r\n]';\r\nEND;\r\n",
          "CREATE OR REPLACE PACKAGE HR.p2 IS END;\r\n"}},
        {"a text that ends inside a literal is cut at every slash line",
         false,
         {"CREATE PROCEDURE p IS c CHAR := 'x;", "/", "BEGIN NULL; END;"},
         {"CREATE PROCEDURE p IS c CHAR := 'x;\r\n", "BEGIN NULL; END;\r\n"}},
        {"a Java source is cut at every slash line: its quotes are not SQL's",
         true,
         {"class A { // don't", "}", "/", "CREATE JAVA SOURCE NAMED \"B\" AS class B { // won't", "}", "/"},
         {"class A { // don't\r\n}\r\n", "CREATE JAVA SOURCE NAMED \"B\" AS class B { // won't\r\n}\r\n"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourceStatements(c.lines, c.java), c.statements) << c.name;
}

TEST(SourceText, LineEndsAndLiteralQuery) {
    EXPECT_EQ(WithoutLineEnd("a\r\n"), QStringLiteral("a"));
    EXPECT_EQ(WithoutLineEnd("a\n"), QStringLiteral("a"));
    EXPECT_EQ(WithoutLineEnd("a\r"), QStringLiteral("a\r"));
    EXPECT_EQ(WithoutLineEnd("a\n\n"), QStringLiteral("a\n"));
    EXPECT_EQ(
        SourceLiteralQuery("HR", "O'X", "PACKAGE BODY"),
        QStringLiteral("SELECT TEXT, LINE FROM ALL_SOURCE WHERE OWNER = 'HR' AND NAME = 'O''X' AND TYPE = "
                       "'PACKAGE BODY' ORDER BY LINE"));
}

TEST(SourceText, Skeletons) {
    EXPECT_EQ(
        SourceSkeleton(otProcedure, "HR", "P1"),
        QStringList({"CREATE PROCEDURE HR.P1 /* (引数, 引数...) */", "IS", "BEGIN", "  NULL;", "END P1;"}));
    EXPECT_EQ(SourceSkeleton(otPackageBody, "HR", "\"pkg\""),
              QStringList({"CREATE PACKAGE BODY HR.\"pkg\"", "IS", "END \"pkg\";"}));
    EXPECT_EQ(SourceSkeleton(otTypeBody, "HR", "T"), QStringList({"CREATE TYPE BODY HR.T AS", "END;"}));
    // Left before a name was typed, the name part is empty.
    EXPECT_EQ(SourceSkeleton(otFunction, "HR", "").first(),
              QStringLiteral("CREATE FUNCTION HR. /* (引数, 引数...) */"));
    struct Count {
        int objType;
        int lines;
        const char* first;
    };
    for (const Count& c : {Count{otFunction, 6, "CREATE FUNCTION HR.F /* (引数, 引数...) */"},
                           Count{otPackage, 8, "CREATE PACKAGE HR.F"}, Count{otType, 11, "CREATE TYPE HR.F"},
                           Count{otJavaSource, 6, "CREATE JAVA SOURCE NAMED HR.F"}}) {
        const QStringList lines = SourceSkeleton(c.objType, "HR", "F");
        EXPECT_EQ(lines.size(), c.lines) << c.objType;
        EXPECT_EQ(lines.first(), QString::fromUtf8(c.first)) << c.objType;
    }
    EXPECT_EQ(SourceSkeleton(otPackage, "HR", "F").last(), QStringLiteral("END F;"));
}

TEST(SourceText, RenameReplacesWholeIdentifiersOnly) {
    struct Case {
        const char* name;
        QStringList lines;
        bool schema;
        QString from, to;
        bool closing;
        QStringList expected;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"name after the dot and in the closing line", SourceSkeleton(otProcedure, "HR", "A"), false, "A",
         "B", true, SourceSkeleton(otProcedure, "HR", "B"), true},
        {"a skeleton left before a name was typed", SourceSkeleton(otPackage, "HR", ""), false, "", "P", true,
         SourceSkeleton(otPackage, "HR", "P"), true},
        {"an empty old name looks at the head line only",
         {"CREATE PROCEDURE HR.P1", "  x := .5;", "END;"},
         false,
         "",
         "Q",
         false,
         {"CREATE PROCEDURE HR.P1", "  x := .5;", "END;"},
         false},
        {"an empty old schema fills the head line",
         {"CREATE PROCEDURE .P1", "END P1;"},
         true,
         "",
         "HR",
         false,
         {"CREATE PROCEDURE HR.P1", "END P1;"},
         true},
        {"E of END stays",
         {"CREATE PROCEDURE HR.E IS", "BEGIN", "  NULL;", "END E;"},
         false,
         "E",
         "X",
         true,
         {"CREATE PROCEDURE HR.X IS", "BEGIN", "  NULL;", "END X;"},
         true},
        {"the walk ends at the END line",
         {"CREATE PACKAGE BODY HR.P IS", "  x := P;", "END;"},
         false,
         "P",
         "Q",
         true,
         {"CREATE PACKAGE BODY HR.Q IS", "  x := P;", "END;"},
         true},
        {"types have no closing line",
         {"CREATE TYPE HR.T", "AS TABLE OF T"},
         false,
         "T",
         "U",
         false,
         {"CREATE TYPE HR.U", "AS TABLE OF T"},
         true},
        {"schema",
         {"CREATE PROCEDURE XHR.P1", "CREATE PROCEDURE HR.P1"},
         true,
         "HR",
         "SCOTT",
         false,
         {"CREATE PROCEDURE XHR.P1", "CREATE PROCEDURE SCOTT.P1"},
         true},
        {"no line with the old schema",
         {"CREATE PROCEDURE HR.P1"},
         true,
         "SYS",
         "SCOTT",
         false,
         {"CREATE PROCEDURE HR.P1"},
         false},
        {"quoted names",
         {"CREATE PROCEDURE HR.\"a\"", "END \"a\";"},
         false,
         "\"a\"",
         "\"b\"",
         true,
         {"CREATE PROCEDURE HR.\"b\"", "END \"b\";"},
         true},
    };
    for (const Case& c : cases) {
        QStringList lines = c.lines;
        const bool changed = c.schema ? RenameSourceSchema(lines, c.from, c.to)
                                      : RenameSourceName(lines, c.from, c.to, c.closing);
        EXPECT_EQ(changed, c.changed) << c.name;
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

TEST(SourceText, DropStatements) {
    EXPECT_EQ(SourceDropStatement(SourceKindOf(otType), "HR", "T1", true),
              QStringLiteral("DROP TYPE HR.T1 FORCE"));
    EXPECT_EQ(SourceDropStatement(SourceKindOf(otType), "HR", "T1", false),
              QStringLiteral("DROP TYPE HR.T1"));
    // FORCE belongs to object types alone.
    EXPECT_EQ(SourceDropStatement(SourceKindOf(otTypeBody), "HR", "T1", true),
              QStringLiteral("DROP TYPE BODY HR.T1"));
    EXPECT_EQ(SourceDropStatement(SourceKindOf(otPackageBody), "HR", "pkg", false),
              QStringLiteral("DROP PACKAGE BODY HR.\"pkg\""));
    EXPECT_EQ(SourceDropStatement(SourceKindOf(otJavaSource), "HR", "Hello", false),
              QStringLiteral("DROP JAVA SOURCE HR.\"Hello\""));
}
