#include "editors/user/user_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/user/role_editor.h"
#include "editors/user/user_editor.h"

#include <QIODevice>

using namespace qzo::app;

namespace qzo::editors {

void RegisterUserEditors() {
    using namespace qzo::app;
    TWindowKind user;
    user.name = QStringLiteral("TfrmUser");
    user.objectTypes = {otOtherUser, otLoginUser};
    user.caption = GetObjectTypeName(otLoginUser);
    user.helpTopic = 40200;
    user.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmUser::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    user.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) { TfrmUser::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(user));

    TWindowKind role;
    role.name = QStringLiteral("TfrmRole");
    role.objectTypes = {otRole};
    role.caption = GetObjectTypeName(otRole);
    role.helpTopic = 40400;
    role.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmRole::Open(cw, r.newObject ? QString() : r.objectName, r.openMode);
    };
    role.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptInMemory([&](QIODevice* stream) { TfrmRole::GetScript(cw, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(role));
}

}  // namespace qzo::editors
