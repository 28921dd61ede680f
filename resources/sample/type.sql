-- オブジェクト型のサンプル
-- 属性とメソッドを持つオブジェクト型を宣言します。
CREATE OR REPLACE TYPE address_t AS OBJECT (
  zip     VARCHAR2(8),
  city    VARCHAR2(40),
  street  VARCHAR2(80),
  MEMBER FUNCTION full_text RETURN VARCHAR2,
  MEMBER PROCEDURE set_zip (p_zip IN VARCHAR2)
);
/

-- テーブル型のサンプル
CREATE OR REPLACE TYPE address_list_t AS TABLE OF address_t;
/

-- 配列型のサンプル
CREATE OR REPLACE TYPE phone_list_t AS VARRAY(5) OF VARCHAR2(20);
/
