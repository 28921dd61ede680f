-- パッケージ本体のサンプル
-- 仕様部で宣言したプロシージャとファンクションを実装します。
CREATE OR REPLACE PACKAGE BODY emp_util
IS
  -- 本体だけで使う変数
  g_calls NUMBER := 0;

  PROCEDURE list_emp (p_deptno IN NUMBER, p_rows OUT emp_cursor)
  IS
  BEGIN
    g_calls := g_calls + 1;
    OPEN p_rows FOR
      SELECT empno, ename, sal
        FROM emp
       WHERE deptno = p_deptno
       ORDER BY empno;
  END list_emp;

  FUNCTION dept_salary (p_deptno IN NUMBER) RETURN NUMBER
  IS
    v_total NUMBER;
  BEGIN
    g_calls := g_calls + 1;
    SELECT NVL(SUM(sal), 0) INTO v_total FROM emp WHERE deptno = p_deptno;
    RETURN v_total;
  END dept_salary;
END emp_util;
/
