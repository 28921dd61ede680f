#include "sql/log.h"

namespace qzo::sql {
// Debug output only on request: a run prints nothing while all goes well.
Q_LOGGING_CATEGORY(lc, "qzo.sql", QtInfoMsg)
}  // namespace qzo::sql
