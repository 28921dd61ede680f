#include "tools/log.h"

namespace qzo::tools {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.tools", QtInfoMsg)
}  // namespace qzo::tools
