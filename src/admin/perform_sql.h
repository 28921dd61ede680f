#pragma once
// The performance statistics window's rules without the window: the statements
// of its pages, the row and mark keys, the class text of a system statistic, the
// descriptions, and the snapshot files (names, selection, contents, the date
// caption, values matched to rows, the difference mode).

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::admin {

enum class TPerformPage { SysStat, SgaStat, PgaStat, SegStat };

// The bits of V$SYSSTAT.CLASS as "USER REDO ..." (each word followed by a blank).
QString PerformClassText(qint64 bits);

// The statistics with a description, and the descriptions, in table order.
void GetItemDescTable(QStringList& value, QStringList& desc);
// The index of a mark key in the description keys (whole text, not
// case-sensitive); -1 when it has none.
int PerformDescIndex(const QStringList& items, const QString& key);

// The statistics the I/O page offers, in list order.
QStringList SegStatColumns();
// The I/O page's statement for a grouping (0 by statistic, 1 by tablespace, 2 per
// object) and the ticked statistics; empty when none is ticked.
QString SegStatSQL(int grouping, const QStringList& ticked);

// The snapshot kind of a page ("SYSSTAT", "SGASTAT", "PGASTAT", and for the I/O
// page by grouping "SEGSTAL", "SEGSTSP", "SEGSTOB").
QString SnapshotKind(TPerformPage page, int grouping);
// The database part of snapshot names: the database parameter made a file name.
QString SnapshotDatabasePart(const QString& database);
// kind + database part + "yyyyMMddHHmm" + ".log".
QString SnapshotFileName(const QString& kind, const QString& dbPart, const QDateTime& at);
// Of the names in a folder, the snapshots of kind and database part (the time
// part and an optional two-digit number only, so another database whose name
// starts alike is never taken), sorted without case, oldest first.
QStringList SnapshotNames(const QStringList& fileNames, const QString& kind, const QString& dbPart);
// The newest logCount of those (at least one), newest first.
QStringList SelectSnapshots(const QStringList& fileNames, const QString& kind, const QString& dbPart,
                            int logCount);
// "yy/MM/dd HH:mm" from the time part of a snapshot name.
QString FileNameToDate(const QString& fileName, const QString& dbPart);

// The snapshot file's text: one "key TAB value" line per row, CR LF ended.
QString SnapshotText(const QStringList& keys, const QStringList& values);
// The value of each row from a snapshot's text: a line's value goes to the row
// with the same key (the first of equal keys), whatever the line's position;
// rows without a line get an empty value.
QStringList SnapshotValues(const QStringList& rowKeys, const QString& text);
// The same over an index of the row keys made once for several files.
using TRowIndex = QHash<QString, qsizetype>;
TRowIndex SnapshotRowIndex(const QStringList& rowKeys);
QStringList SnapshotValues(const QStringList& rowKeys, const TRowIndex& rowOf, const QString& text);

// Difference mode over value columns (current first, then the snapshots newest
// first): each column but the last becomes itself minus the next one, as 64-bit
// integers (a text that is none counts 0). columns[c][row].
void ApplyDifference(QVector<QStringList>& columns);

// The history count of the "履歴数" box: a text that is no whole number or below
// 1 counts as 1.
int PerformLogCount(const QString& text);

// The automatic save's question; empty when it does not ask.
struct TAutoSaveDecision {
    bool run = false;
    QString question;  // empty: no question (dialog off)
};
TAutoSaveDecision AutoSaveDecision(bool performSave, bool dbaMode, bool dialog, int performDay,
                                   double lastAutoSave, const QDateTime& now);

}  // namespace qzo::admin
