#pragma once
// The template browser's part of the catalog: the main window's "SQLテンプレート".

namespace qzo::tools {

void RegisterToolsTemplates();

}  // namespace qzo::tools
