#pragma once
// The CREATE TABLE text of the table editor as pure functions of the values the
// editor holds: column lines, key and constraint lines, LOB storage clauses and
// comments. The window gathers the values; tests call these directly.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qzo::editors::table {

// Columns of the table editor's column grid.
enum TTableGridCol {
    tcKey = 0,
    tcName = 1,
    tcType = 2,
    tcSize = 3,
    tcNotNull = 4,
    tcDefault = 5,
    tcComment = 6
};

// Node images of the constraint tree (also object-type codes).
inline constexpr int kImgConstraint = 66;
inline constexpr int kImgIndex = 46;
inline constexpr int kImgInvisibleIndex = 115;
inline constexpr int kImgTrigger = 57;

struct TCreateColumn {
    QString name, type, size, defaultText, comment;
    bool key = false;
    bool notNull = false;
};

// One node of the constraint tree in tree order: level 0 for the category
// nodes (no sub-items), level 1 for constraints, indexes and triggers.
struct TTreeNodeInfo {
    QString text;
    int image = 0;
    QStringList subItems;
};

struct TCreateInput {
    int dbVer = 0;
    bool isNew = false;
    bool showStorage = false;  // storage details: the option, or script output
    QString prefix;            // the owner prefix of the table ("" or quoted owner + ".")
    QString name;              // the table's name as typed (unquoted)
    QString typePrefix;        // object table: the owner prefix of its type
    QString typeName;          // object table: its type; empty for a relational table
    bool temporary = false;    // storage type "一時表"
    bool blockchain = false;
    bool indexOrganized = false;  // storage type "索引構成表"
    bool tablespaceGiven = false;
    QVector<TCreateColumn> columns;
    QVector<TTreeNodeInfo> nodes;
    QString pkCol;  // a key to be written from the first pass
    bool copy = false;
    bool copyIndex = false;
    // The USING INDEX storage lines of an existing key constraint (already
    // indented), written after its key line; none when unset.
    std::function<QStringList(const QString& constraintName)> keyStorage;
    // The table is made again: without storage details an enabled key still
    // takes its index's clause when keyStorage gives one (a partitioned
    // index), which it would otherwise lose.
    bool keyIndexClauses = false;
};

// The name a primary key gets when the table has none: "PK_" + the table's
// name, cut at a whole character where it would pass the server's name length
// (30 bytes before 12.2, 128 from 12.2; bytes as UTF-8, no fewer than the
// database character set takes).
QString DefaultKeyName(const QString& table, int dbVer);

// The quoted column name padded to 31 display cells after four blanks, and one
// blank more unless the padded text ends with one.
QString ColumnLineStart(const QString& name);

// The head line, the element list (columns, key, constraints) and its closing
// parenthesis. *pkCol receives the key list a new table computes from its key
// marks (or keeps the given one).
QStringList CreateTableHead(const TCreateInput& in, QString* pkCol = nullptr);

// One row of the LOB storage query, null values as empty texts.
struct TLobSegment {
    QString column, segment, tablespace, inRow, chunk, pctVersion, cache, logging, initial, next, minExtents,
        maxExtents, pctIncrease, freelists, freelistGroups, bufferPool, indexName, jsonType;
    // ALL_LOBS.SECUREFILE ("YES"/"NO"; empty before 11g): the LOB's kind is
    // written, as a LOB made without it takes the server's default kind.
    QString secureFile;
};
QStringList LobStorageLines(const TLobSegment& lob);

// "COMMENT ON TABLE ..." and "COMMENT ON COLUMN ..." statements, each followed
// by "/", for the non-blank comments.
QStringList CommentLines(const QString& prefix, const QString& name, const QString& tableComment,
                         const QVector<TCreateColumn>& columns);

}  // namespace qzo::editors::table
