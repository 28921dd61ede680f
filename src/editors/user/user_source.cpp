#include "editors/user/user_source.h"

#include "app/ddl_services.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/ddl/grant_source.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kSlash = QStringLiteral("/");

QString PrivilegeName(const QString& name, bool quote) {
    return quote ? QuoteName(name) : name;
}

}  // namespace

QString PasswordPlaceholder() {
    return QString(10, QLatin1Char(' '));
}

QString UserQuery(int dbVer) {
    if (dbVer >= app::release::kOracle18)
        return QStringLiteral(
            "SELECT USER_ID, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, PASSWORD, EXTERNAL_NAME, "
            "ACCOUNT_STATUS, AUTHENTICATION_TYPE FROM DBA_USERS WHERE USERNAME = :NAME");
    return QStringLiteral("SELECT USER_ID, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, PASSWORD, ") +
           (dbVer >= app::release::kOracle8 ? QStringLiteral("EXTERNAL_NAME, ACCOUNT_STATUS ")
                                            : QStringLiteral("' ' EXTERNAL_NAME, ' ' ACCOUNT_STATUS ")) +
           QStringLiteral("FROM DBA_USERS WHERE USERNAME = :NAME");
}

QString QuotaQuery() {
    return QStringLiteral(
        "SELECT TS.NAME, DECODE(Q.MAXBLOCKS, -1, -1, Q.MAXBLOCKS * TS.BLOCKSIZE / 1024), Q.BLOCKS * "
        "TS.BLOCKSIZE / 1024 FROM SYS.TS$ TS, SYS.TSQ$ Q WHERE TS.ONLINE$ != 3 AND TS.TS# = Q.TS#(+) AND "
        ":USERID = Q.USER#(+) ORDER BY TS.NAME");
}

const char* const kAllRolesQuery = "SELECT ROLE FROM DBA_ROLES ORDER BY ROLE";
const char* const kGrantedRolesQuery =
    "SELECT GRANTED_ROLE, ADMIN_OPTION, DEFAULT_ROLE FROM DBA_ROLE_PRIVS WHERE GRANTEE = :NAME ORDER BY "
    "GRANTED_ROLE";
const char* const kAllSysPrivsQuery = "SELECT NAME FROM SYSTEM_PRIVILEGE_MAP ORDER BY NAME";
const char* const kGrantedSysPrivsQuery =
    "SELECT PRIVILEGE, ADMIN_OPTION FROM DBA_SYS_PRIVS WHERE GRANTEE = :NAME ORDER BY PRIVILEGE";
const char* const kPasswordFileQuery = "SELECT * FROM V$PWFILE_USERS WHERE USERNAME = :NAME";
const char* const kOSPrefixQuery = "SELECT VALUE FROM V$PARAMETER WHERE NAME = 'os_authent_prefix'";
const char* const kCompileOSPrefixQuery =
    "SELECT VALUE FROM V$SYSTEM_PARAMETER WHERE NAME = 'os_authent_prefix'";
const char* const kRoleQuery = "SELECT PASSWORD_REQUIRED from DBA_ROLES WHERE ROLE = :NAME";
const char* const kApplicationRoleQuery =
    "SELECT SCHEMA, PACKAGE FROM DBA_APPLICATION_ROLES WHERE ROLE = :NAME";

QString ObjectPrivilegesQuery(int dbVer) {
    // The whole privilege name: a padded or cut one ("INHERIT PR") cannot be
    // granted or revoked again.
    if (dbVer >= app::release::kOracle12_1)
        return QStringLiteral(
            "SELECT OWNER, TABLE_NAME, PRIVILEGE, GRANTABLE, TYPE FROM DBA_TAB_PRIVS WHERE GRANTEE = :NAME "
            "ORDER BY OWNER, TABLE_NAME, PRIVILEGE");
    return QStringLiteral(
        "SELECT OWNER, TABLE_NAME, PRIVILEGE, GRANTABLE, CASE WHEN PRIVILEGE IN ('READ', 'WRITE') THEN "
        "'DIRECTORY' ELSE '' END AS TYPE FROM DBA_TAB_PRIVS WHERE GRANTEE = :NAME ORDER BY OWNER, "
        "TABLE_NAME, PRIVILEGE");
}

QString ObjectPrivilegeText(const QString& owner, const QString& objectName, const QString& privilege,
                            const QString& type) {
    return privilege.trimmed() + QStringLiteral(" ON ") + OnObjectText(type, owner, objectName);
}

QStringList PrivilegeGrantSource(const QList<TPrivilegeMark>& marks, const QString& grantee,
                                 bool quoteNames) {
    QStringList lines;
    const QString to = QStringLiteral(" TO ") + GranteeName(grantee);
    for (const TPrivilegeMark& m : marks) {
        if (!m.granted)
            continue;
        lines << QStringLiteral("GRANT ") + PrivilegeName(m.name, quoteNames) + to +
                     (m.admin ? QStringLiteral(" WITH ADMIN OPTION") : QString())
              << kSlash;
    }
    return lines;
}

namespace {

// The statements of one changed line: REVOKE for a cleared line; a granted
// line whose ADMIN OPTION is taken away is revoked first and granted again.
QStringList LineStatements(const TPrivilegeMark& m, const QString& who, bool quoteNames) {
    if (!m.changed)
        return {};
    const QString name = PrivilegeName(m.name, quoteNames);
    const QString revoke = QStringLiteral("REVOKE ") + name + QStringLiteral(" FROM ") + who;
    if (!m.granted)
        return {revoke};
    const QString grant = QStringLiteral("GRANT ") + name + QStringLiteral(" TO ") + who +
                          (m.admin ? QStringLiteral(" WITH ADMIN OPTION") : QString());
    if (!m.admin && m.wasAdmin)
        return {revoke, grant};
    return {grant};
}

}  // namespace

QStringList PrivilegeAlterSource(const QList<TPrivilegeMark>& marks, const QString& grantee,
                                 bool quoteNames) {
    QStringList lines;
    const QString who = GranteeName(grantee);
    for (const TPrivilegeMark& m : marks)
        for (const QString& statement : LineStatements(m, who, quoteNames))
            lines << statement << kSlash;
    return lines;
}

QList<TPrivilegeHeld> PrivilegesAfterRun(const QList<TPrivilegeMark>& marks, const QString& grantee,
                                         bool quoteNames, const QStringList& ran, QStringList* taken) {
    QList<TPrivilegeHeld> held;
    QStringList left = ran;
    const QString who = GranteeName(grantee);
    for (int i = 0; i < marks.size(); ++i) {
        // A GRANT without the option leaves an option held.
        TPrivilegeHeld now{i, true, marks.at(i).wasAdmin};
        bool moved = false;
        for (const QString& statement : LineStatements(marks.at(i), who, quoteNames)) {
            if (!left.removeOne(statement))
                continue;
            *taken << statement;
            moved = true;
            if (statement.startsWith(QLatin1String("REVOKE ")))
                now.granted = now.admin = false;
            else
                now = {i, true, now.admin || statement.endsWith(QLatin1String(" WITH ADMIN OPTION"))};
        }
        if (moved)
            held << now;
    }
    return held;
}

QStringList ObjectGrantSource(const QList<TObjectPrivilege>& privileges, const QString& grantee) {
    QStringList lines;
    const QString to = QStringLiteral(" TO ") + GranteeName(grantee);
    for (const TObjectPrivilege& p : privileges)
        lines << QStringLiteral("GRANT ") + p.text + to +
                     (p.grantable ? QStringLiteral(" WITH GRANT OPTION") : QString())
              << kSlash;
    return lines;
}

QString ObjectRevokeStatement(const QString& privilegeText, const QString& grantee, bool cascadeConstraints,
                              bool force) {
    return QStringLiteral("REVOKE ") + privilegeText + QStringLiteral(" FROM ") + GranteeName(grantee) +
           (cascadeConstraints ? QStringLiteral(" CASCADE CONSTRAINTS") : QString()) +
           (force ? QStringLiteral(" FORCE") : QString());
}

QString PasswordClause(const QString& password) {
    // Quoted whatever it holds: a password keeps its case, and one starting
    // with a digit or holding a symbol still reads as one password.
    return QStringLiteral("IDENTIFIED BY \"") + password + QLatin1Char('"');
}

QString UserAuthClause(const TUserValues& v) {
    if (v.schemaOnly)
        return QStringLiteral(" NO AUTHENTICATION ");
    switch (v.auth) {
    case TAuthentication::External: return QStringLiteral("IDENTIFIED EXTERNALLY");
    case TAuthentication::Global: return QStringLiteral("IDENTIFIED GLOBALLY AS ") + QuoteStr(v.externalName);
    default: return PasswordClause(v.password);
    }
}

bool IsValidQuota(const QString& quota) {
    static const QRegularExpression re(QStringLiteral("^(UNLIMITED|([0-9]+)[KMGT]?)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(quota.trimmed());
    if (!m.hasMatch())
        return false;
    const QString number = m.captured(2);
    return number.isEmpty() || (number.size() <= 10 && number.toLongLong() <= kQuotaMax);
}

QString QuotaClause(const QString& tablespace, const QString& quota) {
    const QString q = quota.trimmed();
    bool number = false;
    const qint64 value = q.toLongLong(&number);
    // A plain number is a size in KB; a size with its unit, UNLIMITED and 0
    // stand as typed.
    const QString size = number && value >= 1 ? q + QLatin1Char('K') : q;
    return QStringLiteral("QUOTA ") + size + QStringLiteral(" ON ") + QuoteName(tablespace);
}

namespace {

void AppendTablespaceLines(QStringList& lines, const TUserValues& v, bool defaultTbs, bool temporaryTbs,
                           bool profile) {
    if (defaultTbs && !v.defaultTablespace.trimmed().isEmpty())
        lines << QStringLiteral("DEFAULT TABLESPACE ") + QuoteName(v.defaultTablespace);
    if (temporaryTbs && !v.temporaryTablespace.trimmed().isEmpty())
        lines << QStringLiteral("TEMPORARY TABLESPACE ") + QuoteName(v.temporaryTablespace);
    if (profile && !v.profile.trimmed().isEmpty())
        lines << QStringLiteral("PROFILE ") + QuoteName(v.profile);
}

}  // namespace

QStringList DefaultRoleSource(const QString& user, const QList<TDefaultRole>& roles) {
    const bool differs = std::any_of(roles.begin(), roles.end(), [](const TDefaultRole& r) {
        return !r.serverDefault || *r.serverDefault != r.isDefault;
    });
    if (roles.isEmpty() || !differs)
        return {};
    QStringList on;
    QStringList off;
    for (const TDefaultRole& r : roles)
        (r.isDefault ? on : off) << QuoteName(r.name);
    QString clause;
    if (off.isEmpty())
        clause = QStringLiteral("ALL");
    else if (on.isEmpty())
        clause = QStringLiteral("NONE");
    else if (on.size() > off.size())
        clause = QStringLiteral("ALL EXCEPT ") + off.join(QStringLiteral(", "));
    else
        clause = on.join(QStringLiteral(", "));
    return {QStringLiteral("ALTER USER ") + QuoteName(user) + QStringLiteral(" DEFAULT ROLE ") + clause,
            kSlash};
}

QStringList UserCreateSource(const TUserValues& v) {
    QStringList lines;
    lines << QStringLiteral("CREATE USER ") + QuoteName(v.name) << UserAuthClause(v);
    AppendTablespaceLines(lines, v, true, true, true);
    if (v.lock)
        lines << QStringLiteral("ACCOUNT LOCK");
    if (v.expire)
        lines << QStringLiteral("PASSWORD EXPIRE");
    if (v.quotasEditable)
        for (const TQuota& q : v.quotas)
            if (!q.quota.trimmed().isEmpty())
                lines << QuotaClause(q.tablespace, q.quota);
    lines << kSlash;
    lines << PrivilegeGrantSource(v.roles, v.name, true);
    // The server refuses DEFAULT ROLE in CREATE USER: it follows the grants.
    QList<TDefaultRole> fresh = v.defaultRoles;
    for (TDefaultRole& r : fresh)
        r.serverDefault = true;
    lines << DefaultRoleSource(v.name, fresh);
    lines << PrivilegeGrantSource(v.systemPrivileges, v.name, false);
    lines << ObjectGrantSource(v.objectPrivileges, v.name);
    return lines;
}

QStringList UserAlterSource(const TUserValues& v, const TUserChanges& c) {
    QStringList clauses;
    if (c.authentication)
        clauses << UserAuthClause(v);
    AppendTablespaceLines(clauses, v, c.defaultTablespace, c.temporaryTablespace, c.profile);
    if (c.lock)
        clauses << (v.lock ? QStringLiteral("ACCOUNT LOCK") : QStringLiteral("ACCOUNT UNLOCK"));
    if (c.expire && v.expire)
        clauses << QStringLiteral("PASSWORD EXPIRE");
    for (const TQuota& q : v.quotas)
        if (q.changed && !q.quota.trimmed().isEmpty())
            clauses << QuotaClause(q.tablespace, q.quota);
    QStringList lines;
    if (!clauses.isEmpty())
        lines << QStringLiteral("ALTER USER ") + QuoteName(v.name) << clauses << kSlash;
    if (c.roles)
        lines << PrivilegeAlterSource(v.roles, v.name, true);
    // After the grants: a default role must be granted first.
    lines << DefaultRoleSource(v.name, v.defaultRoles);
    if (c.systemPrivileges)
        lines << PrivilegeAlterSource(v.systemPrivileges, v.name, false);
    return lines;
}

QString UserDropStatement(const QString& name, bool cascade) {
    return QStringLiteral("DROP USER ") + QuoteName(name) +
           (cascade ? QStringLiteral(" CASCADE") : QString());
}

QString RoleAuthClause(const TRoleValues& v) {
    switch (v.auth) {
    case TAuthentication::Password: return PasswordClause(v.password);
    case TAuthentication::External: return QStringLiteral("IDENTIFIED EXTERNALLY");
    case TAuthentication::Global: return QStringLiteral("IDENTIFIED GLOBALLY");
    default:
        return v.usingPackage.isEmpty() ? QStringLiteral("NOT IDENTIFIED")
                                        : QStringLiteral("IDENTIFIED USING ") + v.usingPackage;
    }
}

QStringList RoleCreateSource(const TRoleValues& v) {
    QStringList lines;
    lines << QStringLiteral("CREATE ROLE ") + QuoteName(v.name) << RoleAuthClause(v) << kSlash;
    lines << PrivilegeGrantSource(v.roles, v.name, true);
    lines << PrivilegeGrantSource(v.systemPrivileges, v.name, false);
    lines << ObjectGrantSource(v.objectPrivileges, v.name);
    return lines;
}

QStringList RoleAlterSource(const TRoleValues& v, bool authChanged, bool rolesChanged, bool sysChanged) {
    QStringList lines;
    if (authChanged)
        lines << QStringLiteral("ALTER ROLE ") + QuoteName(v.name) << RoleAuthClause(v) << kSlash;
    if (rolesChanged)
        lines << PrivilegeAlterSource(v.roles, v.name, true);
    if (sysChanged)
        lines << PrivilegeAlterSource(v.systemPrivileges, v.name, false);
    return lines;
}

QString RoleDropStatement(const QString& name) {
    return QStringLiteral("DROP ROLE ") + QuoteName(name);
}

namespace {

// A statement with runs of blanks outside quotes made one blank, keywords and
// bare names upper-cased, and a closing ";" left out: two spellings of one
// statement compare equal.
QString Canonical(const QString& statement) {
    QString out;
    QChar quote;
    bool blank = false;
    for (const QChar c : statement) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += QLatin1Char(' ');
        blank = false;
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            quote = c;
        out += c.toUpper();
    }
    if (out.endsWith(QLatin1Char(';')))
        out = out.left(out.size() - 1).trimmed();
    return out;
}

void AppendStatement(QStringList& lines, const QString& statement) {
    lines << statement.split(QLatin1Char('\n')) << kSlash;
}

}  // namespace

namespace {

// One statement of the source page's changes, with what it does to the
// loaded statements: before, the loaded statement it takes away (-1 for
// none); after, the edited statement it brings (-1 for none).
struct TSourceStep {
    QString statement;
    int before = -1;
    int after = -1;
};

struct TSourceSteps {
    QStringList before, after;  // the loaded and the edited statements
    QList<TSourceStep> steps;
};

std::optional<TSourceSteps> SourceSteps(const QStringList& loaded, const QStringList& edited,
                                        const QString& objectWord, const QString& name) {
    const QString createHead = QStringLiteral("CREATE ") + objectWord + QLatin1Char(' ');
    const QStringList names = {Canonical(QuoteName(name)), QLatin1Char('"') + name + QLatin1Char('"')};
    const auto isOwnCreate = [&](const QString& canonical) {
        if (!canonical.startsWith(createHead))
            return false;
        const QString rest = canonical.mid(createHead.size());
        return std::any_of(names.begin(), names.end(), [&](const QString& n) {
            return rest == n || rest.startsWith(n + QLatin1Char(' '));
        });
    };
    const QStringList before = qzo::app::SplitDDLLines(loaded);
    const QStringList after = qzo::app::SplitDDLLines(edited);
    QStringList beforeCanon;
    QString beforeCreate;
    int createAt = -1;
    for (const QString& s : before) {
        beforeCanon << Canonical(s);
        if (isOwnCreate(beforeCanon.last())) {
            beforeCreate = beforeCanon.last();
            createAt = int(beforeCanon.size()) - 1;
        }
    }
    QStringList afterCanon;
    int creates = 0;
    for (const QString& s : after) {
        afterCanon << Canonical(s);
        creates += isOwnCreate(afterCanon.last()) ? 1 : 0;
    }
    if (creates != 1)
        return std::nullopt;

    TSourceSteps out{before, after, {}};
    static const QRegularExpression grant(
        QStringLiteral("^\\s*GRANT\\s+(.+?)\\s+TO\\s+(\\S+)(\\s+WITH\\s+\\w+\\s+OPTION)?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString defaultRoleHead = QStringLiteral("ALTER ") + objectWord + QLatin1Char(' ');
    const auto isOwnDefaultRole = [&](const QString& canonical) {
        if (objectWord != QLatin1String("USER") || !canonical.startsWith(defaultRoleHead))
            return false;
        const QString rest = canonical.mid(defaultRoleHead.size());
        return std::any_of(names.begin(), names.end(), [&](const QString& n) {
            return rest.startsWith(n + QStringLiteral(" DEFAULT ROLE "));
        });
    };
    const bool keepsDefaultRole = std::any_of(afterCanon.begin(), afterCanon.end(), isOwnDefaultRole);
    for (int i = 0; i < before.size(); ++i) {
        if (afterCanon.contains(beforeCanon.at(i)) || isOwnCreate(beforeCanon.at(i)))
            continue;
        // The loaded text's default roles taken out: every role is default
        // again, as for a user made from the text.
        if (isOwnDefaultRole(beforeCanon.at(i))) {
            if (!keepsDefaultRole)
                out.steps.append(
                    {QStringLiteral("ALTER USER ") + QuoteName(name) + QStringLiteral(" DEFAULT ROLE ALL"), i,
                     -1});
            continue;
        }
        const QRegularExpressionMatch m = grant.match(before.at(i));
        if (!m.hasMatch())
            return std::nullopt;
        out.steps.append(
            {QStringLiteral("REVOKE ") + m.captured(1) + QStringLiteral(" FROM ") + m.captured(2), i, -1});
    }
    for (int i = 0; i < after.size(); ++i) {
        const QString& canonical = afterCanon.at(i);
        if (beforeCanon.contains(canonical))
            continue;
        if (!isOwnCreate(canonical)) {
            out.steps.append({after.at(i), -1, i});
            continue;
        }
        // The same clauses after ALTER: CREATE and ALTER of a user or role take them alike.
        const QString& text = after.at(i);
        const qsizetype head = text.indexOf(QRegularExpression(QStringLiteral("\\S")));
        QString alter = QStringLiteral("ALTER") + text.mid(head + 6);
        while (alter.endsWith(QLatin1Char(';')) || (!alter.isEmpty() && alter.back().isSpace()))
            alter.chop(1);
        const QString alterCanon = Canonical(alter);
        // A role's CREATE may stand without a clause; its ALTER may not.
        if (objectWord == QLatin1String("ROLE") &&
            std::any_of(names.begin(), names.end(),
                        [&](const QString& n) { return alterCanon == QStringLiteral("ALTER ROLE ") + n; }))
            alter += QStringLiteral("\nNOT IDENTIFIED");
        if (objectWord == QLatin1String("USER") && beforeCreate.contains(QLatin1String(" ACCOUNT LOCK")) &&
            !alterCanon.contains(QLatin1String(" ACCOUNT LOCK")))
            alter += QStringLiteral("\nACCOUNT UNLOCK");
        out.steps.append({alter, createAt, i});
    }
    return out;
}

// A statement's text as a statement list written with AppendStatement gives it back.
QString StatementText(const QString& statement) {
    QStringList lines;
    AppendStatement(lines, statement);
    return qzo::app::SplitDDLLines(lines).value(0);
}

}  // namespace

std::optional<QStringList> GranteeSourceChanges(const QStringList& loaded, const QStringList& edited,
                                                const QString& objectWord, const QString& name) {
    const std::optional<TSourceSteps> steps = SourceSteps(loaded, edited, objectWord, name);
    if (!steps)
        return std::nullopt;
    QStringList lines;
    for (const TSourceStep& step : steps->steps)
        AppendStatement(lines, step.statement);
    return lines;
}

QStringList GranteeSourceAfterRun(const QStringList& loaded, const QStringList& edited,
                                  const QString& objectWord, const QString& name, const QStringList& ran,
                                  QStringList* taken) {
    const std::optional<TSourceSteps> steps = SourceSteps(loaded, edited, objectWord, name);
    if (!steps)
        return loaded;
    QStringList left = ran;
    QStringList statements = steps->before;
    QList<int> gone;
    bool moved = false;
    for (const TSourceStep& step : steps->steps) {
        const QString text = StatementText(step.statement);
        if (!left.removeOne(text))
            continue;
        *taken << text;
        moved = true;
        if (step.before >= 0)
            gone << step.before;
        if (step.after >= 0)
            statements << steps->after.at(step.after);
    }
    if (!moved)
        return loaded;
    std::sort(gone.begin(), gone.end(), std::greater<int>());
    for (int i : gone)
        statements.removeAt(i);
    QStringList lines;
    for (const QString& statement : statements)
        AppendStatement(lines, statement);
    return lines;
}

bool LacksPassword(const QString& line, bool emptyCounts) {
    static const QRegularExpression re(QStringLiteral("IDENTIFIED\\s+BY"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(line); it.hasNext();) {
        const QString rest = line.mid(it.next().capturedEnd()).trimmed();
        if (rest.isEmpty()) {
            if (emptyCounts)
                return true;
            continue;
        }
        if (!rest.startsWith(QLatin1Char('"')))
            continue;
        const qsizetype close = rest.indexOf(QLatin1Char('"'), 1);
        if (close >= 1 && rest.mid(1, close - 1).trimmed().isEmpty())
            return true;
    }
    return false;
}

}  // namespace qzo::editors
