#include "admin/storage_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "db/value.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

namespace qzo::admin {

namespace {

namespace rel = app::release;

constexpr const char* kNullPad = "       NULL                          ";

// The tablespace query as a server from 12.1.0.2 on gets it; older servers get
// the same text with their fragments replaced or left out.
const char* const kTablespaceSql =
    " SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),"
    "       NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,"
    "       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,"
    "       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,"
    "       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,"
    "       D.DEF_INMEMORY FROM   DBA_TABLESPACES     D"
    " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)   "
    "    MAXBYTES   "
    " FROM    DBA_DATA_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = "
    "U.TABLESPACE_NAME"
    " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES   "
    " FROM    DBA_FREE_SPACE    GROUP    BY      TABLESPACE_NAME )  F  ON  D.TABLESPACE_NAME   = "
    "F.TABLESPACE_NAME"
    " WHERE  (              D.EXTENT_MANAGEMENT <>  'LOCAL'          OR  D.CONTENTS          <>  'TEMPORARY' "
    "       )"
    " UNION ALL SELECT D.TABLESPACE_NAME,       NVL(U.BYTES, 0),       NVL(U.MAXBYTES, 0),"
    "       NVL(U.BYTES, 0) - NVL(F.BYTES, 0),       D.STATUS,       D.CONTENTS,       D.BLOCK_SIZE,"
    "       D.INITIAL_EXTENT,       D.NEXT_EXTENT,       D.MIN_EXTENTS,       D.MAX_EXTENTS,"
    "       D.PCT_INCREASE,       D.MIN_EXTLEN,       D.LOGGING,       D.EXTENT_MANAGEMENT,"
    "       D.ALLOCATION_TYPE,       D.PLUGGED_IN,       D.SEGMENT_SPACE_MANAGEMENT,"
    "       D.DEF_INMEMORY FROM   DBA_TABLESPACES     D"
    " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES)          BYTES,           SUM(MAXBYTES)   "
    "    MAXBYTES   "
    " FROM    DBA_TEMP_FILES    GROUP    BY      TABLESPACE_NAME )  U  ON  D.TABLESPACE_NAME   = "
    "U.TABLESPACE_NAME"
    " LEFT JOIN (    SELECT  TABLESPACE_NAME,           SUM(BYTES_USED)     BYTES  "
    " FROM (SELECT TABLESPACE_NAME        ,BYTES_USED    FROM V$TEMP_EXTENT_POOL  "
    " GROUP BY TABLESPACE_NAME           ,FILE_ID           ,EXTENTS_CACHED           ,EXTENTS_USED          "
    " ,BLOCKS_CACHED           ,BLOCKS_USED           ,BYTES_CACHED           ,BYTES_USED           "
    ",RELATIVE_FNO           ,CON_ID)   "
    " GROUP BY TABLESPACE_NAME) F  ON D.TABLESPACE_NAME = F.TABLESPACE_NAME"
    " WHERE  D.EXTENT_MANAGEMENT =   'LOCAL' AND    D.CONTENTS          =   'TEMPORARY'";

const char* const kDataFileSql =
    " SELECT D.FILE_NAME,       D.TABLESPACE_NAME,       D.BYTES,       D.MAXBYTES,"
    "       SUM(S.BYTES)            AS FREE,       T.STATUS,       T.CONTENTS"
    " FROM   DBA_DATA_FILES          D"
    " LEFT JOIN DBA_FREE_SPACE       S  ON  D.FILE_ID             = S.FILE_ID"
    " INNER JOIN DBA_TABLESPACES     T  ON  D.TABLESPACE_NAME     = T.TABLESPACE_NAME"
    " GROUP BY     D.FILE_NAME,       D.TABLESPACE_NAME,       T.STATUS,       D.BYTES,"
    "       D.MAXBYTES,       T.CONTENTS UNION ALL SELECT D.FILE_NAME,       D.TABLESPACE_NAME,"
    "       D.BYTES,       D.MAXBYTES,       D.BYTES - NVL(S.BYTES_USED, 0),       T.STATUS,"
    "       T.CONTENTS FROM   DBA_TEMP_FILES          D"
    " LEFT JOIN V$TEMP_EXTENT_POOL   S  ON  D.FILE_ID             = S.FILE_ID"
    " INNER JOIN DBA_TABLESPACES     T  ON  D.TABLESPACE_NAME     = T.TABLESPACE_NAME"
    " GROUP BY     D.FILE_NAME,       D.TABLESPACE_NAME,       T.STATUS,       D.BYTES,"
    "       D.MAXBYTES,       T.CONTENTS,       S.BYTES_USED";

const char* const kDataFileSql80 =
    " SELECT D.FILE_NAME,       D.TABLESPACE_NAME,       D.BYTES,"
    "       0                       AS MAXBYTES,       SUM(S.BYTES)            AS FREE,"
    "       V.STATUS,       ''                    AS CONTENTS FROM   DBA_DATA_FILES          D"
    " LEFT JOIN DBA_FREE_SPACE       S  ON  D.FILE_ID             = S.FILE_ID"
    " INNER JOIN V$DATAFILE          V  ON  D.FILE_NAME           = V.NAME GROUP BY     D.FILE_NAME,"
    "       D.TABLESPACE_NAME,       V.STATUS,       D.BYTES";

// clang-format off
const std::array<QList<TStorageColumn>, kStoragePageCount>& defaults() {
    constexpr auto L = Qt::AlignLeft;
    constexpr auto R = Qt::AlignRight;
    static const std::array<QList<TStorageColumn>, kStoragePageCount> tables = {{
        {{QT_TRANSLATE_NOOP("qzo::admin", "領域名"), 160, L, true},          {QT_TRANSLATE_NOOP("qzo::admin", "サイズ"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "最大値"), 90, R, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "使用済"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "使用率"), 200, R, true},          {QT_TRANSLATE_NOOP("qzo::admin", "未使用"), 90, R, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "IM列ストア"), 90, L, true},       {QT_TRANSLATE_NOOP("qzo::admin", "状態"), 80, L, true},             {"CONTENTS", 100, L, false},
         {"BLOCK SIZE", 100, R, false},     {"INIT EXTENT", 100, R, false},    {"NEXT EXTENT", 100, R, false},
         {"MIN EXTENTS", 100, R, false},    {"MAX EXTENTS", 100, R, false},    {"PCT INCREASE", 100, R, false},
         {"MIN EXTLEN", 100, R, false},     {"LOGGING", 100, L, false},        {"EXTENT MANAGEMENT", 100, L, false},
         {"ALLOCATION TYPE", 100, L, false}, {"PLUGGED IN", 100, L, false},    {"SPACE MANAGEMENT", 100, L, false}},
        {{QT_TRANSLATE_NOOP("qzo::admin", "領域名"), 160, L, true},          {QT_TRANSLATE_NOOP("qzo::admin", "所有者"), 100, L, true},          {QT_TRANSLATE_NOOP("qzo::admin", "表領域名"), 110, L, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "サイズ"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "使用済"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "使用率"), 100, R, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "取得回数"), 90, R, true},         {QT_TRANSLATE_NOOP("qzo::admin", "待機回数"), 90, R, true},         {QT_TRANSLATE_NOOP("qzo::admin", "状態"), 80, L, true},
         {"INIT EXTENT", 100, R, false},    {"NEXT EXTENT", 100, R, false},    {"MIN EXTENTS", 100, R, false},
         {"MAX EXTENTS", 100, R, false},    {"PCT INCREASE", 100, R, false}},
        {{QT_TRANSLATE_NOOP("qzo::admin", "ファイル名"), 200, L, true},      {QT_TRANSLATE_NOOP("qzo::admin", "表領域名"), 110, L, true},        {QT_TRANSLATE_NOOP("qzo::admin", "サイズ"), 90, R, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "最大値"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "使用済"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "使用率"), 200, R, true},
         {QT_TRANSLATE_NOOP("qzo::admin", "未使用"), 90, R, true},           {QT_TRANSLATE_NOOP("qzo::admin", "状態"), 80, L, true}},
        {{QT_TRANSLATE_NOOP("qzo::admin", "ディレクトリ名"), 200, L, true},  {QT_TRANSLATE_NOOP("qzo::admin", "ディレクトリパス"), 200, L, true}},
    }};
    return tables;
}

struct TUnit {
    const char* name;
    double divisor;
    int decimals;
};
constexpr TUnit kUnits[] = {
    {"TB", 1099511627776.0, 1}, {"GB", 1073741824.0, 1}, {"MB", 1048576.0, 1}, {"KB", 1024.0, 1}, {"B", 1.0, 0},
};
// clang-format on

double number(const QString& text) {
    bool ok = false;
    const double value = db::NumberTextToDouble(QStringView(text).trimmed(), &ok);
    return ok ? value : 0.0;
}

QString decimal(double value) {
    return QString::number(value, 'g', 15);
}

}  // namespace

int StoragePageCode(TStoragePage page) {
    return 69 + int(page);
}

QList<TStorageColumn> DefaultStorageColumns(TStoragePage page) {
    QList<TStorageColumn> columns = defaults()[size_t(page)];
    for (TStorageColumn& c : columns)
        c.name = QCoreApplication::translate("qzo::admin", c.name.toUtf8().constData());
    return columns;
}

int UsageTag(TStoragePage page) {
    switch (page) {
    case TStoragePage::Tablespace: return 4;
    case TStoragePage::RollbackSegment:
    case TStoragePage::DataFile: return 5;
    case TStoragePage::Directory: break;
    }
    return -1;
}

QStringList SizeUnitNames() {
    QStringList names;
    for (const TUnit& u : kUnits)
        names << QString::fromLatin1(u.name);
    return names;
}

QString FormatSize(double bytes, int unit) {
    const TUnit& u = kUnits[std::clamp(unit, 0, int(std::size(kUnits)) - 1)];
    // One fixed locale: the separators do not follow the machine's settings.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1").arg(locale.toString(bytes / u.divisor, 'f', u.decimals), 9);
}

QString TablespaceListQuery(int dbVer, int dbVerEx) {
    QString sql = QString::fromLatin1(kTablespaceSql);
    const auto null = [](const char* column) { return QLatin1String(kNullPad) + QLatin1String(column); };
    if (!rel::AtLeast(dbVer, rel::kOracle8_1)) {
        // No locally managed temporary tablespaces: the first part alone.
        sql.truncate(sql.indexOf(QLatin1String(" WHERE  (")));
        for (const char* column : {"EXTENT_MANAGEMENT", "ALLOCATION_TYPE", "PLUGGED_IN"})
            sql.replace(QLatin1String("       D.") + QLatin1String(column) + u',', null(column) + u',');
    }
    if (!rel::AtLeast(dbVer, rel::kOracle8)) {
        sql.replace(QLatin1String(",       NVL(U.MAXBYTES, 0),"), QLatin1String(",       0,"));
        sql.remove(QLatin1String(",           SUM(MAXBYTES)       MAXBYTES"));
    }
    if (!rel::AtLeast(dbVer, rel::kOracle9)) {
        sql.replace(QLatin1String("       D.BLOCK_SIZE"), null("BLOCK_SIZE"));
        sql.replace(QLatin1String("       D.SEGMENT_SPACE_MANAGEMENT"), null("SEGMENT_SPACE_MANAGEMENT"));
    }
    if (dbVerEx < rel::kOracle12_1_0_2Ex)
        sql.replace(QLatin1String("       D.DEF_INMEMORY"), null("DEF_INMEMORY"));
    if (!rel::AtLeast(dbVer, rel::kOracle12_1))
        sql.replace(QLatin1String("           ,CON_ID)"), QLatin1String(")"));
    return sql;
}

QString RollbackSegmentListQuery() {
    return QStringLiteral(
        "SELECT A.SEGMENT_NAME, A.OWNER, A.TABLESPACE_NAME, B.BYTES, NVL(C.HWMSIZE, 0), C.GETS, C.WAITS, "
        "A.STATUS, A.INITIAL_EXTENT, A.NEXT_EXTENT, A.MIN_EXTENTS, A.MAX_EXTENTS, A.PCT_INCREASE"
        " FROM DBA_ROLLBACK_SEGS A, DBA_SEGMENTS B, V$ROLLSTAT C WHERE A.SEGMENT_NAME = B.SEGMENT_NAME"
        " AND B.SEGMENT_TYPE = 'ROLLBACK' AND A.SEGMENT_ID = C.USN(+)");
}

QString DataFileListQuery(int dbVer) {
    return QString::fromLatin1(rel::AtLeast(dbVer, rel::kOracle8_1) ? kDataFileSql : kDataFileSql80);
}

QString DirectoryListQuery() {
    return QStringLiteral("SELECT DIRECTORY_NAME, DIRECTORY_PATH FROM DBA_DIRECTORIES");
}

QStringList StorageCells(TStoragePage page, const QStringList& row, int unit) {
    const auto col = [&row](int i) { return row.value(i); };
    const auto size = [unit](double bytes) { return FormatSize(bytes, unit); };
    QStringList cells{col(0)};
    switch (page) {
    case TStoragePage::Tablespace: {
        const double total = number(col(1)), max = number(col(2)), free = number(col(3));
        const double usage = total == 0 ? 0.0 : 1.0 - free / total;
        cells << size(total) << size(std::max(total, max))
              << (usage < 0 ? QStringLiteral("N/A") : size(total - free))
              << (usage < 0 ? QStringLiteral("0") : decimal(usage)) << size(free) << col(18) << col(4);
        for (int c = 5; c <= 17; ++c)
            cells << col(c);
        break;
    }
    case TStoragePage::RollbackSegment: {
        const double total = number(col(3)), mark = number(col(4));
        const double free = mark <= total ? total - mark : 0.0;
        const double usage = total == 0 ? 0.0 : 1.0 - free / total;
        cells << col(1) << col(2) << size(total) << size(mark) << decimal(usage) << col(5) << col(6)
              << col(7);
        for (int c = 8; c <= 12; ++c)
            cells << col(c);
        break;
    }
    case TStoragePage::DataFile: {
        const double total = number(col(2)), max = number(col(3)), free = number(col(4));
        const double usage = total == 0 ? 0.0 : std::clamp(1.0 - free / total, 0.0, 1.0);
        cells << col(1) << size(total) << size(std::max(total, max)) << size(total - free) << decimal(usage)
              << size(free) << col(5);
        break;
    }
    case TStoragePage::Directory: cells << col(1); break;
    }
    return cells;
}

QString OnlineStatement(TStoragePage page, const QString& name, bool online) {
    const QString state = online ? QStringLiteral(" ONLINE") : QStringLiteral(" OFFLINE");
    switch (page) {
    case TStoragePage::Tablespace:
        return QStringLiteral("ALTER TABLESPACE ") + qzo::app::QuoteName(name) + state;
    case TStoragePage::RollbackSegment:
        return QStringLiteral("ALTER ROLLBACK SEGMENT ") + qzo::app::QuoteName(name) + state;
    case TStoragePage::DataFile:
        return QStringLiteral("ALTER DATABASE DATAFILE ") + qzo::app::QuoteStr(name) + state;
    case TStoragePage::Directory: break;
    }
    return QString();
}

QString ShrinkStatement(const QString& rollbackSegment) {
    return QStringLiteral("ALTER ROLLBACK SEGMENT ") + qzo::app::QuoteName(rollbackSegment) +
           QStringLiteral(" SHRINK");
}

QString DropStorageStatement(TStoragePage page, const QString& name, const QString& tablespace,
                             bool withDataFiles, bool cascadeConstraints) {
    switch (page) {
    case TStoragePage::Tablespace:
        return QStringLiteral("DROP TABLESPACE ") + qzo::app::QuoteName(name) +
               QStringLiteral(" INCLUDING CONTENTS") +
               (withDataFiles ? QStringLiteral(" AND DATAFILES") : QString()) +
               (cascadeConstraints ? QStringLiteral(" CASCADE CONSTRAINTS") : QString());
    case TStoragePage::RollbackSegment:
        return QStringLiteral("DROP ROLLBACK SEGMENT ") + qzo::app::QuoteName(name);
    case TStoragePage::DataFile:
        return QStringLiteral("ALTER TABLESPACE  ") + qzo::app::QuoteName(tablespace) +
               QStringLiteral(" DROP DATAFILE") + qzo::app::QuoteStr(name);
    case TStoragePage::Directory: return QStringLiteral("DROP DIRECTORY ") + qzo::app::QuoteName(name);
    }
    return QString();
}

}  // namespace qzo::admin
