#include "editors/editors_registration.h"

#include "app/catalog.h"

#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "connection/ddl_pipeline.h"
#include "connection/statement_guard.h"
#include "editors/cluster/cluster_registration.h"
#include "editors/constraint/constraint_registration.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/directory/directory_registration.h"
#include "editors/index/index_registration.h"
#include "editors/java/java_registration.h"
#include "editors/misc/misc_registration.h"
#include "editors/mview/mview_registration.h"
#include "editors/mviewlog/mviewlog_registration.h"
#include "editors/pdb/pdb_registration.h"
#include "editors/refresh/refresh_registration.h"
#include "editors/sequence/sequence_registration.h"
#include "editors/source/source_registration.h"
#include "editors/synonym/synonym_registration.h"
#include "editors/table/table_registration.h"
#include "editors/tablespace/tablespace_registration.h"
#include "editors/trigger/trigger_registration.h"
#include "editors/user/user_registration.h"
#include "editors/view/view_registration.h"
#include "platform/application.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterEditors() {
    using namespace qzo::app;
    using namespace qzo::editors;
    catalog().Provide<SvcShowDDL>(
        [](const TDDLScript& script, const QString& schema, const QString& objName) {
            return TfrmDDLPreview::ShowWindow(script, schema, objName);
        });
    catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
        // A marked connection asks about the whole compile once (by the shown
        // texts: a password never reaches the question).
        QStringList shown;
        for (int i = 0; i < script.Count(); ++i)
            shown << script.At(i).shown;
        qzo::connection::TGuardedRun guarded(owner);
        if (!guarded.Confirm(shown))
            qzo::platform::Abort();
        // The wait runs whether the run ended or stopped, so the caller's steps
        // after it see the window gone.
        try {
            TfrmDDLExec::ShowWindow(owner, script);
        } catch (...) {
            TfrmDDLExec::WaitProc();
            throw;
        }
        TfrmDDLExec::WaitProc();
        return TfrmDDLExec::ErrorCount();
    });

    // The connection window's object list hands its statement lists (each
    // statement followed by a "/" line) to the preview and the execution window.
    catalog().Provide<qzo::connection::TRunDDLPipelineService>(
        [](TqzDBForm* connection, const QStringList& statements, const QString& title) {
            TDDLScript script;
            script.AppendLines(statements);
            if (!catalog().Get<SvcShowDDL>()(script, QString(), title))
                return false;
            catalog().Get<SvcRunDDL>()(connection, script);
            return true;
        });

    RegisterTableEditors();
    RegisterIndexEditors();
    RegisterConstraintEditors();
    RegisterViewEditors();
    RegisterTriggerEditors();
    RegisterMViewEditors();
    RegisterTablespaceEditors();
    RegisterSequenceEditors();
    RegisterSynonymEditors();
    RegisterDirectoryEditors();
    RegisterRefreshEditors();
    RegisterPdbEditors();
    RegisterMiscEditors();
    RegisterUserEditors();
    RegisterSourceEditors();
    RegisterJavaEditors();
    RegisterClusterEditors();
    RegisterMViewlogEditors();
}

}  // namespace qzo::editors
