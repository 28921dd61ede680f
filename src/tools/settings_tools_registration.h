#pragma once
// The tool-menu windows of the user's own settings: the report-definition and
// user-command editors and the settings migration.

namespace qzo::tools {

void RegisterSettingsTools();

}  // namespace qzo::tools
