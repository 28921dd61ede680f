-- プロシージャのサンプル
-- 社員の給与を指定した率で更新し、更新した件数を返します。
CREATE OR REPLACE PROCEDURE raise_salary (
  p_deptno  IN  NUMBER,
  p_rate    IN  NUMBER DEFAULT 0.05,
  p_count   OUT NUMBER
)
IS
  e_bad_rate EXCEPTION;
BEGIN
  IF p_rate <= 0 OR p_rate > 1 THEN
    RAISE e_bad_rate;
  END IF;

  UPDATE emp
     SET sal = sal * (1 + p_rate)
   WHERE deptno = p_deptno;

  p_count := SQL%ROWCOUNT;
EXCEPTION
  WHEN e_bad_rate THEN
    RAISE_APPLICATION_ERROR(-20001, '率は 0 より大きく 1 以下で指定して下さい。');
END raise_salary;
/
