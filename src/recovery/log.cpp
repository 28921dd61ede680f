#include "recovery/log.h"

namespace qzo::recovery {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.recovery", QtInfoMsg)
}  // namespace qzo::recovery
