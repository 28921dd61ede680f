// The container window's statements and queries, and the exact size texts of
// the container and In-Memory windows.

#include "admin/container_sql.h"
#include "admin/container_units.h"
#include "app/server_release.h"
#include "app/text_services.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::admin;

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

TEST(ContainerSql, StatementsJoinTheirFragmentsAsTheyStand) {
    struct Case {
        QString sql;
        const char* expected;
    };
    const Case cases[] = {
        {OpenPdbStatement(S("PDB1"), {S("READ WRITE"), false}, false),
         "ALTER PLUGGABLE DATABASE PDB1 OPEN READ WRITE "},
        {OpenPdbStatement(S("PDB1"), {S("READ ONLY"), true}, false),
         "ALTER PLUGGABLE DATABASE PDB1 OPEN READ ONLY RESTRICTED"},
        {OpenPdbStatement(S("PDB1"), {S("UPGRADE"), false}, false),
         "ALTER PLUGGABLE DATABASE PDB1 OPEN UPGRADE "},
        {OpenPdbStatement(S("PDB1"), {S("READ ONLY"), false}, true),
         "ALTER PLUGGABLE DATABASE PDB1 OPEN READ ONLY  FORCE"},
        {OpenPdbStatement(S("PDB1"), {S("READ WRITE"), true}, true),
         "ALTER PLUGGABLE DATABASE PDB1 OPEN READ WRITE RESTRICTED FORCE"},
        {ClosePdbStatement(S("PDB1"), false), "ALTER PLUGGABLE DATABASE PDB1 CLOSE"},
        {ClosePdbStatement(S("PDB1"), true), "ALTER PLUGGABLE DATABASE PDB1 CLOSE IMMEDIATE"},
        {DropPdbStatement(S("PDB1"), false), "DROP PLUGGABLE DATABASE PDB1 KEEP DATAFILES"},
        {DropPdbStatement(S("PDB1"), true), "DROP PLUGGABLE DATABASE PDB1 INCLUDING DATAFILES"},
        // a name the server would upper-case goes in double quotes
        {ClosePdbStatement(S("pdb_low"), false), "ALTER PLUGGABLE DATABASE \"pdb_low\" CLOSE"},
        {DropPdbStatement(S("Sales PDB"), true), "DROP PLUGGABLE DATABASE \"Sales PDB\" INCLUDING DATAFILES"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sql, S(c.expected));
}

TEST(ContainerSql, UnplugWritesTheManifestAsALiteralAndDropsOnlyWhenAsked) {
    EXPECT_EQ(UnplugPdbStatements(S("PDB1"), {S("UNPLUG_PDB1.xml"), false}),
              QStringList{S("ALTER PLUGGABLE DATABASE PDB1 UNPLUG INTO 'UNPLUG_PDB1.xml'")});
    EXPECT_EQ(UnplugPdbStatements(S("pdb1"), {S("/u01/it's here/p.xml"), true}),
              (QStringList{S("ALTER PLUGGABLE DATABASE \"pdb1\" UNPLUG INTO '/u01/it''s here/p.xml'"),
                           S("DROP PLUGGABLE DATABASE \"pdb1\" KEEP DATAFILES")}));
    EXPECT_EQ(UnplugPdbStatements(S("PDB1"), {S("x'; DROP TABLE T; --"), false}).front(),
              S("ALTER PLUGGABLE DATABASE PDB1 UNPLUG INTO 'x''; DROP TABLE T; --'"));
    EXPECT_THROW(ClosePdbStatement(S("A\" CLOSE; --"), false), EInvalidName) << "no name with a double quote";
}

TEST(ContainerSql, ListAndDetailQueriesGrowWithTheRelease) {
    const QString head = S("SELECT VP.CON_ID , VP.DBID , VP.CON_UID , VP.GUID , VP.NAME , VP.OPEN_MODE , "
                           "VP.RESTRICTED , VP.OPEN_TIME , VP.CREATE_SCN , VP.TOTAL_SIZE , ");
    const QString logging = S("DP.LOGGING");
    const QString v121 = S(" , VP.BLOCK_SIZE , VP.RECOVERY_STATUS , VP.SNAPSHOT_PARENT_CON_ID");
    const QString v122 =
        S(" , DP.FORCE_LOGGING , DP.FORCE_NOLOGGING , DP.APPLICATION_ROOT , DP.APPLICATION_PDB , "
          "DP.APPLICATION_SEED , DP.IS_PROXY_PDB");
    const QString tail = S(" FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND VP.CON_UID = "
                           "DP.CON_UID ORDER BY VP.CON_ID");
    // DBA_PDBS.LOGGING came with 12.1.0.2, with the V$PDBS columns.
    EXPECT_EQ(ContainerListQuery(qzo::app::release::kOracle12_1_0_2Ex - 1),
              head + S("NULL AS LOGGING") + tail);
    EXPECT_EQ(ContainerListQuery(qzo::app::release::kOracle12_1_0_2Ex), head + logging + v121 + tail);
    EXPECT_EQ(ContainerListQuery(qzo::app::release::kOracle12_2_0_1Ex - 1), head + logging + v121 + tail);
    EXPECT_EQ(ContainerListQuery(qzo::app::release::kOracle12_2_0_1Ex), head + logging + v121 + v122 + tail);
    EXPECT_EQ(ContainerListColumnCount(qzo::app::release::kOracle12_2_0_1Ex - 1), 7);
    EXPECT_EQ(ContainerListColumnCount(qzo::app::release::kOracle12_2_0_1Ex), 13);

    EXPECT_EQ(
        PdbDetailQuery(qzo::app::release::kOracle12_1_0_2Ex - 1),
        S("SELECT CON_ID , DBID , CON_UID , GUID , NAME , OPEN_MODE , RESTRICTED , OPEN_TIME , CREATE_SCN , "
          "TOTAL_SIZE FROM V$PDBS WHERE 0 = 0 AND NAME = :DB_NAME"));
    EXPECT_EQ(
        PdbDetailQuery(qzo::app::release::kOracle12_1_0_2Ex),
        S("SELECT CON_ID , DBID , CON_UID , GUID , NAME , OPEN_MODE , RESTRICTED , OPEN_TIME , CREATE_SCN , "
          "TOTAL_SIZE , BLOCK_SIZE , RECOVERY_STATUS , SNAPSHOT_PARENT_CON_ID FROM V$PDBS WHERE 0 = 0 AND "
          "NAME = :DB_NAME"));
    EXPECT_EQ(PdbModeQuery(), S("SELECT OPEN_MODE , RESTRICTED FROM V$PDBS WHERE 0 = 0 AND NAME = :DB_NAME"));
}

TEST(ContainerSql, DataFilesOfEveryPluggableDatabaseOrOfOne) {
    auto query = [](const char* pdb1, const char* pdb2) {
        return S(" SELECT VDH.FILE# AS \"F_FILE_NO\" , VDH.NAME AS \"F_FILE_NAME\" , PDB1.CON_ID , PDB1.NAME "
                 "AS "
                 "\"F_PDB_NAME\" , VDH.TABLESPACE_NAME AS \"F_TBS_NAME\" , VDF.STATUS , VDF.ENABLED , "
                 "VDF.BYTES  AS "
                 "\"F_FILE_SIZE\" , VDH.CREATION_TIME FROM V$DATAFILE_HEADER VDH"
                 " INNER JOIN V$DATAFILE VDF ON VDH.CON_ID = VDF.CON_ID AND VDH.FILE# = VDF.FILE#"
                 " LEFT JOIN V$PDBS PDB1 ON VDH.CON_ID  = PDB1.CON_ID WHERE") +
               S(pdb1) +
               S(" UNION ALL SELECT VTF.FILE# AS \"F_FILE_NO\" , VTF.NAME AS \"F_FILE_NAME\" , PDB2.CON_ID , "
                 "PDB2.NAME  AS \"F_PDB_NAME\" , VTS.NAME AS \"F_TBS_NAME\" , VTF.STATUS , VTF.ENABLED , "
                 "VTF.BYTES "
                 "AS \"F_FILE_SIZE\" , VTF.CREATION_TIME FROM V$TEMPFILE VTF LEFT JOIN V$PDBS PDB2 ON "
                 "VTF.CON_ID  = "
                 "PDB2.CON_ID INNER JOIN V$TABLESPACE VTS ON VTF.CON_ID  = VTS.CON_ID AND VTF.TS#  = VTS.TS# "
                 "WHERE") +
               S(pdb2) + S(" ORDER BY CON_ID, \"F_FILE_NO\"");
    };
    EXPECT_EQ(DataFilesQuery(true),
              query(" NVL( PDB1.NAME , '' ) IS NOT NULL", " NVL( PDB2.NAME , '' ) IS NOT NULL"));
    EXPECT_EQ(DataFilesQuery(false),
              query(" NVL( PDB1.NAME , '' ) = :DB_NAME", " NVL( PDB2.NAME , '' ) = :DB_NAME"));
}

TEST(ContainerSql, KindsOfTheOpenModes) {
    struct Case {
        const char* mode;
        int tree, list;
    };
    const Case cases[] = {{"READ WRITE", ckPdbOpen, ckPdbOpen},   {"READ ONLY", ckPdbOpen, ckPdbOpen},
                          {"read only", ckPdbOpen, ckPdbClosed},  {"MIGRATE", ckPdbMigrate, ckPdbMigrate},
                          {"migrate", ckPdbMigrate, ckPdbClosed}, {"MOUNTED", ckPdbClosed, ckPdbClosed},
                          {"", ckPdbClosed, ckPdbClosed}};
    for (const Case& c : cases) {
        EXPECT_EQ(PdbTreeKind(S(c.mode)), c.tree) << c.mode;
        EXPECT_EQ(PdbListKind(S(c.mode)), c.list) << c.mode;
    }
}

TEST(ContainerSql, TotalSizeAndGuidTexts) {
    EXPECT_EQ(TotalSizeText(S("13421772800"), false), S("12.50 GB"));
    EXPECT_EQ(TotalSizeText(S("0"), false), S("0.00 GB"));
    EXPECT_EQ(TotalSizeText(S("0"), true), S("-------"));
    EXPECT_EQ(TotalSizeText(QString(), true), S("-------")) << "NULL counts 0";
    EXPECT_EQ(TotalSizeText(S("5368709"), true), S("-------")) << "rounds to 0.00";
    EXPECT_EQ(TotalSizeText(S("5368710"), true), S("0.01 GB"));
    EXPECT_EQ(TotalSizeText(S("1099511627776000"), false), S("1024000.00 GB")) << "no groups";
    EXPECT_EQ(GuidText(QByteArray::fromHex("0a1bff00c3")), S("0A1BFF00C3"));
}

TEST(SizeUnits, ExactDecimalsInEveryUnit) {
    struct Case {
        const char* bytes;
        const char* unit;
        const char* expected;
    };
    const Case cases[] = {
        {"1536", "KB", "1.50"},
        {"1536", "B", "1,536"},
        {"", "KB", "0.00"},
        {"", "B", "0"},
        {"1048576", "MB", "1.00"},
        {"5905580032", "GB", "5.50"},
        {"1099511627776", "TB", "1.00"},
        {"1234567890123456789", "KB", "1,205,632,705,198,688.27"},
        {"1125", "KB", "1.10"},  // 1.0986...
        {"1029", "KB", "1.00"},  // 1.0048... stays below the half
        {"1034", "KB", "1.01"},  // 1.00976...
        {"5.12E+2", "KB", "0.50"},
        {"2.5", "B", "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeText(S(c.bytes), SizeUnitOf(S(c.unit))), S(c.expected)) << c.bytes << " " << c.unit;
    EXPECT_EQ(SizeUnitItems(), (QStringList{S("TB"), S("GB"), S("MB"), S("KB"), S("B")}));
    EXPECT_EQ(SizeUnitOf(S("??")).divisor, 1024) << "KB by default";
}

TEST(SizeUnits, HalfwayRoundsAwayFromZero) {
    EXPECT_EQ(DecimalQuotientText(S("1"), S("8"), 2, true), S("0.13"));
    EXPECT_EQ(DecimalQuotientText(S("-1"), S("8"), 2, true), S("-0.13"));
    EXPECT_EQ(DecimalQuotientText(S("1"), S("3"), 2, true, 2), S("33.33"));
    EXPECT_EQ(DecimalQuotientText(S("2"), S("3"), 2, true, 2), S("66.67"));
    EXPECT_EQ(DecimalQuotientText(S("5"), S("0"), 2, true, 2), S("0.00")) << "nothing to divide by";
    EXPECT_EQ(DecimalQuotientText(S("1000000"), S("1"), 0, false), S("1000000"));
}

TEST(ContainerSql, OnlyAnUnpluggedPdbThatIsNoSnapshotCopyMayKeepItsFiles) {
    const struct {
        const char* status;
        const char* parent;
        bool keep;
    } cases[] = {{"UNPLUGGED", "", true}, {"UNPLUGGED", "0", true}, {"UNPLUGGED", "3", false},
                 {"NORMAL", "0", false},  {"NEW", "", false},       {"", "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(PdbMayKeepDatafiles(QString::fromLatin1(c.status), QString::fromLatin1(c.parent)), c.keep)
            << c.status << " " << c.parent;
    EXPECT_EQ(
        PdbDropStateQuery(qzo::app::release::kOracle12_1_0_2Ex - 1),
        QStringLiteral("SELECT DP.STATUS , NULL FROM V$PDBS VP , DBA_PDBS DP WHERE VP.DBID = DP.DBID AND "
                       "VP.CON_UID = DP.CON_UID AND VP.NAME = :DB_NAME"));
    EXPECT_EQ(
        PdbDropStateQuery(qzo::app::release::kOracle12_1_0_2Ex),
        QStringLiteral("SELECT DP.STATUS , VP.SNAPSHOT_PARENT_CON_ID FROM V$PDBS VP , DBA_PDBS DP WHERE "
                       "VP.DBID = DP.DBID AND VP.CON_UID = DP.CON_UID AND VP.NAME = :DB_NAME"));
}
