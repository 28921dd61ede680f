/*
 * Builds the SQL text of the In-Memory settings from plain values and keeps no state between
 * calls. InMemorySource decides which statements are due: it takes the table clause from
 * InMemoryTableClause, pairs it with the column clauses from InMemoryColumnClause, and sets "/"
 * after each statement for an existing object, partitions excepted. InMemoryPartitionText turns
 * such a list into the text kept with a partition. The item lists feed the boxes, and apart from
 * the "not specified" entry their words go into the clauses verbatim, so editing an item changes
 * the SQL. CheckInMemoryColumns tests the grid rows on its own; no clause function calls it.
 */
#include "editors/storage/inmemory_sql.h"

#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::editors {

namespace {

using Kind = TInMemoryObjectType;

QString Qualified(const QString& schema, const QString& name) {
    return QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

// Partitions get an empty head line because their clause is no statement of its own. For an
// existing partition the joined table clause therefore starts with a line break.
QString HeadLine(const TInMemorySettings& s) {
    switch (s.kind) {
    case Kind::TABLE: return QStringLiteral("ALTER TABLE ") + Qualified(s.schema, s.name);
    case Kind::MVIEW: return QStringLiteral("ALTER MATERIALIZED VIEW ") + Qualified(s.schema, s.name);
    case Kind::TABLESPACE: return QStringLiteral("ALTER TABLESPACE ") + QuoteName(s.name);
    default: return QString();
    }
}

bool IsPartitionKind(Kind kind) {
    return kind == Kind::PARTITION || kind == Kind::SUBPARTITION;
}

}  // namespace

// The list is made anew on each call since its first item is translated at that moment; a static
// list could keep the text of another language, and the comparisons with kNotSpecified would then
// miss it.
QStringList InMemoryCompItems() {
    return {kNotSpecified,
            QStringLiteral("BASIC"),
            QStringLiteral("NO MEMCOMPRESS"),
            QStringLiteral("FOR DML"),
            QStringLiteral("FOR QUERY LOW"),
            QStringLiteral("FOR QUERY HIGH"),
            QStringLiteral("FOR CAPACITY LOW"),
            QStringLiteral("FOR CAPACITY HIGH"),
            QStringLiteral("FOR CAPACITY QUERY"),
            QStringLiteral("NULL")};
}

QStringList InMemoryPriorityItems() {
    return {kNotSpecified,          QStringLiteral("LOW"),      QStringLiteral("MEDIUM"),
            QStringLiteral("HIGH"), QStringLiteral("CRITICAL"), QStringLiteral("NONE"),
            QStringLiteral("NULL")};
}

QStringList InMemoryDistributeItems() {
    return {kNotSpecified,
            QStringLiteral("AUTO"),
            QStringLiteral("BY ROWID RANGE"),
            QStringLiteral("BY PARTITION"),
            QStringLiteral("BY SUBPARTITION"),
            QStringLiteral("DUPLICATE"),
            QStringLiteral("NONE"),
            QStringLiteral("NULL")};
}

QStringList InMemoryDuplicateItems() {
    return {kNotSpecified, QStringLiteral("NO DUPLICATE"), QStringLiteral("DUPLICATE"),
            QStringLiteral("DUPLICATE ALL")};
}

QStringList InMemoryColumnCompItems() {
    return {kNotSpecified,
            QStringLiteral("NO MEMCOMPRESS"),
            QStringLiteral("FOR DML"),
            QStringLiteral("FOR QUERY LOW"),
            QStringLiteral("FOR QUERY HIGH"),
            QStringLiteral("FOR CAPACITY LOW"),
            QStringLiteral("FOR CAPACITY HIGH")};
}

QString InMemoryQueryText(TInMemoryQuery kind) {
    switch (kind) {
    case TInMemoryQuery::Table:
        return QStringLiteral("SELECT INMEMORY TBLUSE,INMEMORY_COMPRESSION TBLCOMP,INMEMORY_PRIORITY TBLPRI"
                              ",INMEMORY_DISTRIBUTE TBLDIS,INMEMORY_DUPLICATE TBLDUP FROM ALL_TABLES"
                              " WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
    case TInMemoryQuery::ColumnLevel:
        return QStringLiteral("SELECT COLUMN_NAME COLNM,INMEMORY_COMPRESSION COLCOMP FROM V$IM_COLUMN_LEVEL"
                              " WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
    // Gives the same five aliases as the Table query, so both results can be read by the same
    // field names.
    case TInMemoryQuery::Tablespace:
        return QStringLiteral(
            "SELECT DEF_INMEMORY TBLUSE,DEF_INMEMORY_COMPRESSION TBLCOMP"
            ",DEF_INMEMORY_PRIORITY TBLPRI,DEF_INMEMORY_DISTRIBUTE TBLDIS"
            ",DEF_INMEMORY_DUPLICATE TBLDUP FROM DBA_TABLESPACES WHERE TABLESPACE_NAME = :NAME");
    // NULLABLE comes back inverted: "1" marks a NOT NULL column and an empty value a nullable one.
    // The outer join keeps columns that have no comment row.
    case TInMemoryQuery::ViewColumns:
        return QStringLiteral(
            "SELECT A.COLUMN_NAME,A.DATA_TYPE,A.DATA_TYPE_OWNER,A.DATA_LENGTH,A.DATA_PRECISION,A.DATA_SCALE"
            ",DECODE(A.NULLABLE, 'Y', '', '1') NULLABLE,A.DATA_DEFAULT,B.COMMENTS,A.CHAR_LENGTH,A.CHAR_USED"
            ",A.VIRTUAL_COLUMN FROM ALL_TAB_COLS A LEFT JOIN ALL_COL_COMMENTS B ON A.OWNER = B.OWNER"
            " AND A.TABLE_NAME = B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME WHERE A.OWNER = :OWNER"
            " AND A.TABLE_NAME = :NAME AND A.HIDDEN_COLUMN = 'NO' ORDER BY A.COLUMN_ID");
    }
    return QString();
}

// The sums come without GROUP BY, so exactly one row is returned; if no area row matches, its sums
// are null.
QString InMemoryAreaQuery(bool containerDatabase) {
    QString sql =
        QStringLiteral("SELECT SUM(ALLOC_BYTES) AS \"F_ALLOC_SIZE\",SUM(USED_BYTES) AS \"F_USED_SIZE\""
                       ",SUM(ALLOC_BYTES - USED_BYTES) AS \"F_FREE_SIZE\",'' AS \"F_POPULATE_STATUS\""
                       " FROM V$INMEMORY_AREA");
    if (containerDatabase)
        sql += QStringLiteral(" WHERE CON_ID IN (0,1)");
    return sql;
}

// Adds up all segments of the name, such as the partitions of one table. With no segment in the
// view the single row holds null, not 0, because NVL works inside the SUM.
QString InMemorySegmentSizeQuery() {
    return QStringLiteral("SELECT SUM(NVL(IMS.INMEMORY_SIZE, 0)) AS INMEMORY_SIZE FROM V$IM_SEGMENTS IMS"
                          " LEFT JOIN V$PDBS PDB ON IMS.CON_ID = PDB.CON_ID"
                          " WHERE IMS.OWNER = :OWNER AND IMS.SEGMENT_NAME = :NAME");
}

// The answer lies in whether a row comes back, not in its value; a table with several segments
// being populated gives several rows.
QString InMemoryPopulatingQuery() {
    return QStringLiteral("SELECT 1 FROM V$IM_SEGMENTS WHERE OWNER =:OWNER   AND SEGMENT_NAME = :NAME   AND "
                          "POPULATE_STATUS = 'STARTED' ");
}

// A table with no tablespace of its own, such as a partitioned one, still gives a row, with a null
// block size; an unknown table gives none.
QString InMemoryBlockSizeQuery(bool dbaTablespaces) {
    return QStringLiteral(" SELECT TS.BLOCK_SIZE FROM ALL_TABLES AT LEFT JOIN") +
           (dbaTablespaces ? QStringLiteral(" DBA_TABLESPACES TS") : QStringLiteral(" USER_TABLESPACES TS")) +
           QStringLiteral(" ON AT.TABLESPACE_NAME = TS.TABLESPACE_NAME WHERE 0 = 0 AND AT.OWNER = :P_OWNER"
                          " AND AT.TABLE_NAME = :P_TABLE");
}

// Object names cannot be bound, so they are quoted into the text.
QString InMemoryCountQuery(const QString& schema, const QString& name) {
    return QStringLiteral("SELECT COUNT(*) FROM ") + Qualified(schema, name);
}

QString InMemoryTableClause(const TInMemorySettings& s) {
    if (!s.IsChange() && !s.force)
        return QString();
    // A forced write describes the whole object, so a table that does not use the store needs no
    // clause at all. Without force, switching the use off does write the NO INMEMORY form below.
    if (s.force && !s.tblUse)
        return QString();
    QStringList lines;
    if (!s.isNew)
        lines << HeadLine(s);
    const bool tablespace = s.kind == Kind::TABLESPACE;
    if (s.tblUse) {
        lines << (tablespace ? QStringLiteral("DEFAULT INMEMORY") : QStringLiteral("INMEMORY"));
        // Example for a new table with "FOR QUERY LOW" and priority "HIGH", the rest not
        // specified: "INMEMORY", "MEMCOMPRESS FOR QUERY LOW", "PRIORITY HIGH", one per line.
        if (s.comp != kNotSpecified)
            lines << (s.comp == QLatin1String("NO MEMCOMPRESS") ? s.comp
                                                                : QStringLiteral("MEMCOMPRESS ") + s.comp);
        if (s.pri != kNotSpecified)
            lines << QStringLiteral("PRIORITY ") + s.pri;
        if (s.dis != kNotSpecified)
            lines << QStringLiteral("DISTRIBUTE ") + s.dis;
        // The duplicate items are whole clauses already, so no keyword goes before them.
        if (s.dup != kNotSpecified)
            lines << s.dup;
    } else {
        lines << (tablespace ? QStringLiteral("DEFAULT NO INMEMORY") : kNoInMemory);
    }
    return lines.join(QLatin1Char('\n'));
}

QString InMemoryColumnClause(const QString& use, const QString& comp, const QString& name) {
    const QString column = QLatin1Char('(') + QuoteName(name) + QLatin1Char(')');
    // An empty use mark wins over whatever compression the row holds, so this test has to come
    // first.
    if (use.isEmpty())
        return kNoInMemory + column;
    if (comp == QLatin1String("DEFAULT"))
        return QString();
    if (comp == QLatin1String("NO MEMCOMPRESS"))
        return QStringLiteral("INMEMORY NO MEMCOMPRESS") + column;
    return QStringLiteral("INMEMORY MEMCOMPRESS ") + comp + column;
}

// Matches the case that forcedColumns in InMemorySource leaves out, where only the table clause is
// written; change the two together.
bool InMemoryDropsColumnSettings(const TInMemorySettings& s) {
    return s.force && s.tblUse && s.colUse && s.kind == Kind::MVIEW && s.dropCreate;
}

QStringList InMemorySource(const TInMemorySettings& s) {
    QStringList out;
    const QString t = InMemoryTableClause(s);
    const bool tableOrView = s.kind == Kind::TABLE || s.kind == Kind::MVIEW;
    // Force writes the column settings whether or not they changed; otherwise an existing object
    // needs a change in the grid.
    const bool forcedColumns = s.force && (s.kind == Kind::TABLE || (s.kind == Kind::MVIEW && !s.dropCreate));
    const bool changedColumns = !s.force && (s.isNew || s.gridChanged);
    const QString slash = QStringLiteral("/");
    if (s.tblUse && s.colUse && tableOrView && (forcedColumns || changedColumns)) {
        if (s.isNew && !t.isEmpty())
            out << t;
        bool written = false;
        for (const TInMemoryColumn& c : s.columns) {
            // A row without a column name has nothing to apply to.
            if (c.comp == kNotSpecified || c.name.trimmed().isEmpty())
                continue;
            if (!s.isNew && !s.force && !c.changed)
                continue;
            const QString clause = InMemoryColumnClause(c.use, c.comp, c.name);
            if (clause.isEmpty())
                continue;
            written = true;
            // A new object gets the table clause once, followed by bare column clauses. For an
            // existing one each column becomes a full statement, with t supplying the ALTER head:
            // two changed columns give six items, t, clause and "/" twice.
            if (s.isNew)
                out << clause;
            else
                out << t << clause << slash;
        }
        // Each column statement above already carries the table clause, so changed boxes need a
        // statement of their own only when no column was written.
        if (!s.isNew && s.boxesChanged && !written && !t.isEmpty())
            out << t << slash;
        return out;
    }
    // Column settings were switched off while the table stays in the store: the table is first
    // taken out and then put back with its table clause. In the reverse order it would end up as
    // NO INMEMORY.
    if (!s.isNew && tableOrView && s.tblUse && !s.colUse && s.colUseChanged) {
        out << (s.kind == Kind::TABLE ? QStringLiteral("ALTER TABLE ")
                                      : QStringLiteral("ALTER MATERIALIZED VIEW ")) +
                   Qualified(s.schema, s.name)
            << kNoInMemory << slash;
        out << t << slash;
        return out;
    }
    if (!t.isEmpty()) {
        out << t;
        // A new object's clause continues its CREATE and a partition's is only a fragment, so
        // neither is ended by "/".
        if (!s.isNew && !IsPartitionKind(s.kind))
            out << slash;
    }
    return out;
}

// Items must use bare "\n", as a "\r\n" inside one would become "\r\r\n". Example:
// "INMEMORY\nPRIORITY LOW" gives "INMEMORY\r\nPRIORITY LOW\r\n"; an empty list gives "".
QString InMemoryPartitionText(const QStringList& items) {
    QString text;
    for (QString item : items) {
        item.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        text += item + QStringLiteral("\r\n");
    }
    return text;
}

// Rows are checked from the top and the first fault ends the search; within a row an unknown name
// comes before a duplicate, and that before a missing compression. Names are compared exactly,
// case included.
std::optional<TInMemoryFault> CheckInMemoryColumns(const QList<TInMemoryColumn>& columns,
                                                   const QStringList& knownNames) {
    for (int r = 0; r < columns.size(); ++r) {
        const QString& name = columns[r].name;
        if (!knownNames.contains(name))
            return TInMemoryFault{r, 1,
                                  QCoreApplication::translate("qzo::editors::TfraInMemory",
                                                              "未定義の項目名が使用されています。")};
        // Looking only at later rows reports the first row of a pair: for A, B, A the fault is at
        // row 0, not 2.
        for (int later = r + 1; later < columns.size(); ++later)
            if (columns[later].name == name)
                return TInMemoryFault{
                    r, 1,
                    QCoreApplication::translate("qzo::editors::TfraInMemory", "項目名が重複しています。")};
        if (!name.isEmpty() && columns[r].comp.isEmpty())
            return TInMemoryFault{r, 2,
                                  QCoreApplication::translate("qzo::editors::TfraInMemory",
                                                              "列情報の圧縮方法を指定して下さい。")};
    }
    return std::nullopt;
}

}  // namespace qzo::editors
