#include "db/connection.h"

#include "db/errors.h"
#include "db/query.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

namespace qzo::db {

// The thread on which the driver calls of one connection run when the
// connection is used from the user-interface thread. One call at a time.
class SessionWorker {
public:
    struct Task {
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

    SessionWorker() : m_thread([this] { loop(); }) {}
    ~SessionWorker() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }
    SessionWorker(const SessionWorker&) = delete;
    SessionWorker& operator=(const SessionWorker&) = delete;

    std::shared_ptr<Task> post(std::function<void()> call) {
        auto task = std::make_shared<Task>();
        task->call = std::move(call);
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(task);
        }
        m_cv.notify_all();
        return task;
    }

private:
    void loop() {
        for (;;) {
            std::shared_ptr<Task> task;
            {
                std::unique_lock lock(m_mutex);
                m_cv.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
                if (m_tasks.empty()) return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            std::exception_ptr error;
            try {
                task->call();
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard lock(task->mutex);
                task->error = error;
                task->done = true;
            }
            task->cv.notify_all();
            platform::wakeBusyWait();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::shared_ptr<Task>> m_tasks;
    bool m_stop = false;
    std::thread m_thread;
};

namespace {
// A call that ends within this time leaves the user-interface thread as it was;
// only a longer one lets it paint (and Esc cancel) meanwhile.
constexpr std::chrono::milliseconds kQuietWait{100};
}  // namespace

static bool sameName(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString ConnectionParams::Values(const QString& name) const {
    if (sameName(name, "User_Name")) return m_p.userName;
    if (sameName(name, "Password")) return m_p.password;
    if (sameName(name, "Database")) return m_p.database;
    if (sameName(name, "AuthMode")) {
        switch (m_p.authMode) {
        case AuthMode::Normal: return QStringLiteral("Normal");
        case AuthMode::SysDba: return QStringLiteral("SysDBA");
        case AuthMode::SysOper: return QStringLiteral("SysOper");
        }
    }
    if (sameName(name, "OSAuthent")) return m_p.osAuthent ? QStringLiteral("Yes") : QStringLiteral("No");
    if (sameName(name, "CharacterSet")) return m_p.characterSet;
    if (sameName(name, "DriverID")) return m_driverId;
    for (const auto& [k, v] : m_other)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return QString();
}

void ConnectionParams::SetValue(const QString& name, const QString& value) {
    if (sameName(name, "User_Name")) m_p.userName = value;
    else if (sameName(name, "Password")) m_p.password = value;
    else if (sameName(name, "Database")) m_p.database = value;
    else if (sameName(name, "AuthMode")) {
        if (sameName(value, "SysDBA")) m_p.authMode = AuthMode::SysDba;
        else if (sameName(value, "SysOper")) m_p.authMode = AuthMode::SysOper;
        else m_p.authMode = AuthMode::Normal;
    } else if (sameName(name, "OSAuthent"))
        m_p.osAuthent = sameName(value, "Yes") || sameName(value, "True") || value == QLatin1String("1");
    else if (sameName(name, "CharacterSet")) m_p.characterSet = value;
    else if (sameName(name, "DriverID")) m_driverId = value;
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
    for (Query* q : std::vector<Query*>(m_queries)) q->connectionGone();
    m_worker.reset();
}

void Connection::runCall(const std::function<void()>& call) {
    if (!platform::onUiThread()) {
        call();
        return;
    }
    // A session runs one call at a time; a timer or network handler that runs
    // while a long call waits must not start another one on it.
    if (m_calling)
        throw EDatabaseError(QStringLiteral("Connection %1 is busy with another call.").arg(m_name));
    m_calling = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_calling};
    if (!m_worker) m_worker = std::make_unique<SessionWorker>();
    std::shared_ptr<SessionWorker::Task> task = m_worker->post(call);
    if (!task->waitFor(kQuietWait))
        platform::busyWait([&task] { return task->isDone(); }, [this] { cancel(); });
    if (task->error) std::rethrow_exception(task->error);
}

void Connection::Open() {
    if (m_session) return;
    QString driverName = m_params.DriverID().isEmpty() ? DriverRegistry::defaultName() : m_params.DriverID();
    std::shared_ptr<Driver> driver = DriverRegistry::find(driverName);
    if (!driver)
        throw EDatabaseError(QStringLiteral("The database driver \"%1\" is not available.").arg(driverName));
    ConnectParams p = m_params.connectParams();
    p.name = m_name;
    std::unique_ptr<DriverSession> s;
    runCall([&] { s = driver->connect(p); });
    std::lock_guard lock(m_cancelMutex);
    m_session = std::move(s);
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::Close() {
    if (!m_session) return;
    if (m_calling) throw EDatabaseError(QStringLiteral("Connection %1 is busy with another call.").arg(m_name));
    for (Query* q : std::vector<Query*>(m_queries)) q->Unprepare();
    std::unique_ptr<DriverSession> s;
    {
        std::lock_guard lock(m_cancelMutex);
        s = std::move(m_session);
    }
    m_inTransaction = m_explicitTransaction = false;
    runCall([&] {
        s->disconnect();
        s.reset();
    });
}

void Connection::requireOpen() const {
    if (!m_session) throw EDatabaseError(QStringLiteral("Connection %1 is not open.").arg(m_name));
}

DriverSession& Connection::session() {
    requireOpen();
    return *m_session;
}

void Connection::StartTransaction() {
    requireOpen();
    runCall([this] { m_session->startTransaction(); });
    m_inTransaction = m_explicitTransaction = true;
}

void Connection::Commit() {
    requireOpen();
    runCall([this] { m_session->commit(); });
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::Rollback() {
    requireOpen();
    runCall([this] { m_session->rollback(); });
    m_inTransaction = m_explicitTransaction = false;
}

void Connection::statementDone(CommandKind kind) {
    if (endsTransaction(kind)) {
        m_inTransaction = m_explicitTransaction = false;
    } else if (startsTransaction(kind)) {
        if (m_autoCommit && !m_explicitTransaction) {
            runCall([this] { m_session->commit(); });
            m_inTransaction = false;  // the commit also ends what ran before with auto-commit off
        } else {
            m_inTransaction = true;
        }
    }
}

qint64 Connection::ExecSQL(const QString& sql) { return ExecSQL(sql, {}); }

qint64 Connection::ExecSQL(const QString& sql, const std::vector<Value>& params) {
    Query q(this);
    q.SetParamCreate(!params.empty());
    q.SetSQL(sql);
    for (size_t i = 0; i < params.size() && int(i) < q.ParamCount(); ++i) q.Params(int(i)).SetValue(params[i]);
    q.ExecSQL();
    return q.RowsAffected();
}

void Connection::cancel() {
    std::lock_guard lock(m_cancelMutex);
    if (m_session) m_session->cancel();
}

void Connection::attach(Query* q) {
    if (std::find(m_queries.begin(), m_queries.end(), q) == m_queries.end()) m_queries.push_back(q);
}

void Connection::detach(Query* q) { m_queries.erase(std::remove(m_queries.begin(), m_queries.end(), q), m_queries.end()); }

}  // namespace qzo::db
