#include "plsql/debug_service.h"

#include "app/server_release.h"
#include "db/connection.h"
#include "plsql/debug_sql.h"

#include <QStringDecoder>

namespace qzo::plsql {

using db::FieldType;
using db::ParamDirection;

// Strings are bound as the driver's text type: the driver interface has one
// string kind, so the 8-bit form of very old clients has no counterpart.
TOracleDebugService::TOracleDebugService(db::Connection* connection, int dbVer, int clientVer)
    : m_connection(connection), m_dbVer(dbVer), m_clientVer(clientVer), m_query(connection) {}

void TOracleDebugService::prepare(db::Query& q, const QString& sql) {
    q.Close();
    q.SetParamCreate(true);
    q.SetSQL(sql);
}

db::Param& TOracleDebugService::param(db::Query& q, const char* name, ParamDirection dir, FieldType type,
                                      int size) {
    db::Param& p = q.ParamByName(QString::fromLatin1(name));
    p.SetParamType(dir);
    p.SetDataType(type);
    if (size > 0)
        p.SetSize(size);
    return p;
}

void TOracleDebugService::Attach(int outputBuffer, const QString& debugSessionId) {
    for (const QString& sql : {debug_sql::EnableOutput(outputBuffer), debug_sql::DefaultTimeout10(),
                               debug_sql::AttachSession(debugSessionId)}) {
        prepare(m_query, sql);
        m_query.ExecSQL();
    }
}

int TOracleDebugService::Synchronize() {
    prepare(m_query, debug_sql::Synchronize());
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    m_query.ExecSQL();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::Continue(int breakFlag, TRInfo& info) {
    db::Query& q = m_query;
    prepare(q, debug_sql::Continue());
    const char* ints[] = {"RET", "LINE", "TERMINATED", "BREAKPOINT", "STACKDEPTH", "REASON", "NAMESPACE"};
    const int current[] = {0,           info.Line,         info.Terminated, info.Breakpoint, info.StackDepth,
                           info.Reason, info.PRG_Namespace};
    for (size_t i = 0; i < std::size(ints); ++i)
        param(q, ints[i], ParamDirection::InOut, FieldType::Integer).SetAsInteger(current[i]);
    param(q, "FLAG", ParamDirection::In, FieldType::Integer)
        .SetAsInteger(debug_sql::EffectiveBreakFlag(breakFlag, m_dbVer));
    param(q, "INTDEPTH", ParamDirection::In, FieldType::Integer).SetAsInteger(info.InterpreterDepth);
    param(q, "NAME", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(info.PRG_Name);
    param(q, "OWNER", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(info.PRG_Owner);
    param(q, "DBLINK", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(info.PRG_DBLink);
    q.ExecSQL();
    auto intOf = [&q](const char* n) { return int(q.ParamByName(QString::fromLatin1(n)).AsInteger()); };
    auto strOf = [&q](const char* n) { return q.ParamByName(QString::fromLatin1(n)).AsString(); };
    info.Line = intOf("LINE");
    info.Terminated = intOf("TERMINATED");
    info.Breakpoint = intOf("BREAKPOINT");
    info.StackDepth = intOf("STACKDEPTH");
    info.Reason = intOf("REASON");
    info.PRG_Namespace = intOf("NAMESPACE");
    info.PRG_Name = strOf("NAME");
    info.PRG_Owner = strOf("OWNER");
    info.PRG_DBLink = strOf("DBLINK");
    return intOf("RET");
}

QString TOracleDebugService::ShowBreakpoints() {
    db::Query q{m_connection};
    prepare(q, debug_sql::ShowBreakpoints());
    param(q, "LISTING", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(QString());
    q.ExecSQL();
    return q.ParamByName(QStringLiteral("LISTING")).AsString();
}

int TOracleDebugService::SetBreakpoint(int lineNumber, int& breakpointNo) {
    prepare(m_query, debug_sql::SetBreakpoint());
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "LINENUM", ParamDirection::In, FieldType::Integer).SetAsInteger(lineNumber);
    param(m_query, "BREAK", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    m_query.ExecSQL();
    breakpointNo = int(m_query.ParamByName(QStringLiteral("BREAK")).AsInteger());
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::DeleteBreakpoint(int breakpointNo) {
    prepare(m_query, debug_sql::DeleteBreakpoint());
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "BREAK", ParamDirection::In, FieldType::Integer).SetAsInteger(breakpointNo);
    m_query.ExecSQL();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::GetValueByFrame(int frame, const QString& quotedName, QString& value) {
    prepare(m_query, debug_sql::GetValueByFrame());
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "VALNAME", ParamDirection::In, FieldType::Varchar2).SetAsString(quotedName);
    param(m_query, "FRAME", ParamDirection::In, FieldType::Integer).SetAsInteger(frame);
    param(m_query, "PVAR", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(QString());
    m_query.ExecSQL();
    value = m_query.ParamByName(QStringLiteral("PVAR")).AsString();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::GetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                                           const QString& quotedName, QString& value) {
    prepare(m_query, debug_sql::GetValueByProgram());
    param(m_query, "NAMESPACE", ParamDirection::In, FieldType::Integer).SetAsInteger(nameSpace);
    param(m_query, "OBJNAME", ParamDirection::In, FieldType::Varchar2, 4000).SetAsString(object);
    param(m_query, "SCHEMA", ParamDirection::In, FieldType::Varchar2, 4000).SetAsString(schema);
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "VALNAME", ParamDirection::In, FieldType::Varchar2).SetAsString(quotedName);
    param(m_query, "PVAR", ParamDirection::InOut, FieldType::Varchar2, 4000).SetAsString(QString());
    m_query.ExecSQL();
    value = m_query.ParamByName(QStringLiteral("PVAR")).AsString();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::SetValueByFrame(int frame, const QString& statement) {
    prepare(m_query, debug_sql::SetValueByFrame());
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "FRAME", ParamDirection::In, FieldType::Integer).SetAsInteger(frame);
    param(m_query, "STATEMENT", ParamDirection::In, FieldType::Varchar2).SetAsString(statement);
    m_query.ExecSQL();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

int TOracleDebugService::SetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                                           const QString& statement) {
    prepare(m_query, debug_sql::SetValueByProgram());
    param(m_query, "NAMESPACE", ParamDirection::In, FieldType::Integer).SetAsInteger(nameSpace);
    param(m_query, "OBJNAME", ParamDirection::In, FieldType::Varchar2).SetAsString(object);
    param(m_query, "SCHEMA", ParamDirection::In, FieldType::Varchar2).SetAsString(schema);
    param(m_query, "RET", ParamDirection::InOut, FieldType::Integer).SetAsInteger(0);
    param(m_query, "STATEMENT", ParamDirection::In, FieldType::Varchar2).SetAsString(statement);
    m_query.ExecSQL();
    return int(m_query.ParamByName(QStringLiteral("RET")).AsInteger());
}

QStringList TOracleDebugService::UnitSource(const QString& owner, const QString& name, bool trigger) {
    db::Query q{m_connection};
    const bool bound = m_clientVer < 900000000;
    prepare(q, debug_sql::UnitSource(bound, trigger, owner, name));
    if (bound) {
        param(q, "OWNER", ParamDirection::In, FieldType::Varchar2).SetAsString(owner);
        param(q, "NAME", ParamDirection::In, FieldType::Varchar2).SetAsString(name);
    }
    QStringList rows;
    q.Open();
    while (!q.Eof()) {
        rows << q.Fields(0).AsString();
        q.Next();
    }
    q.Close();
    return rows;
}

QString TOracleDebugService::VariableNameText(const QString& owner, const QString& name,
                                              const QString& subprogram) {
    db::Query q{m_connection};
    const bool withSub = !subprogram.isEmpty();
    prepare(q, debug_sql::VariableNames(m_dbVer, withSub));
    // OWNER and NAME occur twice in the text: bound by name, every occurrence
    // gets the value.
    param(q, "OWNER", ParamDirection::In, FieldType::Varchar2).SetAsString(owner);
    param(q, "NAME", ParamDirection::In, FieldType::Varchar2).SetAsString(name);
    if (withSub && m_dbVer >= app::release::kOracle12)
        param(q, "SUBNAME", ParamDirection::In, FieldType::Varchar2).SetAsString(subprogram);
    QString text;
    q.Open();
    while (!q.Eof()) {
        if (m_clientVer < 1000000000) {
            const QByteArray bytes = q.Fields(0).AsBytes();
            text += QStringDecoder(QStringDecoder::Utf16BE)(bytes).operator QString().trimmed();
        } else {
            text += q.Fields(0).AsString();
        }
        q.Next();
    }
    q.Close();
    return text;
}

void TOracleDebugService::Detach() {
    prepare(m_query, debug_sql::DetachSession());
    m_query.ExecSQL();
}

void TOracleDebugService::KeepAlive() {
    db::Query q{m_connection};
    prepare(q, debug_sql::KeepAlive());
    q.Open();
    q.Close();
}

bool TOracleDebugService::Connected() const {
    return m_connection && m_connection->Connected();
}

}  // namespace qzo::plsql
