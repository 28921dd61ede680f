#include "app/report_items.h"

#include <QCoreApplication>

namespace qzo::app {

namespace {

const char* const kRepDataText[kRepDataCount][2] = {
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "オブジェクト一覧"), "OBJECT"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "テーブル定義"), "TABLE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "ビュー定義"), "VIEW"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "インデックス定義"), "INDEX"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "オブジェクトタイプ"), "OBJECTTYPE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "連番"), "SEQ"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "オブジェクト名"), "OBJECTNAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "スキーマ"), "SCHEMA"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "作成日"), "CDATE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "更新日"), "UDATE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "コメント"), "COMMENT"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "テーブル名"), "TABLENAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "格納タイプ"), "STORAGETYPE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "表領域名"), "STORAGE"},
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
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "参照"), "CROSS"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "被参照"), "COVERCROSS"},
    {"ROW MOVEMENT", "ROWMOVEMENT"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "ビュー名"), "VIEWNAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "DDL文"), "DDL"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "インデックス名"), "INDEXNAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "インデックスタイプ"), "INDEXTYPE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "カラム名"), "COLUMNNAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "データ型"), "DTYPE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "長さ"), "LENGTH"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "精度"), "SCALE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "必須"), "NOTNULL"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "デフォルト値"), "DEFAULT"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "主キー"), "PK"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "制約・索引名"), "CONSTNAME"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "制約・索引情報"), "CONSTVALUE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "索引監視ステータス"), "INDEXSTATUS"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "索引監視開始日"), "INDEXSDATE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "索引監視終了日"), "INDEXEDATE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "索引の使用有無"), "INDEXUSED"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "IM列ストア（表）"), "IMTBLUSE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "圧縮方法（表）"), "IMTBLCOMP"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "優先度"), "IMTBLPRIORITY"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "DISTRIBUTE句"), "IMTBLDISTRIBUTE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "DUPLICATE句"), "IMTBLDUPLICATE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "IM列ストア（列）"), "IMCOLUSE"},
    {QT_TRANSLATE_NOOP("qzo::app::ReportItems", "圧縮方法（列）"), "IMCOLCOMP"},
};

}  // namespace

QString RepDataText(TqzRepData value, int column) {
    if (value < 0 || value >= kRepDataCount || column < 0 || column > 1)
        return QString();
    // The caption is shown in the interface's language; the tag is stored as it is.
    return column == 0 ? QCoreApplication::translate("qzo::app::ReportItems", kRepDataText[value][0])
                       : QString::fromUtf8(kRepDataText[value][1]);
}

TqzRepData GetRepData(const QString& text, int column) {
    if (column < 0 || column > 1)
        return rtObject;
    for (int i = 0; i < kRepDataCount; ++i)
        if (text == RepDataText(TqzRepData(i), column) || text == QString::fromUtf8(kRepDataText[i][column]))
            return TqzRepData(i);
    return rtObject;
}

}  // namespace qzo::app
