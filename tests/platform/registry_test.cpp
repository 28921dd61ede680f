#include "platform/registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::platform;

namespace {
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegistryStore::instance().setLocation(dir.path()); }
    void TearDown() override { RegistryStore::instance().setBeforeCommitHookForTest({}); }
    void reloadFromDisk() {
        RegistryStore::instance().flush();
        RegistryStore::instance().setLocation(dir.path() + QStringLiteral("/other"));
        RegistryStore::instance().setLocation(dir.path());
    }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(RegistryTest, EveryValueKindSurvivesARoundTripThroughTheFile) {
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Brakmoor\\QZO24"), true));
        reg.WriteBool(QStringLiteral("Flag"), true);
        reg.WriteInteger(QStringLiteral("Count"), -42);
        reg.WriteString(QStringLiteral("Name"), QStringLiteral("日本語 ｶﾀｶﾅ"));
        reg.WriteFloat(QStringLiteral("Ratio"), 0.1);
        reg.WriteDateTime(QStringLiteral("When"), 46000.75);
        reg.WriteCurrency(QStringLiteral("Money"), 12.3456);
        reg.WriteBinaryData(QStringLiteral("Raw"), QByteArray("\x00\x01\xff", 3));
        reg.CloseKey();
    }
    reloadFromDisk();
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\software\\BRAKMOOR\\qzo24"), false));
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("flag")));
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("COUNT")), -42);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Name")), QStringLiteral("日本語 ｶﾀｶﾅ"));
    EXPECT_DOUBLE_EQ(reg.ReadFloat(QStringLiteral("Ratio")), 0.1);
    EXPECT_DOUBLE_EQ(reg.ReadDateTime(QStringLiteral("When")), 46000.75);
    EXPECT_DOUBLE_EQ(reg.ReadCurrency(QStringLiteral("Money")), 12.3456);
    EXPECT_EQ(reg.ReadBinaryData(QStringLiteral("Raw")), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(reg.GetDataType(QStringLiteral("Flag")), RegDataType::Integer);
    EXPECT_EQ(reg.GetDataType(QStringLiteral("When")), RegDataType::Binary);
    EXPECT_EQ(reg.GetDataSize(QStringLiteral("When")), 8);
}

TEST_F(RegistryTest, ReadsOfTheWrongKindRaiseAndMissingStringsAreEmpty) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteString(QStringLiteral("S"), QStringLiteral("1"));
    reg.WriteInteger(QStringLiteral("I"), 5);
    EXPECT_THROW(reg.ReadBool(QStringLiteral("S")), ERegistryException);
    EXPECT_THROW(reg.ReadInteger(QStringLiteral("Missing")), ERegistryException);
    EXPECT_THROW(reg.ReadDateTime(QStringLiteral("I")), ERegistryException);
    EXPECT_THROW(reg.ReadString(QStringLiteral("I")), ERegistryException);
    EXPECT_EQ(reg.ReadString(QStringLiteral("Missing")), QString());
}

TEST_F(RegistryTest, NamesAreCaseInsensitiveAndKeepTheirFirstSpelling) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteInteger(QStringLiteral("MaxRows"), 1);
    reg.WriteInteger(QStringLiteral("MAXROWS"), 2);
    EXPECT_EQ(reg.GetValueNames(), QStringList{QStringLiteral("MaxRows")});
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("maxrows")), 2);
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("MAXrows")));
}

TEST_F(RegistryTest, SubkeysSortByNameAndValuesKeepWriteOrder) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\List"), true));
    for (const char* k : {"2", "10", "b", "A", "1"})
        ASSERT_TRUE(reg.CreateKey(QString::fromLatin1(k)));
    reg.WriteString(QStringLiteral("z"), QStringLiteral("1"));
    reg.WriteString(QStringLiteral("a"), QStringLiteral("2"));
    reg.WriteString(QStringLiteral("m"), QStringLiteral("3"));
    EXPECT_EQ(reg.GetKeyNames(), (QStringList{"1", "10", "2", "A", "b"}));
    EXPECT_EQ(reg.GetValueNames(), (QStringList{"z", "a", "m"}));
}

TEST_F(RegistryTest, RelativeAndAbsoluteOpensAndRecursiveDelete) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Q"), true));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("GUI\\MAIN"), true));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Q\\GUI\\MAIN"));
    reg.WriteInteger(QStringLiteral("Left"), 3);
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("\\Software\\Nope"), false));
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("Software\\Q\\GUI\\MAIN"));  // a failed open keeps the key
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Q\\GUI\\MAIN")));
    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("\\Software\\Q\\GUI")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Q\\GUI\\MAIN")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\Software\\Q")));
}

TEST_F(RegistryTest, ReadOnlyAccessRefusesWrites) {
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\R"), true));
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\R")));
    EXPECT_THROW(reg.WriteInteger(QStringLiteral("x"), 1), ERegistryException);
}

TEST_F(RegistryTest, OracleHomeOfTheMachineFallsBackToTheEnvironment) {
    qputenv("ORACLE_HOME", "/opt/oracle/client");
    Registry reg(RegRoot::LocalMachine);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\ORACLE")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("ORACLE_HOME")), QStringLiteral("/opt/oracle/client"));
    qunsetenv("ORACLE_HOME");
}

TEST_F(RegistryTest, ACrashBetweenWriteAndRenameLeavesTheOldFile) {
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
        reg.WriteString(QStringLiteral("v"), QStringLiteral("old"));
    }
    const QString file = RegistryStore::instance().filePath(RegRoot::CurrentUser);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RegistryStore::instance().setBeforeCommitHookForTest([] { _exit(3); });
            Registry reg;
            reg.OpenKey(QStringLiteral("\\K"), true);
            reg.WriteString(QStringLiteral("v"), QStringLiteral("new"));
            reg.CloseKey();
        },
        ::testing::ExitedWithCode(3), "");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(RegistryTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const QString file = dir.path() + QStringLiteral("/current-user.json");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ not json");
    f.close();
    RegistryStore::instance().setLocation(dir.path());
    Registry reg;
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software")));
    const QString notice = RegistryStore::instance().takeRecoveryNotice();
    EXPECT_TRUE(notice.contains(QStringLiteral(".corrupt-"))) << notice.toStdString();
    EXPECT_TRUE(RegistryStore::instance().takeRecoveryNotice().isEmpty());  // said once
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\K"), true));
    reg.WriteInteger(QStringLiteral("x"), 1);
    reg.CloseKey();
    EXPECT_TRUE(QFile::exists(file));
}

TEST(OleDateTime, ConvertsBothWays) {
    const QDateTime t(QDate(2026, 12, 17), QTime(18, 0));
    const double ole = toOleDateTime(t);
    EXPECT_DOUBLE_EQ(ole, 46373.75);
    EXPECT_EQ(fromOleDateTime(ole), t);
    EXPECT_EQ(fromOleDateTime(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}
