#pragma once
// The queries and statements of the In-Memory window and the texts and bar of
// its usage list, from plain values.

#include <QRect>
#include <QString>

namespace qzo::admin {

// The probe every refresh runs first: who may not read the In-Memory area gets
// no window.
QString InMemoryProbeQuery();
// The usage of the area per pool with a total row first; on a container only
// the root's and the instance's rows (CON_ID 0 and 1).
QString AreaUsageQuery(bool container);
enum TAreaUsageCol { aucCaption, aucAlloc, aucUsed, aucFree, aucPopulateStatus, aucCount };
QString InMemoryParameterQuery();
enum TInMemoryParameterCol {
    ipcNum,
    ipcName,
    ipcValue,
    ipcModifiable,
    ipcDescription,
    ipcType,
    ipcStoredValue,
    ipcCount
};

// The object pages: the statement, with the name filter (:S_OBJ_NAME) when
// there is a find text, and its order.
QString SegmentQuery(bool filtered);
QString ImcuQuery(bool filtered);
QString ObjectSettingQuery(bool filtered);
// The LIKE value of a find text: any part of the name; empty when the text is
// blank (no filter then).
QString FindPattern(const QString& findText);

// Whether OWNER.OBJ_NAME is a materialized view (a row comes back).
QString MaterializedViewQuery();

// The row's NO INMEMORY statement by its object-type code (45 table, 61
// materialized view, 69 tablespace, 73 partition, 129 subpartition); a table or
// (sub)partition of a materialized view's container table is altered through the
// materialized view. Empty for any other code: the row is passed over.
QString NoInMemoryStatement(int objectType, const QString& owner, const QString& name,
                            const QString& subobject, bool materializedView);

// Whether the row is one whose statement head depends on the materialized-view
// test (tables and their partitions).
bool IsTableKind(int objectType);

// The parameters a pluggable database may not change from this window.
bool IsRestrictedInPdb(const QString& parameterName);

// used / allocated in percent, "##0.00" and " %"; "0.00 %" when nothing is
// allocated. Sizes are exact decimal texts, NULL counting 0.
QString UsagePercentText(const QString& used, const QString& allocated);

// The usage bar of a cell: the silver track (the cell less 2 pixels at top and
// bottom and 70 on the right, for the percentage) and the blue bar over the
// percentage of it (2 more pixels in at top and bottom). A rectangle that is not
// valid is not drawn: a cell of 70 pixels or less shows neither.
struct TUsageBar {
    QRect track;
    QRect bar;
};
TUsageBar UsageBarRects(const QRect& cell, const QString& cellText);

}  // namespace qzo::admin
