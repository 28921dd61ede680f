#pragma once
// Gives the catalog what the editors subsystem offers the lower layers: the DDL
// preview and the execution window. Called once from main.cpp at start.

void RegisterEditors();
