create or replace package body pkg as
  procedure p(a in number,
              b in varchar2) as
    v varchar2(10);
    procedure inner_p is
    begin
      null;
    end;
  begin
    v := case when a = 1 then 'x' end||'y';
    v := 'a' ||
      case when b = 'c'
        then 'd'
        else 'e'
      end;
    for r in (select a from t where b in (select c from u)) loop
      exit when r.a > 1; /* tab	kept
	   inner line */
    end loop;
  exception
    when others then
      raise; -- again	tab
  end p;
end pkg;
/
