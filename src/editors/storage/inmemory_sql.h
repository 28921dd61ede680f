#pragma once
// The texts of the in-memory frame: its dictionary queries, the INMEMORY clauses
// of a CREATE, the ALTER statements of an existing object, the clause text of a
// partition and the checks of the column grid. Pure functions of the values the
// frame gathers from its controls; every name goes through QuoteName.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qzo::editors {

// The object kinds the frame is shown for. NONE until the first load; COLUMN is
// given by no host.
enum class TInMemoryObjectType { TABLE, MVIEW, TABLESPACE, PARTITION, SUBPARTITION, NONE, COLUMN };

// "未指定": no clause is written for the attribute. The text is an item of the
// boxes, so it is read in the interface's language whenever it is used (the
// translation is installed only after statics are made).
struct TNotSpecifiedText {
    operator QString() const { return QCoreApplication::translate("qzo::editors::TfraInMemory", "未指定"); }
};
inline constexpr TNotSpecifiedText kNotSpecified{};
inline const QString kNoInMemory = QStringLiteral("NO INMEMORY");

// The items of the table-level boxes and of the column compressions, in order.
QStringList InMemoryCompItems();
QStringList InMemoryPriorityItems();
QStringList InMemoryDistributeItems();
QStringList InMemoryDuplicateItems();
QStringList InMemoryColumnCompItems();

enum class TInMemoryQuery { Table, ColumnLevel, Tablespace, ViewColumns };
// The dictionary query of a kind: table and column-level texts bind :OWNER and
// :NAME, the tablespace text :NAME.
QString InMemoryQueryText(TInMemoryQuery kind);

// The status queries of a table or materialized view.
QString InMemoryAreaQuery(bool containerDatabase);
QString InMemorySegmentSizeQuery();
QString InMemoryPopulatingQuery();
// The block size of the tablespace of a table; binds :P_OWNER and :P_TABLE.
QString InMemoryBlockSizeQuery(bool dbaTablespaces);
// SELECT COUNT(*) of a table.
QString InMemoryCountQuery(const QString& schema, const QString& name);

// One row of the column grid.
struct TInMemoryColumn {
    QString use;   // "1" or empty
    QString name;  // column name
    QString comp;  // compression, "DEFAULT" or "NO INMEMORY"
    bool changed = false;
};

// What the frame shows, with the change marks against its baseline.
struct TInMemorySettings {
    TInMemoryObjectType kind = TInMemoryObjectType::TABLE;
    QString schema;
    QString name;
    bool isNew = false;
    bool force = false;
    bool dropCreate = false;
    bool tblUse = false;
    bool tblUseChanged = false;
    QString comp, pri, dis, dup;
    bool boxesChanged = false;
    bool colUse = false;
    bool colUseChanged = false;
    bool gridChanged = false;
    QList<TInMemoryColumn> columns;

    bool IsChange() const { return tblUseChanged || boxesChanged || colUseChanged || gridChanged; }
};

// The table clause: lines joined by "\n", for an existing object after a head
// line (empty for a partition); "" when nothing is due.
QString InMemoryTableClause(const TInMemorySettings& s);
// The clause of one column; "" for a used column at "DEFAULT".
QString InMemoryColumnClause(const QString& use, const QString& comp, const QString& name);
// Whether a CREATE drops the column settings of a materialized view that is
// created again (the frame warns).
bool InMemoryDropsColumnSettings(const TInMemorySettings& s);
// The items the frame adds to a host's statement list.
QStringList InMemorySource(const TInMemorySettings& s);
// The clause text a partition keeps: the items, each ended by CR LF (the line
// breaks within an item as well).
QString InMemoryPartitionText(const QStringList& items);

// The first fault of the column grid: the row (0-based), the grid column to focus
// and the message.
struct TInMemoryFault {
    int row = -1;
    int col = -1;
    QString message;
};
std::optional<TInMemoryFault> CheckInMemoryColumns(const QList<TInMemoryColumn>& columns,
                                                   const QStringList& knownNames);

}  // namespace qzo::editors
