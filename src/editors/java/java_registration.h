#pragma once
// The Java class and Java resource editors in the catalog.

void RegisterJavaEditors();
