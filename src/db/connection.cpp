#include "db/connection.h"

#include "db/errors.h"
#include "db/log.h"
#include "db/query.h"
#include "platform/core_dumps.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QScopeGuard>

namespace qzo::db {

// One call of the driver posted to a session's worker.
struct SessionTask {
    std::function<void()> call;
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::exception_ptr error;

    bool isDone() {
        std::lock_guard lock(mutex);
        return done;
    }
    bool waitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, timeout, [this] { return done; });
    }
};

// The thread on which the driver calls of one connection run when the
// connection is used from the user-interface thread. Calls run one at a time in
// the order posted. A call owns everything it touches (shared pointers, copies),
// so that a call the server never ends can be left behind: the thread then
// outlives the connection and ends once the call does.
class SessionWorker {
public:
    using Task = SessionTask;

    SessionWorker() : m_state(std::make_shared<State>()) {
        m_thread = std::thread([state = m_state] { loop(*state); });
    }
    // Runs what is queued, then ends the thread; waits for it unless abandoned.
    ~SessionWorker() {
        {
            std::lock_guard lock(m_state->mutex);
            m_state->stop = true;
        }
        m_state->cv.notify_all();
        if (m_abandoned)
            m_thread.detach();
        else
            m_thread.join();
    }
    SessionWorker(const SessionWorker&) = delete;
    SessionWorker& operator=(const SessionWorker&) = delete;

    std::shared_ptr<Task> post(std::function<void()> call) {
        auto task = std::make_shared<Task>();
        task->call = std::move(call);
        {
            std::lock_guard lock(m_state->mutex);
            m_state->tasks.push_back(task);
        }
        m_state->cv.notify_all();
        return task;
    }
    // The destructor will not wait for a call that may never end.
    void abandon() { m_abandoned = true; }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        std::deque<std::shared_ptr<Task>> tasks;
        bool stop = false;
    };

    static void loop(State& state) {
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock lock(state.mutex);
                state.cv.wait(lock, [&] { return state.stop || !state.tasks.empty(); });
                if (state.tasks.empty())
                    return;
                task = std::move(state.tasks.front());
                state.tasks.pop_front();
            }
            std::exception_ptr error;
            try {
                task->call();
            } catch (...) {
                error = std::current_exception();
            }
            task->call = nullptr;  // what the call held is let go here, on this thread
            {
                std::lock_guard lock(task->mutex);
                task->error = error;
                task->done = true;
            }
            task->cv.notify_all();
            platform::wakeBusyWait();
        }
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
    bool m_abandoned = false;
};

namespace {
// A call that ends within this time leaves the user-interface thread as it was;
// only a longer one lets it paint (and Esc cancel) meanwhile.
constexpr std::chrono::milliseconds kQuietWait{100};
// How long a cancelled call may take to end before the user gets control back
// without it.
constexpr std::chrono::milliseconds kCancelGrace{600};

EOracleError userCancel() {
    return EOracleError(ora::UserCancel,
                        QStringLiteral("ORA-01013: user requested cancel of current operation"));
}

// The ORA-01013 a call ends with after this program's own cancel of it (Esc
// while it ran) is the user's: the windows then stop without an error box. Any
// other error, and the same code when nobody here cancelled, stays as it came.
void markUserCancel(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const EOracleError& e) {
        if (e.ErrorCode() == ora::UserCancel)
            e.SetCancelledByUser();
    } catch (...) {
    }
}

// What the client itself answers for a call on a session it knows is gone.
EOracleError notConnected() {
    return EOracleError(ora::NotConnected, QStringLiteral("ORA-03114: not connected to ORACLE"));
}
}  // namespace

bool isLostConnection(int oraCode) {
    switch (oraCode) {
    case 28:     // your session has been killed
    case 1012:   // not logged on
    case 1092:   // instance terminated, disconnection forced
    case 2396:   // exceeded maximum idle time
    case 2399:   // exceeded maximum connect time, logged off
    case 3113:   // end-of-file on communication channel
    case 3114:   // not connected to ORACLE
    case 3135:   // connection lost contact
    case 12152:  // TNS:unable to send break message
    case 12153:  // TNS:not connected
    case 12537:  // TNS:connection closed
    case 12547:  // TNS:lost contact
    case 12570:  // TNS:packet reader failure
    case 12571:  // TNS:packet writer failure
    case 12583:  // TNS:no reader
        return true;
    default: return false;
    }
}

bool isLostConnection(const std::exception& e) {
    return isLostConnection(oraCode(e));
}

static bool sameName(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QString ConnectionParams::Values(const QString& name) const {
    if (sameName(name, "User_Name"))
        return m_p.userName;
    if (sameName(name, "Password"))
        return m_p.password;
    if (sameName(name, "New_Password"))
        return m_p.newPassword;
    if (sameName(name, "Database"))
        return m_p.database;
    if (sameName(name, "Proxy_User"))
        return m_p.proxyUser;
    if (sameName(name, "AuthMode")) {
        switch (m_p.authMode) {
        case AuthMode::Normal: return QStringLiteral("Normal");
        case AuthMode::SysDba: return QStringLiteral("SysDBA");
        case AuthMode::SysOper: return QStringLiteral("SysOper");
        case AuthMode::SysAsm: return QStringLiteral("SysASM");
        case AuthMode::SysBackup: return QStringLiteral("SysBackup");
        case AuthMode::SysDg: return QStringLiteral("SysDG");
        case AuthMode::SysKm: return QStringLiteral("SysKM");
        case AuthMode::SysRac: return QStringLiteral("SysRAC");
        }
    }
    if (sameName(name, "OSAuthent"))
        return m_p.osAuthent ? QStringLiteral("Yes") : QStringLiteral("No");
    if (sameName(name, "CharacterSet"))
        return m_p.characterSet;
    if (sameName(name, "DriverID"))
        return m_driverId;
    for (const auto& [k, v] : m_other)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return QString();
}

void ConnectionParams::SetValue(const QString& name, const QString& value) {
    if (sameName(name, "User_Name"))
        m_p.userName = value;
    else if (sameName(name, "Password"))
        m_p.password = value;
    else if (sameName(name, "New_Password"))
        m_p.newPassword = value;
    else if (sameName(name, "Database"))
        m_p.database = value;
    else if (sameName(name, "Proxy_User"))
        m_p.proxyUser = value;
    else if (sameName(name, "AuthMode")) {
        if (sameName(value, "SysDBA"))
            m_p.authMode = AuthMode::SysDba;
        else if (sameName(value, "SysOper"))
            m_p.authMode = AuthMode::SysOper;
        else if (sameName(value, "SysASM"))
            m_p.authMode = AuthMode::SysAsm;
        else if (sameName(value, "SysBackup"))
            m_p.authMode = AuthMode::SysBackup;
        else if (sameName(value, "SysDG"))
            m_p.authMode = AuthMode::SysDg;
        else if (sameName(value, "SysKM"))
            m_p.authMode = AuthMode::SysKm;
        else if (sameName(value, "SysRAC"))
            m_p.authMode = AuthMode::SysRac;
        else
            m_p.authMode = AuthMode::Normal;
    } else if (sameName(name, "OSAuthent"))
        m_p.osAuthent = sameName(value, "Yes") || sameName(value, "True") || value == QLatin1String("1");
    else if (sameName(name, "CharacterSet"))
        m_p.characterSet = value;
    else if (sameName(name, "DriverID"))
        m_driverId = value;
    else {
        for (auto& [k, v] : m_other)
            if (k.compare(name, Qt::CaseInsensitive) == 0) {
                v = value;
                return;
            }
        m_other.emplace_back(name, value);
    }
}

Connection::Connection(const QString& name) : m_name(name) {}

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
    }
    for (Query* q : std::vector<Query*>(m_queries))
        q->connectionGone();
    if (m_worker && stuck())
        m_worker->abandon();
    m_worker.reset();
}

bool Connection::stuck() {
    if (m_stuck && m_stuck->isDone())
        m_stuck.reset();
    return m_stuck != nullptr;
}

void Connection::SetOnLost(std::function<void()> handler) {
    std::lock_guard lock(m_cancelMutex);
    m_onLost = std::move(handler);
}

void Connection::checkStatement(const QString& sql) {
    if (m_statementCheck) {
        // A copy: the check may log on again, and its owner may install a new
        // check meanwhile.
        const StatementCheck check = m_statementCheck;
        check(sql);
    }
}

void Connection::startReadOnlyTransaction() {
    if (!m_readOnlyTransactions || !m_readOnlyPending || m_ownWork || !m_session || m_lost)
        return;
    m_readOnlyPending = false;
    try {
        const QString text = QStringLiteral("SET TRANSACTION READ ONLY");
        qCDebug(lc).noquote() << "execute:" << text;
        runCall([s = m_session, text] {
            std::unique_ptr<DriverStatement> st = s->prepare(text);
            std::vector<Bind> none;
            st->execute(none, 1);
            st->close();
        });
    } catch (const EOracleError& e) {
        // ORA-01453: a transaction is still open (a ROLLBACK TO SAVEPOINT does not
        // end one); it began read-only, so it stays so.
        if (e.ErrorCode() != 1453)
            throw;
    }
}

void Connection::BeginOwnWork() {
    if (!m_readOnlyTransactions || m_ownWork)
        return;
    // A read-only transaction holds no change, so ending it loses nothing.
    if (!m_readOnlyPending)
        Rollback();
    m_ownWork = true;
}

void Connection::EndOwnWork() {
    if (!m_ownWork)
        return;
    m_ownWork = false;
    m_readOnlyPending = m_readOnlyTransactions;
    if (Connected())
        Rollback();
}

void Connection::SetReadOnlyTransactions(bool on) {
    m_readOnlyTransactions = on;
    m_readOnlyPending = on;
}

void Connection::noteError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // A COMMIT the server refuses with ORA-02091 (a deferred constraint
        // violated) has rolled the transaction back: nothing waits any more to
        // be committed, and a later COMMIT would commit nothing.
        if (isOraError(e, ora::TransactionRolledBack)) {
            m_inTransaction = m_explicitTransaction = false;
            m_readOnlyPending = m_readOnlyTransactions;
            return;
        }
        if (!isLostConnection(e))
            return;
    } catch (...) {
        return;
    }
    std::function<void()> handler;
    {
        std::lock_guard lock(m_cancelMutex);
        // A logon that fails has no session to lose, and a loss is told once.
        if (!m_session || m_lost)
            return;
        m_lostInTransaction = m_inTransaction;
        m_lost = true;
        handler = m_onLost;
        if (handler) {
            // The owner's question names the error, in one box with it.
            try {
                std::rethrow_exception(error);
            } catch (const qzo::Error& e) {
                m_lostReason = e.message();
                e.SetToldByOwner();
            } catch (...) {
            }
        }
    }
    m_inTransaction = m_explicitTransaction = false;
    qCWarning(lc).noquote() << "connection" << m_name << "lost";
    if (handler)
        handler();
}

void Connection::runCall(const std::function<void()>& call) {
    // A session known to be gone is not asked again: each call would wait for
    // the network only to fail the same way.
    if (m_lost)
        throw notConnected();
    if (!platform::onUiThread()) {
        try {
            call();
        } catch (...) {
            noteError(std::current_exception());
            throw;
        }
        return;
    }
    requireIdle();
    if (stuck())
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Connection",
                                        "接続 %1 は、中止した処理をサーバーが終えるのを待っています。"
                                        "しばらくしてから実行し直すか、切断して下さい。")
                .arg(m_name));
    if (!m_worker)
        m_worker = std::make_unique<SessionWorker>();
    await(m_worker->post(call));
}

namespace {
template <typename T, typename Read> T readLob(Connection& c, const LobPtr& lob, Read read) {
    if (!lob->readsFromServer())
        return read(*lob);
    // The call may outlive this caller (a read the server does not end on Esc).
    auto result = std::make_shared<T>();
    c.runCall([lob, result, read] { *result = read(*lob); });
    return std::move(*result);
}
}  // namespace

QString Connection::ReadLobText(const LobPtr& lob) {
    return readLob<QString>(*this, lob, [](LobLocator& l) { return l.readText(); });
}

QByteArray Connection::ReadLobBytes(const LobPtr& lob) {
    return readLob<QByteArray>(*this, lob, [](LobLocator& l) { return l.readBytes(); });
}

void Connection::requireIdle() const {
    // A session runs one call at a time; a timer or network handler that runs
    // while a long call waits must not start another one on it.
    if (m_calling)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Connection", "接続 %1 は別の処理を実行中です。")
                .arg(m_name));
}

void Connection::await(const std::shared_ptr<SessionTask>& task) {
    m_calling = true;
    const auto reset = qScopeGuard([&flag = m_calling] { flag = false; });
    if (!task->waitFor(kQuietWait)) {
        using Clock = std::chrono::steady_clock;
        std::optional<Clock::time_point> cancelledAt;
        platform::busyWait(
            [&] { return task->isDone() || (cancelledAt && Clock::now() - *cancelledAt > kCancelGrace); },
            [&] {
                if (!cancelledAt)
                    cancelledAt = Clock::now();
                cancel();
            });
        if (!task->isDone()) {
            // The server does not end the call: the user gets control back and
            // the session stays unusable until the call has ended.
            m_stuck = task;
            const EOracleError cancelled = userCancel();
            cancelled.SetCancelledByUser();
            throw cancelled;
        }
        if (cancelledAt && task->error)
            markUserCancel(task->error);
    }
    if (task->error) {
        noteError(task->error);
        std::rethrow_exception(task->error);
    }
}

std::shared_ptr<SessionTask> Connection::startCall(std::function<void()> call) {
    if (m_lost || !platform::onUiThread() || m_calling || stuck())
        return nullptr;
    if (!m_worker)
        m_worker = std::make_unique<SessionWorker>();
    std::shared_ptr<SessionTask> task = m_worker->post(std::move(call));
    m_started = task;
    return task;
}

void Connection::finishCall(const std::shared_ptr<SessionTask>& task) {
    requireIdle();
    await(task);
}

void Connection::closeStatement(std::shared_ptr<DriverStatement> statement) {
    if (!statement)
        return;
    if (m_lost) {
        // Nothing to tell the server; the client side of the statement goes with
        // the last reference, on the session's thread when a call still holds it.
        return;
    }
    const std::shared_ptr<SessionTask> started = m_started.lock();
    if (m_worker && platform::onUiThread() && (m_calling || stuck() || (started && !started->isDone()))) {
        // Closed after the running call, without waiting for it.
        m_worker->post([statement] {
            try {
                statement->close();
            } catch (...) {
            }
        });
        return;
    }
    runCall([statement] { statement->close(); });
}

void Connection::Open() {
    const bool wasLost = m_lost;
    if (wasLost)
        releaseLost();
    if (m_session)
        return;
    // A logon again that fails leaves the connection lost, not merely closed:
    // its owner still offers the logon and refuses calls as before.
    bool stillLost = wasLost;
    const auto keepLost = qScopeGuard([this, &stillLost] {
        if (stillLost)
            m_lost = true;
    });
    QString driverName = m_params.DriverID().isEmpty() ? DriverRegistry::defaultName() : m_params.DriverID();
    std::shared_ptr<Driver> driver = DriverRegistry::find(driverName);
    if (!driver)
        throw EDatabaseError(QCoreApplication::translate("qzo::db::Connection",
                                                         "データベースドライバ \"%1\" を使用できません。")
                                 .arg(driverName));
    ConnectParams p = m_params.connectParams();
    p.name = m_name;
    // A user created under a quoted name with lower-case letters logs on only
    // in double quotes; the parameters keep the name as the server spells it.
    if (sameName(m_params.Values(QStringLiteral("QuotedUserName")), "Yes") && !p.userName.isEmpty() &&
        !p.userName.startsWith(u'"'))
        p.userName = u'"' + p.userName + u'"';
    if (!p.password.isEmpty())
        platform::keepPasswordsOutOfCoreDumps();  // a core file would hold the password
    auto s = std::make_shared<std::shared_ptr<DriverSession>>();
    // A password change is asked for one logon: made or refused, the
    // connection keeps no second password.
    const auto forgetNew =
        qScopeGuard([this] { m_params.SetValue(QStringLiteral("New_Password"), QString()); });
    runCall([driver, p, s] { *s = driver->connect(p); });
    stillLost = false;
    // Made: the new password is the password from now on (a logon again uses it).
    if (!p.newPassword.isEmpty())
        m_params.SetPassword(p.newPassword);
    std::lock_guard lock(m_cancelMutex);
    m_session = std::move(*s);
    m_logonWarning = m_session->logonWarning();
    m_inTransaction = m_explicitTransaction = false;
    m_readOnlyPending = m_readOnlyTransactions;
}

void Connection::Close() {
    if (m_lost) {
        releaseLost();
        return;
    }
    if (!m_session)
        return;
    if (m_calling)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Connection", "接続 %1 は別の処理を実行中です。")
                .arg(m_name));
    for (Query* q : std::vector<Query*>(m_queries))
        q->Unprepare();
    std::shared_ptr<DriverSession> s;
    {
        std::lock_guard lock(m_cancelMutex);
        s = std::move(m_session);
    }
    m_inTransaction = m_explicitTransaction = false;
    if (m_worker && platform::onUiThread() && stuck()) {
        // The session ends once the call it is stuck in does.
        m_worker->post([s] {
            try {
                s->disconnect();
            } catch (...) {
            }
        });
        m_worker->abandon();
        m_worker.reset();
        m_stuck.reset();
        return;
    }
    runCall([s] { s->disconnect(); });
}

void Connection::releaseLost() {
    for (Query* q : std::vector<Query*>(m_queries))
        q->sessionGone();
    std::shared_ptr<DriverSession> s;
    {
        std::lock_guard lock(m_cancelMutex);
        s = std::move(m_session);
        m_lost = false;
        m_lostReason.clear();
    }
    m_lostInTransaction = false;
    m_inTransaction = m_explicitTransaction = false;
    if (!s)
        return;
    // Ending a session whose network is gone can wait for a long time, so the
    // user-interface thread does not wait for it: the session's thread ends it,
    // and is left to finish on its own when that takes longer than a moment.
    auto end = [s = std::move(s)]() mutable {
        try {
            s->disconnect();
        } catch (...) {
        }
        s.reset();
    };
    if (!platform::onUiThread()) {
        end();
        return;
    }
    if (!m_worker)
        m_worker = std::make_unique<SessionWorker>();
    std::shared_ptr<SessionWorker::Task> task = m_worker->post(std::move(end));
    if (!task->waitFor(kQuietWait)) {
        m_worker->abandon();
        m_worker.reset();
        m_stuck.reset();
    }
}

void Connection::requireOpen() const {
    if (m_lost)
        throw notConnected();
    if (!m_session)
        throw EDatabaseError(
            QCoreApplication::translate("qzo::db::Connection", "接続 %1 は開かれていません。").arg(m_name));
}

DriverSession& Connection::session() {
    requireOpen();
    return *m_session;
}

std::shared_ptr<DriverSession> Connection::sessionPtr() {
    requireOpen();
    return m_session;
}

void Connection::StartTransaction() {
    requireOpen();
    runCall([s = m_session] { s->startTransaction(); });
    m_inTransaction = m_explicitTransaction = true;
}

void Connection::Commit() {
    requireOpen();
    runCall([s = m_session] { s->commit(); });
    m_inTransaction = m_explicitTransaction = false;
    m_readOnlyPending = m_readOnlyTransactions;
}

void Connection::CommittedByCall() {
    statementDone(CommandKind::Commit);
}

void Connection::Rollback() {
    requireOpen();
    runCall([s = m_session] { s->rollback(); });
    m_inTransaction = m_explicitTransaction = false;
    m_readOnlyPending = m_readOnlyTransactions;
}

void Connection::statementDone(CommandKind kind, std::optional<bool> reported) {
    if (endsTransaction(kind)) {
        m_inTransaction = m_explicitTransaction = false;
        m_readOnlyPending = m_readOnlyTransactions;
    } else if (startsTransaction(kind)) {
        if (m_autoCommit && !m_explicitTransaction) {
            runCall([s = m_session] { s->commit(); });
            m_inTransaction = false;  // the commit also ends what ran before with auto-commit off
            m_readOnlyPending = m_readOnlyTransactions;
        } else if (reported) {
            transactionReported(reported);
        } else {
            changesKept();
        }
    }
}

void Connection::changesKept() {
    // A transaction the server keeps read-only holds no change: there is
    // nothing to commit or to lose, and nothing to ask about.
    if (!m_readOnlyTransactions)
        m_inTransaction = true;
}

void Connection::transactionReported(std::optional<bool> open) {
    if (!open)
        return;
    if (*open) {
        changesKept();
    } else if (!m_explicitTransaction) {
        // The block committed (a packaged call that commits, or its own COMMIT):
        // nothing waits, and a read-only transaction has to be begun afresh.
        m_inTransaction = false;
        m_readOnlyPending = m_readOnlyTransactions;
    }
}

void Connection::statementDone(CommandKind kind, QStringView sql, std::optional<bool> reported) {
    statementDone(kind == CommandKind::Other && isOtherDdl(sql) ? CommandKind::Commit : kind, reported);
}

qint64 Connection::ExecSQL(const QString& sql) {
    return ExecSQL(sql, {});
}

qint64 Connection::ExecSQL(const QString& sql, const std::vector<Value>& params) {
    Query q(this);
    q.SetParamCreate(!params.empty());
    q.SetSQL(sql);
    for (size_t i = 0; i < params.size() && int(i) < q.ParamCount(); ++i)
        q.Params(int(i)).SetValue(params[i]);
    q.ExecSQL();
    return q.RowsAffected();
}

void Connection::cancel() {
    std::lock_guard lock(m_cancelMutex);
    if (m_session)
        m_session->cancel();
}

void Connection::attach(Query* q) {
    if (std::find(m_queries.begin(), m_queries.end(), q) == m_queries.end())
        m_queries.push_back(q);
}

void Connection::detach(Query* q) {
    m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end());
}

}  // namespace qzo::db
