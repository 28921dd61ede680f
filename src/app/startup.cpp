#include "app/startup.h"

#include "platform/folders.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/system_info.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#ifndef QZO_AI_SERVICE_URL
#define QZO_AI_SERVICE_URL "https://ai.zentrove.example/api/"
#endif
#ifndef QZO_AI_HASH_CONSTANT
#define QZO_AI_HASH_CONSTANT "QZO24AIREQ00"
#endif

namespace qzo::app {

QString G_sAppDir;
QString G_sDocDir;
QString G_sDataDir;
QString G_sRegOracleHome;
QStringList G_SQLLogIndex;
QStringList G_SQLLogFIndex;
TOSVersionInfo G_OSVersion;

namespace {

QString withSeparator(const QString& folder) {
    QString result = QDir::fromNativeSeparators(folder);
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

// The data folder: $QZO_DATA_DIR when set, else QZO24 in the user's data location.
// (Kept here until the platform's folder service takes it over.)
TOSVersionInfo readOSVersion() {
    TOSVersionInfo info;
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    info.Platform = QSysInfo::productType();
    if (os.type() == QOperatingSystemVersion::Windows) {
        info.Major = os.majorVersion();
        info.Minor = qMax(0, os.minorVersion());
        info.Build = qMax(0, os.microVersion());
    } else {
        // The program's version tests only tell old systems from current ones; every
        // system this build runs on takes the current paths.
        info.Major = 10;
    }
    return info;
}

}  // namespace

TStartFolders ResolveStartFolders(const QString& programDir, const QString& documentsDir,
                                  const QString& dataDir) {
    TStartFolders folders;
    folders.appDir = withSeparator(programDir);
    folders.docDir = documentsDir.isEmpty() ? folders.appDir : withSeparator(documentsDir);
    folders.dataDir = dataDir.isEmpty() ? folders.appDir : withSeparator(dataDir);
    return folders;
}

bool SessionBusStartsOnConnect(const char* busAddress, const char* runtimeDir, const char* display) {
    if (busAddress)
        return std::strstr(busAddress, "autolaunch:") != nullptr;
    if (runtimeDir && *runtimeDir) {
        const std::string socket = std::string(runtimeDir) + "/bus";
        struct stat st {};
        if (lstat(socket.c_str(), &st) == 0 && st.st_uid == getuid() && S_ISSOCK(st.st_mode))
            return false;
    }
    return display && *display;
}

QStringList IgnoreRelativeXdgFolders() {
    QStringList ignored;
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (qEnvironmentVariableIsSet(name) && !value.startsWith(QLatin1Char('/'))) {
            qunsetenv(name);
            ignored << QString::fromLatin1(name);
        }
    }
    return ignored;
}

void UtilityStartUp() {
    G_SQLLogIndex.clear();
    G_SQLLogFIndex.clear();
    G_ReservedWords.clear();
    qzRegistry();

    const TStartFolders folders = ResolveStartFolders(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), qzo::platform::dataFolder());
    G_sAppDir = folders.appDir;
    G_sDocDir = folders.docDir;
    G_sDataDir = folders.dataDir;
    // The documents folder is only the default place of the user's output: it is
    // made when something is written there, not at start. A folder that cannot be
    // made fails at its first use.
    QDir().mkpath(G_sDataDir);

    G_OSVersion = readOSVersion();

    // Logon files of tool runs that a killed program could not remove.
    qzo::platform::cleanPrivateTempFolder();
}

void UtilityShutDown() {
    G_SQLLogIndex.clear();
    G_SQLLogFIndex.clear();
    G_ReservedWords.clear();
    ReleaseQzRegistry();
    G_sAppDir.clear();
    G_sDocDir.clear();
    G_sDataDir.clear();
    ResetOptionRecords();
}

TAIServiceConfig& AIServiceConfig() {
    static TAIServiceConfig config{QStringLiteral(QZO_AI_SERVICE_URL), QStringLiteral(QZO_AI_HASH_CONSTANT)};
    return config;
}

QString GetAIServiceURL() {
    TqzRegistry& reg = qzRegistry();
    const qzo::platform::RegRoot savedRoot = reg.RootKey();
    const qzo::platform::Registry::Access savedAccess = reg.GetAccess();
    QString url = AIServiceConfig().DefaultURL;
    reg.CloseKey();
    try {
        reg.SetRootKey(qzo::platform::RegRoot::CurrentUser);
        reg.SetAccess(qzo::platform::Registry::Access::Read);
        if (reg.OpenKeyReadOnly(kQzRegKey))
            url = reg.GetString(QStringLiteral("QZApiURL"), url);
    } catch (...) {
        // the default stands
    }
    reg.CloseKey();
    reg.SetRootKey(savedRoot);
    reg.SetAccess(savedAccess);
    return url;
}

QString GetAIRequestHash(const QString& text) {
    const QByteArray digest = QCryptographicHash::hash((text + AIServiceConfig().HashConstant).toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(20));
}

TAIEntry& AIEntry() {
    static TAIEntry entry{[] { return IsInternetConnected(); }};
    return entry;
}

TAIResult ShowAIWindow(TqzApiType apiType, const QString& sql, const QString& prompt) {
    TAIEntry& entry = AIEntry();
    if (!(entry.IsConnected ? entry.IsConnected() : IsInternetConnected())) {
        ShowMessageBox(
            QCoreApplication::translate("qzo::app::Startup",
                                        "インターネットに接続できないため、実行することができません。"),
            qzo::platform::mb::ICONERROR);
        return {};
    }
    const qzo::app::Catalog& c = qzo::app::catalog();
    if (!c.Has<qzo::app::SvcAIWindow>())
        return {};
    return c.Get<qzo::app::SvcAIWindow>()(QApplication::focusWidget(), apiType, sql, prompt);
}

}  // namespace qzo::app
