#include "grid/log.h"

namespace qzo::grid {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.grid", QtInfoMsg)
}  // namespace qzo::grid
