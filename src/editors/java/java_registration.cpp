#include "editors/java/java_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/java/java_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterJavaEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmJavaC;
    using qzo::editors::TfrmJavaR;
    // The connection window's script output has no script of these objects:
    // the dictionary does not keep the file they were loaded from.
    TWindowKind javaClass;
    javaClass.name = QStringLiteral("TfrmJavaC");
    javaClass.objectTypes = {otJavaClass};
    javaClass.caption = GetObjectTypeName(otJavaClass);
    javaClass.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmJavaC::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    catalog().AddWindowKind(std::move(javaClass));

    TWindowKind javaResource;
    javaResource.name = QStringLiteral("TfrmJavaR");
    javaResource.objectTypes = {otJavaResource};
    javaResource.caption = GetObjectTypeName(otJavaResource);
    javaResource.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmJavaR::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    catalog().AddWindowKind(std::move(javaResource));
}

}  // namespace qzo::editors
