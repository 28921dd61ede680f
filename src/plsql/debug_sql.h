#pragma once
// The statements the debugger sends to the server's debug package, as pure
// functions so that tests compare them exactly. Values never enter the text:
// everything that varies is a bind variable, except the debug session id of
// ATTACH_SESSION and the owner and name of the source query, which go in as
// string literals.

#include <QString>
#include <QStringList>

namespace qzo::plsql::debug_sql {

// DBMS_DEBUG break flags.
constexpr int kBreakException = 2;
constexpr int kBreakAnyCall = 12;
constexpr int kBreakNextLine = 32;
constexpr int kBreakAnyReturn = 512;
constexpr int kAbortExecution = 8192;

// DBMS_DEBUG result codes.
constexpr int kSuccess = 0;
constexpr int kErrorIllegalValue = 5;
constexpr int kErrorIllegalNull = 6;
constexpr int kErrorValueMalformed = 7;
constexpr int kErrorOther = 8;
constexpr int kErrorNameIncomplete = 11;
constexpr int kErrorIllegalLine = 12;
constexpr int kErrorNoSuchBreakpt = 16;
constexpr int kErrorUnimplemented = 17;
constexpr int kErrorTimeout = 31;
constexpr int kErrorNullValue = 32;

QString EnableOutput(int bufferSize);
QString DefaultTimeout10();
QString AttachSession(const QString& debugSessionId);
QString DetachSession();
QString Synchronize();
QString Continue();
QString SetBreakpoint();
QString DeleteBreakpoint();
QString ShowBreakpoints();
QString GetValueByFrame();
QString GetValueByProgram();
QString SetValueByFrame();
QString SetValueByProgram();
QString KeepAlive();

// The source of the unit the target stands in. With a client below 9.0 the
// owner and name are bound (:OWNER, :NAME); otherwise they are literals.
QString UnitSource(bool bound, bool trigger, const QString& owner, const QString& name);

// The variable names of a unit: the ORA_KGLR7 pieces below server 12.0, else
// the arguments and the PL/Scope declarations, each name followed by '"'.
QString VariableNames(int dbVer, bool subprogram);

// The value the break flag turns into on a server of this release: an abort
// is not known below 12.0 and goes as a return.
int EffectiveBreakFlag(int breakFlag, int dbVer);

// The assignment SET_VALUE runs: the quoted name, " := ", the value as typed,
// ";"; an empty value and "(null)" assign NULL.
QString Assignment(const QString& quotedName, const QString& newValue);

}  // namespace qzo::plsql::debug_sql
