#pragma once
// The statements and rules of the connection window, apart from the window, so
// tests call them directly: the server-fact queries, the version reading, the
// session date format, the script splitting, the dictionary list texts, the
// data-type names of the column editors and the texts the window shows.

#include "app/db_form.h"
#include "db/value.h"

#include <QString>
#include <QStringList>

namespace qzo::connection {

// Server facts read once after connecting.
extern const QString kSqlInstanceName;
extern const QString kSqlVersion;
extern const QString kSqlVersionFull;
extern const QString kSqlDBARole;
extern const QString kSqlSessionId;
extern const QString kSqlDBType;
enum TDBTypeCol { dtcCdb, dtcPdbName, dtcCount };
extern const QString kSqlUserName;
extern const QString kSqlKeepAlive;

// DBVer and DBVerEx when the version text cannot be read.
inline constexpr int kUnreadDBVer = 999999;
inline constexpr int kUnreadDBVerEx = 99999999;

struct TServerVersion {
    int DBVer = 0;
    int DBVerEx = 0;
};

// The major number of a version text: the integer before its first ".". False
// when there is no "." or no number before it.
bool VersionMajor(const QString& text, int* major);
// DBVer and DBVerEx of a version text of dot-separated numbers (the server gives
// five, "12.1.0.2.0"): each of the first four must be a number followed by ".".
// Anything else gives kUnreadDBVer and kUnreadDBVerEx.
TServerVersion ParseServerVersion(const QString& text);

// The session date format statement for the option NLSDateFormat (1 date and
// time, 2 date alone); empty for any other value.
QString NlsDateFormatSQL(int nlsDateFormat, const QString& dateFormat, const QString& timeOracle);

// Whether character LOBs are read as wide text: below 9.0 and from 11.1 on,
// unless the client character set is exactly UTF8.
bool MapsCharLobToWide(int dbVer, const QString& charSet);

// The kind of database from the CDB column and the pluggable database's name.
app::TDBType DBTypeOf(const QString& cdb, const QString& pdbName);

// The caption of the connection window.
QString ObjectWindowCaption(const QString& userId, const QString& sid);
// The connection window's task tab: user "@" database, cut to 14 characters and
// "…" from 17 characters on.
QString ObjectTaskCaption(const QString& userId, const QString& sid);

// A script cut into statements at lines that hold only "/" (blanks and control
// characters around it allowed). Each statement is its lines, each followed by
// CR LF; blank statements are left out; the last needs no "/".
QStringList SplitScript(const QStringList& lines);

// A string value as it is bound: wide (as it stands) from client 9.0 on, else
// narrow, that is through the client's code page, which loses what it cannot hold.
qzo::db::Value BindStringValue(const QString& text, qint64 clientVersion);

// S1 when the server is at least the version, else S2. Up to six digits compare
// with DBVer, seven or more with DBVerEx.
QString VerStr(int version, int dbVer, int dbVerEx, const QString& s1, const QString& s2);

// The text of GetObject (schemaRequired false) and GetObjectSchemaRequired,
// with the binds :OWNER and :TYPENAME.
QString ObjectNamesSQL(const QString& objectType, bool schemaRequired, int dbVer, bool dbaMode);

// The fixed data-type names the column editor of an object type offers (the
// user types of ALL_TYPES follow them from 8.0 on for tables and types).
QStringList FixedDataTypeNames(int dbVer, int objType);
bool ListsUserTypes(int dbVer, int objType);
extern const QString kSqlUserTypes;
enum TUserTypeCol { utcOwner, utcName, utcCount };
// The condition appended to kSqlUserTypes for that many owners, bound as
// :OWNER1, :OWNER2, ...; empty for none.
QString UserTypesOwnerFilter(int owners);

// The question when a connection window closes with an open transaction.
QString OpenTransactionQuestion(const QString& userName, const QString& database);
// The notice after a managed-cloud connection was re-established.
extern const QString kRestoredNotice;  // the source text
QString RestoredNotice();              // as the interface's language has it

}  // namespace qzo::connection
