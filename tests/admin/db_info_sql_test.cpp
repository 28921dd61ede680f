// Statements, rates, colours and number texts of the database information window.

#include "admin/db_info_sql.h"
#include "app/server_release.h"

#include <gtest/gtest.h>

using namespace qzo::admin;

// The full-banner column is chosen from the release number itself, and the named constant is
// already on the new side of the switch. A lower number such as 170000 still gets the BANNER
// column.
TEST(DbInfoSql, VersionQueryNamesTheFullBannerFrom18) {
    EXPECT_EQ(VersionQuery(170000), QStringLiteral("SELECT BANNER FROM V$VERSION"));
    EXPECT_EQ(VersionQuery(qzo::app::release::kOracle18),
              QStringLiteral("SELECT BANNER_FULL FROM V$VERSION"));
}

TEST(DbInfoSql, SgaPageQueriesFollowTheRelease) {
    // The release is passed twice on two scales, here 79999 and 7999900, the second carrying two
    // more digits. Some queries depend on the finer one, so a caller has to keep both arguments in
    // step and in this order.
    const QStringList old = SgaPageQueries(79999, 7999900);
    EXPECT_EQ(old.size(), 6);
    EXPECT_EQ(old[1], QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT"));

    const QStringList ten = SgaPageQueries(100200, 10020000);
    // ASSERT rather than EXPECT, because the lines below index into the list and a shorter one
    // would be read past its end.
    ASSERT_EQ(ten.size(), 7);
    EXPECT_EQ(ten[1], QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'"));
    EXPECT_EQ(ten[2], QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'"));

    // Position 1 holds a different query in each release group: the whole V$SGASTAT list, then the
    // shared pool rows, then a sum over V$LIBRARY_CACHE_MEMORY. Code that reads results by index
    // must therefore branch on the release just as the query list does.
    const QStringList eleven = SgaPageQueries(110200, qzo::app::release::kOracle11_2Ex);
    ASSERT_EQ(eleven.size(), 9);
    EXPECT_EQ(eleven[1],
              QStringLiteral(
                  "SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM V$LIBRARY_CACHE_MEMORY"));
    EXPECT_EQ(eleven.last(),
              QStringLiteral("SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries'"));

    // The in-memory area query is appended at the end, so the last entry is no longer the redo
    // retry query that closes the 11.2 list.
    const QStringList twelve =
        SgaPageQueries(qzo::app::release::kOracle12_1, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_EQ(
        twelve.last(),
        QStringLiteral(
            "SELECT DISTINCT SUM(ALLOC_BYTES) FROM (SELECT DISTINCT ALLOC_BYTES FROM V$INMEMORY_AREA) T1"));
}

TEST(DbInfoSql, RatesOfAZeroDivisorAreZero) {
    EXPECT_DOUBLE_EQ(HitRate(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(ShareRate(5, 0), 0.0);
    // The first argument counts misses and the second the total: 1 miss in 4 gives (1 - 1/4) * 100
    // = 75. ShareRate takes the same pair and returns the plain share, 25.
    EXPECT_DOUBLE_EQ(HitRate(1, 4), 75.0);
    EXPECT_DOUBLE_EQ(ShareRate(1, 4), 25.0);
    // With no activity at all the rate is 0, not 100, so an idle library cache is shown in red.
    EXPECT_EQ(LibraryCacheColour(HitRate(0, 0)), TRateColour::Red);
}

// Rows sit on each limit and just beside it, so changing a >= to a > fails here. For the three
// cache rates higher is better: the library cache is Window from 99.2, Yellow from 99.0 and Red
// below. Free space and redo retries run the other way, where 15 and 0 are still Window, 30 and
// 100 still Yellow, and anything above is Red.
TEST(DbInfoSql, ThresholdsCountAsReachedAtEquality) {
    using C = TRateColour;
    // Holding the colour function as a pointer lets one table and one loop cover all five
    // functions, which share the signature double to TRateColour.
    struct Case {
        TRateColour (*colour)(double);
        double value;
        C expected;
    };
    // clang-format off
    const Case cases[] = {
        {LibraryCacheColour, 99.2, C::Window}, {LibraryCacheColour, 99.19, C::Yellow},
        {LibraryCacheColour, 99.0, C::Yellow}, {LibraryCacheColour, 98.99, C::Red},
        {DictionaryCacheColour, 90, C::Window}, {DictionaryCacheColour, 85, C::Yellow},
        {DictionaryCacheColour, 84.99, C::Red},
        {BufferCacheColour, 90, C::Window}, {BufferCacheColour, 80, C::Yellow}, {BufferCacheColour, 79.99, C::Red},
        {FreeSpaceColour, 15, C::Window}, {FreeSpaceColour, 15.01, C::Yellow}, {FreeSpaceColour, 30, C::Yellow},
        {FreeSpaceColour, 30.01, C::Red},
        {RedoRetryColour, 0, C::Window}, {RedoRetryColour, 1, C::Yellow}, {RedoRetryColour, 100, C::Yellow},
        {RedoRetryColour, 101, C::Red},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.colour(c.value), c.expected) << c.value;
}

TEST(DbInfoSql, NumberTextsUseTheFixedLocale) {
    // Counts are padded on the left to 12 characters, separators included: 9 characters of number
    // after 3 spaces. MegabyteText and KilobyteText use the same width, while MegabyteText2 and
    // RateText add no padding.
    EXPECT_EQ(CountText(1234567), QStringLiteral("   1,234,567"));
    EXPECT_EQ(MegabyteText(2048.0 * 1048576), QStringLiteral("       2,048"));
    EXPECT_EQ(MegabyteText2(1536.5 * 1048576), QStringLiteral("1,536.50"));
    EXPECT_EQ(RateText(99.2), QStringLiteral("99.20%"));
    EXPECT_EQ(RateText(0), QStringLiteral("0.00%"));
    // Only the number is padded, to 10 characters; the unit follows outside that width.
    EXPECT_EQ(FreeMemoryText(1.5 * 1048576), QStringLiteral("      1.50 MB"));
    EXPECT_EQ(KilobyteText(52428800), QStringLiteral("    51,200.0"));
    // The hint names the parameter that exists in the connected release: DB_CACHE_SIZE from Oracle
    // 9 on, DB_BLOCK_BUFFERS before it. Its 80% is the same limit below which BufferCacheColour
    // turns Red.
    EXPECT_EQ(BufferCacheHint(qzo::app::release::kOracle9),
              QStringLiteral("ﾋｯﾄ率が低い場合(80%未満) → DB_CACHE_SIZE を拡大"));
    EXPECT_EQ(BufferCacheHint(81700), QStringLiteral("ﾋｯﾄ率が低い場合(80%未満) → DB_BLOCK_BUFFERS を拡大"));
}

// Byte totals are written as LL products because 5242880 * 1000 does not fit in 32 bits. The odd
// bytes added at the end decide the last digit: 5243 / 1048576 is just over 0.005, so it rounds up
// to 0.01.
TEST(DbInfoSql, SgaUsedIsExactInDecimals) {
    EXPECT_EQ(SgaUsedText(0), QStringLiteral("0.00 MB"));
    EXPECT_EQ(SgaUsedText(1048576LL * 1536 + 10486), QStringLiteral("1,536.01 MB"));
    // 0.005 MB exactly rounds up, as decimal arithmetic does.
    EXPECT_EQ(SgaUsedText(5242880LL * 1000 + 5243), QStringLiteral("5,000.01 MB"));
    EXPECT_EQ(SgaUsedText(1099511627776LL * 3), QStringLiteral("3,145,728.00 MB"));
}

// These texts are more than display. ParameterChangeStatement receives them back as its change
// text and decides from them whether to append DEFERRED, so both functions must agree on the exact
// wording.
TEST(DbInfoSql, ChangeTextOfIssysModifiable) {
    EXPECT_EQ(ChangeText(QStringLiteral("IMMEDIATE")), QStringLiteral("可能"));
    EXPECT_EQ(ChangeText(QStringLiteral("DEFERRED")), QStringLiteral("遅延"));
    EXPECT_EQ(ChangeText(QStringLiteral("FALSE")), QStringLiteral("不可"));
}

TEST(DbInfoSql, ParameterChangeChecksTheValueByType) {
    const QString now = QStringLiteral("可能");
    const QString later = QStringLiteral("遅延");
    struct Case {
        const char* type;
        QString changeText;
        const char* value;
        const char* sql;  // null: refused
    };
    // Type 1 accepts true or false in any case and writes it in upper case. Types 3 and 6 accept
    // unsigned whole numbers, type 6 also with a size suffix such as M or g, and nothing may
    // follow the number. For type 2, a value made up entirely of quoted items separated by commas
    // passes unchanged; any other text becomes one literal with its inner quotes doubled, so 'a'
    // SCOPE=SPFILE stays data and adds no clause. Type 4 is refused.
    const Case cases[] = {
        {"1", now, "true", "ALTER SYSTEM SET p=TRUE"},
        {"1", now, "FALSE", "ALTER SYSTEM SET p=FALSE"},
        {"1", now, "yes", nullptr},
        {"1", now, "TRUE; DROP", nullptr},
        {"3", later, "100", "ALTER SYSTEM SET p=100 DEFERRED"},
        {"6", now, "512M", "ALTER SYSTEM SET p=512M"},
        {"6", now, "2g", "ALTER SYSTEM SET p=2g"},
        {"3", now, "1.5", nullptr},
        {"3", now, "-1", nullptr},
        {"6", now, "10X", nullptr},
        {"3", now, "1 SCOPE=SPFILE", nullptr},
        {"2", now, "/u01/dump", "ALTER SYSTEM SET p='/u01/dump'"},
        {"2", now, "it's", "ALTER SYSTEM SET p='it''s'"},
        {"2", now, "'a', 'b'", "ALTER SYSTEM SET p='a', 'b'"},
        {"2", now, "'a''x','b'", "ALTER SYSTEM SET p='a''x','b'"},
        {"2", now, "'a', b", "ALTER SYSTEM SET p='''a'', b'"},
        {"2", now, "'a' SCOPE=SPFILE", "ALTER SYSTEM SET p='''a'' SCOPE=SPFILE'"},
        {"4", now, "x", nullptr},
    };
    for (const Case& c : cases) {
        // The members are filled by position: name, type, change text, value, comment. They are
        // all strings, so two swapped entries would still compile. The empty last one means no
        // comment.
        const TParameterStatement s = ParameterChangeStatement(
            {QStringLiteral("p"), QString::fromLatin1(c.type), c.changeText, QString::fromUtf8(c.value), {}});
        // Exactly one of sql and refusal is filled, so a caller can tell the outcome from either.
        // A refusal opens with the parameter name.
        if (c.sql) {
            EXPECT_EQ(s.sql, QString::fromUtf8(c.sql)) << c.value;
            EXPECT_TRUE(s.refusal.isEmpty()) << c.value;
        } else {
            EXPECT_TRUE(s.sql.isEmpty()) << c.value;
            EXPECT_TRUE(s.refusal.startsWith(QStringLiteral("p "))) << c.value;
        }
    }
}

TEST(DbInfoSql, HiddenParameterIsQuotedAndNeedsItsComment) {
    struct Case {
        const char* name;
        const char* comment;
        const char* changeText;
        const char* sql;  // null: refused
    };
    // A leading underscore makes a parameter hidden: its name goes into double quotes and a
    // comment becomes compulsory, with blanks alone counting as none. Quotes in the comment are
    // doubled, and the COMMENT clause comes before DEFERRED.
    const Case cases[] = {
        {"_px_trace", "user:SYS date:2026-12-19 reason:it's slow", "可能",
         "ALTER SYSTEM SET \"_px_trace\"=TRUE COMMENT='user:SYS date:2026-12-19 reason:it''s slow'"},
        {"_px_trace", "user:SYS", "遅延", "ALTER SYSTEM SET \"_px_trace\"=TRUE COMMENT='user:SYS' DEFERRED"},
        {"_px_trace", "  ", "可能", nullptr},
        {"_px_trace", "", "可能", nullptr},
        // An ordinary parameter takes a comment but needs none.
        {"p", "", "可能", "ALTER SYSTEM SET p=TRUE"},
        {"p", "why", "可能", "ALTER SYSTEM SET p=TRUE COMMENT='why'"},
    };
    for (const Case& c : cases) {
        // The change text is Japanese and must be decoded as UTF-8; read as Latin-1 it would match
        // neither 可能 nor 遅延.
        const TParameterStatement s = ParameterChangeStatement(
            {QString::fromLatin1(c.name), QStringLiteral("1"), QString::fromUtf8(c.changeText),
             QStringLiteral("true"), QString::fromUtf8(c.comment)});
        if (c.sql) {
            EXPECT_EQ(s.sql, QString::fromUtf8(c.sql)) << c.name << " " << c.comment;
            EXPECT_TRUE(s.refusal.isEmpty());
        } else {
            EXPECT_TRUE(s.sql.isEmpty()) << c.comment;
            EXPECT_EQ(s.refusal, QStringLiteral("_px_trace を変更するにはコメントを入力して下さい。"));
        }
    }
    EXPECT_EQ(HiddenParameterCommentTemplate(QStringLiteral("SYSTEM"), QDate(2026, 1, 2)),
              QStringLiteral("user:SYSTEM date:2026-01-02 reason:"));
}

TEST(DbInfoSql, MemoryCommitSendsOnlyTheChangedValuesOfTheScope) {
    TMemoryValues v;
    // Each entry holds the number, its unit and whether the user changed it. The unit becomes the
    // suffix in the statement: GB gives G, MB gives M, and B gives none.
    v.memory = {QStringLiteral("2"), QStringLiteral("GB"), true};
    v.memoryMax = {QStringLiteral("4"), QStringLiteral("GB"), false};
    v.sga = {QStringLiteral("1536"), QStringLiteral("MB"), true};
    v.sharedPool = {QStringLiteral("512"), QStringLiteral("GB"), true};  // only the unit changed
    v.inMemory = {QStringLiteral("1"), QStringLiteral("GB"), true};
    v.pga = {QStringLiteral("1000"), QStringLiteral("B"), true};

    // Although five entries are marked changed, the scope picks which of them are sent.
    // MEMORY_TARGET goes to the SPFILE, and memoryMax is left out because its flag is false.
    EXPECT_EQ(MemoryCommitStatements(TMemoryScope::Whole, qzo::app::release::kOracle12_1_0_2Ex, v).statements,
              QStringList{QStringLiteral("ALTER SYSTEM SET MEMORY_TARGET = 2G SCOPE = SPFILE")});
    EXPECT_EQ(
        MemoryCommitStatements(TMemoryScope::SgaPga, qzo::app::release::kOracle12_1_0_2Ex, v).statements,
        (QStringList{QStringLiteral("ALTER SYSTEM SET SGA_TARGET = 1536M"),
                     QStringLiteral("ALTER SYSTEM SET PGA_AGGREGATE_TARGET = 1000")}));
    // PGA belongs to both this scope and SgaPga, whereas the changed SGA target is dropped here.
    EXPECT_EQ(
        MemoryCommitStatements(TMemoryScope::Single, qzo::app::release::kOracle12_1_0_2Ex, v).statements,
        (QStringList{QStringLiteral("ALTER SYSTEM SET SHARED_POOL_SIZE = 512G"),
                     QStringLiteral("ALTER SYSTEM SET INMEMORY_SIZE = 1G SCOPE = SPFILE"),
                     QStringLiteral("ALTER SYSTEM SET PGA_AGGREGATE_TARGET = 1000")}));
    // On a release too old for it, the in-memory size is skipped silently even when changed, and
    // the other statements still go out.
    EXPECT_EQ(MemoryCommitStatements(TMemoryScope::Single, 12010001, v).statements,
              (QStringList{QStringLiteral("ALTER SYSTEM SET SHARED_POOL_SIZE = 512G"),
                           QStringLiteral("ALTER SYSTEM SET PGA_AGGREGATE_TARGET = 1000")}));
    EXPECT_TRUE(MemoryCommitStatements(TMemoryScope::Whole, 0, TMemoryValues{}).statements.isEmpty());
}

TEST(DbInfoSql, MemoryCommitRefusesAnythingButWholeNumbers) {
    // "1G" is refused as well, since the unit has its own field and the number must consist of
    // digits only.
    for (const char* text : {"1.5", "-1", "", "1G", "1 SCOPE = MEMORY"}) {
        TMemoryValues v;
        // This valid change shows that a commit is all or nothing: one bad PGA value leaves the
        // statement list empty, so SGA_TARGET is not altered on its own.
        v.sga = {QStringLiteral("100"), QStringLiteral("MB"), true};
        v.pga = {QString::fromLatin1(text), QStringLiteral("MB"), true};
        const TMemoryCommit c = MemoryCommitStatements(TMemoryScope::SgaPga, 0, v);
        EXPECT_TRUE(c.statements.isEmpty()) << text;
        EXPECT_EQ(c.refusal, QStringLiteral("サイズには 0 以上の整数を指定して下さい。")) << text;
    }
    // The Whole scope writes to the SPFILE, so its message adds that a restart is needed.
    EXPECT_EQ(
        MemoryCommitMessage(TMemoryScope::Whole),
        QStringLiteral("設定値を変更しました。\r\n変更した内容はインスタンス再起動後に有効になります。"));
    EXPECT_EQ(MemoryCommitMessage(TMemoryScope::Single), QStringLiteral("設定値を変更しました。"));
}

TEST(DbInfoSql, AdviceTextsAndMarks) {
    // The count is above the 32-bit range and, unlike CountText, has no thousands separators,
    // though it is padded to 12 characters too.
    EXPECT_EQ(AdviceCountText(3000000000LL), QStringLiteral("  3000000000"));
    EXPECT_EQ(AdviceFactorText(1), QStringLiteral("    1.0000"));
    // The row for the current size is recognised by its formatted text, so IsFactorOne depends on
    // the four decimals that AdviceFactorText writes.
    EXPECT_TRUE(IsFactorOne(QStringLiteral("    1.0000")));
    EXPECT_FALSE(IsFactorOne(QStringLiteral("    0.9999")));
    EXPECT_FALSE(IsFactorOne(QString()));
    EXPECT_EQ(WholeMegabytes(1610612736), 1536);
    // One byte short of 1536 MB gives 1535: the division truncates and does not round.
    EXPECT_EQ(WholeMegabytes(1610612735), 1535);
    EXPECT_EQ(CacheHitRateText(0, 0), QStringLiteral("0.00 %"));
    // The arguments run opposite to HitRate: total first, then misses, so (4 - 1) / 4 gives 75. A
    // zero total gives 0.00 here too.
    EXPECT_EQ(CacheHitRateText(4000000000LL, 1000000000LL), QStringLiteral("75.00 %"));
}

TEST(DbInfoSql, HintTreePutsChildrenUnderTheLastHeading) {
    // The three lists run in parallel: name, child flag, value. A false flag opens a new heading
    // and each true one is added under the latest heading. The first entry is flagged as a child
    // with no heading before it, so it is kept at the top level instead of being lost, which makes
    // three roots from five entries.
    const auto tree =
        HintTree({QStringLiteral("orphan"), QStringLiteral("V$SGA値"), QStringLiteral("Fixed Size"),
                  QStringLiteral("V$SGASTAT値"), QStringLiteral("free memory")},
                 {true, false, true, false, true},
                 {QStringLiteral("1"), QString(), QStringLiteral("2"), QString(), QStringLiteral("3")});
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].name, QStringLiteral("orphan"));
    EXPECT_TRUE(tree[0].children.empty());
    ASSERT_EQ(tree[1].children.size(), 1u);
    EXPECT_EQ(tree[1].children[0].value, QStringLiteral("2"));
    ASSERT_EQ(tree[2].children.size(), 1u);
    EXPECT_EQ(tree[2].children[0].name, QStringLiteral("free memory"));
}
