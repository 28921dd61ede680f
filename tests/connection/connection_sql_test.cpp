// The rules of the connection window that need no window.

#include "app/server_release.h"
#include "connection/connection_sql.h"

#include <gtest/gtest.h>

using namespace qzo::connection;

TEST(ConnectionSql, ServerVersionText) {
    struct Case {
        const char* text;
        int dbVer, dbVerEx;
    } cases[] = {
        {"12.1.0.2.0", 120100, 12010002},
        {"19.3.0.0.0", 190300, 19030000},
        {"8.1.7.4.1", 80107, 8010704},
        {"23.4.0.24.05", 230400, 23040024},
        {"12.1.0.2", kUnreadDBVer, kUnreadDBVerEx},  // the fourth has no "." after it
        {"12.1..2.0", kUnreadDBVer, kUnreadDBVerEx},
        {"12.1.0.x.0", kUnreadDBVer, kUnreadDBVerEx},
        {"-1.1.0.2.0", kUnreadDBVer, kUnreadDBVerEx},
        {"99999.1.0.2.0", kUnreadDBVer, kUnreadDBVerEx},  // beyond the 32-bit scale
        {"", kUnreadDBVer, kUnreadDBVerEx},
    };
    for (const Case& c : cases) {
        const TServerVersion v = ParseServerVersion(QString::fromLatin1(c.text));
        EXPECT_EQ(v.DBVer, c.dbVer) << c.text;
        EXPECT_EQ(v.DBVerEx, c.dbVerEx) << c.text;
    }
    int major = 0;
    EXPECT_TRUE(VersionMajor("18.0.0.0.0", &major));
    EXPECT_EQ(major, 18);
    EXPECT_FALSE(VersionMajor("18", &major));
    EXPECT_FALSE(VersionMajor(" 18.0", &major));
}

TEST(ConnectionSql, VerStrComparesSixDigitsWithDBVerAndMoreWithDBVerEx) {
    struct Case {
        int version, dbVer, dbVerEx;
        const char* expected;
    } cases[] = {
        {120100, 120100, 12010001, "new"},
        {120200, 120100, 12010002, "old"},
        {90000, 120100, 12010002, "new"},
        {12010002, 120100, 12010002, "new"},
        {12010002, 120200, 12010001, "old"},  // seven or more digits: DBVerEx alone decides
        {190000, kUnreadDBVer, kUnreadDBVerEx, "new"},
        {999999, 120100, 99999999, "old"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerStr(c.version, c.dbVer, c.dbVerEx, "new", "old"), QString::fromLatin1(c.expected))
            << c.version;
}

TEST(ConnectionSql, SessionDateFormat) {
    EXPECT_EQ(NlsDateFormatSQL(1, "yyyy/MM/dd", "hh24:mi:ss"),
              "ALTER SESSION SET NLS_DATE_FORMAT = 'yyyy/MM/dd hh24:mi:ss'");
    EXPECT_EQ(NlsDateFormatSQL(2, "yyyy/MM/dd", "hh24:mi:ss"),
              "ALTER SESSION SET NLS_DATE_FORMAT = 'yyyy/MM/dd'");
    EXPECT_EQ(NlsDateFormatSQL(2, "dd' 'MM", ""), "ALTER SESSION SET NLS_DATE_FORMAT = 'dd'' ''MM'");
    EXPECT_EQ(NlsDateFormatSQL(0, "yyyy/MM/dd", "hh24:mi:ss"), QString());
    EXPECT_EQ(NlsDateFormatSQL(3, "yyyy/MM/dd", "hh24:mi:ss"), QString());
}

TEST(ConnectionSql, CharacterLobMapping) {
    EXPECT_TRUE(MapsCharLobToWide(qzo::app::release::kOracle8_1_7, "JA16SJIS"));
    EXPECT_FALSE(MapsCharLobToWide(qzo::app::release::kOracle9_2, "JA16SJIS"));
    EXPECT_FALSE(MapsCharLobToWide(109999, "AL32UTF8"));
    EXPECT_TRUE(MapsCharLobToWide(qzo::app::release::kOracle11, "AL32UTF8"));
    EXPECT_TRUE(MapsCharLobToWide(qzo::app::release::kOracle19, ""));
    EXPECT_FALSE(MapsCharLobToWide(qzo::app::release::kOracle19, "UTF8"));
    EXPECT_TRUE(MapsCharLobToWide(qzo::app::release::kOracle19, "utf8"));  // exactly "UTF8" only
}

TEST(ConnectionSql, DataTypeNamesByVersionAndKind) {
    const QStringList base = {"CHAR",     "VARCHAR2", "NUMBER", "DATE",     "FLOAT",
                              "MLSLABEL", "RAW",      "NCHAR",  "NVARCHAR2"};
    EXPECT_EQ(FixedDataTypeNames(qzo::app::release::kOracle19, 59), base);  // a cluster on 19c
    EXPECT_EQ(FixedDataTypeNames(qzo::app::release::kOracle7_3, 59), base.mid(0, 7));
    const QStringList table92 = base + QStringList{"LONG",
                                                   "LONG RAW",
                                                   "CLOB",
                                                   "NCLOB",
                                                   "BLOB",
                                                   "BFILE",
                                                   "ROWID",
                                                   "TIMESTAMP(6)",
                                                   "TIMESTAMP(6) WITH TIME ZONE",
                                                   "TIMESTAMP(6) WITH LOCAL TIME ZONE",
                                                   "INTERVAL YEAR(2) TO MONTH",
                                                   "INTERVAL DAY(2) TO SECOND(6)"};
    EXPECT_EQ(FixedDataTypeNames(qzo::app::release::kOracle9_2, 45), table92);
    const QStringList table21 = FixedDataTypeNames(qzo::app::release::kOracle21, 45);
    EXPECT_EQ(table21.mid(9, 4), QStringList({"LONG", "LONG RAW", "VIRTUAL", "JSON"}));
    EXPECT_EQ(table21.last(), "BINARY_DOUBLE");
    const QStringList type19 = FixedDataTypeNames(qzo::app::release::kOracle19, 55);
    EXPECT_FALSE(type19.contains("LONG"));
    EXPECT_TRUE(type19.contains("BINARY_FLOAT"));
    EXPECT_TRUE(ListsUserTypes(qzo::app::release::kOracle8, 55));
    EXPECT_FALSE(ListsUserTypes(73000, 45));
    EXPECT_FALSE(ListsUserTypes(qzo::app::release::kOracle19, 59));
}

TEST(ConnectionSql, ScriptSplitting) {
    EXPECT_EQ(SplitScript({"SELECT 1 FROM DUAL", "/", " / "}), QStringList{"SELECT 1 FROM DUAL\r\n"});
    EXPECT_EQ(SplitScript({"A", "B"}), QStringList{"A\r\nB\r\n"});
    EXPECT_EQ(SplitScript({}), QStringList());
    EXPECT_EQ(SplitScript({"", "\t", "/", "  "}), QStringList());
    EXPECT_EQ(SplitScript({"/x", "/"}), QStringList{"/x\r\n"});
    EXPECT_EQ(SplitScript({"\x01/\x1f", "A"}), QStringList{"A\r\n"});  // control characters around "/"
    EXPECT_EQ(SplitScript({QString::fromUtf8("　/"), "A"}), QStringList{QString::fromUtf8("　/\r\nA\r\n")});
}

TEST(ConnectionSql, NarrowBindsLoseWhatTheCodePageCannotHold) {
    EXPECT_EQ(BindStringValue(QString::fromUtf8("日本語한"), 900000000),
              qzo::db::Value(QString::fromUtf8("日本語한")));
    EXPECT_EQ(BindStringValue(QString::fromUtf8("日本語"), 899999999),
              qzo::db::Value(QString::fromUtf8("日本語")));
    EXPECT_NE(BindStringValue(QString::fromUtf8("한"), 899999999), qzo::db::Value(QString::fromUtf8("한")));
}

TEST(ConnectionSql, Captions) {
    EXPECT_EQ(ObjectWindowCaption("scott", "ORCL"), QString::fromUtf8("オブジェクトリスト - scott @ ORCL"));
    EXPECT_EQ(ObjectTaskCaption("ABCDEFGHIJ", "ORCLX"), "ABCDEFGHIJ@ORCLX");
    EXPECT_EQ(ObjectTaskCaption("ABCDEFGHIJK", "ORCLX"), QString::fromUtf8("ABCDEFGHIJK@OR…"));
}
