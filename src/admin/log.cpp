#include "admin/log.h"

namespace qzo::admin {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.admin", QtInfoMsg)
}  // namespace qzo::admin
