#include "tuning/statspack_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace qzo::app;

namespace qzo::tuning {

namespace release = qzo::app::release;

// The two blanks before each WHERE are the text as it has always been sent.
const QString kStatsPackUserSQL = QStringLiteral(
    "SELECT * FROM (SELECT OBJECT_NAME A FROM USER_OBJECTS  WHERE (OBJECT_NAME = 'STATSPACK' AND "
    "OBJECT_TYPE = 'PACKAGE')),(SELECT OBJECT_NAME B FROM USER_OBJECTS  WHERE (OBJECT_NAME = "
    "'STATS$SNAPSHOT' AND OBJECT_TYPE = 'TABLE'))");

const QString kSnapshotListSQL =
    QStringLiteral("SELECT SNAP_ID, SNAP_TIME, SNAP_LEVEL FROM STATS$SNAPSHOT ORDER BY SNAP_ID");

namespace {
// Levels 6 (plans) came with 9.0.1, 7 (segments) and 10 (child latches) with 9.2.
constexpr int kLevels[] = {0, 5, 6, 7, 10};
}  // namespace

bool IsStatsPackUserRow(const QString& first, const QString& second) {
    return first == QLatin1String("STATSPACK") && second == QLatin1String("STATS$SNAPSHOT");
}

QStringList StatsPackLevelItems(int dbVer) {
    QStringList items{QStringLiteral("LEVEL0"),
                      QCoreApplication::translate("qzo::tuning::TfrmStatsPack", "LEVEL5 (既定値)")};
    if (release::AtLeast(dbVer, release::kOracle9_0_1))
        items << QStringLiteral("LEVEL6");
    if (release::AtLeast(dbVer, release::kOracle9_2))
        items << QStringLiteral("LEVEL7") << QStringLiteral("LEVEL10");
    return items;
}

int StatsPackLevel(int position) {
    if (position < 0 || position >= int(std::size(kLevels)))
        return -1;
    return kLevels[position];
}

QString StatsPackSnapBlock(int dbVer, int level) {
    const QString n = QString::number(level);
    QStringList lines;
    if (release::AtLeast(dbVer, release::kOracle9))
        lines << QStringLiteral("DECLARE") << QStringLiteral("    RET INTEGER;") << QStringLiteral("BEGIN")
              << QStringLiteral("    RET := statspack.snap(") + n + QStringLiteral(");")
              << QStringLiteral("END;");
    else
        lines << QStringLiteral("BEGIN") << QStringLiteral("    statspack.snap(") + n + QStringLiteral(");")
              << QStringLiteral("END;");
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

std::optional<std::pair<qint64, qint64>> ReportSnapRange(const QString& first, const QString& second) {
    auto id = [](const QString& caption) {
        bool ok = false;
        const qint64 v = caption.trimmed().toLongLong(&ok);
        return ok ? v : -1;
    };
    const qint64 a = id(first);
    const qint64 b = id(second);
    if (a < 0 || b < 0 || a == b)
        return std::nullopt;
    return std::make_pair(std::min(a, b), std::max(a, b));
}

QString ReportFileAnswer(int dbVer, const QString& reportPath) {
    if (release::AtLeast(dbVer, release::kOracle10))
        return QuoteName(reportPath);
    return reportPath;
}

TStatsPackInput ReportInput(qint64 beginId, qint64 endId, const QString& reportAnswer) {
    return {{QStringLiteral("DEFINE num_days = ''"),
             QStringLiteral("DEFINE begin_snap = ") + QString::number(beginId),
             QStringLiteral("DEFINE end_snap = ") + QString::number(endId),
             QStringLiteral("DEFINE report_name = '") + reportAnswer + u'\''},
            {QStringLiteral("EXIT")}};
}

TStatsPackInput PurgeInput(const QString& snapId) {
    return {{QStringLiteral("WHENEVER SQLERROR EXIT FAILURE"), QStringLiteral("DEFINE losnapid = ") + snapId,
             QStringLiteral("DEFINE hisnapid = ") + snapId},
            {QStringLiteral("EXIT")}};
}

TStatsPackInput TruncateInput() {
    return {{QStringLiteral("WHENEVER SQLERROR EXIT FAILURE")}, {QString(), QStringLiteral("EXIT")}};
}

QString StatsPackConnectCommand(const TStatsPackLogon& logon, bool useLowerName) {
    QString text = useLowerName ? u'"' + logon.userName + u'"' : logon.userName;
    text += u'/';
    if (!logon.password.isEmpty())
        text += u'"' + logon.password + u'"';
    if (!logon.database.contains(QLatin1String("<LOCAL>"), Qt::CaseInsensitive) && !logon.database.isEmpty())
        text += u'@' + logon.database;
    const QString mode = logon.authMode.trimmed().toUpper();
    if (!mode.isEmpty() && mode != QLatin1String("NORMAL"))
        text += QStringLiteral(" AS ") + mode;
    return QStringLiteral("CONNECT ") + text;
}

QString StatsPackStartCommand(const QString& scriptPath) {
    return u'@' + QuoteName(scriptPath);
}

bool IsExpectedScript(const QString& path, const QStringList& upperNames) {
    return upperNames.contains(QFileInfo(path).fileName().toUpper());
}

TStatsPackFiles StatsPackDefaultFiles(TStatsPackFiles files, const QString& oracleHome,
                                      const QString& documentsDir) {
    const QDir admin(QDir(oracleHome).filePath(QStringLiteral("rdbms/admin")));
    auto propose = [&](QString& path, const char* name) {
        const QString inHome = admin.filePath(QString::fromLatin1(name));
        if (!QFileInfo(path).isFile() && !oracleHome.isEmpty() && QFileInfo(inHome).isFile())
            path = inHome;
    };
    propose(files.statsPack, "spreport.sql");
    propose(files.purge, "sppurge.sql");
    propose(files.truncate, "sptrunc.sql");
    const QString inDocuments = QDir(documentsDir).filePath(QStringLiteral("REPORT.LST"));
    if (!QFileInfo(QFileInfo(files.report).absolutePath()).isDir() && QFileInfo(inDocuments).isFile())
        files.report = inDocuments;
    return files;
}

}  // namespace qzo::tuning
