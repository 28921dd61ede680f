#include "connection/index_fragment.h"

#include "app/color_scheme.h"
#include "app/server_release.h"
#include "app/text_services.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace qzo::app;

namespace qzo::connection {

const char* const kSqlIndexStats = "SELECT  A.DEL_LF_ROWS, A.LF_ROWS FROM INDEX_STATS a, ALL_INDEXES b WHERE "
                                   "B.INDEX_NAME = A.NAME AND B.OWNER "
                                   "= :OWNER AND B.INDEX_NAME = :NAME";
const char* const kSqlIndexTable =
    "SELECT TABLE_OWNER, TABLE_NAME FROM ALL_INDEXES WHERE OWNER = :OWNER AND INDEX_NAME = :NAME";
const char* const kSqlIndexPartitions =
    "SELECT PARTITION_NAME, HIGH_VALUE,PCT_FREE, ' ' PCT_USED, INI_TRANS, MAX_TRANS, TABLESPACE_NAME, "
    "INITIAL_EXTENT / 1024, NEXT_EXTENT / 1024, MIN_EXTENT, MAX_EXTENT, PCT_INCREASE, FREELISTS, ' ' "
    "FREELIST_GROUPS, BUFFER_POOL, '' FROM ALL_IND_PARTITIONS WHERE INDEX_OWNER = :OWNER AND INDEX_NAME = "
    ":NAME "
    "ORDER BY PARTITION_POSITION";
const char* const kSqlIndexSubpartitions =
    "SELECT B.PARTITION_NAME, B.SUBPARTITION_NAME, B.HIGH_VALUE, B.TABLESPACE_NAME, '' FROM "
    "ALL_IND_PARTITIONS A, "
    "ALL_IND_SUBPARTITIONS B WHERE A.INDEX_OWNER = :OWNER AND A.INDEX_NAME = :NAME AND B.INDEX_OWNER = "
    ":OWNER AND "
    "B.INDEX_NAME = :NAME AND A.PARTITION_NAME = B.PARTITION_NAME ORDER BY A.PARTITION_POSITION, "
    "B.SUBPARTITION_POSITION";

double CutFragmentRatio(double delLfRows, double lfRows) {
    if (lfRows == 0)
        return 0;
    // A small allowance keeps a ratio such as 0.29 from coming out as 0.28 through
    // its binary form.
    return std::floor(delLfRows / lfRows * 100 + 1e-9) / 100;
}

int FragmentPercent(double ratio) {
    return int(std::lround(ratio * 100));
}

QColor FragmentColor(double ratio, int idxRebuild) {
    return FragmentPercent(ratio) >= idxRebuild ? qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText)
                                                : qzo::app::SchemeColor(qzo::app::TSchemeRole::NoticeText);
}

QString FragmentRatioText(double ratio) {
    return QString::number(ratio);
}

QString AnalyzeIndexSQL(const QString& owner, const QString& name) {
    return QStringLiteral("ANALYZE INDEX ") + QuoteName(owner) + QLatin1Char('.') + QuoteName(name) +
           QStringLiteral(" VALIDATE STRUCTURE");
}

QString ClusterIndexSQL(bool dbaMode, const QString& owner, const QString& name, const QString& loginUser) {
    QString s = QStringLiteral(" SELECT TABLE_TYPE");
    if (dbaMode || owner != loginUser) {
        s += dbaMode ? QStringLiteral(" FROM   DBA_INDEXES") : QStringLiteral(" FROM   ALL_INDEXES");
        s += QStringLiteral(" WHERE  OWNER         = ") + QuoteStr(owner);
        s += QStringLiteral(" AND    INDEX_NAME    = ") + QuoteStr(name);
    } else {
        s += QStringLiteral(" FROM   USER_INDEXES");
        s += QStringLiteral(" WHERE  INDEX_NAME    = ") + QuoteStr(name);
    }
    return s;
}

QString ClusterIndexesSQL(const QStringList& lines, bool dbaMode, const QString& loginUser) {
    const auto split = [](const QString& line) {
        const qsizetype dot = line.indexOf(QLatin1Char('.'));
        return std::pair<QString, QString>(dot < 0 ? QString() : line.left(dot),
                                           dot < 0 ? line : line.mid(dot + 1));
    };
    // The login user's own view only when every entry is the login user's: a
    // mixed selection reads ALL_INDEXES, which holds the own indexes too.
    const bool own = !dbaMode && std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        return split(line).first == loginUser;
    });
    QString select, from, where;
    for (int i = 0; i < lines.size(); ++i) {
        const auto [owner, name] = split(lines[i]);
        if (i == 0) {
            select =
                own ? QStringLiteral("SELECT ") + QuoteStr(owner) + QStringLiteral(" AS OWNER, INDEX_NAME")
                    : QStringLiteral("SELECT OWNER, INDEX_NAME");
            from = dbaMode ? QStringLiteral("FROM DBA_INDEXES")
                   : own   ? QStringLiteral("FROM USER_INDEXES")
                           : QStringLiteral("FROM ALL_INDEXES");
        }
        const QString cond =
            own ? QStringLiteral("(INDEX_NAME = ") + QuoteStr(name) + QStringLiteral(" AND TABLE_TYPE = ") +
                      QuoteStr(QStringLiteral("CLUSTER")) + QLatin1Char(')')
                : QStringLiteral("(OWNER = ") + QuoteStr(owner) + QStringLiteral(" AND INDEX_NAME = ") +
                      QuoteStr(name) + QStringLiteral(" AND TABLE_TYPE = ") +
                      QuoteStr(QStringLiteral("CLUSTER")) + QLatin1Char(')');
        where += (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral(" OR ")) + cond;
    }
    return select + QLatin1Char(' ') + from + QLatin1Char(' ') + where;
}

QString PartitionKindSQL(int dbVer) {
    return QStringLiteral("SELECT PARTITIONING_TYPE,") +
           (dbVer >= app::release::kOracle9_2 ? QStringLiteral("SUBPARTITIONING_TYPE")
                                              : QStringLiteral("' ' SUBPARTITIONING_TYPE")) +
           QStringLiteral(" FROM ALL_PART_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");
}

int PartitionKindOf(const QString& partitioning, const QString& subpartitioning) {
    const QString p = partitioning.trimmed().toUpper();
    const QString s = subpartitioning.trimmed().toUpper();
    const auto sub = [&](int range, int list, int hash, int other) {
        return s == QLatin1String("RANGE")  ? range
               : s == QLatin1String("LIST") ? list
               : s == QLatin1String("HASH") ? hash
                                            : other;
    };
    if (p == QLatin1String("RANGE"))
        return sub(4, 5, 6, 1);
    if (p == QLatin1String("LIST"))
        return sub(7, 8, 9, 2);
    if (p == QLatin1String("HASH"))
        return 3;
    return 0;
}

QString ConstraintTypeSQL(const QString& owner, const QString& name) {
    return QStringLiteral(" SELECT  CONSTRAINT_TYPE") + QStringLiteral(" FROM    ALL_CONSTRAINTS") +
           QStringLiteral(" WHERE   OWNER             = ") + QuoteStr(owner) +
           QStringLiteral(" AND     CONSTRAINT_NAME   = ") + QuoteStr(name);
}

QStringList RebuildStatements(const QString& owner, const QString& name, int kind,
                              const QStringList& partitions, const QStringList& subpartitions, bool online) {
    const QString index =
        QStringLiteral("ALTER INDEX ") + QuoteName(owner) + QLatin1Char('.') + QuoteName(name);
    const QString onlineClause = online ? QStringLiteral(" ONLINE") : QString();
    const QString slash = QStringLiteral("/");
    QStringList out;
    if (kind == 0) {
        out << index + QStringLiteral(" REBUILD ") + onlineClause << slash;
    } else {
        const bool sub = kind >= 4;
        for (const QString& part : sub ? subpartitions : partitions)
            if (!part.isEmpty())
                out << index +
                           (sub ? QStringLiteral(" REBUILD SUBPARTITION ")
                                : QStringLiteral(" REBUILD PARTITION ")) +
                           QuoteName(part) + onlineClause
                    << slash;
    }
    return out;
}

}  // namespace qzo::connection
