#pragma once
// Short names for what the client discovery found out about the installed Oracle
// client (ClientInfo(), one set per process). The discovery fills it before the
// first logon; until then the values are empty and the version is 0.

#include <QString>
#include <QtGlobal>

namespace qzo::connection {

// The Oracle home in use.
extern QString& OracleHomeDir;
// The client library that is loaded.
extern QString& OCIDLL;
// The client library's version a.b.c.d.e as a*100000000 + b*1000000 + c*10000 +
// d*100 + e; from release 22 on it no longer fits 32 bits.
extern qint64& OCIVersion;
// The tnsnames.ora in use.
extern QString& TNSNamesFile;

}  // namespace qzo::connection

namespace qzo::connection {

// Client releases the connection window tells apart.
inline constexpr qint64 kClient90 = 900000000;       // 9.0: string values bound wide from here on
inline constexpr qint64 kClient92Below = 901999999;  // above it (9.2 on) the character set is passed

}  // namespace qzo::connection
