#include "tuning/db_test_run.h"

#include "db/connection.h"
#include "db/query.h"
#include "platform/error.h"
#include "platform/wait_cursor.h"
#include "tuning/db_test_commands.h"

#include <QCoreApplication>

#include <set>

namespace qzo::tuning {

namespace {

// Session names in use by any run of the program: a worker of an earlier run
// may still hold its name while a later run starts.
std::mutex g_namesMutex;
std::set<int> g_namesInUse;

int TakeSessionNumber(int wanted) {
    std::lock_guard lock(g_namesMutex);
    int n = wanted;
    while (g_namesInUse.count(n))
        ++n;
    g_namesInUse.insert(n);
    return n;
}

void ReleaseSessionNumber(int n) {
    std::lock_guard lock(g_namesMutex);
    g_namesInUse.erase(n);
}

}  // namespace

// ---------------------------------------------------------------------------
// The worker

TqzThread::TqzThread(TDBTestRun* owner, int index) : m_owner(owner), m_index(index) {}

TqzThread::~TqzThread() {
    wait();
}

void TqzThread::CancelStatement() {
    std::lock_guard lock(m_connectionMutex);
    if (m_connection)
        m_connection->cancel();
}

void TqzThread::run() {
    TDBTestRun& run = *m_owner;
    const TDBTestSnapshot& snapshot = run.Snapshot();
    std::optional<int> number;
    std::unique_ptr<db::Connection> connection;
    try {
        number = TakeSessionNumber(m_index);
        connection = std::make_unique<db::Connection>(QStringLiteral("SESSION") + QString::number(*number));
        {
            std::lock_guard lock(m_connectionMutex);
            m_connection = connection.get();
        }
        db::ConnectionParams& params = connection->Params();
        params.SetDriverID(snapshot.driverId);
        params.SetDatabase(snapshot.database);
        params.SetAuthMode(snapshot.authMode);
        params.SetPassword(snapshot.password);
        params.SetUserName(snapshot.password.isEmpty() ? QString() : snapshot.userName);
        // Data changes are committed statement by statement, as the sessions of
        // an application under load would; a session that ends leaves nothing open.
        connection->SetAutoCommit(true);
        if (!run.StopRequested.load()) {
            if (TDBTestRun::OpensOnOwnThread(run.CreatedCount.load(), run.DoneCount.load())) {
                connection->Open();
            } else {
                db::Connection* c = connection.get();
                run.CallOnUi([&run, c] {
                    // A run stopped meanwhile (cancelled, or its window closing)
                    // opens nothing more.
                    if (run.StopRequested.load())
                        return;
                    ++run.UiOpens;
                    c->Open();
                });
            }
        }
        if (connection->Connected())
            RunCommands(*connection);
    } catch (const std::exception& e) {
        const QString message = MessageOf(e);
        try {
            run.CallOnUi([&run, message] { run.LogonFailed(message); });
        } catch (...) {
            // the report itself failing must not keep the session from ending
        }
    }
    {
        std::lock_guard lock(m_connectionMutex);
        m_connection = nullptr;
    }
    if (connection) {
        try {
            connection->Close();
        } catch (...) {
            // a session that cannot end cleanly ends all the same
        }
        connection.reset();
    }
    if (number)
        ReleaseSessionNumber(*number);
    try {
        run.CallOnUi([&run, this] { run.WorkerEnded(*this); });
    } catch (...) {
        // nothing is left to do for the session
    }
    qzo::platform::wakeBusyWait();
}

void TqzThread::RunCommands(db::Connection& connection) {
    TDBTestRun& run = *m_owner;
    const QStringList& commands = run.Snapshot().commands;
    db::Query query(&connection);
    // Colons in the user's statements are never taken for parameters.
    query.SetParamCreate(false);
    for (int i = 0; i < commands.size(); ++i) {
        if (run.StopRequested.load())
            break;
        const QString& command = commands.at(i);
        if (command.trimmed().isEmpty())
            continue;
        try {
            query.Close();
            query.SetSQL(SessionStatementText(command));
            query.Prepare();
            if (db::returnsRows(query.GetCommandKind()))
                query.Open();
            else
                query.ExecSQL();
            query.Close();
        } catch (const std::exception& e) {
            const QString message = MessageOf(e);
            const int row = i + 1;
            try {
                run.CallOnUi([&run, row, message] { run.CommandFailed(row, message); });
            } catch (...) {
                // the report failing leaves the session at its next command
            }
        }
    }
    try {
        query.Close();
    } catch (...) {
        // closing a statement of a session about to end
    }
}

// ---------------------------------------------------------------------------
// The run

QString MessageOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const qzo::Error*>(&e))
        return error->message();
    return QString::fromLocal8Bit(e.what());
}

TDBTestRun::TDBTestRun(TDBTestSnapshot snapshot, int sessionCount)
    : m_snapshot(std::move(snapshot)), m_sessionCount(sessionCount) {}

TDBTestRun::~TDBTestRun() {
    Join();
}

TqzThread* TDBTestRun::StartWorker() {
    auto worker = std::make_unique<TqzThread>(this, int(Workers.size()));
    TqzThread* started = worker.get();
    Workers.push_back(std::move(worker));
    CreatedCount.store(int(Workers.size()));
    started->start();
    return started;
}

bool TDBTestRun::HasLiveWorkers() const {
    for (const auto& worker : Workers)
        if (!worker->isFinished())
            return true;
    return false;
}

void TDBTestRun::Join() {
    OnFirstError = nullptr;
    StopRequested.store(true);
    if (!HasLiveWorkers()) {
        Serve();
        return;
    }
    for (const auto& worker : Workers)
        worker->CancelStatement();
    qzo::platform::busyWait(
        [this] {
            Serve();
            return !HasLiveWorkers();
        },
        [this] {
            for (const auto& worker : Workers)
                worker->CancelStatement();
        });
    for (const auto& worker : Workers)
        worker->wait();
}

void TDBTestRun::CallOnUi(const std::function<void()>& fn) {
    auto request = std::make_shared<Request>();
    request->fn = fn;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(request);
    }
    // The run may be gone by the time the interface thread looks: it joined its
    // workers then and served this request itself.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = weak_from_this()] {
            if (std::shared_ptr<TDBTestRun> run = weak.lock())
                run->Serve();
        },
        Qt::QueuedConnection);
    qzo::platform::wakeBusyWait();
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [&] { return request->done; });
    if (request->error)
        std::rethrow_exception(request->error);
}

void TDBTestRun::Serve() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.empty())
                return;
            request = m_pending.front();
            m_pending.pop_front();
        }
        try {
            request->fn();
        } catch (...) {
            request->error = std::current_exception();
        }
        {
            std::lock_guard lock(m_mutex);
            request->done = true;
        }
        m_cv.notify_all();
    }
}

void TDBTestRun::RecordFirstError(const QString& text) {
    // Checked and set here on the interface thread: of failures that come at
    // once, exactly one becomes the first error.
    if (!FirstError.isEmpty())
        return;
    FirstError = text;
    if (OnFirstError)
        OnFirstError(*this);
}

void TDBTestRun::CommandFailed(int row, const QString& message) {
    // A statement broken by the stop is no failure of the run.
    if (StopRequested.load())
        return;
    RecordFirstError(QCoreApplication::translate("qzo::tuning::TfrmDBTest", "コマンドNO:%1\r\n%2")
                         .arg(QString::number(row), message));
}

void TDBTestRun::LogonFailed(const QString& message) {
    // A session refused after the run was stopped is no failure of the run.
    if (StopRequested.load())
        return;
    ++LogonFailures;
    RecordFirstError(QCoreApplication::translate("qzo::tuning::TfrmDBTest", "ログオンに失敗しました。\r\n%1")
                         .arg(message));
}

void TDBTestRun::WorkerEnded(TqzThread& worker) {
    worker.SetDone();
    DoneCount.fetch_add(1);
}

}  // namespace qzo::tuning
