#pragma once
// Process-wide state of the utility library, made once before the main window and
// released after it: the shared registry object, the program's folders, the
// operating-system version, the SQL history index lists; and the address and
// request digest of the AI web service.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qzo::app {

// Folders, each ending in "/".
extern QString G_sAppDir;   // the folder of the running program
extern QString G_sDocDir;   // the user's documents folder (the program folder when there is none)
extern QString G_sDataDir;  // the data folder QZO24 (the program folder when there is none)

// The Oracle home found in the local-machine settings at start (set by the main window
// before the options are loaded; the trace tool's default path is built from it).
extern QString G_sRegOracleHome;

// The SQL history index list and the favourites index list (filled by the main window
// from the history index files, kept by the SQL window).
extern QStringList G_SQLLogIndex;
extern QStringList G_SQLLogFIndex;

struct TOSVersionInfo {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    QString Platform;
};
extern TOSVersionInfo G_OSVersion;

// Makes the shared registry object, fixes and creates the folders, reads the
// operating-system version and removes what killed runs left in the private
// temporary folder. Runs once before everything else.
void UtilityStartUp();

// Releases what the start-up made and the option records; writes nothing.
void UtilityShutDown();

// The folder rules, apart from the system queries: a folder the system does not
// report becomes the program folder; every folder gets a trailing "/".
struct TStartFolders {
    QString appDir;
    QString docDir;
    QString dataDir;
};
TStartFolders ResolveStartFolders(const QString& programDir, const QString& documentsDir,
                                  const QString& dataDir);

// The user's folders as the XDG variables name them (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_STATE_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR) must be
// absolute paths; a relative one is not a folder of the user's but one of
// whatever folder the program was started in. Such a value is unset, so that
// every reader (the settings, the data folder, the instance socket, Qt's own
// paths) takes the default instead. Runs first in main, before anything reads
// a folder. Returns the names of the variables it unset.
QStringList IgnoreRelativeXdgFolders();

// Whether a connection to the session bus would first start a bus of its own:
// the bus library's rule for where the session bus is. An address in
// DBUS_SESSION_BUS_ADDRESS is taken as it stands (it starts a bus only when it
// asks for one, "autolaunch:"); without one, the socket "bus" in
// XDG_RUNTIME_DIR when it is a socket of this user; without that, a bus is
// started for the X display, when there is one, by a process of its own (the
// bus library forks for it). The arguments are those variables' values, null
// when unset.
bool SessionBusStartsOnConnect(const char* busAddress, const char* runtimeDir, const char* display);

// The AI web service's operator values. They belong to the build's configuration
// (QZO_AI_SERVICE_URL and QZO_AI_HASH_CONSTANT at compile time); the defaults here
// are placeholders until the operator supplies them.
struct TAIServiceConfig {
    QString DefaultURL;    // HTTPS base address ending in "/"
    QString HashConstant;  // 12 capital letters and digits appended before hashing
};
TAIServiceConfig& AIServiceConfig();

// The base address of the AI web service: the current user's "QZApiURL" under the
// program's key (read-only access), else the configured default. The shared registry
// object keeps its root key and access and has no key open afterwards.
QString GetAIServiceURL();

// The first 20 lower-case hex digits of SHA-256 over the UTF-8 bytes of the text
// followed by the configured constant.
QString GetAIRequestHash(const QString& text);

// The AI operations and the outcome of one request (MessageID "OK" on success).
enum TqzApiType { atSyntaxCheck, atSqlFormat, atAnyPrompt, atSqlGenerateTableList, atSqlGenerate };
struct TAIResult {
    QString MessageID;
    QString Message;
};

// The internet test of the AI entry (replaceable in tests). The AI request window
// itself is the catalog's SvcAIWindow, which the SQL window subsystem provides.
struct TAIEntry {
    std::function<bool()> IsConnected;
};
TAIEntry& AIEntry();

// Runs one AI request through the AI window with the focused control as owner. Without
// an internet connection it says so (error box) and gives an empty result; without
// an AI window (none registered) the result is empty as well.
TAIResult ShowAIWindow(TqzApiType apiType, const QString& sql, const QString& prompt);

}  // namespace qzo::app
