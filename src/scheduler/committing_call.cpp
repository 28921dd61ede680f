#include "scheduler/committing_call.h"

#include "app/db_form.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "db/connection.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"

namespace qzo::scheduler {

void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block) {
    owner->ExecuteSQL(block);
    if (qzo::db::Connection* conn = owner->dbsMain())
        conn->CommittedByCall();
}

void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block,
                        const std::function<void()>& reread) {
    try {
        RunCommittingBlock(owner, block);
    } catch (...) {
        RereadUnlessLost(owner, reread);
        throw;
    }
}

void RereadUnlessLost(qzo::app::TqzDBForm* owner, const std::function<void()>& reread) {
    if (qzo::db::Connection* conn = owner ? owner->dbsMain() : nullptr; conn && conn->Connected())
        platform::Guard(reread);
}

TStopNotice::TStopNotice() {
    platform::resetEscapePressed();
}

TStopNotice::~TStopNotice() {
    if (m_stopped)
        qzo::app::CancelledStatus();
}

void TStopNotice::ForgetDialogKeys() {
    platform::resetEscapePressed();
}

bool TStopNotice::EscapePressed() {
    if (qzo::app::IsEscapePressed())
        m_stopped = true;
    return m_stopped;
}

}  // namespace qzo::scheduler
