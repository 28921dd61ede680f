// Loading the client library and logging on through the client driver.
#include "db/fake_oci/oci_test_fixture.h"

#include "db/oci/oci_codec.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qzo::db;
using namespace qzo::test;
using qzo::db::oci::OciDriver;

namespace {

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QString connectError(OciDriver& d) {
    ConnectParams p;
    p.userName = QStringLiteral("SCOTT");
    p.password = QStringLiteral("tiger");
    try {
        d.connect(p);
    } catch (const EDatabaseError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

TEST(OciLibraryTest, LibrariesThatCannotServeAreRefusedWithTheReason) {
    QTemporaryDir dir;
    const QByteArray elf32 = QByteArray("\x7f"
                                        "ELF\x01\x01\x01",
                                        7) +
                             QByteArray(57, '\0');
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {QStringLiteral("/nonexistent/libclntsh.so"), QStringLiteral("を読み込めませんでした")},
        {QStringLiteral(QZO_FAKE_OCI_NOBREAK_LIBRARY),
         QStringLiteral("にエントリポイント OCIBreak がありません")},
        {writeFile(dir, "libtext.so", "not a library\n"),
         QStringLiteral("は 64 ビットの共有ライブラリではありません。"
                        "この 64 ビットのプログラムには 64 ビットの Oracle クライアントが必要です")},
        {writeFile(dir, "lib32.so", elf32),
         QStringLiteral("は 32 ビットのライブラリです。この 64 ビットのプログラムには "
                        "64 ビットの Oracle クライアントが必要です")},
    };
    for (const auto& c : cases) {
        OciDriver d;
        d.setClientLibrary(c.path);
        const QString message = connectError(d);
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.path)) << message.toStdString();
        EXPECT_EQ(d.ClientLibraryVersion(), QString());
    }
}

TEST(OciLibraryTest, TheSearchsReasonIsTheLogonErrorAndTheProgramGoesOn) {
    OciDriver d;
    const QString why = QStringLiteral("No Oracle client was found: ORACLE_HOME is not set.");
    d.setClientLibraryError(why);
    EXPECT_EQ(connectError(d), why);
    // A library set later replaces the reason.
    d.setClientLibrary(QStringLiteral(QZO_FAKE_OCI_LIBRARY));
    EXPECT_EQ(d.ClientLibraryVersion(), QStringLiteral("19.3.0.0.0"));
}

TEST(OciCodecTest, NumbersTravelExactlyInBothDirections) {
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"0", QByteArray("\x80", 1)},          {"1", QByteArray("\xc1\x02", 2)},
        {"100", QByteArray("\xc2\x02", 2)},    {"123.45", QByteArray("\xc2\x02\x18\x2e", 4)},
        {"0.5", QByteArray("\xc0\x33", 2)},    {"0.05", QByteArray("\xc0\x06", 2)},
        {"-1", QByteArray("\x3e\x64\x66", 3)}, {"-123.45", QByteArray("\x3d\x64\x4e\x38\x66", 5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(oci::numberFromText(QString::fromLatin1(c.text)).toHex(), c.bytes.toHex()) << c.text;
        EXPECT_EQ(oci::numberToText(c.bytes), QString::fromLatin1(c.text)) << c.text;
    }
    for (const char* text : {"12345678901234567890123456789012345678", "-0.000000000000000000000000000001",
                             "99999999999999999999.99999999999999999999", "1000000", "-0.0001", "7.000001"}) {
        EXPECT_EQ(oci::numberToText(oci::numberFromText(QString::fromLatin1(text))),
                  QString::fromLatin1(text))
            << text;
    }
    // The ends of the range: their decimal text is far longer than their digits.
    const QString tiny = QStringLiteral("0.") + QString(129, u'0') + QStringLiteral("1");
    const QString huge = QStringLiteral("-") + QString(40, u'9') + QString(86, u'0');
    const QString tinyWide = QStringLiteral("-0.") + QString(128, u'0') + QString(40, u'7');
    for (const QString& text : {tiny, huge, tinyWide}) {
        const QByteArray bytes = oci::numberFromText(text);
        EXPECT_EQ(oci::numberToText(bytes), text);
        char16_t out[oci::kNumberTextMax];
        EXPECT_EQ(oci::numberToText(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    int(bytes.size()), out),
                  text.size());
    }
    EXPECT_EQ(oci::numberToText(oci::numberFromText(u"1e-130")), tiny);
    EXPECT_THROW(oci::numberFromText(u"1e-131"), EDatabaseError);
    EXPECT_THROW(oci::numberFromText(u"1e126"), EDatabaseError);
    EXPECT_EQ(oci::numberToText(oci::numberFromText(u"1.5e3")), QStringLiteral("1500"));
    EXPECT_EQ(oci::numberToText(oci::numberFromText(u"+007.50")), QStringLiteral("7.5"));
    EXPECT_THROW(oci::numberFromText(u"12a"), EDatabaseError);
    EXPECT_THROW(oci::numberFromText(u""), EDatabaseError);
    EXPECT_THROW(oci::numberFromText(u"1234567890123456789012345678901234567890123"), EDatabaseError);
}

TEST_F(OciTest, LogsOnAndOffAndReportsTheClientVersion) {
    auto c = logon();
    EXPECT_TRUE(c->Connected());
    EXPECT_FALSE(driver->ClientLibraryVersion().isEmpty());
    if (!real()) {
        ASSERT_EQ(server.sessions().size(), 1u);
        EXPECT_EQ(server.sessions()[0].params.userName, QStringLiteral("SCOTT"));
        EXPECT_EQ(server.sessions()[0].params.database, QStringLiteral("ORCL"));
    }
    c->Close();
    EXPECT_FALSE(c->Connected());
    if (!real()) {
        EXPECT_FALSE(server.sessions()[0].connected);
    }
}

TEST_F(OciTest, EachPrivilegeAndOsAuthenticationReachTheServer) {
    if (real())
        GTEST_SKIP() << "privileged logons need accounts the test database may not have";
    for (AuthMode mode : {AuthMode::Normal, AuthMode::SysDba, AuthMode::SysOper, AuthMode::SysAsm,
                          AuthMode::SysBackup, AuthMode::SysDg, AuthMode::SysKm, AuthMode::SysRac}) {
        auto c = connection();
        c->Params().SetAuthMode(mode);
        c->Open();
        EXPECT_EQ(server.sessions().back().params.authMode, mode) << authModeName(mode).toStdString();
    }
    auto c = connection();
    c->Params().SetOSAuthent(true);
    c->Params().SetUserName(QString());
    c->Open();
    EXPECT_TRUE(server.sessions().back().params.osAuthent);
    EXPECT_EQ(backend->lastPassword(), std::string());
    // The logon dialog hands OS authentication on as an empty user name and password.
    auto os = connection();
    os->Params().SetUserName(QString());
    os->Params().SetPassword(QString());
    os->Open();
    EXPECT_TRUE(server.sessions().back().params.osAuthent);
}

// What the client parses is the text the logon was given, byte for byte: an
// alias, Easy Connect, Easy Connect Plus with TLS and a wallet, a descriptor
// with a SID, all in the case they were typed in.
TEST_F(OciTest, TheDatabaseReachesTheServerAttachAsTyped) {
    if (real())
        GTEST_SKIP() << "the forms name servers the test database is not";
    const char* texts[] = {
        "orcl_High",
        "Db1.Example.com:1521/Sales.Example.com",
        "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)(HOST=db1)(PORT=1521))(CONNECT_DATA=(SID=OrclSid)))",
        "tcps://adb.eu-frankfurt-1.oraclecloud.com:1522/abc_high.adb.oraclecloud.com"
        "?wallet_location=/home/u/Wallet_ABC",
        "(DESCRIPTION=(ADDRESS=(PROTOCOL=TCPS)(HOST=adb.example.com)(PORT=1522))"
        "(CONNECT_DATA=(SERVICE_NAME=abc_high))(SECURITY=(MY_WALLET_DIRECTORY=\"/home/u/My Wallets\")))",
        "MixedCase-Host:1521/MixedCase_Service",
    };
    for (const char* text : texts) {
        auto c = connection();
        c->Params().SetDatabase(QString::fromUtf8(text));
        c->Open();
        EXPECT_EQ(server.sessions().back().params.database, QString::fromUtf8(text));
        c->Close();
    }
    // "<LOCAL>", which the logon offers for the local default database, is no
    // connect text: the client attaches to its default database on an empty one.
    for (const char* local : {"<LOCAL>", "<local>"}) {
        auto c = connection();
        c->Params().SetDatabase(QString::fromLatin1(local));
        c->Open();
        EXPECT_EQ(server.sessions().back().params.database, QString()) << local;
        EXPECT_EQ(c->Params().Database(), QString::fromLatin1(local));
        c->Close();
    }
}

// A proxy logon gives the session begin the client's own form "proxy[user]",
// authenticated with the proxy account's password; its warnings and errors
// never show that password.
TEST_F(OciTest, AProxyLogonReachesTheSessionBeginAsProxyAndUser) {
    if (real())
        GTEST_SKIP() << "needs a proxy grant in the test database";
    backend->setPassword(QStringLiteral("APPPROXY"), QStringLiteral("Prx#1"));
    auto c = connection();
    c->Params().SetValue(QStringLiteral("Proxy_User"), QStringLiteral("appproxy"));
    c->Params().SetUserName(QStringLiteral("Scott"));
    c->Params().SetPassword(QStringLiteral("Prx#1"));
    c->Open();
    EXPECT_EQ(server.sessions().back().params.userName, QStringLiteral("appproxy[Scott]"));
    EXPECT_EQ(backend->lastPassword(), std::string("Prx#1"));
    EXPECT_EQ(c->Params().Values(QStringLiteral("Proxy_User")), QStringLiteral("appproxy"));
    c->Close();

    auto wrong = connection();
    wrong->Params().SetProxyUser(QStringLiteral("appproxy"));
    wrong->Params().SetUserName(QStringLiteral("Scott"));
    wrong->Params().SetPassword(QStringLiteral("tiger"));  // the user's, not the proxy's
    EXPECT_THROW(wrong->Open(), EOracleError);
}

TEST_F(OciTest, AWrongPasswordIsRefusedWithoutShowingIt) {
    auto c = connection();
    const QString wrong = c->Params().Password() + QStringLiteral("Xq7#");
    c->Params().SetPassword(wrong);
    try {
        c->Open();
        FAIL() << "logon with a wrong password succeeded";
    } catch (const EOracleError& e) {
        EXPECT_EQ(e.ErrorCode(), ora::InvalidLogon);
        EXPECT_FALSE(e.message().contains(wrong));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(wrong));
    }
    EXPECT_FALSE(c->Connected());
}

TEST_F(OciTest, ARefusedLogonGivesTheServersErrorAndAMalformedConnectStringTheClients) {
    if (!real())
        server.onLogon(QStringLiteral("LOCKED"))
            .fails(28000, QStringLiteral("ORA-28000: The account is locked."));
    if (!real()) {
        auto locked = connection();
        locked->Params().SetUserName(QStringLiteral("LOCKED"));
        try {
            locked->Open();
            FAIL() << "locked account logged on";
        } catch (const EOracleError& e) {
            EXPECT_EQ(e.ErrorCode(), 28000);
        }
    }
    auto c = connection();
    c->Params().SetDatabase(QStringLiteral("(DESCRIPTION=(ADDRESS=(PROTOCOL=TCP)"));
    try {
        c->Open();
        FAIL() << "malformed connect string accepted";
    } catch (const EOracleError& e) {
        EXPECT_GT(e.ErrorCode(), 0);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("ORA-")));
    }
}

TEST(OciCodecTest, DatesTravelAsTheirSevenBytes) {
    for (QDate day :
         {QDate(1, 1, 1), QDate(-4712, 1, 1), QDate(-1, 12, 31), QDate(1582, 10, 4), QDate(1582, 10, 15),
          QDate(1900, 2, 28), QDate(2000, 2, 29), QDate(2024, 12, 31), QDate(9999, 12, 31)}) {
        const OraDateTime dt = OraDateTime::fromParts(day, QTime(23, 59, 58));
        std::uint8_t bytes[7];
        oci::dateToBytes(dt, bytes);
        EXPECT_EQ(oci::dateFromBytes(bytes), dt) << day.toString(Qt::ISODate).toStdString();
    }
    const std::uint8_t known[7] = {120, 124, 2, 29, 11, 12, 13};  // 2024-02-29 10:11:12
    EXPECT_EQ(oci::dateFromBytes(known), OraDateTime::fromParts(QDate(2024, 2, 29), QTime(10, 11, 12)));
}

TEST(OciLogonParamsTest, ThePrivilegesBeyondSysOperTravelByName) {
    const struct {
        const char* param;
        AuthMode mode;
        const char* name;
    } cases[] = {{"SysASM", AuthMode::SysAsm, "SYSASM"},
                 {"SysBackup", AuthMode::SysBackup, "SYSBACKUP"},
                 {"SysDG", AuthMode::SysDg, "SYSDG"},
                 {"SysKM", AuthMode::SysKm, "SYSKM"},
                 {"SysRAC", AuthMode::SysRac, "SYSRAC"}};
    for (const auto& c : cases) {
        ConnectionParams p;
        p.SetValue(QStringLiteral("AuthMode"), QString::fromLatin1(c.param));
        EXPECT_EQ(p.GetAuthMode(), c.mode) << c.param;
        EXPECT_EQ(p.Values(QStringLiteral("AuthMode")), QString::fromLatin1(c.param));
        EXPECT_EQ(authModeName(c.mode), QString::fromLatin1(c.name));
    }
}
