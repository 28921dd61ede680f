#pragma once
// Gives the catalog the view editor (object-type code 47): its opener, script
// writer, the view's report services and the plan page it shows.

namespace qzo::editors {

void RegisterViewEditors();

}  // namespace qzo::editors
