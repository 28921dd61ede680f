#pragma once
// The Java class and Java resource editors in the catalog.

namespace qzo::editors {

void RegisterJavaEditors();

}  // namespace qzo::editors
