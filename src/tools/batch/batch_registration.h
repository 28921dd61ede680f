#pragma once
// The script runner's part of the catalog: the main window's "スクリプト実行".

namespace qzo::tools {

void RegisterToolsBatch();

}  // namespace qzo::tools
