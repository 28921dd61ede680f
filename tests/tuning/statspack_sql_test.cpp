// What the STATSPACK window sends and checks, as plain values: levels and
// snapshot blocks per server version, the report range, the SQL*Plus logon and
// script call, the answer lines, the proposed files and the section table.

#include "app/server_release.h"
#include "tuning/statspack_run.h"
#include "tuning/statspack_sections.h"
#include "tuning/statspack_sql.h"

#include "app/text_services.h"
#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::tuning;

// The list of levels and the form of the block change at different releases: kOracle9 already gets
// the function form but still has two levels. 89999 and 90199 must behave like the named release
// listed before them, so a version comparison that switches too early fails here.
TEST(StatsPackSql, LevelsAndSnapshotBlockFollowTheServerVersion) {
    struct Case {
        int dbVer;
        QStringList items;
        QString block;  // at level 5
    };
    // The older form calls snap as a plain statement. The newer one assigns its result to RET,
    // because PL/SQL does not let a function's return value be dropped. The CRLF line ends are
    // part of the compared text.
    const QString procedure = QStringLiteral("BEGIN\r\n    statspack.snap(5);\r\nEND;\r\n");
    const QString function =
        QStringLiteral("DECLARE\r\n    RET INTEGER;\r\nBEGIN\r\n    RET := statspack.snap(5);\r\nEND;\r\n");
    // Longer lists only append to shorter ones, so a level keeps its index on each version: LEVEL6
    // is at 2 wherever it is offered. That is why StatsPackLevel can work from the index without
    // being told the version.
    const QStringList two{QStringLiteral("LEVEL0"), QStringLiteral("LEVEL5 (既定値)")};
    const QStringList three = two + QStringList{QStringLiteral("LEVEL6")};
    const QStringList five = three + QStringList{QStringLiteral("LEVEL7"), QStringLiteral("LEVEL10")};
    const Case cases[] = {
        {qzo::app::release::kOracle8_1_7, two, procedure},
        {89999, two, procedure},
        {qzo::app::release::kOracle9, two, function},
        {qzo::app::release::kOracle9_0_1, three, function},
        {90199, three, function},
        {qzo::app::release::kOracle9_2, five, function},
        {qzo::app::release::kOracle12_1, five, function},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        EXPECT_EQ(StatsPackLevelItems(c.dbVer), c.items);
        EXPECT_EQ(StatsPackSnapBlock(c.dbVer, 5), c.block);
    }
    // Checked on the shortest list, so the default index is valid there; the longer lists begin
    // with the same two entries.
    EXPECT_EQ(StatsPackLevelItems(qzo::app::release::kOracle8_1_7).at(kDefaultLevelIndex),
              QStringLiteral("LEVEL5 (既定値)"));
    const int levels[] = {0, 5, 6, 7, 10};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(StatsPackLevel(i), levels[i]);
    // One past the last index gives -1 and not 0, since 0 is itself a valid level.
    EXPECT_EQ(StatsPackLevel(5), -1);
    EXPECT_EQ(
        StatsPackSnapBlock(qzo::app::release::kOracle12_1, 10),
        QStringLiteral("DECLARE\r\n    RET INTEGER;\r\nBEGIN\r\n    RET := statspack.snap(10);\r\nEND;\r\n"));
}

// Ids are ordered as numbers: as text "12" would sort before "7", yet the pair must come out as
// (7, 12). Zero is a usable id, while two equal ids, a sign, a fraction, letters or an empty field
// give no range at all.
TEST(StatsPackSql, ReportRangeTakesTheSmallerIdFirstAndRefusesBadIds) {
    using Range = std::optional<std::pair<qint64, qint64>>;
    struct Case {
        const char* a;
        const char* b;
        Range range;
    };
    const Case cases[] = {
        {"12", "7", std::make_pair(7, 12)}, {"7", "12", std::make_pair(7, 12)},
        {"0", "1", std::make_pair(0, 1)},   {"7", "7", std::nullopt},
        {"x", "7", std::nullopt},           {"7", "", std::nullopt},
        {"-3", "7", std::nullopt},          {"1.5", "7", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(ReportSnapRange(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.range);
    }
}

TEST(StatsPackSql, AnswerLinesAndReportPathPerVersion) {
    // The path arrives already in double quotes. DEFINE adds single quotes around it, so the
    // double quotes stay part of the variable's value. SQL*Plus does not prompt for a substitution
    // variable that is already defined.
    const TStatsPackInput report = ReportInput(7, 12, QStringLiteral("\"/r/REPORT.LST\""));
    EXPECT_EQ(report.before,
              (QStringList{"DEFINE num_days = ''", "DEFINE begin_snap = 7", "DEFINE end_snap = 12",
                           "DEFINE report_name = '\"/r/REPORT.LST\"'"}));
    EXPECT_EQ(report.after, QStringList{"EXIT"});
    // A single id fills both ends of the range, so losnapid and hisnapid are both 9 and one
    // snapshot is covered. WHENEVER SQLERROR makes SQL*Plus stop at the first SQL error with a
    // failure status; the report input has no such line.
    const TStatsPackInput purge = PurgeInput(QStringLiteral("9"));
    EXPECT_EQ(purge.before,
              (QStringList{"WHENEVER SQLERROR EXIT FAILURE", "DEFINE losnapid = 9", "DEFINE hisnapid = 9"}));
    EXPECT_EQ(purge.after, QStringList{"EXIT"});
    EXPECT_EQ(TruncateInput().before, QStringList{"WHENEVER SQLERROR EXIT FAILURE"});
    // Order matters: a script that waits for one line of input takes the first entry, which leaves
    // EXIT to be read as a command.
    EXPECT_EQ(TruncateInput().after, (QStringList{"", "EXIT"}));
    // Both calls pass the same path with a blank in it, so it is the version and not the path that
    // decides whether quotes are added.
    EXPECT_EQ(ReportFileAnswer(100000, QStringLiteral("/a b/REPORT.LST")),
              QStringLiteral("\"/a b/REPORT.LST\""));
    EXPECT_EQ(ReportFileAnswer(qzo::app::release::kOracle9_2, QStringLiteral("/a b/REPORT.LST")),
              QStringLiteral("/a b/REPORT.LST"));
    EXPECT_EQ(StatsPackStartCommand(QStringLiteral("/oracle/rdbms/admin/spreport.sql")),
              QStringLiteral("@\"/oracle/rdbms/admin/spreport.sql\""));
    // A path that holds a double quote cannot be quoted for SQL*Plus.
    EXPECT_THROW(StatsPackStartCommand(QStringLiteral("/a\"b/spreport.sql")), qzo::Error);
}

// The password is quoted even when it is simple, because @ and / separate the parts of a logon:
// unquoted, p@ss/w rd would be split at the wrong places.
TEST(StatsPackSql, ConnectCommandQuotesThePasswordAlways) {
    struct Case {
        TStatsPackLogon logon;
        // When true, the user name is quoted as well, which keeps Oracle from folding it to upper
        // case.
        bool lower;
        const char* command;
    };
    // An empty database name and "<local>" both drop the @ part. An empty mode and NORMAL both
    // drop the AS clause, while SYSDBA and SYSOPER are appended.
    const Case cases[] = {
        {{"SCOTT", "tiger", "ORCL", "NORMAL"}, false, R"(CONNECT SCOTT/"tiger"@ORCL)"},
        {{"SCOTT", "p@ss/w rd", "ORCL", ""}, false, R"(CONNECT SCOTT/"p@ss/w rd"@ORCL)"},
        {{"sys", "x", "ORCL", "SYSDBA"}, true, R"(CONNECT "sys"/"x"@ORCL AS SYSDBA)"},
        {{"SCOTT", "tiger", "<local>", "SYSOPER"}, false, R"(CONNECT SCOTT/"tiger" AS SYSOPER)"},
        {{"SCOTT", "tiger", "", "NORMAL"}, false, R"(CONNECT SCOTT/"tiger")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatsPackConnectCommand(c.logon, c.lower), QString::fromUtf8(c.command));
}

TEST(StatsPackSql, DictionaryQueriesAreSentAsTheyHaveAlwaysBeen) {
    // two blanks before each WHERE
    EXPECT_EQ(
        kStatsPackUserSQL,
        QStringLiteral("SELECT * FROM (SELECT OBJECT_NAME A FROM USER_OBJECTS  WHERE (OBJECT_NAME = "
                       "'STATSPACK' AND OBJECT_TYPE = 'PACKAGE')),(SELECT OBJECT_NAME B FROM USER_OBJECTS  "
                       "WHERE (OBJECT_NAME = 'STATS$SNAPSHOT' AND OBJECT_TYPE = 'TABLE'))"));
    EXPECT_EQ(kSnapshotListSQL,
              QStringLiteral("SELECT SNAP_ID, SNAP_TIME, SNAP_LEVEL FROM STATS$SNAPSHOT ORDER BY SNAP_ID"));
}

// Scripts are matched on the whole file name without regard to case, so a longer extension or a
// folder of the right name is no match. The user row is compared with case, since the dictionary
// stores unquoted names in upper case.
TEST(StatsPackSql, ScriptNamesAndUserRowAreComparedAsTheyShouldBe) {
    const QStringList report{QStringLiteral("SPREPORT.SQL"), QStringLiteral("STATSREP.SQL")};
    EXPECT_TRUE(IsExpectedScript(QStringLiteral("/x/statsrep.sql"), report));
    EXPECT_TRUE(IsExpectedScript(QStringLiteral("/x/SpReport.Sql"), report));
    EXPECT_FALSE(IsExpectedScript(QStringLiteral("/x/spreport.sql.bak"), report));
    EXPECT_FALSE(IsExpectedScript(QStringLiteral("/spreport.sql/other.sql"), report));
    EXPECT_TRUE(IsStatsPackUserRow(QStringLiteral("STATSPACK"), QStringLiteral("STATS$SNAPSHOT")));
    EXPECT_FALSE(IsStatsPackUserRow(QStringLiteral("STATSPACK"), QString()));
    EXPECT_FALSE(IsStatsPackUserRow(QStringLiteral("statspack"), QStringLiteral("STATS$SNAPSHOT")));
}

TEST(StatsPackSql, DefaultFilesComeFromTheOracleHomeOnlyWhereTheGivenOnesAreMissing) {
    QTemporaryDir home, docs, other;
    ASSERT_TRUE(home.isValid() && docs.isValid() && other.isValid());
    QDir(home.path()).mkpath(QStringLiteral("rdbms/admin"));
    // A failed ASSERT inside the lambda leaves only the lambda, not the test; the test then goes
    // on without that file.
    auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // The trailing slash is kept so that file names can be appended directly.
    const QString admin = home.filePath(QStringLiteral("rdbms/admin/"));
    touch(admin + QStringLiteral("spreport.sql"));
    touch(admin + QStringLiteral("sppurge.sql"));
    const QString ownTruncate = other.filePath(QStringLiteral("mytrunc.sql"));
    touch(ownTruncate);
    touch(docs.filePath(QStringLiteral("REPORT.LST")));

    // Each entry takes another path: a missing script in an existing folder, a report in a missing
    // folder, an empty name, and a script that exists.
    const TStatsPackFiles given{other.filePath(QStringLiteral("gone.sql")),
                                QStringLiteral("/no/such/dir/R.LST"), QString(), ownTruncate};
    const TStatsPackFiles proposed = StatsPackDefaultFiles(given, home.path(), docs.path());
    EXPECT_EQ(proposed.statsPack, admin + QStringLiteral("spreport.sql"));
    EXPECT_EQ(proposed.purge, admin + QStringLiteral("sppurge.sql"));
    EXPECT_EQ(proposed.truncate, ownTruncate);  // it exists
    EXPECT_EQ(proposed.report, docs.filePath(QStringLiteral("REPORT.LST")));

    // A report file in an existing folder stays; nothing is proposed without a home.
    const TStatsPackFiles kept{QString(), other.filePath(QStringLiteral("NEW.LST")), QString(), QString()};
    // NEW.LST itself does not exist; its folder is enough to keep it. The empty script names stay
    // empty because the home is empty.
    EXPECT_EQ(StatsPackDefaultFiles(kept, QString(), docs.path()), kept);
}

TEST(StatsPackSections, TableHoldsThePairsInOrderAndIsLookedUpIgnoringCase) {
    // Both lists start with an entry to prove that the call replaces their contents; appending
    // would give 76 entries.
    QStringList value{QStringLiteral("stale")}, desc{QStringLiteral("stale")};
    GetItemDescTable(value, desc);
    // The sizes are asserted because the loop below uses one index for both lists.
    ASSERT_EQ(value.size(), 75);
    ASSERT_EQ(desc.size(), 75);
    EXPECT_EQ(value.first(), QStringLiteral("DataBase"));
    EXPECT_EQ(value.last(), QStringLiteral(" init.ora Parameters"));
    EXPECT_EQ(value.filter(QRegularExpression(QStringLiteral("^ "))).size(), 25);
    // Every title with a leading blank shares its description with the plain one.
    for (int i = 0; i < value.size(); ++i) {
        EXPECT_FALSE(desc[i].trimmed().isEmpty()) << value[i].toStdString();
        if (value[i].startsWith(u' ')) {
            // mid(1) cuts the leading blank, so the plain title must be in the table too, or the
            // lookup would return an empty text and fail.
            EXPECT_EQ(desc[i], SectionDescription(value, desc, value[i].mid(1))) << value[i].toStdString();
        }
    }

    const QString loadProfile = QStringLiteral(
        "LoadProfileセクションから、システムの負荷特性が分かります。この項目の情報を定期的に記録し、\r\n"
        "システム負荷の基準を策定することで、負荷変動を認識できます。");
    EXPECT_EQ(SectionDescription(value, desc, QStringLiteral("Load Profile")), loadProfile);
    EXPECT_EQ(SectionDescription(value, desc, QStringLiteral("LOAD profile")), loadProfile);
    EXPECT_EQ(SectionDescription(value, desc, QStringLiteral(" Wait Events")),
              QStringLiteral("待機イベント情報を表示します。パフォーマンスの悪化の原因分析に使用します。"));
    // The description ends in a blank, which must survive, as the comparison is exact.
    EXPECT_EQ(
        SectionDescription(value, desc, QStringLiteral("Instance Efficiency Percentages")),
        QStringLiteral(
            "バッファ・キャッシュ・ヒット率やライブラリ・キャッシュ・ヒット率などの計算結果を表示します。 "));
    EXPECT_EQ(SectionDescription(value, desc, QStringLiteral("SGA Target Advisory")),
              SectionDescription(value, desc, QStringLiteral("Shared Pool Advisory")));
    // An unknown title and a null one both give an empty text instead of an error.
    EXPECT_TRUE(SectionDescription(value, desc, QStringLiteral("12345")).isEmpty());
    EXPECT_TRUE(SectionDescription(value, desc, QString()).isEmpty());

    // Each word is the prefix QZSTS plus the title at the same index. The title's leading blank is
    // kept, as entry 13 shows.
    const QStringList words = SectionReserveWords(value);
    ASSERT_EQ(words.size(), 75);
    EXPECT_EQ(words.first(), QStringLiteral("QZSTSDataBase"));
    EXPECT_EQ(words[13], QStringLiteral("QZSTS Wait Events"));
}

TEST(StatsPackRun, FailureLinesAreTheToolsMessagesOnceElseTheLastLines) {
    // Seven lines shrink to two: the banner, the bare "ERROR:" and the empty line carry no message
    // code, and the indented SP2-0640 counts as a repeat because blanks around a line are ignored.
    const QStringList refused{
        QStringLiteral("SQL*Plus: Release 19.0.0.0.0 - Production"),
        QStringLiteral("ERROR:"),
        QStringLiteral("ORA-01017: ユーザー名/パスワードが無効です。ログオンは拒否されました。"),
        QString(),
        QStringLiteral("SP2-0640: 接続されていません。"),
        QStringLiteral("  SP2-0640: 接続されていません。"),
        QStringLiteral("SP2-0640: 接続されていません。")};
    EXPECT_EQ(
        StatsPackFailureLines(refused),
        (QStringList{QStringLiteral("ORA-01017: ユーザー名/パスワードが無効です。ログオンは拒否されました。"),
                     QStringLiteral("SP2-0640: 接続されていません。")}));
    // The line the server's error stood at, a PL/SQL error and a listener's.
    const QStringList inScript{
        QStringLiteral("ERROR at line 1:"), QStringLiteral("ORA-06550: line 1, column 7:"),
        QStringLiteral("PLS-00201: identifier 'STATSPACK.PURGE' must be declared"),
        QStringLiteral("TNS-12541: TNS:no listener"), QStringLiteral("NOT-1234 a word")};
    // NOT-1234 has the shape of a message code but an unknown prefix, so the fifth line is
    // dropped.
    EXPECT_EQ(StatsPackFailureLines(inScript), inScript.mid(0, 4));
    // With tool messages the limit keeps the first ones, as the earliest error usually explains
    // the rest; the fallback below keeps the last ones instead.
    EXPECT_EQ(StatsPackFailureLines(inScript, 2), inScript.mid(0, 2));
    // No message of the tools: the last lines that say anything.
    const QStringList plain{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c"),
                            QStringLiteral("  ")};
    // Blank lines are skipped before counting, so a limit of 2 gives b and c, not c and the line
    // of blanks.
    EXPECT_EQ(StatsPackFailureLines(plain, 2), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_TRUE(StatsPackFailureLines({}).isEmpty());

    TStatsPackRunResult result;
    // Without output the heading stands alone, with no trailing line breaks; with output, an empty
    // line separates it from the failure lines.
    EXPECT_EQ(StatsPackFailureMessage(QStringLiteral("失敗"), result), QStringLiteral("失敗"));
    result.output = inScript.mid(0, 2);
    EXPECT_EQ(StatsPackFailureMessage(QStringLiteral("失敗"), result),
              QStringLiteral("失敗\r\n\r\nERROR at line 1:\r\nORA-06550: line 1, column 7:"));
}
