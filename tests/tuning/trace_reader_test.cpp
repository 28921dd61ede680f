// The trace-file readers on small trace fixtures: which blocks the time lines
// let in, how statistics lines are matched to their cursor and summed, merging,
// session ids, and the list the statistics go into.

#include "tuning/trace_reader.h"

#include "platform/application.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"
#include "tuning/trace_fixture.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qzo::tuning {
namespace {

const QString kHeader = QStringLiteral("/u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc\n");
// A statistics window runs to the next separator: time and session lines count
// only after a separator that opens no block.
const QString kGap = QStringLiteral("=====================\n\n");

QString block(int cursor, const QString& sql) {
    return test::TraceBlock(cursor, sql);
}

QString stat(const char* kind, int cursor, int c, int e, int p, int cr, int cu, int r) {
    return test::TraceStat(kind, cursor, c, e, p, cr, cu, r);
}

QString timeLine(const char* stamp) {
    return QStringLiteral("*** %1.123\n").arg(QLatin1String(stamp));
}

// The bound plus seconds, written as 12.2 writes it: with "T", six fraction
// digits and the offset of Tokyo, whatever the time zone the test runs in.
QString stamp(int seconds) {
    const QDateTime at =
        QDateTime(QDate(2024, 1, 10), QTime(12, 0, 0)).addSecs(seconds).toOffsetFromUtc(9 * 3600);
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz456")) + QStringLiteral("+09:00");
}
QString offsetLine(int seconds) {
    return QStringLiteral("*** ") + stamp(seconds) + QStringLiteral(" (CDB$ROOT(1))\n");
}

TTraceReadContext context(bool merge = true) {
    TTraceReadContext c;
    c.fromTime = QDateTime(QDate(2024, 1, 10), QTime(12, 0, 0));
    c.merge = merge;
    c.escapePressed = [] { return false; };
    return c;
}

// Each item as "SQL|SID|exec|cpu|elapsed|disk|query|current|rows".
QStringList itemsOf(const TTraceList& list) {
    QStringList out;
    for (int i = 0; i < list.Count(); ++i) {
        const TTraceItem& t = list.Item(i);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(t.FSQL, t.FSID)
                   .arg(t.FExecCount)
                   .arg(t.FCPU)
                   .arg(t.FElapsed)
                   .arg(t.FDisk)
                   .arg(t.FQuery)
                   .arg(t.FCurrent)
                   .arg(t.FRows);
    }
    return out;
}

TEST(TraceStatLine, EachValueRunsToTheNextCommaOrTheLineEnd) {
    struct Case {
        const char* line;
        TTraceStat want;
    };
    // clang-format off
    const Case cases[] = {
        {"EXEC #140:c=1,e=95,p=2,cr=3,cu=4,mis=5,r=6,dep=7,og=1,plh=0,tim=123456789",
            {1, 95, 2, 3, 4, 5, 6, 7, 1, 123456789}},
        {"EXEC #5:c=10,e=20",                          {10, 20, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"FETCH #5:c=-3,e=x,p=1.5,cr=,cu=9",           {-3, 0, 0, 0, 9, 0, 0, 0, 0, 0}},
        {"PARSE #5:c=1,e=2,p=3,cr=4,cu=5,mis=1,r=0,dep=0,og=1,tim=7x",
            {1, 2, 3, 4, 5, 1, 0, 0, 1, 0}},
        {"PARSE ERROR #5:len=30 dep=0 uid=5 oct=3 lid=5 tim=1 err=942", {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TTraceStat s = ParseTraceStatLine(QString::fromLatin1(c.line));
        SCOPED_TRACE(c.line);
        EXPECT_EQ(s.c, c.want.c);
        EXPECT_EQ(s.e, c.want.e);
        EXPECT_EQ(s.p, c.want.p);
        EXPECT_EQ(s.cr, c.want.cr);
        EXPECT_EQ(s.cu, c.want.cu);
        EXPECT_EQ(s.mis, c.want.mis);
        EXPECT_EQ(s.r, c.want.r);
        EXPECT_EQ(s.dep, c.want.dep);
        EXPECT_EQ(s.og, c.want.og);
        EXPECT_EQ(s.tim, c.want.tim);
    }
}

TEST(TraceStatLine, TimeLinesOfBothLayoutsAndNothingElse) {
    const QDateTime local(QDate(2012, 3, 5), QTime(14, 7, 31, 123));
    const QDateTime tokyo(QDate(2026, 12, 19), QTime(9, 10, 11, 123), Qt::OffsetFromUTC, 9 * 3600);
    struct Case {
        const char16_t* line;
        std::optional<QDateTime> want;
    };
    const Case cases[] = {
        // up to 12.1 (and UNIFORM_LOG_TIMESTAMP_FORMAT FALSE)
        {u"*** 2012-03-05 14:07:31.123", local},
        {u"*** 2012-03-05 14:07:31", QDateTime(QDate(2012, 3, 5), QTime(14, 7, 31))},
        {u"*** SESSION ID:(12.345) 2012-03-05 14:07:31.123", local},
        // 12.2 on: "T", 3 to 6 fraction digits, an offset, the container after it
        {u"*** 2026-12-19T09:10:11.123456+09:00", tokyo},
        {u"*** 2026-12-19T09:10:11.123+09:00", tokyo},
        {u"*** 2026-12-19T00:10:11.123Z", tokyo},
        {u"*** 2026-12-19T09:10:11.123456+09:00 (CDB$ROOT(1))", tokyo},
        {u"*** SESSION ID:(123.45678) 2026-12-19T09:10:11.123500+09:00", tokyo},
        {u"*** MODULE NAME:(sqlplus@db1 (TNS V1-V3)) 2026-12-19T09:10:11.123+09:00", tokyo},
        {u"*** 2012-03-05T14:07:31.123", local},
        // no stamp
        {u"*** 2012-02-30 14:07:31", std::nullopt},
        {u"*** 2012-03-05 14:07", std::nullopt},
        {u"*** 2012-03-05 14:07:31.", std::nullopt},
        {u"*** 2012-03-05 14:07:31+9:00", std::nullopt},
        {u"*** 2012-03-05 14:07:31abc", std::nullopt},
        {u"*** 2012-03-05X14:07:31", std::nullopt},
        {u"*** SESSION ID:(16", std::nullopt},
        {u"*** SESSION ID:(12.345) 2012-03-05 14:07:31 more", std::nullopt},
        {u"**  2012-03-05 14:07:31", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        const std::optional<QDateTime> got = TraceLineTime(QStringView(c.line));
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.want);
            EXPECT_EQ(got->timeSpec() == Qt::LocalTime, c.want->timeSpec() == Qt::LocalTime);
        }
    }
}

TEST(TraceList, GrowsByFourThenSixteenThenAQuarter) {
    TTraceList list;
    QList<int> capacities;
    for (int i = 0; i < 101; ++i) {
        list.Add(QString::number(i));
        if (capacities.isEmpty() || capacities.back() != list.Capacity())
            capacities << list.Capacity();
    }
    EXPECT_EQ(capacities, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(TraceList, IndexOfFindsTheFirstEqualTextAfterInsertsDeletesAndRenames) {
    TTraceList list;
    list.Add(QStringLiteral("A"));
    list.Add(QStringLiteral("B"));
    list.Add(QStringLiteral("A"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("a")), -1);
    list.Insert(0, QStringLiteral("B"));  // B A B A
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 1);
    list.Delete(1);  // B B A
    EXPECT_EQ(list.IndexOf(QStringLiteral("A")), 2);
    list.SetSQL(0, QStringLiteral("C"));  // C B A
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("C")), 0);
    list.Add(QStringLiteral("C"));
    EXPECT_EQ(list.IndexOf(QStringLiteral("C")), 0);
    EXPECT_EQ(list.SID(3), QString());
    EXPECT_EQ(list.ExecCount(3), 0);
}

TEST(TraceList, IndexesOutsideTheListRaiseTheListIndexError) {
    TTraceList list;
    list.Add(QStringLiteral("A"));
    const auto message = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::Exception& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { list.Delete(1); }),
              QStringLiteral("リストのインデックスが範囲を超えています (1)"));
    EXPECT_EQ(message([&] { (void)list.CPU(-1); }),
              QStringLiteral("リストのインデックスが範囲を超えています (-1)"));
    EXPECT_EQ(message([&] { list.Insert(2, QString()); }),
              QStringLiteral("リストのインデックスが範囲を超えています (2)"));
    list.Insert(1, QStringLiteral("B"));
    EXPECT_EQ(list.SQL(1), QStringLiteral("B"));
}

TEST(TraceReader, StatisticsReaderTakesTheBlocksTheTimeLinesLetIn) {
    struct Case {
        const char* name;
        QString text;
        bool merge;
        QStringList want;
    };
    const QString s1 = block(1, QStringLiteral("SELECT 1 FROM DUAL")) + stat("EXEC", 1, 1, 2, 0, 0, 0, 0);
    const QString s2 = block(2, QStringLiteral("SELECT 2 FROM DUAL")) + stat("EXEC", 2, 1, 2, 0, 0, 0, 0);
    const Case cases[] = {
        {"blocks before any time line without a header path", s1, true, {}},
        {"a header path switches capturing on", kHeader + s1, true, {"SELECT 1 FROM DUAL||1|1|2|0|0|0|0"}},
        {"an empty first line is no header path", QStringLiteral("\n") + kHeader + s1, true, {}},
        {"a time line before the bound switches it off until one at or after it",
         kHeader + timeLine("2024-01-10 11:59:59") + s1 + timeLine("2024-01-10 12:00:00") + s2 + kGap +
             timeLine("2024-01-10 11:00:00") + s1,
         true,
         {"SELECT 2 FROM DUAL||1|1|2|0|0|0|0"}},
        {"a time line with no readable stamp leaves the switch as it is",
         kHeader + QStringLiteral("*** 2024-01-10 1100\n") + s1 + kGap + timeLine("2024-01-10 11:00:00") +
             QStringLiteral("*** SESSION ID:(12.345)\n") + s2,
         true,
         {"SELECT 1 FROM DUAL||1|1|2|0|0|0|0"}},
        {"12.2 layout: the Trace file header, stamps with T and an offset, the session line's stamp",
         QStringLiteral("Trace file /u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc\n") + s1 +
             kGap + offsetLine(-1) + s2 + kGap + QStringLiteral("*** SESSION ID:(12.345) ") + stamp(0) +
             u'\n' + s2,
         true,
         {"SELECT 1 FROM DUAL||1|1|2|0|0|0|0", "SELECT 2 FROM DUAL|12|1|1|2|0|0|0|0"}},
        {"the line after a separator is passed over, even a time line",
         kHeader + QStringLiteral("=====================\n") + timeLine("2024-01-10 11:00:00") + s1,
         true,
         {"SELECT 1 FROM DUAL||1|1|2|0|0|0|0"}},
        {"a block without end line takes the rest of the file and has no statistics",
         kHeader +
             QStringLiteral(
                 "=====================\nPARSING IN CURSOR #3 len=8\n\n\nSELECT 3\n\nFROM DUAL\n") +
             stat("EXEC", 3, 1, 1, 1, 1, 1, 1),
         true,
         {"SELECT 3\r\n\r\nFROM DUAL\r\nEXEC "
          "#3:c=1,e=1,p=1,cr=1,cu=1,mis=0,r=1,dep=0,og=1,plh=0,tim=99||0|0|0|0|0|0|"
          "0"}},
        {"only the lines of the block's own cursor count",
         kHeader + block(14, QStringLiteral("SELECT 14 FROM DUAL")) +
             stat("EXEC", 140, 100, 100, 100, 100, 100, 100) +
             QStringLiteral("WAIT #14: nam='db file sequential read' ela= 5\n") +
             stat("EXEC", 14, 3, 4, 5, 6, 7, 8) + stat("FETCH", 14, 1, 1, 1, 1, 1, 1) +
             stat("PARSE", 1402, 50, 50, 50, 50, 50, 50) +
             QStringLiteral("CLOSE #14:c=0,e=1,dep=0,type=0,tim=5\n"),
         true,
         {"SELECT 14 FROM DUAL||1|4|5|6|7|8|9"}},
        {"merged: equal texts sum, texts differing in case or a blank stay apart",
         kHeader + s1 + s1 + block(1, QStringLiteral("select 1 from dual")) +
             block(1, QStringLiteral("SELECT 1  FROM DUAL")) + s1,
         true,
         {"SELECT 1 FROM DUAL||3|3|6|0|0|0|0", "select 1 from dual||0|0|0|0|0|0|0",
          "SELECT 1  FROM DUAL||0|0|0|0|0|0|0"}},
        {"unmerged: every block is an item",
         kHeader + s1 + s1,
         false,
         {"SELECT 1 FROM DUAL||1|1|2|0|0|0|0", "SELECT 1 FROM DUAL||1|1|2|0|0|0|0"}},
        {"e at the end of the line",
         kHeader + block(5, QStringLiteral("SELECT 5")) + QStringLiteral("EXEC #5:c=10,e=20\n"),
         true,
         {"SELECT 5||1|10|20|0|0|0|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTraceList list;
        ParseTraceText(c.text, list, context(c.merge));
        EXPECT_EQ(itemsOf(list), c.want);
    }
}

TEST(TraceReader, SessionIdsFollowTheSessionLinesOutsideTheStatisticsWindows) {
    const QString a = block(1, QStringLiteral("SELECT A FROM DUAL"));
    const QString b = block(2, QStringLiteral("SELECT B FROM DUAL"));
    const QString gap = kGap;
    const QString text = kHeader + QStringLiteral("*** SESSION ID:(12.345) 2024-01-10 12:00:00.000\n") + a +
                         stat("PARSE", 1, 1, 1, 0, 0, 0, 0) + stat("EXEC", 1, 1, 1, 0, 0, 0, 0) +
                         // inside a window a session line changes nothing, not even for what follows
                         QStringLiteral("*** SESSION ID:(99.1) 2024-01-10 12:00:01.000\n") +
                         stat("FETCH", 1, 1, 1, 0, 0, 0, 1) + b + stat("EXEC", 2, 1, 1, 0, 0, 0, 0) + gap +
                         QStringLiteral("*** SESSION ID:(15.7) 2024-01-10 12:00:02.000\n") + a +
                         stat("EXEC", 1, 1, 1, 0, 0, 0, 0) + block(3, QStringLiteral("SELECT C FROM DUAL")) +
                         gap + QStringLiteral("*** SESSION ID:(16\n") +
                         block(4, QStringLiteral("SELECT D FROM DUAL")) + stat("EXEC", 4, 1, 1, 0, 0, 0, 0) +
                         a + stat("EXEC", 1, 1, 1, 0, 0, 0, 0);
    TTraceList list;
    ParseTraceText(text, list, context());
    EXPECT_EQ(itemsOf(list),
              (QStringList{"SELECT A FROM DUAL|*|3|5|5|0|0|0|1", "SELECT B FROM DUAL|12|1|1|1|0|0|0|0",
                           "SELECT C FROM DUAL||0|0|0|0|0|0|0", "SELECT D FROM DUAL||1|1|1|0|0|0|0"}));

    // An empty session id differs from a set one too.
    TTraceList other;
    ParseTraceText(kHeader + QStringLiteral("*** SESSION ID:(12.345) 2024-01-10 12:00:00.000\n") + a +
                       stat("EXEC", 1, 1, 1, 0, 0, 0, 0) + gap + QStringLiteral("*** SESSION ID:(16\n") + a +
                       stat("EXEC", 1, 1, 1, 0, 0, 0, 0),
                   other, context());
    EXPECT_EQ(itemsOf(other), (QStringList{"SELECT A FROM DUAL|*|2|2|2|0|0|0|0"}));
}

class TraceFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(TraceFileTest, MergesAcrossFilesWithTheSwitchStartingOffInEachFile) {
    const QString s1 = block(1, QStringLiteral("SELECT 1 FROM DUAL")) + stat("EXEC", 1, 1, 2, 3, 4, 5, 6);
    const QString first = write(QStringLiteral("a.trc"), (kHeader + s1).toUtf8());
    const QString second = write(QStringLiteral("b.trc"),
                                 (s1 + timeLine("2024-01-10 12:30:00") + s1).toUtf8().replace('\n', "\r\n"));
    TTraceList list;
    EXPECT_TRUE(ParseTraceFile(first, list, context()).ok);
    EXPECT_TRUE(ParseTraceFile(second, list, context()).ok);
    EXPECT_EQ(itemsOf(list), (QStringList{"SELECT 1 FROM DUAL||2|2|4|6|8|10|12"}));
}

TEST_F(TraceFileTest, ReadsTheFileInTheOptionEncoding) {
    const QString sql = QStringLiteral("SELECT '日本語' FROM DUAL");
    QStringEncoder cp932("CP932");
    const QByteArray bytes = cp932.encode(kHeader + block(1, sql) + stat("EXEC", 1, 1, 1, 1, 1, 1, 1));
    const QString path = write(QStringLiteral("sjis.trc"), bytes);
    TTraceReadContext c = context();
    c.encoding = platform::TextEncoding::Ansi;
    TTraceList list;
    ASSERT_TRUE(ParseTraceFile(path, list, c).ok);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.SQL(0), sql);

    QStringList statements;
    ASSERT_TRUE(CollectStatements(path, statements, c).ok);
    EXPECT_EQ(statements, QStringList{});  // no header rule: nothing before a time line
}

// Headers as the server writes them: up to 12.1 the path alone, from 12.2 on
// "Trace file" before it and stamps in the uniform log format.
const QString kHeader11 =
    QStringLiteral("/u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc\n"
                   "Oracle Database 11g Enterprise Edition Release 11.2.0.4.0 - 64bit Production\n"
                   "ORACLE_HOME = /u01/app/oracle/product/11.2.0/dbhome_1\n"
                   "Instance name: orcl\n"
                   "Unix process pid: 4711, image: oracle@db1 (TNS V1-V3)\n\n\n"
                   "*** 2024-01-10 12:00:01.123\n"
                   "*** SESSION ID:(12.345) 2024-01-10 12:00:01.123\n"
                   "*** CLIENT ID:() 2024-01-10 12:00:01.123\n"
                   "*** MODULE NAME:(SQL*Plus) 2024-01-10 12:00:01.123\n");
QString header19() {
    return QStringLiteral("Trace file /u01/app/oracle/diag/rdbms/orcl/orcl/trace/orcl_ora_4711.trc\n"
                          "Oracle Database 19c Enterprise Edition Release 19.0.0.0.0 - Production\n"
                          "Version 19.3.0.0.0\n"
                          "Build label:    RDBMS_19.3.0.0.0DBRU_LINUX.X64_190417\n"
                          "Instance name: orcl\n"
                          "Unix process pid: 4711, image: oracle@db1 (TNS V1-V3)\n\n\n") +
           offsetLine(1) + QStringLiteral("*** SESSION ID:(12.345) ") + stamp(1) +
           QStringLiteral("\n*** CLIENT ID:() ") + stamp(1) +
           QStringLiteral("\n*** MODULE NAME:(SQL*Plus) ") + stamp(1) + QStringLiteral("\n");
}

TEST_F(TraceFileTest, BothLayoutsGiveTheirStatementsToBothReaders) {
    const QString body = block(1, QStringLiteral("SELECT * FROM EMP")) + stat("PARSE", 1, 1, 2, 0, 0, 0, 0) +
                         stat("EXEC", 1, 3, 4, 0, 1, 0, 0) + stat("FETCH", 1, 5, 6, 1, 2, 0, 14) +
                         QStringLiteral("\n*** ") + stamp(2) + QStringLiteral("\n") +
                         block(2, QStringLiteral("SELECT * FROM DEPT")) + stat("EXEC", 2, 1, 1, 0, 0, 0, 0);
    const QString older = body;
    QString newer = body;
    newer.replace(QStringLiteral("\n*** ") + stamp(2), QStringLiteral("\n*** ") + stamp(2));
    for (const auto& [name, text] :
         {std::pair{"11.2",
                    kHeader11 + QString(older).replace(stamp(2), QStringLiteral("2024-01-10 12:00:02.000"))},
          std::pair{"19c", header19() + newer}}) {
        SCOPED_TRACE(name);
        const QString path = write(QStringLiteral("orcl_ora_4711.trc"), text.toUtf8());
        TTraceList list;
        const TTraceReadResult r = ParseTraceFile(path, list, context());
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(r.traceLike);
        EXPECT_EQ(itemsOf(list), (QStringList{"SELECT * FROM EMP|12|1|9|12|1|3|0|14",
                                              "SELECT * FROM DEPT|12|1|1|1|0|0|0|0"}));
        QStringList statements;
        ASSERT_TRUE(CollectStatements(path, statements, context()).ok);
        EXPECT_EQ(statements, (QStringList{"SELECT * FROM EMP", "SELECT * FROM DEPT"}));
    }
    // A file with nothing of the format reads, but not as a trace.
    TTraceList list;
    const TTraceReadResult other =
        ParseTraceFile(write(QStringLiteral("other.trc"), "just some text\n"), list, context());
    EXPECT_TRUE(other.ok);
    EXPECT_FALSE(other.traceLike);
}

TEST_F(TraceFileTest, TheDatabaseCharacterSetReadsTheFileUnlessItIsUtf8) {
    const QString sql = QStringLiteral("SELECT '社員𠮷' FROM 部署");
    const QString sjisSql = QStringLiteral("SELECT '社員' FROM 部署");
    const QByteArray utf8Sql(
        "SELECT '\xe7\xa4\xbe\xe5\x93\xa1\xf0\xa0\xae\xb7' FROM \xe9\x83\xa8\xe7\xbd\xb2");
    const QByteArray utf8SjisSql("SELECT '\xe7\xa4\xbe\xe5\x93\xa1' FROM \xe9\x83\xa8\xe7\xbd\xb2");
    QStringEncoder cp932("CP932");
    struct Case {
        const char* name;
        const char* database;  // empty: not known
        platform::TextEncoding option;
        QByteArray file;
        QByteArray want;  // the statement as UTF-8
    };
    const auto utf8 = [](const QString& t) { return t.toUtf8(); };
    const QString text = kHeader + block(1, sql);
    const QString sjisText = kHeader + block(1, sjisSql);
    const Case cases[] = {
        {"AL32UTF8 database, option Shift-JIS", "AL32UTF8", platform::TextEncoding::Ansi, utf8(text),
         utf8Sql},
        {"JA16SJIS database, option UTF-8", "JA16SJIS", platform::TextEncoding::Utf8, cp932.encode(sjisText),
         utf8SjisSql},
        {"JA16SJIS database, a file that is valid UTF-8", "JA16SJIS", platform::TextEncoding::Ansi,
         utf8(text), utf8Sql},
        {"JA16SJIS database, a UTF-8 byte-order mark", "JA16SJIS", platform::TextEncoding::Ansi,
         QByteArray("\xEF\xBB\xBF") + utf8(text), utf8Sql},
        {"not known: the option", "", platform::TextEncoding::Ansi, cp932.encode(sjisText), utf8SjisSql},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QStringLiteral("cs.trc"), c.file);
        TTraceReadContext ctx = context();
        ctx.encoding = c.option;
        if (*c.database)
            ctx.databaseCharset = platform::oracleCharset(QString::fromLatin1(c.database));
        TTraceList list;
        ASSERT_TRUE(ParseTraceFile(path, list, ctx).ok);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.SQL(0).toUtf8(), c.want);
    }
}

TEST_F(TraceFileTest, ABlockCutAcrossTheReadBlocksAndCrLfLinesReadWhole) {
    // The statement starts just before the first 1 MB and ends after it, with
    // a CR LF split across the boundary.
    const QByteArray head =
        (kHeader + QStringLiteral("=====================\r\nPARSING IN CURSOR #7 len=9\r\n")).toUtf8();
    QByteArray filler;
    const int pad = int((1 << 20) - head.size() - 1 - 2);
    filler.fill('x', pad);
    const QByteArray bytes =
        head + "--" + filler + "\r\nSELECT 7\r\nEND OF STMT\r\n" + stat("EXEC", 7, 1, 2, 3, 4, 5, 6).toUtf8();
    const QString path = write(QStringLiteral("big.trc"), bytes);
    TTraceList list;
    ASSERT_TRUE(ParseTraceFile(path, list, context()).ok);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.SQL(0),
              QStringLiteral("--") + QString::fromLatin1(filler) + QStringLiteral("\r\nSELECT 7"));
    EXPECT_EQ(list.ExecCount(0), 1);
    EXPECT_EQ(list.Rows(0), 6);
}

TEST_F(TraceFileTest, ADrFoldersLeadToTheirTraceFolder) {
    const QString home = m_dir.filePath(QStringLiteral("diag/rdbms/orcl/orcl"));
    QDir().mkpath(home + QStringLiteral("/trace"));
    QDir().mkpath(home + QStringLiteral("/alert"));
    write(QStringLiteral("diag/rdbms/orcl/orcl/trace/orcl_ora_1.trc"), kHeader.toUtf8());
    EXPECT_EQ(TraceFolderToRead(home + QStringLiteral("/trace")), home + QStringLiteral("/trace"));
    EXPECT_EQ(TraceFolderToRead(home), home + QStringLiteral("/trace"));
    EXPECT_EQ(TraceFolderToRead(m_dir.filePath(QStringLiteral("diag/rdbms/orcl"))),
              home + QStringLiteral("/trace"));
    // Two instances: which one is not guessed.
    QDir().mkpath(m_dir.filePath(QStringLiteral("diag/rdbms/orcl/orcl2/trace")));
    write(QStringLiteral("diag/rdbms/orcl/orcl2/trace/orcl2_ora_1.trc"), kHeader.toUtf8());
    EXPECT_EQ(TraceFolderToRead(m_dir.filePath(QStringLiteral("diag/rdbms/orcl"))),
              m_dir.filePath(QStringLiteral("diag/rdbms/orcl")));
}

TEST_F(TraceFileTest, AFileThatCannotBeReadGivesNothingAndSaysWhy) {
    TTraceList list;
    const TTraceReadResult r = ParseTraceFile(m_dir.filePath(QStringLiteral("gone.trc")), list, context());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(TraceFileTest, APendingEscStopsBeforeTheFileIsRead) {
    const QString path =
        write(QStringLiteral("a.trc"), (kHeader + block(1, QStringLiteral("SELECT 1"))).toUtf8());
    qzo::test::ScriptedResponder responder;
    responder.answer(platform::mb::IDOK);
    TTraceReadContext c = context();
    c.escapePressed = [] { return true; };
    TTraceList list;
    EXPECT_THROW(ParseTraceFile(path, list, c), platform::EAbort);
    QStringList statements;
    responder.answer(platform::mb::IDOK);
    EXPECT_THROW(CollectStatements(path, statements, c), platform::EAbort);
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(responder.messages().size(), 2);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("処理を中断します。"));
    EXPECT_EQ(responder.messages()[0].icon(), platform::mb::ICONWARNING);
}

TEST(TraceReader, StatementReaderKeepsTheFirstOfTextsEqualButForCase) {
    const QString text =
        timeLine("2024-01-10 12:00:00") + block(1, QStringLiteral("select * from emp")) +
        block(2, QStringLiteral("SELECT * FROM EMP")) + block(3, QStringLiteral("SELECT  *  FROM DEPT")) +
        // a time line right after a block still sets the switch
        QStringLiteral("=====================\nPARSING IN CURSOR #4\nSELECT 4\nEND OF STMT\n") +
        timeLine("2024-01-10 11:00:00") + block(5, QStringLiteral("SELECT 5 FROM DUAL")) +
        // no header-path rule here
        kHeader + block(6, QStringLiteral("SELECT 6 FROM DUAL"));
    TTraceReadContext c = context();
    c.normalize = [](QString& sql) { sql = sql.simplified(); };
    QStringList statements{QStringLiteral("SELECT 4")};
    CollectStatementsText(text, statements, c);
    EXPECT_EQ(statements, (QStringList{"SELECT 4", "select * from emp", "SELECT * FROM DEPT"}));
}

// A big file answers Esc while it is read, not only before it: a trace of
// gigabytes takes many seconds.
TEST_F(TraceFileTest, EscStopsTheReadingOfABigFileWithinAMegabyte) {
    const QByteArray one =
        (block(1, QStringLiteral("SELECT A FROM DUAL")) + stat("EXEC", 1, 1, 1, 0, 0, 0, 0)).toUtf8();
    QByteArray bytes = kHeader.toUtf8();
    while (bytes.size() < 3 * 1024 * 1024)
        bytes += one;
    const int blocks = int(bytes.size() / one.size());
    const QString path = write(QStringLiteral("big.trc"), bytes);
    qzo::test::ScriptedResponder responder;
    responder.answer(platform::mb::IDOK);
    TTraceReadContext c = context();
    // before the file, after its first megabyte, after its second (pressed)
    int polls = 0;
    c.escapePressed = [&polls] { return ++polls == 3; };
    TTraceList list;
    EXPECT_THROW(ParseTraceFile(path, list, c), platform::EAbort);
    EXPECT_EQ(polls, 3);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_GT(list.ExecCount(0), blocks / 2);
    EXPECT_LT(list.ExecCount(0), blocks * 3 / 4);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("処理を中断します。"));
}

}  // namespace
}  // namespace qzo::tuning
