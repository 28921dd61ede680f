#pragma once
// The saved connection list: connections the user keeps (user name, database,
// scrambled password, comment, connect mode, OS authentication, character set,
// access point and identification colour, and of this release the proxy client,
// the host, port and service form and the roles beyond SYSOPER) below DATABASE
// in the settings, in an order of the user's, with the values of the last
// successful logon beside them. The logon dialog shows it; these functions read
// and write the stored form.
//
// An entry keeps what an older release reads as it always did: Database holds
// the connect text itself (built from the form when there is one), and Mode a
// value of 0 to 2 (a newer role is written as Role beside Mode 0, so an older
// release logs on without it rather than with another role). The new values
// are of names an older release does not ask for.

#include "app/connection_mgr.h"
#include "app/qz_registry.h"
#include "connection/connect_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qzo::connection {

// The key of the list: one subkey DB000, DB001, ... per entry; "Sort" holds the
// subkey names in list order, each followed by CR LF.
QString DatabaseKey();

// One entry, as the logon dialog's list holds it (the password in plain text).
struct TSavedConnection {
    QString UserID;
    QString Database;
    QString Comment;
    QString Password;
    int Mode = 0;                      // the role code of LogonRoleNames (0 NORMAL, 1 SYSDBA, ...)
    QString OS = QStringLiteral("0");  // "-1" OS authentication, "0" not
    QString CharSet = QStringLiteral("UTF-8");
    int AccessPoint = 0;  // 0 normal, 1 managed cloud
    QString Key;          // DB000 ...
    app::TColor Foreground = 0;
    app::TColor Background = qzo::colors::clBtnFace;
    // The marks: 本番, and 読み取り専用 on top of it (never without 本番). An
    // entry saved by an older release has neither.
    bool Production = false;
    bool ReadOnly = false;
    QString ProxyClient;   // the user a proxy logon of UserID opens the session for
    bool UseForm = false;  // Database was built from Form
    TConnectForm Form;

    // The twenty sub-items of a list item: database, comment, password, mode, OS,
    // character set, access point, key, foreground, background, production,
    // read-only, proxy client, form used, host, port, service, SID, TCPS, wallet.
    QStringList SubItems() const;
    static TSavedConnection FromItem(const QString& caption, const QStringList& subItems);
    bool operator==(const TSavedConnection&) const = default;
};

// An entry matches a typed connection when the user name is equal exactly, the
// database equal ignoring the case of ASCII letters, and the proxy client equal
// exactly (none on both sides for an ordinary logon).
bool MatchesConnection(const QString& entryUser, const QString& entryDatabase, const QString& user,
                       const QString& database, const QString& entryProxyClient = QString(),
                       const QString& proxyClient = QString());

// The stored form of a role: Mode as an older release reads it, and Role beside
// it (empty for the roles an older release knows).
int StoredMode(int role);
QString StoredRole(int role);
// The role of the stored Mode and Role.
int RoleOfStored(int mode, const QString& role);

// The order list reconciled with the subkeys that exist: walking the order from
// its end, a name that names no key is dropped and a found one taken from the
// key names (so a name listed twice keeps its later place); the keys left over
// follow in their enumeration order.
QStringList ReconcileOrder(QStringList order, QStringList keyNames);

// "DB" and the lowest number from 0 in at least three digits not among taken
// (compared without regard to case).
QString FreeKeyName(const QStringList& taken);

// The colour of a connection's captions for its identification colour.
app::TColor ForegroundOf(app::TColor background);

// Every entry in list order (the order reconciled with the keys), passwords
// unscrambled; a password that does not unscramble reads as empty.
QList<TSavedConnection> ReadSavedConnections();

// The last successful logon's values; nullopt when the list's key is missing.
struct TLastUsed {
    QString UserID;
    QString Database;
    bool OS = false;
    QString CharSet = QStringLiteral("UTF-8");
    int AccessPoint = 0;
};
std::optional<TLastUsed> ReadLastUsed();

// Writes the order (and, when given, the last-used values).
void WriteListState(const QStringList& order, const TLastUsed* lastUsed);

// Writes an entry's values below its key (created when missing). UserID and
// Database only with withIdentity. scrambledPassword is the stored form of the
// password (ScramblePassword of the plain text).
void WriteEntryValues(const QString& key, const TSavedConnection& entry, const QString& scrambledPassword,
                      bool withIdentity);

// A new entry under the first free key; returns the key's name. extraTaken are
// names to avoid besides the existing keys. The key is chosen and written under
// the settings file's lock, so two running instances never take the same one.
QString CreateEntry(const TSavedConnection& entry, const QString& scrambledPassword,
                    const QStringList& extraTaken = {});

// Runs a change of the list (several entries made or written) as one locked
// read-merge-write of the settings file: what other instances saved meanwhile is
// seen inside it, and the whole change reaches the file in one write. False
// when the settings could not be written.
bool UpdateSavedConnections(const std::function<void()>& change);

// The same for a change the user asked for: a write that failed is said in an
// error box naming the settings file and the reason (the change stays in the
// settings this run holds, for their next write), and false comes back, so that
// nobody reports a save that did not reach the disk.
bool UpdateSavedConnectionsOrReport(const std::function<void()>& change);

// Whether an entry's key still holds the connection (by the matching rule): an
// instance running beside this one may have deleted it since the list was read,
// and given its name to another connection.
bool EntryHoldsConnection(const QString& key, const QString& user, const QString& database,
                          const QString& proxyClient);

// Deletes an entry's key with everything below it.
void DeleteEntry(const QString& key);

// The subkey names of the list's key (empty when missing).
QStringList EntryKeyNames();

}  // namespace qzo::connection
