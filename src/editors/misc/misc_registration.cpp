#include "editors/misc/misc_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/misc/dblink_editor.h"
#include "editors/misc/library_editor.h"
#include "editors/misc/profile_editor.h"
#include "editors/misc/rbs_editor.h"

#include <QIODevice>

using namespace qzo::app;

namespace qzo::editors {

void RegisterMiscEditors() {
    using namespace qzo::app;

    TWindowKind link;
    link.name = QStringLiteral("TfrmDBLink");
    link.objectTypes = {otDatabaseLink};
    link.caption = GetObjectTypeName(otDatabaseLink);
    link.helpTopic = 11900;
    link.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmDBLink::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    link.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory(
            [&](QIODevice* stream) { TfrmDBLink::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(link));

    TWindowKind profile;
    profile.name = QStringLiteral("TfrmProfile");
    profile.objectTypes = {otProfile};
    profile.caption = GetObjectTypeName(otProfile);
    profile.helpTopic = 40300;
    profile.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmProfile::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    profile.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) { TfrmProfile::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(profile));

    TWindowKind rbs;
    rbs.name = QStringLiteral("TfrmRBS");
    rbs.objectTypes = {otRollbackSegment};
    rbs.caption = GetObjectTypeName(otRollbackSegment);
    rbs.helpTopic = 40700;
    rbs.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmRBS::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    rbs.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) { TfrmRBS::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(rbs));

    TWindowKind library;
    library.name = QStringLiteral("TfrmLibrary");
    library.objectTypes = {otLibrary};
    library.caption = GetObjectTypeName(otLibrary);
    library.helpTopic = 12000;
    library.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmLibrary::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    library.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory(
            [&](QIODevice* stream) { TfrmLibrary::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(library));
}

}  // namespace qzo::editors
