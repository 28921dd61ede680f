#include "db/errors.h"
#include "db/sql_text.h"

#include <gtest/gtest.h>

using namespace qzo::db;

struct MarkerCase {
    const char* sql;
    QStringList names;
};

TEST(ParamMarkers, SkipLiteralsQuotesAndComments) {
    const MarkerCase cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B = :B", {"A", "B"}},
        {"SELECT ':x', 'it''s :y', :z FROM DUAL", {"Z"}},
        {"SELECT q'[ :a ]' , Q'{ ]' :b }', q'! :c !', nq'< :d >', :e FROM DUAL", {"E"}},
        {"SELECT q'( it's :a )' || :b FROM DUAL", {"B"}},
        {"SELECT \"A:B\", :c FROM \"T:1\"", {"C"}},
        {"SELECT 1 -- :a\n, /* :b \n :c */ :d FROM DUAL", {"D"}},
        {"SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL", {}},
        {"BEGIN x := :p1; :p1 := :P2; END;", {"P1", "P2"}},
        {"SELECT :名前 FROM DUAL", {"名前"}},
        {"SELECT :CODE１２, :c、:d FROM DUAL", {"CODE１２", "C", "D"}},
        {"SELECT :\"Mixed Name\" FROM DUAL", {"Mixed Name"}},
        {"SELECT 'unterminated :a", {}},
    };
    for (const MarkerCase& c : cases)
        EXPECT_EQ(paramNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST(ParamMarkers, PositionsCoverColonAndName) {
    QString sql = QStringLiteral("UPDATE T SET A = :new WHERE B = :old");
    auto m = scanParamMarkers(sql);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(sql.mid(m[0].pos, m[0].len), QStringLiteral(":new"));
    EXPECT_EQ(sql.mid(m[1].pos, m[1].len), QStringLiteral(":old"));
}

TEST(ParamMarkers, OverLongNameIsRefused) {
    QString sql = QStringLiteral("SELECT :") + QString(256, QLatin1Char('A')) + QStringLiteral(" FROM DUAL");
    EXPECT_THROW(paramNames(sql), EDatabaseError);
}

TEST(CommandKind, FirstWordDecides) {
    const std::pair<const char*, CommandKind> cases[] = {
        {"  select 1 from dual", CommandKind::Select},
        {"/* c */ WITH x AS (SELECT 1 FROM DUAL) SELECT * FROM x", CommandKind::Select},
        {"(SELECT 1 FROM DUAL)", CommandKind::Select},
        {"SELECT * FROM T FOR UPDATE NOWAIT", CommandKind::SelectForLock},
        {"SELECT 'FOR UPDATE' FROM T", CommandKind::Select},
        {"insert into t values (1)", CommandKind::Insert},
        {"MERGE INTO t USING s ON (1=1)", CommandKind::Merge},
        {"-- x\nDELETE FROM T", CommandKind::Delete},
        {"CREATE TABLE T (A NUMBER)", CommandKind::Create},
        {"ROLLBACK", CommandKind::Rollback},
        {"ROLLBACK WORK TO SV1", CommandKind::Other},
        {"DECLARE x NUMBER; BEGIN NULL; END;", CommandKind::ExecuteBlock},
        {"TRUNCATE TABLE T", CommandKind::Other},
        {"", CommandKind::Unknown},
    };
    for (const auto& [sql, kind] : cases)
        EXPECT_EQ(commandKind(QString::fromUtf8(sql)), kind) << sql;
}

TEST(QuoteIdentifier, PlainOnlyForUpperCaseNonReservedNames) {
    EXPECT_EQ(quoteIdentifier(QStringLiteral("EMP_NO")), QStringLiteral("EMP_NO"));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("emp")), QStringLiteral("\"emp\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("MY COL")), QStringLiteral("\"MY COL\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("DATE")), QStringLiteral("\"DATE\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("1X")), QStringLiteral("\"1X\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("A\"B")), QStringLiteral("\"A\"\"B\""));
    EXPECT_EQ(quoteIdentifier(QStringLiteral("名前")), QStringLiteral("\"名前\""));
}
