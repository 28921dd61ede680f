#include "app/report_items.h"

namespace {

const char* const kRepDataText[kRepDataCount][2] = {
    {"オブジェクト一覧", "OBJECT"},
    {"テーブル定義", "TABLE"},
    {"ビュー定義", "VIEW"},
    {"インデックス定義", "INDEX"},
    {"オブジェクトタイプ", "OBJECTTYPE"},
    {"連番", "SEQ"},
    {"オブジェクト名", "OBJECTNAME"},
    {"スキーマ", "SCHEMA"},
    {"作成日", "CDATE"},
    {"更新日", "UDATE"},
    {"コメント", "COMMENT"},
    {"テーブル名", "TABLENAME"},
    {"格納タイプ", "STORAGETYPE"},
    {"表領域名", "STORAGE"},
    {"LOGGING", "LOGGING"},
    {"PCTFREE", "PCTFREE"},
    {"PCTUSED", "PCTUSED"},
    {"INITRANS", "INITRANS"},
    {"MAXTRANS", "MAXTRANS"},
    {"INIT EXTENT", "INITEXT"},
    {"NEXT EXTENT", "NEXTEXT"},
    {"PCT INCREASE", "PCTINC"},
    {"MIN EXTENT", "MINEXT"},
    {"MAX EXTENT", "MAXEXT"},
    {"FREE LIST", "FLIST"},
    {"FREE GROUP", "FGROUP"},
    {"BUFFER POOL", "BPOOL"},
    {"CACHE", "CACHE"},
    {"PARTITION KEY", "PARTKEY"},
    {"参照", "CROSS"},
    {"被参照", "COVERCROSS"},
    {"ROW MOVEMENT", "ROWMOVEMENT"},
    {"ビュー名", "VIEWNAME"},
    {"DDL文", "DDL"},
    {"インデックス名", "INDEXNAME"},
    {"インデックスタイプ", "INDEXTYPE"},
    {"カラム名", "COLUMNNAME"},
    {"データ型", "DTYPE"},
    {"長さ", "LENGTH"},
    {"精度", "SCALE"},
    {"必須", "NOTNULL"},
    {"デフォルト値", "DEFAULT"},
    {"主キー", "PK"},
    {"制約・索引名", "CONSTNAME"},
    {"制約・索引情報", "CONSTVALUE"},
    {"索引監視ステータス", "INDEXSTATUS"},
    {"索引監視開始日", "INDEXSDATE"},
    {"索引監視終了日", "INDEXEDATE"},
    {"索引の使用有無", "INDEXUSED"},
    {"IM列ストア（表）", "IMTBLUSE"},
    {"圧縮方法（表）", "IMTBLCOMP"},
    {"優先度", "IMTBLPRIORITY"},
    {"DISTRIBUTE句", "IMTBLDISTRIBUTE"},
    {"DUPLICATE句", "IMTBLDUPLICATE"},
    {"IM列ストア（列）", "IMCOLUSE"},
    {"圧縮方法（列）", "IMCOLCOMP"},
};

}  // namespace

QString RepDataText(TqzRepData value, int column) {
    if (value < 0 || value >= kRepDataCount || column < 0 || column > 1)
        return QString();
    return QString::fromUtf8(kRepDataText[value][column]);
}

TqzRepData GetRepData(const QString& text, int column) {
    if (column < 0 || column > 1)
        return rtObject;
    for (int i = 0; i < kRepDataCount; ++i)
        if (text == QString::fromUtf8(kRepDataText[i][column]))
            return TqzRepData(i);
    return rtObject;
}
