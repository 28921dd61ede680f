#include "toolkit/log.h"

namespace qzo::toolkit {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.toolkit", QtInfoMsg)
}  // namespace qzo::toolkit
