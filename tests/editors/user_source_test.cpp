// The user and role editors' statements and queries, compared exactly.
#include "app/options.h"
#include "app/server_release.h"
#include "db/sql_log.h"
#include "editors/user/user_source.h"
#include "support/option_guard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace qzo::editors;

namespace {

using qzo::test::OptionGuard;

TUserValues NewUser(const QString& name) {
    TUserValues v;
    v.name = name;
    v.password = QStringLiteral("Tiger#1");
    return v;
}

}  // namespace

TEST(UserSource, QueriesReadWholePrivilegeNamesAndFollowTheRelease) {
    EXPECT_EQ(UserQuery(qzo::app::release::kOracle19),
              "SELECT USER_ID, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, PASSWORD, EXTERNAL_NAME, "
              "ACCOUNT_STATUS, AUTHENTICATION_TYPE FROM DBA_USERS WHERE USERNAME = :NAME");
    EXPECT_EQ(UserQuery(qzo::app::release::kOracle12_1),
              "SELECT USER_ID, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, PASSWORD, EXTERNAL_NAME, "
              "ACCOUNT_STATUS FROM DBA_USERS WHERE USERNAME = :NAME");
    EXPECT_EQ(
        UserQuery(73400),
        "SELECT USER_ID, DEFAULT_TABLESPACE, TEMPORARY_TABLESPACE, PROFILE, PASSWORD, ' ' EXTERNAL_NAME, "
        "' ' ACCOUNT_STATUS FROM DBA_USERS WHERE USERNAME = :NAME");
    EXPECT_EQ(ObjectPrivilegesQuery(qzo::app::release::kOracle19),
              "SELECT OWNER, TABLE_NAME, PRIVILEGE, GRANTABLE, TYPE FROM DBA_TAB_PRIVS WHERE GRANTEE = :NAME "
              "ORDER BY OWNER, TABLE_NAME, PRIVILEGE");
    EXPECT_EQ(ObjectPrivilegesQuery(112000),
              "SELECT OWNER, TABLE_NAME, PRIVILEGE, GRANTABLE, CASE WHEN PRIVILEGE IN ('READ', 'WRITE') THEN "
              "'DIRECTORY' ELSE '' END AS TYPE FROM DBA_TAB_PRIVS WHERE GRANTEE = :NAME ORDER BY OWNER, "
              "TABLE_NAME, PRIVILEGE");
}

TEST(UserSource, ObjectPrivilegeLinesAndTheirRevoke) {
    OptionGuard options;
    EXPECT_EQ(ObjectPrivilegeText("HR", "EMP", "SELECT", "TABLE"), "SELECT ON HR.EMP");
    EXPECT_EQ(ObjectPrivilegeText("SYS", "data_dir", "READ", "DIRECTORY"), "READ ON DIRECTORY \"data_dir\"");
    // A grant on a user has no owner part: the whole name and ON USER.
    EXPECT_EQ(ObjectPrivilegeText("SCOTT", "SCOTT", "INHERIT PRIVILEGES", "USER"),
              "INHERIT PRIVILEGES ON USER SCOTT");
    EXPECT_EQ(ObjectPrivilegeText("Hr", "EMP", "UPDATE", ""), "UPDATE ON \"Hr\".EMP");
    // The kinds whose ON clause needs their keyword.
    EXPECT_EQ(ObjectPrivilegeText("HR", "Hello", "EXECUTE", "JAVA SOURCE"),
              "EXECUTE ON JAVA SOURCE HR.\"Hello\"");
    EXPECT_EQ(ObjectPrivilegeText("HR", "app.properties", "EXECUTE", "JAVA RESOURCE"),
              "EXECUTE ON JAVA RESOURCE HR.\"app.properties\"");
    EXPECT_EQ(ObjectPrivilegeText("SYS", "RELEASE_2", "USE", "EDITION"), "USE ON EDITION RELEASE_2");
    EXPECT_EQ(ObjectPrivilegeText("DM", "CHURN", "SELECT", "MINING MODEL"),
              "SELECT ON MINING MODEL DM.CHURN");
    EXPECT_EQ(ObjectPrivilegeText("APP", "PROF1", "USE", "SQL TRANSLATION PROFILE"),
              "USE ON SQL TRANSLATION PROFILE APP.PROF1");
    // A Java class is a plain schema object.
    EXPECT_EQ(ObjectPrivilegeText("HR", "Hello", "EXECUTE", "JAVA CLASS"), "EXECUTE ON HR.\"Hello\"");

    EXPECT_EQ(ObjectRevokeStatement("SELECT ON HR.EMP", "SCOTT", false, false),
              "REVOKE SELECT ON HR.EMP FROM SCOTT");
    EXPECT_EQ(ObjectRevokeStatement("REFERENCES ON HR.EMP", "app user", true, true),
              "REVOKE REFERENCES ON HR.EMP FROM \"app user\" CASCADE CONSTRAINTS FORCE");
    EXPECT_EQ(ObjectGrantSource({{"SELECT ON HR.EMP", false}, {"EXECUTE ON HR.PKG", true}}, "SCOTT"),
              QStringList({"GRANT SELECT ON HR.EMP TO SCOTT", "/",
                           "GRANT EXECUTE ON HR.PKG TO SCOTT WITH GRANT OPTION", "/"}));
}

TEST(UserSource, PrivilegeDiffRevokesBeforeItGrantsWithoutAdminOption) {
    OptionGuard options;
    struct Case {
        const char* what;
        TPrivilegeMark mark;
        QStringList roleLines;
        QStringList sysLines;
    };
    const std::vector<Case> cases = {
        {"ADMIN OPTION taken away",
         {"dba_x", true, false, true, true},
         {"REVOKE \"dba_x\" FROM HR", "/", "GRANT \"dba_x\" TO HR", "/"},
         {"REVOKE dba_x FROM HR", "/", "GRANT dba_x TO HR", "/"}},
        {"ADMIN OPTION added",
         {"APP_ROLE", true, true, false, true},
         {"GRANT APP_ROLE TO HR WITH ADMIN OPTION", "/"},
         {"GRANT APP_ROLE TO HR WITH ADMIN OPTION", "/"}},
        {"line cleared",
         {"APP_ROLE", false, false, true, true},
         {"REVOKE APP_ROLE FROM HR", "/"},
         {"REVOKE APP_ROLE FROM HR", "/"}},
        {"right box only",
         {"APP_ROLE", false, true, false, true},
         {"REVOKE APP_ROLE FROM HR", "/"},
         {"REVOKE APP_ROLE FROM HR", "/"}},
        {"unchanged line", {"APP_ROLE", true, true, true, false}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrivilegeAlterSource({c.mark}, "HR", true), c.roleLines) << c.what;
        // System privilege names go as listed, never quoted.
        EXPECT_EQ(PrivilegeAlterSource({c.mark}, "HR", false), c.sysLines) << c.what;
    }
}

// After a run that failed midway a line whose statements ran stands as they
// left it on the server.
TEST(UserSource, TheLinesTheStatementsThatRanLeft) {
    OptionGuard options;
    const QString revoke = "REVOKE \"dba_x\" FROM HR", grant = "GRANT \"dba_x\" TO HR";
    struct Case {
        const char* what;
        TPrivilegeMark mark;
        QStringList ran;
        std::optional<std::pair<bool, bool>> held;  // granted, admin; none when the line did not move
    };
    const std::vector<Case> cases = {
        {"granted", {"dba_x", true, false, false, true}, {grant}, {{true, false}}},
        {"granted with the option",
         {"dba_x", true, true, false, true},
         {grant + " WITH ADMIN OPTION"},
         {{true, true}}},
        {"revoked", {"dba_x", false, false, true, true}, {revoke}, {{false, false}}},
        {"option taken away, both ran", {"dba_x", true, false, true, true}, {revoke, grant}, {{true, false}}},
        {"option taken away, the grant refused",
         {"dba_x", true, false, true, true},
         {revoke},
         {{false, false}}},
        {"option taken away, the revoke refused",
         {"dba_x", true, false, true, true},
         {grant},
         {{true, true}}},
        {"refused", {"dba_x", true, false, false, true}, {}, std::nullopt},
        {"unchanged line, its text ran", {"dba_x", true, false, false, false}, {grant}, std::nullopt},
    };
    for (const Case& c : cases) {
        QStringList taken;
        const QList<TPrivilegeHeld> held =
            PrivilegesAfterRun({{"OTHER", true, false, false, true}, c.mark}, "HR", true, c.ran, &taken);
        ASSERT_EQ(held.size(), c.held ? 1 : 0) << c.what;
        EXPECT_EQ(taken, c.held ? c.ran : QStringList()) << c.what;
        if (!c.held)
            continue;
        EXPECT_EQ(held.at(0).index, 1) << c.what;
        EXPECT_EQ(std::make_pair(held.at(0).granted, held.at(0).admin), *c.held) << c.what;
    }
}

TEST(UserSource, CreateWritesEachAuthenticationAndTheQuotasAsTyped) {
    OptionGuard options;
    TUserValues v = NewUser("HR");
    v.defaultTablespace = "USERS";
    v.temporaryTablespace = "TEMP";
    v.profile = "app_profile";
    v.lock = true;
    v.expire = true;
    v.quotasEditable = true;
    v.quotas = {{"USERS", "100"}, {"DATA_TS", "UNLIMITED"}, {"IDX", "10M"}, {"ARCH", "0"}, {"LOBS", ""},
                {"low", " 5 "}};
    v.roles = {{"CONNECT", true, true}, {"APP_ROLE", false}};
    v.systemPrivileges = {{"CREATE SESSION", true}, {"ALTER SYSTEM", false}};
    v.objectPrivileges = {{"SELECT ON SCOTT.EMP", true}};
    EXPECT_EQ(UserCreateSource(v),
              QStringList({"CREATE USER HR", "IDENTIFIED BY \"Tiger#1\"", "DEFAULT TABLESPACE USERS",
                           "TEMPORARY TABLESPACE TEMP", "PROFILE \"app_profile\"", "ACCOUNT LOCK",
                           "PASSWORD EXPIRE", "QUOTA 100K ON USERS", "QUOTA UNLIMITED ON DATA_TS",
                           "QUOTA 10M ON IDX", "QUOTA 0 ON ARCH", "QUOTA 5K ON \"low\"", "/",
                           "GRANT \"CONNECT\" TO HR WITH ADMIN OPTION", "/", "GRANT CREATE SESSION TO HR",
                           "/", "GRANT SELECT ON SCOTT.EMP TO HR WITH GRANT OPTION", "/"}));

    // Without editable quotas (UNLIMITED TABLESPACE, no tablespace rows) none is written.
    TUserValues plain = NewUser("OPS$HR");
    plain.auth = TAuthentication::External;
    plain.quotas = {{"USERS", "100"}};
    EXPECT_EQ(UserCreateSource(plain), QStringList({"CREATE USER OPS$HR", "IDENTIFIED EXTERNALLY", "/"}));

    TUserValues global = NewUser("G");
    global.auth = TAuthentication::Global;
    global.externalName = "CN=O'Hara,O=ACME";
    EXPECT_EQ(UserAuthClause(global), "IDENTIFIED GLOBALLY AS 'CN=O''Hara,O=ACME'");
    TUserValues schemaOnly = NewUser("APP");
    schemaOnly.schemaOnly = true;
    EXPECT_EQ(UserCreateSource(schemaOnly), QStringList({"CREATE USER APP", " NO AUTHENTICATION ", "/"}));
    // The password keeps its case and stands in quotes even when it starts with
    // a digit or holds symbols; the placeholder is the ten blanks quoted.
    EXPECT_EQ(PasswordClause("1abc"), "IDENTIFIED BY \"1abc\"");
    EXPECT_EQ(PasswordClause("a!b"), "IDENTIFIED BY \"a!b\"");
    EXPECT_EQ(PasswordClause(PasswordPlaceholder()), "IDENTIFIED BY \"          \"");
}

TEST(UserSource, AlterWritesOnlyWhatChangedAndTheLogMasksThePassword) {
    OptionGuard options;
    TUserValues v = NewUser("HR");
    v.profile = "APP";
    v.defaultTablespace = "USERS";
    v.quotas = {{"USERS", "10M", true}, {"DATA", "", true}, {"IDX", "5", false}};
    TUserChanges profileOnly;
    profileOnly.profile = true;
    EXPECT_EQ(UserAlterSource(v, profileOnly),
              QStringList({"ALTER USER HR", "PROFILE APP", "QUOTA 10M ON USERS", "/"}));

    v.quotas.clear();
    TUserChanges c;
    c.authentication = true;
    c.lock = true;
    c.expire = true;
    EXPECT_EQ(UserAlterSource(v, c),
              QStringList({"ALTER USER HR", "IDENTIFIED BY \"Tiger#1\"", "ACCOUNT UNLOCK", "/"}));
    const QStringList lines = UserAlterSource(v, c);
    EXPECT_EQ(qzo::db::SqlForLog(lines.mid(0, 3).join('\n')),
              "ALTER USER HR\nIDENTIFIED BY ********\nACCOUNT UNLOCK");
    EXPECT_TRUE(UserAlterSource(v, TUserChanges{}).isEmpty());

    EXPECT_EQ(UserDropStatement("HR", false), "DROP USER HR");
    EXPECT_EQ(UserDropStatement("hr", true), "DROP USER \"hr\" CASCADE");
}

TEST(UserSource, QuotaTextsThatStopTheCompile) {
    for (const char* good : {"UNLIMITED", "unlimited", "0", "100", "10M", "2g", " 7T ", "2147483647M"})
        EXPECT_TRUE(IsValidQuota(QString::fromLatin1(good))) << good;
    for (const char* bad : {"ten", "-5", "1.5M", "10 M", "10P", "10MB", "UNLIMITED;DROP", "M", "2147483648",
                            "99999999999999999999M"})
        EXPECT_FALSE(IsValidQuota(QString::fromLatin1(bad))) << bad;
}

TEST(UserSource, RoleStatements) {
    OptionGuard options;
    TRoleValues v;
    v.name = "APP_ROLE";
    v.systemPrivileges = {{"CREATE SESSION", true, true}};
    v.objectPrivileges = {{"SELECT ON HR.EMP", false}};
    EXPECT_EQ(RoleCreateSource(v), QStringList({"CREATE ROLE APP_ROLE", "NOT IDENTIFIED", "/",
                                                "GRANT CREATE SESSION TO APP_ROLE WITH ADMIN OPTION", "/",
                                                "GRANT SELECT ON HR.EMP TO APP_ROLE", "/"}));
    v.auth = TAuthentication::Password;
    v.password = "MixedCase";
    v.systemPrivileges = {{"CREATE SESSION", true, false, false, true}};
    EXPECT_EQ(RoleAlterSource(v, true, false, true),
              QStringList({"ALTER ROLE APP_ROLE", "IDENTIFIED BY \"MixedCase\"", "/",
                           "GRANT CREATE SESSION TO APP_ROLE", "/"}));
    v.auth = TAuthentication::Global;
    EXPECT_EQ(RoleAuthClause(v), "IDENTIFIED GLOBALLY");
    v.auth = TAuthentication::External;
    EXPECT_EQ(RoleAuthClause(v), "IDENTIFIED EXTERNALLY");
    EXPECT_TRUE(RoleAlterSource(v, false, false, false).isEmpty());
    EXPECT_EQ(RoleDropStatement("app_role"), "DROP ROLE \"app_role\"");
}

TEST(UserSource, SourceLinesWithoutAPassword) {
    struct Case {
        const char* line;
        bool user;  // IDENTIFIED BY with nothing after it counts
        bool role;
    };
    const std::vector<Case> cases = {
        {"IDENTIFIED BY \"          \"", true, true},
        {"  identified by \"   \"", true, true},
        {"ALTER USER HR IDENTIFIED BY \"\" ACCOUNT LOCK", true, true},
        {"IDENTIFIED BY", true, false},
        {"ALTER ROLE R IDENTIFIED BY\n  \"   \" CONTAINER = CURRENT", true, true},
        {"IDENTIFIED BY \"s3cret\"", false, false},
        {"IDENTIFIED BY s3cret", false, false},
        {"IDENTIFIED BY VALUES 'S:0A1B'", false, false},
        {"IDENTIFIED EXTERNALLY", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LacksPassword(QString::fromLatin1(c.line), true), c.user) << c.line;
        EXPECT_EQ(LacksPassword(QString::fromLatin1(c.line), false), c.role) << c.line;
    }
}

TEST(UserSource, SourcePageEditsBecomeAlterGrantAndRevoke) {
    const QStringList loaded = {"CREATE USER HR",
                                "IDENTIFIED BY \"          \"",
                                "DEFAULT TABLESPACE USERS",
                                "ACCOUNT LOCK",
                                "/",
                                "GRANT \"CONNECT\" TO HR",
                                "/",
                                "GRANT SELECT ON \"A\".\"T\" TO HR WITH GRANT OPTION",
                                "/"};
    struct Case {
        const char* what;
        QStringList edited;
        std::optional<QStringList> sent;
    };
    const std::vector<Case> cases = {
        {"unchanged but for blanks, case and a semicolon",
         {"create user HR identified by \"          \"", "default  tablespace USERS account lock;", "/",
          "grant \"CONNECT\" to HR", "/", "GRANT SELECT ON \"A\".\"T\" TO HR WITH GRANT OPTION", "/"},
         QStringList()},
        // A quoted text keeps its case and blanks: a changed password is a change.
        {"lock taken out, tablespace changed",
         {"CREATE USER HR", "IDENTIFIED BY \"New pw\"", "DEFAULT TABLESPACE DATA", "/",
          "GRANT \"CONNECT\" TO HR", "/", "GRANT SELECT ON \"A\".\"T\" TO HR WITH GRANT OPTION", "/"},
         QStringList({"ALTER USER HR", "IDENTIFIED BY \"New pw\"", "DEFAULT TABLESPACE DATA",
                      "ACCOUNT UNLOCK", "/"})},
        {"grant option taken away, other statement kept in order",
         {"CREATE USER HR", "IDENTIFIED BY \"          \"", "DEFAULT TABLESPACE USERS", "ACCOUNT LOCK", "/",
          "ALTER USER HR QUOTA 10M ON USERS", "/", "GRANT \"CONNECT\" TO HR", "/",
          "GRANT SELECT ON \"A\".\"T\" TO HR", "/"},
         QStringList({"REVOKE SELECT ON \"A\".\"T\" FROM HR", "/", "ALTER USER HR QUOTA 10M ON USERS", "/",
                      "GRANT SELECT ON \"A\".\"T\" TO HR", "/"})},
        {"no CREATE left", {"GRANT \"CONNECT\" TO HR", "/"}, std::nullopt},
        {"another user's CREATE only", {"CREATE USER HR2 IDENTIFIED BY \"x\"", "/"}, std::nullopt},
        {"created twice",
         {"CREATE USER HR IDENTIFIED BY \"x\"", "/", "CREATE USER \"HR\" IDENTIFIED BY \"y\"", "/"},
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GranteeSourceChanges(loaded, c.edited, "USER", "HR"), c.sent) << c.what;
}

// After a run of the source page's changes that failed midway, the baseline
// holds what ran: the next compile sends what is still to do, and an edit
// taken back since sends what undoes it.
TEST(UserSource, TheSourceBaselineTakesWhatRan) {
    const QStringList loaded = {"CREATE USER HR", "IDENTIFIED BY \"          \"", "/",
                                "GRANT \"CONNECT\" TO HR", "/"};
    const QStringList edited = {"CREATE USER HR", "IDENTIFIED BY \"New pw\"", "/", "GRANT \"DBA\" TO HR",
                                "/"};
    const QString revoke = "REVOKE \"CONNECT\" FROM HR", alter = "ALTER USER HR\nIDENTIFIED BY \"New pw\"",
                  grant = "GRANT \"DBA\" TO HR";
    ASSERT_EQ(GranteeSourceChanges(loaded, edited, "USER", "HR"),
              QStringList({"REVOKE \"CONNECT\" FROM HR", "/", "ALTER USER HR", "IDENTIFIED BY \"New pw\"",
                           "/", "GRANT \"DBA\" TO HR", "/"}));
    // The DBA line taken out again, and CONNECT typed back.
    const QStringList undone = {"CREATE USER HR", "IDENTIFIED BY \"New pw\"", "/", "GRANT \"CONNECT\" TO HR",
                                "/"};
    struct Case {
        const char* what;
        QStringList ran;
        QStringList next;  // what the next compile of the same text sends
        QStringList undo;  // what a compile of undone sends
    };
    const std::vector<Case> cases = {
        {"nothing ran",
         {},
         {revoke, "/", "ALTER USER HR", "IDENTIFIED BY \"New pw\"", "/", grant, "/"},
         {"ALTER USER HR", "IDENTIFIED BY \"New pw\"", "/"}},
        {"the revoke and the grant ran",
         {revoke, grant},
         {"ALTER USER HR", "IDENTIFIED BY \"New pw\"", "/"},
         {"REVOKE \"DBA\" FROM HR", "/", "ALTER USER HR", "IDENTIFIED BY \"New pw\"", "/",
          "GRANT \"CONNECT\" TO HR", "/"}},
        // The password is the user's now: it is not sent again.
        {"the alter ran", {alter}, {revoke, "/", grant, "/"}, {}},
    };
    for (const Case& c : cases) {
        QStringList taken;
        const QStringList after = GranteeSourceAfterRun(loaded, edited, "USER", "HR", c.ran, &taken);
        EXPECT_EQ(taken, c.ran) << c.what;
        EXPECT_EQ(GranteeSourceChanges(after, edited, "USER", "HR"), c.next) << c.what;
        EXPECT_EQ(GranteeSourceChanges(after, undone, "USER", "HR"), c.undo) << c.what;
    }
}

// Which DEFAULT ROLE form fits what was set, and nothing where the server holds
// it already.
TEST(UserSource, DefaultRoleStatementFitsWhatWasSet) {
    OptionGuard options;
    struct Role {
        const char* name;
        bool isDefault;
        std::optional<bool> serverDefault;
    };
    struct Case {
        const char* what;
        std::vector<Role> roles;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {"no role", {}, {}},
        {"as the server holds it", {{"A", true, true}, {"B", false, false}}, {}},
        {"every role default",
         {{"A", true, true}, {"B", true, false}},
         {"ALTER USER HR DEFAULT ROLE ALL", "/"}},
        {"none default", {{"A", false, true}, {"B", false, false}}, {"ALTER USER HR DEFAULT ROLE NONE", "/"}},
        {"most default",
         {{"A", true, true}, {"B", true, true}, {"CONNECT", false, true}},
         {"ALTER USER HR DEFAULT ROLE ALL EXCEPT \"CONNECT\"", "/"}},
        {"few default",
         {{"A", true, false}, {"B", false, false}, {"C", false, false}},
         {"ALTER USER HR DEFAULT ROLE A", "/"}},
        {"half default, names quoted where they need it",
         {{"app_Role", true, std::nullopt}, {"B", true, true}, {"C", false, false}, {"D", false, false}},
         {"ALTER USER HR DEFAULT ROLE \"app_Role\", B", "/"}},
        // A role granted to a user whose defaults are a list: what the server
        // makes of it is not known, so the setting is written out.
        {"not known what the server holds",
         {{"A", true, true}, {"B", true, std::nullopt}},
         {"ALTER USER HR DEFAULT ROLE ALL", "/"}},
    };
    for (const Case& c : cases) {
        QList<TDefaultRole> roles;
        for (const Role& r : c.roles)
            roles.append({QString::fromLatin1(r.name), r.isDefault, r.serverDefault});
        EXPECT_EQ(DefaultRoleSource(QStringLiteral("HR"), roles), c.sent) << c.what;
    }
}

// CREATE USER cannot carry default roles: a new user's come after its role
// grants, and only when one of its roles is not to be a default role.
TEST(UserSource, CreateSetsTheDefaultRolesAfterTheRoleGrants) {
    OptionGuard options;
    TUserValues v = NewUser(QStringLiteral("APP"));
    v.roles = {{"A", true}, {"B", true}};
    v.systemPrivileges = {{"CREATE SESSION", true}};
    v.defaultRoles = {{"A", true, std::nullopt}, {"B", true, false}};
    const QStringList all = UserCreateSource(v);
    EXPECT_FALSE(all.join('\n').contains("DEFAULT ROLE")) << all.join('\n').toStdString();
    v.defaultRoles[1].isDefault = false;
    EXPECT_EQ(UserCreateSource(v),
              QStringList({"CREATE USER APP", "IDENTIFIED BY \"Tiger#1\"", "/", "GRANT A TO APP", "/",
                           "GRANT B TO APP", "/", "ALTER USER APP DEFAULT ROLE A", "/",
                           "GRANT CREATE SESSION TO APP", "/"}));
}

// The loaded text's DEFAULT ROLE statement: kept, it sends nothing; edited, it
// goes as typed; taken out, every role is default again.
TEST(UserSource, SourcePageDefaultRoleStatement) {
    const QStringList loaded = {"CREATE USER HR",
                                "IDENTIFIED BY \"          \"",
                                "/",
                                "GRANT A TO HR",
                                "/",
                                "GRANT B TO HR",
                                "/",
                                "ALTER USER HR DEFAULT ROLE A",
                                "/"};
    struct Case {
        const char* what;
        QStringList edited;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {"kept", loaded, {}},
        {"edited",
         {"CREATE USER HR", "IDENTIFIED BY \"          \"", "/", "GRANT A TO HR", "/", "GRANT B TO HR", "/",
          "alter user HR default role NONE", "/"},
         {"alter user HR default role NONE", "/"}},
        {"taken out",
         {"CREATE USER HR", "IDENTIFIED BY \"          \"", "/", "GRANT A TO HR", "/", "GRANT B TO HR", "/"},
         {"ALTER USER HR DEFAULT ROLE ALL", "/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GranteeSourceChanges(loaded, c.edited, "USER", "HR"), std::optional<QStringList>(c.sent))
            << c.what;
}
