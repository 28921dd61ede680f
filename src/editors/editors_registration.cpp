#include "editors/editors_registration.h"

#include "app/catalog.h"

#include "app/ddl_services.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "connection/ddl_pipeline.h"
#include "connection/statement_guard.h"
#include "editors/cluster/cluster_registration.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/directory/directory_editor.h"
#include "editors/index/index_registration.h"
#include "editors/java/java_registration.h"
#include "editors/misc/misc_registration.h"
#include "editors/mviewlog/mviewlog_registration.h"
#include "editors/pdb/pdb_registration.h"
#include "editors/refresh/refresh_registration.h"
#include "editors/sequence/sequence_editor.h"
#include "editors/source/source_registration.h"
#include "editors/synonym/synonym_editor.h"
#include "editors/table/table_registration.h"
#include "editors/user/user_registration.h"
#include "editors/views_registration.h"
#include "platform/application.h"

#include <QBuffer>

void RegisterEditors() {
    using namespace qzo::app;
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

    // The directory editor opens directories from the object list.
    TWindowKind dir;
    dir.name = QStringLiteral("TfrmDir");
    dir.objectTypes = {otDirectory};
    dir.caption = GetObjectTypeName(otDirectory);
    dir.helpTopic = 40800;
    dir.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmDir::Open(cw, r.newObject ? QString() : r.objectName);
    };
    dir.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmDir::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(dir));

    TWindowKind seq;
    seq.name = QStringLiteral("TfrmSeq");
    seq.objectTypes = {otSequence};
    seq.caption = GetObjectTypeName(otSequence);
    seq.helpTopic = 11300;
    seq.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return qzo::editors::TfrmSeq::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    seq.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { qzo::editors::TfrmSeq::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(seq));

    TWindowKind synonym;
    synonym.name = QStringLiteral("TfrmSynonym");
    synonym.objectTypes = {otSynonym};
    synonym.caption = GetObjectTypeName(otSynonym);
    synonym.helpTopic = 11500;
    synonym.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        auto* w =
            qzo::editors::TfrmSynonym::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
        // Asked for the referenced object: the synonym's target opens as well.
        if (w && r.showRefObject)
            w->actOpenExecute();
        return w;
    };
    synonym.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory([&](QIODevice* stream) {
            qzo::editors::TfrmSynonym::GetScript(cw, r.schema, r.objectName, stream);
        });
    };
    catalog().AddWindowKind(std::move(synonym));
    // The object list's create-synonym action: a new synonym for each object.
    catalog().Provide<SvcNewSynonymFor>([](TqzDBForm* cw, const QString& schema, const QString& tableSchema,
                                           const QString& tableName, const QString& objectType) -> QWidget* {
        return qzo::editors::TfrmSynonym::Open(cw, schema, QString(), omDefine, tableSchema, tableName,
                                               objectType);
    });

    RegisterTableEditor();
    RegisterIndexConstraintEditors();
    RegisterViewEditors();
    RegisterRefreshEditors();
    RegisterPdbEditors();
    RegisterMiscEditors();
    RegisterUserEditors();
    RegisterSourceEditors();
    RegisterJavaEditors();
    RegisterClusterEditors();
    RegisterMViewlogEditors();
}
