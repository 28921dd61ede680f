#pragma once
// The storage window's queries, cells and statements, from plain values.

#include <QList>
#include <QString>
#include <QStringList>

namespace qzo::admin {

// The pages, in tab order; each is marked by its object-type code.
enum class TStoragePage { Tablespace, RollbackSegment, DataFile, Directory };
inline constexpr int kStoragePageCount = 4;
// 69, 70, 71, 72.
int StoragePageCode(TStoragePage page);

// One column of a page: caption, width, alignment, shown. Its index in the
// page's table is its identity (the list column's tag).
struct TStorageColumn {
    QString name;
    int size = 100;
    Qt::Alignment align = Qt::AlignLeft;
    bool visible = true;
};
QList<TStorageColumn> DefaultStorageColumns(TStoragePage page);
// The column of a page whose cell is drawn as a usage bar.
int UsageTag(TStoragePage page);
// The tags of the tablespace page that depend on the server: the in-memory
// column (from 12.1.0.2) and the maximum (from 8.0).
inline constexpr int kTbsMaxTag = 2;
inline constexpr int kTbsInMemoryTag = 6;

// The size units of the unit box: "TB", "GB", "MB", "KB", "B".
QStringList SizeUnitNames();
// bytes in the unit: nine characters wide, thousands separators, one decimal
// ("B": none), the same on every machine.
QString FormatSize(double bytes, int unit);

// The list queries. The tablespace query follows the server's release: DBVer
// for the dictionary columns, DBVerEx for the in-memory default.
QString TablespaceListQuery(int dbVer, int dbVerEx);
QString RollbackSegmentListQuery();
QString DataFileListQuery(int dbVer);
QString DirectoryListQuery();

// The cell text of every tag of a page (tag 0 the name) from one row of the
// page's query (as texts) in a unit. Usage cells hold the usage as a plain
// decimal from 0 upward; a tablespace whose free space exceeds its size shows
// "N/A" as used and "0" as usage.
QStringList StorageCells(TStoragePage page, const QStringList& row, int unit);

// ONLINE or OFFLINE of a tablespace, rollback segment or data file; empty for
// a directory.
QString OnlineStatement(TStoragePage page, const QString& name, bool online);
QString ShrinkStatement(const QString& rollbackSegment);
// The drop of a row: a tablespace with its contents (and its data files, and
// CASCADE CONSTRAINTS when asked), a rollback segment, a data file from its
// tablespace, a directory.
QString DropStorageStatement(TStoragePage page, const QString& name, const QString& tablespace,
                             bool withDataFiles, bool cascadeConstraints);

}  // namespace qzo::admin
