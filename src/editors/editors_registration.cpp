#include "editors/editors_registration.h"

#include "app/catalog.h"

#include "app/ddl_services.h"
#include "app/object_types.h"
#include "connection/ddl_pipeline.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/ddl/ddl_preview.h"
#include "editors/directory/directory_editor.h"
#include "editors/index/index_registration.h"
#include "editors/table/table_registration.h"
#include "editors/views_registration.h"
#include <QBuffer>

void RegisterEditors() {
    using namespace qzo::app;
    catalog().Provide<SvcShowDDL>(
        [](const TDDLScript& script, const QString& schema, const QString& objName) {
            return TfrmDDLPreview::ShowWindow(script, schema, objName);
        });
    catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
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
        // The editor writes a memory buffer as UTF-16 LE.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TfrmDir::GetScript(cw, r.objectName, &buffer);
        QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    };
    catalog().AddWindowKind(std::move(dir));

    RegisterTableEditor();
    RegisterIndexConstraintEditors();
    RegisterViewEditors();
}
