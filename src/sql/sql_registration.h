#pragma once
// Fills the catalog with what the SQL window subsystem provides: the AI request
// window behind ShowAIWindow.

void RegisterSql();
