#pragma once
// The debugger's calls to the server's debug package, one method per call. The
// Oracle side runs them on the connection window's background session; the
// debugger's state machine knows only this interface.

#include "db/query.h"

#include <QString>
#include <QStringList>

namespace qzo::db {
class Connection;
}

namespace qzo::plsql {

// The client copy of DBMS_DEBUG.RUNTIME_INFO.
struct TRInfo {
    int Line = 0;
    int Terminated = 0;
    int Breakpoint = 0;
    int StackDepth = 0;
    int InterpreterDepth = 0;
    int Reason = 0;
    int PRG_Namespace = 0;
    QString PRG_Name;
    QString PRG_Owner;
    QString PRG_DBLink;
};

class IDebugService {
public:
    virtual ~IDebugService() = default;
    // DBMS_OUTPUT.ENABLE, DEFAULT_TIMEOUT 10 and ATTACH_SESSION, in that order.
    virtual void Attach(int outputBuffer, const QString& debugSessionId) = 0;
    virtual int Synchronize() = 0;
    // One CONTINUE; the answer replaces info (its InterpreterDepth goes in only).
    virtual int Continue(int breakFlag, TRInfo& info) = 0;
    virtual QString ShowBreakpoints() = 0;
    virtual int SetBreakpoint(int lineNumber, int& breakpointNo) = 0;
    virtual int DeleteBreakpoint(int breakpointNo) = 0;
    virtual int GetValueByFrame(int frame, const QString& quotedName, QString& value) = 0;
    virtual int GetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                                  const QString& quotedName, QString& value) = 0;
    virtual int SetValueByFrame(int frame, const QString& statement) = 0;
    virtual int SetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                                  const QString& statement) = 0;
    // The source lines of a unit as the dictionary gives them (line ends kept).
    virtual QStringList UnitSource(const QString& owner, const QString& name, bool trigger) = 0;
    // The variable names of a unit, each followed by a double-quote character.
    virtual QString VariableNameText(const QString& owner, const QString& name,
                                     const QString& subprogram) = 0;
    virtual void Detach() = 0;
    // Throws when the session is gone.
    virtual void KeepAlive() = 0;
    virtual bool Connected() const = 0;
};

// The calls on a connection. Client versions below 9.0 and 10.0 change how
// the source is asked for and how the name pieces are read.
class TOracleDebugService : public IDebugService {
public:
    TOracleDebugService(db::Connection* connection, int dbVer, int clientVer = 1200000000);

    void Attach(int outputBuffer, const QString& debugSessionId) override;
    int Synchronize() override;
    int Continue(int breakFlag, TRInfo& info) override;
    QString ShowBreakpoints() override;
    int SetBreakpoint(int lineNumber, int& breakpointNo) override;
    int DeleteBreakpoint(int breakpointNo) override;
    int GetValueByFrame(int frame, const QString& quotedName, QString& value) override;
    int GetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                          const QString& quotedName, QString& value) override;
    int SetValueByFrame(int frame, const QString& statement) override;
    int SetValueByProgram(int nameSpace, const QString& schema, const QString& object,
                          const QString& statement) override;
    QStringList UnitSource(const QString& owner, const QString& name, bool trigger) override;
    QString VariableNameText(const QString& owner, const QString& name, const QString& subprogram) override;
    void Detach() override;
    void KeepAlive() override;
    bool Connected() const override;

private:
    void prepare(db::Query& q, const QString& sql);
    db::Param& param(db::Query& q, const char* name, db::ParamDirection dir, db::FieldType type,
                     int size = 0);

    db::Connection* m_connection;
    int m_dbVer;
    int m_clientVer;
    db::Query m_query;
};

}  // namespace qzo::plsql
