-- package with comments
create or replace package body emp_pkg as
  /* state */
  g_count pls_integer := 0;
  cursor c_emp(p_dept number) is select empno, ename from emp where deptno = p_dept;
  procedure raise_sal(p_empno in number, p_pct in number default 10) is
    l_sal emp.sal%type;
  begin
    select sal into l_sal from emp where empno = p_empno for update;
    update emp set sal = sal * (1 + p_pct / 100), comm = nvl(comm, 0) where empno = p_empno;
    <<outer_loop>>
    for r in c_emp(10) loop
      if r.ename = 'O''BRIEN' or r.ename like q'[it's]' then
        dbms_output.put_line('x -- not a comment');
      end if;
    end loop outer_loop;
    case l_sal when 1 then null; else null; end case;
  exception
    when no_data_found then
      raise_application_error(-20001, 'No "emp" ' || p_empno);
    when others then
      raise;
  end raise_sal;
end emp_pkg;
/
declare
  x number := 1;
begin
  delete from emp where ename = N'Ä' and empno != 3;
  insert into t values (1, 'a;b');
  commit;
end;
/
select /*+ index(e) */ e.ename, d.dname -- names
  from emp e join dept d on e.deptno = d.deptno
 where e.sal between 100 and 200 and exists (select 1 from bonus b where b.ename = e.ename)
 order by 1;
