#include "connection/log.h"

namespace qzo::connection {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.connection", QtInfoMsg)
}  // namespace qzo::connection
