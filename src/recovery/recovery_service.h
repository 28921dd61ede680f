#pragma once
// The process's recovery store and its writer: one thread that writes and
// removes entries in the order they were asked for, skipping a write that a
// newer one of the same entry has overtaken. Trackers register here so that a
// quit writes every waiting copy at once, and a restore hands a recovered text
// to the tracker of the window it opened.

#include "recovery/recovery_store.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <functional>
#include <memory>

namespace qzo::recovery {

class TRecoveryTracker;

class TRecovery : public QObject {
    Q_OBJECT
public:
    static TRecovery& instance();

    // Off: trackers keep nothing (the benchmark measures typing both ways).
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // The store; made in the default folder on first use.
    TRecoveryStore& Store();
    // Points the store at another folder (tests, the kill test's children).
    // Waits for the writes already asked for first.
    void SetFolder(const QString& folder);

    // Asked of the writer thread; each returns at once. With maskPasswords the
    // writer masks the passwords of the text before it goes to disk.
    void QueueWrite(const QString& name, TRecoveryEntry entry, bool maskPasswords = false);
    void QueueRemove(const QString& name);
    // Runs `then` on the writer thread once the entry `name` is on disk whole
    // and synced, or once it is removed (the window's text was saved or let
    // go). A write that fails or is overtaken leaves it waiting for the next.
    void AfterWritten(const QString& name, std::function<void()> then);
    // Waits until every write and removal asked for so far is done.
    void Flush();
    // Writes every tracker's waiting copy and waits for the writes: the program
    // is asked to quit (or the session ends), and may not get further.
    void WriteAllNow();
    // Once installed, a quit request writes every waiting copy (the main window's
    // close, the session's end, the application's quit).
    void WatchQuit(QObject* mainWindow);

    // The user let the texts of a window go (answered 破棄 when it closes):
    // their copies go at once and no other is written for them meanwhile.
    void LetGo(const QObject* window);
    // The close of the program (or of windows with it) was called off: the
    // windows whose texts were let go for it and are still open keep them again.
    void CloseCalledOff();
    // The window's text was saved by its own judgement (its flags untouched):
    // a copy with nothing left unsaved goes at once.
    void Saved(const QObject* window);
    // Whether the watched main window was closed and stayed closed: every
    // window was asked whether it may go, and the run ends normally.
    bool MainWindowClosed() const;
    // A normal exit: nothing of this run is left to recover, whatever was
    // written while the questions of the exit were on screen.
    void EndOfRun();

    void Register(TRecoveryTracker* tracker);
    void Unregister(TRecoveryTracker* tracker);
    QList<TRecoveryTracker*> Trackers() const { return m_trackers; }

    // Set while a restore opens a window: the first tracker the window attaches
    // of the entry's kind is the one that receives the text.
    // With anyKind, the window's first tracker takes it whatever its kind (the
    // text opens in an SQL window without a connection).
    void BeginAdoption(const TRecoveryEntry* entry, bool anyKind = false);
    TRecoveryTracker* EndAdoption();
    void OfferAdoption(TRecoveryTracker* tracker);

    // The status-bar text of a write that failed; said once (in the status bar
    // and a box) until a write succeeds again.
    static QString WriteFailedText(const QString& error);
    // Said with it in a box, the first time a copy fails.
    static QString NotKeptText();

signals:
    // A write failed, after its first failure since the last success.
    void writeFailed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TRecovery();
    void ReportWrite(bool ok, const QString& error);
    void RunAfterWritten(const QString& name);

    bool m_enabled = true;
    std::unique_ptr<TRecoveryStore> m_store;
    QThreadPool m_writer;
    QMutex m_generationsLock;
    QHash<QString, quint64> m_generations;                        // entry name -> newest write asked for
    QHash<QString, QList<std::function<void()>>> m_afterWritten;  // under m_generationsLock
    quint64 m_generation = 0;
    bool m_failureShown = false;
    QList<TRecoveryTracker*> m_trackers;
    const TRecoveryEntry* m_adopting = nullptr;
    TRecoveryTracker* m_adopted = nullptr;
    bool m_adoptAnyKind = false;
    QPointer<QWidget> m_mainWindow;
    bool m_closeAsked = false;
};

}  // namespace qzo::recovery
