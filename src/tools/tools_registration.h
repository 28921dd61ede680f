#pragma once

namespace qzo::tools {

// Puts the developer tools' windows into the catalog: the object tools, the
// settings tools, the matrix and comment check, the test-data generator.
void RegisterTools();

}  // namespace qzo::tools
