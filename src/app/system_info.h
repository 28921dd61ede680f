#pragma once
// Facts about files, the running system and the network, for the support
// information, the Oracle client discovery, the tips check and the save dialogs.
// None of these raises for an ordinary failure: each gives a default instead.
// The system facts are those of the Linux system the program runs on.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// --- Files ------------------------------------------------------------------------

namespace qzo::app {

// The extensions that save dialogs leave alone (lower case, with the point).
const QStringList& KnownFileExtensions();
// True when the lower-cased extension of the file-name part is a known one.
bool HasKnownFileExt(const QString& fileName);

// Value of a version-information key (0 "Comments" .. 11 "SpecialBuild") of a
// file's version resource. Shared objects and programs here carry no such
// resource, so this gives defaultValue.
QString GetFileVersionValue(const QString& fileName, int key, const QString& defaultValue);
QString FileVersionKeyName(int key);

// "32ビット" or "64ビット" by the ELF class of a shared object or program (or the
// machine of a PE image), else "Unknown".
QString GetFileBitness(const QString& fileName);
QString GetModuleBitness(const QString& fileName);

// --- System -----------------------------------------------------------------------

// The distribution's name and version ("Debian GNU/Linux 12 (bookworm)");
// defaultValue when it cannot be read.
QString GetWindowsVersionText(const QString& defaultValue);
// 0 "64ビット"/"32ビット" by the system's architecture; 1 build (kernel patch
// level); 2 major and 3 minor kernel version; 4 GetWindowsVersionText("Unknown");
// 5 "Linux"; 6 service pack "0.0", 7 and 8 "0" (there are none); 9
// major.minor.build; other kinds "".
QString GetOSText(int kind, const QString& defaultValue);

// User account control has no counterpart here: the state is 0 ("未実装").
int GetUACState();
QString UACStateText(int state);
QString IsUACEnabled();
// Whether a process (by id) runs with the effective user id 0.
bool IsProcessElevated(qint64 pid);

// Built-in local group ids (544 Administrators, 545 Users, 546 Guests, 547 Power
// Users, 548 Account Operators, 549 System Operators, 550 Print Operators, 551
// Backup Operators, 552 Replicator) and their counterparts here: administrators
// are root and the members of sudo, wheel or admin; users are every account but
// nobody; guests are nobody; print operators the members of lpadmin; backup
// operators the members of backup. The others have none.
bool IsUserInLocalGroup(int rid);
// The text of the first group the current user belongs to, in the order 544, 547,
// 545, 546, 548 .. 552; defaultValue when none.
QString GetUserGroupText(const QString& defaultValue);

// Total physical memory in MiB; 0 on failure.
double GetMemoryStatus();
// The id of the process that owns a window: this process for any window of ours.
qint64 GetWindowProcessId(const QWidget* window);

// --- Network ----------------------------------------------------------------------
// Both ask the network module, which the first call loads; they throw
// platform::Exception, in words for the user, when it cannot be loaded.

// Whether the system reports a connection to the internet (or, without that
// information, whether a network interface other than loopback is up).
bool IsInternetConnected();

struct TUrlInfo {
    QDateTime LastModified;  // local time; invalid when unknown
    qint64 ContentLength = 0;
};

// The Last-Modified time and Content-Length of an address (asked with HEAD, at
// most timeoutMs long); both empty when either header is missing or the address
// cannot be reached.
TUrlInfo GetURLLastModified(const QString& url, int timeoutMs = 10000);

// --- Records of the storage frames ------------------------------------------------

struct GTIMPTInf {
    bool bUsed = false;
    QString sComp, sPri, sDis, sDup, sSQL;
};

struct GTIMPTObjInf {
    bool bChanged = false;
    GTIMPTInf tIMPTInf;
};

struct GTEXPTLocationInf {
    QString sDir, sLocation;
};

struct GTEXPTInf {
    bool bUsed = false;
    QString sDefDir;
    bool bUnlimited = false;
    QString sLimit, sDriverType, sDriverTypeSave;
    bool bUsedCLOB = false;
    QString sParam;
    QList<GTEXPTLocationInf> wLocationInf;
    QString sPJCol;
};

struct GTEXPTObjInf {
    bool bChanged = false;
    bool bCreate = false;
    GTEXPTInf tEXPTInf;
};

// A new heap copy of a record, owned by the caller.
std::unique_ptr<GTIMPTObjInf> NewImpObjInf(const GTIMPTObjInf& record);
std::unique_ptr<GTEXPTObjInf> NewExpObjInf(const GTEXPTObjInf& record);

}  // namespace qzo::app
