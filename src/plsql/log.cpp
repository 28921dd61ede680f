#include "plsql/log.h"

namespace qzo::plsql {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.plsql", QtInfoMsg)
}  // namespace qzo::plsql
