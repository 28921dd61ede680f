#include "editors/log.h"

namespace qzo::editors {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.editors", QtInfoMsg)
}  // namespace qzo::editors
