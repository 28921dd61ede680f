#include "editors/synonym/synonym_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/services.h"
#include "editors/common/editor_kit.h"
#include "editors/synonym/synonym_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterSynonymEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmSynonym;
    TWindowKind synonym;
    synonym.name = QStringLiteral("TfrmSynonym");
    synonym.objectTypes = {otSynonym};
    synonym.caption = GetObjectTypeName(otSynonym);
    synonym.helpTopic = 11500;
    synonym.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        auto* w = TfrmSynonym::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
        // Asked for the referenced object: the synonym's target opens as well.
        if (w && r.showRefObject)
            w->actOpenExecute();
        return w;
    };
    synonym.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmSynonym::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(synonym));
    // The object list's create-synonym action: a new synonym for each object.
    catalog().Provide<SvcNewSynonymFor>([](TqzDBForm* cw, const QString& schema, const QString& tableSchema,
                                           const QString& tableName, const QString& objectType) -> QWidget* {
        return TfrmSynonym::Open(cw, schema, QString(), omDefine, tableSchema, tableName, objectType);
    });
}

}  // namespace qzo::editors
