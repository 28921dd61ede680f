#include "editors/mview/mview_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/mview/mview_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterMViewEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmMView;
    TWindowKind mview;
    mview.name = QStringLiteral("TfrmMView");
    mview.objectTypes = {otMaterializedView};
    mview.caption = GetObjectTypeName(otMaterializedView);
    mview.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmMView::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                               r.defTopRecord);
    };
    mview.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmMView::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(mview));
}

}  // namespace qzo::editors
