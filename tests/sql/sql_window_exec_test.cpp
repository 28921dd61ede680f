// The text side of the SQL window's run: statement splitting by ";" and "/",
// the clean-up of a statement's lines and the final-";" rule.

#include "controls/bind_grid.h"
#include "sql/sql_window_exec.h"

#include <gtest/gtest.h>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace qzo::sql;
using qzo::controls::BindSize;
using qzo::db::CommandKind;

namespace {

// Cuts a script as the window's semicolon mode does: the statements as they go
// to the statement step, and the raw pieces between the reader's positions.
// With sent and notices: what the statement step then sends and shows, with
// SQL*Plus commands and entries left unrun taken off each statement's front.
QStringList Split(const QString& script, QString* joined = nullptr, QStringList* sent = nullptr,
                  QStringList* notices = nullptr) {
    // The reader and CopyBetween have to work on the same lines, since positions are passed
    // between them as column and line.
    const QStringList lines = RunTextLines(script);
    TScriptReader reader(lines);
    QStringList statements;
    QStringList pieces;
    // Each step should use up at least one character, so the script's length bounds the number of
    // steps. A reader that stops moving then ends in a failed comparison instead of an endless
    // loop.
    for (int guard = 0; guard <= script.size() + 1; ++guard) {
        // The position before the step is the start of the piece and the one after it is the end,
        // so it has to be saved before ValidateStep moves the reader.
        const int x = reader.X(), y = reader.Y();
        if (!reader.ValidateStep())
            break;
        QStringList buffer = CopyBetween(lines, x, y, reader.X(), reader.Y());
        // Kept before the trimming below, which changes buffer in place: the joined pieces must
        // give back every character of the script, slash lines and blank lines included.
        pieces << buffer.join(QLatin1Char('\n'));
        // Whether blank lines end a statement can change within a script through SET
        // SQLBLANKLINES, so the reader is asked anew for each piece.
        TrimStatementBuffer(buffer, reader.BlankLinesEnd());
        const QString text = buffer.join(QLatin1Char('\n')).trimmed();
        if (!text.isEmpty())
            statements << text;
        // The second stage needs both lists. TakeSqlPlusCommands returns the notices and cuts what
        // they cover out of buffer, which is why the text for statements is taken earlier; what
        // remains is sent.
        if (sent && notices) {
            *notices << TakeSqlPlusCommands(buffer);
            const QString rest = buffer.join(QLatin1Char('\n')).trimmed();
            if (!rest.isEmpty())
                *sent << rest;
        }
    }
    // consecutive pieces meet where one ends: at a line start or inside a line
    if (joined)
        *joined = pieces.join(QString());
    return statements;
}

}  // namespace

// Checks the first stage alone: where one statement ends and the next begins, before any SQL*Plus
// command is taken out. That is why REM, PROMPT and HOST lines show up here as statements of their
// own.
TEST(ScriptReader, CutsStatementsWhereTheServerWould) {
    struct Case {
        const char* name;
        QString script;
        // Each text is trimmed and keeps its closing semicolon, but not the "/" or "." line that
        // ended it. Pieces with nothing else in them are left out, so a script of blank and slash
        // lines gives an empty list.
        QStringList statements;
    };
    // Plain SQL ends at the first semicolon outside literals, quoted names and comments: in
    // 'it''s;' the doubled quote doesn't close the literal, so its semicolon is text. A PL/SQL
    // unit, an anonymous block or a WITH FUNCTION query has semicolons of its own and runs to its
    // slash line. Which rule holds is decided by the opening words after any comments, not by a
    // keyword further in, so a table with a column named TYPE still ends at its semicolon. A
    // SQL*Plus command ends with its line, or goes on to the next one after a closing hyphen.
    const std::vector<Case> cases = {
        {"two queries",
         "select 1 from dual;\nselect 2 from dual;",
         {"select 1 from dual;", "select 2 from dual;"}},
        {"two on one line",
         "select 1 from dual; select 2 from dual;",
         {"select 1 from dual;", "select 2 from dual;"}},
        {"semicolon in a literal",
         "insert into t values ('a;b');\ncommit;",
         {"insert into t values ('a;b');", "commit;"}},
        {"doubled quote in a literal",
         "insert into t values ('it''s;');\ncommit;",
         {"insert into t values ('it''s;');", "commit;"}},
        {"q-literal with brackets",
         "select q'[it's; fine]' from dual;\ncommit;",
         {"select q'[it's; fine]' from dual;", "commit;"}},
        {"nq-literal with its own delimiter",
         "select nq'#a;'b#' from dual;\ncommit;",
         {"select nq'#a;'b#' from dual;", "commit;"}},
        {"q-literal delimited by a character outside the basic plane",
         "select q'😀a;'b😀' from dual;\nselect 2 from dual;",
         {"select q'😀a;'b😀' from dual;", "select 2 from dual;"}},
        {"quoted name", "select \"a;b\" from t;\ncommit;", {"select \"a;b\" from t;", "commit;"}},
        {"comments",
         "-- first; line\nselect 1 /* ; */ from dual;\n/* a;\n b; */ commit;",
         {"-- first; line\nselect 1 /* ; */ from dual;", "/* a;\n b; */ commit;"}},
        {"comment after the semicolon stays on its line",
         "update t set a = 1; -- all; rows\ncommit;",
         {"update t set a = 1; -- all; rows", "commit;"}},
        {"package body after a comment ends at its slash line",
         "/* install; */\nCREATE OR REPLACE PACKAGE BODY p IS\n  PROCEDURE x IS BEGIN NULL; END;\nEND p;\n/\n"
         "select 1 from dual;",
         {"/* install; */\nCREATE OR REPLACE PACKAGE BODY p IS\n  PROCEDURE x IS BEGIN NULL; END;\nEND p;",
          "select 1 from dual;"}},
        {"editionable function",
         "create or replace editionable function f return number is\nbegin\n"
         "  return 1;\nend;\n/",
         {"create or replace editionable function f return number is\nbegin\n  return 1;\nend;"}},
        {"anonymous block",
         "declare\n  n number;\nbegin\n  n := 1;\nend;\n/\ncommit;",
         {"declare\n  n number;\nbegin\n  n := 1;\nend;", "commit;"}},
        {"conditional compilation and a range",
         "create procedure p is\nbegin\n$IF DBMS_DB_VERSION.VER_LE_10 $THEN\n  null;\n$END\n"
         "  for i in 1 .. 3 loop null; end loop;\nend;\n/",
         {"create procedure p is\nbegin\n$IF DBMS_DB_VERSION.VER_LE_10 $THEN\n  null;\n$END\n"
          "  for i in 1 .. 3 loop null; end loop;\nend;"}},
        {"slash ends a statement without semicolon",
         "select 1 from dual\n/\nselect 2 from dual\n/",
         {"select 1 from dual", "select 2 from dual"}},
        {"a table with a column named TYPE is plain SQL",
         "create table t (a number, type varchar2(1));\ncommit;",
         {"create table t (a number, type varchar2(1));", "commit;"}},
        {"REM lines with semicolons and colons",
         "REM drop; this: now\nREMARK a;b\nselect 1 from dual;",
         {"REM drop; this: now", "REMARK a;b", "select 1 from dual;"}},
        {"script and host lines",
         "@install.sql\n@@sub.sql\n$ls -l;\n!echo a;b\nHOST dir\ncommit;",
         {"@install.sql", "@@sub.sql", "$ls -l;", "!echo a;b", "HOST dir", "commit;"}},
        {"SQL*Plus SET against SET TRANSACTION",
         "set serveroutput on\nset transaction read only;\ncommit;",
         {"set serveroutput on", "set transaction read only;", "commit;"}},
        {"SQL*Plus command between statements",
         "select 1 from dual;\nprompt done; really\nselect 2 from dual;",
         {"select 1 from dual;", "prompt done; really", "select 2 from dual;"}},
        {"continued SQL*Plus line", "column a -\nformat a10\ncommit;", {"column a -\nformat a10", "commit;"}},
        {"unterminated last statement", "commit;\nselect 1\nfrom dual", {"commit;", "select 1\nfrom dual"}},
        {"blank and slash lines only", "\n/\n\n/\n", {}},
        {"a dot line ends a unit; the slash after it runs nothing more",
         "begin\n  null;\nend;\n.\n/\nselect 1 from dual;",
         {"begin\n  null;\nend;", "select 1 from dual;"}},
        {"a dot inside a line is text", "select a.b from t a;\ncommit;", {"select a.b from t a;", "commit;"}},
        {"WITH FUNCTION ends only at its slash line",
         "with function f return number is\nbegin\n  return 1;\nend;\nselect f from dual;\n/\ncommit;",
         {"with function f return number is\nbegin\n  return 1;\nend;\nselect f from dual;", "commit;"}},
        {"WITH PROCEDURE too, after a comment",
         "-- helper\nWITH PROCEDURE p IS BEGIN NULL; END;\nFUNCTION f RETURN NUMBER IS BEGIN p; RETURN 1; "
         "END;\nSELECT f FROM dual\n/",
         {"-- helper\nWITH PROCEDURE p IS BEGIN NULL; END;\nFUNCTION f RETURN NUMBER IS BEGIN p; RETURN 1; "
          "END;\nSELECT f FROM dual"}},
        {"a plain WITH query ends at its semicolon",
         "with x as (select 1 a from dual) select a from x;\ncommit;",
         {"with x as (select 1 a from dual) select a from x;", "commit;"}},
    };
    for (const Case& c : cases) {
        QString joined;
        EXPECT_EQ(Split(c.script, &joined), c.statements) << c.name;
        // Holds whatever the cutting rule: if a piece skipped or repeated a character at its
        // border, this fails even where the trimmed statements happen to agree.
        EXPECT_EQ(joined, c.script) << c.name << ": the pieces give back the script";
    }
}

// What a script run sends and shows, piece by piece as the window's semicolon
// mode and the batch runner take them: trimmed, SQL*Plus commands and entries
// left unrun taken off the front.
TEST(ScriptReader, RunsWhatSqlPlusRuns) {
    // Goes one stage further than the table above: the same cutting, followed by what is really
    // sent and what is shown to the user in its place.
    struct Case {
        const char* name;
        QString script;
        // Statements in their final form. EXEC p(1) is sent as BEGIN p(1); END; and a line comment
        // after it is dropped, as it would otherwise swallow the END on the same line. Hyphens
        // that join a statement's first lines are removed, but once a line ends without one, a
        // later hyphen is a minus sign: "b -" in the middle of a select list stays.
        QStringList sent;
        // What the user is told, in script order. PROMPT gives just its own text, the other
        // notices a prefix and the text concerned. Comments ahead of a command are left out.
        QStringList notices;
    };
    // Prefix for an entry that ended at a blank or dot line with no "/" to run it. The entry's
    // first line alone follows: a four-line create table is told by its opening line, a whole
    // block by "begin".
    const QString unrun = QStringLiteral("「/」なしで入力を終えた文は実行しません：");
    // Prefix for a SQL*Plus command that is recognized but not carried out. The lines of a
    // continued command are shown as one, with the hyphen kept.
    const QString skipped = QStringLiteral("SQL*Plusのコマンドは実行しません：");
    // Prefix for a piece whose first word can't start a statement, such as the rest of one cut by
    // a blank line. A VALUES clause parted from its INSERT falls under this too.
    const QString unknown = QStringLiteral("文の始まりではないため実行しません：");
    // Take "select *", a blank line and "from dual;". The blank line ends the entry, so "select *"
    // is reported as not run, and "from dual;" is refused instead of being sent as a broken
    // statement. A slash line after the blank line would still run the entry. Blank lines don't
    // cut inside PL/SQL, a literal, or after leading comments, nor while SET SQLBLANKLINES is ON;
    // that setting lasts until it is switched off and gives no notice, unlike "set define off". A
    // dot line still ends the entry with the setting ON.
    const std::vector<Case> cases = {
        {"a dot line ends the entry without running it",
         "select 1 from dual\n.\nselect 2 from dual;",
         {"select 2 from dual;"},
         {unrun + "select 1 from dual"}},
        {"a slash line after the dot line runs it",
         "select 1\nfrom dual\n.\n\n/\nbegin\n  null;\nend;\n.\n/",
         {"select 1\nfrom dual", "begin\n  null;\nend;"},
         {}},
        {"a block ended by a dot line alone is not run",
         "begin\n  drop_all;\nend;\n.\ncommit;",
         {"commit;"},
         {unrun + "begin"}},
        {"a dot line after a semicolon ends nothing", "commit;\n  .  \ncommit;", {"commit;", "commit;"}, {}},
        {"a blank line ends a statement's entry: the unknown word does not swallow the next",
         "LOAD t data.csv\n\nprompt Next\nalter table t add (c number);",
         {"alter table t add (c number);"},
         {unrun + "LOAD t data.csv", "Next"}},
        {"a statement cut by a blank line: its rest is no statement of its own",
         "select *\n\nfrom dual;",
         {},
         {unrun + "select *", unknown + "from dual;"}},
        {"every piece after the cut that starts no statement is refused, a statement after them runs",
         "create table t (x number,\n\ny number,\n\nz number);\nselect 1\n\n-- next\nselect 2 from dual;",
         {"-- next\nselect 2 from dual;"},
         {unrun + "create table t (x number,", unknown + "y number,", unknown + "z number);",
          unrun + "select 1"}},
        {"a VALUES clause cut off its INSERT starts nothing",
         "insert into t\n\nvalues (1);",
         {},
         {unrun + "insert into t", unknown + "values (1);"}},
        {"SET SQLBLANKLINES ON keeps blank lines in the statement, OFF cuts again",
         "SET SQLBLANKLINES ON\nREM Using the SQLTERMINATOR\nSELECT *\n\nFROM\n\nDUAL\n\n;\n"
         "set sqlbl off\nselect *\n\nfrom dual;",
         {"SELECT *\n\nFROM\n\nDUAL\n\n;"},
         {skipped + "REM Using the SQLTERMINATOR", unrun + "select *", unknown + "from dual;"}},
        {"with SQLBLANKLINES ON a dot line still ends the entry unrun",
         "set sqlblanklines on\nselect 1\n\nfrom dual\n.\nselect 2\n\nfrom dual\n/",
         {"select 2\n\nfrom dual"},
         {unrun + "select 1"}},
        {"a dot line inside a comment or a literal of a unit ends nothing",
         "create or replace package body p as\n/*\n   .\n*/\nprocedure x is begin null; end;\n"
         "s constant varchar2(9) := '\n.\n';\nend;\n/",
         {"create or replace package body p as\n/*\n   .\n*/\nprocedure x is begin null; end;\n"
          "s constant varchar2(9) := '\n.\n';\nend;"},
         {}},
        {"hyphens ending a statement's first lines join them, as SQL*Plus does; literals keep theirs",
         "INSERT INTO product_descriptions VALUES(1726-\n,'E'-\n,UNISTR(-\n'LCD -'-\n));\n"
         "COMMENT ON COLUMN t.c IS 'first -\nsecond';\nselect a,\n  b -\n  c from t;\n"
         "select 1 -- note -\nfrom dual;",
         {"INSERT INTO product_descriptions VALUES(1726\n,'E'\n,UNISTR(\n'LCD -'\n));",
          "COMMENT ON COLUMN t.c IS 'first -\nsecond';", "select a,\n  b -\n  c from t;",
          "select 1 -- note -\nfrom dual;"},
         {}},
        {"a semicolon and a slash line run the statement once",
         "select 1 from dual;\n/\ncommit;\n\n/",
         {"select 1 from dual;", "commit;"},
         {}},
        {"blank lines inside PL/SQL are part of it",
         "create procedure p is\nbegin\n  null;\n\n  null;\nend;\n/\ndeclare\n\n  n number;\nbegin\n  null;\n"
         "end;\n/",
         {"create procedure p is\nbegin\n  null;\n\n  null;\nend;",
          "declare\n\n  n number;\nbegin\n  null;\nend;"},
         {}},
        {"a slash line after the blank line runs the statement, the text's end too",
         "select 1\nfrom dual\n\n/\nselect 2\nfrom dual\n\n-- done\n\n",
         {"select 1\nfrom dual", "select 2\nfrom dual\n\n-- done"},
         {}},
        {"comments before the statement and blank lines inside a literal end nothing",
         "-- header\n\nselect 1 from dual;\ninsert into t values ('a\n\nb');",
         {"-- header\n\nselect 1 from dual;", "insert into t values ('a\n\nb');"},
         {}},
        {"EXEC runs its statement as a block, over its continuation lines",
         "exec p(1)\nexecute dbms_stats.gather_schema_stats( -\n  'OE', -\n  cascade => true);\nEXEC :n := "
         "f;",
         {"BEGIN p(1); END;", "BEGIN dbms_stats.gather_schema_stats( 'OE', cascade => true); END;",
          "BEGIN :n := f; END;"},
         {}},
        {"a continued PROMPT shows its text without the hyphen; a comment before a command leaves it one",
         "prompt abc -\ndef\n/* c */ prompt x\nPROMPT.\nselect 1 from dual;",
         {"select 1 from dual;"},
         {"abc def", "x", "."}},
        {"a line comment after EXEC does not swallow the block's end",
         "exec p(1) -- note\nexec p('--x') -- the -\n   ;",
         {"BEGIN p(1); END;", "BEGIN p('--x') ; END;"},
         {}},
        {"other continued commands stay skipped, with their case",
         "host sqlldr u/p -\ncontrol=A.ctl log=a.log\ncommit;",
         {"commit;"},
         {skipped + "host sqlldr u/p - control=A.ctl log=a.log"}},
        {"the notice leaves out the comments before the command",
         "-- Installs the tables.\n/* (long\n   header) */\nprompt Creating tables\n-- next\nset define off\n"
         "select 1 from dual;",
         {"select 1 from dual;"},
         {"Creating tables", skipped + "set define off"}},
        {"commands by their documented short forms",
         "desc emp\nspoo out.log\nprom hi\nTIMI START t\nSET CONSTRAINTS ALL DEFERRED;",
         {"SET CONSTRAINTS ALL DEFERRED;"},
         {skipped + "desc emp", skipped + "spoo out.log", "hi", skipped + "TIMI START t"}},
    };
    for (const Case& c : cases) {
        QString joined;
        QStringList sent, notices;
        // One call fills all three lists, so the notices and the statements sent come from the
        // same cuts. The statements before this stage are not looked at here.
        Split(c.script, &joined, &sent, &notices);
        EXPECT_EQ(sent, c.sent) << c.name;
        EXPECT_EQ(notices, c.notices) << c.name;
        // Text that is skipped or refused must still be in the pieces: nothing leaves the script
        // unseen by the reader.
        EXPECT_EQ(joined, c.script) << c.name << ": the pieces give back the script";
    }
}

TEST(ScriptReader, ReportsThePositionAfterEachStatement) {
    // The first line holds the end of one statement and the start of another, so the reader has to
    // stop inside a line; the block at the end needs its slash line.
    const QStringList lines = {
        "select 1 from dual; select 2", "from dual;", "", "begin", "null;", "end;", "/"};
    TScriptReader reader(lines);
    QList<QPair<int, int>> positions;
    // ValidateStep returns false once nothing is left, so the number of pairs is also the number
    // of steps.
    while (reader.ValidateStep())
        positions << qMakePair(reader.Y(), reader.X());
    const QList<QPair<int, int>> expected = {{0, 19}, {2, 0}, {7, 0}};
    EXPECT_EQ(positions, expected);
}

TEST(SqlWindowText, CleanStatementLinesDropsRemarksAtBothEnds) {
    struct Case {
        QStringList in;
        QStringList out;
        // The function's return value: true where it treats the lines as a SELECT. The tab after
        // the word select then becomes a blank; in the other cases tabs stay as they are.
        bool select;
    };
    // In the first case the blank line and both remarks go from the front, REMARK and the line of
    // blanks from the end, and "select\ta" becomes "select a". The word has to match whole, in
    // either case of letters: REMARKS is no remark and stays. A query that opens with WITH gives
    // false and keeps its tab, although a later line starts with select. If nothing but remarks is
    // there, the list ends up empty.
    const std::vector<Case> cases = {
        {{"", "REM top", "rem", "select\ta", "from t", "REMARK", "  "}, {"select a", "from t"}, true},
        {{"REMARKS are kept", "insert\tinto t"}, {"REMARKS are kept", "insert\tinto t"}, false},
        {{"update t", "set a = 1", "REM\tend"}, {"update t", "set a = 1"}, false},
        {{"with x as (select 1 from dual)", "select\t*", "from x"},
         {"with x as (select 1 from dual)", "select\t*", "from x"},
         false},
        {{"  SELECT\t1", "from dual"}, {"  SELECT 1", "from dual"}, true},
        {{"x", "  select\ty"}, {"x", "  select y"}, true},
        {{"REM only", ""}, {}, false},
        // a remark ended by "-" takes the next line along, as the script reader reads it
        {{"REM drops the table -", "drop table t", "select 1 from dual"}, {"select 1 from dual"}, true},
    };
    for (const Case& c : cases) {
        // The lines are cleaned in place, so the function gets a copy and the case keeps its input
        // for the failure text.
        QStringList lines = c.in;
        EXPECT_EQ(CleanStatementLines(lines), c.select) << c.in.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines, c.out) << c.in.join(QLatin1Char('|')).toStdString();
    }
}

TEST(SqlWindowText, FinalSemicolonFollowsTheKindOfStatement) {
    struct Case {
        QString sql;
        // The kind alone doesn't settle the rule: CREATE TABLE and CREATE PROCEDURE are both
        // Create, yet one loses its semicolon and the other needs it. For that kind the text has
        // to be looked at as well.
        CommandKind kind;
        QString sent;
    };
    // PL/SQL keeps the semicolon because it belongs to the closing END; so does CREATE TYPE.
    // Elsewhere one final semicolon is taken off, along with a comment behind it: "UPDATE T SET A
    // = 1; -- all rows" is sent as "UPDATE T SET A = 1". It is one and no more, so ";;" leaves
    // ";". A semicolon inside a literal isn't final, and a text without one comes back unchanged.
    const std::vector<Case> cases = {
        {"CREATE TABLE T (A NUMBER);", CommandKind::Create, "CREATE TABLE T (A NUMBER)"},
        {"CREATE TABLE T (A NUMBER, TYPE VARCHAR2(1));", CommandKind::Create,
         "CREATE TABLE T (A NUMBER, TYPE VARCHAR2(1))"},
        {"CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NULL;\nEND;", CommandKind::Create,
         "CREATE OR REPLACE PROCEDURE P IS\nBEGIN\n  NULL;\nEND;"},
        {"create or replace noneditionable package body p is end;", CommandKind::Create,
         "create or replace noneditionable package body p is end;"},
        {"CREATE TYPE T AS OBJECT (A NUMBER);", CommandKind::Create, "CREATE TYPE T AS OBJECT (A NUMBER);"},
        {"BEGIN NULL; END;", CommandKind::ExecuteBlock, "BEGIN NULL; END;"},
        {"DECLARE N NUMBER; BEGIN NULL; END;", CommandKind::ExecuteBlock,
         "DECLARE N NUMBER; BEGIN NULL; END;"},
        {"INSERT INTO T VALUES (1);", CommandKind::Insert, "INSERT INTO T VALUES (1)"},
        {"UPDATE T SET A = 1; -- all rows", CommandKind::Update, "UPDATE T SET A = 1"},
        {"DELETE FROM T", CommandKind::Delete, "DELETE FROM T"},
        {"MERGE INTO T USING S ON (T.A = S.A) WHEN MATCHED THEN UPDATE SET B = 1;", CommandKind::Merge,
         "MERGE INTO T USING S ON (T.A = S.A) WHEN MATCHED THEN UPDATE SET B = 1"},
        {"TRUNCATE TABLE T;", CommandKind::Other, "TRUNCATE TABLE T"},
        {"GRANT SELECT ON T TO U;", CommandKind::Other, "GRANT SELECT ON T TO U"},
        {"EXPLAIN PLAN FOR SELECT 1 FROM DUAL;", CommandKind::Other, "EXPLAIN PLAN FOR SELECT 1 FROM DUAL"},
        {"SAVEPOINT A;", CommandKind::Savepoint, "SAVEPOINT A"},
        {"COMMIT;", CommandKind::Commit, "COMMIT"},
        {"SELECT ';' FROM DUAL;;", CommandKind::Select, "SELECT ';' FROM DUAL;"},
        {"SELECT 'a;' FROM DUAL", CommandKind::Select, "SELECT 'a;' FROM DUAL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyFinalSemicolonRule(c.sql, c.kind), c.sent) << c.sql.toStdString();
}

TEST(SqlWindowText, SmallRules) {
    // Blanks and tabs around the slash are allowed, but nothing else on the line: "/ x" may be a
    // division carried over from the line before.
    EXPECT_TRUE(IsSlashLine(QStringLiteral("  /\t")));
    EXPECT_FALSE(IsSlashLine(QStringLiteral("//")));
    EXPECT_FALSE(IsSlashLine(QStringLiteral("/ x")));
    // The closing line break gives an empty last line, so joining the lines brings back the whole
    // text. CR LF counts as one break.
    EXPECT_EQ(RunTextLines(QStringLiteral("a\r\nb\r\n")), (QStringList{"a", "b", ""}));
    // 3723004 ms is 1 hour (3600000), 2 minutes (120000), 3 seconds and 4 ms; the last part is
    // padded to three digits.
    EXPECT_EQ(ElapsedTimeText(3723004), QStringLiteral("処理時間(HH:MM:SS.Ms)：01:02:03.004"));
    EXPECT_TRUE(StartsWithCreate(QStringLiteral("create table t (a varchar2(1) default ':x')")));
    // Blanks and comments of both sorts are passed over before the first word is compared. In the
    // next two lines "create" stands inside such a comment and the real first word is begin, so
    // the answer is no.
    EXPECT_TRUE(StartsWithCreate(QStringLiteral(" -- the audit\n/* v2 */\tcreate trigger")));
    EXPECT_FALSE(StartsWithCreate(QStringLiteral("/* create */ begin :a := 1; end;")));
    EXPECT_FALSE(StartsWithCreate(QStringLiteral("-- create\nbegin :a := 1; end;")));
    // the size question: 1 KiB of text with its line breaks
    const QStringList kb = {QString(1022, u'x')};
    // 1022 characters and 2 for the line break make 1024 bytes, which is the limit itself and
    // already asks. One character less stays below it, and a limit of 0 turns the question off.
    EXPECT_TRUE(NeedsSizeQuestion(kb, 1));
    EXPECT_FALSE(NeedsSizeQuestion({QString(1021, u'x')}, 1));
    EXPECT_FALSE(NeedsSizeQuestion(kb, 0));
    // bind types: anything but the national names binds as plain text
    for (const char* t : {"", "CHAR", "VARCHAR2", "NUMBER", "varchar2"})
        EXPECT_EQ(BindFieldType(QString::fromLatin1(t)), qzo::db::FieldType::Varchar2) << t;
    EXPECT_EQ(BindFieldType(QStringLiteral("NVARCHAR2")), qzo::db::FieldType::NVarchar2);
    // The size is the text's length plus one, but at least 255: 300 characters give 301, a single
    // one gives 255.
    EXPECT_EQ(BindSize(QString(300, u'a')), 301);
    EXPECT_EQ(BindSize(QStringLiteral("a")), 255);
}
