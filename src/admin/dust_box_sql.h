#pragma once
// The statements of the recycle bin window, from plain values.

#include <QString>

namespace qzo::admin {

// The list query: every user's recycle bin with the DBA role, else the own one
// (whose owner column is empty and filled in by the window).
QString DustBoxQuery(bool dbaMode);
// Restores the dropped table of that recycle-bin name (so the version chosen
// comes back, not the newest one of its original name).
QString FlashbackStatement(const QString& owner, const QString& binName);
// Purges a table (code 45) or an index (46) by its recycle-bin name; empty for
// any other code.
QString PurgeStatement(int objectType, const QString& owner, const QString& binName);
// Empties every user's recycle bin when connected AS SYSDBA or SYSOPER, else the
// login user's own.
QString EmptyRecycleBinStatement(bool sysPrivileged);
// Whether the connection's AuthMode is SYSDBA or SYSOPER.
bool IsSysPrivileged(const QString& authMode);

}  // namespace qzo::admin
