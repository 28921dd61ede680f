#pragma once
// The statements and enabling rules of the constraint tree's menu and of the
// table drop, as pure functions.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qzo::editors::table {

enum class TConstAction { Drop, Enable, Disable };

// The question, the statement and the message after success for one node; an
// empty statement when the action does not apply to the node.
struct TConstStatement {
    QString question, statement, done;
};
TConstStatement ConstMenuStatement(TConstAction action, int image, const QString& owner, const QString& name,
                                   const QString& schema, const QString& table);

struct TConstPopupState {
    bool open = false, drop = false, create = false, enable = false, disable = false;
    int newImage = -1;
};
// level: 0 category, 1 object; -1 nothing selected.
TConstPopupState ConstPopupState(bool isNew, int level, int image, const QString& state, int dbVer);

// The index rebuilds that follow a table move: "ALTER INDEX owner.name REBUILD
// [ONLINE]" and "/" for each index node (image and owner, name).
struct TIndexRef {
    int image = 0;
    QString owner, name;
};
// A partitioned index's partitions (or subpartitions) in order.
struct TIndexSegments {
    QStringList names;
    bool subpartitions = false;
};
// The partitions and subpartitions of the index :OWNER.:NAME, a partition
// without subpartitions with a NULL second column.
QString IndexSegmentQuery();
// The key of an index in the segments given to MoveIndexLines.
QString IndexKey(const TIndexRef& n);
// An index without segments is rebuilt as a whole.
QStringList MoveIndexLines(const QVector<TIndexRef>& nodes, bool online,
                           const QHash<QString, TIndexSegments>& segments = {});

QString DropTableStatement(const QString& schema, const QString& table, bool cascade, bool purge);

}  // namespace qzo::editors::table
