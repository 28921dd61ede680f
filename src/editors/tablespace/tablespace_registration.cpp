#include "editors/tablespace/tablespace_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/tablespace/tablespace_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterTablespaceEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmTBS;
    TWindowKind tbs;
    tbs.name = QStringLiteral("TfrmTBS");
    tbs.objectTypes = {otTablespace};
    tbs.caption = GetObjectTypeName(otTablespace);
    tbs.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmTBS::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    tbs.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmTBS::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(tbs));
}

}  // namespace qzo::editors
