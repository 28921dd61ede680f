#include "scheduler/committing_call.h"

#include "app/db_form.h"
#include "db/connection.h"

namespace qzo::scheduler {

void RunCommittingBlock(qzo::app::TqzDBForm* owner, const QString& block) {
    owner->ExecuteSQL(block);
    if (qzo::db::Connection* conn = owner->dbsMain())
        conn->CommittedByCall();
}

}  // namespace qzo::scheduler
