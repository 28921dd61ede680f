#include "editors/index/index_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/index/index_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterIndexEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmIndex;
    TWindowKind index;
    index.name = QStringLiteral("TfrmIndex");
    index.objectTypes = {otIndex, otIndexPartition};
    index.caption = GetObjectTypeName(otIndex);
    index.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmIndex::Open(cw, r.schema, r.newObject ? QString() : r.objectName, TOpenMode(r.openMode),
                               r.tableName);
    };
    index.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmIndex::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(index));
}

}  // namespace qzo::editors
