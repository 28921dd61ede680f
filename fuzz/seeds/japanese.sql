select 社員.氏名, "部署名" 名前, ｓａｌ＋1 from 社員 inner join 部署 on 社員.部署 = 部署.番号
 left outer join 😀表 e on e.ｉｄ = 社員.ｉｄ where 氏名 like '山%' and 給与 between 低 and 高
 or 区分 in ('Ａ', 'Ｂ') group by 社員.氏名, 部署名 having count(*) > 1 order by 氏名 desc, ２;
insert into 社員 (番号, 氏名) values (1, N'田中'); -- 追加
update 社員 set 給与 = 給与 * 1.1, 備考 = 'です' where 番号 = 1 and 区分 = '😀';
delete from 履歴 where 日付 < sysdate - 30 /* 古い行 */ or 状態 = 'Ｘ';
create or replace procedure 給与更新(p_番号 in number, p_率 in number) is
  l_給与 社員.給与%type;
begin
  for 行 in (select 番号 from 社員) loop
    if 行.番号 > 0 then 合計 := 合計 + 1; elsif 行.番号 = 0 then null; else 合計 := 0; end if;
  end loop;
  case l_給与 when 1 then 結果 := 'あ'; else 結果 := case when x then 'い' end; end case;
exception when others then 記録('エラー' || sqlerrm);
end 給与更新;
/
