/*
 * Adds one window kind to the catalog for refresh groups, with two callbacks that both end in
 * TfrmRefresh: one opens the editor, the other writes the script into a memory stream.
 */
#include "editors/refresh/refresh_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/refresh/refresh_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterRefreshEditors() {
    using namespace qzo::app;
    TWindowKind refresh;
    refresh.name = QStringLiteral("TfrmRefresh");
    refresh.objectTypes = {otRefreshGroup};
    refresh.caption = GetObjectTypeName(otRefreshGroup);
    refresh.helpTopic = 11800;
    refresh.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        // A request for a new object passes an empty name, whatever objectName holds, so a stray
        // name cannot reach the editor.
        return qzo::editors::TfrmRefresh::Open(cw, r.schema, r.newObject ? QString() : r.objectName,
                                               r.openMode);
    };
    refresh.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory([&](QIODevice* stream) {
            qzo::editors::TfrmRefresh::GetScript(cw, r.schema, r.objectName, stream);
        });
    };
    catalog().AddWindowKind(std::move(refresh));
}

}  // namespace qzo::editors
