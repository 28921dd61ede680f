#pragma once
// Pictures of commands drawn by the program itself: the ones whose buttons say
// what they do by their picture alone (moves between two lists, run, new, open,
// output, history, start, stop, analyse ...), on the 16 x 16 grid and in the
// line colours of the other command pictures.

#include <QIcon>

namespace qzo::shell {

// The drawn picture of a command's image index, or a null icon when the index
// has none drawn here.
QIcon CommandPicture(int index);

}  // namespace qzo::shell
