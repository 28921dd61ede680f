#include "scheduler/scheduler_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "scheduler/credential_editor.h"
#include "scheduler/db_destination_editor.h"
#include "scheduler/job_class_editor.h"

namespace {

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
    using namespace qzo::scheduler;
    AddEditor<TfrmJobClass>("TfrmJobClass", otJobClass, QStringLiteral("JOB CLASS"), 52000);
    AddEditor<TfrmJobCredentials>("TfrmJobCredentials", otCredential, QStringLiteral("CREDENTIAL"), 52300);
    AddEditor<TfrmJobDBConnect>("TfrmJobDBConnect", otDBDestination, QStringLiteral("DATABASE DESTINATION"),
                                52500);
}
