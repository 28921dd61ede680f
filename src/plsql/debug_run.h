#pragma once
// The debug run both runners share. Before the run the program, and on request
// what it depends on, is compiled with debug information under PL/Scope; then
// the main session gets DBMS_OUTPUT, DBMS_DEBUG.INITIALIZE, the timeout and
// DEBUG_ON, a worker thread runs the statement there (the call blocks while the
// debugger window holds the program on the background session), and when the
// worker ends its messages, the keep-alive timer and the runner's output follow
// on the interface thread.

#include "connection/statement_guard.h"
#include "plsql/debug_window.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace qzo::connection {
class TfrmObject;
}
class QWidget;

namespace qzo::db {
class Connection;
class Query;
}  // namespace qzo::db

namespace qzo::plsql {

class IDebugRunOwner;

// One unit to compile for debugging.
struct TCompileObject {
    int nRefLevel = 0;  // 0 the program itself, +1 per dependency step
    QString sOwner;
    QString sName;
    QString sTypeName;  // the Oracle object type name
    QString sLinkName;
    QString sDependency;
    bool operator==(const TCompileObject&) const = default;
};
using TAryCompileObj = std::vector<TCompileObject>;

extern const char* const kSqlDependencies;
extern const char* const kSqlPLScopeSetting;
extern const char* const kSqlInitialize;
extern const char* const kSqlDebugTimeout;
extern const char* const kSqlDebugOn;
extern const char* const kSqlDebugOff;

// What a failed debug run says before the connection window logs on again, and
// what stays on the status bar when that logon is refused.
extern const char* const kSessionRenewedText;
extern const char* const kSessionNotRenewedText;

// Whether the server's answer to DBMS_DEBUG.INITIALIZE says that the package is
// not there for this user (rather than that the call failed for another reason).
bool DebugPackageMissing(const QString& serverMessage);
// The message of a failed INITIALIZE: the missing package, or the server's own
// message under a line that says the run could not start.
QString DebugStartFailureText(const QString& serverMessage);

// The unit's plain compile, then its debug compile; either is left out where its
// type has none (a view has no debug compile, a table neither).
QStringList DebugCompileStatements(const TCompileObject& item, int dbVer, bool useLowerName);

// One row of ALL_DEPENDENCIES for an item.
struct TDependencyRow {
    QString owner;
    QString name;
    QString type;
};
using TReadDependencies = std::function<std::vector<TDependencyRow>(const TCompileObject& item)>;

// Appends what item depends on, depth first: each referenced unit right after
// the row that names it, followed by what it depends on in turn. A unit met
// again on the path it was reached by is listed but not walked again, so units
// that call each other end the walk. A referenced package is compiled as its
// body, except an item's own package header; with keepPackages (the trigger
// runner) a package stays a package.
void GetDependencyList(const TReadDependencies& read, const TCompileObject& item, TAryCompileObj& list,
                       bool keepPackages);

// The list in compile order: the deepest level first, list order within a level.
TAryCompileObj CompileOrder(const TAryCompileObj& list);

// Switches PL/Scope identifier collection on (an empty value) or back to value,
// from server 12.0; gives the setting it found (empty below 12.0 or when it
// could not be read). Errors are not reported.
QString EnablePLScope(connection::TfrmObject* cw, const QString& value);

// Whether the compile of a debug run may go on: it is DDL, which commits what
// the main session holds uncommitted, so with an open transaction the user is
// asked first. True when nothing is compiled (both off).
bool CompileMayCommit(connection::TfrmObject* cw, bool recompile, bool compileAll);

// Compiles the program (a package as its body) and, with compileAll, what it
// depends on, with debug information under PL/Scope; nothing when both are off.
// PL/Scope gets its old setting back also when a compile fails, whose error then
// reaches the caller.
void RecompileForDebug(connection::TfrmObject* cw, TCompileObject program, bool recompile, bool compileAll,
                       bool keepPackages, bool useLowerName);

// The worker: runs the statement on the main session and touches nothing else.
class TtrdExec : public QThread {
    Q_OBJECT
public:
    struct TOutcome {
        bool error = false;      // the call failed
        bool cancelled = false;  // ... because the run cancelled it
        QString errorText;
        std::exception_ptr exception;
        QString debugError;  // what QZ_DEBUG_ERROR brought back, when the run was not aborted
    };
    // completed: whether the debugger's abort has marked the run complete;
    // ended: the run's state once the call is over. Both are called here.
    TtrdExec(db::Query* query, bool canOpen, db::Connection* connection, std::function<bool()> completed,
             std::function<void(bool error)> ended);

    // A call not started yet will not start; a running one is ended through the
    // driver's cancel.
    void Cancel();
    // Read after the thread has finished.
    const TOutcome& Outcome() const { return m_outcome; }

protected:
    void run() override;

private:
    db::Query* m_query;
    bool m_canOpen;
    db::Connection* m_connection;
    std::function<bool()> m_completed;
    std::function<void(bool)> m_ended;
    std::atomic<bool> m_cancelRequested{false};
    TOutcome m_outcome;
};

// What a runner gives its debug run.
struct TDebugRunHooks {
    std::function<void()> running;          // the state becomes running
    std::function<void(bool error)> ended;  // the worker's end; any thread
    std::function<bool()> completed;        // the state is complete; any thread
    std::function<void()> aborted;          // the state becomes complete by the user's abort
    std::function<void()> showResult;       // the runner's output routine
};

class TDebugRun : public QObject {
    Q_OBJECT
public:
    // debugErrors: the runner's list of the error lines a run reported.
    TDebugRun(QWidget* runner, IDebugRunOwner* owner, QStringList& debugErrors, TDebugRunHooks hooks);
    ~TDebugRun() override;

    // Starts the run once the statement is in exec: DBMS_OUTPUT, INITIALIZE (its
    // failure is said and ends the start), the timeout, DEBUG_ON, the worker with
    // the keep-alive timer off, the main window off and the debugger window.
    // When the debugger window cannot be made, the worker's call is cancelled.
    // guarded: the statement's run as the marks of the connection asked about
    // it; it lasts until the worker ends, so that the worker, where nobody can
    // be asked, is not refused the statement the user agreed to.
    void Start(connection::TfrmObject* cw, db::Query& initialize, db::Query& exec, bool canOpen,
               const QString& statusText, const QString& subProgram,
               std::unique_ptr<connection::TGuardedRun> guarded = nullptr);
    // The first step of the runner's output: main window on, debugger window
    // closed; after a debug run that failed the main session is closed (an open
    // transaction asked about first) and the connection window logs on again,
    // unless the run cancelled its call itself or the server did not compile
    // the block: then the session stays, with its debug mode off. True when the
    // run that ended was the one the user aborted.
    bool EndOfRun(connection::TfrmObject* cw, bool error);
    // The user aborted the program in the debugger: the run counts as complete
    // (its abort error is no error of the program), and its end says it was aborted.
    void Aborted();

    bool Running() const { return m_worker != nullptr; }
    TfrmDebug* Debugger() const { return FDebug.data(); }

private:
    void WorkerDone();
    void CancelWorker();

    IDebugRunOwner* m_owner;
    QStringList& m_debugErrors;
    TDebugRunHooks m_hooks;
    QPointer<connection::TfrmObject> m_cw;
    QPointer<TfrmDebug> FDebug;
    std::unique_ptr<TtrdExec> m_worker;
    std::unique_ptr<connection::TGuardedRun> m_guarded;  // while the worker runs
    QTimer m_cancelTimer;
    bool m_debugRun = false;     // a debug run whose end has not been written yet
    bool m_sessionKept = false;  // ... whose call the run cancelled itself, or whose block did not compile
    bool m_aborted = false;      // ... which the user aborted
    QString m_statusText;        // what the status bar says while the worker runs
};

// Closes the connection window's queries qrySQL1 and qrySQL2 (nothing without a
// window): a debug start runs it however it ends. Never throws.
void CloseDebugStartQueries(connection::TfrmObject* cw);

}  // namespace qzo::plsql
