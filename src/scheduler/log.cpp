#include "scheduler/log.h"

namespace qzo::scheduler {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.scheduler", QtInfoMsg)
}  // namespace qzo::scheduler
