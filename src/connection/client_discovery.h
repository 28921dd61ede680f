#pragma once
// Finding the Oracle client this program works with: the Oracle home, the client
// library (libclntsh) and its version, and the tnsnames file whose net service
// names fill the logon dialog's database box. Also the two things the Oracle
// driver needs of this program: the error chosen when no usable client library
// loads (a bitness mismatch told apart from a missing client) and the split of
// the connection parameters into user, password, server and privilege.
//
// The search follows the order Oracle's own tools use on this system: the
// OracleHome option, ORACLE_HOME, the PATH and library-path entries that hold the
// client library (an Instant Client folder without bin/ too), the homes
// registered in the machine-wide settings, the homes of /etc/oratab, then the
// folders of the system loader's list (/etc/ld.so.conf and its includes). The
// environment, the oratab file and the library's version are injectable, so
// tests run the whole search on temporary folders.

#include "platform/application.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qzo::connection {

// The discovery results; one set per process (ClientInfo()), kept between calls.
struct TClientInfo {
    QString OracleHomeDir;                // the Oracle home folder, without a trailing slash
    QString OracleHomeKey;                // machine-wide settings key of the chosen home, or ""
    QString OCIDLL;                       // path of the client library, or the bare name
    qint64 OCIVersion = 0;                // VersionToNumber of the library's version
    QString TNSNamesFile;                 // path of the tnsnames file
    bool LocalDatabaseAvailable = false;  // the home's PO8 is "YES": offer "<LOCAL>"
    QStringList SearchedFolders;          // where the search looked for the library, in order
};

TClientInfo& ClientInfo();

// The bare name of the client library, for the system's library search.
inline constexpr const char* kClientLibraryName = "libclntsh.so";

// What the search reads of the outside world.
struct TClientEnvironment {
    // An environment variable's value ("" when unset).
    std::function<QString(const QString&)> getenv;
    QString optionOracleHome;  // TqzOption.OracleHome
    QString oratabPath = QStringLiteral("/etc/oratab");
    // The system loader's folder list, where an Instant Client installed as a
    // package is registered instead of in LD_LIBRARY_PATH.
    QString ldSoConfPath = QStringLiteral("/etc/ld.so.conf");
    // The system-wide tnsnames file, which the client reads when TNS_ADMIN names
    // no folder, before the one of the home's network/admin.
    QString systemTnsNamesPath = QStringLiteral("/etc/tnsnames.ora");
    // The version text of a client library file ("19.3.0.0.0", "" when the file
    // carries none), or nullopt when it is no readable library at all.
    std::function<std::optional<QString>(const QString&)> libraryVersion;
    // The bytes of a file, or nullopt with the reason (the system's text) when
    // it cannot be read; empty: the file system's.
    std::function<std::optional<QByteArray>(const QString& path, QString* reason)> readFile;

    // The process environment, the option's home and the library's own version.
    static TClientEnvironment system();
};

// The version of a client library file: nullopt unless it is a readable ELF
// shared object; otherwise the numbers after ".so." of its real file name (the
// name the links end at: libclntsh.so -> libclntsh.so.19.1 gives "19.1"), "" when
// it has none.
std::optional<QString> ReadLibraryVersion(const QString& path);

// "a.b.c.d.e" as a·100^4 + b·100^3 + c·100^2 + d·100 + e; parts that are missing
// or not numbers count 0. From release 22 on this passes 32 bits.
qint64 VersionToNumber(const QString& version);

// The client library in a folder: libclntsh.so, else the first libclntsh.so.*
// by name; "" when there is none.
QString ClientLibraryIn(const QString& folder);

void FindOracleHome(TClientInfo& info, const TClientEnvironment& env);
// A registered home below the machine-wide settings; true when the key opened.
// bestPosition is the PATH index of the best choice so far (-1: none yet).
bool CheckOracleHomeKey(TClientInfo& info, const QStringList& pathEntries, const QString& key,
                        int& bestPosition);
// The message for a client library that was not found: the folders searched,
// in order, and how to name one.
QString ClientNotFoundText(const QStringList& searched);
// Sets OCIVersion; shows the message and raises the silent abort when the
// library carries no version information at all (ClientNotFoundText when no
// library was found).
void ReadOCIVersion(TClientInfo& info, const TClientEnvironment& env);
// The tnsnames file, the first there of: the option's home's, TNS_ADMIN's, the
// registered home's named file or TNS_ADMIN folder, the system-wide file, then
// the Instant Client's or the home's network/admin (unchecked).
void FindTNSNamesFile(TClientInfo& info, const TClientEnvironment& env);
void InitOracleClientInfo(TClientInfo& info, const TClientEnvironment& env);

// PATH and the library path, split at ':' with blanks and a trailing '/' removed.
QStringList SearchPathEntries(const TClientEnvironment& env);

// The net service names of a tnsnames file, in file order, exactly as written.
// A line "IFILE = path" names another file whose names the client reads in its
// place: include scans it (the path as written), and without include the line
// gives no names.
struct TTnsScan {
    QStringList names;
    bool unbalanced = false;  // a ")" without "(": the names before it are kept
};
TTnsScan ScanTnsNames(const QByteArray& bytes,
                      const std::function<TTnsScan(const QString& path)>& include = {});

// "<LOCAL>" when the home offers it and the names of the tnsnames file. A
// missing file gives no names and no message; a file there that cannot be read
// (the tnsnames file or one it includes) warns once, naming the file and the
// reason, and keeps the names of the files that were read; an unbalanced ")"
// warns once and keeps the names read before it. A library without version
// information shows its message and raises the silent abort.
QStringList GetNetServiceNames(TClientInfo& info, const TClientEnvironment& env);

// --- The Oracle driver's client-library error -------------------------------------

inline constexpr int kBitnessErrorCode = 1334;
inline constexpr int kMissingClientErrorCode = 1309;

class EClientLibraryError : public platform::Exception {
public:
    EClientLibraryError(int code, const QString& message, QStringList args = {})
        : Exception(message), m_code(code), m_args(std::move(args)) {}
    int code() const { return m_code; }
    // The bitness error carries the two bitness texts (library, program).
    const QStringList& args() const { return m_args; }

private:
    int m_code;
    QStringList m_args;
};

// The error raised when the driver's search found no usable client: the bitness
// error when the libraries it was given or examined exist (so none was
// accepted), or when the library's and the program's bitness differ and both are
// known; otherwise the missing-client error.
// explicitLibrary: the library the driver was told to load ("" when none);
// lastHomeLibrary: the library of the last registered home it examined ("" when none).
EClientLibraryError ClientLibraryError(const QString& explicitLibrary, const QString& lastHomeLibrary,
                                       const QString& ociDll, const QString& programPath,
                                       const std::function<bool(const QString&)>& fileExists);

// --- The split of the connection parameters ---------------------------------------

enum class TOciAuthMode { Default, SysDBA, SysOper, SysASM, SysBackup, SysDG, SysKM };

struct TConnectParts {
    QString server;
    QString userName;
    QString password;
    QString role;
    TOciAuthMode mode = TOciAuthMode::Default;
    bool operator==(const TConnectParts&) const = default;
};

// Database may carry "user/password@server AS role"; non-empty User_Name,
// Password and AuthMode override those parts. "<LOCAL>" is the local default
// database (an empty server). With useLowerLogin the user name is sent in double
// quotes so the server keeps its letter case.
TConnectParts SplitConnectParams(const QString& database, const QString& userName, const QString& password,
                                 const QString& authMode, bool useLowerLogin);
TOciAuthMode AuthModeOfRole(const QString& role);

}  // namespace qzo::connection
