#pragma once
// The statements and dictionary queries of the user and role editors, as pure
// functions of plain values, so tests compare them exactly.
//
// A password is always written in double quotes, exactly as typed; the window
// refuses one holding a double quote before anything is built. What the
// preview and the log show is the statement log's masked form of these texts.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qzo::editors {

// What the password boxes hold for an existing user or role: the server never
// gives a password back, so ten blanks stand for "unchanged".
QString PasswordPlaceholder();

// --- queries
QString UserQuery(int dbVer);
QString QuotaQuery();
extern const char* const kAllRolesQuery;
extern const char* const kGrantedRolesQuery;  // GRANTED_ROLE, ADMIN_OPTION, DEFAULT_ROLE
extern const char* const kAllSysPrivsQuery;
extern const char* const kGrantedSysPrivsQuery;
extern const char* const kPasswordFileQuery;
extern const char* const kOSPrefixQuery;         // read once per window
extern const char* const kCompileOSPrefixQuery;  // read at each compile
extern const char* const kRoleQuery;
// The package a role is identified with (IDENTIFIED USING): SCHEMA, PACKAGE
// of the role :NAME, no row for any other role.
extern const char* const kApplicationRoleQuery;
// The object privileges held by :NAME: owner, object, whole privilege name,
// grantable, object type.
QString ObjectPrivilegesQuery(int dbVer);
enum TObjectPrivilegeCol { opcOwner, opcTable, opcPrivilege, opcGrantable, opcType, opcCount };

// --- privilege lists
// One line of the role or system-privilege list.
struct TPrivilegeMark {
    QString name;
    bool granted = false;   // left box
    bool admin = false;     // right box: WITH ADMIN OPTION
    bool wasAdmin = false;  // held WITH ADMIN OPTION at the last load
    bool changed = false;   // the line differs from the last load
};

struct TObjectPrivilege {
    QString text;  // what follows GRANT and REVOKE: "SELECT ON HR.EMP"
    bool grantable = false;
};

// The text of an object privilege line, the object written by its dictionary
// type: "READ ON DIRECTORY D", "INHERIT PRIVILEGES ON USER U", "USE ON EDITION
// E", "EXECUTE ON JAVA SOURCE HR.\"Hello\"".
QString ObjectPrivilegeText(const QString& owner, const QString& objectName, const QString& privilege,
                            const QString& type);

// GRANT statements of the ticked lines, each followed by "/". System privilege
// names are written as listed, role names quoted.
QStringList PrivilegeGrantSource(const QList<TPrivilegeMark>& marks, const QString& grantee, bool quoteNames);
// The changed lines: REVOKE for a cleared line; a granted line whose ADMIN
// OPTION is taken away is revoked first and granted again.
QStringList PrivilegeAlterSource(const QList<TPrivilegeMark>& marks, const QString& grantee, bool quoteNames);
// A line of the list as the server holds it after a run that failed midway.
struct TPrivilegeHeld {
    int index = 0;  // in the marks
    bool granted = false;
    bool admin = false;
};
// The lines whose PrivilegeAlterSource statements ran (texts as it writes them,
// the statements the server took), each as those statements, in their order,
// left it on the server. *taken receives the statements so taken in, each
// entry of ran taken once.
QList<TPrivilegeHeld> PrivilegesAfterRun(const QList<TPrivilegeMark>& marks, const QString& grantee,
                                         bool quoteNames, const QStringList& ran, QStringList* taken);
QStringList ObjectGrantSource(const QList<TObjectPrivilege>& privileges, const QString& grantee);
QString ObjectRevokeStatement(const QString& privilegeText, const QString& grantee, bool cascadeConstraints,
                              bool force);

// --- users
enum class TAuthentication { None, Password, External, Global };

struct TQuota {
    QString tablespace;
    QString quota;  // as typed: "", "UNLIMITED", "100" (KB), "10M"
    bool changed = false;
};

// A role the user holds once the compile's grants and revokes have run, and
// whether it is to be a default role (enabled at logon).
struct TDefaultRole {
    QString name;
    bool isDefault = true;  // what the user set
    // What the server holds for it after the grants without a DEFAULT ROLE
    // statement; none when that cannot be known (a role granted, or granted
    // again, to a user whose default roles are not all of its roles).
    std::optional<bool> serverDefault;
};
// ALTER USER ... DEFAULT ROLE, one line and "/", when what the user set differs
// from what the server holds (or may hold); nothing otherwise. Every role
// default: ALL; none: NONE; more default than not: ALL EXCEPT the others, so
// that roles granted later are default as under ALL; else the default roles.
QStringList DefaultRoleSource(const QString& user, const QList<TDefaultRole>& roles);

struct TUserValues {
    QString name;
    TAuthentication auth = TAuthentication::Password;
    bool schemaOnly = false;
    QString password;
    QString externalName;
    QString defaultTablespace;
    QString temporaryTablespace;
    QString profile;
    bool lock = false;
    bool expire = false;
    bool quotasEditable = false;  // quotas are written into CREATE
    QList<TQuota> quotas;
    QList<TPrivilegeMark> roles;
    QList<TPrivilegeMark> systemPrivileges;
    QList<TObjectPrivilege> objectPrivileges;
    // The ticked roles in list order. CREATE takes a new user's own setting
    // (every role default) as what the server holds.
    QList<TDefaultRole> defaultRoles;
};

struct TUserChanges {
    bool authentication = false;
    bool defaultTablespace = false;
    bool temporaryTablespace = false;
    bool profile = false;
    bool lock = false;
    bool expire = false;
    bool roles = false;
    bool systemPrivileges = false;
};

QString PasswordClause(const QString& password);
QString UserAuthClause(const TUserValues& v);
// A quota cell is UNLIMITED, a whole number of KB, or a whole number with K, M,
// G or T, the number no larger than kQuotaMax. Blanks around it do not count.
inline constexpr qlonglong kQuotaMax = 2147483647;
bool IsValidQuota(const QString& quota);
QString QuotaClause(const QString& tablespace, const QString& quota);
QStringList UserCreateSource(const TUserValues& v);
QStringList UserAlterSource(const TUserValues& v, const TUserChanges& c);
QString UserDropStatement(const QString& name, bool cascade);

// --- roles
struct TRoleValues {
    QString name;
    TAuthentication auth = TAuthentication::None;
    QString password;
    // With auth None: the package the role is enabled through, already
    // qualified and quoted ("HR.SEC_PKG"); empty for a role not identified.
    QString usingPackage;
    QList<TPrivilegeMark> roles;
    QList<TPrivilegeMark> systemPrivileges;
    QList<TObjectPrivilege> objectPrivileges;
};

QString RoleAuthClause(const TRoleValues& v);
QStringList RoleCreateSource(const TRoleValues& v);
QStringList RoleAlterSource(const TRoleValues& v, bool authChanged, bool rolesChanged, bool sysChanged);
QString RoleDropStatement(const QString& name);

// --- the source page of an existing user or role
// The statements that turn the source as it was loaded into the edited one
// without dropping the grantee (objectWord "USER" or "ROLE"): statements are
// compared with blanks and the case of keywords not counting; a GRANT taken out
// is revoked, a changed CREATE becomes the ALTER with the same clauses (a user's
// ACCOUNT LOCK taken out unlocks it), new statements run as typed, in their
// order. Nothing when the edit has no CREATE of the grantee or more than one:
// only a drop and a new create can do what it says.
std::optional<QStringList> GranteeSourceChanges(const QStringList& loaded, const QStringList& edited,
                                                const QString& objectWord, const QString& name);
// The source page's baseline once the server took the statements ran (texts
// as GranteeSourceChanges writes them) of a run that failed midway: a loaded
// GRANT whose REVOKE ran goes, an edited statement that ran comes, and the
// edited CREATE takes the place of the loaded one when its ALTER ran; so the
// next compile sends only what is still to do, and an edit undone since sends
// what undoes it. loaded as it was when nothing ran. *taken receives the
// statements so taken in, each entry of ran taken once.
QStringList GranteeSourceAfterRun(const QStringList& loaded, const QStringList& edited,
                                  const QString& objectWord, const QString& name, const QStringList& ran,
                                  QStringList* taken);

// A source line or statement whose IDENTIFIED BY clause carries no password:
// nothing after it (when emptyCounts) or the placeholder, a double-quoted text
// of blanks, in a statement also on the line after it.
bool LacksPassword(const QString& line, bool emptyCounts);

}  // namespace qzo::editors
