#pragma once
// Registers the user list and the storage window (kinds and their
// administration-menu commands) and the script-name table editor that the
// script-option dialog opens.

namespace qzo::admin {

void RegisterUserListWindows();

}  // namespace qzo::admin
