#include "editors/constraint/constraint_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/common/key_storage.h"
#include "editors/constraint/constraint_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterConstraintEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmConst;
    TWindowKind constraint;
    constraint.name = QStringLiteral("TfrmConst");
    constraint.objectTypes = {otConstraint};
    constraint.caption = GetObjectTypeName(otConstraint);
    constraint.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmConst::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.tableName);
    };
    constraint.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmConst::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(constraint));
    catalog().Provide<qzo::editors::SvcKeyStorageScript>(&TfrmConst::GetStorageScript);
}

}  // namespace qzo::editors
