#include "editors/cluster/cluster_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/cluster/cluster_editor.h"
#include "editors/common/editor_kit.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterClusterEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmCluster;
    TWindowKind cluster;
    cluster.name = QStringLiteral("TfrmCluster");
    cluster.objectTypes = {otCluster};
    cluster.caption = GetObjectTypeName(otCluster);
    cluster.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmCluster::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    cluster.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmCluster::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(cluster));
}

}  // namespace qzo::editors
