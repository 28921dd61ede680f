#include "admin/container_sql.h"

#include "admin/container_units.h"
#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::admin {

bool HasPdb121Columns(int dbVerEx) {
    return dbVerEx >= app::release::kOracle12_1_0_2Ex;
}

bool HasPdb122Columns(int dbVerEx) {
    return dbVerEx >= app::release::kOracle12_2_0_1Ex;
}

QString PdbTreeQuery() {
    return QStringLiteral("SELECT NAME, OPEN_MODE FROM V$PDBS ORDER BY CON_ID");
}

int PdbTreeKind(const QString& openMode) {
    return PdbListKind(openMode.toUpper());
}

int PdbListKind(const QString& openMode) {
    if (openMode == QLatin1String("READ WRITE") || openMode == QLatin1String("READ ONLY"))
        return ckPdbOpen;
    return openMode == QLatin1String("MIGRATE") ? ckPdbMigrate : ckPdbClosed;
}

QString ContainerListQuery(int dbVerEx) {
    // DBA_PDBS has its LOGGING column from 12.1.0.2.
    QString sql =
        QStringLiteral("SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , "
                       "VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , ") +
        (HasPdb121Columns(dbVerEx) ? QStringLiteral("DP.LOGGING") : QStringLiteral("NULL AS LOGGING"));
    if (HasPdb121Columns(dbVerEx))
        sql += QStringLiteral(" , VP.BLOCK_SIZE , VP.RECOVERY_STATUS , VP.SNAPSHOT_PARENT_CON_ID");
    if (HasPdb122Columns(dbVerEx))
        sql += QStringLiteral(" , DP.FORCE_LOGGING , DP.FORCE_NOLOGGING , DP.APPLICATION_ROOT , "
                              "DP.APPLICATION_PDB , DP.APPLICATION_SEED , DP.IS_PROXY_PDB");
    return sql + QStringLiteral(" FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = "
                                "DP.CON_UID ORDER BY VP.CON_ID");
}

int ContainerListColumnCount(int dbVerEx) {
    return HasPdb122Columns(dbVerEx) ? 13 : 7;
}

QString PdbDetailQuery(int dbVerEx) {
    QString sql = QStringLiteral("SELECT CON_ID , DBID , CON_UID , GUID , NAME , OPEN_MODE , RESTRICTED , "
                                 "OPEN_TIME , CREATE_SCN , TOTAL_SIZE");
    if (HasPdb121Columns(dbVerEx))
        sql += QStringLiteral(" , BLOCK_SIZE , RECOVERY_STATUS , SNAPSHOT_PARENT_CON_ID");
    return sql + QStringLiteral(" FROM V$PDBS WHERE 0 = 0 AND NAME = :DB_NAME");
}

QString DataFilesQuery(bool all) {
    // The root container has no row in V$PDBS: its own files are not listed.
    const QString pdb1 = all ? QStringLiteral(" NVL( PDB1.NAME , '' ) IS NOT NULL")
                             : QStringLiteral(" NVL( PDB1.NAME , '' ) = :DB_NAME");
    const QString pdb2 = all ? QStringLiteral(" NVL( PDB2.NAME , '' ) IS NOT NULL")
                             : QStringLiteral(" NVL( PDB2.NAME , '' ) = :DB_NAME");
    return QStringLiteral(" SELECT VDH.FILE# AS \"F_FILE_NO\" , VDH.NAME AS \"F_FILE_NAME\" , PDB1.CON_ID , "
                          "PDB1.NAME AS "
                          "\"F_PDB_NAME\" , VDH.TABLESPACE_NAME AS \"F_TBS_NAME\" , VDF.STATUS , VDF.ENABLED "
                          ", VDF.BYTES  "
                          "AS \"F_FILE_SIZE\" , VDH.CREATION_TIME FROM V$DATAFILE_HEADER VDH"
                          // one row per data file, with its own status and size
                          " INNER JOIN V$DATAFILE VDF ON VDH.CON_ID = VDF.CON_ID AND VDH.FILE# = VDF.FILE#"
                          " LEFT JOIN V$PDBS PDB1 ON VDH.CON_ID  = PDB1.CON_ID WHERE") +
           pdb1 +
           QStringLiteral(" UNION ALL SELECT VTF.FILE# AS \"F_FILE_NO\" , VTF.NAME AS \"F_FILE_NAME\" , "
                          "PDB2.CON_ID , PDB2.NAME  AS \"F_PDB_NAME\" , VTS.NAME AS \"F_TBS_NAME\" , "
                          "VTF.STATUS , VTF.ENABLED , VTF.BYTES AS \"F_FILE_SIZE\" , VTF.CREATION_TIME FROM "
                          "V$TEMPFILE VTF LEFT JOIN V$PDBS PDB2 ON VTF.CON_ID  = PDB2.CON_ID INNER JOIN "
                          "V$TABLESPACE VTS ON VTF.CON_ID  = VTS.CON_ID AND VTF.TS#  = VTS.TS# WHERE") +
           pdb2 + QStringLiteral(" ORDER BY CON_ID, \"F_FILE_NO\"");
}

QString PdbModeQuery() {
    return QStringLiteral("SELECT OPEN_MODE , RESTRICTED FROM V$PDBS WHERE 0 = 0 AND NAME = :DB_NAME");
}

QString TotalSizeText(const QString& totalSize, bool notOpen) {
    const QString gb = DecimalQuotientText(totalSize, QStringLiteral("1073741824"), 2, false);
    if (notOpen && gb == QLatin1String("0.00"))
        return QStringLiteral("-------");
    return gb + QStringLiteral(" GB");
}

QString GuidText(const QByteArray& guid) {
    return QString::fromLatin1(guid.toHex()).toUpper();
}

QString OpenPdbStatement(const QString& name, const TPdbOpenOption& option, bool force) {
    return QStringLiteral("ALTER PLUGGABLE DATABASE ") + QuoteName(name) + QStringLiteral(" OPEN") +
           QLatin1Char(' ') + option.sOpenMode + QLatin1Char(' ') +
           (option.bRestricted ? QStringLiteral("RESTRICTED") : QString()) +
           (force ? QStringLiteral(" FORCE") : QString());
}

QString ClosePdbStatement(const QString& name, bool immediate) {
    return QStringLiteral("ALTER PLUGGABLE DATABASE ") + QuoteName(name) + QStringLiteral(" CLOSE") +
           (immediate ? QStringLiteral(" IMMEDIATE") : QString());
}

QStringList UnplugPdbStatements(const QString& name, const TUnPlugOption& option) {
    QStringList statements{QStringLiteral("ALTER PLUGGABLE DATABASE ") + QuoteName(name) +
                           QStringLiteral(" UNPLUG INTO") + QLatin1Char(' ') + QuoteStr(option.sOutPutXML)};
    if (option.bDropPdb)
        statements << DropPdbStatement(name, false);
    return statements;
}

QString PdbDropStateQuery(int dbVerEx) {
    return QStringLiteral("SELECT DP.STATUS , ") +
           (HasPdb121Columns(dbVerEx) ? QStringLiteral("VP.SNAPSHOT_PARENT_CON_ID")
                                      : QStringLiteral("NULL")) +
           QStringLiteral(" FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID "
                          "AND VP.NAME = :DB_NAME");
}

bool PdbMayKeepDatafiles(const QString& status, const QString& snapshotParentConId) {
    const QString parent = snapshotParentConId.trimmed();
    return status == QLatin1String("UNPLUGGED") && (parent.isEmpty() || parent == QLatin1String("0"));
}

QString DropPdbStatement(const QString& name, bool includingDatafiles) {
    return QStringLiteral("DROP PLUGGABLE DATABASE ") + QuoteName(name) +
           (includingDatafiles ? QStringLiteral(" INCLUDING DATAFILES") : QStringLiteral(" KEEP DATAFILES"));
}

}  // namespace qzo::admin
