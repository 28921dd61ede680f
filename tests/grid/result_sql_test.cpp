#include "app/server_release.h"
#include "grid/result_sql.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace qzo::grid;

namespace {

struct PrepCase {
    const char* name;
    QString sql;
    QString sort;
    bool desc;
    QString expected;
};

}  // namespace

TEST(ResultSql, PrepareStatementTable) {
    // clang-format off
    const std::vector<PrepCase> cases = {
        {"plain text passes unchanged", "SELECT *\nFROM EMP", "", false, "SELECT *\nFROM EMP"},
        {"block comment mid-line splits the line", "SELECT /* c */ ENAME FROM EMP", "", false, "SELECT \n ENAME FROM EMP"},
        {"comment spanning lines drops the lines between", "SELECT A /* x\ny\nz */, B\nFROM T", "", false, "SELECT A \n, B\nFROM T"},
        {"block opener inside a literal is text", "SELECT '/*' X, '*/' Y FROM T", "", false, "SELECT '/*' X, '*/' Y FROM T"},
        {"line comment removed and line trimmed", "  SELECT A -- note\nFROM T  ", "", false, "SELECT A \nFROM T  "},
        {"semicolon ends a statement with comments", "SELECT 1 FROM DUAL; -- x\nSELECT 2 FROM DUAL", "", false, "SELECT 1 FROM DUAL"},
        {"semicolon inside a literal does not end it", "SELECT ';' X FROM T -- c\nWHERE 1 = 1", "", false, "SELECT ';' X FROM T \nWHERE 1 = 1"},
        {"dash inside a literal is text", "SELECT 'a--b' X FROM T -- c", "", false, "SELECT 'a--b' X FROM T "},
        {"remark lines dropped with a line comment", "REM report\nSELECT 1 FROM DUAL -- c\nREMARK end", "", false, "SELECT 1 FROM DUAL "},
        {"remark lines stay without a line comment", "REM report\nSELECT 1 FROM DUAL", "", false, "REM report\nSELECT 1 FROM DUAL"},
        {"REMOTE is no remark", "REMOTE -- c\nX", "", false, "REMOTE \nX"},
        {"terminator kept without sort", "SELECT 1 FROM DUAL;", "", false, "SELECT 1 FROM DUAL;"},
        {"terminator dropped with sort", "SELECT 1 FROM DUAL;", "1", false, "SELECT 1 FROM DUAL ORDER BY 1"},
        {"own ORDER BY replaced", "SELECT A, B\nFROM T\nORDER BY A", "2", true, "SELECT A, B FROM T ORDER BY 2 DESC"},
        {"subquery ORDER BY kept", "SELECT * FROM (SELECT A FROM T ORDER BY A)", "1", false, "SELECT * FROM (SELECT A FROM T ORDER BY A) ORDER BY 1"},
        {"quoted ORDER BY kept", "SELECT 'ORDER BY X' A FROM T", "1", false, "SELECT 'ORDER BY X' A FROM T ORDER BY 1"},
        {"column ORDER_ID is no clause", "SELECT ORDER_ID FROM T ORDER BY ORDER_ID", "1", false, "SELECT ORDER_ID FROM T ORDER BY 1"},
        {"NVL in list and clause on one line", "SELECT NVL(a,0) FROM T ORDER BY NVL(a,0)", "1", true, "SELECT NVL(a,0) FROM T ORDER BY 1 DESC"},
        {"inline view ORDER BY on another line", "SELECT * FROM (\nSELECT A FROM T\nORDER BY A\n) V", "1", false, "SELECT * FROM (\nSELECT A FROM T\nORDER BY A\n) V ORDER BY 1"},
        {"full-width blank between ORDER and BY", QString::fromUtf8("SELECT A FROM T ORDER\u3000BY A"), "1", false, "SELECT A FROM T ORDER BY 1"},
        {"ORDER BY with FOR UPDATE after it goes", "SELECT A FROM T ORDER BY A FOR UPDATE", "1", false, "SELECT A FROM T ORDER BY 1"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(PrepareStatement(c.sql, c.sort, c.desc), c.expected) << c.name;
}

TEST(ResultSql, FindOrderByPosIgnoresOtherWords) {
    EXPECT_EQ(FindOrderByPos(QStringLiteral("SELECT BORDER BY FROM T")), -1);
    EXPECT_EQ(FindOrderByPos(QStringLiteral("SELECT \"ORDER BY\" FROM T")), -1);
    EXPECT_EQ(FindOrderByPos(QStringLiteral("SELECT q'[ORDER BY ']' FROM T")), -1);
    EXPECT_EQ(FindOrderByPos(QStringLiteral("SELECT A FROM T order by A")), 16);
}

TEST(ResultSql, RowLimitIsAWholeNumberAboveZero) {
    EXPECT_EQ(ParseRowLimit(QStringLiteral("100")), 100);
    EXPECT_EQ(ParseRowLimit(QStringLiteral(" 7 ")), 7);
    for (const char* bad : {"", "0", "-1", "1.5", "10 OR 1=1", "1e3", "99999999999999999999"})
        EXPECT_FALSE(ParseRowLimit(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_EQ(WrapRowLimit(QStringLiteral("SELECT * FROM EMP;"), 100),
              QStringLiteral("SELECT * FROM (SELECT * FROM EMP\n) WHERE ROWNUM <= 100"));
}

TEST(ResultSql, ClobWriteNamesAreQuoted) {
    EXPECT_EQ(ClobEmptyStatement(QStringLiteral("SCOTT.EMP"), QStringLiteral("NOTE")),
              QStringLiteral("UPDATE SCOTT.EMP SET NOTE = EMPTY_CLOB() WHERE ROWID = :c"));
    EXPECT_EQ(ClobEmptyStatement(QStringLiteral("SCOTT.My Tab"), QStringLiteral("my col")),
              QStringLiteral("UPDATE SCOTT.\"My Tab\" SET \"my col\" = EMPTY_CLOB() WHERE ROWID = :c"));
    EXPECT_EQ(ClobAppendBlock(QStringLiteral("SCOTT.EMP"), QStringLiteral("NOTE")),
              QStringLiteral(
                  "DECLARE  LEN INTEGER := :a;  BUFFER CLOB := :b;  CLOB_COL CLOB;BEGIN  SELECT NOTE INTO "
                  "CLOB_COL FROM SCOTT.EMP  WHERE ROWID = :c FOR UPDATE NOWAIT;  "
                  "DBMS_LOB.WRITEAPPEND(CLOB_COL, LEN, BUFFER);END;"));
}

TEST(ResultSql, ClobChunksAreAtMost10240BytesAndKeepPairs) {
    const QString text = QString(5120, u'a') + QString(5119, u'b') + QString::fromUtf8("\U0001F600") + u'c';
    const QStringList chunks = ClobChunks(text);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].size(), 5120);
    EXPECT_EQ(chunks[1].size(), 5119);  // the pair is not cut
    EXPECT_EQ(chunks.join(QString()), text);
    EXPECT_TRUE(ClobChunks(QString()).isEmpty());
}

TEST(ResultSql, ShapeJsonExample) {
    EXPECT_EQ(ShapeJson(QStringLiteral("{\"a\":1,\"b\":[1,2]}")),
              QStringLiteral("{\r\n    \"a\": 1,\r\n    \"b\": [\r\n        1,\r\n        2\r\n    ]\r\n}"));
    EXPECT_EQ(ShapeJson(QStringLiteral("{}")), QStringLiteral("{\r\n}"));
    EXPECT_EQ(ShapeJson(QStringLiteral("{\"a b\" : \"x y\"}")),
              QStringLiteral("{\r\n    \"a b\": \"x y\"\r\n}"));
}

TEST(ResultSql, HexDumpLines) {
    EXPECT_EQ(HexDump(QByteArray()), QString());
    QByteArray b32;
    for (int i = 0; i < 32; ++i)
        b32.append(char(i * 9));
    const QStringList lines = HexDump(b32).split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("00 09 12 1B 24 2D 36 3F 48 51 5A 63 6C 75 7E 87"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(HexDump(QByteArray("\xFF\x01", 2)), QStringLiteral("FF 01"));
}

TEST(ResultSql, LobTextEncodingTable) {
    using qzo::platform::TextEncoding;
    EXPECT_EQ(LobTextEncoding(true, qzo::app::release::kOracle9_2, QStringLiteral("JA16SJIS")),
              TextEncoding::Utf16BE);
    EXPECT_EQ(LobTextEncoding(true, 100200, QStringLiteral("JA16SJIS")), TextEncoding::Ansi);
    EXPECT_EQ(LobTextEncoding(true, 100200, QStringLiteral("UTF8")), TextEncoding::Utf16LE);
    EXPECT_EQ(LobTextEncoding(false, qzo::app::release::kOracle9_2, QStringLiteral("UTF8")),
              TextEncoding::Utf16LE);
    EXPECT_EQ(LobTextEncoding(false, qzo::app::release::kOracle19, QStringLiteral("AL32UTF8")),
              TextEncoding::Ansi);
}

TEST(ResultSql, IniTextKeepsOtherSectionsAndRoundTrips) {
    TIniText ini(QStringLiteral("[WHERE]\n00=A = 1\n"));
    ini.WriteInteger(QStringLiteral("COLWIDTH_V"), QStringLiteral("ENAME"), 80);
    ini.WriteInteger(QStringLiteral("COLWIDTH_H"), QStringLiteral("(ALL)"), 120);
    ini.WriteInteger(QStringLiteral("COLWIDTH_V"), QStringLiteral("ENAME"), 90);
    const TIniText back(ini.Text());
    EXPECT_EQ(back.ReadString(QStringLiteral("WHERE"), QStringLiteral("00")), QStringLiteral("A = 1"));
    EXPECT_EQ(back.ReadInteger(QStringLiteral("colwidth_v"), QStringLiteral("ENAME"), 0), 90);
    EXPECT_EQ(back.ReadInteger(QStringLiteral("COLWIDTH_H"), QStringLiteral("(ALL)"), 0), 120);
    EXPECT_EQ(back.ReadInteger(QStringLiteral("COLWIDTH_V"), QStringLiteral("MISSING"), 0), 0);
}

TEST(ResultSql, PrepareOfALongCommentedStatementIsQuick) {
    QString sql;
    for (int i = 0; i < 20000; ++i)
        sql += (i % 3 == 0) ? QStringLiteral("  A%1, /* c */ 'x--y' -- note\n").arg(i)
                            : QStringLiteral("  B%1, /* block\n */ C%1,\n").arg(i);
    sql = QStringLiteral("SELECT ") + sql + QStringLiteral("1 FROM DUAL ORDER BY 1");
    // The thread's own processor time, not the clock: a loaded machine (the
    // sanitizer run starts every test executable at once) stretches the clock
    // many times over, while a text read again and again takes seconds of it.
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    const qint64 start = cpuMs();
    const QString out = PrepareStatement(sql, QStringLiteral("2"), true);
    EXPECT_LT(cpuMs() - start, 500);  // a generous bound; the bench measures it
    EXPECT_TRUE(out.endsWith(QStringLiteral("1 FROM DUAL ORDER BY 2 DESC")));
}
