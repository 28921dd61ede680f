#pragma once

namespace qzo::tools {

// Registers the schema comparison window and its main-window command
// "オブジェクト比較(&C)".
void RegisterCompare();

}  // namespace qzo::tools
