#pragma once
// The stored-program source editor in the catalog, and the sample texts it
// shows installed into the data folder.

namespace qzo::editors {

void RegisterSourceEditors();

}  // namespace qzo::editors
