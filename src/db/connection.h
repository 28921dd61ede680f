#pragma once
// A database connection in the manner of the platform's connection component:
// named parameters (User_Name, Password, Database, AuthMode, OSAuthent,
// CharacterSet, DriverID), open and close, transactions, and a cancel that any
// thread may call while a statement of this connection runs.
//
// One connection belongs to one thread at a time; several connections may be
// used at once from several threads.
//
// On the user-interface thread every driver call of a connection runs on a
// worker thread of its own, while the user-interface thread waits in the busy
// state (see platform/wait_cursor.h): a call that takes long keeps the windows
// painted, and Esc cancels it. When the server does not end a cancelled call,
// the user gets control back anyway (ORA-01013) and the connection refuses
// further calls until that call has ended. Another thread calls the driver
// directly.

#include "db/driver.h"
#include "db/sql_text.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qzo::db {

class Query;
class SessionWorker;
struct SessionTask;

// Whether a server error says the session itself is gone: ended by the server or
// an administrator, or the network connection to it broken. Every later call on
// such a session fails the same way.
bool isLostConnection(int oraCode);
bool isLostConnection(const std::exception& e);

class ConnectionParams {
public:
    // Parameter values by name (case-insensitive): "User_Name", "Password",
    // "Database", "AuthMode" (Normal, SysDBA, SysOper, SysASM, SysBackup, SysDG,
    // SysKM, SysRAC), "OSAuthent" (Yes/No), "New_Password" (the next Open
    // changes the password to it and from then on logs on with it),
    // "Proxy_User" (the account a proxy
    // logon authenticates as, with Password, opening the session for
    // User_Name), "CharacterSet", "DriverID", "QuotedUserName" (Yes: the logon
    // sends User_Name in double quotes). Unknown names are kept as given.
    QString Values(const QString& name) const;
    void SetValue(const QString& name, const QString& value);

    QString UserName() const { return m_p.userName; }
    void SetUserName(const QString& v) { m_p.userName = v; }
    QString Password() const { return m_p.password; }
    void SetPassword(const QString& v) { m_p.password = v; }
    QString ProxyUser() const { return m_p.proxyUser; }
    void SetProxyUser(const QString& v) { m_p.proxyUser = v; }
    QString Database() const { return m_p.database; }
    void SetDatabase(const QString& v) { m_p.database = v; }
    AuthMode GetAuthMode() const { return m_p.authMode; }
    void SetAuthMode(AuthMode v) { m_p.authMode = v; }
    bool OSAuthent() const { return m_p.osAuthent; }
    void SetOSAuthent(bool v) { m_p.osAuthent = v; }
    QString CharacterSet() const { return m_p.characterSet; }
    void SetCharacterSet(const QString& v) { m_p.characterSet = v; }
    QString DriverID() const { return m_driverId; }
    void SetDriverID(const QString& v) { m_driverId = v; }

    const ConnectParams& connectParams() const { return m_p; }

private:
    ConnectParams m_p;
    QString m_driverId;  // empty: the registry's default driver
    std::vector<std::pair<QString, QString>> m_other;
};

class Connection {
public:
    explicit Connection(const QString& name = QString());
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    ConnectionParams& Params() { return m_params; }
    const ConnectionParams& Params() const { return m_params; }

    // Opens the session (a lost one is let go first, so this logs on again).
    // Throws EOracleError for a refused logon and EDatabaseError when the driver
    // is missing; the password never appears in either text.
    void Open();
    // Ends the session; a lost one is let go without waiting for the server.
    void Close();
    bool Connected() const { return m_session != nullptr && !m_lost; }

    // A call found the session lost (see isLostConnection). From then on the
    // connection is not Connected(), every call is refused with ORA-03114 without
    // reaching the server, the queries keep the rows they read, and the
    // transaction is over (the server rolls it back). Open() logs on again with
    // the same parameters; the queries prepare their texts afresh then.
    bool Lost() const { return m_lost; }
    // Whether a transaction was open when the session was lost: its changes are
    // gone.
    bool LostInTransaction() const { return m_lost && m_lostInTransaction; }
    // The error that found the session lost, when an owner was told of it.
    QString LostReason() const {
        std::lock_guard lock(m_cancelMutex);
        return m_lostReason;
    }
    // Called once per loss, right after the call that found it and before its
    // error reaches the caller, on that call's thread (any thread). The owner of
    // the connection tells the user from here; it must not call the connection
    // back from inside.
    void SetOnLost(std::function<void()> handler);
    // The server's warning given with the last Open (a password in its grace
    // period: ORA-28002), empty when there was none.
    QString LogonWarning() const { return m_logonWarning; }
    void SetConnected(bool on) { on ? Open() : Close(); }

    // Every statement a query of this connection prepares passes this check
    // first, on the thread that prepares it, with the statement's text; it
    // throws to keep the statement from being sent. The owner of the connection
    // installs it (the marks of a connection, the offer to log on again); none
    // by default.
    using StatementCheck = std::function<void(const QString& sql)>;
    void SetStatementCheck(StatementCheck check) { m_statementCheck = std::move(check); }
    void checkStatement(const QString& sql);

    // Read-only transactions: each transaction of the session starts with SET
    // TRANSACTION READ ONLY (the statement must be the first of its
    // transaction), sent before the first statement after the logon and after
    // each COMMIT, ROLLBACK or DDL, so that the server refuses any change.
    void SetReadOnlyTransactions(bool on);
    bool ReadOnlyTransactions() const { return m_readOnlyTransactions; }
    // For queries, right before a statement runs: SET TRANSACTION READ ONLY when
    // a transaction starts with it.
    void startReadOnlyTransaction();
    // The program's own work that writes only what it rolls back at once (an
    // execution plan in the plan table), which a read-only transaction would
    // refuse: Begin ends the read-only transaction, the work runs in a
    // transaction of its own, and End rolls that back, so the next statement
    // starts read-only again. Without read-only transactions both do nothing.
    void BeginOwnWork();
    void EndOwnWork();

    void StartTransaction();
    void Commit();
    void Rollback();
    // The program's own call that commits on the server, as DDL does (a
    // scheduler or statistics package call), went through: nothing is left to
    // commit, whatever the call's text let the bookkeeping guess.
    void CommittedByCall();
    // An explicit transaction, or changes made since the last commit or rollback.
    bool InTransaction() const { return m_inTransaction; }
    // With auto-commit on, each statement that changes data is committed at once
    // unless an explicit transaction is running.
    bool AutoCommit() const { return m_autoCommit; }
    void SetAutoCommit(bool on) { m_autoCommit = on; }

    // Runs one statement without result set; returns the rows affected.
    qint64 ExecSQL(const QString& sql);
    qint64 ExecSQL(const QString& sql, const std::vector<Value>& params);

    // The content of a LOB of this connection's session, read as a call of the
    // connection (see runCall: on the user-interface thread in the busy state,
    // Esc ending it with ORA-01013). A LOB held in memory is read at once.
    QString ReadLobText(const LobPtr& lob);
    QByteArray ReadLobBytes(const LobPtr& lob);

    // Ends the running call of this connection with ORA-01013. Any thread.
    void cancel();
    void AbortJob() { cancel(); }

    // Runs a call of the driver for this connection (see above) and passes on
    // what it throws. Throws EDatabaseError when a call of this connection is
    // still running (an event handler reached during a long call). The call may
    // outlive its caller, so it must own what it uses: capture shared pointers
    // and copies, never references to the caller's locals or members.
    void runCall(const std::function<void()>& call);
    // Closes a statement in its session's order; without waiting when a call is
    // running, stuck or started ahead and not yet ended.
    void closeStatement(std::shared_ptr<DriverStatement> statement);
    // A call started ahead of need (a query's next block while its reader works
    // through the current one): on the user-interface thread it is posted to the
    // session's worker without waiting, and finishCall later waits for it as
    // runCall waits for its call (the busy state, Esc ending it with ORA-01013)
    // and passes on what it threw. Calls made meanwhile run after it, in order.
    // Returns nullptr and starts nothing where runCall would not post a call
    // (another thread, a call running or stuck, the session lost): the caller
    // then makes the call itself. The call must own what it uses, as for runCall.
    std::shared_ptr<SessionTask> startCall(std::function<void()> call);
    void finishCall(const std::shared_ptr<SessionTask>& task);
    // Throws EDatabaseError when a call of this connection is running (an event
    // handler reached during a long call), as runCall and finishCall do.
    void requireIdle() const;

    // For queries: the open session (throws EDatabaseError when closed) and the
    // bookkeeping after a statement ran.
    DriverSession& session();
    std::shared_ptr<DriverSession> sessionPtr();
    // `reported`: what the session said of its transaction right after the
    // statement (see DriverSession::transactionInProgress); where it says
    // anything it replaces the guess from the statement's kind, which for a
    // PL/SQL block cannot tell whether the block changed rows or committed.
    void statementDone(CommandKind kind, std::optional<bool> reported = std::nullopt);
    // The same for a statement of the text given (its kind as given): DDL of kind
    // Other ends the transaction too.
    void statementDone(CommandKind kind, QStringView sql, std::optional<bool> reported = std::nullopt);
    // After a statement that failed but kept rows it wrote: they wait for the
    // user's commit or rollback, whatever auto-commit says.
    void changesKept();
    // After a statement that failed, what the session said of its transaction
    // (nothing when it cannot tell): a failed block may have committed before
    // it failed.
    void transactionReported(std::optional<bool> open);
    void attach(Query* q);
    void detach(Query* q);

private:
    void requireOpen() const;
    bool stuck();
    // Waits for a posted call on the user-interface thread (see runCall).
    void await(const std::shared_ptr<SessionTask>& task);
    // Marks the session lost when the error says so.
    void noteError(const std::exception_ptr& error);
    // Lets a lost session go: its statements and the session are ended without
    // waiting for the server.
    void releaseLost();

    QString m_name;
    ConnectionParams m_params;
    std::shared_ptr<DriverSession> m_session;
    mutable std::mutex m_cancelMutex;  // guards m_session against cancel() from other threads
    bool m_inTransaction = false;
    bool m_explicitTransaction = false;
    bool m_autoCommit = false;
    bool m_calling = false;  // a call is running (user-interface thread)
    std::atomic<bool> m_lost{false};
    bool m_lostInTransaction = false;
    QString m_lostReason;            // guarded by m_cancelMutex
    std::function<void()> m_onLost;  // guarded by m_cancelMutex
    StatementCheck m_statementCheck;
    bool m_readOnlyTransactions = false;
    bool m_readOnlyPending = false;  // the next statement starts a transaction
    bool m_ownWork = false;          // between BeginOwnWork and EndOwnWork
    QString m_logonWarning;
    std::vector<Query*> m_queries;
    std::unique_ptr<SessionWorker> m_worker;
    std::shared_ptr<SessionTask> m_stuck;  // a cancelled call the server has not ended
    std::weak_ptr<SessionTask> m_started;  // the call started ahead last
};

}  // namespace qzo::db
