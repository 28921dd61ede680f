/*
 * Builds the SQL text and the filter table behind the two dependency trees; nothing here touches a
 * connection. CrossSysSource yields the same columns as ALL_DEPENDENCIES, so the two search
 * statements can take either one as their source, chosen by the sysSource flag. CrossFilters is
 * the one list of buttons and kinds, used both to create the buttons and, through
 * CrossKindVisible, to decide which rows are shown.
 */
#include "editors/ddl/cross_source.h"

#include "app/object_types.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors {

namespace {

// Code and name pairs for a DECODE on OBJ$.TYPE#. These are Oracle's numbers, not the
// application's object-type codes: a package is 9 here and 53 in CrossFilters. The text has no
// comma at either end, because CrossSysSource adds the one before the default 'UNDEFINED'.
const QString kTypeMap = QStringLiteral(
    "0, 'NEXT OBJECT', 1, 'INDEX', 2, 'TABLE', 3, 'CLUSTER', 4, 'VIEW', 5, 'SYNONYM', 6, 'SEQUENCE', "
    "7, 'PROCEDURE', 8, 'FUNCTION', 9, 'PACKAGE', 10, 'NON-EXISTENT', 11, 'PACKAGE BODY', 12, 'TRIGGER', "
    "13, 'TYPE', 14, 'TYPE BODY', 28, 'JAVA SOURCE', 29, 'JAVA CLASS', 42, 'MATERIALIZED VIEW', 56, 'JAVA "
    "DATA'");

}  // namespace

QString CrossSysProbeSQL() {
    return QStringLiteral("SELECT 1 FROM SYS.USER$ WHERE ROWNUM = 1");
}

// D_OBJ# is the dependent object and P_OBJ# the one it references, so O1 and U1 give OWNER, NAME
// and TYPE, and O2 and U2 the REFERENCED columns. The aliases must match ALL_DEPENDENCIES. The
// text has no parentheses of its own; both callers wrap it as an inline view.
QString CrossSysSource() {
    return QStringLiteral("SELECT U1.NAME OWNER, O1.NAME NAME, DECODE(O1.TYPE#, ") + kTypeMap +
           QStringLiteral(", 'UNDEFINED') TYPE, U2.NAME REFERENCED_OWNER, O2.NAME REFERENCED_NAME, "
                          "DECODE(O2.TYPE#, ") +
           kTypeMap +
           QStringLiteral(", 'UNDEFINED') REFERENCED_TYPE FROM SYS.DEPENDENCY$ D, SYS.OBJ$ O1, SYS.USER$ U1, "
                          "SYS.OBJ$ O2, SYS.USER$ U2 WHERE D.D_OBJ# = O1.OBJ# AND O1.OWNER# = U1.USER# AND "
                          "D.P_OBJ# = O2.OBJ# AND O2.OWNER# = U2.USER#");
}

QString CrossReferencedSQL(bool sysSource) {
    // The first half of the UNION reads the dependencies, the second adds a table's indexes as if
    // the table referenced them. A referenced table that also appears in ALL_MVIEWS gets the
    // materialized view name as RENAME_TYPE, while REFERENCED_TYPE stays the table; the LEFT JOIN
    // keeps all other rows. The closing NOT compares with the literal 'MATERIALIZED VIEW', so it
    // works only while GetObjectTypeName(61) returns just that. FillReferenced reads the columns
    // by position, so their order is fixed.
    const QString table = GetObjectTypeName(45), mview = GetObjectTypeName(61);
    const QString source = sysSource ? QStringLiteral("(") + CrossSysSource() + QStringLiteral(") AD")
                                     : QStringLiteral("ALL_DEPENDENCIES AD");
    return QStringLiteral(
               "SELECT A.REFERENCED_OWNER, A.REFERENCED_NAME, A.RENAME_TYPE, A.REFERENCED_TYPE, A.TYPE, "
               "A.NAME FROM ( SELECT AD.OWNER, AD.NAME, AD.TYPE, CASE WHEN ((AD.REFERENCED_TYPE = '") +
           table + QStringLiteral("') AND (AM.MVIEW_NAME IS NOT NULL)) THEN '") + mview +
           QStringLiteral(
               "' ELSE AD.REFERENCED_TYPE END RENAME_TYPE, AD.REFERENCED_OWNER, AD.REFERENCED_NAME, "
               "AD.REFERENCED_TYPE FROM ") +
           source +
           QStringLiteral(
               " LEFT JOIN ALL_MVIEWS AM ON AD.REFERENCED_OWNER = AM.OWNER AND AD.REFERENCED_NAME = "
               "AM.MVIEW_NAME WHERE AD.OWNER = :OWNER AND AD.NAME = :NAME AND AD.TYPE = :TYPE UNION "
               "SELECT TABLE_OWNER OWNER, TABLE_NAME NAME, TABLE_TYPE TYPE, 'INDEX' RENAME_TYPE, OWNER "
               "REFERENCED_OWNER, INDEX_NAME REFERENCED_NAME, TABLE_TYPE REFERENCED_TYPE FROM ALL_INDEXES "
               "WHERE TABLE_OWNER = :OWNER AND TABLE_NAME = :NAME AND TABLE_TYPE = :TYPE ) A WHERE "
               "NOT(RENAME_TYPE = 'MATERIALIZED VIEW' AND TYPE = 'MATERIALIZED VIEW') ORDER BY "
               "A.REFERENCED_OWNER, A.REFERENCED_NAME");
}

// The name is bound as :TABLE_NAME whatever the kind of object. DISTINCT lists a dependent object
// once, and dependent materialized views are left out.
QString CrossReferencingSQL(bool sysSource) {
    const QString source = sysSource ? QStringLiteral("FROM (") + CrossSysSource() + QStringLiteral(")")
                                     : QStringLiteral("FROM ALL_DEPENDENCIES");
    return QStringLiteral("SELECT DISTINCT OWNER, NAME, TYPE ") + source +
           QStringLiteral(
               " WHERE REFERENCED_OWNER = :OWNER AND REFERENCED_NAME = :TABLE_NAME AND REFERENCED_TYPE = "
               ":TYPE AND TYPE <> 'MATERIALIZED VIEW'ORDER BY OWNER, NAME");
}

// Only the presence of a row counts; FillReferenced does not read the value.
QString CrossPackageBodySQL() {
    return QStringLiteral(
        "SELECT OBJECT_TYPE FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND "
        "OBJECT_TYPE = 'PACKAGE BODY'");
}

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// list order is the button order. Packages and types govern two kinds each, so one button switches
// both.
const QList<TCrossFilter>& CrossFilters() {
    static const QList<TCrossFilter> filters = {
        {QStringLiteral("btnTree1Table"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "テーブル")),
         45,
         {45}},
        {QStringLiteral("btnTree1Index"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "インデックス")),
         46,
         {46}},
        {QStringLiteral("btnTree1View"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "ビュー")),
         47,
         {47}},
        {QStringLiteral("btnTree1Proc"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "プロシージャ")),
         51,
         {51}},
        {QStringLiteral("btnTree1Func"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "ファンクション")),
         52,
         {52}},
        {QStringLiteral("btnTree1Pack"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "パッケージ")),
         53,
         {53, 54}},
        {QStringLiteral("btnTree1Type"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "タイプ")),
         55,
         {55, 56}},
        {QStringLiteral("btnTree1Trigger"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "トリガー")),
         57,
         {57}},
        {QStringLiteral("btnTree1Seq"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "シーケンス")),
         58,
         {58}},
        {QStringLiteral("btnTree1Cluster"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "クラスタ")),
         59,
         {59}},
        {QStringLiteral("btnTree1Synonym"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "シノニム")),
         60,
         {60}},
        {QStringLiteral("btnTree1Mview"),
         QString::fromUtf8(QT_TRANSLATE_NOOP("qzo::editors::TfraCross", "マテリアライズドビュー")),
         61,
         {61}},
    };
    return filters;
}

// The first filter that lists the kind decides. With btnTree1Pack off, kinds 53 and 54 are both
// hidden; kind 48 is in no filter and so is shown.
bool CrossKindVisible(int kind, const QSet<QString>& buttonsDown) {
    for (const TCrossFilter& f : CrossFilters())
        if (f.kinds.contains(kind))
            return buttonsDown.contains(f.name);
    return true;
}

}  // namespace qzo::editors
