#include "editors/directory/directory_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/directory/directory_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterDirectoryEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmDir;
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
}

}  // namespace qzo::editors
