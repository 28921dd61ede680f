#pragma once
// One run of the load test and its sessions. Each session is a worker thread
// (TqzThread) with a connection of its own that runs the run's command list once.
//
// Threads: the run's state below "user-interface thread only" is read and changed
// on the user-interface thread alone. A worker reads the snapshot (fixed before
// the first worker starts), its own fields and the atomics; whatever else it has
// to do (open its connection when many are alive, report a failure, say it has
// ended) it hands to the user-interface thread through CallOnUi and waits until
// that thread has done it. Every run has a state object of its own, so a worker
// of an earlier run that is still finishing its statement counts for its own run
// and never for a later one.
//
// The window owns its runs. Before a run goes, Join ends its workers: it asks
// them to stop, breaks their running statements through the driver's cancel and
// serves their waiting calls until every one has ended, so a worker never waits
// on a thread that no longer serves it.

#include "db/driver.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qzo::db {
class Connection;
}

namespace qzo::tuning {

class TDBTestRun;

// The text of an error a session or the run met: the server's message for its errors.
QString MessageOf(const std::exception& e);

// What a run fixes when it starts; the workers read nothing else of the window.
struct TDBTestSnapshot {
    QStringList commands;  // grid rows 1 to the last, untrimmed
    // The logon of every session: the typed user, or the owner's main connection's.
    QString userName;
    QString password;
    // Copied from the owner's main connection.
    QString driverId;
    QString database;
    db::AuthMode authMode = db::AuthMode::Normal;
};

// A session of the run.
class TqzThread : public QThread {
    Q_OBJECT
public:
    TqzThread(TDBTestRun* owner, int index);
    ~TqzThread() override;

    int Index() const { return m_index; }
    // Marks the run ended (the cancel does so too).
    void SetDone() { m_isDone.store(true); }
    // Breaks the statement the session is running (any thread).
    void CancelStatement();

protected:
    void run() override;

private:
    void RunCommands(db::Connection& connection);

    TDBTestRun* const m_owner;
    const int m_index;
    std::atomic<bool> m_isDone{false};
    mutable std::mutex m_connectionMutex;
    db::Connection* m_connection = nullptr;  // guarded by m_connectionMutex
};

class TDBTestRun : public std::enable_shared_from_this<TDBTestRun> {
public:
    TDBTestRun(TDBTestSnapshot snapshot, int sessionCount);
    ~TDBTestRun();
    TDBTestRun(const TDBTestRun&) = delete;
    TDBTestRun& operator=(const TDBTestRun&) = delete;

    const TDBTestSnapshot& Snapshot() const { return m_snapshot; }
    int SessionCount() const { return m_sessionCount; }

    // --- read by the workers
    std::atomic<bool> StopRequested{false};
    std::atomic<int> CreatedCount{0};
    std::atomic<int> DoneCount{0};
    // At most this many sessions of a run open their connections on their own
    // threads at once; the others open theirs one by one on the interface thread.
    static constexpr int kOwnThreadOpens = 5;
    // Whether a session opens on its own thread, with the run's workers created
    // and ended so far as it decides.
    static bool OpensOnOwnThread(int created, int done) { return created - done <= kOwnThreadOpens; }

    // --- user-interface thread only
    std::vector<std::unique_ptr<TqzThread>> Workers;
    std::optional<qint64> StartTick;  // when sampling began
    qint64 EndTick = 0;
    qint64 BaseWaits = 0;
    qint64 LockWaits = 0;
    QString FirstError;
    bool IsFinished = false;
    bool IsAborted = false;
    int LogonFailures = 0;
    int UiOpens = 0;            // sessions whose connection was opened on the interface thread
    bool GathersStats = false;  // the server's system statistics gathering was started
    // A lock sample failed: the samples after it ask the server no more.
    bool LockSamplesFailed = false;
    // Runs when a failure became the run's first error, while the window is there.
    std::function<void(TDBTestRun&)> OnFirstError;

    // Creates and starts the next worker.
    TqzThread* StartWorker();
    // Whether a worker of the run has not ended yet.
    bool HasLiveWorkers() const;
    // Stops the run's workers and waits until every one has ended, serving their
    // calls meanwhile. Interface thread; the run no longer reports to the window.
    void Join();

    // --- the workers' steps on the interface thread
    // Runs fn on the interface thread and waits until it has run; what it throws
    // is thrown here. Worker threads only.
    void CallOnUi(const std::function<void()>& fn);
    // Runs the calls workers are waiting for. Interface thread.
    void Serve();

    void CommandFailed(int row, const QString& message);
    void LogonFailed(const QString& message);
    void WorkerEnded(TqzThread& worker);

private:
    struct Request {
        std::function<void()> fn;
        std::exception_ptr error;
        bool done = false;
    };
    void RecordFirstError(const QString& text);

    const TDBTestSnapshot m_snapshot;
    const int m_sessionCount;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::shared_ptr<Request>> m_pending;  // guarded by m_mutex
};

}  // namespace qzo::tuning
