#include "editors/table/table_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/table/table_editor.h"
#include "editors/table/table_report.h"

#include <QBuffer>

using namespace qzo::app;

namespace qzo::editors {

void RegisterTableEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmTable;
    TWindowKind kind;
    kind.name = QStringLiteral("TfrmTable");
    kind.objectTypes = {otTable, otTablePartition};
    kind.caption = GetObjectTypeName(otTable);
    kind.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        // A partition opens the table named before its first ".".
        QString name = r.newObject ? QString() : r.objectName;
        if (r.objectType == otTablePartition)
            name = name.section(QLatin1Char('.'), 0, 0);
        return TfrmTable::Open(cw, r.newObject ? QString() : r.schema, name, r.openMode, r.defTopRecord);
    };
    kind.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory([&](QIODevice* stream) {
            TfrmTable::GetScript(cw, r.schema, r.objectName, stream, r.newSchema, r.newObjectName,
                                 r.includeIndexes);
        });
    };
    catalog().AddWindowKind(std::move(kind));
    RegisterTableReport();
}

}  // namespace qzo::editors
