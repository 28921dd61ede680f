-- オブジェクト型本体のサンプル
-- 型で宣言したメソッドを実装します。
CREATE OR REPLACE TYPE BODY address_t AS
  MEMBER FUNCTION full_text RETURN VARCHAR2
  IS
  BEGIN
    RETURN '〒' || zip || ' ' || city || street;
  END full_text;

  MEMBER PROCEDURE set_zip (p_zip IN VARCHAR2)
  IS
  BEGIN
    zip := p_zip;
  END set_zip;
END;
/
