#include "scheduler/scheduler_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "platform/application.h"
#include "scheduler/chain_editor.h"
#include "scheduler/chain_rule_editor.h"
#include "scheduler/chain_step_editor.h"
#include "scheduler/credential_editor.h"
#include "scheduler/db_destination_editor.h"
#include "scheduler/file_watcher_editor.h"
#include "scheduler/group_editor.h"
#include "scheduler/job_class_editor.h"
#include "scheduler/job_editor.h"
#include "scheduler/job_list.h"
#include "scheduler/program_editor.h"
#include "scheduler/schedule_editor.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::scheduler {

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

template <class Editor> void AddEditor(const char* name, int code, const QString& caption, int helpTopic) {
    qzo::app::TWindowKind kind;
    kind.name = QString::fromLatin1(name);
    kind.objectTypes = {code};
    kind.caption = caption;
    kind.helpTopic = helpTopic;
    kind.open = [](TqzDBForm* cw, const qzo::app::TOpenRequest& r) -> QWidget* {
        return Editor::Open(cw, r.schema, r.objectName);
    };
    qzo::app::catalog().AddWindowKind(std::move(kind));
}

}  // namespace

void RegisterScheduler() {
    using namespace qzo::app;
    using namespace qzo::scheduler;
    Catalog& c = catalog();

    TWindowKind jobList;
    jobList.name = QStringLiteral("TfrmJobList");
    jobList.caption = QCoreApplication::translate("qzo::scheduler", "ジョブ情報");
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

    AddEditor<TfrmJob>("TfrmJob", otJob, QStringLiteral("JOB"), 51900);
    AddEditor<TfrmJobClass>("TfrmJobClass", otJobClass, QStringLiteral("JOB CLASS"), 52000);
    AddEditor<TfrmJobProgram>("TfrmJobProgram", otProgram, QStringLiteral("PROGRAM"), 52100);
    AddEditor<TfrmJobSchedule>("TfrmJobSchedule", otSchedule, QStringLiteral("SCHEDULE"), 52200);
    AddEditor<TfrmJobCredentials>("TfrmJobCredentials", otCredential, QStringLiteral("CREDENTIAL"), 52300);
    AddEditor<TfrmJobDBConnect>("TfrmJobDBConnect", otDBDestination, QStringLiteral("DATABASE DESTINATION"),
                                52500);
    AddEditor<TfrmJobFileWatcher>("TfrmJobFileWatcher", otFileWatcher, QStringLiteral("FILE WATCHER"), 52400);
    AddEditor<TfrmJobGroup>("TfrmJobGroup", otJobGroup, QStringLiteral("GROUP"), 52600);
    AddEditor<TfrmJobChain>("TfrmJobChain", otChain, QStringLiteral("CHAIN"), 52700);

    TWindowKind step;
    step.name = QStringLiteral("TfrmJobStep");
    step.objectTypes = {otChainStep};
    step.caption = QStringLiteral("STEP");
    step.helpTopic = 52900;
    step.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmJobStep::Open(cw, r.schema, r.chainName, r.objectName);
    };
    c.AddWindowKind(std::move(step));

    TWindowKind rule;
    rule.name = QStringLiteral("TfrmJobRule");
    rule.objectTypes = {otChainRule};
    rule.caption = QStringLiteral("RULE");
    rule.helpTopic = 52800;
    rule.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmJobRule::Open(cw, r.schema, r.chainName, r.objectName);
    };
    c.AddWindowKind(std::move(rule));
}

}  // namespace qzo::scheduler
