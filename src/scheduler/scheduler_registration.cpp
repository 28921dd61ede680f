#include "scheduler/scheduler_registration.h"

#include "app/catalog.h"
#include "platform/application.h"
#include "scheduler/job_list.h"

namespace {

// The job list of a connection window; an open one with the same caption has
// been brought up instead.
QWidget* openJobList(TqzDBForm* connection) {
    try {
        return qzo::scheduler::TfrmJobList::Open(connection);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;
    }
}

}  // namespace

void RegisterScheduler() {
    using namespace qzo::app;
    Catalog& c = catalog();

    TWindowKind jobList;
    jobList.name = QStringLiteral("TfrmJobList");
    jobList.caption = QStringLiteral("ジョブ情報");
    jobList.helpTopic = 51800;
    jobList.open = [](TqzDBForm* cw, const TOpenRequest&) { return openJobList(cw); };
    c.AddWindowKind(std::move(jobList));

    TCommand command = c.Command(QStringLiteral("actAdminJob"));
    command.enabled = [](TqzDBForm* cw) { return cw != nullptr; };
    command.run = [](TqzDBForm* cw) {
        if (cw)
            openJobList(cw);
    };
    c.AddCommand(std::move(command));
}
