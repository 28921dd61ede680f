#pragma once
// What the privilege and cross-reference frames ask of a connection window:
// DBA mode and the grantee lists, through the connection subsystem's services
// when it provides them.

#include <QStringList>

class TqzDBForm;

namespace qzo::editors {

bool DBAModeOf(const TqzDBForm* form);
// ALL_USERS in name order, then PUBLIC when asked.
QStringList UsersOf(TqzDBForm* form, bool addPublic);
// DBA_ROLES in name order in DBA mode, none otherwise.
QStringList RolesOf(TqzDBForm* form);

}  // namespace qzo::editors
