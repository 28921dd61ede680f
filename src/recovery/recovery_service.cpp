/*
 * Requests to write or remove an entry are numbered on the calling thread under m_generationsLock
 * and handed to a one-thread pool, which drops a job whose entry has a newer number. The result of
 * a write returns as a queued call, and the first failure in a row is told to the user. The
 * generation table and the waiting callbacks are shared with the writer under that lock; the
 * tracker list and the adoption state have none and belong to the object's own thread. A quit and
 * a normal end both wait for the pool to empty.
 */
#include "recovery/recovery_service.h"

#include "app/base_form.h"
#include "app/status_text.h"
#include "platform/dialogs.h"
#include "recovery/recovery_tracker.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMutexLocker>

namespace qzo::recovery {

TRecovery& TRecovery::instance() {
    // Never destroyed: windows destroyed from static destructors still unregister.
    static auto* recovery = new TRecovery;
    return *recovery;
}

TRecovery::TRecovery() {
    // One writer: writes and removals of an entry reach the disk in the order asked.
    m_writer.setMaxThreadCount(1);
    // An idle writer thread does not expire, so writes far apart reuse it.
    m_writer.setExpiryTimeout(-1);
}

TRecoveryStore& TRecovery::Store() {
    if (!m_store)
        m_store = std::make_unique<TRecoveryStore>();
    return *m_store;
}

void TRecovery::SetFolder(const QString& folder) {
    Flush();
    m_store = std::make_unique<TRecoveryStore>(folder);
    // A failure in the new folder is told afresh, even if one was told for the old folder.
    m_failureShown = false;
}

void TRecovery::QueueWrite(const QString& name, TRecoveryEntry entry, bool maskPasswords) {
    quint64 generation;
    {
        const QMutexLocker lock(&m_generationsLock);
        // One counter serves all entries. If a write gets 5 and a second one of the same entry
        // gets 6 before the first runs, job 5 finds 6 in the table and returns.
        generation = ++m_generation;
        m_generations[name] = generation;
    }
    // The job keeps its own copy: SetFolder replaces the object behind m_store.
    const TRecoveryStore store = Store();
    m_writer.start([this, store, name, generation, maskPasswords, entry = std::move(entry)]() mutable {
        {
            const QMutexLocker lock(&m_generationsLock);
            // A name no longer in the table gives 0, which matches no job, since numbers start at
            // 1.
            if (m_generations.value(name) != generation)
                return;  // a newer write or a removal of the entry follows
        }
        if (maskPasswords)
            MaskEntryPasswords(entry);
        const TWriteResult result = store.Write(name, entry);
        if (result.ok)
            RunAfterWritten(name);
        // ReportWrite opens a box and uses m_failureShown without a lock, so it runs on this
        // object's thread. It needs the event loop: after Flush() a report may still be pending.
        QMetaObject::invokeMethod(
            this, [this, result] { ReportWrite(result.ok, result.error); }, Qt::QueuedConnection);
    });
}

void TRecovery::QueueRemove(const QString& name) {
    quint64 generation;
    {
        const QMutexLocker lock(&m_generationsLock);
        generation = ++m_generation;
        m_generations[name] = generation;
    }
    const TRecoveryStore store = Store();
    m_writer.start([this, store, name, generation] {
        {
            const QMutexLocker lock(&m_generationsLock);
            if (m_generations.value(name) != generation)
                return;
            // The number goes with the file, so the table does not keep names of removed entries.
            m_generations.remove(name);
            store.Remove(name);
        }
        RunAfterWritten(name);
    });
}

void TRecovery::AfterWritten(const QString& name, std::function<void()> then) {
    const QMutexLocker lock(&m_generationsLock);
    m_afterWritten[name].append(std::move(then));
}

void TRecovery::RunAfterWritten(const QString& name) {
    QList<std::function<void()>> waiting;
    {
        const QMutexLocker lock(&m_generationsLock);
        // Taken out under the lock but run after it is released: a callback may then call
        // AfterWritten or queue a request without blocking on the same mutex. Each one runs once.
        waiting = m_afterWritten.take(name);
    }
    for (const auto& then : waiting)
        then();
}

void TRecovery::Flush() {
    // Not to be called from the writer thread, callbacks of AfterWritten included: the job would
    // wait for itself.
    m_writer.waitForDone();
}

void TRecovery::WriteAllNow() {
    for (TRecoveryTracker* tracker : std::as_const(m_trackers))
        tracker->WriteNow();
    Flush();
}

void TRecovery::WatchQuit(QObject* mainWindow) {
    if (mainWindow) {
        mainWindow->installEventFilter(this);
        m_mainWindow = qobject_cast<QWidget*>(mainWindow);
        m_closeAsked = false;
    }
    // The application's signals are connected once, while a later call can still watch another
    // main window.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TRecovery::WriteAllNow);
    if (auto* gui = qobject_cast<QGuiApplication*>(qApp))
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { WriteAllNow(); });
}

bool TRecovery::eventFilter(QObject* watched, QEvent* e) {
    // Before the main window asks its windows whether they may close: the user
    // may be asked, and the session may end meanwhile.
    if (e->type() == QEvent::Close) {
        // This records only that a close was asked for; the window may still refuse it.
        if (watched == m_mainWindow)
            m_closeAsked = true;
        WriteAllNow();
    }
    return QObject::eventFilter(watched, e);
}

void TRecovery::LetGo(const QObject* window) {
    for (TRecoveryTracker* tracker : std::as_const(m_trackers))
        if (tracker->Window() == window)
            tracker->LetGo();
}

void TRecovery::CloseCalledOff() {
    // Loops over a copy, so a change to m_trackers during a call does not disturb the iteration.
    for (TRecoveryTracker* tracker : QList<TRecoveryTracker*>(m_trackers))
        tracker->CloseCalledOff();
}

void TRecovery::Saved(const QObject* window) {
    for (TRecoveryTracker* tracker : std::as_const(m_trackers))
        if (tracker->Window() == window)
            tracker->WriteNow();
}

bool TRecovery::MainWindowClosed() const {
    // After a refused close the window is still visible, so the answer is false. It is false too
    // once the window is destroyed, as the QPointer is then null.
    return m_closeAsked && m_mainWindow && m_mainWindow->isHidden();
}

void TRecovery::EndOfRun() {
    for (TRecoveryTracker* tracker : std::as_const(m_trackers))
        tracker->LetGo();
    // Anything of this process the trackers no longer know of goes too; the
    // entries this run claimed were given back or discarded already.
    const TRecoveryStore store = Store();
    // Queued behind the writes and removals already asked for, so the listing sees their files.
    m_writer.start([store] {
        const platform::ProcessMark self = platform::currentProcess();
        const QStringList names =
            QDir(store.Folder()).entryList({QStringLiteral("*.qzr")}, QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            platform::ProcessMark writer, claimer;
            if (ParseEntryName(name, &writer, &claimer) && writer == self && claimer.pid == 0)
                store.Remove(name);
        }
    });
    Flush();
}

void TRecovery::Register(TRecoveryTracker* tracker) {
    m_trackers.append(tracker);
}

void TRecovery::Unregister(TRecoveryTracker* tracker) {
    m_trackers.removeAll(tracker);
    // Otherwise EndAdoption could return a tracker that is gone.
    if (m_adopted == tracker)
        m_adopted = nullptr;
}

void TRecovery::BeginAdoption(const TRecoveryEntry* entry, bool anyKind) {
    // Only the pointer is kept: the entry must live until EndAdoption.
    m_adopting = entry;
    m_adoptAnyKind = anyKind;
    m_adopted = nullptr;
}

TRecoveryTracker* TRecovery::EndAdoption() {
    TRecoveryTracker* adopted = m_adopted;
    m_adopting = nullptr;
    m_adopted = nullptr;
    return adopted;
}

void TRecovery::OfferAdoption(TRecoveryTracker* tracker) {
    if (m_adopting && !m_adopted && (m_adoptAnyKind || tracker->What().kind == m_adopting->window.kind))
        m_adopted = tracker;
}

QString TRecovery::WriteFailedText(const QString& error) {
    return tr("復元用のコピーを保存できませんでした。%1").arg(error);
}

void TRecovery::ReportWrite(bool ok, const QString& error) {
    if (ok) {
        m_failureShown = false;
        return;
    }
    if (m_failureShown)
        return;
    // Set before the box opens, so a failure reported while it is up opens no second one. Of fail,
    // fail, success, fail, the first and the last are told.
    m_failureShown = true;
    const QString text = WriteFailedText(error);
    app::SetStatus(text);
    emit writeFailed(text);
    // Said in a box, not only in the status bar, which the next message
    // overwrites: the user goes on typing in the belief that it is kept.
    platform::MessageRequest request;
    request.caption = QGuiApplication::applicationDisplayName();
    request.text = text + QStringLiteral("\r\n") + NotKeptText();
    request.flags = platform::mb::OK | platform::mb::ICONWARNING;
    platform::showMessage(request);
}

QString TRecovery::NotKeptText() {
    return tr("保存していない内容は、プログラムが異常終了すると失われます。");
}

}  // namespace qzo::recovery
