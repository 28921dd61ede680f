// Statements as real scripts write them: the formatter never changes a value or a
// SQL*Plus line and is idempotent; the parser reads valid statements in both modes
// and takes the kind from the statement's own leading keywords.
#include "sqltext/sql_formatter.h"
#include "sqltext/sql_parser.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

// Decodes UTF-8 and stops at the first NUL. Line breaks stay as spelled, so a case that holds a
// bare LF or CR inside a literal, a quoted name or a comment uses this for its expected text and
// writes the formatter's own breaks as \r\n by hand.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}
// Expected outputs: the formatter's own line breaks are CR LF.
QString Crlf(const char* s) {
    // Replaces each LF, also one inside a literal or comment: "A\nB" becomes A, CR, LF, B. Text
    // that already holds \r\n must not come through here, since its CR would be doubled. The
    // result is copied out of the temporary before that temporary ends.
    return Q(s).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

// One statement or script and the exact text the formatter must give for it. The struct is copied
// into the test parameters, while the name points at a string literal that outlives them.
struct FormatCase {
    // Becomes the last part of the test name through the lambda that ends each instantiation.
    // GoogleTest needs it non-empty, unique within its instantiation and made of ASCII letters and
    // digits.
    const char* name;
    // Mostly written with LF breaks, which come out as CR LF between clauses. Breaks inside a
    // block comment are not converted, so the case with comments over several lines builds its
    // input with CR LF to get CR LF back.
    QString input;
    // Holds for default options only. The option sweep in the test body does not compare with it.
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase. Without it a failing parameter would be printed as the raw bytes of the struct
// instead of its name.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

// Has no state of its own. The three instantiations below, RealWorld, SqlPlusEntries and
// StableLayout, share it, so a case added to one of them gets both the layout check and the sweep
// over the options. Their prefixes must stay different.
class FormatterKeeps : public ::testing::TestWithParam<FormatCase> {};

// Two separate checks per case: the default layout against a written text, then 64 option sets in
// which the formatter is compared only with itself.
TEST_P(FormatterKeeps, ValuesAndLayout) {
    const FormatCase& c = GetParam();
    // The only check here that pins a layout. The empty braces give default options, under which
    // the expected texts have their keywords and plain names in upper case. Both sides become
    // std::string so that GoogleTest can print a readable difference with the CR and LF escaped.
    EXPECT_EQ(FormatSQLText(c.input, {}).toStdString(), c.expected.toStdString());
    // formatting twice gives the text of formatting once, with every option set
    for (int bits = 0; bits < 64; ++bits) {
        // Six options with two values each make 2^6 = 64 sets, one bit per option. With bits = 37,
        // binary 100101, ItemReturn and CommaPos are on, ReservePos and AndPos are off,
        // ReserveTrans is 1 and ItemTrans is 2. A new two-valued option needs the next bit and a
        // loop limit of 128.
        SqlFormatOptions o;
        o.ItemReturn = bits & 1;
        o.ReservePos = (bits >> 1) & 1;
        o.CommaPos = (bits >> 2) & 1;
        o.AndPos = (bits >> 3) & 1;
        // The mask binds tighter than the conditional, so this reads as ((bits >> 4) & 1) ? 2 : 1.
        // The sweep thus gives ReserveTrans the values 1 and 2, and value 0 is set by the test of
        // command lines further down.
        o.ReserveTrans = (bits >> 4) & 1 ? 2 : 1;
        // Takes 0 or 2 here, independently of ReserveTrans, so the sweep also mixes different case
        // modes for the two groups of words.
        o.ItemTrans = (bits >> 5) & 1 ? 2 : 0;
        // The first result is the reference for the second pass, and both must use the same
        // options: another option set may rightly move breaks or change case.
        const QString once = FormatSQLText(c.input, o);
        // EXPECT lets the loop go on after a failure, so one run lists the option sets that are
        // not stable. The bits in the message lead back to the options through the shifts above.
        EXPECT_EQ(FormatSQLText(once, o).toStdString(), once.toStdString()) << "option bits " << bits;
    }
}

// Some expected texts look wrong until the SQL*Plus rules are applied. "prompt ---" ends in a
// hyphen, so it continues and the "select 1 from dual;" under it stays in lower case as part of
// the prompt. "exit" is a command after the "/" line but a PL/SQL statement inside a loop. A "/"
// line ends even an unfinished package body, which makes the following "prompt Done" a command.
// After $ELSIF and $ELSE the depth returns to that at $IF, so the three BEGIN lines share one
// column.
INSTANTIATE_TEST_SUITE_P(
    RealWorld, FormatterKeeps,
    ::testing::Values(
        FormatCase{"tabInLiteralAndQuotedName", Q("select 'a\tb', \"c\td\" from dual"),
                   Crlf("SELECT 'a\tb'\n      ,\"c\td\"\n  FROM DUAL")},
        FormatCase{"lineFeedInLiteral", Q("select a from t where x = 'p\nq' and y = 1"),
                   Q("SELECT A\r\n  FROM T\r\n WHERE X = 'p\nq'\r\n   AND Y = 1")},
        FormatCase{"carriageReturnInQuotedName", Q("select \"p\rq\" from t"),
                   Q("SELECT \"p\rq\"\r\n  FROM T")},
        FormatCase{
            "sqlPlusLines",
            Q("@@types.sql\nhost rm params.tmp\nprompt Don't panic\n  spool Out.log\nselect 1 from dual;\n"
              "spool off\nREM it's done\nset serveroutput on\nwhenever sqlerror exit 1\ndefine x = 'Y'\n"
              "!ls -l\nset transaction read only;"),
            Crlf("@@types.sql\nhost rm params.tmp\nprompt Don't panic\n  spool Out.log\nSELECT 1\n  FROM "
                 "DUAL;\n"
                 "spool off\nREM it's done\nset serveroutput on\nwhenever sqlerror exit 1\ndefine x = 'Y'\n"
                 "!ls -l\nSET TRANSACTION READ ONLY;")},
        FormatCase{"conditionalCompilation",
                   Q("create procedure p is\nbegin\n$IF $$debug $THEN\n  log('x');\n$END\n  x := "
                     "$$plsql_line;\nend;\n/\nexit"),
                   Crlf("CREATE PROCEDURE P\nIS\nBEGIN\n$IF $$debug $THEN\n    LOG('x');\n$END\n"
                        "    X := $$plsql_line;\nEND;\n/\nexit")},
        FormatCase{"continuedSqlPlusCommandsKeepEveryLine",
                   Q("execute dbms_stats.gather_schema_stats( -\n  'OE', -\n  cascade => true);\n"
                     "host sqlldr u/p -\ncontrol=a.ctl log=a.log\nprompt ---\nselect 1 from dual;\n"
                     "timi stop\ndesc emp\nselect 2 from dual;"),
                   Crlf("execute dbms_stats.gather_schema_stats( -\n  'OE', -\n  cascade => true);\n"
                        "host sqlldr u/p -\ncontrol=a.ctl log=a.log\nprompt ---\nselect 1 from dual;\n"
                        "timi stop\ndesc emp\nSELECT 2\n  FROM DUAL;")},
        FormatCase{
            "slashLineInsideAStatementEndsTheUnitBeforeACommand",
            Q("create package body p as\nprocedure x is\nbegin\nselect a into b from t where c = 1\n/\n"
              "prompt Done"),
            Crlf("CREATE PACKAGE BODY P AS\n    PROCEDURE X\n    IS\n    BEGIN\n        SELECT A INTO B\n"
                 "          FROM T\n         WHERE C = 1\n/\nprompt Done")},
        FormatCase{"shortVariableNamesInABlockAreNoCommands", Q("begin\na := 1;\nl := 2;\nend;"),
                   Crlf("BEGIN\n    A := 1;\n    L := 2;\nEND;")},
        FormatCase{
            "eachConditionalBranchStartsAtItsIf",
            Q("create package body z is\nprocedure p is\n$IF d.v10 $THEN\nbegin\n  x;\n"
              "$ELSIF d.v11 $THEN\nbegin\n  y;\n$ELSE\nbegin\n  z;\n$END\n  w;\nend;\n"
              "procedure q is begin null; end;\nend;\n/"),
            Crlf("CREATE PACKAGE BODY Z\nIS\n    PROCEDURE P\n    IS\n$IF d.v10 $THEN\n    BEGIN\n"
                 "        X;\n$ELSIF d.v11 $THEN\n    BEGIN\n        Y;\n$ELSE\n    BEGIN\n        Z;\n"
                 "$END\n        W;\n    END;\n    PROCEDURE Q\n    IS\n    BEGIN\n        NULL;\n"
                 "    END;\nEND;\n/")},
        FormatCase{"tableColumnListKeepsItsIndentation",
                   Q("create table t (\n  id number not null, -- key\n  name varchar2(30),\n  a number,\n"
                     "    constraint t_pk primary key (id)\n) tablespace users\n  pctfree 10;\n"
                     "select a from t;"),
                   Crlf("CREATE TABLE T (\n  ID NUMBER NOT NULL, -- key\n  NAME VARCHAR2(30),\n  A NUMBER,\n"
                        "    CONSTRAINT T_PK PRIMARY KEY (ID)\n) TABLESPACE USERS\nPCTFREE 10;\nSELECT A\n"
                        "  FROM T;")},
        FormatCase{
            "groupingSetsWrittenOverLinesKeepThem",
            Q("select a from t group by grouping sets ((a, b),\n(a),\n  ()), rollup (\nc, d);"),
            Crlf("SELECT A\n  FROM T\n GROUP BY GROUPING SETS ((A, B),\n                         (A),\n"
                 "                         ())\n         ,ROLLUP ( C, D);")},
        FormatCase{
            "triggerOnSchemaEventsIsOneHeader",
            Q("create or replace trigger trg after create or drop on schema\nbegin\n  null;\nend;\n/\n"
              "create trigger t2 before alter or create on database begin null; end;\n/"),
            Crlf("CREATE OR REPLACE TRIGGER TRG AFTER CREATE OR DROP ON SCHEMA\nBEGIN\n    NULL;\nEND;\n/\n"
                 "CREATE TRIGGER T2 BEFORE ALTER OR CREATE ON DATABASE\nBEGIN\n    NULL;\nEND;\n/")},
        FormatCase{"methodOfACollectionElement",
                   Q("select t(1).m() from dual;\nbegin\n  y := t(1).m();\nend;"),
                   Crlf("SELECT T(1).M()\n  FROM DUAL;\nBEGIN\n    Y := T(1).M();\nEND;")},
        FormatCase{
            "continuationAfterACaseLineStaysAtItsColumn",
            Q("begin\n  x := 'a' ||\n       case when y = 1 then 'b'\n            else 'c' end ||\n"
              "       'd';\n  z := 1;\nend;"),
            Crlf("BEGIN\n    X := 'a' ||\n        CASE WHEN Y = 1 THEN 'b'\n            ELSE 'c' END ||\n"
                 "        'd';\n    Z := 1;\nEND;")},
        FormatCase{"exitInsideAUnitIsPlSql", Q("begin\n  loop\n    exit when x;\n  end loop;\nend;"),
                   Crlf("BEGIN\n    LOOP\n        EXIT WHEN X;\n    END LOOP;\nEND;")},
        FormatCase{"unterminatedBlockComment", Q("select a from t where a = 1 and /* b = 2\n  and c = 3"),
                   Q("SELECT A\r\n  FROM T\r\n WHERE A = 1\r\n   AND /* b = 2\n  and c = 3")},
        FormatCase{"unterminatedCommentInAList", Q("select a, /* b,\nc from t"),
                   Q("SELECT A\r\n      ,/* b,\nc from t")},
        FormatCase{
            "exceptionDeclaration",
            Q("declare\n  e_busy exception;\nbegin\n  null;\nexception\n  when e_busy then null;\nend;"),
            Crlf("DECLARE\nE_BUSY EXCEPTION;\nBEGIN\n    NULL;\nEXCEPTION\n    WHEN E_BUSY THEN\n        "
                 "NULL;\nEND;")},
        FormatCase{"multisetUnion", Q("select a multiset union all b from t where c = d multiset union e"),
                   Crlf("SELECT A MULTISET UNION ALL B\n  FROM T\n WHERE C = D MULTISET UNION E")},
        FormatCase{"multisetUnionInPlSql", Q("begin\n  l_c := l_a multiset union all l_b;\nend;"),
                   Crlf("BEGIN\n    L_C := L_A MULTISET UNION ALL L_B;\nEND;")},
        FormatCase{
            "caseStatement",
            Q("begin\n  case x when 1 then a := 1; when 2 then a := 2; else a := 0; end case;\n  b := "
              "1;\nend;"),
            Crlf("BEGIN\n    CASE X\n        WHEN 1 THEN\n            A := 1;\n        WHEN 2 THEN\n"
                 "            A := 2;\n        ELSE\n            A := 0;\n    END CASE;\n    B := 1;\nEND;")},
        FormatCase{
            "caseExpressionInACaseStatement",
            Q("begin\ncase\nwhen a = 1 then\nb := case when c then 1 else 2 end;\nend case;\nend;"),
            Crlf("BEGIN\n    CASE\n        WHEN A = 1 THEN\n            B := CASE WHEN C THEN 1 ELSE 2 "
                 "END;\n    END CASE;\nEND;")},
        // a CASE expression's END closes it wherever it stands, and one that
        // starts a line has its branches one level under it
        FormatCase{"caseEndGluedToAnOperator",
                   Q("begin\n  v := case when a = 1 then 'x' end||'b';\n  w := 'a'||case when b then 'c' "
                     "end;\n  z := 1;\nend;"),
                   Crlf("BEGIN\n    V := CASE WHEN A = 1 THEN 'x' END||'b';\n    W := 'a'||CASE WHEN B THEN "
                        "'c' END;\n    Z := 1;\nEND;")},
        FormatCase{
            "caseExpressionStartingALine",
            Q("begin\n  v := 'a' ||\ncase when a = 1\nthen 'x'\nelse 'y'\nend;\n  w := 1;\nend;"),
            Crlf("BEGIN\n    V := 'a' ||\n        CASE WHEN A = 1\n            THEN 'x'\n            ELSE "
                 "'y'\n        END;\n    W := 1;\nEND;")},
        FormatCase{
            "cursorForLoop",
            Q("begin\n  for r in (select a from t) loop\n    exit when r.a > 1;\n    null;\n  end "
              "loop;\n  x := 1;\nend;"),
            Crlf("BEGIN\n    FOR R IN (\n        SELECT A\n          FROM T) LOOP\n        EXIT WHEN R.A "
                 "> 1;\n        NULL;\n    END LOOP;\n    X := 1;\nEND;")},
        FormatCase{
            "subprogramInsideASubprogram",
            Q("create or replace procedure outer_p(a number,\nb number) as\n  v number;\n  procedure "
              "inner_p is\n  begin\n    null;\n  end;\nbegin\n  inner_p;\nend;\n/"),
            Crlf("CREATE OR REPLACE PROCEDURE OUTER_P(A NUMBER,\n                                    B "
                 "NUMBER) AS\n    V NUMBER;\n    PROCEDURE INNER_P\n    IS\n    BEGIN\n        "
                 "NULL;\n    END;\nBEGIN\n    INNER_P;\nEND;\n/")},
        FormatCase{
            "typeBodyWithAConstructor",
            Q("create or replace type body tp as\n  constructor function tp(a number) return self as "
              "result is\n  begin\n    return;\n  end;\nend;\n/"),
            Crlf("CREATE OR REPLACE TYPE BODY TP AS\n    CONSTRUCTOR FUNCTION TP(A NUMBER) RETURN SELF AS "
                 "RESULT\n    IS\n    BEGIN\n        RETURN;\n    END;\nEND;\n/")},
        FormatCase{"commentsPassThroughByteForByte",
                   Crlf("begin\n  /* first\n\t   second\t line\n        third */\n  x := 1; -- a\ttab\nend;\n"
                        "select a /* x\n\t y */ from t -- c\tc\n"),
                   Crlf("BEGIN\n    /* first\n\t   second\t line\n        third */\n    X := 1; -- a\ttab\n"
                        "END;\nSELECT A /* x\n\t y */\n  FROM T -- c\tc")},
        // found by fuzzing: a blank dropped before a clause keyword that does not
        // act in the statement joined two words; a break after the column list or
        // after IS was lost or moved on the second formatting
        FormatCase{"wordsNeverJoin", Q("select a e set from t"), Crlf("SELECT A E SET\n  FROM T")},
        FormatCase{"columnListThenText", Q("insert into t (a, b)\n, c values (1)"),
                   Crlf("INSERT INTO T\n       (A\n       ,B)\n       ,C\nVALUES (1)")},
        FormatCase{"longParenthesisedWordAfterColumns", Q("insert into t (a, b) x (12345678)"),
                   Crlf("INSERT INTO T\n       (A\n       ,B)\nX(12345678)")},
        FormatCase{"commentRightAfterIs", Q("create procedure p is-- note\nbegin\nnull;\nend;"),
                   Crlf("CREATE PROCEDURE P\nIS\n    -- note\nBEGIN\n    NULL;\nEND;")}),
    [](const auto& info) { return std::string(info.param.name); });

// What SQL*Plus reads apart from the SQL around it: Java and wrapped units up
// to their "/" line, "." lines, the hyphens that continue a statement's first lines.
INSTANTIATE_TEST_SUITE_P(
    SqlPlusEntries, FormatterKeeps,
    ::testing::Values(
        FormatCase{"javaSourcePassesThroughToItsSlashLine",
                   Crlf("create or replace and compile java source named \"Hello\" as\npublic class Hello {\n"
                        "  //import org.x;\n  public static String world(String s) { return s; }\n}\n  /\n"
                        "select 1 from dual;"),
                   Crlf("CREATE OR REPLACE AND COMPILE JAVA SOURCE NAMED \"Hello\" AS\npublic class Hello {\n"
                        "  //import org.x;\n  public static String world(String s) { return s; }\n}\n/\n"
                        "SELECT 1\n  FROM DUAL;")},
        FormatCase{"javaResourceAndWrappedUnitPassThrough",
                   Crlf("create java resource named \"r\" using bfile (dir, 'X.properties')\n/\n"
                        "create or replace package body p wrapped\na000000\nabcd\n1+/=Ab\n/\n"
                        "create or replace procedure wrapped is begin null; end;\n/"),
                   Crlf("CREATE JAVA RESOURCE NAMED \"r\" USING bfile (dir, 'X.properties')\n/\n"
                        "CREATE OR REPLACE PACKAGE BODY P WRAPPED\na000000\nabcd\n1+/=Ab\n/\n"
                        "CREATE OR REPLACE PROCEDURE WRAPPED\nIS\nBEGIN\n    NULL;\nEND;\n/")},
        FormatCase{
            "dotLineStaysALineOfItsOwn",
            Q("select 1 from dual\n.\nselect 2 from dual;\nbegin\nnull;\nend;\n.\nselect 3 from dual\n .\n/"),
            Crlf("SELECT 1\n  FROM DUAL\n.\nSELECT 2\n  FROM DUAL;\nBEGIN\n    NULL;\nEND;\n.\nSELECT 3\n"
                 "  FROM DUAL\n.\n/")},
        FormatCase{
            "continuationHyphensOfAStatementsFirstLinesGo",
            Q("INSERT INTO product_descriptions VALUES(1726-\n,'E'-\n,UNISTR(-\n'LCD -'-\n));\n"
              "select a,\n b -\n c from t;\nprompt abc -\ndef\nbegin\nx := 1 -\n2;\nend;\n/"),
            Crlf("INSERT INTO PRODUCT_DESCRIPTIONS\nVALUES (1726\n       ,'E'\n       ,UNISTR( 'LCD -' ));\n"
                 "SELECT A\n      ,B - C\n  FROM T;\nprompt abc -\ndef\nBEGIN\n    X := 1 -\n    "
                 "2;\nEND;\n/")}),
    [](const auto& info) { return std::string(info.param.name); });

// SQL*Plus command lines come out byte for byte whatever the case options:
// the formatter reads them as the script reader does.
TEST(FormatSQLTextPlusLines, KeepTheirBytesInEveryCaseMode) {
    // Each line could mislead a reader of plain SQL: blanks at the end of a line, a backslash, a
    // command after a block comment, a "def" that belongs to the prompt above it through the
    // hyphen, and an apostrophe in a remark that must not open a literal. The text has no break at
    // its end, so the one before the select below closes the @@ line.
    const QString lines = Crlf("PROMPT. \nPROMPT.   \\ V /  \nPROMPT..\n/* c */ prompt x\nprompt abc -\ndef\n"
                               "REM; Don't\n@@Sub.sql");
    // Runs through the values 0, 1 and 2. Mode 0 gives upper case; for this lower-case select,
    // modes 1 and 2 both give lower case.
    for (int mode = 0; mode < 3; ++mode) {
        SqlFormatOptions o;
        // Both options get the same mode, so one expected text per mode is enough for the whole
        // select.
        o.ReserveTrans = o.ItemTrans = mode;
        // The same "lines" stands in the input and in the expected text, so one changed byte
        // fails. The select after it shows that formatting starts again once the commands are
        // over; only its case depends on the mode, its line breaks do not.
        EXPECT_EQ(
            FormatSQLText(lines + Crlf("\nselect 1 from dual;"), o).toStdString(),
            (lines + Crlf(mode == 0 ? "\nSELECT 1\n  FROM DUAL;" : "\nselect 1\n  from dual;")).toStdString())
            << "case mode " << mode;
    }
}

// Layouts that must come out the same on every pass.
INSTANTIATE_TEST_SUITE_P(
    StableLayout, FormatterKeeps,
    ::testing::Values(
        FormatCase{"createTableAsWithIsLaidOutAsAView",
                   Q("create table t as\nwith a (m) as (select level from dual)\nselect * from a;\n"
                     "create table u (a number, b as (a * 2)) as select 1 a from dual;"),
                   Crlf("CREATE TABLE T AS\nWITH A (M) AS (\n    SELECT LEVEL\n      FROM DUAL)\n"
                        "SELECT *\n  FROM A;\nCREATE TABLE U (A NUMBER, B AS (A * 2)) AS\n"
                        "SELECT 1 A\n  FROM DUAL;")},
        FormatCase{"triggerEventsStayInTheHeaderAndTimingPointsAreSections",
                   Q("create or replace trigger trg for insert or update on emp compound trigger\n"
                     "g number;\nbefore statement is\nbegin\nnull;\nend before statement;\n"
                     "after each row is\nbegin\ninsert into log values (1);\nend after each row;\n"
                     "end trg;\n/\ncreate trigger t2 before delete or update of sal on emp for each row\n"
                     "begin\nnull;\nend;\n/"),
                   Crlf("CREATE OR REPLACE TRIGGER TRG FOR INSERT OR UPDATE ON EMP COMPOUND TRIGGER\n"
                        "    G NUMBER;\n    BEFORE STATEMENT\n    IS\n    BEGIN\n        NULL;\n"
                        "    END BEFORE STATEMENT;\n    AFTER EACH ROW\n    IS\n    BEGIN\n"
                        "        INSERT INTO LOG\n        VALUES (1);\n    END AFTER EACH ROW;\n"
                        "END TRG;\n/\nCREATE TRIGGER T2 BEFORE DELETE OR UPDATE OF SAL ON EMP FOR EACH "
                        "ROW\nBEGIN\n    NULL;\nEND;\n/")},
        FormatCase{"insertWithAQueryOfWithKeepsItsLayout",
                   Q("insert into t with a (m) as (select 1 from dual) select * from a;"),
                   Crlf("INSERT INTO T\nWITH A (M) AS (\n    SELECT 1\n      FROM DUAL)\nSELECT *\n"
                        "  FROM A;")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- parser

struct Parsed {
    // A throw skips the assignment in Parse, so this value stays. It then looks like a statement
    // that was read and has no kind, and only "failed" tells the two apart.
    TqzSQLType kind = TqzSQLType::sqltNone;
    // For an insert, "select" holds the values: the text of value k is Alias(k). For a query,
    // Alias gives the name after AS, as with "l" for the listagg column below.
    TqzParseList select, table, order;
    // Conditions are stored in pieces, not as whole comparisons: after "x.e = 2" the last entry of
    // "where" is "2".
    QStringList where, group, having;
    QString view;
    bool failed = false;
};

// The message chooses the mode: empty means tolerant, any text means strict; the tests pass "e".
// Results are gathered in p, which should be fresh for each call so that nothing from an earlier
// statement is in its lists.
void Parse(Parsed& p, const QString& sql, const QString& message) {
    try {
        // The order of arguments matters and the compiler gives little help: select, table and
        // order share one type, and so do where, group and having. Swapping two of a group would
        // still compile and fill the wrong members.
        p.kind = ParseSQL(sql, p.select, p.table, p.order, p.where, p.group, p.having, message, p.view);
    } catch (const ESQLParseError&) {
        // Turning the exception into a flag lets a loop over statements go on and name the one
        // that was refused. Other exception types are not caught here and fail the test in
        // GoogleTest.
        p.failed = true;
    }
}

// Flattens a table list for comparison: "emp e" gives "emp e", and a table without an alias gives
// its bare name with no blank after it. Entries keep the order of the list, so the comparisons
// check the order as well.
QStringList Tables(const TqzParseList& l) {
    QStringList r;
    for (int k = 0; k < l.Count(); ++k)
        r << (l.Alias(k).isEmpty() ? l.ObjectName(k) : l.ObjectName(k) + u' ' + l.Alias(k));
    return r;
}

// The SQL stays a plain C string so that it can be streamed into a failure message as it is; Q
// converts it for the call.
struct KindCase {
    const char* sql;
    TqzSQLType kind;
};

// The leading keywords decide, not a statement word further on: "on delete cascade" in a create
// table makes no delete, "grant select" makes no select, and a block that holds a select has no
// kind. A leading WITH or an opening parenthesis still leads to select.
TEST(ParseSQLKinds, ValidStatementsAreReadInBothModesWithTheirOwnKind) {
    using K = TqzSQLType;
    const KindCase cases[] = {
        {"select a from t where x in (1, 2)", K::sqltSelect},
        {"select a from t where nvl(x, 0) = 1", K::sqltSelect},
        {"insert into t (a, b) values (1, nvl(x, 0))", K::sqltInsert},
        {"select listagg(a, ',') within group (order by a) as l from t", K::sqltSelect},
        {"create table c (id number references p (id) on delete cascade)", K::sqltNone},
        {"create or replace package body k as procedure p is begin delete from t where a = 1; end; end;",
         K::sqltNone},
        {"grant select on t to u", K::sqltNone},
        {"grant create view to u", K::sqltNone},
        {"create trigger g before insert or update on t for each row begin null; end;", K::sqltNone},
        {"begin select a into b from emp e where e.x = 1; end;", K::sqltNone},
        {"with q as (select a from t) select a from q x", K::sqltSelect},
        {"insert into t (a, b) select x, y from u", K::sqltInsert},
        {"select a multiset union b from t", K::sqltSelect},
        {"select a from t where x in (select b from u union all select c from v)", K::sqltSelect},
        {"  (select a from t)", K::sqltSelect},
        {"create or replace view v as select a from t", K::sqltCreateView},
        {"update t set a = decode(b, 1, 2, 3) where c in (4, 5)", K::sqltUpdate},
        {"delete from t where (a, b) in ((1, 2))", K::sqltDelete},
        // found by fuzzing: a subquery's items are no columns to count, and a
        // statement word in a value list ends only the tolerant read
        {"insert into t (a, b) values ((select x from y), 2)", K::sqltInsert},
        {"insert into t (a, b) values () update (1, 2)", K::sqltInsert},
    };
    // Reads each statement twice, first with the empty message for tolerant mode and then with "e"
    // for strict mode, and expects the same kind from both.
    for (const KindCase& c : cases)
        for (const QString& message : {QString(), QStringLiteral("e")}) {
            // Declared inside the inner loop so that the strict read does not start with the lists
            // and the flag of the tolerant one.
            Parsed p;
            Parse(p, Q(c.sql), message);
            // Needed beside the check of the kind: many rows expect sqltNone, which is also the
            // initial value, so a refused "grant select on t to u" would otherwise pass.
            EXPECT_FALSE(p.failed) << c.sql << (message.isEmpty() ? " (tolerant)" : " (strict)");
            EXPECT_EQ(p.kind, c.kind) << c.sql << (message.isEmpty() ? " (tolerant)" : " (strict)");
        }
}

// Commas count as separators only at the top level of a list: "1, nvl(x, 0)" is two values, and a
// subquery in parentheses is one.
TEST(ParseSQLKinds, ValueListsAndCallsKeepTheirCommas) {
    Parsed sub;
    // Read in tolerant mode, where the tables of subqueries are collected too. The subquery must
    // still come back whole, with its parentheses, as the first value, and "2" must stay the
    // second.
    Parse(sub, Q("insert into t (a, b) values ((select x from y), 2)"), QString());
    EXPECT_EQ(sub.select.Alias(0), QStringLiteral("(select x from y)"));
    EXPECT_EQ(sub.select.Alias(1), QStringLiteral("2"));
    for (const QString& message : {QString(), QStringLiteral("e")}) {
        Parsed ins;
        Parse(ins, Q("insert into t (a, b) values (1, nvl(x, 0))"), message);
        // ASSERT rather than EXPECT, because the next line reads entry 1 and needs it to exist. A
        // failure leaves the whole test, including the round for the other mode.
        ASSERT_EQ(ins.select.Count(), 2);
        EXPECT_EQ(ins.select.Alias(1), QStringLiteral("nvl(x, 0)"));
        Parsed agg;
        Parse(agg, Q("select listagg(a, ',') within group (order by a) as l from t"), message);
        // Neither the comma between the arguments nor the one inside the quoted separator splits
        // the call, so a single column remains.
        EXPECT_EQ(agg.select.Count(), 1);
        EXPECT_EQ(agg.select.Alias(0), QStringLiteral("l"));
        EXPECT_EQ(Tables(agg.table), QStringList{"t"});
        // The "order by a" stands inside the parentheses of WITHIN GROUP and belongs to the
        // aggregate, so the statement itself has no order list.
        EXPECT_EQ(agg.order.Count(), 0);
    }
}

TEST(ParseSQLKinds, TolerantModeReadsSubqueriesAndStatementsInsideBlocks) {
    Parsed sub;
    Parse(sub, Q("select a from t x where x.b in (select c from u y where y.d = 1) and x.e = 2"), QString());
    // The subquery's table follows the outer one, in reading order. The extra parentheses are for
    // the preprocessor, which would otherwise take the comma between the braces as the start of
    // another macro argument; lists of one entry do without them.
    EXPECT_EQ(Tables(sub.table), (QStringList{"t x", "u y"}));
    // Shows that reading of the outer condition goes on after the subquery closes, since "2" comes
    // from "x.e = 2". last() needs a list that is not empty.
    EXPECT_EQ(sub.where.last(), QStringLiteral("2"));

    // typing inside an unclosed subquery
    Parsed open;
    // The text stops right after "y." with the parenthesis still open. Tolerant mode must not
    // throw here, and both aliases must already be known, although the condition is incomplete.
    Parse(open, Q("select a from t x where x.b in (select c from u y where y."), QString());
    EXPECT_FALSE(open.failed);
    EXPECT_EQ(Tables(open.table), (QStringList{"t x", "u y"}));

    // a cursor loop of a block: its table is known, the kind is none
    Parsed block;
    // The statement begins with BEGIN, so it has no kind, yet tolerant mode still collects "emp e"
    // from the query in the loop header.
    Parse(block, Q("begin\n  for r in (select a from emp e) loop null; end loop;\nend;"), QString());
    EXPECT_EQ(block.kind, TqzSQLType::sqltNone);
    EXPECT_EQ(Tables(block.table), QStringList{"emp e"});

    // strict mode leaves the lists alone without a statement kind
    Parsed strict;
    // Compare with the block above: here too a table stands inside a block, but the message is not
    // empty, so the table list must stay empty.
    Parse(strict, Q("begin select a into b from emp e; end;"), QStringLiteral("e"));
    EXPECT_EQ(strict.table.Count(), 0);
}

// The refusals in order: an unclosed literal, a closing parenthesis without its opening one, a
// union at the top level, FOR UPDATE, WHERE without FROM, HAVING after ORDER BY, and two columns
// with one value. The limits are narrow: a union inside a subquery is accepted above, and so is a
// subquery that is still open.
TEST(ParseSQLKinds, TolerantModeRefusesExactlyItsList) {
    for (const char* sql :
         {"select a from t where x = 'open", "select a from t)", "select a from t union select b from u",
          "select a from t for update", "select a where x = 1", "select a from t order by a having x > 1",
          "insert into t (a, b) values (1)"}) {
        Parsed p;
        Parse(p, Q(sql), QString());
        // Refused means that ParseSQL threw ESQLParseError. The kind is not checked, since after a
        // throw it is only the initial value.
        EXPECT_TRUE(p.failed) << sql;
    }
}

}  // namespace
