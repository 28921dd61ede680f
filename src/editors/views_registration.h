#pragma once
// Registers the view, trigger, materialized-view and tablespace editors with
// the catalog.

void RegisterViewEditors();
