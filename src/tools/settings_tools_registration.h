#pragma once
// The tool-menu windows of the user's own settings: the report-definition and
// user-command editors and the settings migration.

void RegisterSettingsTools();
