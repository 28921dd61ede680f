#pragma once
// The template browser's part of the catalog: the main window's "SQLテンプレート".

void RegisterToolsTemplates();
