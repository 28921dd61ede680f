#pragma once
// The statements of the index editor, as pure functions of its values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// Index kinds, in the order of the kind list.
enum TIndexKind { ikTable = 0, ikCluster = 1, ikFunction = 2 };

// The texts of the kind list, in order.
QStringList IndexKindTexts();

// The index-row query: twenty columns in a fixed order, placeholders standing in
// for the columns the server release does not have. In DBA mode from DBA_INDEXES;
// for the connection's own schema (exact, case-sensitive comparison done by the
// caller) from USER_INDEXES bound by :NAME alone; else from ALL_INDEXES.
QString IndexRowQuery(int dbVer, bool dbaMode, bool ownSchema);
QString IndexTableColumnsQuery();
QString IndexColumnsQuery();
// A row when the index (owner and name bound as :OWNER and :NAME) is a bitmap
// join index, whose columns belong to other tables than the one it is on.
QString JoinIndexQuery();
QString IndexExpressionQuery();
// The indextype and parameters of a domain index (server 8.1 and later).
QString IndexDomainQuery(bool dbaMode);

// The compression and partial indexing of an index (owner and name bound as
// :OWNER and :NAME): COMPRESSION, PREFIX_LENGTH and INDEXING, the last a blank
// placeholder on servers before 12.1. Empty before 8.1, which knows neither.
QString IndexCompressionQuery(int dbVer, bool dbaMode);
// The clauses that make an index again as compressed and as partially indexed
// as the dictionary says: "COMPRESS n" (or "COMPRESS" without a prefix length),
// "COMPRESS ADVANCED LOW" or "COMPRESS ADVANCED HIGH", and "INDEXING PARTIAL".
QStringList IndexCompressionClauses(const QString& compression, const QString& prefixLength,
                                    const QString& indexing);

// The kind of a loaded index: a cluster index by its table type, a function
// index for function-based and domain indexes, else a table index.
int IndexKindOf(const QString& tableType, const QString& indexType);

// The key of a function index: the lines without surrounding blanks, empty ones
// skipped, ", " put before a line unless the key so far is empty or ends with ",".
QString JoinIndexExpressions(const QStringList& lines);

struct TIndexCreate {
    int kind = ikTable;
    bool unique = false;
    bool bitmap = false;
    bool reverse = false;
    bool visible = true;
    bool showVisibility = false;  // the server knows invisible indexes
    QString indexPrefix;          // owner prefix of the index ("SCOTT." or empty)
    QString name;
    QString tablePrefix;  // owner prefix of the table or cluster
    QString table;
    QStringList columns;      // table index
    QStringList expressions;  // function index: the expression editor's lines
    QStringList storage;      // the storage frame's CREATE clause lines
    QStringList compression;  // IndexCompressionClauses of the loaded index
    // A domain index of a function index: its indextype, which takes neither
    // storage nor visibility clauses, and its parameters.
    QString indexTypeOwner, indexTypeName, parameters;
};

// CREATE INDEX with its storage clauses, followed by "/".
QStringList IndexCreateSource(const TIndexCreate& d);

// ALTER INDEX with the storage frame's clauses; without any, the visibility
// clause when the server knows it. Nothing when there is no clause. A PCTFREE
// clause goes in a statement of its own (REBUILD, or the partitions' default
// attributes of a partitioned index), and so does a changed visibility beside
// other clauses. The partition statements (each with its own "/") follow.
QStringList IndexAlterSource(const QString& schema, const QString& name, const QStringList& clauses,
                             bool showVisibility, bool visible, const QStringList& partitionStatements,
                             bool partitioned = false, bool visibilityChanged = false);

QString IndexDropStatement(const QString& schema, const QString& name);
// The DROP statement followed by "/".
QStringList IndexDropSource(const QString& schema, const QString& name);

}  // namespace qzo::editors
