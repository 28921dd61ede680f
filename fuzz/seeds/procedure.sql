create or replace procedure p is
  v number;
begin
  if x = 1 then
    a := 1;
  elsif x = 2 then
    a := 2;
  else
    a := 3;
  end if;
  while i < 10 loop
    i := i + 1;
  end loop;
exception
  when others then
    raise;
end;
/
