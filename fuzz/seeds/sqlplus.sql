x@@types.sql
host rm params.tmp
prompt Don't panic
spool Out.log
set serveroutput on
whenever sqlerror exit 1
create or replace procedure p is
  e_busy exception;
begin
$IF $$debug $THEN
  log('a	b
c');
$END
  l_c := l_a multiset union all l_b;
  case x when 1 then a := 1; when 2 then a := 2; else a := 0; end case;
  select listagg(a, ',') within group (order by a) into l from t where x in (1, 2) and nvl(y, 0) = 1;
exception
  when e_busy then null;
end;
/
spool off
exit
