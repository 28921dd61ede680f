#include "tuning/log.h"

namespace qzo::tuning {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.tuning", QtInfoMsg)
}  // namespace qzo::tuning
