// The object list's generated statements and the paste rewrite, compared exactly.

#include "app/object_types.h"
#include "app/server_release.h"
#include "connection/object_actions_sql.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::connection;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

struct DropCase {
    int code;
    const char* schema;
    const char* name;
    const char* table;
    TDropOptions options;
    const char* sql;
};

}  // namespace

TEST(DropStatement, EveryCodeBuildsItsStatement) {
    const TDropOptions none;
    const TDropOptions all{true, true, true, true};
    TDropOptions cascadeOnly;
    cascadeOnly.cascadeConstraints = true;
    // clang-format off
    const DropCase cases[] = {
        {otTable, "SCOTT", "EMP", "", none, "DROP TABLE SCOTT.EMP"},
        {otTable, "SCOTT", "EMP", "", all, "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS PURGE"},
        {otTable, "scott", "emp x", "", none, "DROP TABLE \"scott\".\"emp x\""},
        {otTable, "SCOTT", "O'BRIEN", "", none, "DROP TABLE SCOTT.\"O'BRIEN\""},
        {otIndex, "SCOTT", "PK_EMP", "", all, "DROP INDEX SCOTT.PK_EMP"},
        {otView, "SCOTT", "V", "", none, "DROP VIEW SCOTT.V"},
        {otJavaSource, "SCOTT", "J", "", none, "DROP JAVA SOURCE SCOTT.J"},
        {otJavaClass, "SCOTT", "J", "", none, "DROP JAVA CLASS SCOTT.J"},
        {otJavaResource, "SCOTT", "J", "", none, "DROP JAVA RESOURCE SCOTT.J"},
        {otProcedure, "SCOTT", "P", "", none, "DROP PROCEDURE SCOTT.P"},
        {otFunction, "SCOTT", "F", "", none, "DROP FUNCTION SCOTT.F"},
        {otPackage, "SCOTT", "K", "", none, "DROP PACKAGE SCOTT.K"},
        {otPackageBody, "SCOTT", "K", "", none, "DROP PACKAGE BODY SCOTT.K"},
        {otType, "SCOTT", "T", "", none, "DROP TYPE SCOTT.T"},
        {otType, "SCOTT", "T", "", all, "DROP TYPE SCOTT.T FORCE"},
        {otTypeBody, "SCOTT", "T", "", all, "DROP TYPE BODY SCOTT.T"},
        {otTrigger, "SCOTT", "TR", "", none, "DROP TRIGGER SCOTT.TR"},
        {otSequence, "SCOTT", "S", "", none, "DROP SEQUENCE SCOTT.S"},
        {otCluster, "SCOTT", "C", "", none, "DROP CLUSTER SCOTT.C"},
        {otCluster, "SCOTT", "C", "", cascadeOnly, "DROP CLUSTER SCOTT.C"},
        {otCluster, "SCOTT", "C", "", all, "DROP CLUSTER SCOTT.C INCLUDING TABLES CASCADE CONSTRAINTS"},
        {otSynonym, "PUBLIC", "X", "", none, "DROP PUBLIC SYNONYM X"},
        {otSynonym, "SCOTT", "X", "", none, "DROP SYNONYM SCOTT.X"},
        {otMaterializedView, "SCOTT", "MV", "", none, "DROP MATERIALIZED VIEW SCOTT.MV"},
        {otMaterializedViewLog, "SCOTT", "EMP", "", none, "DROP MATERIALIZED VIEW LOG ON SCOTT.EMP"},
        {otRefreshGroup, "SCOTT", "G", "", none, "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.G');COMMIT;END;"},
        {otRefreshGroup, "SCOTT", "g'); DROP USER X; --", "", none,
         "BEGIN SYS.DBMS_REFRESH.DESTROY('SCOTT.\"g''); DROP USER X; --\"');COMMIT;END;"},
        {otDatabaseLink, "PUBLIC", "L", "", none, "DROP PUBLIC DATABASE LINK L"},
        {otDatabaseLink, " SCOTT ", "L.WORLD", "", none, "DROP DATABASE LINK \"L.WORLD\""},
        {otLibrary, "SCOTT", "LIB", "", none, "DROP LIBRARY SCOTT.LIB"},
        {otConstraint, "SCOTT", "FK_1", "EMP", none, "ALTER TABLE SCOTT.EMP DROP CONSTRAINT FK_1"},
        {otDirectory, "SYS", "D", "", none, "DROP DIRECTORY D"},
        {otTablePartition, "SCOTT", "SALES.P1", "", none, "ALTER TABLE SCOTT.SALES DROP PARTITION P1"},
        {otIndexPartition, "SCOTT", "IX.P1", "", none, "ALTER INDEX SCOTT.IX DROP PARTITION P1"},
        {otTableSubpartition, "SCOTT", "SALES.SP1", "", none, "ALTER TABLE SCOTT.SALES DROP SUBPARTITION SP1"},
    };
    // clang-format on
    for (const DropCase& c : cases) {
        TDropTarget t{c.code, QString::fromUtf8(c.schema), QString::fromUtf8(c.name),
                      QString::fromUtf8(c.table), QString()};
        const TDropStatement s = DropStatement(t, c.options, QStringLiteral("SCOTT"));
        EXPECT_EQ(s.kind, TDropKind::Statement) << c.sql;
        EXPECT_EQ(s.sql, QString::fromUtf8(c.sql));
        EXPECT_EQ(s.commits, c.code == otRefreshGroup) << c.sql;
    }
}

TEST(DropStatement, OtherUsersLinkAndCodesWithoutStatement) {
    EXPECT_EQ(DropStatement({otDatabaseLink, QStringLiteral("HR"), QStringLiteral("L"), {}, {}}, {},
                            QStringLiteral("SCOTT"))
                  .kind,
              TDropKind::OtherUsersDBLink);
    for (int code : std::initializer_list<int>{otOtherUser, otProfile, otRole, otTablespace, 999})
        EXPECT_EQ(
            DropStatement({code, QStringLiteral("S"), QStringLiteral("N"), {}, {}}, {}, QStringLiteral("S"))
                .kind,
            TDropKind::NoStatement);
}

TEST(DropStatement, OptionsOfferedFollowTheSelection) {
    const auto offer = [](QList<int> codes, int ver) {
        const TDropOffer o = DropOffer(codes, ver);
        return QString::fromLatin1("%1%2%3%4")
            .arg(o.includingTables)
            .arg(o.cascadeConstraints)
            .arg(o.force)
            .arg(o.purge);
    };
    EXPECT_EQ(offer({otTable}, 100000), QStringLiteral("0101"));
    EXPECT_EQ(offer({otTable}, qzo::app::release::kOracle9_2), QStringLiteral("0100"));
    EXPECT_EQ(offer({otType}, qzo::app::release::kOracle19), QStringLiteral("0010"));
    EXPECT_EQ(offer({otCluster, otView}, qzo::app::release::kOracle19), QStringLiteral("1100"));
    EXPECT_EQ(offer({otView, otIndex}, qzo::app::release::kOracle19), QStringLiteral("0000"));
}

TEST(DropStatement, NotExistsErrorsAreRecognised) {
    for (const char* msg :
         {"ORA-00942: table or view does not exist", "ORA-04043: object X does not exist",
          "ORA-02024: database link not found", "ORA-12003: materialized view does not exist"})
        EXPECT_TRUE(IsNotExistsError(QString::fromLatin1(msg))) << msg;
    EXPECT_FALSE(IsNotExistsError(
        QStringLiteral("ORA-02449: unique/primary keys in table referenced by foreign keys")));
    // A drop a trigger refused, whose own statement met a missing table: the
    // object is still there and must not leave the list as if dropped.
    EXPECT_FALSE(IsNotExistsError(QStringLiteral("ORA-00604: error occurred at recursive SQL level 1\n"
                                                 "ORA-00942: table or view does not exist\n"
                                                 "ORA-06512: at line 3")));
}

TEST(CompileStatement, EveryKindAndTheTriggerRelease) {
    // clang-format off
    const struct { int code; int ver; const char* sql; } cases[] = {
        {otView, qzo::app::release::kOracle19, "ALTER VIEW S.N COMPILE"},
        {otJavaSource, qzo::app::release::kOracle19, "ALTER JAVA SOURCE S.N COMPILE"},
        {otJavaClass, qzo::app::release::kOracle19, "ALTER JAVA CLASS  S.N COMPILE"},
        {otProcedure, qzo::app::release::kOracle19, "ALTER PROCEDURE S.N COMPILE"},
        {otFunction, qzo::app::release::kOracle19, "ALTER FUNCTION S.N COMPILE"},
        {otPackage, qzo::app::release::kOracle19, "ALTER PACKAGE S.N COMPILE PACKAGE"},
        {otPackageBody, qzo::app::release::kOracle19, "ALTER PACKAGE S.N COMPILE BODY"},
        {otType, qzo::app::release::kOracle19, "ALTER TYPE S.N COMPILE SPECIFICATION"},
        {otTypeBody, qzo::app::release::kOracle19, "ALTER TYPE S.N COMPILE BODY"},
        {otTrigger, qzo::app::release::kOracle7_3, "ALTER TRIGGER S.N COMPILE"},
        {otTrigger, qzo::app::release::kOracle7_2, ""},
        {otSynonym, qzo::app::release::kOracle19, "ALTER SYNONYM S.N COMPILE"},
        {otMaterializedView, qzo::app::release::kOracle19, "ALTER MATERIALIZED VIEW S.N COMPILE"},
        {otTable, qzo::app::release::kOracle19, ""},
        {otIndex, qzo::app::release::kOracle19, ""},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(CompileStatement(c.code, QStringLiteral("S"), QStringLiteral("N"), c.ver),
                  QString::fromLatin1(c.sql));
    // A public synonym has no schema to name: the keyword says whose it is.
    EXPECT_EQ(CompileStatement(otSynonym, QStringLiteral("PUBLIC"), QStringLiteral("dual2"),
                               qzo::app::release::kOracle19),
              QStringLiteral("ALTER PUBLIC SYNONYM \"dual2\" COMPILE"));
    EXPECT_EQ(CompileStatement(otPackageBody, QStringLiteral("S"), QStringLiteral("my pkg"),
                               qzo::app::release::kOracle19),
              QStringLiteral("ALTER PACKAGE S.\"my pkg\" COMPILE BODY"));
}

TEST(GrantOutput, QueryComparesNamesExactlyAndKeepsPrivilegesWhole) {
    EXPECT_EQ(GrantQuery(false),
              QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME FROM ALL_TAB_PRIVS "
                             "WHERE TABLE_SCHEMA = :OWNER AND TABLE_NAME = :NAME ORDER BY 1, 2, 3"));
    EXPECT_EQ(GrantQuery(true),
              QStringLiteral("SELECT GRANTEE, PRIVILEGE, GRANTABLE, TABLE_NAME FROM DBA_TAB_PRIVS "
                             "WHERE OWNER = :OWNER AND TABLE_NAME = :NAME ORDER BY 1, 2, 3"));
}

TEST(GrantOutput, LinesPerOwnerModeWithFullPrivilegeNames) {
    const QList<TGrantRow> rows = {
        {QStringLiteral("HR"), QStringLiteral("ON COMMIT REFRESH"), QStringLiteral("NO"),
         QStringLiteral("EMP_V"), QString()},
        {QStringLiteral("PUBLIC"), QStringLiteral("SELECT"), QStringLiteral("YES"), QStringLiteral("EMP_V"),
         QString()},
        {QStringLiteral("app user"), QStringLiteral("QUERY REWRITE"), QStringLiteral("NO"),
         QStringLiteral("EMP_V"), QString()},
    };
    EXPECT_EQ(GrantLines(rows, QStringLiteral("SCOTT"), 0, QStringLiteral("SCOTT")),
              (QStringList{"GRANT ON COMMIT REFRESH ON SCOTT.EMP_V TO HR", "/",
                           "GRANT SELECT ON SCOTT.EMP_V TO PUBLIC WITH GRANT OPTION", "/",
                           "GRANT QUERY REWRITE ON SCOTT.EMP_V TO \"app user\"", "/"}));
    for (int mode : {1, 2, 3})
        EXPECT_EQ(GrantLines(rows.mid(1, 1), QStringLiteral("SCOTT"), mode, QStringLiteral("SCOTT")).first(),
                  QStringLiteral("GRANT SELECT ON EMP_V TO PUBLIC WITH GRANT OPTION"))
            << mode;
    EXPECT_EQ(GrantLines(rows.mid(1, 1), QStringLiteral("HR"), 1, QStringLiteral("SCOTT")).first(),
              QStringLiteral("GRANT SELECT ON HR.EMP_V TO PUBLIC WITH GRANT OPTION"));
    EXPECT_TRUE(GrantLines({}, QStringLiteral("SCOTT"), 0, QStringLiteral("SCOTT")).isEmpty());
}

TEST(GrantOutput, ObjectsOutsideTheTableNamespaceAreNamedByTheirKeyword) {
    const struct {
        const char* type;
        const char* name;
        const char* line;
    } cases[] = {
        {"JAVA SOURCE", "Hello", "GRANT EXECUTE ON JAVA SOURCE SCOTT.\"Hello\" TO HR"},
        {"JAVA RESOURCE", "res/app.properties",
         "GRANT EXECUTE ON JAVA RESOURCE SCOTT.\"res/app.properties\" TO HR"},
        {"MINING MODEL", "CHURN", "GRANT EXECUTE ON MINING MODEL SCOTT.CHURN TO HR"},
        {"SQL TRANSLATION PROFILE", "P1", "GRANT EXECUTE ON SQL TRANSLATION PROFILE SCOTT.P1 TO HR"},
        {"EDITION", "E2", "GRANT EXECUTE ON EDITION E2 TO HR"},
        {"DIRECTORY", "DATA_DIR", "GRANT EXECUTE ON DIRECTORY DATA_DIR TO HR"},
        {"PACKAGE", "PKG", "GRANT EXECUTE ON SCOTT.PKG TO HR"},
        {"", "PKG", "GRANT EXECUTE ON SCOTT.PKG TO HR"},
    };
    for (const auto& c : cases) {
        const TGrantRow row{QStringLiteral("HR"), QStringLiteral("EXECUTE"), QStringLiteral("NO"),
                            QString::fromUtf8(c.name), QString::fromUtf8(c.type)};
        EXPECT_EQ(GrantLines({row}, QStringLiteral("SCOTT"), 0, QStringLiteral("HR")).value(0).toStdString(),
                  c.line)
            << c.type;
    }
}

TEST(ReplaceToken, WholeIdentifiersInCodeOnly) {
    // clang-format off
    const struct { const char* line; const char* from; const char* to; const char* result; } cases[] = {
        {"SELECT EMP, EMP_OLD, XEMP, EMP$ FROM EMP", "EMP", "E2", "SELECT E2, EMP_OLD, XEMP, EMP$ FROM E2"},
        {"X := 'EMP' || EMP; -- EMP here", "EMP", "E2", "X := 'EMP' || E2; -- EMP here"},
        {"/* EMP */ EMP \"EMP\"", "EMP", "E2", "/* EMP */ E2 \"EMP\""},
        {"A.\"emp\" \"emp\"x", "\"emp\"", "\"e2\"", "A.\"e2\" \"e2\"x"},
        {"'it''s EMP' EMP", "EMP", "E2", "'it''s EMP' E2"},
    };
    // clang-format on
    for (const auto& c : cases) {
        QString line = QString::fromUtf8(c.line);
        ReplaceToken(line, QString::fromUtf8(c.from), QString::fromUtf8(c.to), Qt::CaseSensitive, false);
        EXPECT_EQ(line, QString::fromUtf8(c.result)) << c.line;
    }
    // comments and literals that span lines
    TLexState state = LexStateAfter(QStringLiteral("x := 'abc"), TLexState::Code);
    EXPECT_EQ(state, TLexState::Literal);
    QString line = QStringLiteral("EMP' || EMP");
    ReplaceToken(line, QStringLiteral("EMP"), QStringLiteral("E2"), Qt::CaseSensitive, false, state);
    EXPECT_EQ(line, QStringLiteral("EMP' || E2"));
    EXPECT_EQ(LexStateAfter(QStringLiteral("/* EMP"), TLexState::Code), TLexState::BlockComment);
}

TEST(ReplaceToken, AlternativeQuotingLiteralsAreLeftAlone) {
    // clang-format off
    const struct { const char* line; const char* result; } cases[] = {
        {"X := q'[it's EMP]' || EMP;",        "X := q'[it's EMP]' || E2;"},
        {"X := Q'{EMP}' || nq'<EMP>' || EMP", "X := Q'{EMP}' || nq'<EMP>' || E2"},
        {"X := q'!EMP's!' || EMP",            "X := q'!EMP's!' || E2"},
        {"X := q'(a ')' EMP) || EMP",         "X := q'(a ')' E2) || E2"},
        {"EMPq'x' := EMP",                    "EMPq'x' := E2"},
    };
    // clang-format on
    for (const auto& c : cases) {
        QString line = QString::fromUtf8(c.line);
        ReplaceToken(line, QStringLiteral("EMP"), QStringLiteral("E2"), Qt::CaseSensitive, false);
        EXPECT_EQ(line, QString::fromUtf8(c.result)) << c.line;
    }
    // One that runs on keeps its closing character to the next line.
    const TLexState state = LexStateAfter(QStringLiteral("X := q'[EMP' "), TLexState::Code);
    QString next = QStringLiteral("EMP ']' || EMP");
    ReplaceToken(next, QStringLiteral("EMP"), QStringLiteral("E2"), Qt::CaseSensitive, false, state);
    EXPECT_EQ(next, QStringLiteral("EMP ']' || E2"));
    EXPECT_EQ(LexStateAfter(next, state), TLexState::Code);

    // The paste rewrite of a procedure reads past a quote inside the literal and
    // renames the closing name.
    TPasteRewrite r;
    r.objectType = otProcedure;
    r.schema = QStringLiteral("SCOTT");
    r.name = QStringLiteral("P");
    r.targetSchema = QStringLiteral("HR");
    r.newName = QStringLiteral("P2");
    const QStringList out =
        RewritePasteScript({QStringLiteral("CREATE OR REPLACE PROCEDURE SCOTT.P IS"), QStringLiteral("BEGIN"),
                            QStringLiteral("  X := q'[it's P]';"), QStringLiteral("END P;")},
                           r);
    EXPECT_EQ(out, QStringList(
                       {"CREATE OR REPLACE PROCEDURE HR.P2 IS", "BEGIN", "  X := q'[it's P]';", "END P2;"}));
}

namespace {

TPasteRewrite rewrite(int code, const char* s, const char* n, const char* t, const char* newName) {
    TPasteRewrite r;
    r.objectType = code;
    r.schema = QString::fromUtf8(s);
    r.name = QString::fromUtf8(n);
    r.targetSchema = QString::fromUtf8(t);
    r.newName = QString::fromUtf8(newName);
    return r;
}

}  // namespace

TEST(PasteRewrite, ProcedureHeaderAndClosingNameOnly) {
    const QStringList script = {
        "CREATE OR REPLACE PROCEDURE A.P(P_ID NUMBER) IS",
        "  -- P keeps its comment, A.P too",
        "  V VARCHAR2(10) := 'P';",
        "BEGIN",
        "  A.P_LOG(P_ID); A.OTHER;",
        "END P;",
        "/",
    };
    EXPECT_EQ(
        RewritePasteScript(script, rewrite(otProcedure, "A", "P", "B", "P2")),
        (QStringList{"CREATE OR REPLACE PROCEDURE B.P2(P_ID NUMBER) IS", "  -- P keeps its comment, A.P too",
                     "  V VARCHAR2(10) := 'P';", "BEGIN", "  A.P_LOG(P_ID); A.OTHER;", "END P2;", "/"}));
    // a lower-case new name is quoted where it is written
    const QStringList pkg = {"CREATE OR REPLACE PACKAGE BODY SCOTT.EMP_PKG AS", "END emp_pkg;", "/"};
    EXPECT_EQ(RewritePasteScript(pkg, rewrite(otPackageBody, "SCOTT", "EMP_PKG", "HR", "new_pkg")),
              (QStringList{"CREATE OR REPLACE PACKAGE BODY HR.\"new_pkg\" AS", "END \"new_pkg\";", "/"}));
    // a body ending in a bare END keeps it
    const QStringList bare = {"CREATE OR REPLACE FUNCTION SCOTT.F RETURN NUMBER IS", "BEGIN RETURN 1;",
                              "END;", "/"};
    EXPECT_EQ(RewritePasteScript(bare, rewrite(otFunction, "SCOTT", "F", "SCOTT", "F2")),
              (QStringList{"CREATE OR REPLACE FUNCTION SCOTT.F2 RETURN NUMBER IS", "BEGIN RETURN 1;", "END;",
                           "/"}));
    // triggers rewrite the header only
    const QStringList trig = {"CREATE OR REPLACE TRIGGER SCOTT.TR", "BEFORE INSERT ON SCOTT.EMP",
                              "BEGIN NULL; END TR;"};
    EXPECT_EQ(RewritePasteScript(trig, rewrite(otTrigger, "SCOTT", "TR", "HR", "TR2"))[0],
              QStringLiteral("CREATE OR REPLACE TRIGGER HR.TR2"));
    EXPECT_EQ(RewritePasteScript(trig, rewrite(otTrigger, "SCOTT", "TR", "HR", "TR2"))[2],
              QStringLiteral("BEGIN NULL; END TR;"));
}

TEST(PasteRewrite, TableWithIndexesAndData) {
    const QStringList script = {
        "CREATE TABLE SCOTT.EMP",
        "(",
        "  EMPNO NUMBER(4), EMP_NAME VARCHAR2(10) DEFAULT 'EMP',",
        "  CONSTRAINT PK_EMP PRIMARY KEY (EMPNO)",
        ")",
        "/",
        "CREATE INDEX SCOTT.PK_EMP2",
        "ON SCOTT.EMP (EMP_NAME)",
        "/",
        "CREATE INDEX SCOTT.PK_EMP",
        "ON SCOTT.EMP (EMPNO)",
        "/",
    };
    TPasteRewrite r = rewrite(otTable, "SCOTT", "EMP", "HR", "EMP2");
    r.indexes = {{QStringLiteral("PK_EMP"), QStringLiteral("PK_EMP_NEW")},
                 {QStringLiteral("PK_EMP2"), QStringLiteral("IX2")}};
    r.withData = true;
    EXPECT_EQ(
        RewritePasteScript(script, r),
        (QStringList{"CREATE TABLE HR.EMP2", "(", "  EMPNO NUMBER(4), EMP_NAME VARCHAR2(10) DEFAULT 'EMP',",
                     "  CONSTRAINT PK_EMP_NEW PRIMARY KEY (EMPNO)", ")", "/", "CREATE INDEX HR.IX2",
                     "ON HR.EMP2", "/", "CREATE INDEX HR.PK_EMP_NEW", "ON HR.EMP2", "/",
                     "INSERT INTO HR.EMP2 SELECT * FROM SCOTT.EMP", "/", "COMMIT", "/"}));
}

TEST(PasteRewrite, OtherKindsRewriteTheirFirstLines) {
    EXPECT_EQ(RewritePasteScript({"CREATE SEQUENCE SCOTT.S", "START WITH 1"},
                                 rewrite(otSequence, "SCOTT", "S", "HR", "s 2")),
              (QStringList{"CREATE SEQUENCE HR.\"s 2\"", "START WITH 1"}));
    EXPECT_EQ(RewritePasteScript({"CREATE MATERIALIZED VIEW LOG ON SCOTT.EMP", "WITH ROWID"},
                                 rewrite(otMaterializedViewLog, "SCOTT", "EMP", "HR", "EMP2")),
              (QStringList{"CREATE MATERIALIZED VIEW LOG ON HR.EMP2", "WITH ROWID"}));
    TPasteRewrite check = rewrite(otConstraint, "SCOTT", "CK_SAL", "HR", "CK_SAL2");
    check.constraintType = QStringLiteral("C");
    EXPECT_EQ(
        RewritePasteScript(
            {"ALTER TABLE SCOTT.EMP ADD CONSTRAINT CK_SAL CHECK (SAL > 0 AND 'CK_SAL' IS NOT NULL)"}, check),
        (QStringList{
            "ALTER TABLE SCOTT.EMP ADD CONSTRAINT CK_SAL2 CHECK (SAL > 0 AND 'CK_SAL' IS NOT NULL)"}));
    const QStringList group = {"BEGIN",
                               "  SYS.DBMS_REFRESH.MAKE(",
                               "    'SCOTT.GRP',",
                               "    'SCOTT.MV1,SCOTT.MV2',",
                               "    SYSDATE);",
                               "END;"};
    EXPECT_EQ(RewritePasteScript(group, rewrite(otRefreshGroup, "SCOTT", "GRP", "HR", "GRP_X")),
              (QStringList{"BEGIN", "  SYS.DBMS_REFRESH.MAKE(", "    'HR.GRP_X',", "    '',", "    SYSDATE);",
                           "END;"}));
    EXPECT_EQ(RewritePasteScript(group, rewrite(otRefreshGroup, "SCOTT", "GRP", "HR", "it's"))[2],
              QStringLiteral("    'HR.\"it''s\"',"));
    EXPECT_TRUE(RewritePasteScript({}, rewrite(otTable, "S", "N", "T", "M")).isEmpty());
}

// The copy is the same kind of object as the original: the words of its CREATE
// and what follows the name stay; only OR REPLACE (an object of the new name
// must never be replaced) and PUBLIC (the copy lives in the target schema) go.
TEST(PasteRewrite, TheFirstLineKeepsWhatMakesTheObjectWhatItIs) {
    const struct {
        int code;
        const char* line;
        const char* expected;
    } cases[] = {
        {otTable, "CREATE GLOBAL TEMPORARY TABLE SCOTT.EMP", "CREATE GLOBAL TEMPORARY TABLE HR.N2"},
        {otTable, "CREATE TABLE SCOTT.EMP OF SCOTT.T_EMP", "CREATE TABLE HR.N2 OF SCOTT.T_EMP"},
        {otTable, "CREATE BLOCKCHAIN TABLE \"scott\".\"my emp\"", "CREATE BLOCKCHAIN TABLE HR.N2"},
        {otView, "CREATE OR REPLACE VIEW SCOTT.V AS", "CREATE VIEW HR.N2 AS"},
        {otView, "create or replace  force view SCOTT.V", "CREATE force VIEW HR.N2"},
        {otSynonym, "CREATE PUBLIC SYNONYM S", "CREATE SYNONYM HR.N2"},
        {otDatabaseLink, "CREATE DATABASE LINK L.EXAMPLE.COM", "CREATE DATABASE LINK HR.N2"},
        {otMaterializedView, "CREATE MATERIALIZED VIEW SCOTT.MV", "CREATE MATERIALIZED VIEW HR.N2"},
        // another shape: the plain statement head, as before
        {otSequence, "-- SCOTT.S", "CREATE SEQUENCE HR.N2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewritePasteScript({QString::fromUtf8(c.line), "(X NUMBER)"},
                                     rewrite(c.code, "SCOTT", "EMP", "HR", "N2")),
                  (QStringList{QString::fromUtf8(c.expected), "(X NUMBER)"}))
            << c.line;
}

TEST(PasteRewrite, NamesRefusedBeforeAnyStatement) {
    EXPECT_FALSE(
        PasteNameProblem(QStringLiteral("  "), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("T"))
            .isEmpty());
    EXPECT_FALSE(
        PasteNameProblem(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"))
            .isEmpty());
    EXPECT_TRUE(
        PasteNameProblem(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("T"))
            .isEmpty());
    EXPECT_TRUE(
        PasteNameProblem(QStringLiteral("N2"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"))
            .isEmpty());
}
