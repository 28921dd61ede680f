#include "app/catalog.h"
#include "app/services.h"
#include "app/startup.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "support/dialog_responder.h"
#include "support/environment.h"
#include "support/settings_sandbox.h"

#include <QApplication>
#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace qzo::app;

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

// A bus is started on connecting only where the bus library would find none:
// no address, no socket of this user in the runtime folder, and an X display.
TEST(SessionBus, StartsOnConnectOnlyWhereNoBusIsFound) {
    QTemporaryDir withSocket, withFile, empty;
    ASSERT_TRUE(withSocket.isValid() && withFile.isValid() && empty.isValid());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray socketPath = withSocket.filePath(QStringLiteral("bus")).toLocal8Bit();
    ASSERT_LT(size_t(socketPath.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    QFile file(withFile.filePath(QStringLiteral("bus")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray socketDir = withSocket.path().toLocal8Bit(), fileDir = withFile.path().toLocal8Bit(),
                     emptyDir = empty.path().toLocal8Bit();

    struct Case {
        const char* address;
        const char* runtimeDir;
        const char* display;
        bool starts;
    };
    const Case cases[] = {
        {"unix:path=/run/user/1000/bus", nullptr, ":0", false},
        {"", nullptr, ":0", false},  // a set address is used as it is, even an empty one
        {"autolaunch:", nullptr, ":0", true},
        {"unix:path=/nowhere;autolaunch:", emptyDir.constData(), ":0", true},
        {nullptr, socketDir.constData(), ":0", false},
        {nullptr, fileDir.constData(), ":0", true},  // not a socket
        {nullptr, emptyDir.constData(), ":0", true},
        {nullptr, nullptr, ":0", true},
        {nullptr, "", ":0", true},
        {nullptr, emptyDir.constData(), nullptr, false},  // no display to start a bus for
        {nullptr, nullptr, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SessionBusStartsOnConnect(c.address, c.runtimeDir, c.display), c.starts)
            << (c.address ? c.address : "(unset)") << " | " << (c.runtimeDir ? c.runtimeDir : "(unset)")
            << " | " << (c.display ? c.display : "(unset)");
    close(fd);
}

// A relative XDG folder is not taken as the user's: the variable goes, and the
// paths fall back to the home folder's defaults instead of the working folder.
TEST(StartUp, RelativeXdgFoldersAreIgnored) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray absolute = home.filePath(QStringLiteral("own")).toLocal8Bit();
    qzo::test::EnvironmentVariable ownHome("HOME", home.path().toLocal8Bit());
    struct Case {
        const char* name;
        QByteArray value;
        bool kept;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME", "config", false},   {"XDG_DATA_HOME", "./share", false},
        {"XDG_STATE_HOME", "~/state", false},   {"XDG_CACHE_HOME", "../cache", false},
        {"XDG_RUNTIME_DIR", "run/user", false}, {"XDG_CONFIG_HOME", absolute, true},
        {"XDG_DATA_HOME", absolute, true},      {"XDG_RUNTIME_DIR", absolute, true},
    };
    for (const Case& c : cases) {
        qzo::test::EnvironmentVariable variable(c.name, c.value);
        const QStringList ignored = IgnoreRelativeXdgFolders();
        EXPECT_EQ(qEnvironmentVariableIsSet(c.name), c.kept) << c.name << "=" << c.value.constData();
        EXPECT_EQ(ignored.contains(QString::fromLatin1(c.name)), !c.kept) << c.name;
    }
    {
        qzo::test::EnvironmentVariable config("XDG_CONFIG_HOME", "config");
        qzo::test::EnvironmentVariable data("XDG_DATA_HOME", "share");
        IgnoreRelativeXdgFolders();
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  home.filePath(QStringLiteral(".config")));
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                  home.filePath(QStringLiteral(".local/share")));
    }
}

TEST(StartUp, DataFolderEndsWithASeparatorAndExists) {
    const QString doc = G_sDocDir, data = G_sDataDir, app = G_sAppDir;
    // Run in a home of its own, where the start-up must not create the documents folder.
    QTemporaryDir home;
    {
        qzo::test::EnvironmentVariable ownHome("HOME", home.path().toLocal8Bit());
        UtilityStartUp();
    }
    EXPECT_TRUE(G_sDataDir.endsWith(QLatin1Char('/')));
    EXPECT_EQ(QDir(G_sDataDir).absolutePath(), QDir(qEnvironmentVariable("QZO_DATA_DIR")).absolutePath());
    EXPECT_TRUE(QDir(G_sDataDir).exists());
    EXPECT_TRUE(G_sAppDir.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(G_sDocDir.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(G_sDocDir.startsWith(home.path())) << G_sDocDir.toStdString();
    EXPECT_FALSE(QDir(G_sDocDir).exists()) << "folders are made when something is written there";
    EXPECT_GT(G_OSVersion.Major, 5);
    UtilityShutDown();
    EXPECT_TRUE(G_sDataDir.isEmpty());
    G_sDocDir = doc;
    G_sDataDir = data;
    G_sAppDir = app;
}

TEST(StartUp, LogonFilesLeftByAKilledRunAreRemoved) {
    const QString doc = G_sDocDir, data = G_sDataDir, app = G_sAppDir;
    const QString folder = qzo::platform::privateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    // pid 2147483646 is not running: its run was killed before it removed its folder.
    const QString left = folder + QStringLiteral("2147483646-Ab12Cd");
    ASSERT_TRUE(QDir().mkpath(left));
    QFile par(left + QStringLiteral("/logon.par"));
    ASSERT_TRUE(par.open(QIODevice::WriteOnly));
    par.write("userid=scott/tiger@orcl\n");
    par.close();

    QTemporaryDir home;
    {
        qzo::test::EnvironmentVariable ownHome("HOME", home.path().toLocal8Bit());
        UtilityStartUp();
    }
    EXPECT_FALSE(QFileInfo::exists(left));
    UtilityShutDown();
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

// Replaces the AI entry's outside parts for one test.
class AIEntryTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = AIEntry(); }
    void TearDown() override { AIEntry() = m_saved; }

private:
    TAIEntry m_saved;
    qzo::app::CatalogSnapshot m_keepCatalog;
};

TEST_F(AIEntryTest, WithoutInternetTheUserIsToldAndTheResultIsEmpty) {
    bool opened = false;
    AIEntry().IsConnected = [] { return false; };
    qzo::app::catalog().Provide<qzo::app::SvcAIWindow>(
        [&](QWidget*, TqzApiType, const QString&, const QString&) {
            opened = true;
            return TAIResult{QStringLiteral("OK"), QStringLiteral("x")};
        });
    qzo::test::ScriptedResponder responder;
    responder.answer(qzo::platform::mb::IDOK);
    const TAIResult result = ShowAIWindow(atSyntaxCheck, QStringLiteral("SELECT 1 FROM DUAL"), QString());
    EXPECT_FALSE(opened);
    EXPECT_TRUE(result.MessageID.isEmpty() && result.Message.isEmpty());
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("インターネットに接続できないため、実行することができません。"));
    EXPECT_EQ(responder.messages()[0].icon(), unsigned(qzo::platform::mb::ICONERROR));
}

TEST_F(AIEntryTest, WithInternetTheWindowRunsForTheFocusedControlAndItsOutcomeIsReturned) {
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    QWidget* owner = nullptr;
    TqzApiType type = atSyntaxCheck;
    QString sql, prompt;
    AIEntry().IsConnected = [] { return true; };
    qzo::app::catalog().Provide<qzo::app::SvcAIWindow>(
        [&](QWidget* o, TqzApiType t, const QString& s, const QString& p) {
            owner = o;
            type = t;
            sql = s;
            prompt = p;
            return TAIResult{QStringLiteral("OK"), QStringLiteral("SELECT * FROM EMP")};
        });
    qzo::test::ScriptedResponder responder;  // any box fails the test
    const TAIResult result =
        ShowAIWindow(atSqlGenerateTableList, QStringLiteral("EMP"), QStringLiteral("社員一覧"));
    EXPECT_EQ(result.MessageID, QStringLiteral("OK"));
    EXPECT_EQ(result.Message, QStringLiteral("SELECT * FROM EMP"));
    EXPECT_EQ(type, atSqlGenerateTableList);
    EXPECT_EQ(sql, QStringLiteral("EMP"));
    EXPECT_EQ(prompt, QStringLiteral("社員一覧"));
    EXPECT_EQ(owner, QApplication::focusWidget());

    qzo::app::catalog().Withdraw<qzo::app::SvcAIWindow>();  // no AI window in this build
    const TAIResult none = ShowAIWindow(atSqlFormat, QStringLiteral("select 1 from dual"), QString());
    EXPECT_TRUE(none.MessageID.isEmpty() && none.Message.isEmpty());
}

}  // namespace
