#include "transfer/log.h"

namespace qzo::transfer {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.transfer", QtInfoMsg)
}  // namespace qzo::transfer
