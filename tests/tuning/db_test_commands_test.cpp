// The load test's texts: the command list read from scripts and trace files and
// written back, the text each session sends, the status report and the system
// statistics rows.

#include "tuning/db_test_commands.h"

#include <gtest/gtest.h>

using namespace qzo::tuning;

namespace {

struct ImportCase {
    const char* name;
    QString text;
    QStringList commands;
};

}  // namespace

TEST(DBTestCommands, ScriptImportCutsAtSlashLines) {
    const ImportCase cases[] = {
        {"semicolon, slash and a last statement without slash",
         QStringLiteral("SELECT 1 FROM DUAL;\r\n/\r\nSELECT 2 FROM DUAL\r\n"),
         {QStringLiteral("SELECT 1 FROM DUAL;"), QStringLiteral("SELECT 2 FROM DUAL")}},
        {"blank lines before a slash lead the next statement",
         QStringLiteral("\r\n  \r\n/\r\nSELECT 1\r\nFROM DUAL\r\n/\r\n"),
         {QStringLiteral("\r\n  \r\nSELECT 1\r\nFROM DUAL")}},
        {"a slash between blanks ends a statement",
         QStringLiteral("A\n / \nB"),
         {QStringLiteral("A"), QStringLiteral("B")}},
        {"blank lines after the last slash make nothing",
         QStringLiteral("A\r\n/\r\n\r\n\r\n"),
         {QStringLiteral("A")}},
        {"LF and CR line breaks",
         QStringLiteral("A\rB\n/\nC"),
         {QStringLiteral("A\r\nB"), QStringLiteral("C")}},
        {"a slash inside a line stays",
         QStringLiteral("SELECT 4/2 FROM DUAL"),
         {QStringLiteral("SELECT 4/2 FROM DUAL")}},
    };
    for (const ImportCase& c : cases)
        EXPECT_EQ(ScriptCommands(c.text), c.commands) << c.name;
}

TEST(DBTestCommands, TraceImportReadsOnlyTheThreeMarkers) {
    const QString trace =
        QStringLiteral("*** SESSION ID:(12.34) 2024-01-01\n"
                       "=====================\n"
                       "PARSING IN CURSOR #1 len=18 dep=0 uid=5 oct=3 lid=5 tim=1 hv=2 ad='a' sqlid='x'\n"
                       "SELECT *\n"
                       "FROM EMP\n"
                       "END OF STMT\n"
                       "PARSE #1:c=0,e=1\n"
                       "PARSING IN CURSOR #2 len=3 dep=0\n"
                       "IGNORED\n"
                       "END OF STMT\n"
                       "=====================\n"
                       "PARSING IN CURSOR #3 len=0 dep=0\n"
                       "END OF STMT\n"
                       "=====================\n"
                       "PARSING IN CURSOR #4 len=8 dep=0\n"
                       "DELETE T\n");
    EXPECT_EQ(TraceCommands(trace),
              (QStringList{QStringLiteral("SELECT *\r\nFROM EMP"), QString(), QStringLiteral("DELETE T")}));
    EXPECT_TRUE(TraceCommands(QStringLiteral("=====================\nPARSING IN CURSOR")).isEmpty());
}

TEST(DBTestCommands, TraceFilesAreKnownByTheirExtensionInAnyCase) {
    EXPECT_TRUE(IsTraceFileName(QStringLiteral("/tmp/orcl_ora_1.trc")));
    EXPECT_TRUE(IsTraceFileName(QStringLiteral("/tmp/ORCL_ORA_1.TRC")));
    EXPECT_FALSE(IsTraceFileName(QStringLiteral("/tmp/script.sql")));
    EXPECT_FALSE(IsTraceFileName(QStringLiteral("/tmp/trc")));
}

TEST(DBTestCommands, ExportWritesEachCommandFollowedByASlashLine) {
    EXPECT_EQ(ExportScriptText({QStringLiteral("  SELECT 1 FROM DUAL;  "), QStringLiteral("/"), QString(),
                                QStringLiteral(";"), QStringLiteral("UPDATE T\r\nSET A = 1")}),
              QStringLiteral("SELECT 1 FROM DUAL\r\n/\r\nUPDATE T\r\nSET A = 1\r\n/\r\n"));
    // PL/SQL needs its final semicolon to compile.
    EXPECT_EQ(ExportScriptText({QStringLiteral("BEGIN NULL; END;")}),
              QStringLiteral("BEGIN NULL; END;\r\n/\r\n"));
}

TEST(DBTestCommands, ExportedScriptImportsAsTheSameCommands) {
    const QStringList commands{QStringLiteral("SELECT 1 FROM DUAL"), QStringLiteral("UPDATE T\r\nSET A = 1"),
                               QStringLiteral("BEGIN\r\n  NULL;\r\nEND;")};
    EXPECT_EQ(ScriptCommands(ExportScriptText(commands)), commands);
}

TEST(DBTestCommands, SessionsSendTheCommandWithoutItsClosingSlashAndSemicolon) {
    const struct {
        QString command;
        QString sent;
    } cases[] = {
        {QStringLiteral("SELECT 1 FROM DUAL;"), QStringLiteral("SELECT 1 FROM DUAL")},
        {QStringLiteral("SELECT 1 FROM DUAL;\r\n/"), QStringLiteral("SELECT 1 FROM DUAL")},
        {QStringLiteral("SELECT 1 FROM DUAL\n/\n"), QStringLiteral("SELECT 1 FROM DUAL")},
        {QStringLiteral("SELECT 1\r\nFROM DUAL\r\n;"), QStringLiteral("SELECT 1\r\nFROM DUAL")},
        {QStringLiteral("SELECT ':a' FROM DUAL"), QStringLiteral("SELECT ':a' FROM DUAL")},
        {QStringLiteral("SELECT 1 FROM DUAL; "), QStringLiteral("SELECT 1 FROM DUAL; ")},
        // blocks and stored code keep the semicolon that ends them
        {QStringLiteral("BEGIN\r\n  NULL;\r\nEND;\r\n/"), QStringLiteral("BEGIN\r\n  NULL;\r\nEND;")},
        {QStringLiteral("DECLARE N NUMBER; BEGIN NULL; END;"),
         QStringLiteral("DECLARE N NUMBER; BEGIN NULL; END;")},
        {QStringLiteral("create or replace procedure P is begin null; end;\n/"),
         QStringLiteral("create or replace procedure P is begin null; end;")},
        {QStringLiteral("CREATE TABLE T (A NUMBER);"), QStringLiteral("CREATE TABLE T (A NUMBER)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionStatementText(c.command), c.sent) << c.command.toStdString();
}

TEST(DBTestCommands, StatusReportFollowsTheRunState) {
    TDBTestStatus s;
    s.sessionCountText = QStringLiteral("3");
    s.sessionCount = 3;
    EXPECT_EQ(DBTestStatusLines(s), QStringList{QStringLiteral("セッション作成中…")});

    s.sampling = true;
    s.elapsedMs = 2999;
    s.doneCount = 1;
    s.dbaMode = true;
    s.lockWaits = 1500;
    const QString rule = QStringLiteral("----------------------------");
    EXPECT_EQ(
        DBTestStatusLines(s),
        (QStringList{QStringLiteral("負荷テスト実行中..."), rule, QStringLiteral("経過時間         : 2秒"),
                     QStringLiteral("接続セッション数 : 3"), QStringLiteral("  うち処理完了数 : 1"),
                     QStringLiteral("ロック待ち時間 : 1500ミリ秒"), rule}));

    s.finished = true;
    s.dbaMode = false;
    s.elapsedMs.reset();
    EXPECT_EQ(DBTestStatusLines(s).mid(0, 3), (QStringList{QStringLiteral("負荷テストが完了しました。"), rule,
                                                           QStringLiteral("経過時間         : 0秒")}));
    s.aborted = true;
    EXPECT_EQ(DBTestStatusLines(s).first(), QStringLiteral("負荷テストを中断しました。"));
}

TEST(DBTestCommands, FailedLogonsAreCountedInTheReportAndItsEndLine) {
    TDBTestStatus s;
    s.finished = true;
    s.sessionCount = 3;
    s.sessionCountText = QStringLiteral("3");
    s.doneCount = 3;
    s.logonFailures = 1;
    QStringList lines = DBTestStatusLines(s);
    EXPECT_EQ(lines.first(), QStringLiteral("負荷テストが完了しました。(ログオンに失敗したセッション: 1)"));
    EXPECT_TRUE(lines.contains(QStringLiteral("  うちログオン失敗数 : 1")));
    s.logonFailures = 3;
    EXPECT_EQ(DBTestStatusLines(s).first(),
              QStringLiteral("負荷テストを実行できませんでした。(ログオンに失敗したセッション: 3)"));
}

TEST(DBTestCommands, SystemStatisticsKeepTheKnownParameters) {
    const auto cpu = SystemStatItem(QStringLiteral("CPUSPEEDNW"), QStringLiteral("1733.5"), QString());
    ASSERT_TRUE(cpu);
    EXPECT_EQ(cpu->value, QStringLiteral("1734"));
    EXPECT_EQ(cpu->description, QStringLiteral("作業負荷がある場合の1秒当たりのCPU平均サイクル数"));
    EXPECT_EQ(SystemStatItem(QStringLiteral("SREADTIM"), QStringLiteral("0.25"), QString())->value,
              QStringLiteral("0.25"));
    EXPECT_EQ(SystemStatItem(QStringLiteral("CPUSPEED"), QString(), QStringLiteral("COMPLETED"))->value,
              QStringLiteral("COMPLETED"));
    EXPECT_FALSE(SystemStatItem(QStringLiteral("MBRC"), QStringLiteral("8"), QString()));
}

TEST(DBTestChart, AxisLabelsAreDistinctWholeNumbers) {
    const struct {
        double largest;
        qint64 max;
        int ticks;
    } cases[] = {
        {0, 1, 2},   {1, 1, 2},   {1.2, 2, 3},  {3, 3, 4},     {5, 5, 6},       {6, 6, 4},         {7, 8, 5},
        {11, 15, 4}, {23, 25, 6}, {99, 100, 6}, {101, 150, 4}, {4999, 5000, 6}, {12345, 15000, 4},
    };
    for (const auto& c : cases) {
        const TIntegerAxis axis = IntegerAxis(c.largest);
        EXPECT_EQ(axis.max, c.max) << c.largest;
        EXPECT_EQ(axis.ticks, c.ticks) << c.largest;
        EXPECT_GE(double(axis.max), c.largest);
        EXPECT_EQ(axis.max % (axis.ticks - 1), 0) << "each label a whole number: " << c.largest;
    }
}
