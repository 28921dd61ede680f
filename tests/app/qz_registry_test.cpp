#include "support/settings_sandbox.h"

#include <QtEndian>

using namespace qzo::app;

using qzo::platform::RegistryStore;

namespace {

class QzRegistryTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Test"), true));
    }
    TqzRegistry reg;
};

TEST_F(QzRegistryTest, MissingValuesGiveTheDefaultOfEveryKind) {
    EXPECT_TRUE(reg.GetBool(QStringLiteral("None"), true));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("None"), 42), 42);
    EXPECT_EQ(reg.GetString(QStringLiteral("None"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(reg.GetFloat(QStringLiteral("None"), 1.5), 1.5);
    EXPECT_EQ(reg.GetCurrency(QStringLiteral("None"), 2.25), 2.25);
    EXPECT_EQ(reg.GetDateTime(QStringLiteral("None"), 3.5), 3.5);
    EXPECT_EQ(reg.GetDate(QStringLiteral("None"), 4.0), 4.0);
    EXPECT_EQ(reg.GetTime(QStringLiteral("None"), 0.25), 0.25);
}

TEST_F(QzRegistryTest, ValuesOfAnotherKindGiveTheDefault) {
    reg.WriteString(QStringLiteral("BoolAsText"), QStringLiteral("1"));
    reg.WriteInteger(QStringLiteral("DateAsDword"), 45000);
    reg.WriteBinaryData(QStringLiteral("ShortBinary"), QByteArray(4, '\0'));
    reg.WriteInteger(QStringLiteral("TextAsDword"), 7);
    reg.WriteDateTime(QStringLiteral("IntAsDouble"), 7.0);

    EXPECT_FALSE(reg.GetBool(QStringLiteral("BoolAsText"), false));
    EXPECT_EQ(reg.GetDateTime(QStringLiteral("DateAsDword"), -1.0), -1.0);
    EXPECT_EQ(reg.GetFloat(QStringLiteral("ShortBinary"), -1.0), -1.0);
    EXPECT_EQ(reg.GetString(QStringLiteral("TextAsDword"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("IntAsDouble"), -1), -1);
}

TEST_F(QzRegistryTest, StoredValuesReadBackIncludingZeroAndNonOneTrue) {
    reg.WriteInteger(QStringLiteral("Zero"), 0);
    reg.WriteInteger(QStringLiteral("Negative"), -5);
    reg.WriteInteger(QStringLiteral("AllBits"), -1);  // a 32-bit Boolean true
    reg.WriteFloat(QStringLiteral("Float"), 0.125);
    reg.WriteDateTime(QStringLiteral("When"), 45292.5);
    reg.WriteCurrency(QStringLiteral("Money"), 12.3456);

    EXPECT_EQ(reg.GetInteger(QStringLiteral("Zero"), 99), 0);
    EXPECT_EQ(reg.GetInteger(QStringLiteral("Negative"), 99), -5);
    EXPECT_TRUE(reg.GetBool(QStringLiteral("AllBits"), false));
    EXPECT_FALSE(reg.GetBool(QStringLiteral("Zero"), true));
    EXPECT_EQ(reg.GetFloat(QStringLiteral("Float"), 0), 0.125);
    EXPECT_EQ(reg.GetDateTime(QStringLiteral("When"), 0), 45292.5);
    EXPECT_DOUBLE_EQ(reg.GetCurrency(QStringLiteral("Money"), 0), 12.3456);
}

TEST_F(QzRegistryTest, EmptyStringReadsAsTheDefault) {
    reg.WriteString(QStringLiteral("DateFormat"), QString());
    EXPECT_EQ(reg.GetString(QStringLiteral("DateFormat"), QStringLiteral("yyyy/MM/dd")),
              QStringLiteral("yyyy/MM/dd"));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("DateFormat")));
}

TEST_F(QzRegistryTest, ValueNamesIgnoreCase) {
    reg.WriteBool(QStringLiteral("TypeMViewlog"), true);
    reg.WriteBool(QStringLiteral("TypeMViewLog"), false);
    EXPECT_FALSE(reg.GetBool(QStringLiteral("TYPEMVIEWLOG"), true));
    EXPECT_EQ(reg.GetValueNames().size(), 1);
}

// A key or value deleted stays deleted at the next start: when the file was this
// store's own last write, and when another running instance wrote in between.
TEST_F(QzRegistryTest, DeletedKeysAndValuesStayDeletedAfterARestart) {
    for (const bool otherWrote : {false, true}) {
        reg.CloseKey();
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Test\\Gone"), true));
        reg.WriteString(QStringLiteral("v"), QStringLiteral("x"));
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Test"), false));
        reg.WriteString(QStringLiteral("Kept"), QStringLiteral("k"));
        reg.WriteString(QStringLiteral("Dropped"), QStringLiteral("d"));
        reg.CloseKey();
        restart();

        if (otherWrote) {
            RegistryStore other(RegistryStore::instance().location());
            qzo::platform::RegValue v;
            v.type = qzo::platform::RegDataType::String;
            v.text = QStringLiteral("o");
            ASSERT_TRUE(other.setValue(qzo::platform::RegRoot::CurrentUser, QStringLiteral("Software\\Other"),
                                       QStringLiteral("v"), v));
            ASSERT_TRUE(other.flush());
        }
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Test"), false));
        EXPECT_TRUE(reg.DeleteKey(QStringLiteral("Gone")));
        EXPECT_TRUE(reg.DeleteValue(QStringLiteral("Dropped")));
        reg.CloseKey();
        restart();

        EXPECT_FALSE(reg.KeyExists(QStringLiteral("\\Software\\Test\\Gone"))) << otherWrote;
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\Software\\Test"), false));
        EXPECT_FALSE(reg.ValueExists(QStringLiteral("Dropped"))) << otherWrote;
        EXPECT_EQ(reg.ReadString(QStringLiteral("Kept")), QStringLiteral("k"));
        EXPECT_EQ(reg.KeyExists(QStringLiteral("\\Software\\Other")), otherWrote);
    }
}

TEST_F(QzRegistryTest, SharedInstanceIsOneObjectOnTheCurrentUserWithFullAccess) {
    TqzRegistry& shared = qzRegistry();
    EXPECT_EQ(&shared, &qzRegistry());
    EXPECT_EQ(shared.RootKey(), qzo::platform::RegRoot::CurrentUser);
    EXPECT_EQ(shared.GetAccess(), qzo::platform::Registry::Access::All);
}

}  // namespace
