select a from t where b between 1 and 2 and c between 3
  group by x having d = 1 and (e = 2 or f between 4 and 5) and
 order by ? and) g;
begin
  x :=
    case when a then 1 end ||
    case b when 2 then 'y' end || z;
  if a then null; end if ;y := 1;
end;
/
