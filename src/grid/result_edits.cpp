#include "grid/result_edits.h"

#include "grid/result_frame.h"

#include <QApplication>
#include <QScopeGuard>

#include <exception>

namespace qzo::grid {

QList<QPointer<TfraData>> ResultsOn(const db::Connection* connection) {
    QList<QPointer<TfraData>> frames;
    if (!connection)
        return frames;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frame = qobject_cast<TfraData*>(w); frame && frame->qryData.GetConnection() == connection)
            frames << frame;
    return frames;
}

void PostPendingEdits(const db::Connection* connection) {
    for (const QPointer<TfraData>& frame : ResultsOn(connection))
        if (frame)
            frame->PostPendingEdit();
}

namespace {
// Each result is read on its own: one that cannot be read does not leave the
// others showing what the server took back.
void RereadEach(const QList<QPointer<TfraData>>& frames) {
    std::exception_ptr first;
    for (const QPointer<TfraData>& frame : frames) {
        if (!frame)
            continue;
        try {
            frame->RereadChanged();
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}
}  // namespace

void CommitEdits(const db::Connection* connection, const std::function<void()>& commit) {
    PostPendingEdits(connection);
    commit();
    ForgetCommittedChanges(connection);
}

void ForgetCommittedChanges(const db::Connection* connection) {
    for (const QPointer<TfraData>& frame : ResultsOn(connection))
        if (frame)
            frame->ForgetCommittedChanges();
}

bool ForgetIfCommitted(const db::Connection* connection) {
    // A lost session's results keep theirs, to be read again once it is back.
    if (!connection || !connection->Connected() || connection->InTransaction())
        return false;
    ForgetCommittedChanges(connection);
    return true;
}

void RollBackEdits(const db::Connection* connection, const std::function<void()>& rollback) {
    // What was committed since it was posted is not the rollback's to take
    // back, and needs no reading again.
    ForgetIfCommitted(connection);
    const QList<QPointer<TfraData>> frames = ResultsOn(connection);
    for (const QPointer<TfraData>& frame : frames)
        if (frame)
            frame->DiscardPendingEdit();
    rollback();
    RereadEach(frames);
}

void RollBackToSavepointEdits(const db::Connection* connection, const std::function<void()>& rollback) {
    ForgetIfCommitted(connection);
    QList<QPointer<TfraData>> changed;
    for (const QPointer<TfraData>& frame : ResultsOn(connection))
        if (frame && frame->ChangedUncommitted()) {
            frame->DiscardPendingEdit();
            changed << frame;
        }
    rollback();
    const auto keep = qScopeGuard([&changed] {
        for (const QPointer<TfraData>& frame : changed)
            if (frame)
                frame->MarkChangedUncommitted();
    });
    RereadEach(changed);
}

void RereadChanged(const db::Connection* connection) {
    RereadEach(ResultsOn(connection));
}

}  // namespace qzo::grid
