#pragma once
// What the privilege and cross-reference frames ask of a connection window:
// DBA mode and the grantee lists, through the connection subsystem's services
// when it provides them.

#include <QStringList>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::editors {

bool DBAModeOf(const app::TqzDBForm* form);
// ALL_USERS in name order, then PUBLIC when asked.
QStringList UsersOf(app::TqzDBForm* form, bool addPublic);
// DBA_ROLES in name order in DBA mode, none otherwise.
QStringList RolesOf(app::TqzDBForm* form);

}  // namespace qzo::editors
