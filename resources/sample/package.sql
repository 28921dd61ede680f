-- パッケージ仕様部のサンプル
-- 外部から使う型、定数、プロシージャ、ファンクションを宣言します。
CREATE OR REPLACE PACKAGE emp_util
IS
  -- グローバル定数
  c_max_rate CONSTANT NUMBER := 1;

  -- カーソル型
  TYPE emp_cursor IS REF CURSOR;

  -- 部門の社員一覧を開きます。
  PROCEDURE list_emp (p_deptno IN NUMBER, p_rows OUT emp_cursor);

  -- 部門の給与合計を返します。
  FUNCTION dept_salary (p_deptno IN NUMBER) RETURN NUMBER;
END emp_util;
/
