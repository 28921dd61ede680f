// The statement kinds that a production or read-only connection guards against,
// read from the tokens: literals, quoted names and comments count for nothing.

#include "connection/statement_guard.h"

#include <gtest/gtest.h>

using qzo::connection::GuardRun;
using qzo::connection::GuardStatement;

TEST(StatementGuard, TableOfStatementsThatAskAndThatDoNot) {
    struct Case {
        const char* sql;
        bool destructive;
        bool changes;
    };
    // clang-format off
    const Case cases[] = {
        {"delete from emp", true, true},
        {"DELETE emp", true, true},
        {"delete from emp where deptno = 10", false, true},
        {"update emp set sal = 0", true, true},
        {"update emp set sal = (select max(sal) from emp where deptno = 10)", true, true},
        {"update emp set sal = 0 where empno = 1", false, true},
        {"-- delete from emp\nselect * from emp", false, false},
        {"/* drop table emp */ select 1 from dual", false, false},
        {"select 'delete from emp' from dual", false, false},
        {"select q'[truncate table emp]' from dual", false, false},
        {"select \"DELETE\" from t", false, false},
        {"/* note */ delete from emp", true, true},
        {"merge into t using s on (t.id = s.id) when matched then update set t.a = s.a", true, true},
        {"truncate table emp", true, true},
        {"drop table emp purge", true, true},
        {"alter table emp drop column sal", true, true},
        {"alter table emp add (bonus number)", false, true},
        {"alter session set nls_date_format = 'YYYY/MM/DD'", false, false},
        {"alter system kill session '12,34'", false, true},
        {"insert into emp (empno) values (1)", false, true},
        {"create table t (a number)", false, true},
        {"grant select on emp to scott", false, true},
        {"audit select on emp", false, true},
        {"noaudit policy p1", false, true},
        {"associate statistics with functions f using s", false, true},
        {"administer key management set keystore open identified by x", false, true},
        {"with d as (select * from emp where deptno = 10) select * from d", false, false},
        {"select * from emp for update", false, true},
        {"(select 1 from dual)", false, false},
        {"begin delete from emp; end;", true, true},
        {"begin delete from emp where empno = 1; end;", false, true},
        {"declare n number; begin if n > 0 then update emp set sal = 0; end if; end;", true, true},
        {"begin dbms_output.put_line('delete from emp'); end;", false, false},
        {"create or replace procedure p is begin delete from emp; end;", false, true},
        // dynamic SQL: a literal is guarded as its statement; other text is not known, and
        // DDL among it would end the read-only transaction and run
        {"begin execute immediate 'drop table emp'; end;", true, true},
        {"begin execute immediate 'select count(*) from emp' into n; end;", false, false},
        {"begin execute immediate q'[delete from emp where ename = 'X']'; end;", false, true},
        {"begin execute immediate 'begin delete from emp; end;'; end;", true, true},
        {"begin execute immediate 'truncate table ' || t; end;", false, true},
        {"begin execute immediate l_sql; end;", false, true},
        {"declare c integer := dbms_sql.open_cursor; begin dbms_sql.parse(c, s, 1); end;", false, true},
        {"begin dbms_utility.exec_ddl_statement('drop table emp'); end;", false, true},
        // a COMMIT or ROLLBACK in a block ends the read-only transaction: what it calls after may write
        {"begin commit; purge_pkg.run; end;", false, true},
        {"begin purge_pkg.run; commit; end;", false, false},
        {"begin rollback to sp; purge_pkg.run; end;", false, false},
        {"begin null; exception when others then rollback; raise; end;", false, false},
        {"begin rollback; dbms_output.put_line('x'); end;", false, false},
        {"", false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto g = GuardStatement(QString::fromUtf8(c.sql));
        EXPECT_EQ(g.destructive, c.destructive);
        EXPECT_EQ(g.changes, c.changes);
    }
}

TEST(StatementGuard, RunCollectsTheStatementsToShowInRunOrder) {
    const auto run = GuardRun({"select * from emp", " delete from emp\n",
                               "update emp set sal = 1 where empno = 2", "truncate table t"});
    EXPECT_EQ(run.destructive, (QStringList{"delete from emp", "truncate table t"}));
    EXPECT_EQ(run.changing,
              (QStringList{"delete from emp", "update emp set sal = 1 where empno = 2", "truncate table t"}));
    EXPECT_EQ(qzo::connection::ProductionQuestion("SCOTT @ PROD", run.destructive),
              QStringLiteral(
                  "本番の接続（SCOTT @ PROD）で、データを削除または変更する次の2件のSQL文を実行します。\r\n"
                  "\r\ndelete from emp\r\ntruncate table t\r\n\r\n実行しますか？"));
}
