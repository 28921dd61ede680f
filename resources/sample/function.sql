-- ファンクションのサンプル
-- 部門の給与合計を返します。部門に社員がいなければ 0 を返します。
CREATE OR REPLACE FUNCTION dept_salary (
  p_deptno IN NUMBER
)
RETURN NUMBER
IS
  v_total NUMBER;
BEGIN
  SELECT NVL(SUM(sal), 0)
    INTO v_total
    FROM emp
   WHERE deptno = p_deptno;

  RETURN v_total;
END dept_salary;
/
