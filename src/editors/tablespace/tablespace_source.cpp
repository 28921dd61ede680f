#include "editors/tablespace/tablespace_source.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>

#include <cmath>

using namespace qzo::app;

namespace qzo::editors {

namespace {

bool Blank(const QString& s) {
    return s.trimmed().isEmpty();
}

bool WholeAboveZero(const QString& s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

bool WholeNotZero(const QString& s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok && n != 0;
}

QString AutoExtendClause(const TTablespaceFile& f) {
    return QStringLiteral("AUTOEXTEND ON NEXT ") + f.increment.trimmed() + QLatin1Char('M') +
           (WholeNotZero(f.maximum) ? QStringLiteral(" MAXSIZE ") + f.maximum.trimmed() + QLatin1Char('M')
                                    : QStringLiteral(" MAXSIZE UNLIMITED"));
}

QString ExtentManagementLine(const TTablespaceCreate& c) {
    switch (c.extentManagement) {
    case 0: return QStringLiteral("EXTENT MANAGEMENT DICTIONARY");
    case 1:
        return QStringLiteral("EXTENT MANAGEMENT LOCAL") +
               (Blank(c.localSize) ? QStringLiteral(" AUTOALLOCATE")
                                   : QStringLiteral(" UNIFORM SIZE ") + c.localSize);
    default: return {};
    }
}

QString SegmentLine(const TTablespaceCreate& c) {
    switch (c.segmentManagement) {
    case 0: return QStringLiteral("SEGMENT SPACE MANAGEMENT AUTO");
    case 1: return QStringLiteral("SEGMENT SPACE MANAGEMENT MANUAL");
    default: return {};
    }
}

}  // namespace

QString SizeUnitLetter(int index) {
    static const char* const kLetters[] = {"T", "G", "M", "K"};
    return index >= 0 && index < 4 ? QString::fromLatin1(kLetters[index]) : QString();
}

QString BlockSizeUnitLetter(int index) {
    static const char* const kLetters[] = {"G", "M", "K"};
    return index >= 0 && index < 3 ? QString::fromLatin1(kLetters[index]) : QString();
}

QStringList TablespaceCreateSource(const TTablespaceCreate& c) {
    QStringList out;
    const QString name = QuoteName(c.name);
    const QString create = c.bigfile ? QStringLiteral("CREATE BIGFILE ") : QStringLiteral("CREATE ");
    if (c.kind == 1)
        out << create + QStringLiteral("TEMPORARY TABLESPACE ") + name;
    else if (c.kind == 2)
        out << create + QStringLiteral("UNDO TABLESPACE ") + name;
    else
        out << create + QStringLiteral("TABLESPACE ") + name;

    const QString word = c.kind == 1 ? QStringLiteral("TEMPFILE ") : QStringLiteral("DATAFILE ");
    QStringList files;
    for (const TTablespaceFile& f : c.files) {
        if (c.rds ? Blank(f.size) : Blank(f.name))
            continue;
        const QString lead = files.isEmpty() ? word : QString(9, QLatin1Char(' '));
        QString line =
            c.rds ? lead + QStringLiteral("SIZE ") + f.size + QStringLiteral("M ")
                  : lead + QuoteStr(f.name) + QStringLiteral(" SIZE ") + f.size + QStringLiteral("M ");
        if (f.autoExtend && WholeAboveZero(f.increment)) {
            line += QStringLiteral("AUTOEXTEND ON NEXT ") + f.increment.trimmed() + QStringLiteral("M ");
            line += WholeAboveZero(f.maximum)
                        ? QStringLiteral("MAXSIZE ") + f.maximum.trimmed() + QStringLiteral("M ")
                        : QStringLiteral("MAXSIZE UNLIMITED");
        }
        files << line;
    }
    for (int i = 0; i + 1 < files.size(); ++i)
        files[i] += QLatin1Char(',');
    out << files;

    if (c.kind == 1) {
        if (c.dbVer >= app::release::kOracle8_1 && !Blank(c.localSize))
            out << QStringLiteral("UNIFORM SIZE ") + c.localSize;
    } else if (c.kind == 2) {
        // An undo tablespace takes no segment-space clause (AUTO gives
        // ORA-30573, MANUAL ORA-30024), though the dictionary lists one for it
        // and the box keeps what a permanent tablespace had chosen. Nor does it
        // take uniform extents: the server always allocates them itself.
        if (c.dbVer >= app::release::kOracle8_1 && c.extentManagement >= 0) {
            TTablespaceCreate undo = c;
            undo.localSize.clear();
            out << ExtentManagementLine(undo);
        }
    } else {
        if (c.storageClauses && c.extentManagement == 0) {
            QString pieces;
            if (!Blank(c.initial))
                pieces += QStringLiteral("INITIAL ") + c.initial;
            if (!Blank(c.next))
                pieces += QStringLiteral(" NEXT ") + c.next;
            if (!Blank(c.minExtents))
                pieces += QStringLiteral(" MINEXTENTS ") + c.minExtents;
            if (!Blank(c.maxExtents))
                pieces += QStringLiteral(" MAXEXTENTS ") + c.maxExtents;
            if (!Blank(c.pctIncrease))
                pieces += QStringLiteral(" PCTINCREASE ") + c.pctIncrease;
            if (!pieces.isEmpty())
                out << QStringLiteral("DEFAULT STORAGE(") + pieces + QLatin1Char(')');
            if (c.dbVer >= app::release::kOracle8 && !Blank(c.minimum))
                out << QStringLiteral("MINIMUM EXTENT ") + c.minimum;
        }
        if (c.dbVer >= app::release::kOracle8 && c.loggingClause)
            out << (c.logging ? QStringLiteral("LOGGING") : QStringLiteral("NOLOGGING"));
        out << (c.online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE"));
        if (c.dbVer >= app::release::kOracle9 && !Blank(c.blockSize))
            out << QStringLiteral("BLOCKSIZE ") + c.blockSize;
        if (c.dbVer >= app::release::kOracle8_1 && c.extentManagement >= 0)
            out << ExtentManagementLine(c);
        if (c.dbVer >= app::release::kOracle8_1 && c.segmentManagement >= 0)
            out << SegmentLine(c);
        out << c.inMemory;
    }
    out << QStringLiteral("/");
    return out;
}

QStringList TablespaceAlterSource(const TTablespaceAlter& a) {
    QStringList out;
    const QString name = QuoteName(a.name);
    const QString head = QStringLiteral("ALTER TABLESPACE ") + name;
    const QString word = a.kind == 1 ? QStringLiteral("TEMPFILE") : QStringLiteral("DATAFILE");
    auto add = [&out](const QString& statement) { out << statement << QStringLiteral("/"); };
    if (!a.rds)
        for (const TTablespaceFile& f : a.newFiles) {
            if (Blank(f.name))
                continue;
            QString s = head + QStringLiteral(" ADD ") + word + QLatin1Char(' ') + QuoteStr(f.name) +
                        QStringLiteral(" SIZE ") + f.size.trimmed() + QStringLiteral("M ");
            if (f.autoExtend && WholeNotZero(f.increment))
                s += AutoExtendClause(f);
            add(s);
        }
    if (a.dbVer >= app::release::kOracle8 && a.loggingChanged)
        add(head + (a.logging ? QStringLiteral(" LOGGING") : QStringLiteral(" NOLOGGING")));
    QString pieces;
    if (!Blank(a.initial))
        pieces += QStringLiteral("INITIAL ") + a.initial;
    if (!Blank(a.next))
        pieces += QStringLiteral(" NEXT ") + a.next;
    if (!Blank(a.minExtents))
        pieces += QStringLiteral(" MINEXTENTS ") + a.minExtents;
    if (!Blank(a.maxExtents))
        pieces += QStringLiteral(" MAXEXTENTS ") + a.maxExtents;
    if (!Blank(a.pctIncrease))
        pieces += QStringLiteral(" PCTINCREASE ") + a.pctIncrease;
    if (!pieces.isEmpty())
        add(head + QStringLiteral(" DEFAULT STORAGE(") + pieces + QLatin1Char(')'));
    if (a.dbVer >= app::release::kOracle8 && !Blank(a.minimum))
        add(head + QStringLiteral(" MINIMUM EXTENT ") + a.minimum);
    if (a.onlineChanged)
        add(head + (a.online ? QStringLiteral(" ONLINE") : QStringLiteral(" OFFLINE")));
    if (a.readOnlyChanged)
        add(head + (a.readOnly ? QStringLiteral(" READ ONLY") : QStringLiteral(" READ WRITE")));
    for (const TTablespaceLoadedFile& l : a.loadedFiles) {
        const TTablespaceFile& f = l.file;
        if (Blank(f.name))
            continue;
        const QString fileHead = a.rds ? head + QLatin1Char(' ')
                                       : QStringLiteral("ALTER DATABASE ") + word + QLatin1Char(' ') +
                                             QuoteStr(f.name) + QLatin1Char(' ');
        if (l.sizeChanged)
            add(fileHead + QStringLiteral("RESIZE ") + f.size.trimmed() + QLatin1Char('M'));
        if (l.autoExtendChanged)
            add(fileHead + (f.autoExtend && WholeNotZero(f.increment) ? AutoExtendClause(f)
                                                                      : QStringLiteral("AUTOEXTEND OFF")));
    }
    if (a.kind == 0)
        out << a.inMemory;
    return out;
}

QStringList TablespaceDropSource(const QString& name, int loadedKind) {
    // The CREATE names the same files: a DROP that left them on disk would make
    // it fail with the tablespace already gone. The tablespace was checked to be
    // empty, so its files go with it.
    QStringList out;
    if (loadedKind != 1)
        out << QStringLiteral("ALTER TABLESPACE ") + QuoteName(name) + QStringLiteral(" OFFLINE")
            << QStringLiteral("/");
    out << TablespaceDeleteStatement(name, true, false) << QStringLiteral("/");
    return out;
}

QString TablespaceDeleteStatement(const QString& name, bool withDatafiles, bool cascadeConstraints) {
    return QStringLiteral("DROP TABLESPACE ") + QuoteName(name) + QStringLiteral(" INCLUDING CONTENTS") +
           (withDatafiles ? QStringLiteral(" AND DATAFILES") : QString()) +
           (cascadeConstraints ? QStringLiteral(" CASCADE CONSTRAINTS") : QString());
}

QString TablespaceDeleteQuestion(const QString& name) {
    return QCoreApplication::translate(
               "qzo::editors::TfrmTBS",
               "表領域 %1 を削除しますか？\n格納されているオブジェクトもすべて削除されます。")
        .arg(name);
}

QString TablespaceCoalesceStatement(const QString& name) {
    return QStringLiteral("ALTER TABLESPACE ") + QuoteName(name) + QStringLiteral(" COALESCE");
}

TTablespaceGridProblem CheckTablespaceFiles(const QList<TTablespaceFile>& rows, bool rds) {
    if (rds) {
        if (rows.isEmpty())
            return {QCoreApplication::translate("qzo::editors::TfrmTBS",
                                                "データファイルを１つ以上指定して下さい。"),
                    -1, 0};
        if (Blank(rows.first().size))
            return {QCoreApplication::translate("qzo::editors::TfrmTBS", "サイズを指定して下さい。"), 0, 1};
        return {};
    }
    bool any = false;
    for (int i = 0; i < rows.size(); ++i) {
        const TTablespaceFile& f = rows.at(i);
        if (Blank(f.name)) {
            if (!Blank(f.size) || !Blank(f.increment) || !Blank(f.maximum))
                return {QCoreApplication::translate("qzo::editors::TfrmTBS",
                                                    "データファイル名を指定して下さい。"),
                        i, 0};
            continue;
        }
        if (Blank(f.size))
            return {QCoreApplication::translate("qzo::editors::TfrmTBS", "サイズを指定して下さい。"), i, 1};
        any = true;
    }
    if (!any)
        return {
            QCoreApplication::translate("qzo::editors::TfrmTBS", "データファイルを１つ以上指定して下さい。"),
            -1, 0};
    return {};
}

}  // namespace qzo::editors

namespace qzo::editors {

QString TablespaceQuery(int dbVer) {
    const QString tail = QStringLiteral(" FROM DBA_TABLESPACES WHERE TABLESPACE_NAME = :NAME");
    if (dbVer >= app::release::kOracle9)
        return QStringLiteral("SELECT CONTENTS, STATUS, LOGGING, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, "
                              "MAX_EXTENTS, PCT_INCREASE, MIN_EXTLEN, BLOCK_SIZE, EXTENT_MANAGEMENT, "
                              "ALLOCATION_TYPE, SEGMENT_SPACE_MANAGEMENT") +
               (dbVer >= app::release::kOracle10 ? QStringLiteral(", BIGFILE") : QString()) + tail;
    if (dbVer >= app::release::kOracle8_1)
        return QStringLiteral(
                   "SELECT CONTENTS, STATUS, LOGGING, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, "
                   "MAX_EXTENTS, PCT_INCREASE, MIN_EXTLEN, 0, EXTENT_MANAGEMENT, ALLOCATION_TYPE, ' '") +
               tail;
    if (dbVer >= app::release::kOracle8)
        return QStringLiteral("SELECT CONTENTS, STATUS, LOGGING, INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, "
                              "MAX_EXTENTS, PCT_INCREASE, MIN_EXTLEN, 0, ' ', ' ', ' '") +
               tail;
    return QStringLiteral("SELECT ' ', STATUS, ' ', INITIAL_EXTENT, NEXT_EXTENT, MIN_EXTENTS, MAX_EXTENTS, "
                          "PCT_INCREASE, ' ', 0, ' ', ' ', ' '") +
           tail;
}

QString TablespaceFileQuery(int dbVer) {
    if (dbVer >= app::release::kOracle10)
        return QStringLiteral(
            "SELECT D.FILE_NAME, SUM(S.BYTES) / 1024, D.BYTES / 1024, T.STATUS, F.INC * T.BLOCK_SIZE / 1024, "
            "F.MAXEXTEND * T.BLOCK_SIZE / 1024, D.MAXBLOCKS * T.BLOCK_SIZE / 1024, D.AUTOEXTENSIBLE FROM "
            "DBA_DATA_FILES D, DBA_TABLESPACES T, DBA_FREE_SPACE S, SYS.FILEXT$ F WHERE D.TABLESPACE_NAME = "
            ":NAME AND D.TABLESPACE_NAME = T.TABLESPACE_NAME AND D.FILE_ID = S.FILE_ID(+) AND D.FILE_ID = "
            "F.FILE#(+) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, T.STATUS, D.BYTES, F.INC, F.MAXEXTEND, "
            "T.BLOCK_SIZE, D.MAXBLOCKS, D.AUTOEXTENSIBLE UNION ALL SELECT D.FILE_NAME, (D.BYTES - "
            "NVL(S.BYTES_USED, 0)) / 1024, D.BYTES / 1024, T.STATUS, D.INCREMENT_BY * T.BLOCK_SIZE / 1024, "
            "F.MAXEXTEND * T.BLOCK_SIZE / 1024, D.MAXBLOCKS * T.BLOCK_SIZE / 1024, D.AUTOEXTENSIBLE FROM "
            "DBA_TEMP_FILES D, DBA_TABLESPACES T, V$TEMP_EXTENT_POOL S, SYS.FILEXT$ F WHERE "
            "D.TABLESPACE_NAME "
            "= :NAME AND D.TABLESPACE_NAME = T.TABLESPACE_NAME AND D.FILE_ID = S.FILE_ID(+) AND D.FILE_ID = "
            "F.FILE#(+) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, T.STATUS, D.BYTES, D.INCREMENT_BY, "
            "F.MAXEXTEND, T.BLOCK_SIZE, D.MAXBLOCKS, D.AUTOEXTENSIBLE, S.BYTES_USED ORDER BY FILE_NAME");
    if (dbVer >= app::release::kOracle8_1)
        return QStringLiteral(
            "SELECT D.FILE_NAME, SUM(S.BYTES) / 1024, D.BYTES / 1024, V.STATUS, F.INC * V.BLOCK_SIZE / 1024, "
            "F.MAXEXTEND * V.BLOCK_SIZE / 1024, D.MAXBLOCKS * V.BLOCK_SIZE / 1024, D.AUTOEXTENSIBLE FROM "
            "DBA_DATA_FILES D, V$DATAFILE V, DBA_FREE_SPACE S, SYS.FILEXT$ F WHERE D.TABLESPACE_NAME = :NAME "
            "AND D.FILE_NAME = V.NAME AND D.FILE_ID = S.FILE_ID(+) AND D.FILE_ID = F.FILE#(+) GROUP BY "
            "D.FILE_NAME, D.TABLESPACE_NAME, V.STATUS, D.BYTES, F.INC, F.MAXEXTEND, V.BLOCK_SIZE, "
            "D.MAXBLOCKS, D.AUTOEXTENSIBLE UNION ALL SELECT D.FILE_NAME, (SUM(D.BYTES) - "
            "SUM(NVL(S.BYTES_USED, 0))) / 1024, D.BYTES / 1024, V.STATUS, D.INCREMENT_BY * V.BLOCK_SIZE / "
            "1024, F.MAXEXTEND * V.BLOCK_SIZE / 1024, D.MAXBLOCKS * V.BLOCK_SIZE / 1024, D.AUTOEXTENSIBLE "
            "FROM DBA_TEMP_FILES D, V$TEMPFILE V, V$TEMP_EXTENT_POOL S, SYS.FILEXT$ F WHERE "
            "D.TABLESPACE_NAME = :NAME AND D.FILE_NAME = V.NAME AND D.FILE_ID = S.FILE_ID(+) AND D.FILE_ID "
            "= F.FILE#(+) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, V.STATUS, D.BYTES, D.INCREMENT_BY, "
            "F.MAXEXTEND, V.BLOCK_SIZE, D.MAXBLOCKS, D.AUTOEXTENSIBLE");
    if (dbVer >= app::release::kOracle8)
        return QStringLiteral(
            "SELECT D.FILE_NAME, SUM(S.BYTES) / 1024, D.BYTES / 1024, V.STATUS, F.INC * V.BLOCK_SIZE / 1024, "
            "F.MAXEXTEND * V.BLOCK_SIZE / 1024, D.MAXBLOCKS * V.BLOCK_SIZE / 1024, D.AUTOEXTENSIBLE FROM "
            "DBA_DATA_FILES D, DBA_FREE_SPACE S, V$DATAFILE V, SYS.FILEXT$ F WHERE (S.FILE_ID (+)= "
            "D.FILE_ID) AND (D.TABLESPACE_NAME = :NAME) AND (D.FILE_NAME = V.NAME) AND (D.FILE_ID = "
            "F.FILE#(+)) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, V.STATUS, D.BYTES, F.INC, F.MAXEXTEND, "
            "V.BLOCK_SIZE, D.MAXBLOCKS, D.AUTOEXTENSIBLE");
    if (dbVer >= app::release::kOracle7_2)
        return QStringLiteral(
            "SELECT D.FILE_NAME, SUM(S.BYTES) / 1024, D.BYTES / 1024, V.STATUS, F.INC * 2, F.MAXEXTEND * 2, "
            "0, 'NO' AUTOEXTENSIBLE FROM DBA_DATA_FILES D, DBA_FREE_SPACE S, V$DATAFILE V, SYS.FILEXT$ F "
            "WHERE (S.FILE_ID (+)= D.FILE_ID) AND (D.TABLESPACE_NAME = :NAME) AND (D.FILE_NAME = V.NAME) AND "
            "(D.FILE_ID = F.FILE#(+)) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, V.STATUS, D.BYTES, F.INC, "
            "F.MAXEXTEND, AUTOEXTENSIBLE");
    return QStringLiteral(
        "SELECT D.FILE_NAME, SUM(S.BYTES) / 1024, D.BYTES / 1024, V.STATUS, 0, 0, 0, 'NO' AUTOEXTENSIBLE "
        "FROM DBA_DATA_FILES D, DBA_FREE_SPACE S, V$DATAFILE V WHERE (S.FILE_ID (+)= D.FILE_ID) AND "
        "(D.TABLESPACE_NAME = :NAME) AND (D.FILE_NAME = V.NAME) GROUP BY D.FILE_NAME, D.TABLESPACE_NAME, "
        "V.STATUS, D.BYTES, AUTOEXTENSIBLE");
}

const char* const kTablespaceContentsQuery =
    "SELECT A.SEGMENT_NAME, A.OWNER, CASE WHEN EXISTS (SELECT B.OBJECT_TYPE FROM ALL_OBJECTS B WHERE "
    "B.OBJECT_TYPE = 'MATERIALIZED VIEW' AND A.OWNER = B.OWNER AND A.SEGMENT_NAME = B.OBJECT_NAME)THEN "
    "'MATERIALIZED VIEW' ELSE A.SEGMENT_TYPE END SEGMENT_TYPE, A.BYTES FROM DBA_SEGMENTS A WHERE "
    "TABLESPACE_NAME= :NAME";
const char* const kTablespaceFreeSpaceQuery =
    "SELECT B.FILE_NAME, A.BYTES FROM DBA_FREE_SPACE A, DBA_DATA_FILES B WHERE A.TABLESPACE_NAME = :NAME AND "
    "A.FILE_ID = B.FILE_ID";
const char* const kTablespaceSegmentCountQuery =
    "SELECT COUNT(*) FROM DBA_SEGMENTS WHERE TABLESPACE_NAME = :NAME";
const char* const kTablespaceExistsQuery =
    "SELECT COUNT(*) FROM DBA_TABLESPACES WHERE TABLESPACE_NAME = :NAME";

qint64 TablespaceUnlimitedThreshold(const QString& blockSizeText) {
    bool ok = false;
    const qint64 blockKB = blockSizeText.trimmed().toLongLong(&ok);
    if (!ok || blockKB <= 0)
        return -1;
    return 4 * 1048576LL * blockKB - 4 * blockKB;
}

namespace {

// Nearest whole number, halves to even (the default rounding mode).
QString RoundHalfEven(double value) {
    return QString::number(static_cast<qint64>(std::nearbyint(value)));
}

// The whole part of a decimal text; exact, whatever its length of fraction.
qint64 WholePart(const QString& decimal, bool* ok) {
    const QString t = decimal.trimmed();
    const int dot = t.indexOf(QLatin1Char('.'));
    return (dot < 0 ? t : t.left(dot)).toLongLong(ok);
}

}  // namespace

QStringList TablespaceFileCells(const TTablespaceFileRow& row, qint64 unlimitedThreshold) {
    QStringList cells(9);
    cells[0] = row.name;
    cells[1] = RoundHalfEven(row.sizeKB / 1024);
    if (row.autoExtensible) {
        cells[2] = QStringLiteral("1");
        cells[3] = RoundHalfEven(row.incrementKB / 1024);
    } else {
        cells[2] = QStringLiteral("0");
        cells[3] = QStringLiteral("0");
    }
    bool ok = false;
    const qint64 maxKB = WholePart(row.maximumKB, &ok);
    if (ok && unlimitedThreshold >= 0 && maxKB >= unlimitedThreshold)
        cells[4] = QStringLiteral("UNLIMITED");
    else
        cells[4] = QString::number(ok ? maxKB / 1024 : 0);
    const double used = row.sizeKB - row.freeKB;
    cells[5] = RoundHalfEven(used / 1024);
    cells[6] = row.sizeKB < 1 ? QStringLiteral("0") : RoundHalfEven(used / row.sizeKB * 1000);
    cells[7] = RoundHalfEven(row.freeKB / 1024);
    cells[8] = row.status;
    return cells;
}

QString SegmentDropStatement(int objectType, const QString& owner, const QString& name,
                             const TSegmentDropOptions& options) {
    const QString target = QuoteName(owner) + QLatin1Char('.') + QuoteName(name);
    switch (objectType) {
    case 45:
        return QStringLiteral("DROP TABLE ") + target +
               (options.cascade ? QStringLiteral(" CASCADE CONSTRAINTS") : QString()) +
               (options.purge ? QStringLiteral(" PURGE") : QString());
    case 46: return QStringLiteral("DROP INDEX ") + target;
    case 59: {
        QString s = QStringLiteral("DROP CLUSTER ") + target;
        if (options.includingTables) {
            s += QStringLiteral(" INCLUDING TABLES");
            if (options.cascade)
                s += QStringLiteral(" CASCADE CONSTRAINTS");
        }
        return s;
    }
    case 61: return QStringLiteral("DROP MATERIALIZED VIEW ") + target;
    case 70: return QStringLiteral("DROP ROLLBACK SEGMENT ") + QuoteName(name);
    default: return {};
    }
}

bool IsMissingObjectError(const QString& message) {
    static const char* const kCodes[] = {"ORA-00942", "ORA-01418", "ORA-04043", "ORA-04080",
                                         "ORA-02289", "ORA-00943", "ORA-01432", "ORA-01434",
                                         "ORA-12003", "ORA-12002", "ORA-02024"};
    for (const char* code : kCodes)
        if (message.contains(QLatin1String(code)))
            return true;
    return false;
}

}  // namespace qzo::editors
