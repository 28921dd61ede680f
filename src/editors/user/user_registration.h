#pragma once
// Gives the catalog the user editor (object-type codes 2 and 3) and the role
// editor (code 68): their openers and script writers.

namespace qzo::editors {

void RegisterUserEditors();

}  // namespace qzo::editors
