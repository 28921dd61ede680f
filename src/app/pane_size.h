#pragma once
// Sizes read back from a stored layout. A stored size may be of nothing (a pane
// the user dragged shut, a window closed while it was minimised), less than
// nothing or larger than any screen (a hand-edited or damaged setting): every
// window and pane opens at least as large as the user can work with, whatever
// was stored. The upper bounds (the workspace, the screen) are the callers'.

#include <QList>
#include <QSize>

class QSplitter;
namespace qzo::app {

class TqzRegistry;

}  // namespace qzo::app

namespace qzo::app {

// The least a pane of a splitter, a grid or an editor keeps of a stored size.
inline constexpr int kMinPaneSize = 60;
// The least size of a window or a dialog taken from a stored layout.
inline constexpr QSize kMinWindowSize(240, 160);

// A stored size of a window, a dialog or an MDI child's frame: a side stored
// below kMinWindowSize is no choice of the user's (nobody works in a window that
// small) and takes fallback's, the size the window was designed or shown at.
QSize StoredWindowSize(QSize stored, QSize fallback);
// The window size stored as Width and Height in the open key of reg, through
// StoredWindowSize.
QSize ReadWindowSize(const TqzRegistry& reg, QSize fallback);

// A stored size of one pane of total: at least minimum, and no more than leaves
// minimum to the rest (when total cannot hold both, the pane keeps minimum).
int StoredPaneSize(int stored, int total, int minimum = kMinPaneSize);
// The sizes of a splitter's two panes, pane index (0 or 1) at its stored size:
// each keeps minimum. Before the window has its size total is too small to hold
// both: both keep minimum all the same, and the splitter shares out the rest.
QList<int> StoredSplit(int total, int stored, int index = 1, int minimum = kMinPaneSize);

// Keeps every pane of splitter at least minimum along its orientation, so that
// no pane can be dragged shut, and gives the room the window gains to the pane
// grow.
void KeepPanesOpen(QSplitter* splitter, int grow, int minimum = kMinPaneSize);

}  // namespace qzo::app
