#include "plsql/debug_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::plsql::debug_sql {

namespace {
QString lines(std::initializer_list<const char*> parts) {
    QStringList out;
    for (const char* p : parts)
        out << QString::fromUtf8(p);
    return out.join(QLatin1Char('\n'));
}
}  // namespace

QString EnableOutput(int bufferSize) {
    return QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(%1); END;").arg(bufferSize);
}

QString DefaultTimeout10() {
    return QStringLiteral("BEGIN DBMS_DEBUG.DEFAULT_TIMEOUT := 10; END;");
}

QString AttachSession(const QString& debugSessionId) {
    return QStringLiteral("BEGIN DBMS_DEBUG.ATTACH_SESSION(") + QuoteStr(debugSessionId) +
           QStringLiteral("); END;");
}

QString DetachSession() {
    return QStringLiteral("BEGIN DBMS_DEBUG.DETACH_SESSION; END;");
}

QString Synchronize() {
    return lines({"DECLARE", "  RUNTIME_INFO DBMS_DEBUG.RUNTIME_INFO;", "BEGIN",
                  "  :RET := DBMS_DEBUG.SYNCHRONIZE(RUNTIME_INFO, 14);",
                  "  DBMS_DEBUG.DEFAULT_TIMEOUT := 600;", "END;"});
}

QString Continue() {
    return lines({"DECLARE", "  RUNTIME_INFO DBMS_DEBUG.RUNTIME_INFO;", "  RESULT BINARY_INTEGER;", "BEGIN",
                  "  :RET := DBMS_DEBUG.CONTINUE(RUNTIME_INFO, :FLAG, DBMS_DEBUG.INFO_GETSTACKDEPTH + "
                  "DBMS_DEBUG.INFO_GETBREAKPOINT + DBMS_DEBUG.INFO_GETLINEINFO);",
                  "  :LINE := RUNTIME_INFO.LINE#;", "  :TERMINATED := RUNTIME_INFO.TERMINATED;",
                  "  :BREAKPOINT := RUNTIME_INFO.BREAKPOINT;", "  :STACKDEPTH := RUNTIME_INFO.STACKDEPTH;",
                  "  :INTDEPTH := RUNTIME_INFO.INTERPRETERDEPTH;", "  :REASON := RUNTIME_INFO.REASON;",
                  "  :NAMESPACE := RUNTIME_INFO.PROGRAM.NAMESPACE;", "  :NAME := RUNTIME_INFO.PROGRAM.NAME;",
                  "  :OWNER := RUNTIME_INFO.PROGRAM.OWNER;", "  :DBLINK := RUNTIME_INFO.PROGRAM.DBLINK;",
                  "END;"});
}

QString SetBreakpoint() {
    return lines({"DECLARE", "  PINFO DBMS_DEBUG.PROGRAM_INFO;", "BEGIN",
                  "  :RET := DBMS_DEBUG.SET_BREAKPOINT(PINFO, :LINENUM, :BREAK);", "END;"});
}

QString DeleteBreakpoint() {
    return lines({"BEGIN", "  :RET := DBMS_DEBUG.DELETE_BREAKPOINT(:BREAK);", "END;"});
}

QString ShowBreakpoints() {
    return QStringLiteral(" DECLARE sListing  VARCHAR2(4000); BEGIN DBMS_DEBUG.SHOW_BREAKPOINTS(sListing); "
                          ":LISTING := sListing; END;");
}

QString GetValueByFrame() {
    return lines({"BEGIN", "  :RET := DBMS_DEBUG.GET_VALUE(:VALNAME, :FRAME, :PVAR);", "END;"});
}

QString GetValueByProgram() {
    return lines({"DECLARE", "  PHND DBMS_DEBUG.PROGRAM_INFO;", "BEGIN", "  PHND.NAMESPACE := :NAMESPACE;",
                  "  PHND.NAME := :OBJNAME;", "  PHND.OWNER := :SCHEMA;",
                  "  :RET := DBMS_DEBUG.GET_VALUE(:VALNAME, PHND, :PVAR);", "END;"});
}

QString SetValueByFrame() {
    return lines({"BEGIN", "   :RET := DBMS_DEBUG.SET_VALUE(:FRAME, :STATEMENT);", "END;"});
}

QString SetValueByProgram() {
    return lines({"DECLARE", "  PHND DBMS_DEBUG.PROGRAM_INFO;", "BEGIN", "  PHND.NAMESPACE := :NAMESPACE;",
                  "  PHND.NAME := :OBJNAME;", "  PHND.OWNER := :SCHEMA;",
                  "  :RET := DBMS_DEBUG.SET_VALUE(PHND, :STATEMENT);", "END;"});
}

QString KeepAlive() {
    return QStringLiteral("SELECT 1 FROM DUAL");
}

QString UnitSource(bool bound, bool trigger, const QString& owner, const QString& name) {
    if (bound)
        return QStringLiteral(
            "SELECT TEXT FROM ALL_SOURCE WHERE OWNER = :OWNER AND NAME = :NAME AND TYPE NOT IN "
            "('PACKAGE', 'TYPE') ORDER BY LINE");
    if (trigger)
        return QStringLiteral("SELECT TRIGGER_BODY FROM ALL_TRIGGERS WHERE OWNER = ") + QuoteStr(owner) +
               QStringLiteral(" AND TRIGGER_NAME = ") + QuoteStr(name);
    return QStringLiteral("SELECT TEXT FROM ALL_SOURCE WHERE OWNER = ") + QuoteStr(owner) +
           QStringLiteral(" AND NAME = ") + QuoteStr(name) +
           QStringLiteral(" AND TYPE NOT IN ('PACKAGE', 'TYPE') ORDER BY LINE");
}

QString VariableNames(int dbVer, bool subprogram) {
    if (dbVer < app::release::kOracle12)
        return QStringLiteral(
            "SELECT PIECE FROM SYS.ORA_KGLR7_IDL_CHAR WHERE OWNER = :OWNER AND NAME = :NAME AND PART > 0");
    QString sql = QStringLiteral(
        "SELECT NAME FROM (SELECT (CASE WHEN (ARGUMENT_NAME IS NULL AND POSITION = 0) THEN '_return' ELSE "
        "ARGUMENT_NAME END) || '\"' AS NAME FROM ALL_ARGUMENTS WHERE OWNER = :OWNER ");
    sql += subprogram ? QStringLiteral("AND PACKAGE_NAME = :NAME AND OBJECT_NAME = :SUBNAME ")
                      : QStringLiteral("AND OBJECT_NAME = :NAME ");
    sql += QStringLiteral(
        "ORDER BY SEQUENCE) UNION ALL SELECT NAME FROM (SELECT NAME || '\"' AS NAME FROM "
        "ALL_IDENTIFIERS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND TYPE = 'VARIABLE' AND "
        "USAGE = 'DECLARATION'ORDER BY LINE, COL)");
    return sql;
}

int EffectiveBreakFlag(int breakFlag, int dbVer) {
    return (dbVer < app::release::kOracle12 && breakFlag == kAbortExecution) ? kBreakAnyReturn : breakFlag;
}

QString Assignment(const QString& quotedName, const QString& newValue) {
    const QString value =
        (newValue.isEmpty() || newValue == QLatin1String("(null)")) ? QStringLiteral("NULL") : newValue;
    return quotedName + QStringLiteral(" := ") + value + QLatin1Char(';');
}

}  // namespace qzo::plsql::debug_sql
