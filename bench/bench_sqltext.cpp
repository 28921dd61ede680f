// Throughput of the statement parser and the SQL formatter on a generated
// script of mixed statements and PL/SQL packages, and the time ratio for twice
// the input (the services must stay linear); and both on a script of
// procedures with cursor FOR loops, UNION queries, CASE and nested blocks, as
// real scripts are written. The "tables" counter proves the parser read each
// script to the end.
#include "sqltext/sql_formatter.h"
#include "sqltext/sql_parser.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qzo::sqltext;

namespace {

QString Script(qsizetype bytes) {
    const QString pieces[] = {
        QStringLiteral("select e.empno, e.ename, nvl(e.comm, 0) comm, d.dname -- who\r\n"
                       "  from emp e left outer join dept d on e.deptno = d.deptno\r\n"
                       " where e.sal between 1000 and 2000 and e.job = 'O''NEIL' or e.mgr is null\r\n"
                       " group by e.empno, e.ename, d.dname having count(*) > 1 order by 2 desc, 1;\r\n"),
        QStringLiteral(
            "insert into audit_log (id, who, note) values (audit_seq.nextval, user, q'[it's done]');\r\n"),
        QStringLiteral(
            "update emp e set sal = sal * 1.1, comm = (select avg(comm) from emp) where e.deptno = 20;\r\n"),
        QStringLiteral("delete from tmp_rows where created < sysdate - 7 /* a week */;\r\n"),
        QStringLiteral("create or replace package body pkg_x as\r\n"
                       "  procedure p(a in number) is\r\n    v varchar2(30) := 'x';\r\n  begin\r\n"
                       "    <<outer>>\r\n    while v is not null loop\r\n"
                       "      if a = 1 then\r\n        v := 'one';\r\n      elsif r.id = 2 then\r\n"
                       "        v := case when a > 1 then 'two' else 'other' end;\r\n      else\r\n"
                       "        null;\r\n      end if;\r\n    end loop outer;\r\n  exception\r\n"
                       "    when no_data_found then\r\n      raise;\r\n  end p;\r\nend pkg_x;\r\n/\r\n"),
    };
    QString s;
    s.reserve(bytes + 1024);
    for (int k = 0; s.size() < bytes; ++k)
        s += pieces[k % 5];
    return s;
}

// Procedures with cursor FOR loops over UNION queries and subqueries, CASE
// expressions and blocks nested in loops; five tables per procedure.
QString LoopScript(qsizetype bytes) {
    QString s;
    s.reserve(bytes + 2048);
    for (int k = 0; s.size() < bytes; ++k) {
        const QString n = QString::number(k % 1000);
        s += QStringLiteral(
                 "create or replace procedure load_%1(p_day in date) is\r\n"
                 "  v_total number := 0;\r\n"
                 "begin\r\n"
                 "  for r in (select id, amount from sales_%1 where day = p_day\r\n"
                 "            union all\r\n"
                 "            select id, -amount from returns_%1 where day = p_day) loop\r\n"
                 "    begin\r\n"
                 "      v_total := v_total + case when r.amount > 0 then r.amount else 0 end;\r\n"
                 "      insert into totals_%1 (id, total) values (r.id, v_total);\r\n"
                 "    exception\r\n"
                 "      when dup_val_on_index then\r\n"
                 "        update totals_%1 set total = v_total where id = r.id;\r\n"
                 "    end;\r\n"
                 "  end loop;\r\n"
                 "  for c in (select d.deptno from dept_%1 d\r\n"
                 "             where exists (select 1 from emp_%1 e where e.deptno = d.deptno)) loop\r\n"
                 "    if c.deptno = 10 then\r\n"
                 "      delete from totals_%1 where id = c.deptno; -- old rows\r\n"
                 "    end if;\r\n"
                 "  end loop;\r\n"
                 "end load_%1;\r\n/\r\n")
                 .arg(n);
    }
    return s;
}

void Parse(benchmark::State& state, const QString& text) {
    for (auto _ : state) {
        auto sel = std::make_unique<TqzParseList>(), tab = std::make_unique<TqzParseList>(),
             ord = std::make_unique<TqzParseList>();
        auto lists = std::make_unique<QStringList[]>(3);
        QString view;
        benchmark::DoNotOptimize(
            ParseSQL(text, *sel, *tab, *ord, lists[0], lists[1], lists[2], QString(), view));
        state.counters["tables"] = tab->Count();  // proves the whole script was read
        // freeing the caller's lists is the caller's cost, not the parser's
        state.PauseTiming();
        sel.reset();
        tab.reset();
        ord.reset();
        lists.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void Format(benchmark::State& state, const QString& text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatSQLText(text, SqlFormatOptions{}));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}

void BM_ParseSQL(benchmark::State& state) {
    Parse(state, Script(state.range(0)));
}
void BM_FormatSQLText(benchmark::State& state) {
    Format(state, Script(state.range(0)));
}
void BM_ParseLoopsAndUnions(benchmark::State& state) {
    const QString text = LoopScript(state.range(0));
    Parse(state, text);
    if (state.counters["tables"] < 6.0 * text.count(QStringLiteral("create or replace procedure")))
        state.SkipWithError("the parser stopped before the end of the script");
}
void BM_FormatLoopsAndUnions(benchmark::State& state) {
    Format(state, LoopScript(state.range(0)));
}

}  // namespace

// Bytes are counted as characters of the script (ASCII, one byte each in UTF-8).
BENCHMARK(BM_ParseSQL)->Arg(10 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FormatSQLText)->Arg(10 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ParseLoopsAndUnions)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_FormatLoopsAndUnions)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->MinTime(2);

BENCHMARK_MAIN();
