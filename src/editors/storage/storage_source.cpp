#include "editors/storage/storage_source.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"

#include <QHash>

using namespace qzo::app;

namespace qzo::editors {

namespace {

using T = TStorageType;

const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent8 = QStringLiteral("        ");
const QString kIndent16 = QStringLiteral("                ");
const QStringList kBufPoolWords{" BUFFER_POOL KEEP", " BUFFER_POOL RECYCLE", " BUFFER_POOL DEFAULT"};

bool blankText(const QString& s) {
    for (QChar ch : s)
        if (ch.unicode() > 32)
            return false;
    return true;
}

bool isIndexHost(int objType) {
    return objType == otIndex || objType == otConstraint;
}

// A value is written only when present; INITRANS 1 is the default and left out.
void addValue(QStringList& src, const QString& head, const QString& value) {
    if (!value.isEmpty())
        src << head + value;
}

void addInitrans(QStringList& src, const QString& head, const QString& value) {
    if (!value.isEmpty() && value.trimmed().toInt() != 1)
        src << head + value;
}

void appendToLast(QStringList& src, const QString& text) {
    if (src.isEmpty())
        src << text;
    else
        src.last() += text;
}

// Removes the final comma of the last item and closes the list.
void closeList(QStringList& src) {
    if (!src.isEmpty())
        src.last().chop(1);
    src << QStringLiteral(")");
}

// Grid cell values go out when present and when the default-page control of
// the same meaning is shown.
QString gridValue(const TStorageModel& m, const TStorageRow& row, int col) {
    if (row.blank(col) || !m.colShown.value(col, true))
        return {};
    return row.cell(col);
}

// "INITIAL 64K NEXT 1M ..." from the grid columns 9 to 16; `cols` limits the
// columns taken (changed cells for ALTER), empty means all present.
QString partitionStorageText(const TStorageModel& m, const TStorageRow& row,
                             const std::function<bool(int)>& take, bool withFreeLists) {
    QString text;
    auto part = [&](int col, const QString& head, const QString& tail = QString()) {
        if (!take(col))
            return;
        const QString v = gridValue(m, row, col);
        if (!v.isEmpty())
            text += head + v + tail;
    };
    part(9, QStringLiteral("INITIAL "), QStringLiteral("K"));
    part(10, QStringLiteral(" NEXT "), QStringLiteral("K"));
    part(11, QStringLiteral(" MINEXTENTS "));
    part(12, QStringLiteral(" MAXEXTENTS "));
    part(13, QStringLiteral(" PCTINCREASE "));
    if (withFreeLists) {
        part(14, QStringLiteral(" FREELISTS "));
        part(15, QStringLiteral(" FREELIST GROUPS "));
    }
    part(16, QStringLiteral(" BUFFER_POOL "));
    return text;
}

void addPartitionStorage(QStringList& src, const QString& text) {
    if (!text.isEmpty())
        src << kIndent8 + QStringLiteral("STORAGE(") + text + QStringLiteral(")");
}

// The in-memory lines of a row object: its clause, or NO INMEMORY when it is
// not in use and the server knows the clause.
QStringList inMemoryLines(const GTIMPTObjInf& im, const QString& indent, bool noInMemory) {
    QStringList lines;
    if (im.tIMPTInf.bUsed) {
        for (const QString& l : InMemoryLines(im.tIMPTInf.sSQL))
            lines << indent + l;
    } else if (noInMemory) {
        lines << indent + QStringLiteral("NO INMEMORY");
    }
    return lines;
}

// Subpartition rows by their parent partition's name.
QHash<QString, QVector<int>> subsByParent(const TStorageModel& m) {
    QHash<QString, QVector<int>> map;
    for (int i = 0; i < m.subs.size(); ++i)
        if (!m.subs[i].blank(0))
            map[m.subs[i].cell(0)].append(i);
    return map;
}

T subKindOf(T kind) {
    switch (kind) {
    case T::ptRangeRange:
    case T::ptListRange: return T::ptRange;
    case T::ptRangeList:
    case T::ptListList: return T::ptList;
    default: return T::ptHash;
    }
}

// The subpartition list of a composite partition: "        (", one item, "        )".
// newRow: the in-memory lines of a subpartition only when its setting changed,
// with no server test.
void addSubpartitionList(const TStorageModel& m, const QVector<int>& rows, bool newRow, QStringList& src) {
    QString text;
    const T subKind = subKindOf(m.kind);
    const bool noInMemory = newRow || m.dbVerEx >= app::release::kOracle12_1_0_2Ex;
    for (int i : rows) {
        const TStorageRow& s = m.subs[i];
        text += QStringLiteral("            SUBPARTITION ") + QuoteName(s.cell(1));
        if (subKind == T::ptRange)
            text += QStringLiteral(" VALUES LESS THAN (") + s.cell(2) + QStringLiteral(")");
        else if (subKind == T::ptList)
            text += QStringLiteral(" VALUES (") + s.cell(2) + QStringLiteral(")");
        if (s.im && (!newRow || s.im->bChanged))
            for (const QString& l : inMemoryLines(*s.im, kIndent16, noInMemory))
                text += kCrLf + l;
        if (!s.blank(4))
            text += kCrLf + kIndent16 + QStringLiteral("TABLESPACE ") + QuoteName(s.cell(4));
        text += QLatin1Char(',') + kCrLf;
    }
    if (text.isEmpty())
        return;
    text.chop(3);
    src << kIndent8 + QStringLiteral("(") << text << kIndent8 + QStringLiteral(")");
}

void addLocalSubpartitionList(const TStorageModel& m, const QVector<int>& rows, QStringList& src) {
    QString text;
    for (int i : rows) {
        const TStorageRow& s = m.subs[i];
        text += QStringLiteral("            SUBPARTITION ") + QuoteName(s.cell(1));
        if (!s.blank(4))
            text += QStringLiteral(" TABLESPACE ") + QuoteName(s.cell(4));
        text += QLatin1Char(',') + kCrLf;
    }
    if (text.isEmpty())
        return;
    text.chop(3);
    src << kIndent8 + QStringLiteral("(") << text << kIndent8 + QStringLiteral(")");
}

// PCTFREE to MAXTRANS, TABLESPACE and STORAGE of one partition in a CREATE.
void addPartitionAttributes(const TStorageModel& m, const TStorageRow& row, QStringList& src) {
    const TOutputGroups& g = m.groups;
    if (g.pct) {
        addValue(src, kIndent8 + QStringLiteral("PCTFREE "), gridValue(m, row, 2));
        addValue(src, kIndent8 + QStringLiteral("PCTUSED "), gridValue(m, row, 3));
    }
    if (g.trn) {
        addValue(src, kIndent8 + QStringLiteral("INITRANS "), gridValue(m, row, 4));
        addValue(src, kIndent8 + QStringLiteral("MAXTRANS "), gridValue(m, row, 5));
    }
    if (g.tbs) {
        const QString tbs = gridValue(m, row, 8);
        if (!tbs.isEmpty())
            src << kIndent8 + QStringLiteral("TABLESPACE ") + QuoteName(tbs);
    }
    if (g.storage)
        addPartitionStorage(src, partitionStorageText(
                                     m, row, [](int) { return true; }, true));
}

void addSegment(const TSegmentValues& v, const TOutputGroups& g, bool pctUsed, QStringList& src) {
    if (g.pct) {
        addValue(src, QStringLiteral("PCTFREE "), v.pctFree);
        if (pctUsed)
            addValue(src, QStringLiteral("PCTUSED "), v.pctUsed);
    }
    if (g.trn) {
        addInitrans(src, QStringLiteral("INITRANS "), v.trnInit);
        addValue(src, QStringLiteral("MAXTRANS "), v.trnMax);
    }
    if (g.tbs && !v.tbs.isEmpty())
        src << QStringLiteral("TABLESPACE ") + QuoteName(v.tbs);
    if (g.storage) {
        const QString text = SegmentStorageText(v);
        if (!text.isEmpty())
            src << QStringLiteral("STORAGE(") + text + QStringLiteral(")");
    }
}

void addCachingLines(const TStorageModel& m, bool compress, QStringList& src) {
    if (m.cache)
        src << (*m.cache ? QStringLiteral("CACHE") : QStringLiteral("NOCACHE"));
    if (m.logging)
        src << (*m.logging ? QStringLiteral("LOGGING") : QStringLiteral("NOLOGGING"));
    if (m.rowMovementShown && m.rowMovement)
        src << QStringLiteral("ENABLE ROW MOVEMENT");
    if (compress && m.compressShown && m.compress)
        src << (m.compressClause.isEmpty() ? QStringLiteral("COMPRESS") : m.compressClause);
}

void createPartitioned(const TStorageModel& m, QStringList& src) {
    const bool firstNamed = !m.parts.isEmpty() && !m.parts[0].blank(0);
    const QString global = isIndexHost(m.objType) ? QStringLiteral("GLOBAL ") : QString();
    if (m.kind == T::ptLocal) {
        if (!firstNamed)
            return;
        src << QStringLiteral("LOCAL (");
        const auto subs = subsByParent(m);
        const bool attributes = IsPartitionedKind(m.baseMode) && m.baseMode != T::ptHash;
        for (const TStorageRow& row : m.parts) {
            if (row.blank(0))
                continue;
            src << QStringLiteral("    PARTITION ") + QuoteName(row.cell(0));
            if (attributes)
                addPartitionAttributes(m, row, src);
            if (IsCompositeKind(m.baseMode) && m.groups.storage)
                addLocalSubpartitionList(m, subs.value(row.cell(0)), src);
            appendToLast(src, QStringLiteral(","));
        }
        closeList(src);
        return;
    }
    if (blankText(m.partItem) && !firstNamed)
        return;
    if (m.kind == T::ptHash) {
        src << global + QStringLiteral("PARTITION BY HASH(") + m.partItem + QStringLiteral(")")
            << QStringLiteral("(");
        for (const TStorageRow& row : m.parts) {
            if (row.blank(0))
                continue;
            src << QStringLiteral("    PARTITION ") + QuoteName(row.cell(0));
            if (row.im)
                src << inMemoryLines(*row.im, kIndent8, m.dbVerEx >= app::release::kOracle12_1_0_2Ex);
            const QString tbs = gridValue(m, row, 8);
            if (m.groups.storage && !tbs.isEmpty())
                src << kIndent8 + QStringLiteral("TABLESPACE ") + QuoteName(tbs) + QStringLiteral(",");
            else
                appendToLast(src, QStringLiteral(","));
        }
        closeList(src);
        return;
    }
    const bool range = IsRangeBoundedKind(m.kind);
    src << global + QStringLiteral("PARTITION BY ") +
               (range ? QStringLiteral("RANGE") : QStringLiteral("LIST")) + QStringLiteral("(") + m.partItem +
               QStringLiteral(")");
    // Made without it, the table would take no row beyond its last partition.
    if (range && !m.interval.isEmpty())
        src << QStringLiteral("INTERVAL (") + m.interval + QLatin1Char(')');
    const bool composite = IsCompositeKind(m.kind);
    if (composite) {
        const T sub = subKindOf(m.kind);
        src << QStringLiteral("SUBPARTITION BY ") +
                   (sub == T::ptRange  ? QStringLiteral("RANGE")
                    : sub == T::ptList ? QStringLiteral("LIST")
                                       : QStringLiteral("HASH")) +
                   QStringLiteral("(") + m.subPartItem + QStringLiteral(")");
    }
    src << QStringLiteral("(");
    const auto subs = subsByParent(m);
    for (const TStorageRow& row : m.parts) {
        if (row.blank(0))
            continue;
        src << QStringLiteral("    PARTITION ") + QuoteName(row.cell(0)) +
                   (range ? QStringLiteral(" VALUES LESS THAN (") : QStringLiteral(" VALUES (")) +
                   row.cell(1) + QStringLiteral(")");
        if (row.ext && row.ext->tEXPTInf.bUsed) {
            if (m.externalPartitionScript)
                m.externalPartitionScript(row.ext->tEXPTInf, src);
            appendToLast(src, QStringLiteral(","));
            continue;
        }
        if (row.im)
            src << inMemoryLines(*row.im, kIndent8, m.dbVerEx >= app::release::kOracle12_1_0_2Ex);
        addPartitionAttributes(m, row, src);
        if (composite && m.groups.storage)
            addSubpartitionList(m, subs.value(row.cell(0)), false, src);
        appendToLast(src, QStringLiteral(","));
    }
    closeList(src);
}

}  // namespace

bool TStorageRow::blank(int c) const {
    return blankText(cells.value(c));
}

QString SegmentStorageText(const TSegmentValues& v) {
    QString text;
    if (!v.init.isEmpty())
        text += QStringLiteral("INITIAL ") + v.init + v.initUnit;
    if (!v.next.isEmpty())
        text += QStringLiteral(" NEXT ") + v.next + v.nextUnit;
    if (!v.min.isEmpty())
        text += QStringLiteral(" MINEXTENTS ") + v.min;
    if (!v.max.isEmpty())
        text += QStringLiteral(" MAXEXTENTS ") + v.max;
    if (!v.pctInc.isEmpty())
        text += QStringLiteral(" PCTINCREASE ") + v.pctInc;
    if (!v.list.isEmpty())
        text += QStringLiteral(" FREELISTS ") + v.list;
    if (!v.listG.isEmpty())
        text += QStringLiteral(" FREELIST GROUPS ") + v.listG;
    if (v.bufPool >= 0 && v.bufPool < kBufPoolWords.size())
        text += kBufPoolWords[v.bufPool];
    return text;
}

QString PartitionStatementPrefix(int objType, const QString& schema, const QString& name, bool withOn) {
    return QStringLiteral("ALTER ") + GetObjectTypeName(objType) + QLatin1Char(' ') +
           (withOn && objType == otMaterializedViewLog ? QStringLiteral("ON ") : QString()) +
           QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
}

void StorageCreateSource(const TStorageModel& m, QStringList& src) {
    const TOutputGroups& g = m.groups;
    if (m.blockChain)
        src << m.blockChainLines;
    const bool iotCaption = m.kind == T::ptIndexOrganized;
    if (m.page == TStoragePage::Default && !m.hybrid) {
        if (g.pct && iotCaption)
            src << QStringLiteral("ORGANIZATION INDEX");
        addSegment(m.main, g, !iotCaption, src);
        if (g.cacheLog && m.objType != otCluster)
            addCachingLines(m, true, src);
        if (!g.textMode && iotCaption) {
            if (m.mapping)
                src << QStringLiteral("MAPPING TABLE");
            if (m.overflow) {
                if (!m.pctThreshold.isEmpty() && m.pctThreshold.trimmed().toInt() != 0)
                    src << QStringLiteral("PCTTHRESHOLD ") + m.pctThreshold;
                src << QStringLiteral("OVERFLOW");
                addSegment(m.iot, TOutputGroups{}, true, src);
            }
        }
    }
    if (m.hybrid)
        src << m.hybridLines;
    switch (m.page) {
    case TStoragePage::Partition:
        // Values typed on the default page before partitioning was chosen are
        // the object's own attributes, the defaults of its partitions: they
        // stay in the statement.
        if (!m.hybrid)
            addSegment(m.main, g, !isIndexHost(m.objType), src);
        if (g.cacheLog)
            addCachingLines(m, false, src);
        if (IsPartitionedKind(m.kind) || m.kind == T::ptLocal)
            createPartitioned(m, src);
        break;
    case TStoragePage::Cluster: {
        QStringList cols;
        for (const QString& c : m.clusterColumns)
            cols << QuoteName(c);
        src << QStringLiteral("CLUSTER ") + QuoteName(m.cluster) + QStringLiteral(" (") +
                   cols.join(QStringLiteral(", ")) + QStringLiteral(")");
        if (m.rowMovementShown && m.rowMovement)
            src << QStringLiteral("ENABLE ROW MOVEMENT");
        break;
    }
    case TStoragePage::Temporary:
        if (m.objType != otTable)
            break;
        if (m.onCommit == 1)
            src << QStringLiteral("ON COMMIT DELETE ROWS");
        else if (m.onCommit == 2)
            src << QStringLiteral("ON COMMIT PRESERVE ROWS");
        if (m.cache)
            src << (*m.cache ? QStringLiteral("CACHE") : QStringLiteral("NOCACHE"));
        if (m.rowMovementShown)
            src << (m.rowMovement ? QStringLiteral("ENABLE ROW MOVEMENT")
                                  : QStringLiteral("DISABLE ROW MOVEMENT"));
        break;
    default: break;
    }
}

void AlterSegmentClauses(const TStorageModel& m, QStringList& src, bool move) {
    if (m.page == TStoragePage::Default) {
        if (m.blockChain && m.blockChainChanged)
            src << m.blockChainLines.mid(1);
        const TSegmentValues& v = m.mainRaw;
        const TSegmentChanges& c = m.mainChanged;
        auto changed = [&](bool ch, const QString& head, const QString& value) {
            if (ch && !value.isEmpty())
                src << head + value;
        };
        changed(c.pctFree, QStringLiteral("PCTFREE "), v.pctFree);
        changed(c.pctUsed, QStringLiteral("PCTUSED "), v.pctUsed);
        changed(c.trnInit, QStringLiteral("INITRANS "), v.trnInit);
        changed(c.trnMax, QStringLiteral("MAXTRANS "), v.trnMax);
        TSegmentValues d;
        if (move && (c.init || c.initUnit)) {
            d.init = v.init;
            d.initUnit = v.initUnit;
        }
        if (c.next || c.nextUnit) {
            d.next = v.next;
            d.nextUnit = v.nextUnit;
        }
        d.min = c.min ? v.min : QString();
        d.max = c.max ? v.max : QString();
        d.pctInc = c.pctInc ? v.pctInc : QString();
        d.list = c.list ? v.list : QString();
        d.listG = c.listG ? v.listG : QString();
        d.bufPool = c.bufPool ? v.bufPool : -1;
        const QString text = SegmentStorageText(d);
        if (!text.isEmpty())
            src << QStringLiteral("STORAGE(") + text + QStringLiteral(")");
    }
    if (m.cacheChanged)
        src << (m.cacheOn ? QStringLiteral("CACHE") : QStringLiteral("NOCACHE"));
    if (m.loggingChanged)
        src << (m.loggingOn ? QStringLiteral("LOGGING") : QStringLiteral("NOLOGGING"));
    if (m.rowMovementChanged)
        src << (m.rowMovementOn ? QStringLiteral("ENABLE ROW MOVEMENT")
                                : QStringLiteral("DISABLE ROW MOVEMENT"));
    if (m.compressChanged)
        src << (m.compressOn ? QStringLiteral("COMPRESS") : QStringLiteral("NOCOMPRESS"));
}

void AlterPartitionStatements(const TStorageModel& m, QStringList& src) {
    if (m.page != TStoragePage::Partition)
        return;
    const QString p = PartitionStatementPrefix(m.objType, m.schema, m.objectName, true);
    const QString slash = QStringLiteral("/");
    const QString rebuildOrMove =
        isIndexHost(m.objType) ? QStringLiteral(" REBUILD ") : QStringLiteral(" MOVE ");
    // Moving, dropping or (by hash) adding a table's partition marks the
    // matching local index partitions and every global index UNUSABLE unless
    // the statement keeps them: the table would be left refusing DML through
    // its unique keys after a change the run told as done.
    const QString keepIndexes = m.objType == otTable ? QStringLiteral(" UPDATE INDEXES") : QString();
    const bool composite = IsCompositeKind(m.kind);
    const auto subs = subsByParent(m);
    for (const TStorageRow& row : m.parts) {
        if (row.blank(0))
            continue;
        const QString name = QuoteName(row.cell(0));
        if (row.loadPos != 0) {
            if (row.changed(0))
                src << p + QStringLiteral(" RENAME PARTITION ") + QuoteName(row.saved.value(0)) +
                           QStringLiteral(" TO ") + name
                    << slash;
            if (row.ext && row.ext->bChanged) {
                if (!row.ext->tEXPTInf.bUsed) {
                    src << p + QStringLiteral(" DROP PARTITION ") + name + keepIndexes << slash;
                    continue;
                }
                src << p + QStringLiteral(" MODIFY PARTITION ") + name;
                if (m.externalPartitionScript)
                    m.externalPartitionScript(row.ext->tEXPTInf, src);
                src << slash;
            }
            if (row.im && row.im->bChanged) {
                if (row.im->tIMPTInf.bUsed) {
                    const QStringList lines = InMemoryLines(row.im->tIMPTInf.sSQL);
                    for (int i = 0; i < lines.size(); ++i) {
                        if (i == 0)
                            src << p + QStringLiteral(" MODIFY PARTITION ") + name;
                        src << QStringLiteral("    ") + lines[i];
                    }
                    if (!lines.isEmpty())
                        src << slash;
                } else {
                    src << p + QStringLiteral(" MODIFY PARTITION ") + name + QStringLiteral(" NO INMEMORY")
                        << slash;
                }
            }
            // A cleared cell gives no clause, and a statement without one is
            // not written.
            if (row.changed(8) && !row.blank(8))
                src << p + rebuildOrMove + QStringLiteral("PARTITION ") + name +
                           QStringLiteral(" TABLESPACE ") + QuoteName(row.cell(8)) + keepIndexes
                    << slash;
            // INITIAL and the free lists take effect only when the segment is
            // made again: the server refuses them in MODIFY PARTITION. So does
            // an index partition's PCTFREE, which its REBUILD takes.
            const bool index = isIndexHost(m.objType);
            QString moved;
            if (index && row.changed(2) && !row.blank(2))
                moved += QStringLiteral(" PCTFREE ") + row.cell(2);
            QString movedStorage;
            if (row.changed(9) && !row.blank(9))
                movedStorage += QStringLiteral(" INITIAL ") + row.cell(9) + QLatin1Char('K');
            if (row.changed(14) && !row.blank(14))
                movedStorage += QStringLiteral(" FREELISTS ") + row.cell(14);
            if (row.changed(15) && !row.blank(15))
                movedStorage += QStringLiteral(" FREELIST GROUPS ") + row.cell(15);
            if (!movedStorage.isEmpty())
                moved += QStringLiteral(" STORAGE(") + movedStorage.mid(1) + QLatin1Char(')');
            if (!moved.isEmpty())
                src << p + rebuildOrMove + QStringLiteral("PARTITION ") + name + moved + keepIndexes << slash;
            QStringList clauses;
            auto changedValue = [&](int c, const QString& head) {
                if (row.changed(c) && !row.blank(c))
                    clauses << kIndent8 + head + row.cell(c);
            };
            if (!index) {
                changedValue(2, QStringLiteral("PCTFREE "));
                changedValue(3, QStringLiteral("PCTUSED "));
            }
            changedValue(4, QStringLiteral("INITRANS "));
            changedValue(5, QStringLiteral("MAXTRANS "));
            const TStorageModel all;
            addPartitionStorage(clauses,
                                partitionStorageText(
                                    all, row, [&](int c) { return c != 9 && row.changed(c); }, false));
            if (!clauses.isEmpty())
                src << p + QStringLiteral(" MODIFY PARTITION ") + name << clauses << slash;
            if (composite || m.kind == T::ptLocal) {
                for (int i : subs.value(row.cell(0))) {
                    const TStorageRow& s = m.subs[i];
                    const QString sub = QuoteName(s.cell(1));
                    if (s.changed(1))
                        src << p + QStringLiteral(" RENAME SUBPARTITION ") + QuoteName(s.saved.value(1)) +
                                   QStringLiteral(" TO ") + sub
                            << slash;
                    if (s.im && s.im->bChanged) {
                        if (s.im->tIMPTInf.bUsed) {
                            const QStringList lines = InMemoryLines(s.im->tIMPTInf.sSQL);
                            for (int k = 0; k < lines.size(); ++k) {
                                if (k == 0)
                                    src << p + QStringLiteral(" MODIFY SUBPARTITION ") + sub;
                                src << kIndent8 + lines[k];
                            }
                            if (!lines.isEmpty())
                                src << slash;
                        } else {
                            src << p + QStringLiteral(" MODIFY SUBPARTITION ") + sub +
                                       QStringLiteral(" NO INMEMORY")
                                << slash;
                        }
                    }
                    if (s.changed(4) && !s.blank(4))
                        src << p + rebuildOrMove + QStringLiteral("SUBPARTITION ") + sub +
                                   QStringLiteral(" TABLESPACE ") + QuoteName(s.cell(4)) + keepIndexes
                            << slash;
                }
            }
            continue;
        }
        // A new partition of a local index follows its table: nothing to add here.
        if (m.kind == T::ptLocal)
            continue;
        QString head = p + QStringLiteral(" ADD PARTITION ") + name;
        if (IsRangeBoundedKind(m.kind))
            head += QStringLiteral(" VALUES LESS THAN (") + row.cell(1) + QStringLiteral(")");
        else if (IsListBoundedKind(m.kind))
            head += QStringLiteral(" VALUES (") + row.cell(1) + QStringLiteral(")");
        src << head;
        // A new hash partition takes only where it goes (TABLESPACE, compression,
        // in-memory, LOB storage): physical attributes and STORAGE are refused.
        const bool hash = m.kind == T::ptHash;
        if (!hash) {
            addValue(src, kIndent8 + QStringLiteral("PCTFREE "), gridValue(m, row, 2));
            addValue(src, kIndent8 + QStringLiteral("PCTUSED "), gridValue(m, row, 3));
            addValue(src, kIndent8 + QStringLiteral("INITRANS "), gridValue(m, row, 4));
            addValue(src, kIndent8 + QStringLiteral("MAXTRANS "), gridValue(m, row, 5));
        }
        if (row.ext && row.ext->bChanged && m.externalPartitionScript)
            m.externalPartitionScript(row.ext->tEXPTInf, src);
        if (row.im && row.im->bChanged)
            src << inMemoryLines(*row.im, kIndent8, true);
        const QString tbs = gridValue(m, row, 8);
        if (!tbs.isEmpty())
            src << kIndent8 + QStringLiteral("TABLESPACE ") + QuoteName(tbs);
        if (!hash)
            addPartitionStorage(src, partitionStorageText(
                                         m, row, [](int) { return true; }, true));
        if (composite && m.groups.storage)
            addSubpartitionList(m, subs.value(row.cell(0)), true, src);
        // A new hash partition takes rows over from another one.
        if (m.kind == T::ptHash && !keepIndexes.isEmpty())
            src << kIndent8 + keepIndexes.mid(1);
        src << slash;
    }
    if (m.hybrid && m.hybridChanged)
        src << m.hybridLines;
    if (m.blockChain && m.blockChainChanged && !m.blockChainLines.isEmpty())
        src << m.blockChainLines << slash;
}

void MovePartitionStatements(const TStorageModel& m, bool online, QStringList& src) {
    const QString p =
        PartitionStatementPrefix(m.objType, m.schema, m.objectName, false) + QStringLiteral(" MOVE");
    const QString slash = QStringLiteral("/");
    // A moved table partition or subpartition leaves its local index partitions
    // and every global index UNUSABLE unless the move keeps them; a partitioned
    // index cannot be rebuilt as a whole afterwards, so the move itself keeps them.
    const bool keepIndexes = m.objType == otTable;
    // A partition's move takes ONLINE last, after what keeps the indexes: the
    // server refuses MOVE ONLINE PARTITION.
    auto endMove = [&](const QString& indent) {
        if (keepIndexes)
            src << indent + QStringLiteral("UPDATE INDEXES");
        if (online)
            src << indent + QStringLiteral("ONLINE");
        src << slash;
    };
    const bool composite = IsCompositeKind(m.kind);
    const auto subs = subsByParent(m);
    for (const TStorageRow& row : m.parts) {
        if (row.blank(0))
            continue;
        const QString name = QuoteName(row.cell(0));
        if (row.loadPos == 0) {
            src << p << QStringLiteral("PARTITION ") + name;
            addValue(src, kIndent8 + QStringLiteral("PCTFREE "), gridValue(m, row, 2));
            addValue(src, kIndent8 + QStringLiteral("PCTUSED "), gridValue(m, row, 3));
            addValue(src, kIndent8 + QStringLiteral("INITRANS "), gridValue(m, row, 4));
            addValue(src, kIndent8 + QStringLiteral("MAXTRANS "), gridValue(m, row, 5));
            if (row.im && row.im->bChanged)
                src << inMemoryLines(*row.im, kIndent8, true);
            const QString tbs = gridValue(m, row, 8);
            if (!tbs.isEmpty())
                src << kIndent8 + QStringLiteral("TABLESPACE ") + QuoteName(tbs);
            addPartitionStorage(src, partitionStorageText(
                                         m, row, [](int) { return true; }, true));
            if (composite)
                addSubpartitionList(m, subs.value(row.cell(0)), true, src);
            endMove(kIndent8);
            continue;
        }
        bool changed = row.im && row.im->bChanged;
        for (int c : {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16})
            changed = changed || row.changed(c);
        if (changed) {
            src << p << QStringLiteral("PARTITION ") + name;
            if (row.im && row.im->bChanged) {
                if (row.im->tIMPTInf.bUsed)
                    for (const QString& l : InMemoryLines(row.im->tIMPTInf.sSQL))
                        src << QStringLiteral("    ") + l;
                else
                    src << QStringLiteral(" NO INMEMORY");
            }
            auto changedValue = [&](int c, const QString& head, bool quote = false) {
                if (row.changed(c) && !row.blank(c))
                    src << kIndent8 + head + (quote ? QuoteName(row.cell(c)) : row.cell(c));
            };
            changedValue(2, QStringLiteral("PCTFREE "));
            changedValue(3, QStringLiteral("PCTUSED "));
            changedValue(4, QStringLiteral("INITRANS "));
            changedValue(5, QStringLiteral("MAXTRANS "));
            changedValue(8, QStringLiteral("TABLESPACE "), true);
            // Free lists are storage parameters: they go inside STORAGE(...).
            const TStorageModel all;
            addPartitionStorage(src, partitionStorageText(
                                         all, row, [&](int c) { return row.changed(c); }, true));
            endMove(kIndent8);
        }
        if (!composite && m.kind != T::ptLocal)
            continue;
        for (int i : subs.value(row.cell(0))) {
            const TStorageRow& s = m.subs[i];
            const bool imChanged = s.im && s.im->bChanged;
            // A new tablespace moves the subpartition whether or not it holds
            // in-memory settings.
            if (!imChanged && !s.changed(4))
                continue;
            src << p << QStringLiteral("SUBPARTITION ") + QuoteName(s.cell(1));
            if (imChanged) {
                if (s.im->tIMPTInf.bUsed)
                    src << inMemoryLines(*s.im, kIndent8, false);
                else
                    src << QStringLiteral("NO INMEMORY");
            }
            if (s.changed(4) && !s.blank(4))
                src << QStringLiteral("TABLESPACE ") + QuoteName(s.cell(4));
            endMove(QString());
        }
    }
}

}  // namespace qzo::editors
