#include "editors/trigger/trigger_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/trigger/trigger_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterTriggerEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmTrigger;
    TWindowKind trigger;
    trigger.name = QStringLiteral("TfrmTrigger");
    trigger.objectTypes = {otTrigger};
    trigger.caption = GetObjectTypeName(otTrigger);
    trigger.helpTopic = 11200;
    trigger.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmTrigger::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode,
                                 r.tableName);
    };
    trigger.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmTrigger::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(trigger));
}

}  // namespace qzo::editors
