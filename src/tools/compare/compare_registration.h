#pragma once

// Registers the schema comparison window and its main-window command
// "オブジェクト比較(&C)".
void RegisterCompare();
