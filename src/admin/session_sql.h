#pragma once
// The statements of the session monitor and of the actions on one session, from
// plain values, and the pure rules of its list (command names, row colours).

#include "app/color_scheme.h"

#include <QString>

#include <optional>

namespace qzo::admin {

// A session as the actions name it. Both parts are whole numbers, so they go
// into statements that take no bind variables (ALTER SYSTEM, anonymous blocks
// built by the caller) without any way to change what those statements do.
struct TSessionKey {
    qint64 sid = 0;
    qint64 serial = 0;
    bool operator==(const TSessionKey&) const = default;
};

// The key from a row's trimmed texts; nothing when either is not a whole number.
std::optional<TSessionKey> ParseSessionKey(const QString& sid, const QString& serial);

// The session list by the two filter buttons (at least one of them is down).
QString SessionListQuery(bool userSessions, bool backgroundSessions);
QString InstanceNameQuery();

// Servers 9 and 10 read statistics and cursors row by row with a look-up.
bool UsesRowLookups(int dbVer);
QString StatisticsQuery(int dbVer);
QString StatisticNameLookup();  // bind :STATISTIC#
enum TStatisticNameCol { sncClass, sncName, sncCount };
QString CursorQuery(int dbVer);
QString CursorTextLookup();  // bind :HASH_VALUE
// The objects in use; PUBLIC's and SYS's objects are left out unless shown.
QString AccessQuery(int dbVer, bool showPublic, bool showSys);
// Its columns: the object, its owner, its type and id; where the release looks
// rows up, the third column names the object again and the fourth is its type,
// and the id comes from AccessObjectLookup.
enum TAccessCol { acObject, acOwner, acType, acObjectId, acCount };
enum TAccessLookupCol { alcName = acType, alcType = acObjectId };
QString AccessObjectLookup();  // binds :OWNER, :NAME, :TYPE
QString TableLockQuery();      // bind :SID

// Ends a session: through RDSADMIN on a managed Amazon RDS connection, else
// ALTER SYSTEM KILL SESSION, IMMEDIATE where the server knows it.
QString KillStatement(const TSessionKey& key, bool managedRds, int dbVer);
QString CancelSqlStatement(const TSessionKey& key);
// Whether the server knows ALTER SYSTEM CANCEL SQL.
bool CanCancelSql(int dbVer);
QString TraceStatement(const TSessionKey& key, bool on);

// The name of a V$SESSION.COMMAND code: empty for 0, the digits for a code
// without a name.
QString CommandName(int code);

// The text colour of a session row's cell; nothing means the list's own colour.
// The own session is blue, an active one red in the status column (and in the
// session id, which takes the status cell's colour).
std::optional<qzo::app::TSchemeRole> SessionCellColour(bool ownSession, int column, const QString& status);

}  // namespace qzo::admin
