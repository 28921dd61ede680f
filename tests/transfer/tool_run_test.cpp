// The pieces of a tool run that need no window: the Data Pump export's parameter
// lines and file bytes, the connect argument, the tool lookup, the help
// recognition and the server-folder separator.

#include "app/server_release.h"
#include "transfer/datapump_params.h"
#include "transfer/tool_release.h"
#include "transfer/tool_run.h"

#include "app/options.h"
#include "app/tool_runner.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/oracle_charset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace qzo::app;

using namespace qzo::transfer;

namespace {

class ToolRunWithOptions : public ::testing::Test {
protected:
    void SetUp() override { m_saved = G_Option; }
    void TearDown() override { G_Option = m_saved; }

private:
    TqzOption m_saved;
};

TExpdpRun baseRun() {
    TExpdpRun r;
    r.dirObj = QStringLiteral("DATA_PUMP_DIR");
    r.file = QStringLiteral("EXPDPDAT.DMP");
    r.logDirObj = QStringLiteral("LOG_DIR");
    r.logFile = QStringLiteral("EXPDP.LOG");
    r.compTarget = QStringLiteral("METADATA_ONLY");
    r.compLevel = QStringLiteral("BASIC");
    r.processMax = QStringLiteral("1");
    r.dbVer = qzo::app::release::kOracle12_1;
    return r;
}

}  // namespace

TEST(ExpdpParams, ParameterLinesFollowModeVersionAndSwitches) {
    struct Case {
        const char* name;
        std::function<void(TExpdpRun&)> change;
        QStringList lines;
    };
    const QStringList head = {QStringLiteral("DUMPFILE=\"DATA_PUMP_DIR:EXPDPDAT.DMP\""),
                              QStringLiteral("LOGFILE=\"LOG_DIR:EXPDP.LOG\""),
                              QStringLiteral("COMPRESSION=METADATA_ONLY"),
                              QStringLiteral("COMPRESSION_ALGORITHM=BASIC"),
                              QStringLiteral("PARALLEL=1"),
                              QStringLiteral("CONTENT=ALL")};
    const std::vector<Case> cases = {
        {"full", [](TExpdpRun&) {}, head + QStringList{QStringLiteral("FULL=Y")}},
        {"two users",
         [](TExpdpRun& r) {
             r.mode = emSchemas;
             r.entries = {{QStringLiteral("SCOTT"), QString()}, {QStringLiteral(" HR "), QString()}};
         },
         head + QStringList{QStringLiteral("SCHEMAS=("), QStringLiteral("\"SCOTT\""), QStringLiteral(","),
                            QStringLiteral("\"HR\""), QStringLiteral(")")}},
        {"users under UseLowerName",
         [](TExpdpRun& r) {
             r.mode = emSchemas;
             r.useLowerName = true;
             r.entries = {{QStringLiteral("scott"), QString()}};
         },
         head +
             QStringList{QStringLiteral("SCHEMAS=("), QStringLiteral("\\\"scott\\\""), QStringLiteral(")")}},
        {"tables upper and mixed",
         [](TExpdpRun& r) {
             r.mode = emTables;
             r.entries = {{QStringLiteral("SCOTT"), QStringLiteral("EMP")},
                          {QStringLiteral("SCOTT"), QStringLiteral("Emp")},
                          {QString(), QStringLiteral("Dept")}};
         },
         // A case-sensitive name as the parameter file takes it: double quotes in single ones.
         head + QStringList{QStringLiteral("TABLES=("), QStringLiteral("\"SCOTT.EMP\""), QStringLiteral(","),
                            QStringLiteral("'\"SCOTT\".\"Emp\"'"), QStringLiteral(","),
                            QStringLiteral("'\"Dept\"'"), QStringLiteral(")")}},
        {"tables under UseLowerName",
         [](TExpdpRun& r) {
             r.mode = emTables;
             r.useLowerName = true;
             r.entries = {{QStringLiteral("SCOTT"), QStringLiteral("EMP")},
                          {QStringLiteral("SCOTT"), QStringLiteral("Emp")}};
         },
         head + QStringList{QStringLiteral("TABLES=("), QStringLiteral("\"SCOTT.EMP\""), QStringLiteral(","),
                            QStringLiteral("\\\"SCOTT\\\".\\\"Emp\\\""), QStringLiteral(")")}},
        {"tablespaces",
         [](TExpdpRun& r) {
             r.mode = emTablespaces;
             r.useLowerName = true;
             r.entries = {{QStringLiteral("USERS"), QString()}};
         },
         head +
             QStringList{QStringLiteral("TABLESPACES=("), QStringLiteral("\"USERS\""), QStringLiteral(")")}},
        {"11.2 has no compression algorithm", [](TExpdpRun& r) { r.dbVer = 110200; },
         QStringList{head[0], head[1], head[2], head[4], head[5], QStringLiteral("FULL=Y")}},
        {"nor has an 11.2 tool on a 19c server",
         [](TExpdpRun& r) {
             r.dbVer = qzo::app::release::kOracle19;
             r.toolVer = 110200;
         },
         QStringList{head[0], head[1], head[2], head[4], head[5], QStringLiteral("FULL=Y")}},
        {"a 19c tool on a 12.1 server has it", [](TExpdpRun& r) { r.toolVer = qzo::app::release::kOracle19; },
         head + QStringList{QStringLiteral("FULL=Y")}},
        {"log off, reuse, no directory prefix, boxes off",
         [](TExpdpRun& r) {
             r.log = false;
             r.reuse = true;
             r.dirObj.clear();
             r.grants = r.indexes = r.rows = r.constraints = false;
             r.processMax = QStringLiteral("4");
         },
         QStringList{QStringLiteral("DUMPFILE=\"EXPDPDAT.DMP\""), QStringLiteral("REUSE_DUMPFILES=YES"),
                     QStringLiteral("NOLOGFILE=YES"), head[2], head[3], QStringLiteral("PARALLEL=4"),
                     QStringLiteral("EXCLUDE=GRANT"), QStringLiteral("EXCLUDE=INDEX"),
                     QStringLiteral("CONTENT=METADATA_ONLY"), QStringLiteral("EXCLUDE=CONSTRAINT"),
                     QStringLiteral("FULL=Y")}},
    };
    for (const Case& c : cases) {
        TExpdpRun run = baseRun();
        c.change(run);
        EXPECT_EQ(ExpdpParameterLines(run), c.lines) << c.name;
    }
}

TEST(ExpdpParams, ListQueriesByModeAndVersion) {
    EXPECT_EQ(ExpdpListSql(emFull, qzo::app::release::kOracle12_1), QString());
    EXPECT_EQ(ExpdpListSql(emSchemas, qzo::app::release::kOracle9_2),
              QStringLiteral("SELECT USERNAME FROM ALL_USERS"));
    EXPECT_EQ(
        ExpdpListSql(emTables, qzo::app::release::kOracle9_2),
        QStringLiteral("SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"));
    EXPECT_EQ(ExpdpListSql(emTables, 100000),
              QStringLiteral("SELECT RTRIM(OWNER), OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE = 'TABLE'"
                             " AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)"));
    EXPECT_EQ(ExpdpListSql(emTablespaces, qzo::app::release::kOracle12_1),
              QStringLiteral("SELECT TABLESPACE_NAME FROM USER_TABLESPACES ORDER BY 1"));
}

TEST(ExpdpParams, ParallelValueRefusesWhatIsNoWholeNumberOfIntRange) {
    EXPECT_EQ(ParallelValue(QStringLiteral("4")), 4);
    EXPECT_EQ(ParallelValue(QStringLiteral("0")), 0);
    EXPECT_EQ(ParallelValue(QStringLiteral("99999999999")), -1);
    EXPECT_EQ(ParallelValue(QString()), -1);
}

TEST_F(ToolRunWithOptions, ParameterFileIsInTheCharacterSetOfTheToolsNlsLangWithCrLfAndNoBom) {
    const QStringList lines = {QStringLiteral("TABLES=( \"SCOTT\".\"EMP\" , \"SCOTT\".\"社員\" )"),
                               QStringLiteral("QUERY=SCOTT.EMP:\"WHERE ENAME = '山田'\""), QString()};
    // clang-format off
    struct Case { const char* nls; QByteArray bytes; };
    const Case cases[] = {
        {"JAPANESE_JAPAN.AL32UTF8",
         "TABLES=( \"SCOTT\".\"EMP\" , \"SCOTT\".\"\xE7\xA4\xBE\xE5\x93\xA1\" )\r\n"
         "QUERY=SCOTT.EMP:\"WHERE ENAME = '\xE5\xB1\xB1\xE7\x94\xB0'\"\r\n\r\n"},
        {"JAPANESE_JAPAN.JA16SJIS",
         "TABLES=( \"SCOTT\".\"EMP\" , \"SCOTT\".\"\x8E\xD0\x88\xF5\" )\r\n"
         "QUERY=SCOTT.EMP:\"WHERE ENAME = '\x8E\x52\x93\x63'\"\r\n\r\n"},
        // Nothing chosen: the program's own choice, Unicode.
        {"",
         "TABLES=( \"SCOTT\".\"EMP\" , \"SCOTT\".\"\xE7\xA4\xBE\xE5\x93\xA1\" )\r\n"
         "QUERY=SCOTT.EMP:\"WHERE ENAME = '\xE5\xB1\xB1\xE7\x94\xB0'\"\r\n\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString work = dir.filePath(QStringLiteral("new/work")) + QLatin1Char('/');
        const auto charset = qzo::platform::oracleCharset(qzo::platform::nlsLangCharset(
            qzo::platform::childNlsLang(QString::fromLatin1(c.nls), QString(), QString())));
        WriteParameterFile(work, QStringLiteral("EXPDP.PRM"), lines, charset);
        QFile f(work + QStringLiteral("EXPDP.PRM"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nls;
        EXPECT_EQ(f.readAll(), c.bytes) << c.nls;
    }
    // A four-byte character reaches a Unicode tool as its four bytes.
    QTemporaryDir dir;
    WriteParameterFile(dir.path(), QStringLiteral("EXPDP.PRM"), {QStringLiteral("TABLES=\"𠮷\"")},
                       qzo::platform::oracleCharset(QStringLiteral("AL32UTF8")));
    QFile f(dir.filePath(QStringLiteral("EXPDP.PRM")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("TABLES=\"\xF0\xA0\xAE\xB7\"\r\n"));
}

TEST_F(ToolRunWithOptions, ParameterFileRefusesCharactersTheToolsCharacterSetLacksAndUnwritableFolders) {
    QTemporaryDir dir;
    try {
        WriteParameterFile(dir.path(), QStringLiteral("EXPDP.PRM"),
                           {QStringLiteral("DIRECTORY=D"), QStringLiteral("TABLES=(\"社員𠮷\")")},
                           qzo::platform::oracleCharset(QStringLiteral("JA16SJIS")));
        FAIL() << "a character the tool would read as ? was written";
    } catch (const qzo::platform::Exception& e) {
        // The file, the parameter, the character set and the character.
        EXPECT_EQ(
            e.message(),
            dir.filePath(QStringLiteral("EXPDP.PRM")) +
                QStringLiteral(" の TABLES に NLS_LANG の文字セット JA16SJIS で表せない文字があります: 𠮷"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("EXPDP.PRM"))));

    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        WriteParameterFile(dir.filePath(QStringLiteral("file/work/")), QStringLiteral("EXPDP.PRM"), {},
                           qzo::platform::localeCharset());
        FAIL() << "no error for a work folder that cannot be made";
    } catch (const qzo::platform::Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("EXPDP.PRM"))) << e.message().toStdString();
    }
}

TEST_F(ToolRunWithOptions, ConnectArgumentQuotesTrimsAndDropsLocal) {
    qzo::db::Connection conn;
    conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("scott"));
    conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("ti'ger"));
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral(" ORCL "));
    conn.Params().SetValue(QStringLiteral("AuthMode"), QStringLiteral("Normal"));
    const TToolKind& exp = ToolKind(TTransferTool::Expdp);
    const TToolKind& imp = ToolKind(TTransferTool::Impdp);

    G_Option.UseLowerName = false;
    EXPECT_EQ(ConnectArgument(exp, conn, false, {}, {}), QStringLiteral("'scott/ti''ger@ ORCL '"));
    G_Option.UseLowerName = true;
    EXPECT_EQ(ConnectArgument(exp, conn, false, {}, {}), QStringLiteral("'\"scott\"/ti''ger@ ORCL '"));
    conn.Params().SetValue(QStringLiteral("AuthMode"), QStringLiteral("SYSDBA"));
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("<LOCAL>"));
    EXPECT_EQ(ConnectArgument(exp, conn, false, {}, {}), QStringLiteral("'\"scott\"/ti''ger AS SYSDBA'"));

    // The typed logon: export trims password and database, import user and password.
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral(" ORCL "));
    EXPECT_EQ(ConnectArgument(exp, conn, true, QStringLiteral(" hr "), QStringLiteral(" pw ")),
              QStringLiteral("' hr /pw@ORCL'"));
    EXPECT_EQ(ConnectArgument(imp, conn, true, QStringLiteral(" hr "), QStringLiteral(" pw ")),
              QStringLiteral("'hr/pw@ ORCL '"));
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("<LOCAL>"));
    EXPECT_EQ(ConnectArgument(exp, conn, true, QStringLiteral("hr"), QStringLiteral("pw")),
              QStringLiteral("'hr/pw'"));
}

TEST_F(ToolRunWithOptions, EveryLogonQuotesAPasswordWithAtOrBlankAndMaskingCoversItWhole) {
    qzo::db::Connection conn;
    conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("hr"));
    conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("ORCL"));
    G_Option.UseLowerName = false;
    const TToolKind& exp = ToolKind(TTransferTool::Exp);
    // clang-format off
    struct Case { QString password; QString written; };
    const Case cases[] = {
        {QStringLiteral("p@w"),  QStringLiteral("\"p@w\"")},
        {QStringLiteral("p w"),  QStringLiteral("\"p w\"")},
        {QStringLiteral("a@b c"), QStringLiteral("\"a@b c\"")},
        {QStringLiteral("Secret#1"), QStringLiteral("Secret#1")},
    };
    // clang-format on
    for (const Case& c : cases) {
        conn.Params().SetValue(QStringLiteral("Password"), c.password);
        const QString logon = QStringLiteral("hr/") + c.written + QStringLiteral("@ORCL");
        // The connection's logon, the one typed in the window, the dump listing's.
        EXPECT_EQ(ConnectArgument(exp, conn, false, {}, {}), QLatin1Char('\'') + logon + QLatin1Char('\''));
        EXPECT_EQ(ConnectArgument(exp, conn, true, QStringLiteral("hr"), c.password),
                  QLatin1Char('\'') + logon + QLatin1Char('\''));
        EXPECT_EQ(ListingLogon(conn), logon);
        EXPECT_EQ(MaskConnectString(QuoteLogon(logon)),
                  QStringLiteral("'hr/") +
                      QString(c.written).replace(c.password, QStringLiteral("********")) +
                      QStringLiteral("@ORCL'"));
    }
}

TEST(ToolRun, HelpIsRecognisedByItsFirstNonEmptyLine) {
    const QString mark = QStringLiteral("Export:");
    EXPECT_TRUE(IsToolHelp({QString(), QStringLiteral("  "), QStringLiteral("Export: Release 19.0")}, mark));
    EXPECT_FALSE(IsToolHelp({QStringLiteral("usage"), QStringLiteral("Export:")}, mark));
    EXPECT_FALSE(IsToolHelp({QString(), QStringLiteral(" ")}, mark));
    EXPECT_FALSE(IsToolHelp({}, mark));
    EXPECT_FALSE(IsToolHelp({QStringLiteral("Import: Release 19.0")}, mark));
}

TEST(ToolRelease, BannerNamesTheToolsReleaseAndTheLowerReleaseDecides) {
    struct Case {
        QStringList lines;
        int release;
    };
    const Case cases[] = {
        {{QString(), QStringLiteral("Export: Release 19.0.0.0.0 - Production on Sat Dec 19 08:00:00 2026")},
         190000},
        {{QStringLiteral("Import: Release 12.2.0.1.0 - Production")}, 120200},
        {{QStringLiteral("Import: Release 12.1.0.2.0 - Production")}, 120100},
        {{QStringLiteral("Export: Release 23.0")}, 230000},
        {{QStringLiteral("Copyright (c) 1982, 2019"), QStringLiteral("no banner")}, 0},
        {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReleaseFromBanner(c.lines), c.release) << c.lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(DecidingRelease(qzo::app::release::kOracle19, 110200), 110200);
    EXPECT_EQ(DecidingRelease(qzo::app::release::kOracle12_1, qzo::app::release::kOracle19),
              qzo::app::release::kOracle12_1);
    EXPECT_EQ(DecidingRelease(qzo::app::release::kOracle18, 0), qzo::app::release::kOracle18);
}

TEST(ToolRun, ServerFolderGetsTheSeparatorItsPathUses) {
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("/u01/dump/")), QStringLiteral("/u01/dump/"));
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("C:\\dump\\")), QStringLiteral("C:\\dump\\"));
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("/u01/dump")), QStringLiteral("/u01/dump/"));
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("C:\\dump")), QStringLiteral("C:\\dump\\"));
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("C:\\a/b")), QStringLiteral("C:\\a/b\\"));
    EXPECT_EQ(ServerFolderWithSeparator(QStringLiteral("DUMP")), QStringLiteral("DUMP\\"));
}

TEST(ToolRun, FindToolPathKeepsAnExistingFileElseTakesTheOracleHomes) {
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("bin"));
    const QString expdp = home.filePath(QStringLiteral("bin/expdp"));
    const TToolKind& kind = ToolKind(TTransferTool::Expdp);
    EXPECT_EQ(FindToolPath(QStringLiteral("/no/such/expdp"), kind, home.path()),
              QStringLiteral("/no/such/expdp"));
    QFile f(expdp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(FindToolPath(QStringLiteral("/no/such/expdp"), kind, home.path()), expdp);
    EXPECT_EQ(FindToolPath(QString(), kind, home.path()), expdp);
    EXPECT_EQ(FindToolPath(expdp, kind, QString()), expdp);
    EXPECT_EQ(FindToolPath(QStringLiteral("x"), kind, QString()), QStringLiteral("x"));
}

TEST(ToolRun, CommandLineKeepsProgramAndParameterFileWhole) {
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("a b"));
    QDir().mkpath(work);
    EXPECT_EQ(ToolCommandLine(QStringLiteral("/opt/my tools/expdp"), QStringLiteral("'u/p@db'"), work,
                              QStringLiteral("EXPDP.PRM")),
              QStringLiteral("\"/opt/my tools/expdp\" 'u/p@db' PARFILE=\"") + work +
                  QStringLiteral("/EXPDP.PRM\""));
}

TEST(ToolRun, ListingLogonFollowsAuthenticationLocalDatabaseAndMode) {
    struct Case {
        const char* os;
        const char* database;
        const char* mode;
        QString logon;
    };
    const std::vector<Case> cases = {
        {"NO", "ORCL", "Normal", QStringLiteral("scott/\"ti ger\"@ORCL")},
        {"no", "<local>", "SYSDBA", QStringLiteral("scott/\"ti ger\" AS SYSDBA")},
        {"Yes", "ORCL", "SysOper", QStringLiteral("/@ORCL AS SYSOPER")},
        {"YES", "<LOCAL>", "Normal", QStringLiteral("/")},
    };
    for (const Case& c : cases) {
        qzo::db::Connection conn;
        conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("scott"));
        conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("ti ger"));
        conn.Params().SetValue(QStringLiteral("Database"), QString::fromLatin1(c.database));
        conn.Params().SetValue(QStringLiteral("AuthMode"), QString::fromLatin1(c.mode));
        conn.Params().SetValue(QStringLiteral("OSAuthent"), QString::fromLatin1(c.os));
        EXPECT_EQ(ListingLogon(conn), c.logon) << c.os << " " << c.database << " " << c.mode;
    }
}
