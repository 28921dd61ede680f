#pragma once
// The object tools that work on the selection of a connection window's object
// list: the object matrix and the comment check.

namespace qzo::tools {

void RegisterMatrixAndCommentTools();

}  // namespace qzo::tools
