#include "recovery/recovery_service.h"

#include "app/base_form.h"
#include "recovery/recovery_tracker.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    m_failureShown = false;
}

void TRecovery::QueueWrite(const QString& name, TRecoveryEntry entry) {
    quint64 generation;
    {
        const QMutexLocker lock(&m_generationsLock);
        generation = ++m_generation;
        m_generations[name] = generation;
    }
    const TRecoveryStore store = Store();
    m_writer.start([this, store, name, generation, entry = std::move(entry)] {
        {
            const QMutexLocker lock(&m_generationsLock);
            if (m_generations.value(name) != generation)
                return;  // a newer write or a removal of the entry follows
        }
        const TWriteResult result = store.Write(name, entry);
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
        const QMutexLocker lock(&m_generationsLock);
        if (m_generations.value(name) != generation)
            return;
        m_generations.remove(name);
        store.Remove(name);
    });
}

void TRecovery::Flush() {
    m_writer.waitForDone();
}

void TRecovery::WriteAllNow() {
    for (TRecoveryTracker* tracker : std::as_const(m_trackers))
        tracker->WriteNow();
    Flush();
}

void TRecovery::WatchQuit(QObject* mainWindow) {
    if (mainWindow)
        mainWindow->installEventFilter(this);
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
    if (e->type() == QEvent::Close)
        WriteAllNow();
    return QObject::eventFilter(watched, e);
}

void TRecovery::Register(TRecoveryTracker* tracker) {
    m_trackers.append(tracker);
}

void TRecovery::Unregister(TRecoveryTracker* tracker) {
    m_trackers.removeAll(tracker);
    if (m_adopted == tracker)
        m_adopted = nullptr;
}

void TRecovery::BeginAdoption(const TRecoveryEntry* entry, bool anyKind) {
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
    return QStringLiteral("復元用のコピーを保存できませんでした。") + error;
}

void TRecovery::ReportWrite(bool ok, const QString& error) {
    if (ok) {
        m_failureShown = false;
        return;
    }
    if (m_failureShown)
        return;
    m_failureShown = true;
    const QString text = WriteFailedText(error);
    if (TqzMainServices* main = qzMain())
        main->SetStatusText(text);
    emit writeFailed(text);
}

}  // namespace qzo::recovery
