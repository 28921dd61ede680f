#include "app/startup.h"
#include "settings_fixture.h"

#include <QDir>
#include <QRegularExpression>

using qzo::platform::Registry;
using qzo::platform::RegRoot;

namespace {

TEST(StartFolders, MissingFoldersFallBackToTheProgramFolder) {
    const TStartFolders f = ResolveStartFolders(QStringLiteral("/opt/qzo"), QString(), QString());
    EXPECT_EQ(f.appDir, QStringLiteral("/opt/qzo/"));
    EXPECT_EQ(f.docDir, QStringLiteral("/opt/qzo/"));
    EXPECT_EQ(f.dataDir, QStringLiteral("/opt/qzo/"));

    const TStartFolders g = ResolveStartFolders(
        QStringLiteral("/opt/qzo/"), QStringLiteral("/home/u/Documents"), QStringLiteral("/d/QZO24/"));
    EXPECT_EQ(g.appDir, QStringLiteral("/opt/qzo/"));
    EXPECT_EQ(g.docDir, QStringLiteral("/home/u/Documents/"));
    EXPECT_EQ(g.dataDir, QStringLiteral("/d/QZO24/"));
}

TEST(StartUp, DataFolderEndsWithASeparatorAndExists) {
    const QString doc = G_sDocDir, data = G_sDataDir, app = G_sAppDir;
    // The start-up creates the documents folder: keep it out of the real home.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    UtilityStartUp();
    qputenv("HOME", savedHome);
    EXPECT_TRUE(G_sDataDir.endsWith(QLatin1Char('/')));
    EXPECT_EQ(QDir(G_sDataDir).absolutePath(), QDir(qEnvironmentVariable("QZO_DATA_DIR")).absolutePath());
    EXPECT_TRUE(QDir(G_sDataDir).exists());
    EXPECT_TRUE(G_sAppDir.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(G_sDocDir.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QDir(G_sDocDir).exists());
    EXPECT_GT(G_OSVersion.Major, 5);
    UtilityShutDown();
    EXPECT_TRUE(G_sDataDir.isEmpty());
    G_sDocDir = doc;
    G_sDataDir = data;
    G_sAppDir = app;
}

class AIServiceTest : public SettingsTest {};

TEST_F(AIServiceTest, AddressComesFromTheUserKeyElseTheDefault) {
    EXPECT_EQ(GetAIServiceURL(), AIServiceConfig().DefaultURL);
    EXPECT_TRUE(AIServiceConfig().DefaultURL.startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(AIServiceConfig().DefaultURL.endsWith(QLatin1Char('/')));
    {
        TqzRegistry w;
        w.OpenKey(kQzRegKey, true);
        w.WriteString(QStringLiteral("QZApiURL"), QStringLiteral("https://ai.test/v2/"));
        w.CloseKey();
    }
    EXPECT_EQ(GetAIServiceURL(), QStringLiteral("https://ai.test/v2/"));
}

TEST_F(AIServiceTest, AddressLookupRestoresRootAndAccessAndLeavesNoKeyOpen) {
    {
        TqzRegistry w;
        w.OpenKey(kQzRegKey, true);
        w.WriteString(QStringLiteral("QZApiURL"), QStringLiteral("https://ai.test/"));
    }
    TqzRegistry& shared = qzRegistry();
    shared.SetRootKey(RegRoot::LocalMachine);
    shared.OpenKey(QStringLiteral("\\SOFTWARE\\ORACLE"), true);
    EXPECT_EQ(GetAIServiceURL(), QStringLiteral("https://ai.test/"));
    EXPECT_EQ(shared.RootKey(), RegRoot::LocalMachine);
    EXPECT_EQ(shared.GetAccess(), Registry::Access::All);
    EXPECT_FALSE(shared.HasOpenKey());
    shared.SetRootKey(RegRoot::CurrentUser);
}

TEST(AIRequestHash, FirstTwentyHexDigitsOfTextAndConstant) {
    const QString saved = AIServiceConfig().HashConstant;
    AIServiceConfig().HashConstant = QStringLiteral("ABCDEF123456");
    // sha256("SELECT * FROM DUAL" "ABCDEF123456") and sha256("日本語" "ABCDEF123456"), worked out apart.
    EXPECT_EQ(GetAIRequestHash(QStringLiteral("SELECT * FROM DUAL")), QStringLiteral("b6a9a3b8c00b1655be8c"));
    EXPECT_EQ(GetAIRequestHash(QStringLiteral("日本語")), QStringLiteral("26a611df70f3e46a7736"));
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{20}$"));
    EXPECT_TRUE(hex.match(GetAIRequestHash(QString())).hasMatch());
    AIServiceConfig().HashConstant = saved;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z0-9]{12}$")).match(saved).hasMatch());
}

} // namespace
