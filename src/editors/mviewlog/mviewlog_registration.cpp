/*
 * Describes the log window to the catalog through two callbacks, one opening the editor and one
 * writing the script, both of which hand their request straight to static methods of TfrmMViewlog.
 */
#include "editors/mviewlog/mviewlog_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/mviewlog/mviewlog_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterMViewlogEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmMViewlog;
    TWindowKind log;
    log.name = QStringLiteral("TfrmMViewlog");
    log.objectTypes = {otMaterializedViewLog};
    log.caption = GetObjectTypeName(otMaterializedViewLog);
    // The schema and name of a log are those of its master table.
    log.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        // A new log is requested by an empty name, so any object name the request carries is
        // dropped here.
        return TfrmMViewlog::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    log.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmMViewlog::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(log));
}

}  // namespace qzo::editors
