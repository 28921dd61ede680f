#pragma once
// The queries and statements of the user list, from plain values.

#include <QString>
#include <QStringList>

namespace qzo::admin {

// The users page: name, default and temporary tablespace, profile, creation
// and the account status (blank before 8.0, which has none).
QString UserListQuery(int dbVer);
// One row per profile, one column per resource limit.
QString ProfileListQuery();
QString RoleListQuery();

// DROP USER / PROFILE / ROLE of a page's object-type code (3, 67, 68); CASCADE
// only for users and profiles. Empty for any other code.
QString DropListObjectStatement(int code, const QString& name, bool cascade);

enum class TAccountAction { Expire, Lock, Unlock };
QString AccountStatement(const QString& user, TAccountAction action);

// The login user as the list spells it: the logon name without enclosing
// quotes, else its upper-case form, else a name equal but for case; the
// logon name itself when none is listed.
QString LoginUserAsListed(const QStringList& names, const QString& logonName);

}  // namespace qzo::admin
